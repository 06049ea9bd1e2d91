// SPDX-License-Identifier: MIT
#pragma once
// The preview pane of the main window: a panel with a 2-pixel sunken border whose inner area
// holds the background picture with the example sign and the slot information plate, the chat
// view over them, and the newcomer's hint over everything; and the picture control itself.

#include "ColorVision.h"
#include "PictureCache.h"
#include "ExampleSign.h"
#include "ORVColor.h"

#include <QFrame>
#include <QImage>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

class QLabel;
class QStackedLayout;
class TPictureBox;

// The panel. Its inner area, Client(), lies inside the border; the controls' coordinates are
// measured from its corner. Two pages fill it, one over the other: the picture page (the
// picture, the plate, the example sign) and, when one is given, the chat view, which is shown
// over the picture page (what it leaves clear shows the picture). The hint lies over both.
//
// The example keeps its place on the picture, which covers the pane whatever its size: it moves
// with the picture as the pane grows or shrinks (its own size stays) and never leaves the pane.
// Its place is kept in picture pixels; while the window is maximised, the place that the options
// file keeps is the one it has in the normal window's pane.
class TPreviewPane : public QFrame {
    Q_OBJECT
public:
    explicit TPreviewPane(QWidget *parent = nullptr);

    // Width of the sunken border on each side.
    static constexpr int BorderWidth = 2;

    QWidget *Client() const { return FClient; }
    TPictureBox *Picture() const { return FPicture; }
    TExampleSign *Example() const { return FExample; }
    // The selected slot's number, channel and contrast, above the example.
    QLabel *SlotInfo() const { return FSlotInfo; }
    // What an empty window says to do.
    QLabel *Hint() const { return FHint; }

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    // Shows another picture (a null image: the built-in one); the example stays where it is,
    // now a place on the new picture.
    void SetPicture(const QImage &picture);

    // The example's place and size as the options file keeps them: maximised, its place in the
    // normal window's pane. Setting it takes the place on the picture afresh once the pane has
    // its size.
    QRect ExampleGeometry() const;
    void SetExampleGeometry(const QRect &geometry);

    // Reposition mode: the example's frame shows and the mouse moves and resizes it. A double
    // click on the pane, the picture or the example switches it.
    bool Repositioning() const;
    void SetRepositioning(bool on);

    // The chat view's page: the pane lays it out over the picture page.
    void SetChatView(QWidget *view);
    // Shows the chat view over the picture (the example is hidden meanwhile) or takes it away.
    void ShowChatView(bool on);
    void ShowHint(bool on);

signals:
    void RepositioningChanged(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The pane got a new size (also when it is first laid out and shown): the example follows
    // the picture, the hint the middle.
    void Arrange();
    void PlaceHint();
    bool WindowMaximized() const;
    // The inner area's size in the normal (not maximised) window.
    QSize NormalSize() const;
    // The example's place on the picture: taken from where it is in an inner area of the given
    // size, and where that place lies in an inner area of the given size.
    void AnchorExample(const QSize &area);
    QPoint ExamplePlace(const QSize &area) const;

    QWidget *FClient;
    QStackedLayout *FPages;
    QWidget *FPicturePage;
    TPictureBox *FPicture;
    QLabel *FSlotInfo;
    TExampleSign *FExample;
    QWidget *FChatView = nullptr;
    QLabel *FHint;
    TColor FColor = clBtnFace;
    // The example's top-left corner in picture pixels, once the pane was laid out.
    QPointF FExampleAnchor;
    bool FAnchorValid = false;
    bool FHintUnplaced = false;
    QSize FNormalSize;
};

// The picture control: shows a picture over its whole area, scaled by the same factor in both
// directions until it covers the control, and centred; what reaches past the control's edges is
// cropped, so no part of the control stays bare however its proportions differ from the
// picture's (a picture with transparent parts lets what lies below show there). Without a
// picture of its own it shows the built-in background picture, drawn afresh for the size and the
// device pixel ratio it is shown at, so it stays sharp when scaled up. The picture is shown as
// the chosen colour vision sees it.
//
// The scaled picture is kept between paints and made again only when the control's size, the
// device pixel ratio, the picture or the vision changes. Until its first paint, each new size
// starts drawing the built-in picture on another thread, so that the start of the program goes
// on meanwhile, or reads the drawing an earlier start kept for that size (SetAheadCache); the
// paint takes that drawing when it was made for what is painted.
//
// Picture coordinates are the picture's own pixels: 0 to PictureSize() in each direction
// (640 x 480 for the built-in picture). The control's coordinates are its logical pixels.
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
    // Before the first paint, while the control's size is about to change again (a file opened
    // at start widens the list): sizes that arrive meanwhile start no drawing. Releasing starts
    // the one for the size then.
    void HoldAhead();
    void ReleaseAhead();
    // Where the drawing made before the first paint is kept for the next start (see
    // TPictureCache); by default it is not kept.
    void SetAheadCache(const TPictureCache &cache) { FAheadCache = cache; }

