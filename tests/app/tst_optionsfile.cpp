// SPDX-License-Identifier: MIT
// The options file: window placement arithmetic, what window creation reads, what a closing
// window stores, the slot texts, and where the file lives.

#include "BuiltinTables.h"
#include "Exception.h"
#include "FileTestSupport.h"
#include "ORVUtils.h"
#include "OptionsFile.h"
#include "ProfileFile.h"
#include "SlotTable.h"
#include "SystemTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


namespace {

// Fixes the screen size behind the expected coordinates in these tests, so changing it means
// recalculating them. With the layout's 800 x 530 window, for example, the centred place is (1024
// - 800) / 2 = 112 and (768 - 530) / 2 = 119, and the furthest allowed place is 1024 - 800 - 1 =
// 223 and 768 - 530 - 1 = 237.
const QSize kScreen(1024, 768);

// A table with the given slot count and texts (n, description, example) for some slots.
TSlotTable tableWith(int count, const QList<std::tuple<int, QString, QString>> &texts = {})
{
    // The table is first filled with the built-in texts, and the given tuples then overwrite
    // single slots. Slot numbers start at 1 while the list starts at 0, so slot n takes its texts
    // from entry n - 1. A count of 0 skips the loop and rebuilds with an empty list, which
    // slotTexts() uses for a document without slots.
    TSlotTable table;
    QList<QPair<QString, QString>> all;
    for (int n = 1; n <= count; ++n)
        all.append({DefaultSlotDescription(n), DefaultSlotExample(n)});
    table.Rebuild(count, all);
    for (const auto &[n, d, e] : texts)
        table.SetSlotTexts(n, d, e);
    return table;
}

} // namespace

// Qt Test keeps column values as metatypes, so this declaration is needed before addColumn and
// QFETCH can carry a TWindowSettings. It has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(TWindowSettings)

class TestOptionsFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Qt Test pairs the functions by name: placement_data() fills the rows, then placement() runs
    // once for each row. Renaming one without the other breaks the pair, and QFETCH then finds no
    // data.
    void placement_data();
    void placement();
    void withoutTrailingSeparator_data();
    void withoutTrailingSeparator();
    void loadWindowSettings_data();
    void loadWindowSettings();
    void sizesBeyondTheScreen_data();
    void sizesBeyondTheScreen();
    void startDirectory_data();
    void startDirectory();
    void loadWhenGameDirectoryFails_data();
    void loadWhenGameDirectoryFails();
    void storeWindowSettings();
    void slotTexts();
    void fileLocation();
    void creationErrors_data();
    void creationErrors();

private:
    // One folder serves the whole run and is deleted with the test object. Whatever a test leaves
    // in it is still there for the next one, except for what init() clears.
    QTemporaryDir FDir;
    QString FGame;
    QString optionsPath() const { return FDir.filePath(TOptionsFile::FileName); }
    // Builds a new object for each call, so two calls in one test share nothing but the file on
    // disk. A store followed by a load therefore proves that the values went through the file. The
    // lambda holds a copy of the game folder rather than the test object, so it keeps the value
    // from the moment of the call.
    TOptionsFile options() const
    {
        const QString game = FGame;
        return TOptionsFile(optionsPath(), [game] { return game; });
    }
};

// Qt Test runs this before each test function and before each data row, so a row starts without an
// options file. QFile::remove deletes files but not folders, which is why creationErrors() must
// remove the folder it makes under that name itself. The game folder ends in a separator on
// purpose: the tests expect results without one.
void TestOptionsFile::init()
{
    QVERIFY(FDir.isValid());
    QFile::remove(optionsPath());
    QDir(FDir.path()).mkpath(QStringLiteral("game"));
    FGame = FDir.filePath(QStringLiteral("game")) + QDir::separator();
}

