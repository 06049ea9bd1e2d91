// SPDX-License-Identifier: MIT
#pragma once
// The example sign of the preview: a label that shows the current slot's example line and, while
// the player repositions it, is moved and resized with the mouse.

#include "ORVLabel.h"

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

// The sign. While repositioning (its white frame shows) a drag inside it moves it, a drag on
// an edge or a corner grip resizes it (never below its minimum size; the opposite edge stays),
// and the pointer shows which. When the button goes up it is moved back inside its parent.
class TExampleSign : public TOrvLabel {
    Q_OBJECT
public:
    explicit TExampleSign(QWidget *parent = nullptr);

    bool Repositioning() const { return Frame(); }
    void SetRepositioning(bool on);

    // The zone of a point of the sign (its own coordinates).
    TExampleZone ZoneAt(int X, int Y) const { return ExampleZoneAt(X, Y, width(), height()); }

    // Moves the sign back inside its parent, its size unchanged; a sign larger than its parent
    // keeps its left and top edges at 0. Does nothing until the parent is shown.
    void KeepInside();

signals:
    // The mouse button went up over the sign; it is inside its parent again.
    void Released();

private:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void MouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ShowZoneCursor(TExampleZone zone);
    void ResizeBy(int X, int Y);

    int FStartWidth = 0;
    int FStartHeight = 0;
    int FDownX = 0;
    int FDownY = 0;
    TExampleZone FDragZone = ezInside;
    bool FMoving = false;
    bool FResizing = false;
};
