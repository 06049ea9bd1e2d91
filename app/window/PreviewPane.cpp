// SPDX-License-Identifier: MIT
#include "PreviewPane.h"

#include "Artwork.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

TExampleZone ExampleZoneAt(int X, int Y, int W, int H)
{
    const bool L4 = X < 4, L16 = X < 16;
    const bool R4 = X > W - 5, R16 = X > W - 17;
    const bool T4 = Y < 4, T16 = Y < 16;
    const bool B4 = Y > H - 5, B16 = Y > H - 17;
    if (L4 || (L16 && (T4 || B4)))
        return T16 ? ezTopLeft : B16 ? ezBottomLeft : ezLeft;
    if (R4 || (R16 && (T4 || B4)))
        return T16 ? ezTopRight : B16 ? ezBottomRight : ezRight;
    if (T4)
        return ezTop;
    if (B4)
        return ezBottom;
    return ezInside;
}

// --- TPreviewPane ---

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

void TPreviewPane::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The first size arrives before the panel is shown; showEvent reports that one.
    if (isVisible())
        emit OnResize();
}

void TPreviewPane::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (!event->spontaneous())
        emit OnResize();
}

void TPreviewPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    emit OnDblClick();
}

// --- TPictureBox ---

TPictureBox::TPictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void TPictureBox::SetPicture(const QImage &picture)
{
    FPicture = picture;
    // One picture pixel per logical pixel, whatever the file says about its resolution.
    FPicture.setDevicePixelRatio(1.0);
    update();
}

void TPictureBox::SetColorVision(TColorVision vision)
{
    if (vision == FVision)
        return;
    FVision = vision;
    update();
}

void TPictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QImage picture = FPicture.isNull() ? Artwork::BackgroundPicture(devicePixelRatioF()) : FPicture;
    if (FVision == TColorVision::Normal) {
        p.drawImage(QPoint(0, 0), picture);
        return;
    }
    // The simulation is worked out once per picture and vision, not on every paint.
    if (FSeen.isNull() || FSeenFrom != picture.cacheKey() || FSeenVision != FVision) {
        FSeen = ColorVision::SimulateImage(picture, FVision);
        FSeen.setDevicePixelRatio(picture.devicePixelRatio());
        FSeenFrom = picture.cacheKey();
        FSeenVision = FVision;
    }
    p.drawImage(QPoint(0, 0), FSeen);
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
