// SPDX-License-Identifier: MIT
#pragma once
// The chat view: the open file's chat as the game will show it, a view of the slot model with
// one line per slot, each line the slot's example in the slot's colour exactly (black stays
// black), over the background behind the view or over the game's own chat window (near-black,
// slightly translucent over the scene). It shares the slot list's selection: the current slot
// is outlined and kept in view, and clicking a line or moving with the arrow keys makes it the
// current slot in both.

#include "ColorVision.h"
#include "ORVColor.h"

#include <QListView>
#include <QString>

class TChatView : public QListView {
    Q_OBJECT
    Q_PROPERTY(bool GameWindow READ GameWindow WRITE SetGameWindow NOTIFY GameWindowChanged)
    // What the view's lines are drawn with (read by its delegate).
    Q_PROPERTY(int VisionIndex READ VisionIndex)
    Q_PROPERTY(bool DarkBehind READ DarkBehind)
public:
    // The game's chat window as text is read on it by default: its near-black fill over a
    // typical scene (TChatWindowBack's default reference).
    static constexpr TColor GameChatBackColor = 0x00141212; // red 18, green 18, blue 20
    // The default fill drawn over the scene: near-black and slightly translucent.
    static QColor GameChatFill();

    // Follows its parent's size: it covers the parent's whole area.
    explicit TChatView(QWidget *parent = nullptr);

    bool GameWindow() const { return FGameWindow; }
    void SetGameWindow(bool on);

    // The colour behind the view when it is not in game-window mode (for the current line's
    // outline only; the background itself shows through).
    void SetBackColor(TColor color);

    // The chat window's fill (colour and alpha) and the colour its text is read on.
    QColor WindowFill() const { return FWindowFill; }
    void SetWindowFill(const QColor &fill, TColor readOn);

    // The colour vision the lines are shown through.
    TColorVision Vision() const { return FVision; }
    void SetVision(TColorVision vision);
    int VisionIndex() const { return ColorVision::Index(FVision); }

    // The current slot (0: none).
    int CurrentSlot() const;
    // Where slot n's line lies in the viewport, and the slot of a viewport point (0: none).
    QRect LineRect(int n) const;
    int SlotAt(const QPoint &pos) const;
    // The height of a line: the font's, with a pixel above and below.
    int LineHeight() const;
    static int LineHeight(const QFontMetrics &metrics);
    // The chat window inside the view.
    QRect WindowRect() const;
    // Whether the current line's outline is drawn light (on a dark background).
    bool DarkBehind() const;

signals:
    void GameWindowChanged(bool on);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool FGameWindow = true;
    TColor FBackColor = 0;
    QColor FWindowFill = GameChatFill();
    TColor FWindowReadOn = GameChatBackColor;
    TColorVision FVision = TColorVision::Normal;
};