void TestOptionsFile::placement_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("expected"); // left, top after KeepOnScreen
    QTest::newRow("inside") << QRect(10, 20, 800, 530) << QPoint(10, 20);
    QTest::newRow("left -50") << QRect(-50, 20, 800, 530) << QPoint(0, 20);
    // The largest left position is one pixel less than the free space: 1024 - 800 - 1 = 223, so
    // 5000 becomes 223. The row with 223 shows that this limit itself is left unchanged.
    QTest::newRow("left 5000") << QRect(5000, 20, 800, 530) << QPoint(223, 20);
    QTest::newRow("one pixel inside right edge") << QRect(223, 0, 800, 530) << QPoint(223, 0);
    QTest::newRow("bottom") << QRect(0, 500, 800, 530) << QPoint(0, 237);
    // With 2000 x 900 the free space is negative on both axes, and the lower limit of 0 wins over
    // the upper one. The top left corner stays visible and the size is not cut here; cutting is
    // part of LoadWindowSettings, see sizesBeyondTheScreen().
    QTest::newRow("wider and taller than the screen") << QRect(30, 30, 2000, 900) << QPoint(0, 0);
}

void TestOptionsFile::placement()
{
    QFETCH(QRect, window);
    QFETCH(QPoint, expected);
    const QRect placed = KeepOnScreen(window, kScreen);
    QCOMPARE(placed.topLeft(), expected);
    QCOMPARE(placed.size(), window.size());
    QCOMPARE(CenteredLeft(1024, 800), 112);
    QCOMPARE(CenteredTop(768, 530), 119);
    QCOMPARE(CenteredLeft(1023, 801), 111);
}

void TestOptionsFile::withoutTrailingSeparator_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slash") << "/home/u/EQ/" << "/home/u/EQ";
    QTest::newRow("none") << "/home/u/EQ" << "/home/u/EQ";
    QTest::newRow("backslash") << "C:\\EQ\\" << "C:\\EQ";
    // The separator of a root belongs to the path: "C:" alone would mean the current folder of
    // that drive, and "/" would become empty.
    QTest::newRow("drive root") << "C:\\" << "C:\\";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("empty") << "" << "";
}

void TestOptionsFile::withoutTrailingSeparator()
{
    QFETCH(QString, dir);
    QFETCH(QString, expected);
    QCOMPARE(WithoutTrailingSeparator(dir), expected);
}

