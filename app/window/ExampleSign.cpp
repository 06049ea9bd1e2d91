// SPDX-License-Identifier: MIT
#include "ExampleSign.h"

// Lets the user move and resize a label with the mouse inside its parent. A press stores the point
// and the zone it hit, each mouse move then shifts or resizes the sign according to that zone, and
// the release ends the drag, brings the sign back into the parent's area and emits Released.
// Presses and moves act only while repositioning is on.
TExampleZone ExampleZoneAt(int X, int Y, int W, int H)
{
    // The edge bands are 4 pixels deep and the corners reach 16 pixels along each edge. In a 100
    // by 100 sign, X 96 to 99 is the right band; (10, 2) is the top left corner, (20, 2) the top
    // edge.
    const bool L4 = X < 4, L16 = X < 16;
    const bool R4 = X > W - 5, R16 = X > W - 17;
    const bool T4 = Y < 4, T16 = Y < 16;
    const bool B4 = Y > H - 5, B16 = Y > H - 17;
    // Left is tested before right and top before bottom, which decides the zone when a small
    // sign's bands overlap.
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

TExampleSign::TExampleSign(QWidget *parent)
    : TOrvLabel(parent)
{
    connect(this, &TOrvLabel::OnMouseDown, this, &TExampleSign::MouseDown);
    connect(this, &TOrvLabel::OnMouseMove, this, &TExampleSign::MouseMove);
    connect(this, &TOrvLabel::OnMouseUp, this, &TExampleSign::MouseUp);
}

void TExampleSign::SetRepositioning(bool on)
{
    SetFrame(on);
    if (!on)
        unsetCursor();
}

void TExampleSign::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    if (!Repositioning())
        return;
    FDownX = X;
    FDownY = Y;
    // The zone stays fixed for the whole drag, even when the pointer crosses into another one.
    FDragZone = ZoneAt(X, Y);
    if (FDragZone == ezInside) {
        FMoving = true;
    } else {
        FResizing = true;
        FStartWidth = width();
        FStartHeight = height();
    }
}

void TExampleSign::ShowZoneCursor(TExampleZone zone)
{
    switch (zone) {
    case ezLeft:
    case ezRight:
        setCursor(Qt::SizeHorCursor);
        break;
    case ezTop:
    case ezBottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case ezTopLeft:
    case ezBottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case ezTopRight:
    case ezBottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case ezInside:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void TExampleSign::ResizeBy(int X, int Y)
{
    // The minimum size applies to every resize below; the left and top steps move the origin
    // by the size actually obtained, so the opposite edge stays put. They work from the current
    // size, in the sign's moving coordinates; the right and bottom ones from the size at the
    // press.
    auto leftStep = [&] {
        // Pressed at X 2 with width 100 and dragged to X -8, the width becomes 110 and the origin
        // moves 10 left. The pointer is then at X 2 again, so nothing is counted twice.
        const int w = width();
        resize(w - X + FDownX, height());
        move(x() + w - width(), y());
    };
    auto topStep = [&] {
        const int h = height();
        resize(width(), h - Y + FDownY);
        move(x(), y() + h - height());
    };
    // The origin stays put here, so X - FDownX is the whole distance since the press and must be
    // added to the starting width; added to the current width it would pile up with each move.
    auto rightStep = [&] { resize(FStartWidth + X - FDownX, height()); };
    auto bottomStep = [&] { resize(width(), FStartHeight + Y - FDownY); };

    switch (FDragZone) {
    case ezLeft:
        leftStep();
        break;
    case ezTop:
        topStep();
        break;
    case ezRight:
        rightStep();
        break;
    case ezBottom:
        bottomStep();
        break;
    case ezTopLeft:
        topStep();
        leftStep();
        break;
    case ezTopRight:
        rightStep();
        topStep();
        break;
    case ezBottomLeft:
        bottomStep();
        leftStep();
        break;
    case ezBottomRight:
        bottomStep();
        rightStep();
        break;
    case ezInside:
        break;
    }
}

void TExampleSign::MouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    if (!Repositioning())
        return;
    ShowZoneCursor(ZoneAt(X, Y));
    if (FResizing)
        ResizeBy(X, Y);
    else if (FMoving)
        move(x() + X - FDownX, y() + Y - FDownY);
}

void TExampleSign::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    FResizing = false;
    FMoving = false;
    // Comes before Released, so that receivers find the final position.
    KeepInside();
    emit Released();
}

void TExampleSign::KeepInside()
{
    // Until the parent is laid out and shown its size means nothing; it is kept inside then.
    const QWidget *area = parentWidget();
    if (!area || !area->isVisible())
        return;
    int left = x();
    int top = y();
    // The far edge is corrected first and the near edge last, so a sign larger than its area ends
    // at 0. In an area 300 wide, a sign of 100 at 250 goes to 200; one of 400 would go to -100 and
    // is set to 0.
    if (left + width() > area->width())
        left = area->width() - width();
    if (left < 0)
        left = 0;
    if (top + height() > area->height())
        top = area->height() - height();
    if (top < 0)
        top = 0;
    move(left, top);
}
