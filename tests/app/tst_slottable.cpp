// SPDX-License-Identifier: MIT
// The colour slot table and the built-in tables.

#include "BuiltinTables.h"
#include "SlotTable.h"
#include "TestPaths.h"

#include <QFile>
#include <QTest>

#include <numeric>

// Checks the built-in slot texts and colours and the TSlotTable container that holds such slots.
// Most tests come in pairs: Qt Test runs the _data function first, then the function of the same
// name once per row it added. The built-in lookups take a slot number and must answer for numbers
// outside the table too. Tests of the container build a fresh TSlotTable, so no state passes
// between rows. Slot numbers start at 1, and a filled table keeps a placeholder at index 0 of
// FSlots.
class TestSlotTable : public QObject {
    Q_OBJECT
private slots:
    void builtinRows_data();
    void builtinRows();
    void builtinColoursAllRows_data();
    void builtinColoursAllRows();
    void fallbacks_data();
    void fallbacks();
    void packing_data();
    void packing();
    void texts_data();
    void texts();
    void rebuildAndClear();
};

void TestSlotTable::builtinRows_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("example");
    QTest::newRow("1") << 1 << "Say" << "Tarv says, 'What a glorious day.'";
    QTest::newRow("4") << 4 << "Guild" << "Tarv says to the guild, 'Uh, when did I join this guild?'";
    QTest::newRow("14") << 14 << "Broadcasts" << "Some broadcasts, duels....";
    // The text has the same form that fallbacks() expects for numbers outside the table; the same
    // goes for 34.
    QTest::newRow("16") << 16 << "Unknown16" << "Sample text for 16";
    QTest::newRow("18") << 18 << "Text" << "Default text, stuff you type...";
    QTest::newRow("20") << 20 << "Offer Price"
                        << "Merchant says, 'I will pay you absolutely nothing for that broken short sword.'";
    QTest::newRow("21") << 21 << "Buy/Sell" << "You receive 2 gold, 3 silver for selling a cracked staff.";
    QTest::newRow("24") << 24 << "Other Damage Other" << "Wembik slashed a gnoll for 27 damage.";
    QTest::newRow("26") << 26 << "Who" << "List of everyone in the zone.";
    QTest::newRow("30") << 30 << "Loot" << "You received 4 silver, 9 copper as your split.";
    QTest::newRow("34") << 34 << "Unknown34" << "Sample text for 34";
}

void TestSlotTable::builtinRows()
{
    QFETCH(int, n);
    // QTEST fetches the named column of the current row itself, so the two text columns need no
    // QFETCH.
    QTEST(DefaultSlotDescription(n), "description");
    QTEST(DefaultSlotExample(n), "example");
}

void TestSlotTable::builtinColoursAllRows_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("gameDefault"); // colour, red, green, blue as written
    QTest::addColumn<QStringList>("second");

    // The documented tables, kept as data so that a wrong copy in the code shows.
    QFile file(QStringLiteral(PALINOR_REAL_FIXTURES "/builtin-slot-colors.tsv"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    bool header = true;
    QList<int> numbers;
    while (!file.atEnd()) {
        // trimmed() removes the line end but also a trailing tab, so a row with an empty last
        // field splits into 8 fields and fails the count below.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 9);
        if (header) {
            QCOMPARE(fields.first(), QStringLiteral("slot"));
            header = false;
            continue;
        }
        // Text that is not a number becomes 0, which the comparison with 1, 2, 3... at the end
        // rejects.
        const int n = fields.at(0).toInt();
        numbers.append(n);
        // Field 0 is the slot, fields 1 to 4 are the first colour group and fields 5 to 8 the
        // second.
        QTest::newRow(qPrintable(QStringLiteral("slot %1").arg(n)))
            << n << fields.mid(1, 4) << fields.mid(5, 4);
    }
    // Parentheses give a list of kBuiltinSlotCount elements; braces would give a list holding that
    // one number.
    QList<int> all(kBuiltinSlotCount);
    std::iota(all.begin(), all.end(), 1);
    // Order counts as well, so a missing, repeated or swapped row fails here.
    QCOMPARE(numbers, all);
}

void TestSlotTable::builtinColoursAllRows()
{
    QFETCH(int, n);
    QFETCH(QStringList, gameDefault);
    QFETCH(QStringList, second);
    // Each row's colour and its channels agree, channel order 0x00BBGGRR.
    const auto colourOf = [](const QStringList &row) {
        bool ok = false;
        const quint32 colour = row.at(0).toUInt(&ok, 16);
        // 0xFFFFFFFF marks a bad row. Channels up to 255 give at most 0x00FFFFFF, so the marker
        // cannot be mistaken for a colour.
        if (!ok)
            return quint32(0xFFFFFFFF);
        // Red 128, green 0, blue 255 gives 128 + 0 + 16711680 = 0xFF0080.
        const quint32 fromChannels =
            row.at(1).toUInt() + 256 * row.at(2).toUInt() + 65536 * row.at(3).toUInt();
        return colour == fromChannels ? colour : quint32(0xFFFFFFFF);
    };
    // Checked before the lookups, so a faulty row in the data file is reported with its own text
    // and not as a wrong colour in the code.
    QVERIFY2(colourOf(gameDefault) != 0xFFFFFFFF, qPrintable(gameDefault.join(u' ')));
    QVERIFY2(colourOf(second) != 0xFFFFFFFF, qPrintable(second.join(u' ')));

    QCOMPARE(quint32(DefaultSlotColor(n)), colourOf(gameDefault));
    QCOMPARE(quint32(PicksSlotColor(n)), colourOf(second));
    QVERIFY(!DefaultSlotDescription(n).isEmpty());
}

void TestSlotTable::fallbacks_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("35") << 35;
    QTest::newRow("0") << 0;
    QTest::newRow("100") << 100;
    QTest::newRow("-1") << -1;
    QTest::newRow("max") << std::numeric_limits<int>::max();
}

