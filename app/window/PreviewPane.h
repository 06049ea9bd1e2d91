// SPDX-License-Identifier: MIT
#pragma once
// The preview pane of the main window: a panel with a 2-pixel sunken border whose inner area
// holds the background picture and the example label, and the picture control itself.

#include "ColorVision.h"
#include "ORVColor.h"

#include <QFrame>
#include <QImage>

// The part of the example label under the pointer.
enum TExampleZone {
    ezLeft,
    ezTop,
    ezRight,
    ezBottom,
    ezTopLeft,
    ezTopRight,
    ezBottomLeft,
    ezBottomRight,
    ezInside
};

// The zone of a point (X, Y) of a label W wide and H high: edges are bands 4 pixels deep,
// each corner grip an L-shaped area reaching 16 pixels along both of its edges.
TExampleZone ExampleZoneAt(int X, int Y, int W, int H);

// The panel. Its controls live in Client(), the area inside the border; their coordinates
// are measured from the inner corner.
class TPreviewPane : public QFrame {
    Q_OBJECT
public:
    explicit TPreviewPane(QWidget *parent = nullptr);

    // Width of the sunken border on each side.
    static constexpr int BorderWidth = 2;

    QWidget *Client() const { return FClient; }

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

signals:
    void OnDblClick();
    // The panel got a new size (also when it is first laid out and shown).
    void OnResize();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QWidget *FClient;
    TColor FColor = clBtnFace;
};

// The picture control: shows a picture unscaled from its top-left corner; where the picture
// does not reach, what lies below shows. Without a picture of its own it shows the built-in
// background picture, rendered for the screen's pixel ratio.
class TPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit TPictureBox(QWidget *parent = nullptr);

    // The picture shown; a null image means the built-in picture.
    QImage Picture() const { return FPicture; }
    void SetPicture(const QImage &picture);
    bool HasBuiltinPicture() const { return FPicture.isNull(); }
    // The picture is shown as this colour vision sees it.
    TColorVision ColorVision() const { return FVision; }
    void SetColorVision(TColorVision vision);

signals:
    void OnDblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage FPicture;
    TColorVision FVision = TColorVision::Normal;
    // The last picture shown through the simulation, and what it was made from.
    mutable QImage FSeen;
    mutable qint64 FSeenFrom = 0;
    mutable TColorVision FSeenVision = TColorVision::Normal;
};
