// SPDX-License-Identifier: MIT
// Application colour schemes read from the current user's registry hive.

#include "Exception.h"
#include "ORVAppColors.h"
#include "Registry.h"
#include "RegistryFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using palinor::TRegistry;
using palinor::TRegistryFile;

// The tests share one hive file in a temporary directory. Its path is a static setting of
// TRegistry, so init has to set it before a test asks for colours.
class TestOrvAppColors : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void missingKeyIsCreatedWithDefaults();
    void valuesOfTheScheme();
    void specialEntriesEndAtAGap();
    void schemeIsReadOnce();
    void sameObjectEveryCall();
    void errors_data();
    void errors();
    void unknownEntry();
    void registerAndUnregister();
    void globalInstance();
    void stringToColor_data();
    void stringToColor();

private:
    void WriteColors(const QString &app, const QByteArray &values);
    QString HivePath() const { return FDir.filePath(QStringLiteral("user.reg")); }

    QTemporaryDir FDir;
};

// Removing the file first makes each test start without a hive, whatever the previous one wrote.
// On the first run there is nothing to remove, and the result of the call is ignored.
void TestOrvAppColors::init()
{
    QVERIFY(FDir.isValid());
    QFile::remove(HivePath());
    TRegistry::SetCurrentUserHivePath(HivePath());
}

// The path is static and would otherwise outlast the test that used it.
void TestOrvAppColors::cleanup()
{
    TRegistry::SetCurrentUserHivePath(QString());
}

// Replaces the whole hive with one key holding the given lines, so a scheme written earlier for
// another application is gone from the file. The lines must already be in registry file syntax,
// each ending in a newline.
void TestOrvAppColors::WriteColors(const QString &app, const QByteArray &values)
{
    QFile f(HivePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Key paths in the file have their separators doubled; with C++ escaping on top, each one
    // takes four backslashes here.
    f.write("WINE REGISTRY Version 2\n\n[Software\\\\" + app.toUtf8()
            + "\\\\System\\\\Colors] 1700000000\n" + values);
}

// Asking for a colour pair has a side effect: the key is created when it is absent. The colours
// still come from the defaults and aren't written back.
void TestOrvAppColors::missingKeyIsCreatedWithDefaults()
{
    TORVAppColors colors;
    const TORVColors *pair = colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("Focused"));
    QCOMPARE(pair->Font(), clWindowText);
    QCOMPARE(pair->Background(), clWindow);

    // Parses the file afresh, so the new key must have reached the disk while colors is still
    // alive.
    const TRegistryFile hive(HivePath());
    QVERIFY(hive.KeyExists(QStringLiteral("Software\\MyApp\\System\\Colors")));
    QVERIFY(hive.ValueNames(QStringLiteral("Software\\MyApp\\System\\Colors")).isEmpty());
    QVERIFY(hive.ValueNames(QStringLiteral("Software\\MyApp\\System")).isEmpty());
}

// An entry named alone gives the background and the same name with "Text" gives the font;
// whichever is absent falls back to clWindow or clWindowText. The values cover identifiers, "$"
// and "0x" hexadecimal and plain decimal.
void TestOrvAppColors::valuesOfTheScheme()
{
    WriteColors(QStringLiteral("MyApp"), "\"Focused\"=\"clHighlight\"\n"
                                         "\"FocusedText\"=\"$00FFFFFF\"\n"
                                         "\"SelectedText\"=\"255\"\n"
                                         "\"FlyOver\"=\"clwindowframe\"\n"
                                         "\"MsgBox\"=\"0x00112233\"\n");
    TORVAppColors colors;
    const TORVColors *pair = colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("Focused"));
    QCOMPARE(pair->Background(), clHighlight); // kept as the system colour, resolved when drawn
    QCOMPARE(pair->Font(), TColor(0x00FFFFFF));
    pair = colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("SELECTED"));
    // Decimal 255 is 0x000000FF; red sits in the lowest byte of a TColor, so this is clRed. The
    // entry is found although it is asked for in capitals.
    QCOMPARE(pair->Font(), clRed);
    QCOMPARE(pair->Background(), clWindow);
    pair = colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("FlyOver"));
    QCOMPARE(pair->Background(), clWindowFrame);
    QCOMPARE(pair->Font(), clWindowText);
    // Both the application and the entry name are matched without regard to case.
    pair = colors.GetColors(QStringLiteral("myapp"), QStringLiteral("msgbox"));
    QCOMPARE(pair->Background(), TColor(0x00112233));
}