void TestOptionsFile::loadWindowSettings_data()
{
    // The options file's content (no file when null) and the values expected besides the
    // layout's. "<game>" stands for the game folder, "<dir>" for the test folder.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TWindowSettings>("expected");

    // Expected values start from the layout's own defaults, so a row names only what differs. 112
    // and 119 are the centred place of the 800 x 530 window on kScreen.
    TWindowSettings centred;
    centred.FormLeft = 112;
    centred.FormTop = 119;
    centred.DefaultDir = QStringLiteral("<game>");

    // A null QByteArray means that no file is written, and only then is the image background
    // expected. A file that exists without a [Config] section already counts as a later start and
    // gives the light background, as the next row shows.
    TWindowSettings first = centred;
    first.Background = TBackground::Image;
    QTest::newRow("first start: image, centred") << QByteArray() << first;
    QTest::newRow("only slot texts: light, layout values, centred")
        << QByteArray("[Descriptions]\n1=Say\n[Examples]\n1=Hi\n") << centred;

    // The rows copy s when it is streamed in, so it can be changed and reused for the next row. An
    // unknown number such as 7 falls back to light, section and key names match in any letter
    // case, and $2 is read as hexadecimal 2.
    TWindowSettings s = centred;
    QTest::newRow("Background 7 is light") << QByteArray("[Config]\nBackground=7\n") << s;
    s.Background = TBackground::Dark;
    QTest::newRow("Background 1 is dark") << QByteArray("[config]\nBACKGROUND=1\n") << s;
    s.Background = TBackground::Image;
    QTest::newRow("Background $2 is image") << QByteArray("[Config]\nBackground=$2\n") << s;

    // Values below the minimum are raised to it: Splitter 10 to 30, FormWidth 5 to 320, FormHeight
    // -3 to 120 and the label sizes to 16. Centring comes after that, so it uses the raised size:
    // (1024 - 320) / 2 = 352 and (768 - 120) / 2 = 324. Centring on the layout's size would give
    // 112 and 119 instead.
    s = centred;
    s.Splitter = 30;
    s.FormWidth = 320;
    s.FormHeight = 120;
    s.FormLeft = 352;
    s.FormTop = 324;
    s.LblWidth = 16;
    s.LblHeight = 16;
    QTest::newRow("sizes pass through the limits, centred on the size read")
        << QByteArray("[Config]\nSplitter=10\nFormWidth=5\nFormHeight=-3\nLblWidth=0\nLblHeight=2\n") << s;

    // Stored places replace the centred ones and are then limited on both sides: -50 becomes 0 and
    // 600 becomes 768 - 530 - 1 = 237. The next row swaps the sides, with 5000 giving 223 and -9
    // giving 0.
    s = centred;
    s.FormLeft = 0;
    s.FormTop = 237;
    QTest::newRow("kept on screen") << QByteArray("[Config]\nFormLeft=-50\nFormTop=600\n") << s;
    s.FormLeft = 223;
    s.FormTop = 0;
    QTest::newRow("FormLeft 5000") << QByteArray("[Config]\nFormLeft=5000\nFormTop=-9\n") << s;

    // Both hexadecimal forms are accepted: 0x100 is 256 and $40 is 64. Blanks around 12 are
    // ignored. Text that is no number, and an empty value, leave the layout's label width and
    // height in place.
    s = centred;
    s.Splitter = 256;
    s.LblTop = 64;
    s.LblLeft = 12;
    QTest::newRow("hexadecimal and invalid integers")
        << QByteArray("[Config]\nSplitter=0x100\nLblTop=$40\nLblLeft= 12 \nLblWidth=abc\nLblHeight=\n") << s;

    s = centred;
    s.DefaultDir = QStringLiteral("<dir>");
    QTest::newRow("DefaultDir kept without trailing separator")
        << QByteArray("[Config]\nDefaultDir=<dir>/\n") << s;
    // A stored folder is used only if it is absolute, still exists and is not the program's own
    // folder. In this row and the three after it one of these fails or the value is empty, so the
    // game folder is expected.
    QTest::newRow("DefaultDir that no longer exists")
        << QByteArray("[Config]\nDefaultDir=<dir>/gone\n") << centred;
    QTest::newRow("empty DefaultDir") << QByteArray("[Config]\nDefaultDir=\n") << centred;
    QTest::newRow("relative DefaultDir") << QByteArray("[Config]\nDefaultDir=.\n") << centred;
    QTest::newRow("DefaultDir is the program's folder")
        << QByteArray("[Config]\nDefaultDir=<program>\n") << centred;

    TWindowSettings all;
    all.Background = TBackground::Dark;
    all.DefaultDir = QStringLiteral("<dir>");
    all.Splitter = 200;
    all.FormHeight = 400;
    all.FormWidth = 600;
    all.FormTop = 10;
    all.FormLeft = 20;
    all.LblTop = 30;
    all.LblLeft = 40;
    all.LblHeight = 50;
    all.LblWidth = 60;
    QTest::newRow("every key") << QByteArray("[Config]\nBackground=1\nDefaultDir=<dir>\nSplitter=200\n"
                                             "FormHeight=400\nFormWidth=600\nFormTop=10\nFormLeft=20\n"
                                             "LblTop=30\nLblLeft=40\nLblHeight=50\nLblWidth=60\n")
                               << all;
}