    // The size of the picture shown, in picture pixels.
    QSize PictureSize() const;
    // Where the picture lies in a control of the given size, in the control's coordinates:
    // scaled to cover it and centred, so the rectangle contains the whole control and starts
    // at or before (0, 0). Empty for an empty size.
    QRectF PictureRect(const QSize &boxSize) const;
    // The same for the control as it is now.
    QRectF PictureRect() const { return PictureRect(size()); }
    // The rule of PictureRect for any picture size: the rectangle of a picture of pictureSize
    // scaled to cover a box of boxSize, centred in it. Empty when either size is empty.
    static QRectF CoverRect(const QSizeF &pictureSize, const QSizeF &boxSize);
    // Between picture coordinates and the control's coordinates, for the control as it is now
    // (the point unchanged while the control is empty).
    QPointF MapFromPicture(const QPointF &point) const;
    QPointF MapToPicture(const QPointF &point) const;

signals:
    void OnDblClick();
    // The picture's rectangle in the control changed, because the control got a new size or
    // another picture of other proportions or size is shown. oldRect is the rectangle as
    // PictureRect() gave it before; while the control is hidden its layout does not resize it,
    // so the first change after it is shown may span several resizes of its parent.
    void PictureRectChanged(const QRectF &oldRect, const QRectF &newRect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // What the shown picture is made from.
    struct TShownKey {
        QSize Size;
        qreal Ratio = 0;
        qint64 From = -1;
        TColorVision Vision = TColorVision::Normal;
        bool operator==(const TShownKey &) const = default;
    };
    TShownKey ShownKey(qreal dpr) const;
    // The built-in picture for key, drawn and seen through its vision.
    static QImage MakeBuiltin(const TShownKey &key, const QRectF &target);
    // What a drawing made ahead is drawn from, for its name in the cache.
    static QString AheadName(const TShownKey &key);
    // The picture as shown at the current size, device pixel ratio and vision.
    const QImage &Shown(qreal dpr);

    QImage FPicture;
    TColorVision FVision = TColorVision::Normal;
    // The loaded picture as the vision sees it, at its own size, and what it was made from.
    QImage FSeen;
    qint64 FSeenFrom = -1;
    TColorVision FSeenVision = TColorVision::Normal;
    // What Shown() made last, and what it was made from.
    QImage FShown;
    TShownKey FShownKey;
    // Before the first paint: the built-in picture being drawn for the latest size, and drawings
    // for earlier sizes, which are no longer wanted (they end without keeping their picture) but
    // are waited for when the control goes.
    struct TAhead {
        std::future<QImage> Picture;
        std::shared_ptr<std::atomic<bool>> Wanted;
        TShownKey Key;
        bool Mapped = false; // read back from the cache: its pixels are the file's
    };
    void DropAhead();
    void StartAhead();
    bool FPainted = false;
    bool FAheadHeld = false;
    TPictureCache FAheadCache;
    TAhead FAhead;
    std::vector<std::future<QImage>> FDropped;
};
