// SPDX-License-Identifier: MIT
// The open document without a window: its slots (the one writer of the slot table, which tells
// the model before anyone else), the live colour dialog's preview, the undo steps that go
// through it, the readable and distinct colours as one step each, and the [TextColors] grammar.

#include "ColorDocument.h"
#include "Contrast.h"
#include "FileTestSupport.h"
#include "ORVUtils.h"
#include "OptionsFile.h"
#include "ProfileFile.h"
#include "ScriptedModalHost.h"
#include "SlotDocument.h"
#include "TestPaths.h"
#include "TextColors.h"
#include "WindowPrompts.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace {

// Colours for slots: (slot, colour).
using TSlotColors = QList<QPair<int, TColor>>;

// Slots count from 1; IndexOf turns the number into the model's index. Reading through the role
// shows what a view would get.
TColor colorIn(const TSlotModel &model, int n)
{
    return TColor(model.data(model.IndexOf(n), TSlotModel::ColorRole).toUInt());
}

QList<TColor> colorsIn(const TSlotModel &model)
{
    QList<TColor> colors;
    for (int n = 1; n <= model.rowCount(); ++n)
        colors.append(colorIn(model, n));
    return colors;
}

// The rows of every dataChanged the model emitted, as slot numbers.
QList<int> rowsOf(const QSignalSpy &spy)
{
    // Each signal names a first and a last row, counted from 0, and the range is written out. Rows
    // 1 to 3 become slots 2, 3 and 4, and a row signalled twice appears twice.
    QList<int> rows;
    for (const QList<QVariant> &signal : spy)
        for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row(); ++row)
            rows.append(row + 1);
    return rows;
}

// Blue is in the high byte of a colour and red in the low one, so 0x00112233 is written as Red=51,
// Green=34 and Blue=17.
QByteArray gameFile(const QList<TColor> &colors)
{
    QByteArray bytes = "[TextColors]\r\n";
    for (int n = 1; n <= colors.size(); ++n) {
        const TColor c = colors.at(n - 1);
        const QByteArray key = "User_" + QByteArray::number(n) + '_';
        bytes += key + "Red=" + QByteArray::number(RedOf(c)) + "\r\n" + key + "Green="
            + QByteArray::number(GreenOf(c)) + "\r\n" + key + "Blue=" + QByteArray::number(BlueOf(c)) + "\r\n";
    }
    return bytes;
}

// A document over a file in a folder of its own, with its own options file; questions are
// answered by a scripted host.
struct TOpenDocument {
    explicit TOpenDocument(const QByteArray &content)
        : options(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); })
        , document(options, prompts)
    {
        path = dir.filePath(QStringLiteral("eqclient.ini"));
        // A constructor cannot use QVERIFY to stop the test, so the outcome is kept and each test
        // checks it first.
        opened = writeBytes(path, content) && document.OpenPath(path);
    }
    const TSlotModel &model() const { return document.Slots().Model(); }

    // The order of these members matters: they are built from top to bottom. The options file
    // needs the folder's path, and the document is given the options and the prompts.
    QTemporaryDir dir;
    TScriptedModalHost host;
    TOptionsFile options;
    TWindowPrompts prompts;
    TColorDocument document;
    QString path;
    bool opened = false;
};

// Four different colours, so that a mix-up of slots shows. Slot n is at index n - 1.
const QList<TColor> kFour = {0x00112233, 0x00445566, 0x00778899, 0x00AABBCC};

} // namespace

class TestSlotDocument : public QObject {
    Q_OBJECT
private slots:
    void loadAndClear();
    void setColorsTellsTheModelFirst_data();
    void setColorsTellsTheModelFirst();
    void textsReachTheModel();
    void previewPutsTheColorsBack();
    void previewIsNoStep();
    void undoStepsGoThroughTheSlots();
    void makeReadableIsOneStep();
    void distinctRepairIsOneStep();
    void textColorsGrammar_data();
    void textColorsGrammar();
};

void TestSlotDocument::loadAndClear()
{
    TSlotDocument doc;
    QSignalSpy reset(&doc, &TSlotDocument::Reset);
    QSignalSpy modelReset(&doc.Model(), &QAbstractItemModel::modelReset);
    // Fewer texts than colours: the rest have none.
    doc.Load(kFour, {{QStringLiteral("Say"), QStringLiteral("Hello")}});
    // The document and its model are asked separately, as they must agree after each change.
    QCOMPARE(doc.SlotCount(), 4);
    QCOMPARE(doc.Model().rowCount(), 4);
    QCOMPARE(colorsIn(doc.Model()), kFour);
    QCOMPARE(doc.SlotDescription(1), QStringLiteral("Say"));
    QCOMPARE(doc.SlotExample(4), QString());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(modelReset.count(), 1);
    // Outside the table: nothing.
    QCOMPARE(doc.SlotColor(5), TColor(0));
    QVERIFY(!doc.HasSlot(0));

    doc.Clear();
    QCOMPARE(doc.SlotCount(), 0);
    QCOMPARE(doc.Model().rowCount(), 0);
    // Counted since the start of the test: one reset from loading and one more from clearing.
    QCOMPARE(reset.count(), 2);
    QCOMPARE(modelReset.count(), 2);
}