void TestOptionsFile::loadWindowSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(TWindowSettings, expected);
    const QString game = WithoutTrailingSeparator(FGame);
    // The test for null, not for empty, decides whether a file is written. The placeholders are
    // filled in here because the data function has no use for fixed paths: the temporary folder
    // differs from run to run.
    if (!content.isNull())
        QVERIFY(writeBytes(optionsPath(), QByteArray(content)
                                              .replace("<dir>", FDir.path().toUtf8())
                                              .replace("<program>", AppDirectory().toUtf8())));
    expected.DefaultDir.replace(QStringLiteral("<game>"), game).replace(QStringLiteral("<dir>"), FDir.path());

    TWindowSettings settings;
    options().LoadWindowSettings(settings, kScreen);
    QCOMPARE(settings.Background, expected.Background);
    QCOMPARE(settings.DefaultDir, expected.DefaultDir);
    QCOMPARE(QRect(settings.FormLeft, settings.FormTop, settings.FormWidth, settings.FormHeight),
             QRect(expected.FormLeft, expected.FormTop, expected.FormWidth, expected.FormHeight));
    QCOMPARE(settings.Splitter, expected.Splitter);
    QCOMPARE(QRect(settings.LblLeft, settings.LblTop, settings.LblWidth, settings.LblHeight),
             QRect(expected.LblLeft, expected.LblTop, expected.LblWidth, expected.LblHeight));
    // Reading never writes.
    QCOMPARE(QFileInfo::exists(optionsPath()), !content.isNull());
}

void TestOptionsFile::sizesBeyondTheScreen_data()
{
    // [Config] values and the window and label they give on a 1024 x 768 screen; the sizes that
    // had to be cut are named.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<int>("splitter");
    QTest::addColumn<QString>("named"); // what the problem names; empty: no problem
    // The layout's label as left, top, width and height. Rows that do not touch the label expect
    // it unchanged, just as 145 is the layout's splitter.
    const QRect label(146, 337, 339, 132);
    // The width is cut to 1024 before the window is placed, which leaves no free space, so the
    // stored left of 5 becomes 0. The top of 5 stays, as it lies below the limit of 237.
    QTest::newRow("FormWidth 100000") << QByteArray("[Config]\nFormWidth=100000\nFormLeft=5\nFormTop=5\n")
                                      << QRect(0, 5, 1024, 530) << label << 145 << "FormWidth=100000";
    // The problem lists the cut sizes in a fixed order, FormHeight before FormWidth, even though
    // the file holds them the other way round.
    QTest::newRow("FormWidth and FormHeight 100000")
        << QByteArray("[Config]\nFormWidth=100000\nFormHeight=100000\n") << QRect(0, 0, 1024, 768) << label << 145
        << "FormHeight=100000, FormWidth=100000";
    // Splitter and label sizes are cut to the screen as well, and the label's place stops at 1024
    // and 768. Places are corrected without being reported, so FormTop, FormLeft, LblTop and
    // LblLeft are absent from the expected text. Values at the top of the integer range also show
    // that the limits are applied without overflow.
    QTest::newRow("largest integers everywhere")
        << QByteArray("[Config]\nSplitter=2147483647\nFormHeight=2147483647\nFormWidth=2147483647\n"
                      "FormTop=2147483647\nFormLeft=2147483647\nLblTop=2147483647\nLblLeft=2147483647\n"
                      "LblHeight=2147483647\nLblWidth=2147483647\n")
        << QRect(0, 0, 1024, 768) << QRect(1024, 768, 1024, 768) << 1024
        << "Splitter=2147483647, FormHeight=2147483647, FormWidth=2147483647, LblHeight=2147483647, "
           "LblWidth=2147483647";
    // The label may lie up to one screen outside on either side, so -99999 becomes -768 and the
    // largest integer becomes 1024. The window has to stay visible and gets 223 and 0. As no size
    // was cut, no problem is reported.
    QTest::newRow("places far off, sizes fine")
        << QByteArray("[Config]\nFormTop=-2147483648\nFormLeft=2147483647\nLblTop=-99999\nLblLeft=0x7FFFFFFF\n")
        << QRect(223, 0, 800, 530) << QRect(1024, -768, 339, 132) << 145 << "";
    // A size equal to the screen's is not cut, so nothing is reported. Only larger ones are.
    QTest::newRow("exactly the screen") << QByteArray("[Config]\nFormWidth=1024\nFormHeight=768\n")
                                        << QRect(0, 0, 1024, 768) << label << 145 << "";
}

