// SPDX-License-Identifier: MIT
#include "PreviewPane.h"

#include "Artwork.h"
#include "FormControls.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QtMath>
#include <QPainter>
#include <QTimer>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <chrono>

// --- TPreviewPane ---

namespace {

// A dark, half-transparent plate with white text reads on every background.
void MakePlate(QLabel *label)
{
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0, 150));
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
}

} // namespace

TPreviewPane::TPreviewPane(QWidget *parent)
    : QFrame(parent)
    , FClient(new QWidget(this))
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FClient);
    SetColor(clBtnFace);

    // Both pages fill the inner area; the one shown last lies on top.
    FPages = new QStackedLayout(FClient);
    FPages->setStackingMode(QStackedLayout::StackAll);
    FPicturePage = new QWidget;
    FPicturePage->setObjectName(QStringLiteral("pnlPicture"));
    FPages->addWidget(FPicturePage);

    FPicture = new TPictureBox(FPicturePage);
    FPicture->setObjectName(QStringLiteral("img"));
    auto *pictureLayout = new QVBoxLayout(FPicturePage);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(FPicture);
    connect(FPicture, &TPictureBox::OnDblClick, this, [this] { SetRepositioning(!Repositioning()); });

    FSlotInfo = new QLabel(FPicturePage);
    FSlotInfo->setObjectName(QStringLiteral("lblSlotInfo"));
    FSlotInfo->setFont(FormFont(11));
    FSlotInfo->setMargin(3);
    MakePlate(FSlotInfo);
    FSlotInfo->move(8, 8);
    FSlotInfo->hide();

    // Created after the plate, the example stays on top where the player moves it over it.
    FExample = new TExampleSign(FPicturePage);
    FExample->setObjectName(QStringLiteral("lbl"));
    FExample->SetAutoSize(false);
    FExample->SetWordWrap(true);
    FExample->SetLayout(tlBottom);
    FExample->SetTransparent(true);
    FExample->SetShowAccelChar(false);
    FExample->SetAccelColorChar(clNone);
    FExample->SetFrame(false);
    FExample->SetFrameColor(clWhite);
    FExample->setFont(FormFont(11, true));
    FExample->setMinimumSize(16, 16);
    connect(FExample, &TOrvLabel::OnDblClick, this, [this] { SetRepositioning(!Repositioning()); });
    // Where the player lets go is the example's new place on the picture.
    connect(FExample, &TExampleSign::Released, this, [this] { AnchorExample(FClient->size()); });

    FHint = new QLabel(FClient);
    FHint->setObjectName(QStringLiteral("lblHint"));
    FHint->setFont(FormFont(12));
    FHint->setWordWrap(true);
    FHint->setAlignment(Qt::AlignCenter);
    FHint->setMargin(10);
    // The same plate as the slot information: it reads on every background and over the chat
    // view.
    MakePlate(FHint);
    FHint->raise();
}

void TPreviewPane::SetColor(TColor color)
{
    FColor = color;
    QPalette pal = palette();
    const QColor c = ToQColor(color);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Window, c);
    setPalette(pal);
    update();
}

void TPreviewPane::SetPicture(const QImage &picture)
{
    FPicture->SetPicture(picture);
    if (FAnchorValid)
        AnchorExample(FClient->size());
}

bool TPreviewPane::Repositioning() const
{
    return FExample->Repositioning();
}

void TPreviewPane::SetRepositioning(bool on)
{
    if (on == Repositioning())
        return;
    FExample->SetRepositioning(on);
    emit RepositioningChanged(on);
}

void TPreviewPane::SetChatView(QWidget *view)
{
    FChatView = view;
    view->hide();
    FPages->addWidget(view);
    FHint->raise();
}

void TPreviewPane::ShowChatView(bool on)
{
    if (FChatView) {
        if (on) {
            FPages->setCurrentWidget(FChatView);
            FChatView->show();
            FChatView->raise();
        } else {
            // Hidden first, so that the focus leaves it as from any control that goes.
            FChatView->hide();
            FPages->setCurrentWidget(FPicturePage);
        }
    }
    // The chat view lets the picture show through; the example would show through as well.
    FExample->setVisible(!on);
    FHint->raise();
}

