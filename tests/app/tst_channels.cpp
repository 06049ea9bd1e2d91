// SPDX-License-Identifier: MIT
// The game's channels in the window: the channel data, what every list line reads for the real
// game files, the slot numbers, the hard-to-read mark and its tooltip, and "Make Readable", all
// judged in the game's chat window.

#include "WorkspaceSupport.h"
#include "BuiltinTables.h"
#include "ChatView.h"
#include "Contrast.h"
#include "GameChannels.h"
#include "ORVLabel.h"
#include "ProfileFile.h"
#include "ScriptedModalHost.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Anchored at both ends, so "Unknown35" matches but "Unknown 35" or a name that merely contains
// the word does not.
const QRegularExpression kUnknown(QStringLiteral("^Unknown\\d+$"));
const QRegularExpression kSampleText(QStringLiteral("^Sample text for \\d+$"));

// A window over a copy of a real game file, with its own options file (optionally preset).
using TWindow = TSampleWindow;

// The hue in degrees, 0 to 359; Qt gives -1 for a grey, which has no hue. makeReadable compares
// two of these by plain subtraction.
int hueOf(TColor c)
{
    return ToQColor(c).toHsl().hslHue();
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the test of the same name; channelData has no underscore and is a test itself. Each test
// that needs a window builds its own, so no test depends on what another one left behind.
class TestChannels : public QObject {
    Q_OBJECT
private slots:
    void channelData();
    void displayTexts_data();
    void displayTexts();
    void realFiles_data();
    void realFiles();
    void afterAClose();
    void typedTextsWin();
    void numberAndMarkAreDrawn();
    void makeReadable_data();
    void makeReadable();
    void makeAllReadable();
    void readableCommandsWithoutDocument();
};

void TestChannels::channelData()
{
    // 134 is both the count and the highest number with a name of its own. 135 and 0, one step
    // outside either end, must give the neutral "Slot n" instead of failing.
    QCOMPARE(GameChannels::ChannelCount(), 134);
    QCOMPARE(GameChannels::ChannelName(1), QStringLiteral("Say"));
    QCOMPARE(GameChannels::ChannelName(36), QStringLiteral("Chat channel 1"));
    QCOMPARE(GameChannels::ChannelName(134), QStringLiteral("Raid victory"));
    QCOMPARE(GameChannels::ChannelName(135), QStringLiteral("Slot 135"));
    QCOMPARE(GameChannels::ChannelName(0), QStringLiteral("Slot 0"));
    // A gap in the table would show up here as the "Slot n" fallback, so no number from 1 to 134
    // may produce it. The example must be real text too, neither empty nor the numbered
    // placeholder.
    for (int n = 1; n <= 134; ++n) {
        QVERIFY2(!GameChannels::ChannelName(n).startsWith(QLatin1String("Slot ")), qPrintable(QString::number(n)));
        const QString example = GameChannels::ChannelExample(n);
        QVERIFY2(!example.isEmpty() && !kSampleText.match(example).hasMatch(), qPrintable(QString::number(n)));
    }
}

void TestChannels::displayTexts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shownDescription");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("shownExample");
    // Taken from the channel table, so the row for slot 16 tests that the placeholder gives way,
    // not how the channel is spelled.
    const QString ch16 = GameChannels::ChannelName(16);
    QTest::newRow("built-in name stays") << 1 << "Say" << "Say" << DefaultSlotExample(1) << DefaultSlotExample(1);
    QTest::newRow("table value Unknown16") << 16 << "Unknown16" << ch16 << "Sample text for 16"
                                           << GameChannels::ChannelExample(16);
    QTest::newRow("fallback beyond the table") << 35 << "Unknown35" << "Chat channel messages"
                                               << "Sample text for 35" << GameChannels::ChannelExample(35);
    // The number in the text equals the slot here, just as for 16 and 35, yet the text stays. A
    // matching number alone is therefore not enough for a placeholder to be replaced.
    QTest::newRow("typed Unknown7 in slot 7 stays") << 7 << "Unknown7" << "Unknown7"
                                                    << "Sample text for 7" << "Sample text for 7";
    // The opposite case: "Unknown35" gives way in slot 35 but not in slot 36, because the number
    // in the text has to be the slot's own.
    QTest::newRow("another slot's placeholder stays") << 36 << "Unknown35" << "Unknown35"
                                                      << "Sample text for 35" << "Sample text for 35";
    QTest::newRow("typed texts win") << 36 << "Raid chat" << "Raid chat" << "Hi all" << "Hi all";
    // An empty text counts as a choice and must not be filled in with the channel's name or
    // example.
    QTest::newRow("empty description stays empty") << 40 << "" << "" << "" << "";
    // 140 lies past the last channel, 134, so the placeholders give way to neutral texts built
    // from the slot number.
    QTest::newRow("beyond the game's channels") << 140 << "Unknown140" << "Slot 140"
                                                << "Sample text for 140" << "Text in the color of slot 140.";
}