void TestOptionsFile::sizesBeyondTheScreen()
{
    // Sizes and places are clamped to the screen: a window of 32767 pixels is neither painted
    // nor reachable. What had to be cut is told once.
    QFETCH(QByteArray, content);
    QFETCH(QRect, window);
    QFETCH(QRect, label);
    QFETCH(int, splitter);
    QFETCH(QString, named);
    QVERIFY(writeBytes(optionsPath(), content));
    TWindowSettings settings;
    QString problem;
    options().LoadWindowSettings(settings, kScreen, TWindowLimits(), &problem);
    QCOMPARE(QRect(settings.FormLeft, settings.FormTop, settings.FormWidth, settings.FormHeight), window);
    QCOMPARE(QRect(settings.LblLeft, settings.LblTop, settings.LblWidth, settings.LblHeight), label);
    QCOMPARE(settings.Splitter, splitter);
    if (named.isEmpty()) {
        QCOMPARE(problem, QString());
    } else {
        // Both values go into one arg() call, which replaces %1 and %2 in a single pass. A path
        // that happens to contain a percent sign and a digit is therefore not taken for a
        // placeholder.
        QCOMPARE(problem, QStringLiteral("%1 holds sizes larger than the screen (%2); the screen's size was used instead")
                              .arg(QDir::toNativeSeparators(optionsPath()), named));
    }
}

void TestOptionsFile::startDirectory_data()
{
    // What the game lookup gives and where the file dialogs start without a chosen folder.
    QTest::addColumn<QString>("lookup"); // "<game>", "<program>", "<gone>" or as given
    QTest::addColumn<QString>("expected"); // "<game>" or "<home>"
    // The lookup result passes the same conditions as a stored folder: not empty, absolute,
    // existing and not the program's folder. The home folder is the last resort when it fails one
    // of them.
    QTest::newRow("game folder") << "<game>" << "<game>";
    QTest::newRow("no game folder") << "" << "<home>";
    QTest::newRow("the program's folder") << "<program>" << "<home>";
    QTest::newRow("a folder that is gone") << "<gone>" << "<home>";
    QTest::newRow("a relative folder") << "." << "<home>";
}

void TestOptionsFile::startDirectory()
{
    QFETCH(QString, lookup);
    QFETCH(QString, expected);
    if (lookup == "<game>")
        lookup = FGame;
    else if (lookup == "<program>")
        lookup = AppDirectory();
    else if (lookup == "<gone>")
        lookup = FDir.filePath(QStringLiteral("gone")) + QDir::separator();
    const QString want = expected == "<game>" ? WithoutTrailingSeparator(FGame)
                                              : QDir::toNativeSeparators(QDir::homePath());
    // The member function gets the folder through the callback and the static one gets it as an
    // argument. Both must agree, so the lookup has to give the same result on either way.
    const TOptionsFile file(optionsPath(), [lookup] { return lookup; });
    QCOMPARE(file.StartDirectory(), want);
    QCOMPARE(TOptionsFile::StartDirectoryFor(lookup), want);

    // The first start's folder is the same, and so is the one for a stored folder that is gone.
    TWindowSettings settings;
    file.LoadWindowSettings(settings, kScreen);
    QCOMPARE(settings.DefaultDir, want);
    QVERIFY(writeBytes(optionsPath(), "[Config]\nDefaultDir=" + FDir.filePath("gone").toUtf8() + "\n"));
    file.LoadWindowSettings(settings, kScreen);
    QCOMPARE(settings.DefaultDir, want);
}