void TPreviewPane::ShowHint(bool on)
{
    FHint->setVisible(on);
    FHint->raise();
    if (on && FHintUnplaced)
        PlaceHint();
}

QRect TPreviewPane::ExampleGeometry() const
{
    // Maximised, the place the example has on the picture of the normal window.
    const QPoint place = WindowMaximized() && FAnchorValid ? ExamplePlace(NormalSize()) : FExample->pos();
    return {place, FExample->size()};
}

void TPreviewPane::SetExampleGeometry(const QRect &geometry)
{
    FExample->setGeometry(geometry);
    // The place on the picture is taken once the pane has its size.
    FAnchorValid = false;
    FExample->KeepInside();
}

void TPreviewPane::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The first size arrives before the panel is shown; showEvent takes that one.
    if (isVisible())
        Arrange();
}

void TPreviewPane::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (!event->spontaneous())
        Arrange();
}

void TPreviewPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    SetRepositioning(!Repositioning());
}

bool TPreviewPane::WindowMaximized() const
{
    return window()->isMaximized();
}

QSize TPreviewPane::NormalSize() const
{
    if (FNormalSize.isValid())
        return FNormalSize;
    // Not yet laid out in the normal state (the window opened maximised): the normal window's
    // size less what lies around the inner area now (the list, the splitter, the menu bar and
    // the border).
    const QWidget *frame = window();
    const QSize normal = frame->normalGeometry().isValid() ? frame->normalGeometry().size() : frame->size();
    const QSize around = frame->size() - FClient->size();
    return (normal - around).expandedTo(QSize(1, 1));
}

void TPreviewPane::AnchorExample(const QSize &area)
{
    // The example's top-left corner in the picture's own pixels, for an area of this size.
    const QRectF cover = TPictureBox::CoverRect(FPicture->PictureSize(), area);
    if (cover.isEmpty())
        return;
    const qreal toPicture = FPicture->PictureSize().width() / cover.width();
    FExampleAnchor = (QPointF(FExample->pos()) - cover.topLeft()) * toPicture;
    FAnchorValid = true;
}

QPoint TPreviewPane::ExamplePlace(const QSize &area) const
{
    const QRectF cover = TPictureBox::CoverRect(FPicture->PictureSize(), area);
    if (cover.isEmpty() || !FAnchorValid)
        return FExample->pos();
    const qreal fromPicture = cover.width() / FPicture->PictureSize().width();
    return (cover.topLeft() + FExampleAnchor * fromPicture).toPoint();
}

void TPreviewPane::Arrange()
{
    const QSize area = FClient->size();
    if (isVisible()) {
        if (!FAnchorValid)
            AnchorExample(WindowMaximized() ? NormalSize() : area);
        if (!WindowMaximized())
            FNormalSize = area;
        FExample->move(ExamplePlace(area));
    }
    FExample->KeepInside();
    PlaceHint();
}

void TPreviewPane::PlaceHint()
{
    // The hint stands in the middle of the inner area. A hidden one waits until it shows:
    // sizing its wrapped text takes a font of its own.
    FHintUnplaced = FHint->isHidden();
    if (FHintUnplaced)
        return;
    const QSize area = FClient->size();
    const int w = std::min(area.width() - 16, 420);
    FHint->setFixedWidth(std::max(40, w));
    FHint->adjustSize();
    FHint->move((area.width() - FHint->width()) / 2, (area.height() - FHint->height()) / 2);
}

// --- TPictureBox ---