// Special entries are numbered from 0 and reading stops at the first number with neither a
// background nor a font value. For MyApp number 1 is missing, so number 2 is never reached and
// asking for it throws.
void TestOrvAppColors::specialEntriesEndAtAGap()
{
    WriteColors(QStringLiteral("MyApp"), "\"Special0\"=\"clRed\"\n"
                                         "\"SpecialText2\"=\"clBlue\"\n");
    TORVAppColors colors;
    const TORVColors *pair = colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("Special0"));
    QCOMPARE(pair->Background(), clRed);
    QCOMPARE(pair->Font(), clWindowText);
    QVERIFY_THROWS_EXCEPTION(palinor::Exception,
                             colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("Special2")));

    // Either half is enough for a number to count: entry 0 has only a font and entry 1 only a
    // background, so there is no gap and both are found.
    WriteColors(QStringLiteral("Other"), "\"SpecialText0\"=\"clLime\"\n"
                                         "\"Special1\"=\"clAqua\"\n");
    pair = colors.GetColors(QStringLiteral("Other"), QStringLiteral("special1"));
    QCOMPARE(pair->Background(), clAqua);
    pair = colors.GetColors(QStringLiteral("Other"), QStringLiteral("Special0"));
    QCOMPARE(pair->Font(), clLime);
    QCOMPARE(pair->Background(), clWindow);
}

void TestOrvAppColors::schemeIsReadOnce()
{
    WriteColors(QStringLiteral("MyApp"), "\"Focused\"=\"clRed\"\n");
    TORVAppColors colors;
    QCOMPARE(colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("Focused"))->Background(),
             clRed);
    WriteColors(QStringLiteral("MyApp"), "\"Focused\"=\"clBlue\"\n");
    // The file now says blue, but the scheme was stored at the first call. "MYAPP" finds that
    // stored scheme, so the store ignores case as well.
    QCOMPARE(colors.GetColors(QStringLiteral("MYAPP"), QStringLiteral("Focused"))->Background(),
             clRed);
    // Another instance reads the registry as it is now.
    TORVAppColors fresh;
    QCOMPARE(fresh.GetColors(QStringLiteral("MyApp"), QStringLiteral("Focused"))->Background(),
             clBlue);
}

// GetColors hands out one shared object and refills it on each call. A caller that needs a pair
// beyond the next call has to copy its colours; here first shows the colours of "Selected" after
// the second call.
void TestOrvAppColors::sameObjectEveryCall()
{
    WriteColors(QStringLiteral("MyApp"), "\"Focused\"=\"clRed\"\n\"Selected\"=\"clLime\"\n");
    TORVAppColors colors;
    TORVColors *first = colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("Focused"));
    TORVColors *second = colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("Selected"));
    QCOMPARE(first, second);
    QCOMPARE(first->Background(), clLime);
    QVERIFY(!first->OnChange());
}

// Each row puts its bad value in an entry other than the background of "Focused", which is the
// part errors() looks at later.
void TestOrvAppColors::errors_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a string") << QByteArray("\"FocusedText\"=dword:000000ff\n")
                                  << "Invalid data type for 'FocusedText'";
    QTest::newRow("not a colour") << QByteArray("\"MsgBox\"=\"bogus\"\n")
                                  << "'bogus' is not a valid integer value";
    QTest::newRow("special entry") << QByteArray("\"SpecialText0\"=\"12x\"\n")
                                   << "'12x' is not a valid integer value";
}

void TestOrvAppColors::errors()
{
    QFETCH(QByteArray, values);
    QFETCH(QString, message);
    WriteColors(QStringLiteral("MyApp"), values);
    TORVAppColors colors;
    try {
        // The scheme is read as a whole, so a bad value anywhere in it makes the call throw, even
        // when the entry asked for isn't the bad one.
        colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("Focused"));
        QFAIL("a bad value was accepted");
    } catch (const palinor::Exception &e) {
        QCOMPARE(e.Message(), message);
    }
    // No scheme was kept: the next call reads the registry again.
    WriteColors(QStringLiteral("MyApp"), "\"Focused\"=\"clRed\"\n");
    // Had the failed attempt left a stored scheme behind, this call would return its colours
    // instead of the red just written.
    QCOMPARE(colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("Focused"))->Background(),
             clRed);
}

// The scheme itself loads with defaults; it is the search for the name that fails, and its "not
// found" index of -1 ends up in the message.
void TestOrvAppColors::unknownEntry()
{
    TORVAppColors colors;
    try {
        colors.GetColors(QStringLiteral("MyApp"), QStringLiteral("Nothing"));
        QFAIL("an unknown entry was found");
    } catch (const palinor::Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("List index out of bounds (-1)"));
    }
}

