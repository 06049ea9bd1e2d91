// SPDX-License-Identifier: MIT
#include "Guide.h"

#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace palinor {

namespace {

// The window's height where the screen has room: a good part of a page.
constexpr int kGuideHeight = 760;

// The screen a window of parent's opens on.
QScreen *screenOf(const QWidget *parent)
{
    if (parent) {
        // The window's own screen comes first. Without a parent, or when its window reports no
        // screen, the primary screen stands in, and that is null when there is no screen at all.
        if (QScreen *screen = parent->window()->screen())
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

// What the window system adds around a window: the real frame once it is known, otherwise a
// title bar and thin borders as the style sizes them.
QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // Before the window is shown both rectangles are the same, so their differences would be zero;
    // the style's estimate below is used until a real frame is reported.
    if (window->isVisible() && frame != inner) {
        // QRect's right and bottom lie one pixel inside the true edge, but both rectangles share
        // that offset, so it cancels out in the differences.
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    }
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, title + border, border, border};
}

// The guide's window: as wide as its widest picture needs, as tall as a page, never more than
// the free area of its screen, placed over its owner.
class TGuideWindow : public QDialog {
public:
    explicit TGuideWindow(QWidget *parent)
        : QDialog(parent)
    {
    }

    // Must be set, and a layout installed, before FitToScreen runs or the window is shown: both
    // are used there without a check.
    TGuideBrowser *Browser = nullptr;

    // Works out the size including the frame, lets FitFrameToArea place it, then takes the frame
    // off again. Called once before the window is shown and again from showEvent.
    void FitToScreen()
    {
        const QScreen *screen = screenOf(parentWidget() ? parentWidget() : this);
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        const QMargins frame = frameMargins(this);
        const QMargins inner = layout()->contentsMargins();
        // The scroll bar's width is reserved even if no bar is showing, so that a vertical bar
        // does not take room from the widest picture.
        const int textChrome = int(std::ceil(2 * Browser->document()->documentMargin()))
            + 2 * Browser->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Browser);
        // A guide with small pictures or none still gets lines of about 80 average characters.
        const int pageWidth = std::max(Browser->WidestPicture(), fontMetrics().averageCharWidth() * 80);
        // The height aims at nine tenths of the free area but at least kGuideHeight: 1040 free
        // pixels give 936, 800 give 760. With only 700 free the wish stays 760 and FitFrameToArea
        // cuts it to 700.
        const QSize wanted(pageWidth + textChrome + inner.left() + inner.right() + frame.left()
                               + frame.right(),
                           std::max(kGuideHeight, available.height() * 9 / 10));
        const QRect owner = parentWidget() ? parentWidget()->window()->frameGeometry() : QRect();
        const QRect placed = FitFrameToArea(wanted, available, owner);
        // setGeometry takes the area inside the frame, while placed includes the frame.
        setGeometry(placed.marginsRemoved(frame));
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        // The frame may be known now: fit again with it.
        FitToScreen();
    }
};

} // namespace

// The paths are built from text alone, without looking at the disk: /opt/p/bin gives
// /opt/p/share/doc/palinor/guide.md, then /opt/p/bin/doc/guide.md.
QStringList GuideCandidates(const QString &programDir)
{
    const QDir dir(programDir);
    return {QDir::cleanPath(dir.filePath(QStringLiteral("../share/doc/palinor/guide.md"))),
            QDir::cleanPath(dir.filePath(QStringLiteral("doc/guide.md")))};
}

QStringList GuideCandidates()
{
    return GuideCandidates(QCoreApplication::applicationDirPath());
}