namespace {

// A loaded picture scaled by the cover rule into an image of box logical pixels at the device
// pixel ratio dpr; transparent where the picture is. Only the part that shows is scaled.
QImage ScaleCover(const QImage &picture, const QSize &box, const QRectF &target, qreal dpr)
{
    QImage out(qCeil(box.width() * dpr), qCeil(box.height() * dpr), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (out.isNull() || target.isEmpty())
        return out;
    // Device pixels per picture pixel, and where the picture's corner lies in device pixels.
    const qreal scale = target.width() * dpr / picture.width();
    const QPointF origin = target.topLeft() * dpr;
    // The visible part of the picture, with a pixel to spare around it for the smoothing.
    const QRectF visible(-origin / scale, QSizeF(out.size()) / scale);
    const QRect source = visible.toAlignedRect().adjusted(-1, -1, 1, 1) & picture.rect();
    if (source.isEmpty())
        return out;
    // Out to whole device pixels, so that the scaled part reaches the image's edges whatever
    // the ratio; that stretches it by less than a pixel.
    const QRectF placed(origin + QPointF(source.topLeft()) * scale, QSizeF(source.size()) * scale);
    const QPoint from(qFloor(placed.left()), qFloor(placed.top()));
    const QPoint to(qCeil(placed.right()), qCeil(placed.bottom()));
    const QImage part = picture.copy(source).scaled(qMax(1, to.x() - from.x()), qMax(1, to.y() - from.y()),
                                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&out);
    p.drawImage(from, part);
    return out;
}

} // namespace

TPictureBox::TPictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void TPictureBox::SetPicture(const QImage &picture)
{
    const QRectF before = PictureRect();
    FPicture = picture;
    // One picture pixel is one picture pixel, whatever the file says about its resolution.
    FPicture.setDevicePixelRatio(1.0);
    update();
    const QRectF after = PictureRect();
    if (after != before)
        emit PictureRectChanged(before, after);
}

void TPictureBox::SetColorVision(TColorVision vision)
{
    if (vision == FVision)
        return;
    FVision = vision;
    update();
}

QSize TPictureBox::PictureSize() const
{
    return FPicture.isNull() ? QSize(Artwork::PictureWidth, Artwork::PictureHeight) : FPicture.size();
}

QRectF TPictureBox::CoverRect(const QSizeF &pictureSize, const QSizeF &boxSize)
{
    if (pictureSize.isEmpty() || boxSize.isEmpty())
        return {};
    const qreal byWidth = boxSize.width() / pictureSize.width();
    const qreal byHeight = boxSize.height() / pictureSize.height();
    // The direction that fits exactly takes the box's own length, free of rounding.
    const QSizeF scaled = byWidth >= byHeight ? QSizeF(boxSize.width(), pictureSize.height() * byWidth)
                                              : QSizeF(pictureSize.width() * byHeight, boxSize.height());
    return {QPointF((boxSize.width() - scaled.width()) / 2, (boxSize.height() - scaled.height()) / 2),
            scaled};
}

QRectF TPictureBox::PictureRect(const QSize &boxSize) const
{
    return CoverRect(QSizeF(PictureSize()), QSizeF(boxSize));
}

QPointF TPictureBox::MapFromPicture(const QPointF &point) const
{
    const QRectF r = PictureRect();
    if (r.isEmpty())
        return point;
    return r.topLeft() + point * (r.width() / PictureSize().width());
}

QPointF TPictureBox::MapToPicture(const QPointF &point) const
{
    const QRectF r = PictureRect();
    if (r.isEmpty())
        return point;
    return (point - r.topLeft()) * (PictureSize().width() / r.width());
}

TPictureBox::TShownKey TPictureBox::ShownKey(qreal dpr) const
{
    return {size(), dpr, FPicture.isNull() ? 0 : FPicture.cacheKey(), FVision};
}

QImage TPictureBox::MakeBuiltin(const TShownKey &key, const QRectF &target)
{
    // Drawn afresh for the size, then seen through the vision.
    return ColorVision::SimulateImage(Artwork::RenderBackgroundPicture(key.Size, target, key.Ratio), key.Vision);
}

const QImage &TPictureBox::Shown(qreal dpr)
{
    const TShownKey key = ShownKey(dpr);
    if (!FShown.isNull() && FShownKey == key)
        return FShown;
    const QRectF target = PictureRect(key.Size);
    if (FAhead.Picture.valid() && FAhead.Key == key) {
        FShown = FAhead.Picture.get();
        // A picture read back from the cache paints the first frame from the file's own pages;
        // right after that frame the control keeps a copy of its own.
        if (FAhead.Mapped)
            QTimer::singleShot(0, this, [this, shown = FShown.cacheKey()] {
                if (FShown.cacheKey() == shown)
                    FShown = FShown.copy();
            });
    } else if (FPicture.isNull()) {
        FShown = MakeBuiltin(key, target);
    } else {
        // A loaded picture is seen through the vision once; a new size only scales it again.
        if (FSeenFrom != key.From || FSeenVision != FVision) {
            FSeen = ColorVision::SimulateImage(FPicture, FVision);
            FSeenFrom = key.From;
            FSeenVision = FVision;
        }
        FShown = ScaleCover(FSeen, key.Size, target, dpr);
    }
    FShown.setDevicePixelRatio(dpr);
    FShownKey = key;
    return FShown;
}

void TPictureBox::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    FPainted = true;
    QPainter p(this);
    // The device pixels per logical pixel: the screen's ratio when painting on the screen, the
    // target's when the control is rendered into an image of another ratio.
    const QTransform toDevice = p.deviceTransform();
    const qreal dpr =
        toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m11() == toDevice.m22()
        ? toDevice.m11()
        : devicePixelRatioF();
    p.drawImage(QPointF(0, 0), Shown(dpr));
    // Drawings made ahead are of no more use once the control has painted.
    DropAhead();
}