void TestSlotDocument::setColorsTellsTheModelFirst_data()
{
    QTest::addColumn<TSlotColors>("colors");
    QTest::addColumn<QList<int>>("changed");
    QTest::newRow("one") << TSlotColors{{2, 0x000000FF}} << QList<int>{2};
    // The result keeps the order in which the slots were given, not that of the table.
    QTest::newRow("several, out of order") << TSlotColors{{4, 0x00010203}, {1, 0x00FFFFFF}}
                                           << QList<int>{4, 1};
    // Slot 3 already has this colour after loading, so it is neither reported nor repainted.
    QTest::newRow("same colour left out") << TSlotColors{{3, 0x00778899}, {2, 0x00000001}}
                                          << QList<int>{2};
    // Slots 0 and 5 do not exist, and of the two colours for slot 1 the first one counts.
    QTest::newRow("outside and repeated left out")
        << TSlotColors{{0, 0x00FF0000}, {5, 0x00FF0000}, {1, 0x00FF0000}, {1, 0x0000FF00}}
        << QList<int>{1};
    QTest::newRow("nothing changes") << TSlotColors{{1, 0x00112233}} << QList<int>{};
}

void TestSlotDocument::setColorsTellsTheModelFirst()
{
    QFETCH(TSlotColors, colors);
    QFETCH(QList<int>, changed);
    TSlotDocument doc;
    doc.Load(kFour, {});
    QSignalSpy rows(&doc.Model(), &QAbstractItemModel::dataChanged);
    // Whoever follows the document's signal finds the model showing the new colours already.
    QList<TColor> seenAtSignal;
    QList<int> named;
    // The colours are read from the model inside the handler. Reading them after SetColors has
    // returned would not show whether the model was told before the others.
    connect(&doc, &TSlotDocument::ColorsChanged, this, [&](const QList<int> &slotNumbers) {
        named = slotNumbers;
        seenAtSignal = colorsIn(doc.Model());
    });
    QCOMPARE(doc.SetColors(colors), changed);
    QList<TColor> expected = kFour;
    // Builds the expected table by the same rule: for each changed slot the first colour given for
    // it, hence the break.
    for (int n : changed)
        for (const auto &[m, color] : colors)
            if (m == n) {
                expected[n - 1] = color;
                break;
            }
    QCOMPARE(colorsIn(doc.Model()), expected);
    // The model may announce rows in another order, so both lists are sorted. A row announced
    // twice would still make them differ.
    QList<int> sorted = changed;
    std::sort(sorted.begin(), sorted.end());
    QList<int> repainted = rowsOf(rows);
    std::sort(repainted.begin(), repainted.end());
    QCOMPARE(repainted, sorted);
    QCOMPARE(named, changed);
    // Without a change there is no colour to have been seen, and the list stays empty.
    if (!changed.isEmpty())
        QCOMPARE(seenAtSignal, expected);
}

void TestSlotDocument::textsReachTheModel()
{
    TSlotDocument doc;
    doc.Load(kFour, {});
    QSignalSpy rows(&doc.Model(), &QAbstractItemModel::dataChanged);
    QSignalSpy texts(&doc, &TSlotDocument::TextsChanged);
    doc.SetTexts(3, QStringLiteral("Raid"), QStringLiteral("Pull now"));
    const QModelIndex row = doc.Model().IndexOf(3);
    QCOMPARE(row.data(TSlotModel::DescriptionRole).toString(), QStringLiteral("Raid"));
    // Checked with contains, because the example as shown may have more text around it.
    QVERIFY(row.data(TSlotModel::ExampleRole).toString().contains(QStringLiteral("Pull now")));
    QVERIFY(rowsOf(rows).contains(3));
    QCOMPARE(texts.count(), 1);
    QCOMPARE(colorsIn(doc.Model()), kFour); // texts never touch a colour
}

