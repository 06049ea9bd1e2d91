// SPDX-License-Identifier: MIT
#pragma once
// The slot list: a view of the slot model in which several lines can be selected (Ctrl+click,
// Shift+click, Shift+arrows, Ctrl+A); the focused line is always one of the selected lines. Its
// delegate draws every line, as high as the list's font asks. A popup menu can be attached: it
// opens on a right click or the menu key. Its entries' shortcuts are the window's.

#include "ColorVision.h"
#include "ORVColor.h"

#include <QListView>
#include <QMenu>
#include <QPointer>

class TSlotListBox : public QListView {
    Q_OBJECT
    // What the delegate reads of the list (see TSlotDelegate).
    Q_PROPERTY(int VisionIndex READ VisionIndex)
    Q_PROPERTY(bool BlackAsWhite READ BlackAsWhite WRITE SetBlackAsWhite)
public:
    explicit TSlotListBox(QWidget *parent = nullptr);

    // Height of every line, in pixels: it follows the list's font.
    int ItemHeight() const;

    // The list's own colour: the background of the whole list.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    // The colour vision every colour is shown through; the look-alike column shows with any
    // vision but the normal one.
    TColorVision Vision() const { return FVision; }
    void SetVision(TColorVision vision);
    int VisionIndex() const { return ColorVision::Index(FVision); }
    // Black is drawn white: the list stands on the game's chat window, which draws 0,0,0 in the
    // game's default colour, or on the dark preview background.
    bool BlackAsWhite() const { return FBlackAsWhite; }
    void SetBlackAsWhite(bool on);

    // The focused line (one of the selected lines), -1 when none is selected.
    int ItemIndex() const;
    // Selects the line alone and focuses it; -1 clears the selection.
    void SetItemIndex(int index);
    // The selected lines in list order.
    QList<int> SelectedIndexes() const;
    // Before the popup opens on a line: a line outside the selection becomes the only selected
    // line; a selected line becomes the focused one and the selection stays.
    void SelectForPopup(int index);
    // The line at a point of the list's viewport, -1 below the last line.
    int ItemAtPos(const QPoint &pos) const;

    // The popup menu opened by the list (not owned), or none.
    QMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu *menu);

    // The number of lines (the model's rows).
    int count() const;

signals:
    // Positions in viewport coordinates.
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnDblClick();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    TColor FColor = clWindow;
    TColorVision FVision = TColorVision::Normal;
    bool FBlackAsWhite = false;
    QPointer<QMenu> FPopupMenu;
};