void TestChannels::displayTexts()
{
    QFETCH(int, n);
    QFETCH(QString, description);
    QFETCH(QString, shownDescription);
    QFETCH(QString, example);
    QFETCH(QString, shownExample);
    // Both functions need the slot number along with the text, since the same text can be replaced
    // in one slot and kept in another.
    QCOMPARE(GameChannels::DisplayDescription(n, description), shownDescription);
    QCOMPARE(GameChannels::DisplayExample(n, example), shownExample);
}

void TestChannels::realFiles_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("slotCount");
    // Expected slots per sample file, in file order: counts[0] belongs to sample-01.ini and
    // counts[11] to sample-12.ini. A new sample needs an entry here and a higher loop limit.
    const int counts[] = {72, 72, 90, 91, 91, 86, 86, 91, 128, 128, 133, 133};
    for (int i = 1; i <= 12; ++i) {
        // The number is padded to two digits with zeros, so 1 gives "sample-01.ini" and 12 gives
        // "sample-12.ini".
        const QString name = QStringLiteral("sample-%1.ini").arg(i, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(name)) << name << counts[i - 1];
    }
}

void TestChannels::realFiles()
{
    QFETCH(QString, sample);
    QFETCH(int, slotCount);
    TWindow w(sample);
    TfrmMain &frm = *w.frm;
    QCOMPARE(slotCountOf(frm), slotCount);
    QCOMPARE(listOf(frm)->count(), slotCount);
    for (int n = 1; n <= slotCount; ++n) {
        const QString reads = slotName(frm, n);
        QVERIFY2(!reads.isEmpty() && !kUnknown.match(reads).hasMatch(),
                 qPrintable(QStringLiteral("line %1 reads %2").arg(n).arg(reads)));
        // The model's line and the text the list shows are fetched separately and must agree.
        const TSlotLine line = modelOf(frm).Line(n);
        QCOMPARE(line.Name, reads);
        QCOMPARE(line.Number, QString::number(n));
        // The comma and space end the number, so the text of slot 12 cannot pass for that of slot
        // 1.
        QVERIFY(slotData(frm, n, Qt::AccessibleTextRole).toString()
                    .startsWith(QStringLiteral("Slot %1, ").arg(n)));
        QVERIFY(line.ToolTip.startsWith(QStringLiteral("Slot %1: ").arg(n)));
        // The expected ratio goes through the same formatting function, so rounding cannot make
        // the two texts differ.
        QVERIFY(line.ToolTip.contains(Contrast::RatioText(line.Ratio)));
        QVERIFY2(!kSampleText.match(slotExample(frm, n)).hasMatch(), qPrintable(QString::number(n)));
    }
    // The preview shows the selected slot's number and channel; its example is a real line.
    listOf(frm)->SetItemIndex(slotCount - 1);
    // List indexes start at 0 and slots at 1, so index slotCount - 1 selects the last slot. The
    // space after the number keeps a longer number from matching.
    QVERIFY(slotInfoOf(frm)->text().startsWith(QStringLiteral("Slot %1 ").arg(slotCount)));
    QCOMPARE(exampleOf(frm)->Caption(), slotExample(frm, slotCount));
}

void TestChannels::afterAClose()
{
    // The first close stores every slot's texts, placeholders included; they still give way.
    TWindow w(QStringLiteral("sample-09.ini"));
    actionOf(*w.frm, "mnoClose")->trigger();
    const palinor::TProfileFile ini(w.options());
    // The default is an empty string, so a key that was never written fails the comparison instead
    // of passing unnoticed.
    QCOMPARE(ini.ReadString(QStringLiteral("Descriptions"), QStringLiteral("35"), QString()),
             QStringLiteral("Unknown35"));
    // Opened again in the same window, the file is now shown with the placeholders already stored
    // in the options.
    QVERIFY(w.frm->OpenFile(w.path));
    QCOMPARE(slotName(*w.frm, 35), QStringLiteral("Chat channel messages"));
    QCOMPARE(slotName(*w.frm, 16), GameChannels::ChannelName(16));
    QCOMPARE(slotExample(*w.frm, 35), GameChannels::ChannelExample(35));
}