void TestSlotDocument::previewPutsTheColorsBack()
{
    TSlotDocument doc;
    doc.Load(kFour, {});
    QVERIFY(!doc.Previewing());
    // Offers as the colour dialog makes them: the views follow each one.
    doc.PreviewColors({{1, 0x000000FF}, {3, 0x000000FF}});
    // A second offer for the same slots. The preview must remember the loaded colours and not
    // those of the first offer, or ending it would put 0x000000FF back.
    doc.PreviewColors({{1, 0x0000FF00}, {3, 0x0000FF00}});
    QVERIFY(doc.Previewing());
    QCOMPARE(colorsIn(doc.Model()), (QList<TColor>{0x0000FF00, 0x00445566, 0x0000FF00, 0x00AABBCC}));
    // Created after the offers, so it counts only the signals that come from ending the preview.
    QSignalSpy named(&doc, &TSlotDocument::ColorsChanged);
    doc.EndPreview();
    QVERIFY(!doc.Previewing());
    QCOMPARE(colorsIn(doc.Model()), kFour);
    QCOMPARE(named.count(), 1);
    // Nothing left to put back.
    doc.EndPreview();
    QCOMPARE(named.count(), 1);
}

void TestSlotDocument::previewIsNoStep()
{
    TOpenDocument doc(gameFile(kFour));
    QVERIFY(doc.opened);
    doc.document.Slots().PreviewColors({{2, 0x000000FF}});
    QCOMPARE(colorIn(doc.model(), 2), TColor(0x000000FF));
    // The colour shows in the model, yet there is nothing to undo and nothing to save.
    QCOMPARE(doc.document.UndoStack().count(), 0);
    QVERIFY(!doc.document.IsModified());
    doc.document.Slots().EndPreview();
    QCOMPARE(colorsIn(doc.model()), kFour);
    QVERIFY(!doc.document.IsModified());
}

void TestSlotDocument::undoStepsGoThroughTheSlots()
{
    TOpenDocument doc(gameFile(kFour));
    QVERIFY(doc.opened);
    QSignalSpy rows(&doc.model(), &QAbstractItemModel::dataChanged);
    // Both slots go into one step, so a single undo below brings both back.
    QVERIFY(doc.document.ChangeSlotColors({{2, 0x000000FF}, {4, 0x00FFFFFF}}, QStringLiteral("Two")));
    QCOMPARE(colorsIn(doc.model()), (QList<TColor>{0x00112233, 0x000000FF, 0x00778899, 0x00FFFFFF}));
    QCOMPARE(rowsOf(rows), (QList<int>{2, 4}));
    QVERIFY(doc.document.IsModified());
    // Cleared so that the rows seen next come from the undo alone.
    rows.clear();
    doc.document.UndoStack().undo();
    QCOMPARE(colorsIn(doc.model()), kFour);
    QCOMPARE(rowsOf(rows), (QList<int>{2, 4}));
    // Undoing back to the state that was opened also takes the modified mark away.
    QVERIFY(!doc.document.IsModified());
    doc.document.UndoStack().redo();
    QCOMPARE(colorIn(doc.model(), 4), TColor(0x00FFFFFF));
}

void TestSlotDocument::makeReadableIsOneStep()
{
    // Dark blue and dark grey are hard to read in the game's chat window; white is not; 0,0,0 is
    // the game's default and never changes.
    const QList<TColor> colors = {0x003F0000, 0x00FFFFFF, 0x00000000, 0x00202020};
    TOpenDocument doc(gameFile(colors));
    QVERIFY(doc.opened);
    // The background that the model measures its colours against; the ratio below has to use the
    // same one.
    const TColor back = doc.model().ReadingBack();
    QCOMPARE(doc.model().HardToReadSlots(), (QList<int>{1, 4}));
    // Slots 2 and 3 are asked for as well, to show that a readable colour and the default stay as
    // they are even then.
    QVERIFY(doc.document.MakeReadable({1, 2, 3}));
    QCOMPARE(doc.document.UndoStack().count(), 1);
    QCOMPARE(doc.document.UndoStack().undoText(), QStringLiteral("Make Readable"));
    QVERIFY(Contrast::Ratio(colorIn(doc.model(), 1), back) >= Contrast::MarkBelow);
    QCOMPARE(colorIn(doc.model(), 2), colors.at(1));
    QCOMPARE(colorIn(doc.model(), 3), TColor(0));
    QCOMPARE(colorIn(doc.model(), 4), colors.at(3)); // not asked for
    doc.document.UndoStack().undo();
    QCOMPARE(colorsIn(doc.model()), colors);

    QVERIFY(doc.document.MakeAllReadable());
    // Still one step: the undone one is dropped from the stack as soon as a new one is pushed.
    QCOMPARE(doc.document.UndoStack().count(), 1);
    QVERIFY(doc.model().HardToReadSlots().isEmpty());
    QCOMPARE(colorIn(doc.model(), 3), TColor(0));
    // Nothing marked: no step.
    QVERIFY(!doc.document.MakeAllReadable());
    QCOMPARE(doc.document.UndoStack().count(), 1);
}

