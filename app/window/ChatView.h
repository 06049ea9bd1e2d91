// SPDX-License-Identifier: MIT
#pragma once
// The chat view: the open file's chat as the game will show it, one line per slot, each in the
// slot's colour exactly (black stays black), over the background behind the view or over the
// game's own chat window (near-black, slightly translucent over the scene). It reads its lines
// through the source functions whenever it paints; Refresh() after the source changed.
// Clicking a line, or moving with the arrow keys, makes it the current slot (SlotActivated).

#include "ORVColor.h"

#include <QAbstractScrollArea>
#include <QString>

#include <functional>

class TChatView : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(bool GameWindow READ GameWindow WRITE SetGameWindow NOTIFY GameWindowChanged)
    Q_PROPERTY(int CurrentSlot READ CurrentSlot WRITE SetCurrentSlot NOTIFY CurrentSlotChanged)
public:
    // The game's chat window as text is read on it by default: its near-black fill over a
    // typical scene (TChatWindowBack's default reference).
    static constexpr TColor GameChatBackColor = 0x00141212; // red 18, green 18, blue 20
    // The default fill drawn over the scene: near-black and slightly translucent.
    static QColor GameChatFill();

    // Follows its parent's size: it covers the parent's whole area.
    explicit TChatView(QWidget *parent = nullptr);

    // The lines: slots 1 to SlotCount(), slot n reading SlotText(n) in SlotColor(n).
    std::function<int()> SlotCount;
    std::function<QString(int)> SlotText;
    std::function<TColor(int)> SlotColor;

    bool GameWindow() const { return FGameWindow; }
    void SetGameWindow(bool on);

    // The colour behind the view when it is not in game-window mode (for the current line's
    // outline only; the background itself shows through).
    void SetBackColor(TColor color);

    // The chat window's fill (colour and alpha) and the colour its text is read on.
    QColor WindowFill() const { return FWindowFill; }
    void SetWindowFill(const QColor &fill, TColor readOn);

    // The current slot (0: none): outlined and kept in view.
    int CurrentSlot() const { return FCurrentSlot; }
    void SetCurrentSlot(int n);

    // The source changed: new line count, new texts or colours.
    void Refresh();

    // Where slot n's line lies in the viewport, and the slot of a viewport point (0: none).
    QRect LineRect(int n) const;
    int SlotAt(const QPoint &pos) const;
    int LineHeight() const;

signals:
    void SlotActivated(int n);
    void GameWindowChanged(bool on);
    // The current slot changed: set, or dropped (0) when the lines no longer reach it.
    void CurrentSlotChanged(int n);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int Count() const;
    QRect WindowRect() const; // the chat window inside the viewport
    void UpdateScrollRange();
    void EnsureVisible(int n);
    void Activate(int n);

    bool FGameWindow = true;
    TColor FBackColor = 0;
    QColor FWindowFill = GameChatFill();
    TColor FWindowReadOn = GameChatBackColor;
    int FCurrentSlot = 0;
};
