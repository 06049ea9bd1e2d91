// SPDX-License-Identifier: MIT
#pragma once
// The slot list: a view of the slot model with lines of fixed height in which several lines can
// be selected (Ctrl+click, Shift+click, Shift+arrows, Ctrl+A); the focused line is always one of
// the selected lines. Its delegate draws every line. A popup menu can be attached: it opens on
// a right click or the menu key, and while the list has the focus the shortcuts of its entries
// act before those of the window's menus.

#include "ORVColor.h"

#include <QListView>
#include <QMenu>
#include <QPointer>

class TSlotListBox : public QListView {
    Q_OBJECT
public:
    explicit TSlotListBox(QWidget *parent = nullptr);

    // Height of every line, in pixels.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height);

    // The list's own colour: the background of the whole list.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);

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
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    // The popup entry whose shortcut is the key, when the popup's shortcuts apply.
    QAction *PopupShortcut(const QKeyEvent *event) const;

    int FItemHeight = 16;
    TColor FColor = clWindow;
    QPointer<QMenu> FPopupMenu;
};