void TPictureBox::DropAhead()
{
    const auto done = [](const std::future<QImage> &picture) {
        return picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    if (FAhead.Picture.valid()) {
        FAhead.Wanted->store(false);
        // A finished drawing goes with its picture at once; a running one is waited for later.
        if (!done(FAhead.Picture))
            FDropped.push_back(std::move(FAhead.Picture));
    }
    FAhead = {};
    std::erase_if(FDropped, done);
}

void TPictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At start the first paint comes only after the rest of the window is built, laid out and
    // shown, and (with a file) after the file is read: the built-in picture is read back from the
    // cache, or drawn meanwhile on another thread, which draws only into its own image.
    if (!FAheadHeld)
        StartAhead();
    const QRectF before = PictureRect(event->oldSize());
    const QRectF after = PictureRect(event->size());
    if (after != before)
        emit PictureRectChanged(before, after);
}

void TPictureBox::StartAhead()
{
    if (FPainted || !FPicture.isNull() || size().isEmpty())
        return;
    const TShownKey key{size(), devicePixelRatioF(), 0, FVision};
    if (FAhead.Picture.valid() && FAhead.Key == key)
        return;
    DropAhead();
    FAhead.Key = key;
    FAhead.Wanted = std::make_shared<std::atomic<bool>>(true);
    // The window of the last start had this size most of the time: its drawing is read back.
    const QString cached = FAheadCache.IsOn() ? TPictureCache::Name(AheadName(key)) : QString();
    if (!cached.isEmpty()) {
        QImage picture = FAheadCache.Read(cached);
        // The ratio is kept to a thousandth.
        if (picture.size() == QSize(qCeil(key.Size.width() * key.Ratio), qCeil(key.Size.height() * key.Ratio))
            && qAbs(picture.devicePixelRatio() - key.Ratio) < 0.001) {
            picture.setDevicePixelRatio(key.Ratio);
            std::promise<QImage> ready;
            FAhead.Picture = ready.get_future();
            FAhead.Mapped = true;
            ready.set_value(picture);
            return;
        }
    }
    FAhead.Picture = std::async(std::launch::async, [key, target = PictureRect(key.Size), wanted = FAhead.Wanted,
                                                     cache = FAheadCache, cached] {
        QImage picture = MakeBuiltin(key, target);
        if (!cached.isEmpty())
            cache.Write(cached, picture);
        return wanted->load() ? picture : QImage();
    });
}

QString TPictureBox::AheadName(const TShownKey &key)
{
    return QStringLiteral("built-in %1x%2 @%3 vision %4")
        .arg(key.Size.width())
        .arg(key.Size.height())
        .arg(key.Ratio)
        .arg(int(key.Vision));
}

void TPictureBox::HoldAhead()
{
    FAheadHeld = true;
}

void TPictureBox::ReleaseAhead()
{
    if (!FAheadHeld)
        return;
    FAheadHeld = false;
    StartAhead();
}

void TPictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    emit OnDblClick();
}