void TestSlotTable::fallbacks()
{
    QFETCH(int, n);
    QCOMPARE(DefaultSlotDescription(n), QStringLiteral("Unknown") + QString::number(n));
    QCOMPARE(DefaultSlotExample(n), QStringLiteral("Sample text for ") + QString::number(n));
    // The two tables fall back to different colours, black here and white for the second.
    QCOMPARE(DefaultSlotColor(n), clBlack);
    QCOMPARE(PicksSlotColor(n), clWhite);
}

void TestSlotTable::packing_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("black") << 0 << 0 << 0 << 0x000000u;
    QTest::newRow("white") << 255 << 255 << 255 << 0xFFFFFFu;
    QTest::newRow("r128 b255") << 128 << 0 << 255 << 0xFF0080u;
    // Unclamped, 256 would carry into the next byte and give 0x000100, a green of 1.
    QTest::newRow("red above range clamps") << 256 << 0 << 0 << 0x0000FFu;
    QTest::newRow("negative green clamps") << 10 << -5 << 20 << 0x14000Au;
    // 70000 is 0x11170, so keeping only its low byte would give 0x70; the expected 0xFF shows that
    // the value is clamped, not cut.
    QTest::newRow("huge blue keeps other bytes") << 1 << 2 << 70000 << 0xFF0201u;
    QTest::newRow("int extremes") << std::numeric_limits<int>::min() << std::numeric_limits<int>::max()
                                  << 0 << 0x00FF00u;
}

void TestSlotTable::packing()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(quint32, expected);
    TSlotTable table;
    table.Rebuild(1, {{"d", "e"}});
    table.SetSlotRGB(1, red, green, blue);
    QCOMPARE(quint32(table.SlotColor(1)), expected);
    QCOMPARE(table.SlotColor(1) & 0xFF000000u, 0u);
    // Setting the colour must leave the text alone.
    QCOMPARE(table.SlotDescription(1), QStringLiteral("d"));
}

void TestSlotTable::texts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("example");
    const QChar sep(1);
    QTest::newRow("both") << QString("Say") + sep + "Hello" << "Say" << "Hello";
    QTest::newRow("starts with separator") << QString(sep) + "Hello" << "" << "Hello";
    QTest::newRow("ends with separator") << QString("Say") + sep << "Say" << "";
    // Only the first separator splits the text.
    QTest::newRow("second separator stays in example")
        << QString("a") + sep + "b" + sep + "c" << "a" << QString("b") + sep + "c";
    QTest::newRow("no separator") << "Lonely" << "Lonely" << "";
}

void TestSlotTable::texts()
{
    QFETCH(QString, stored);
    TSlotTable table;
    table.Rebuild(1, {{"x", "y"}});
    // Written straight into the field, so the getters have to split text that no setter has put
    // together. Index 1 is slot 1 because of the placeholder.
    table.FSlots[1].Text = stored;
    QTEST(table.SlotDescription(1), "description");
    QTEST(table.SlotExample(1), "example");
}

void TestSlotTable::rebuildAndClear()
{
    TSlotTable table;
    // A new table has no placeholder yet, so the count must be 0 here and not the list size less
    // one.
    QCOMPARE(table.SlotCount(), 0);
    QVERIFY(table.FSlots.isEmpty());

    table.Rebuild(0, {});
    QCOMPARE(table.FSlots.size(), 1); // the placeholder alone

    table.Rebuild(3, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    QCOMPARE(table.SlotCount(), 3);
    QCOMPARE(table.FSlots.size(), 4);
    QCOMPARE(table.FSlots[0].Text, QString());
    QCOMPARE(table.FSlots[0].Color, 0u);
    table.SetSlotColor(2, 0x123456);
    table.SetSlotTexts(2, "desc", "example text");
    QCOMPARE(table.SlotColor(2), 0x123456u);
    QCOMPARE(table.SlotDescription(2), QStringLiteral("desc"));
    QCOMPARE(table.SlotExample(2), QStringLiteral("example text"));
    table.SetSlotTexts(2, "", "");
    QCOMPARE(table.SlotColor(2), 0x123456u); // texts never touch the colour
    QCOMPARE(table.SlotDescription(3), QStringLiteral("c"));

    // Clear() drops the placeholder too, unlike Rebuild(0, {}), which leaves it in place.
    table.Clear();
    QCOMPARE(table.SlotCount(), 0);
    QVERIFY(table.FSlots.isEmpty());
}

// Runs without an application object, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestSlotTable)
#include "tst_slottable.moc"