void TestChannels::typedTextsWin()
{
    // The preset options give slot 36 both texts and slot 7 only a description that looks like a
    // placeholder.
    TWindow w(QStringLiteral("sample-09.ini"),
              "[Descriptions]\n36=Raid chat\n7=Unknown7\n[Examples]\n36=Pull at 8\n");
    TfrmMain &frm = *w.frm;
    QCOMPARE(slotName(frm, 36), QStringLiteral("Raid chat"));
    // A typed name replaces what the line reads, but the line keeps the game's channel name
    // separately. The preview's info text and tooltip are checked for it below.
    QCOMPARE(modelOf(frm).Line(36).Channel, QStringLiteral("Chat channel 1"));
    QCOMPARE(slotName(frm, 7), QStringLiteral("Unknown7"));
    // Index 35 is slot 36.
    listOf(frm)->SetItemIndex(35);
    QCOMPARE(exampleOf(frm)->Caption(), QStringLiteral("Pull at 8"));
    QVERIFY(slotInfoOf(frm)->text().contains(QStringLiteral("Chat channel 1")));
    QVERIFY(exampleOf(frm)->toolTip().contains(QStringLiteral("Game channel: Chat channel 1")));
}

void TestChannels::numberAndMarkAreDrawn()
{
    TWindow w(QStringLiteral("sample-09.ini"));
    TfrmMain &frm = *w.frm;
    w.show();
    actionOf(frm, "BkgLight")->trigger();
    // Keeps focus drawing, if there is any, out of the pixels counted below.
    listOf(frm)->clearFocus();
    // Judged in the game's chat window, whatever the preview shows.
    documentOf(frm).ChangeSlotColor(2, 0x0000FF00); // lime: 13:1, no mark (1.7:1 on the tan)
    documentOf(frm).ChangeSlotColor(3, 0x00800080); // violet: 1.9:1, marked
    QVERIFY(!modelOf(frm).Line(2).HardToRead);
    QVERIFY(modelOf(frm).Line(3).HardToRead);
    QVERIFY(modelOf(frm).Line(3).ToolTip.contains(QStringLiteral("Contrast 1.9:1 in the game's chat window")));

    // List lines are taken as 16 pixels high from the top, so slot n starts at y = (n - 1) * 16:
    // slot 2 at 16 and slot 3 at 32. A different line height or a scrolled list would make the
    // rectangles below miss their lines.
    const QImage image = grabImage(listOf(frm)->viewport());
    const QRgb mark = qRgb(255, 204, 0);
    // Computed from the list's own background, so the check follows a change of the list's colour.
    const QRgb muted = MutedTextColor(listOf(frm)->Color()).rgb();
    const int markWidth = 14;
    QCOMPARE(countPixels(image, QRect(0, 16, markWidth, 16), mark), 0);
    QVERIFY(countPixels(image, QRect(0, 32, markWidth, 16), mark) > 5);
    // Every line draws its number, in a colour of its own (not the slot's), just after the
    // mark's column: smoothed glyphs of the muted colour, well away from the background.
    const QRgb back = ToQColor(listOf(frm)->Color()).rgb();
    for (int line = 0; line < 8; ++line) {
        // Smoothed glyph edges are blends, so pixels are judged by grey level: more than 50 from
        // the background and nearer to the muted colour than to have moved from the background.
        // With background 255 and muted 120, a pixel of 180 counts (75 away, 60 from muted), while
        // one of 220 is only 35 away and does not.
        const int ink = countPixels(image, QRect(markWidth, line * 16, 24, 16), [&](QRgb p) {
            const int towardsMuted = qAbs(qGray(p) - qGray(back));
            return towardsMuted > 50 && qAbs(qGray(p) - qGray(muted)) < towardsMuted;
        });
        QVERIFY2(ink > 3, qPrintable(QString::number(line)));
    }
    // The name in the slot's colour comes after the number.
    QVERIFY(countPixels(image, QRect(markWidth + 20, 16, image.width() - markWidth - 20, 16), 0x00FF00) > 5);
}

void TestChannels::makeReadable_data()
{
    QTest::addColumn<int>("background"); // 0 light, 1 dark, 2 picture, 3 the chat view's game window
    QTest::addColumn<TColor>("color");
    // TColor holds blue in the high byte and red in the low one: 0x003F0000 is blue 63, and
    // 0x00000080 below is red 128.
    QTest::newRow("dark blue, light preview") << 0 << TColor(0x003F0000);
    QTest::newRow("dark red, picture preview") << 2 << TColor(0x00000080);
    QTest::newRow("dark blue, dark preview") << 1 << TColor(0x003F0000);
    QTest::newRow("violet, chat view") << 3 << TColor(0x00800080);
}

