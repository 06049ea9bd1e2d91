// SPDX-License-Identifier: MIT
#include "SlotListBox.h"

#include "SlotDelegate.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>
#include <cstdlib>
#include <string_view>

// The delegate finds these properties by name.
static_assert(std::string_view(TSlotDelegate::VisionProperty) == "VisionIndex");
// The literals repeat the Q_PROPERTY names of the header. A constant changed alone stops the build
// here, but a property renamed in the header has to be followed in these lines by hand.
static_assert(std::string_view(TSlotDelegate::BlackAsWhiteProperty) == "BlackAsWhite");

TSlotListBox::TSlotListBox(QWidget *parent)
    : QListView(parent)
{
    // A view does not take ownership of its delegate; the parent given here is what deletes it
    // with the list.
    setItemDelegate(new TSlotDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view measures one line and uses its size for the rest, so a line's height must depend on
    // the font alone and not on the slot it shows.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Under this policy Qt hands the request to contextMenuEvent(), which opens the attached menu.
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // FColor already starts as clWindow; the call is needed to bring that colour into the palette.
    SetColor(clWindow);
}

int TSlotListBox::ItemHeight() const
{
    return TSlotDelegate::RowHeight(font(), fontMetrics());
}

void TSlotListBox::SetColor(TColor color)
{
    FColor = color;
    QPalette pal = palette();
    const QColor c = ToQColor(color);
    // With the same colour in all three groups the background stays put when the window is
    // deactivated or the list disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, c);
        pal.setColor(group, QPalette::Window, c);
    }
    setPalette(pal);
    viewport()->update();
}

void TSlotListBox::SetVision(TColorVision vision)
{
    if (vision == FVision)
        return;
    FVision = vision;
    viewport()->update();
}

void TSlotListBox::SetBlackAsWhite(bool on)
{
    if (on == FBlackAsWhite)
        return;
    FBlackAsWhite = on;
    viewport()->update();
}

int TSlotListBox::ItemIndex() const
{
    const QModelIndex current = currentIndex();
    // Clearing the selection leaves the current index where it was, so a valid current line alone
    // does not prove that anything is selected.
    if (!current.isValid() || !selectionModel() || !selectionModel()->hasSelection())
        return -1;
    return current.row();
}

QList<int> TSlotListBox::SelectedIndexes() const
{
    QList<int> rows;
    const QModelIndexList selected = selectionModel()->selectedRows();
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TSlotListBox::SelectForPopup(int index)
{
    // A click below the last line gives -1 from ItemAtPos() and leaves the selection untouched,
    // unlike SetItemIndex(), which clears it.
    if (index < 0 || index >= count())
        return;
    const QModelIndex line = model()->index(index, 0);
    // NoUpdate moves only the focus, so a popup opened on one of several selected lines still
    // applies to them all.
    if (selectionModel()->isSelected(line))
        selectionModel()->setCurrentIndex(line, QItemSelectionModel::NoUpdate);
    else
        SetItemIndex(index);
}

void TSlotListBox::SetItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(model()->index(index, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TSlotListBox::count() const
{
    // Without a model the count is 0, so the range checks in SetItemIndex() and SelectForPopup()
    // return before they use model().
    return model() ? model()->rowCount() : 0;
}

int TSlotListBox::ItemAtPos(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    return index.isValid() ? index.row() : -1;
}

void TSlotListBox::SetPopupMenu(QMenu *menu)
{
    // FPopupMenu is a QPointer: a menu deleted by its owner reads as null, and contextMenuEvent()
    // then treats the list as having none.
    FPopupMenu = menu;
}

void TSlotListBox::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // The selection's band changes between the active and the inactive highlight.
    viewport()->update();
}

void TSlotListBox::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    viewport()->update();
}

void TSlotListBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A right click is the list user's to handle; the list itself leaves the selection alone.
    if (event->button() == Qt::RightButton) {
        event->accept();
    } else {
        QListView::mousePressEvent(event);
    }
    // Sent after the base class has handled the press, so a receiver already sees the selection a
    // left click made.
    emit OnMouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TSlotListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Only the left button double-clicks; a second quick press of another is a press.
        mousePressEvent(event);
        return;
    }
    QListView::mouseDoubleClickEvent(event);
    emit OnDblClick();
}

void TSlotListBox::contextMenuEvent(QContextMenuEvent *event)
{
    if (!FPopupMenu) {
        // An ignored event goes on to the parent widget, which may have a menu of its own.
        event->ignore();
        return;
    }
    event->accept();
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        // From the keyboard: beside the selected line.
        const QModelIndex current = currentIndex();
        const QRect r = current.isValid() ? visualRect(current) : QRect();
        // With no current line to stand beside, the menu opens at the viewport's top left corner.
        at = viewport()->mapToGlobal(r.isValid() ? r.center() : QPoint(0, 0));
    }
    FPopupMenu->popup(at);
}

QItemSelectionModel::SelectionFlags TSlotListBox::selectionCommand(const QModelIndex &index,
                                                                   const QEvent *event) const
{
    // The list never loses its last selected line: Ctrl+click on it keeps it. Ctrl+arrow keys
    // move the selection with the focus, so the focused line is always a selected one.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags base = QListView::selectionCommand(index, event);
    if (base & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        const QModelIndexList selected = selectionModel()->selectedRows();
        if (selected.isEmpty() || (selected.size() == 1 && selected.first().row() == index.row()))
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    // QListView answers Ctrl+arrow with NoUpdate, which would put the focus on an unselected line.
    // The event is tested first because calls that come from no input pass none.
    if (base == QItemSelectionModel::NoUpdate && event && event->type() == QEvent::KeyPress)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return base;
}

void TSlotListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    // A Ctrl+click that takes the focused line out of the selection moves the focus to the
    // nearest selected line, which the preview then shows.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || selectionModel()->isSelected(current))
        return;
    const QList<int> rows = SelectedIndexes();
    if (rows.isEmpty())
        return;
    // The strict comparison lets the upper line win a tie: with 2 and 6 selected and the focus on
    // 4, the focus goes to 2.
    int nearest = rows.first();
    for (int row : rows)
        if (std::abs(row - current.row()) < std::abs(nearest - current.row()))
            nearest = row;
    // NoUpdate leaves the selection as it is, so this call does not lead back into
    // selectionChanged().
    selectionModel()->setCurrentIndex(model()->index(nearest, 0), QItemSelectionModel::NoUpdate);
}
