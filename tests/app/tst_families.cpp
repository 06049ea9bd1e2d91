// SPDX-License-Identifier: MIT
// The channel families of the game data: every channel of the game has one, every relation
// names a real slot of the right kind, and the families have names of their own.

#include "ChannelFamilies.h"
#include "GameChannels.h"

#include <QSet>
#include <QTest>

class TestFamilies : public QObject {
    Q_OBJECT
private slots:
    void everySlotHasAFamily();
    void relationsPointToRealSlots();
    void echoesGoWithTheirChannel();
    void familiesAreNamed();
};

void TestFamilies::everySlotHasAFamily()
{
    QCOMPARE(GameChannels::ChannelCount(), 134);
    QSet<TChannelFamily> used;
    for (int n = 1; n <= GameChannels::ChannelCount(); ++n) {
        QVERIFY2(ChannelFamilies::HasFamily(n), qPrintable(GameChannels::ChannelName(n)));
        used.insert(ChannelFamilies::FamilyOf(n));
    }
    QCOMPARE(used.size(), ChannelFamilies::FamilyCount);
    QVERIFY(!ChannelFamilies::HasFamily(0));
    QVERIFY(!ChannelFamilies::HasFamily(GameChannels::ChannelCount() + 1));
}

void TestFamilies::relationsPointToRealSlots()
{
    const int count = GameChannels::ChannelCount();
    int echoes = 0, pairs = 0;
    for (int n = 1; n <= count; ++n) {
        const QString name = GameChannels::ChannelName(n);
        if (const int channel = ChannelFamilies::EchoOf(n)) {
            ++echoes;
            QVERIFY2(channel >= 1 && channel <= count && channel != n, qPrintable(name));
            // An echo of an echo would leave the chain's colors to the order of designing.
            QCOMPARE(ChannelFamilies::EchoOf(channel), 0);
            QVERIFY(ChannelFamilies::EchoesOf(channel).contains(n));
        }
        for (int other : ChannelFamilies::PairsOf(n)) {
            ++pairs;
            QVERIFY2(other >= 1 && other <= count && other != n, qPrintable(name));
            QVERIFY2(ChannelFamilies::PairsOf(other).contains(n), qPrintable(name + QStringLiteral(": one-sided pair")));
            QVERIFY2(ChannelFamilies::EchoOf(other) == 0, qPrintable(name));
        }
    }
    // Say to Emote and the ten numbered chat channels have echoes.
    QCOMPARE(echoes, 18);
    QVERIFY(pairs > 0);
}

void TestFamilies::echoesGoWithTheirChannel()
{
    for (int n = 1; n <= GameChannels::ChannelCount(); ++n) {
        const int channel = ChannelFamilies::EchoOf(n);
        if (channel == 0)
            continue;
        QCOMPARE(ChannelFamilies::FamilyOf(n), ChannelFamilies::FamilyOf(channel));
        QVERIFY(ChannelFamilies::GoTogether(n, channel));
        QVERIFY(ChannelFamilies::GoTogether(channel, n));
    }
    // Neither two channels nor a channel and another's echo go together.
    QVERIFY(!ChannelFamilies::GoTogether(1, 2));
    QVERIFY(!ChannelFamilies::GoTogether(1, 53));
    QVERIFY(!ChannelFamilies::GoTogether(52, 53));
}

void TestFamilies::familiesAreNamed()
{
    QSet<QString> names, ids;
    for (int i = 0; i < ChannelFamilies::FamilyCount; ++i) {
        const TChannelFamily f = ChannelFamilies::FromIndex(i);
        QCOMPARE(ChannelFamilies::Index(f), i);
        QVERIFY(!ChannelFamilies::Name(f).isEmpty());
        names.insert(ChannelFamilies::Name(f));
        ids.insert(ChannelFamilies::Id(f));
    }
    QCOMPARE(names.size(), ChannelFamilies::FamilyCount);
    QCOMPARE(ids.size(), ChannelFamilies::FamilyCount);
}

QTEST_GUILESS_MAIN(TestFamilies)
#include "tst_families.moc"