void TestOrvAppColors::registerAndUnregister()
{
    TORVAppColors colors;
    QObject a;
    QObject b;
    int calls = 0;
    const TNotifyEvent handler = [&calls](QObject *) { ++calls; };

    colors.RegisterControl(QStringLiteral("MyApp"), &a, handler);
    // Same object, same application in another case: the second registration is dropped, so a is
    // listed once below.
    colors.RegisterControl(QStringLiteral("MYAPP"), &a, handler);
    colors.RegisterControl(QStringLiteral("myapp"), &b, handler);
    // Controls are listed in the order they were registered. The extra parentheses keep the
    // preprocessor from splitting the macro argument at the comma inside the braces.
    QCOMPARE(colors.RegisteredControls(QStringLiteral("MyApp")), (QList<QObject *>{&a, &b}));
    QCOMPARE(colors.RegisteredControls(QStringLiteral("Other")), QList<QObject *>());

    QObject never;
    // Removing an object that was never registered, or naming an application without entries, is
    // silently ignored.
    colors.UnregisterControl(QStringLiteral("MyApp"), &never, handler);
    colors.UnregisterControl(QStringLiteral("Other"), &a, handler);
    QCOMPARE(colors.RegisteredControls(QStringLiteral("MyApp")), (QList<QObject *>{&a, &b}));

    colors.UnregisterControl(QStringLiteral("MyApp"), &a, nullptr); // handler not consulted
    QCOMPARE(colors.RegisteredControls(QStringLiteral("MyApp")), QList<QObject *>{&b});
    colors.UnregisterControl(QStringLiteral("MyApp"), &b, handler);
    QCOMPARE(colors.RegisteredControls(QStringLiteral("MyApp")), QList<QObject *>());
    // Registering works again after the application's list has run empty.
    colors.RegisterControl(QStringLiteral("MyApp"), &b, handler);
    QCOMPARE(colors.RegisteredControls(QStringLiteral("MyApp")), QList<QObject *>{&b});
    QCOMPARE(calls, 0); // the library never calls them
}

void TestOrvAppColors::globalInstance()
{
    // Comparing addresses shows that both calls return the same object and not an equal copy.
    QCOMPARE(&AppColors(), &AppColors());
    // The global object keeps its schemes beyond a single test, so this one uses an application
    // name that no other test uses.
    const TORVColors *pair = AppColors().GetColors(QStringLiteral("GlobalApp"),
                                                   QStringLiteral("Focused"));
    QCOMPARE(pair->Background(), clWindow);
}

// The text-to-colour conversion the scheme values go through.
void TestOrvAppColors::stringToColor_data()
{
    // For rows with valid set to false the colour column is only a filler, because the conversion
    // is expected to throw.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("color");
    QTest::newRow("system identifier") << "clWindow" << true << quint32(clWindow);
    QTest::newRow("identifier without case") << "CLWINDOWTEXT" << true << quint32(clWindowText);
    QTest::newRow("plain identifier") << "clMoneyGreen" << true << quint32(clMoneyGreen);
    QTest::newRow("clNone") << "clNone" << true << quint32(clNone);
    QTest::newRow("decimal") << "255" << true << quint32(clRed);
    QTest::newRow("dollar hexadecimal") << "$00FF0000" << true << quint32(clBlue);
    QTest::newRow("0x hexadecimal") << "0xff00" << true << quint32(clLime);
    QTest::newRow("system colour as hexadecimal") << "$80000005" << true << quint32(clWindow);
    // As a signed 32-bit number 0x80000005 is -2147483648 + 5 = -2147483643, so this is the same
    // colour as the hexadecimal row above.
    QTest::newRow("negative decimal") << "-2147483643" << true << quint32(clWindow);
    QTest::newRow("blanks around") << " 16 " << true << quint32(16);
    // Decimal text is held to the signed range, whose upper end is 2147483647. Hexadecimal text
    // may use all 32 bits, as "$80000005" does, and fails only when a 33rd is needed.
    QTest::newRow("decimal beyond 32 bits") << "2147483648" << false << quint32(0);
    QTest::newRow("hexadecimal beyond 32 bits") << "$100000000" << false << quint32(0);
    QTest::newRow("dollar alone") << "$" << false << quint32(0);
    QTest::newRow("empty") << "" << false << quint32(0);
    QTest::newRow("unknown identifier") << "clPink" << false << quint32(0);
}

// One function serves both kinds of row: valid text must convert, bad text must throw with the
// text quoted exactly as it was given.
void TestOrvAppColors::stringToColor()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(quint32, color);
    try {
        QCOMPARE(StringToColor(text), TColor(color));
        // Reached only if nothing was thrown, so it catches bad text that was accepted as the
        // filler colour 0.
        QVERIFY(valid);
        // The text may come back in another notation, such as an identifier for a number; only the
        // colour has to survive the round trip.
        QCOMPARE(StringToColor(ColorToString(color)), TColor(color));
    } catch (const palinor::Exception &e) {
        QVERIFY2(!valid, qPrintable(e.Message()));
        QCOMPARE(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

QTEST_MAIN(TestOrvAppColors)
#include "tst_orvappcolors.moc"
