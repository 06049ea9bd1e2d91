// SPDX-License-Identifier: MIT
#include "SlotListBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace {

class TSlotListDelegate : public QStyledItemDelegate {
public:
    explicit TSlotListDelegate(TSlotListBox *list)
        : QStyledItemDelegate(list)
        , FList(list)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        TOwnerDrawState state;
        if (option.state & QStyle::State_Selected)
            state |= odSelected;
        // The view marks its current line this way only while it has the keyboard focus.
        if (option.state & QStyle::State_HasFocus)
            state |= odFocused;
        painter->save();
        FList->DrawItem(*painter, index.row(), option.rect, state);
        painter->restore();
        if (state & odFocused)
            DrawFocusRect(*painter, option.rect);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), FList->ItemHeight());
    }

private:
    // The dotted focus rectangle, inverting what lies under it so that it shows on any colour.
    static void DrawFocusRect(QPainter &p, const QRect &r)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white, 0, Qt::CustomDashLine);
        pen.setDashPattern({1, 1});
        p.setPen(pen);
        const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
        // Four lines that do not overlap at the corners, so no corner is inverted twice.
        p.drawLine(l, t, rt, t);
        p.drawLine(rt, t + 1, rt, b);
        p.drawLine(rt - 1, b, l, b);
        p.drawLine(l, b - 1, l, t + 1);
        p.restore();
    }

    TSlotListBox *FList;
};

// Enter on the keypad and on the main keyboard are the same key for the list.
QKeyCombination normalised(QKeyCombination combo)
{
    if (combo.key() == Qt::Key_Enter || combo.key() == Qt::Key_Return)
        return QKeyCombination(combo.keyboardModifiers() & ~Qt::KeypadModifier, Qt::Key_Return);
    return combo;
}

} // namespace

TSlotListBox::TSlotListBox(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new TSlotListDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    SetColor(clWindow);
}

void TSlotListBox::SetItemHeight(int height)
{
    height = qMax(1, height);
    if (height == FItemHeight)
        return;
    FItemHeight = height;
    doItemsLayout();
}

void TSlotListBox::SetColor(TColor color)
{
    FColor = color;
    QPalette pal = palette();
    const QColor c = ToQColor(color);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, c);
        pal.setColor(group, QPalette::Window, c);
    }
    setPalette(pal);
    viewport()->update();
}

int TSlotListBox::ItemIndex() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->hasSelection())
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
    if (index < 0 || index >= count())
        return;
    const QModelIndex line = model()->index(index, 0);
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
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

int TSlotListBox::ItemAtPos(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    return index.isValid() ? index.row() : -1;
}

void TSlotListBox::SetPopupMenu(QMenu *menu)
{
    FPopupMenu = menu;
}

void TSlotListBox::DrawItem(QPainter &painter, int index, const QRect &rect, TOwnerDrawState state)
{
    if (OnDrawItem) {
        OnDrawItem(painter, index, rect, state);
        return;
    }
    const bool highlighted = (state & odSelected) && ((state & odFocused) || hasFocus());
    painter.fillRect(rect, highlighted ? palette().color(QPalette::Highlight) : ToQColor(FColor));
    painter.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(font());
    painter.drawText(rect.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     item(index) ? item(index)->text() : QString());
}

QAction *TSlotListBox::PopupShortcut(const QKeyEvent *event) const
{
    if (!FPopupMenu || event->key() == 0 || event->key() == Qt::Key_unknown)
        return nullptr;
    const QKeyCombination pressed = normalised(event->keyCombination());
    const QList<QAction *> entries = FPopupMenu->actions();
    for (QAction *action : entries) {
        if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
            continue;
        const QKeySequence shortcut = action->shortcut();
        if (shortcut.count() == 1 && normalised(shortcut[0]) == pressed)
            return action;
    }
    return nullptr;
}

bool TSlotListBox::event(QEvent *event)
{
    // Claiming the key here keeps the window's menus from seeing it: the popup's shortcuts
    // come first while the list has the focus.
    if (event->type() == QEvent::ShortcutOverride && PopupShortcut(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QListWidget::event(event);
}

bool TSlotListBox::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && OnToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = ItemAtPos(help->pos());
        const QString text = index >= 0 ? OnToolTip(index) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(model()->index(index, 0)));
        return true;
    }
    return QListWidget::viewportEvent(event);
}

void TSlotListBox::keyPressEvent(QKeyEvent *event)
{
    if (QAction *action = PopupShortcut(event)) {
        event->accept();
        action->trigger();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TSlotListBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A right click is the list user's to handle; the list itself leaves the selection alone.
    if (event->button() == Qt::RightButton) {
        event->accept();
    } else {
        QListWidget::mousePressEvent(event);
    }
    emit OnMouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TSlotListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Only the left button double-clicks; a second quick press of another is a press.
        mousePressEvent(event);
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
    emit OnDblClick();
}

void TSlotListBox::contextMenuEvent(QContextMenuEvent *event)
{
    if (!FPopupMenu) {
        event->ignore();
        return;
    }
    event->accept();
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        // From the keyboard: beside the selected line.
        const QModelIndex current = currentIndex();
        const QRect r = current.isValid() ? visualRect(current) : QRect();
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
    const QItemSelectionModel::SelectionFlags base = QListWidget::selectionCommand(index, event);
    if (base & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        const QModelIndexList selected = selectionModel()->selectedRows();
        if (selected.isEmpty() || (selected.size() == 1 && selected.first().row() == index.row()))
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    if (base == QItemSelectionModel::NoUpdate && event && event->type() == QEvent::KeyPress)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return base;
}

void TSlotListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    // A Ctrl+click that takes the focused line out of the selection moves the focus to the
    // nearest selected line, which the preview then shows.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || selectionModel()->isSelected(current))
        return;
    const QList<int> rows = SelectedIndexes();
    if (rows.isEmpty())
        return;
    int nearest = rows.first();
    for (int row : rows)
        if (std::abs(row - current.row()) < std::abs(nearest - current.row()))
            nearest = row;
    selectionModel()->setCurrentIndex(model()->index(nearest, 0), QItemSelectionModel::NoUpdate);
}