void TestSlotDocument::distinctRepairIsOneStep()
{
    // sample-01: with deuteranopia slot 2's orange and slot 35's tan look alike.
    QFile source(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient/sample-01.ini"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Only the content of the fixture is taken; the document works on a file in its own folder.
    TOpenDocument doc(source.readAll());
    QVERIFY(doc.opened);
    // Which slots look alike depends on the vision set on the model, so this has to come before
    // the question and the plan.
    doc.document.Slots().Model().SetVision(TColorVision::Deuteranopia);
    QVERIFY(doc.model().LookAlikesOf(2).contains(35));
    const QList<TColor> before = colorsIn(doc.model());

    // The plan changes nothing yet, and only slots of its pairs.
    const Schemes::TRepair repair = doc.document.DistinctRepair({2});
    QVERIFY(repair.PairsBefore > 0);
    QVERIFY(!repair.Changes.isEmpty());
    QCOMPARE(colorsIn(doc.model()), before);
    for (const Schemes::TSlotChange &change : repair.Changes) {
        QCOMPARE(change.Slot, 2);
        QCOMPARE(change.From, before.at(1));
    }

    QVERIFY(doc.document.ApplyRepair(repair));
    QCOMPARE(doc.document.UndoStack().count(), 1);
    QCOMPARE(doc.document.UndoStack().undoText(), QStringLiteral("Make Distinct"));
    QCOMPARE(colorIn(doc.model(), 2), repair.Changes.first().To);
    // The pair may go on looking alike only if the plan itself says that it does not separate all
    // of its pairs.
    QCOMPARE(doc.model().LookAlikesOf(2).contains(35), !repair.SeparatesAll());
    doc.document.UndoStack().undo();
    QCOMPARE(colorsIn(doc.model()), before);

    // A plan for colours that have changed since leaves those slots as they are.
    QVERIFY(doc.document.ChangeSlotColor(2, 0x00123456));
    // Slot 2 no longer has the colour the plan starts from, so its change is left out. As nothing
    // else was planned, there is no step and the result is false.
    QVERIFY(!doc.document.ApplyRepair(repair));
    QCOMPARE(colorIn(doc.model(), 2), TColor(0x00123456));
    // The one step is the colour change just made. It replaced the undone repair, and the refused
    // plan added nothing.
    QCOMPARE(doc.document.UndoStack().count(), 1);
}

void TestSlotDocument::textColorsGrammar_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("count");
    QTest::addColumn<TColor>("slot2");
    QTest::newRow("whole") << QByteArray("User_1_Red=1\nUser_1_Green=2\nUser_1_Blue=3\nUser_2_Red=10\n"
                                         "User_2_Green=20\nUser_2_Blue=30\n")
                           << 2 << RGBColor(10, 20, 30);
    // The count is not the highest slot number: slot 2 is the only one here, and the count is 1.
    QTest::newRow("missing key reads 0") << QByteArray("User_2_Red=10\nUser_2_Blue=30\nX=1\n") << 1
                                         << RGBColor(10, 0, 30);
    // 0x20 reads as 32, 300 is brought down to 255 and -4 up to 0.
    QTest::newRow("hexadecimal, out of range clamped")
        << QByteArray("User_2_Red=0x20\nUser_2_Green=300\nUser_2_Blue=-4\n") << 1 << RGBColor(32, 255, 0);
    // A slot can be read although the count is 0: ReadColor goes by the keys and does not ask for
    // the count first.
    QTest::newRow("not a number reads 0") << QByteArray("User_2_Red=red\nUser_2_Green=\nUser_2_Blue=7\n") << 0
                                          << RGBColor(0, 0, 7);
}

void TestSlotDocument::textColorsGrammar()
{
    QFETCH(QByteArray, section);
    QFETCH(int, count);
    QFETCH(TColor, slot2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.ini"));
    QVERIFY(writeBytes(path, "[TextColors]\n" + section));
    palinor::TProfileFile ini(path);
    QCOMPARE(TextColors::Section(), QStringLiteral("TextColors"));
    QCOMPARE(TextColors::SlotCount(ini), count);
    QCOMPARE(TextColors::ReadColor(ini, 2), slot2);
    // A slot without any keys reads as 0, the same as one that is black.
    QCOMPARE(TextColors::ReadColor(ini, 9), TColor(0));
    // Written as the game writes it: decimal, red, green, blue.
    TextColors::WriteColor(ini, 3, RGBColor(1, 2, 255));
    // The section is the last in the file, so the new keys end up at its very end, with the plain
    // line feeds the file already uses.
    QVERIFY(ini.Content().endsWith("User_3_Red=1\nUser_3_Green=2\nUser_3_Blue=255\n"));
    QCOMPARE(TextColors::ChannelKey(12, TextColors::TChannel::Green), QStringLiteral("User_12_Green"));
}

QTEST_MAIN(TestSlotDocument)
#include "tst_slotdocument.moc"