void TestOptionsFile::loadWhenGameDirectoryFails_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("background");
    // The failing lookup shows the order of reading. Background comes before the folder and is
    // kept as 1, while FormLeft=5 and Splitter=99 come after it and must not arrive. Without a
    // file the background is already set to 2, the image, when the lookup fails.
    QTest::newRow("options file") << QByteArray("[Config]\nBackground=1\nFormLeft=5\nSplitter=99\n") << 1;
    QTest::newRow("first start") << QByteArray() << 2;
}

void TestOptionsFile::loadWhenGameDirectoryFails()
{
    QFETCH(QByteArray, content);
    QFETCH(int, background);
    if (!content.isNull())
        QVERIFY(writeBytes(optionsPath(), content));
    const TOptionsFile file(optionsPath(), []() -> QString {
        throw palinor::Exception(QStringLiteral("Invalid data type for 'Path'"));
    });
    TWindowSettings settings;
    // Places that differ from both the file's value and the centred place make a change visible:
    // had loading gone on, 7 and 8 would have been replaced.
    settings.FormLeft = 7;
    settings.FormTop = 8;
    TWindowSettings expected = settings;
    expected.Background = TBackground(background);
    try {
        file.LoadWindowSettings(settings, kScreen);
        QFAIL("no error");
    } catch (const palinor::Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("Invalid data type for 'Path'"));
    }
    // What was read before the failure is kept; the window stays at its layout place.
    QVERIFY(settings == expected);
}

void TestOptionsFile::storeWindowSettings()
{
    // The values lie within all limits, for example a left of 4 against 1024 - 700 - 1 = 323, so
    // loading them again changes nothing. DefaultDir gets a trailing separator on purpose, since
    // storing must remove it.
    TWindowSettings s;
    s.Background = TBackground::Dark;
    s.DefaultDir = FDir.path() + QDir::separator();
    s.Splitter = 150;
    s.FormHeight = 500;
    s.FormWidth = 700;
    s.FormTop = 3;
    s.FormLeft = 4;
    s.LblTop = 5;
    s.LblLeft = 6;
    s.LblHeight = 70;
    s.LblWidth = 80;

    // Never opened a file: the options file is created with the 11 keys and the chat settings;
    // a window that was never maximised writes no Maximized key.
    TChatSettings chat;
    chat.ChatView = true;
    chat.ChatGameWindow = false;
    options().StoreWindowSettings(s, false, chat);
    const palinor::TProfileFile written(optionsPath());
    QCOMPARE(written.ReadSections(), QStringList(QStringLiteral("Config")));
    QCOMPARE(written.ReadSection(QStringLiteral("Config")),
             QStringList({"Background", "DefaultDir", "Splitter", "FormHeight", "FormWidth", "FormTop",
                          "FormLeft", "LblHeight", "LblWidth", "LblTop", "LblLeft", "ChatView",
                          "ChatGameWindow", "ListOnPreviewBackground", "ChatBackColor", "ChatOpacity",
                          "ColorVision"}));
    QCOMPARE(written.ReadString(QStringLiteral("Config"), QStringLiteral("DefaultDir"), QString()),
             FDir.path());

    TWindowSettings back;
    options().LoadWindowSettings(back, kScreen);
    // The stored folder has lost its separator, so the expected value must lose it too before the
    // whole structures are compared.
    s.DefaultDir = FDir.path();
    QVERIFY(back == s);
    QVERIFY(options().ReadChatSettings() == chat);
    QVERIFY(!options().ReadMaximized());

    // An existing file keeps everything but the values written, in place.
    const QByteArray before = "; mine\r\n[Descriptions]\r\n1=Talk\r\n[CONFIG]\r\nsplitter=1\r\nOther=x\r\n";
    QVERIFY(writeBytes(optionsPath(), before));
    options().StoreWindowSettings(s, false, chat);
    const QByteArray after = readBytes(optionsPath());
    QVERIFY(after.startsWith("; mine\r\n[Descriptions]\r\n1=Talk\r\n[CONFIG]\r\nsplitter=150\r\nOther=x\r\nBackground=1\r\n"));
    QVERIFY(after.endsWith("LblLeft=6\r\nChatView=1\r\nChatGameWindow=0\r\nListOnPreviewBackground=0\r\n"
                           "ChatBackColor=789002\r\nChatOpacity=88\r\nColorVision=0\r\n"));
    // Six lines were there before. Of the 17 values written, splitter replaces a line and 16 are
    // added, which gives 22 and rules out a second [Config] section or a duplicate key.
    QCOMPARE(after.count("\r\n"), 22);

    // Maximised once, the key is kept from then on: 1 while maximised, 0 after.
    options().StoreWindowSettings(s, true, chat);
    QVERIFY(readBytes(optionsPath()).endsWith("ColorVision=0\r\nMaximized=1\r\n"));
    QVERIFY(options().ReadMaximized());
    options().StoreWindowSettings(s, false, chat);
    QVERIFY(readBytes(optionsPath()).endsWith("ColorVision=0\r\nMaximized=0\r\n"));
    QVERIFY(!options().ReadMaximized());
}