QString InstalledGuidePath(const QString &programDir)
{
    for (const QString &path : GuideCandidates(programDir)) {
        // A folder that happens to have the guide's name is passed over.
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString InstalledGuidePath()
{
    return InstalledGuidePath(QCoreApplication::applicationDirPath());
}

QRect FitFrameToArea(const QSize &wanted, const QRect &available, const QRect &around)
{
    // Cutting the size first guarantees that the moves below can bring the whole rectangle inside.
    // For a free area of 1920 x 1040 at 0,0, a wish of 900 x 936 around an owner at 1500,100 sized
    // 400 x 300 is centred at 1250,-218, then moved to 1020,0.
    QRect placed(QPoint(), wanted.boundedTo(available.size()));
    placed.moveCenter(around.isValid() ? around.center() : available.center());
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

void ShowGuide(QWidget *parent)
{
    const QString path = InstalledGuidePath();
    if (path.isEmpty()) {
        // Only the first candidate is named in the message; the list has two fixed entries, so
        // constFirst has something to return.
        ShowMessage(parent, QCoreApplication::translate("Guide", "Palinor Guide"),
                    QCoreApplication::translate("Guide",
                                                "The guide is not installed with this copy of Palinor "
                                                "(looked for %1).")
                        .arg(QDir::toNativeSeparators(GuideCandidates().constFirst())));
        return;
    }
    OpenGuideWindow(parent, path);
}

QDialog *OpenGuideWindow(QWidget *parent, const QString &path)
{
    auto *window = new TGuideWindow(parent);
    window->setObjectName(QStringLiteral("frmGuide"));
    // The window deletes itself on closing, so a caller must not use the returned pointer after
    // that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QCoreApplication::translate("Guide", "Palinor Guide"));
    auto *browser = new TGuideBrowser(window);
    window->Browser = browser;
    browser->setObjectName(QStringLiteral("GuideText"));
    browser->setOpenExternalLinks(true);
    // The screenshots are found beside the guide.
    browser->setSearchPaths({QFileInfo(path).absolutePath()});
    // Loading emits sourceChanged, which already runs FitPictures; later resize events fit the
    // pictures again once the layout has given the browser its width.
    browser->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    // The Close button has the reject role, so a click on it arrives as rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    // Comes after the loading and the layout because it measures the document's pictures and the
    // layout's margins.
    window->FitToScreen();
    window->show();
    return window;
}

// --- TGuideBrowser ---

TGuideBrowser::TGuideBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    // Another document, other pictures.
    connect(this, &QTextBrowser::sourceChanged, this, [this] {
        // Sizes are kept by name, and the same relative name can mean another file in the new
        // document, so the old ones go before fitting.
        FPictureSizes.clear();
        FitPictures();
    });
}

QSize TGuideBrowser::PictureSize(const QString &name)
{
    const auto known = FPictureSizes.constFind(name);
    if (known != FPictureSizes.constEnd())
        return *known;
    // The document loads the picture once (beside the guide) and keeps it.
    const QVariant data = document()->resource(QTextDocument::ImageResource, QUrl(name));
    // A resource may be held as an image, a pixmap or still encoded bytes; anything else leaves
    // the image null.
    QImage image;
    if (data.typeId() == QMetaType::QImage)
        image = data.value<QImage>();
    else if (data.typeId() == QMetaType::QPixmap)
        image = data.value<QPixmap>().toImage();
    else if (data.typeId() == QMetaType::QByteArray)
        image.loadFromData(data.toByteArray());
    // A picture of 1600 x 900 pixels with a device pixel ratio of 2 counts as 800 x 450. A failed
    // load gives an invalid size, which is stored too, so it is not tried again until the source
    // changes.
    const QSize size = image.isNull() ? QSize() : (QSizeF(image.size()) / image.devicePixelRatio()).toSize();
    FPictureSizes.insert(name, size);
    return size;
}

// Uses the pictures' own sizes, not the widths FitPictures has set, so the result does not depend
// on the current window width. Returns 0 when there are no pictures.
int TGuideBrowser::WidestPicture()
{
    int widest = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                widest = std::max(widest, PictureSize(format.toImageFormat().name()).width());
        }
    }
    return widest;
}

void TGuideBrowser::FitPictures()
{
    // Changing formats lays the document out again, which can resize the view and lead back here
    // through resizeEvent.
    if (FFitting)
        return;
    QTextDocument *doc = document();
    const int text = viewport()->width() - int(std::ceil(2 * doc->documentMargin()));
    if (text <= 0)
        return;
    struct TChange {
        int Position;
        int Length;
        QTextImageFormat Format;
    };
    // Changes are gathered first and applied afterwards, since editing the document would disturb
    // the block and fragment iterators. The positions stay right because only formats change,
    // never the text's length.
    QList<TChange> changes;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // A picture in a table shares the width with the table's other columns.
        int room = text;
        if (const QTextTable *table = QTextCursor(block).currentTable()) {
            const QTextTableFormat f = table->format();
            const int columns = std::max(1, table->columns());
            // Margins, borders, spacing and padding come off before the columns share the rest
            // equally. With text 600, three columns, margin 0, border 1, spacing 2 and padding 4,
            // that is 2 + 8 + 30 = 40, leaving 186 for each column.
            const qreal chrome = 2 * (f.margin() + f.border()) + (columns + 1) * f.cellSpacing()
                + columns * 2 * (f.cellPadding() + f.border());
            room = int((text - chrome) / columns);
        }
        room = std::max(room, 1);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QSize own = PictureSize(format.name());
            if (own.isEmpty())
                continue;
            // Never larger than the picture itself; the same proportions.
            const int width = std::min(own.width(), room);
            // An 800 x 450 picture in 186 pixels becomes 105 high; a very flat one keeps at least
            // one pixel.
            const int height = std::max(1, int(std::lround(qreal(own.height()) * width / own.width())));
            // Pictures that already have this size are left out, so a repeated call at the same
            // width edits nothing.
            if (format.hasProperty(QTextFormat::ImageWidth) && std::lround(format.width()) == width
                && std::lround(format.height()) == height)
                continue;
            format.setWidth(width);
            format.setHeight(height);
            changes.append({fragment.position(), fragment.length(), format});
        }
    }
    if (changes.isEmpty())
        return;
    FFitting = true;
    // Refitting should not pile up undo steps in a text that is only read.
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    // One edit block groups all the changes, so the document is not laid out anew for each
    // picture.
    cursor.beginEditBlock();
    for (const TChange &change : std::as_const(changes)) {
        cursor.setPosition(change.Position);
        cursor.setPosition(change.Position + change.Length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.Format);
    }
    cursor.endEditBlock();
    FFitting = false;
}

void TGuideBrowser::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    FitPictures();
}

} // namespace palinor
