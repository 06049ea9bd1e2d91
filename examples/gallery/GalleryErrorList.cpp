// SPDX-License-Identifier: MIT
#include "GalleryErrorList.h"

namespace {

// Items remember their edit by address only; it is compared, never followed.
constexpr int kEditRole = Qt::UserRole + 1;

} // namespace

TGalleryErrorList::TGalleryErrorList(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
}

// Compares the stored address of each line in turn. An edit has at most one line, because AddError
// looks here before it adds one.
QListWidgetItem *TGalleryErrorList::ItemOf(const TORVCustomEdit *Edit) const
{
    const auto key = reinterpret_cast<quintptr>(Edit);
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(kEditRole).value<quintptr>() == key)
            return item(i);
    return nullptr;
}

void TGalleryErrorList::AddError(TORVCustomEdit *Edit, const QString &Message)
{
    QListWidgetItem *line = ItemOf(Edit);
    if (!line) {
        // Giving the list as parent appends the item and makes the list its owner.
        line = new QListWidgetItem(this);
        line->setData(kEditRole, QVariant::fromValue(reinterpret_cast<quintptr>(Edit)));
        line->setForeground(QColor(0xB0, 0x00, 0x00));
    }
    const QString name = Edit->accessibleName().isEmpty() ? Edit->objectName() : Edit->accessibleName();
    // Both arguments are filled in one pass, so a "%1" inside the message stays as text.
    line->setText(QStringLiteral("%1: %2").arg(name, Message));
    // Also sent when only the text of a line changed, so the same count can arrive twice.
    emit CountChanged(count());
}

void TGalleryErrorList::RemoveError(TORVCustomEdit *Edit)
{
    if (QListWidgetItem *line = ItemOf(Edit)) {
        // Deleting the item takes it out of the list, so count() below is already one lower.
        delete line;
        emit CountChanged(count());
    }
}