void TestOptionsFile::slotTexts()
{
    // No options file: the built-in texts.
    TSlotTable table = tableWith(36);
    options().LoadSlotTexts(table);
    // The list has one entry more than there are slots, because slot numbers index it directly
    // from 1 to 36.
    QCOMPARE(table.FSlots.size(), 37);
    QCOMPARE(table.SlotDescription(3), QStringLiteral("Group"));
    QCOMPARE(table.SlotExample(36), QStringLiteral("Sample text for 36"));
    QCOMPARE(table.SlotColor(36), TColor(0));

    // An empty value is an empty text; only a missing key falls back.
    QVERIFY(writeBytes(optionsPath(), "[Descriptions]\n3=\n5=Ooc!\n40=Keep\n[Examples]\n3=Buff?\n"));
    options().LoadSlotTexts(table);
    QCOMPARE(table.SlotDescription(3), QString());
    QCOMPARE(table.SlotExample(3), QStringLiteral("Buff?"));
    QCOMPARE(table.SlotDescription(5), QStringLiteral("Ooc!"));
    QCOMPARE(table.SlotExample(5), DefaultSlotExample(5));

    // Storing writes every slot's texts, changed or not; keys above the count stay.
    table.SetSlotTexts(1, QStringLiteral("  padded "), QStringLiteral("\"quoted\""));
    options().StoreSlotTexts(table);
    const palinor::TProfileFile file(optionsPath());
    // 37 keys are the 36 slots plus the kept key 40. The examples had no such extra key, so 36
    // remain there.
    QCOMPARE(file.ReadSection(QStringLiteral("Descriptions")).size(), 37);
    QCOMPARE(file.ReadSection(QStringLiteral("Examples")).size(), 36);
    QCOMPARE(file.ReadString(QStringLiteral("Descriptions"), QStringLiteral("40"), QString()),
             QStringLiteral("Keep"));
    TSlotTable again = tableWith(36);
    options().LoadSlotTexts(again);
    for (int n = 1; n <= 36; ++n)
        QCOMPARE(again.FSlots.at(n).Text, table.FSlots.at(n).Text);

    // A document of 0 slots still creates the file.
    QVERIFY(QFile::remove(optionsPath()));
    options().StoreSlotTexts(tableWith(0));
    QVERIFY(QFileInfo(optionsPath()).isFile());
    QCOMPARE(readBytes(optionsPath()), QByteArray());
}

