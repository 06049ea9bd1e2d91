// SPDX-License-Identifier: MIT
#include "ChannelFamilies.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <mutex>

// Tells which family a chat slot belongs to and which slots it echoes or pairs with, from a
// tab-separated resource. The first query registers the resource and parses it into a list indexed
// by slot number; later queries read that same list. Single-slot queries go through slotAt(),
// whose null for an unknown slot becomes System, 0 or an empty list. Registration has to run
// before the resource is opened, and its function stays outside any namespace because the macro
// declares a global function.
static void registerFamilyResources()
{
    // The resources live in a static library: they are registered where they are used.
    Q_INIT_RESOURCE(GameChannels);
}

namespace {

struct TSlotFamily {
    // Tells a slot read from the data from the filler entries made when the list grows, which
    // would otherwise look like System slots.
    bool Known = false;
    TChannelFamily Family = TChannelFamily::System;
    // Slot numbers start at 1, which leaves 0 free to mean "echoes nothing".
    int Echo = 0;
    QList<int> Pairs;
};

// In the order of TChannelFamily's enumerators, since positions are cast to the enum and back.
// Reordering only one of the two would mislabel families.
constexpr const char *kIds[ChannelFamilies::FamilyCount] = {
    "conversation", "channels", "yourcombat", "otherscombat", "yourspells",
    "othersspells", "creatures", "trade",     "progress",     "system",
};

int familyIndex(const QString &id)
{
    for (int i = 0; i < ChannelFamilies::FamilyCount; ++i)
        if (id == QLatin1String(kIds[i]))
            return i;
    return -1;
}

// "slot<TAB>family[<TAB>relation...]" lines, a relation being "echo N" or "pair N"; comments
// start with '#'. A line with an unknown family is left out, and so a test finds the slot.
QList<TSlotFamily> readFamilies(const QString &resource)
{
    QList<TSlotFamily> table;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        bool ok = false;
        // value() gives an empty string for a missing field, so a line without a tab gets family
        // -1 and is skipped below.
        const int n = fields.value(0).toInt(&ok);
        const int family = familyIndex(fields.value(1).trimmed());
        // The upper bound also limits how far a mistyped slot number can grow the list.
        if (!ok || n < 1 || n > 10000 || family < 0)
            continue;
        // Index n needs n + 1 entries: slot 5 in an empty list makes six, with 0 to 4 left
        // unknown. Lines may therefore come in any order.
        if (table.size() <= n)
            table.resize(n + 1);
        // Taken after the resize, which may move the entries.
        TSlotFamily &s = table[n];
        s.Known = true;
        s.Family = TChannelFamily(family);
        for (qsizetype i = 2; i < fields.size(); ++i) {
            // simplified() collapses runs of spaces, so the split leaves the word at 0 and the
            // number at 1. A relation without a valid number is dropped, but the slot keeps its
            // family.
            const QStringList relation = fields[i].simplified().split(u' ');
            const int other = relation.value(1).toInt(&ok);
            if (!ok)
                continue;
            if (relation.value(0) == QLatin1String("echo"))
                s.Echo = other;
            else if (relation.value(0) == QLatin1String("pair"))
                s.Pairs.append(other);
        }
    }
    return table;
}

const QList<TSlotFamily> &data()
{
    static QList<TSlotFamily> d;
    static std::once_flag once;
    // Threads that arrive during the first load wait for it to finish; afterwards the list is only
    // read and needs no lock.
    std::call_once(once, [] {
        registerFamilyResources();
        d = readFamilies(QStringLiteral(":/palinor/game-chat-families.tsv"));
    });
    return d;
}

const TSlotFamily *slotAt(int n)
{
    const QList<TSlotFamily> &d = data();
    // The pointer stays valid because the list does not change after loading.
    return n >= 1 && n < d.size() && d[n].Known ? &d[n] : nullptr;
}

} // namespace

namespace ChannelFamilies {

TChannelFamily FromIndex(int i)
{
    return i >= 0 && i < FamilyCount ? TChannelFamily(i) : TChannelFamily::System;
}

int Index(TChannelFamily family)
{
    return int(family);
}

QString Id(TChannelFamily family)
{
    return QLatin1String(kIds[Index(family)]);
}

QString Name(TChannelFamily family)
{
    // With no default label, compilers can warn about an enumerator that has no case.
    switch (family) {
    case TChannelFamily::Conversation:
        return QCoreApplication::translate("ChannelFamilies", "Conversation");
    case TChannelFamily::Channels:
        return QCoreApplication::translate("ChannelFamilies", "Chat channels");
    case TChannelFamily::YourCombat:
        return QCoreApplication::translate("ChannelFamilies", "Your combat");
    case TChannelFamily::OthersCombat:
        return QCoreApplication::translate("ChannelFamilies", "Others' combat");
    case TChannelFamily::YourSpells:
        return QCoreApplication::translate("ChannelFamilies", "Your spells");
    case TChannelFamily::OthersSpells:
        return QCoreApplication::translate("ChannelFamilies", "Others' spells");
    case TChannelFamily::Creatures:
        return QCoreApplication::translate("ChannelFamilies", "Creatures and NPCs");
    case TChannelFamily::Trade:
        return QCoreApplication::translate("ChannelFamilies", "Loot, money and trade");
    case TChannelFamily::Progress:
        return QCoreApplication::translate("ChannelFamilies", "Progress");
    case TChannelFamily::System:
        break;
    }
    return QCoreApplication::translate("ChannelFamilies", "System");
}

bool HasFamily(int n)
{
    return slotAt(n) != nullptr;
}

TChannelFamily FamilyOf(int n)
{
    const TSlotFamily *s = slotAt(n);
    return s ? s->Family : TChannelFamily::System;
}

int EchoOf(int n)
{
    const TSlotFamily *s = slotAt(n);
    return s ? s->Echo : 0;
}

QList<int> EchoesOf(int n)
{
    QList<int> echoes;
    const QList<TSlotFamily> &d = data();
    // Counting upwards gives the slot order. n has to be a slot number, as 0 is what slots without
    // an echo hold.
    for (int m = 1; m < d.size(); ++m)
        if (d[m].Known && d[m].Echo == n)
            echoes.append(m);
    return echoes;
}

QList<int> PairsOf(int n)
{
    const TSlotFamily *s = slotAt(n);
    return s ? s->Pairs : QList<int>();
}

bool GoTogether(int a, int b)
{
    if (a == b)
        return true;
    const int ea = EchoOf(a), eb = EchoOf(b);
    // If 5 and 7 both echo 2, then 5 goes with 2 by the first test and 5 with 7 by the last. The
    // check for 0 keeps two slots that echo nothing from matching.
    return ea == b || eb == a || (ea != 0 && ea == eb);
}

} // namespace ChannelFamilies