void TestChannels::makeReadable()
{
    QFETCH(int, background);
    QFETCH(TColor, color);
    TWindow w(QStringLiteral("sample-09.ini"));
    TfrmMain &frm = *w.frm;
    w.show();
    if (background == 3) {
        actionOf(frm, "BkgLight")->trigger();
        actionOf(frm, "mnoChatView")->trigger();
        QVERIFY(chatViewOf(frm)->GameWindow());
        QCOMPARE(modelOf(frm).ReadingBack(), TChatView::GameChatBackColor);
    } else {
        (background == 1 ? actionOf(frm, "BkgDark") : background == 2 ? actionOf(frm, "BkgImage") : actionOf(frm, "BkgLight"))->trigger();
    }
    // Holds for every row: the preview's background never changes what readability is measured
    // against, so one set of checks serves them all.
    QCOMPARE(modelOf(frm).ReadingBack(), TChatView::GameChatBackColor);
    documentOf(frm).ChangeSlotColor(5, color);
    // Saving clears the modified state left by ChangeSlotColor, so the modified check after the
    // command can only be met by the command itself.
    actionOf(frm, "mnoSave")->trigger();
    // The command works on the selected slot; index 4 is slot 5, whose colour was just changed.
    listOf(frm)->SetItemIndex(4);
    QVERIFY(modelOf(frm).Line(5).HardToRead);
    QVERIFY(!w.modified());

    actionOf(frm, "mnoMakeReadable")->trigger();
    const TColor result = slotColorOf(frm, 5);
    QVERIFY(Contrast::Ratio(result, modelOf(frm).ReadingBack()) >= 4.5);
    // The colour must stay recognisably the same, so its hue may move by 4 degrees at most;
    // rounding to whole channel values alone can shift it slightly.
    QVERIFY(qAbs(hueOf(result) - hueOf(color)) <= 4);
    QVERIFY(!modelOf(frm).Line(5).HardToRead);
    QVERIFY(w.modified());
    // A second time there is nothing to do.
    QSignalSpy changed(&documentOf(frm), &TColorDocument::ModifiedChanged);
    // The spy was created after the first run, so a count of 0 speaks for this second run only.
    actionOf(frm, "mnoMakeReadable")->trigger();
    QCOMPARE(slotColorOf(frm, 5), result);
    QCOMPARE(changed.count(), 0);
}

void TestChannels::makeAllReadable()
{
    TWindow w(QStringLiteral("sample-09.ini"));
    TfrmMain &frm = *w.frm;
    actionOf(frm, "BkgLight")->trigger();
    // Copied before the command runs, because the command empties the model's list and the checks
    // below still need to know which slots were marked.
    const QList<int> marked = modelOf(frm).HardToReadSlots();
    QVERIFY(!marked.isEmpty());
    QList<TColor> before;
    for (int n = 1; n <= slotCountOf(frm); ++n)
        before << slotColorOf(frm, n);
    // Answers the confirmation in place of a user, so it has to exist before the command is
    // triggered.
    TScriptedModalHost host;
    host.MessageAnswers = {QMessageBox::Yes};
    actionOf(frm, "mnoMakeAllReadable")->trigger();
    // One question for the whole batch, not one per slot.
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Text,
             QStringLiteral("Make %1 colors readable in the game's chat window?").arg(marked.size()));
    QVERIFY(modelOf(frm).HardToReadSlots().isEmpty());
    // The example shows the selected slot's new colour.
    QCOMPARE(exampleOf(frm)->FontColor(), slotColorOf(frm, selectedSlotOf(frm)));
    QVERIFY(w.modified());
    for (int n = 1; n <= slotCountOf(frm); ++n) {
        if (!marked.contains(n)) {
            QCOMPARE(slotColorOf(frm, n), before.at(n - 1)); // readable slotCount are left alone
        } else {
            // The slots that were marked must now reach the ratio, measured against the same
            // background that marked them.
            QVERIFY(Contrast::Ratio(slotColorOf(frm, n), modelOf(frm).ReadingBack()) >= 4.5);
        }
    }
    // Saved, the file holds the new colours.
    actionOf(frm, "mnoSave")->trigger();
    // Reads the saved file afresh, so the check does not rely on the window's own state.
    const palinor::TProfileFile ini(w.path);
    const int n = marked.first();
    // The default of -1 is no possible colour value, so a missing key cannot pass for a saved one.
    QCOMPARE(ini.ReadInteger(QStringLiteral("TextColors"), QStringLiteral("User_%1_Red").arg(n), -1),
             ToQColor(slotColorOf(frm, n)).red());
}

void TestChannels::readableCommandsWithoutDocument()
{
    // Declared before the window, so it is destroyed after it and the options file's folder lasts
    // as long as the window does.
    QTemporaryDir dir;
    TfrmMain frm(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    QVERIFY(!actionOf(frm, "mnoMakeReadable")->isEnabled());
    // With no document open, the shortcuts must do nothing: the window has to survive both key
    // presses, and its title stays the bare program name.
    QTest::keyClick(&frm, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(&frm, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor"));
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestChannels)
#include "tst_channels.moc"