void TestOptionsFile::fileLocation()
{
    // The file belongs next to the program if that folder exists and can be written to, and in the
    // configuration folder otherwise. A trailing slash on the program's folder must not end up
    // doubled in the path.
    QCOMPARE(TOptionsFile::DefaultPath(FDir.path() + "/", QStringLiteral("/cfg")), optionsPath());
    QCOMPARE(TOptionsFile::DefaultPath(FDir.filePath(QStringLiteral("missing")), FDir.filePath("cfg/Palinor")),
             FDir.filePath(QStringLiteral("cfg/Palinor/PalinorOpts.cfg")));

    // The configuration folder is made when the file is first created.
    const TOptionsFile file(FDir.filePath(QStringLiteral("cfg/Palinor/PalinorOpts.cfg")));
    QVERIFY(!file.OptionsFileExists());
    file.EnsureOptionsFile();
    QVERIFY(file.OptionsFileExists());

    SKIP_ON_WINDOWS(NO_PERMISSION_BITS_ON_WINDOWS);
    if (runsAsRoot())
        QSKIP("folder permissions do not bite for root");
    const QString locked = FDir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // This folder exists but cannot be written to, so existence alone is not enough to choose it.
    QCOMPARE(TOptionsFile::DefaultPath(locked, FDir.filePath(QStringLiteral("cfg"))),
             FDir.filePath(QStringLiteral("cfg/PalinorOpts.cfg")));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

void TestOptionsFile::creationErrors_data()
{
    QTest::addColumn<QString>("setup"); // what stands where the file should be made
    QTest::addColumn<QString>("error");
    QTest::newRow("folder of that name") << "folder" << "File access denied";
    QTest::newRow("parent is a file") << "parent file" << "Path not found";
    QTest::newRow("folder without write access") << "locked" << "File access denied";
}

void TestOptionsFile::creationErrors()
{
    QFETCH(QString, setup);
    QFETCH(QString, error);
    QString path = optionsPath();
    if (setup == QLatin1String("folder")) {
        // This works only because init() has removed any options file, as mkdir fails when the
        // name is taken.
        QVERIFY(QDir(FDir.path()).mkdir(TOptionsFile::FileName));
    } else if (setup == QLatin1String("parent file")) {
        QVERIFY(writeBytes(FDir.filePath(QStringLiteral("plain")), "x"));
        // The path leads through an ordinary file, so no folder can be made there. That gives
        // "Path not found" rather than the access error of the other two rows.
        path = FDir.filePath(QStringLiteral("plain/PalinorOpts.cfg"));
    } else {
        SKIP_ON_WINDOWS(NO_PERMISSION_BITS_ON_WINDOWS);
        if (runsAsRoot())
            QSKIP("folder permissions do not bite for root");
        const QString locked = FDir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        path = locked + QStringLiteral("/PalinorOpts.cfg");
    }
    const TOptionsFile file(path, [this] { return FGame; });
    // QFAIL and QCOMPARE return from the function they stand in, here the lambda. A failed check
    // is recorded, and the test goes on with the next operation.
    const auto expectError = [&](const std::function<void()> &operation) {
        try {
            operation();
            QFAIL("no error");
        } catch (const palinor::Exception &e) {
            QCOMPARE(e.Message(), error);
        }
    };
    // All three ways of writing must report the same message, whether the file is only created or
    // also filled.
    expectError([&] { file.EnsureOptionsFile(); });
    expectError([&] { file.StoreWindowSettings(TWindowSettings(), false, TChatSettings()); });
    expectError([&] { file.StoreSlotTexts(tableWith(3)); });
    // Reading such a place is no error: the defaults apply.
    TWindowSettings settings;
    file.LoadWindowSettings(settings, kScreen);
    QCOMPARE(settings.Background, TBackground::Image);
    // init() cannot delete a folder under this name, so it has to go here, or the following row
    // would still find it.
    if (setup == QLatin1String("folder"))
        QVERIFY(QDir(FDir.path()).rmdir(TOptionsFile::FileName));
    if (setup == QLatin1String("locked"))
        QFile::setPermissions(QFileInfo(path).path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner);
}

QTEST_MAIN(TestOptionsFile)
#include "tst_optionsfile.moc"
