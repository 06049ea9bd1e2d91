// SPDX-License-Identifier: MIT
#include "SlotModel.h"

#include "Contrast.h"
#include "GameColor.h"
#include "GameChannels.h"
#include "SlotTable.h"

#include <algorithm>

// Presents the slot table as a flat list model, in which row n - 1 is slot n and values are read
// from the table on demand. The look-alike partners are the exception: UpdateLookAlikes works them
// out from the table's colours and the simulated vision and keeps them in FLookAlikes. The table
// sends no signal of its own, so a change to it must be followed by Reset, ColorsChanged or
// TextsChanged, which turn it into model signals. SetReadingBack and SetVision signal the roles
// that depend on them. FTable is held by reference, so the table must outlive the model's use.
TSlotModel::TSlotModel(const TSlotTable &table, QObject *parent)
    : QAbstractListModel(parent)
    , FTable(table)
    , FReadingBack(TChatWindowBack().Reference())
{
}

int TSlotModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : FTable.SlotCount();
}

int TSlotModel::SlotCount() const
{
    return FTable.SlotCount();
}

QModelIndex TSlotModel::IndexOf(int n) const
{
    return n >= 1 && n <= FTable.SlotCount() ? index(n - 1, 0) : QModelIndex();
}

int TSlotModel::SlotOf(const QModelIndex &index)
{
    return index.isValid() ? index.row() + 1 : 0;
}

QVariant TSlotModel::data(const QModelIndex &index, int role) const
{
    const int n = SlotOf(index);
    // An index kept from before the table shrank gets an empty value here; without the range check
    // the table's getters would be asked for an entry that does not exist.
    if (n < 1 || n > FTable.SlotCount() || index.model() != this)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return GameChannels::DisplayDescription(n, FTable.SlotDescription(n));
    case Qt::ToolTipRole:
        return Line(n, TSlotLineTip::With).ToolTip;
    case Qt::AccessibleTextRole:
        return Line(n, TSlotLineTip::Without).AccessibleText;
    case NumberRole:
        return n;
    case DescriptionRole:
        return FTable.SlotDescription(n);
    case ChannelRole: {
        // As the line shows it (TSlotLine::Channel), without building the rest of the line: the
        // list asks for it on every paint.
        const QString channel = GameChannels::ChannelName(n);
        const QString name = GameChannels::DisplayDescription(n, FTable.SlotDescription(n));
        // The comparison ignores case: a slot shown as "guild" on the channel "Guild" gives an
        // empty string, so the line does not say the same thing twice.
        return name.compare(channel, Qt::CaseInsensitive) != 0 ? channel : QString();
    }
    case ColorRole:
        return uint(FTable.SlotColor(n));
    case ExampleRole:
        return GameChannels::DisplayExample(n, FTable.SlotExample(n));
    case ContrastRole:
        return Contrast::InChatWindow(FTable.SlotColor(n), FReadingBack);
    case HardToReadRole:
        return Contrast::HardToRead(FTable.SlotColor(n), FReadingBack);
    case GameDefaultRole:
        return GameColor::IsDefault(FTable.SlotColor(n));
    case LookAlikesRole:
        return QVariant::fromValue(LookAlikesOf(n));
    default:
        return {};
    }
}

QHash<int, QByteArray> TSlotModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(NumberRole, "number");
    names.insert(DescriptionRole, "description");
    names.insert(ChannelRole, "channel");
    names.insert(ColorRole, "color");
    names.insert(ExampleRole, "example");
    names.insert(ContrastRole, "contrast");
    names.insert(HardToReadRole, "hardToRead");
    names.insert(LookAlikesRole, "lookAlikes");
    names.insert(GameDefaultRole, "gameDefault");
    return names;
}

void TSlotModel::Reset()
{
    beginResetModel();
    FLookAlikes.clear();
    // The returned list of changed slots is not needed here, because a model reset makes the views
    // read every row again.
    UpdateLookAlikes();
    endResetModel();
}

void TSlotModel::EmitRows(QList<int> slotNumbers, const QList<int> &roles)
{
    // Sorted first because std::unique removes only neighbouring duplicates: 5, 2, 5 becomes 2, 5,
    // 5 and then 2, 5, so no row is signalled twice.
    std::sort(slotNumbers.begin(), slotNumbers.end());
    slotNumbers.erase(std::unique(slotNumbers.begin(), slotNumbers.end()), slotNumbers.end());
    // One signal for each row: a view repaints just that row's rectangle, where a range of rows
    // makes it lay out and repaint the whole view.
    for (int n : std::as_const(slotNumbers)) {
        const QModelIndex row = IndexOf(n);
        if (row.isValid())
            emit dataChanged(row, row, roles);
    }
}

void TSlotModel::ColorsChanged(const QList<int> &slotNumbers)
{
    // The partners are found again before any signal goes out: a view may call data() while it
    // handles dataChanged and would otherwise read the old partners.
    const QList<int> partnersChanged = UpdateLookAlikes();
    // An empty role list tells the views that every role of the row may have changed.
    EmitRows(slotNumbers, {});
    // Rows whose colour stayed but whose partners changed: only their marks and texts.
    QList<int> others;
    // If slot 3 gets a new colour and stops resembling slot 7, slot 7 is in partnersChanged but
    // not in slotNumbers, so it is signalled here.
    for (int n : partnersChanged)
        if (!slotNumbers.contains(n))
            others.append(n);
    EmitRows(others, {LookAlikesRole, Qt::ToolTipRole, Qt::AccessibleTextRole});
}

void TSlotModel::TextsChanged(int n)
{
    const QModelIndex row = IndexOf(n);
    if (row.isValid())
        emit dataChanged(row, row, {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole, DescriptionRole,
                                    ChannelRole, ExampleRole});
    // Other slots' tooltips name their look-alike partners by name.
    if (!LookAlikesOf(n).isEmpty())
        EmitRows(LookAlikesOf(n), {Qt::ToolTipRole, Qt::AccessibleTextRole});
}

void TSlotModel::SetReadingBack(TColor color)
{
    if (color == FReadingBack)
        return;
    FReadingBack = color;
    // With no slots the last row would be -1, which is no valid range, so nothing is sent.
    if (FTable.SlotCount() > 0)
        emit dataChanged(index(0, 0), index(FTable.SlotCount() - 1, 0),
                         {ContrastRole, HardToReadRole, Qt::ToolTipRole, Qt::AccessibleTextRole});
}

void TSlotModel::SetVision(TColorVision vision)
{
    if (vision == FVision)
        return;
    FVision = vision;
    UpdateLookAlikes();
    if (FTable.SlotCount() > 0)
        emit dataChanged(index(0, 0), index(FTable.SlotCount() - 1, 0),
                         {LookAlikesRole, Qt::ToolTipRole, Qt::AccessibleTextRole});
}

QList<int> TSlotModel::UpdateLookAlikes()
{
    const int count = FTable.SlotCount();
    QList<QList<int>> found;
    if (FVision != TColorVision::Normal && count > 0)
        found = ColorVision::LookAlikes(count, [this](int m) { return FTable.SlotColor(m); }, FVision);
    // Brings the result to count + 1 entries, so that index n is slot n; under normal vision every
    // entry is an empty list.
    found.resize(count + 1);
    QList<int> changed;
    for (int n = 1; n <= count; ++n)
        if (found.value(n) != FLookAlikes.value(n))
            changed.append(n);
    FLookAlikes = std::move(found);
    return changed;
}

QList<int> TSlotModel::LookAlikesOf(int n) const
{
    return n >= 1 && n <= FTable.SlotCount() ? FLookAlikes.value(n) : QList<int>();
}

TSlotLine TSlotModel::Line(int n, TSlotLineTip tip) const
{
    QStringList lookAlikes;
    // Partners are named by their current descriptions, which is why TextsChanged also signals the
    // rows of a slot's partners.
    for (int m : LookAlikesOf(n))
        lookAlikes << SlotReference(m, FTable.SlotDescription(m));
    return MakeSlotLine(n, FTable.SlotDescription(n), FTable.SlotColor(n), FReadingBack, lookAlikes,
                        ColorVision::Name(FVision), tip);
}

QList<int> TSlotModel::HardToReadSlots() const
{
    QList<int> slotNumbers;
    for (int n = 1; n <= FTable.SlotCount(); ++n)
        if (Contrast::HardToRead(FTable.SlotColor(n), FReadingBack))
            slotNumbers.append(n);
    return slotNumbers;
}
