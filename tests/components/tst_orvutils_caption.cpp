// SPDX-License-Identifier: MIT
// Colour channels, the program directory and the caption helpers of ORVUtils.

#include "ORVUtils.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTest>

// Checks the colour channel readers, the program directory and three caption helpers against fixed
// expectations. Qt Test pairs each slot with its _data slot by name: the table is filled first,
// then the slot runs once per row and fetches the columns by their string names, so a renamed
// column must change in both. The palette and directory checks have no table; they need the
// application object that QTEST_MAIN creates before the slots run. The palette is state shared by
// the whole program, which is why its test puts the old one back at the end.
class TestOrvUtilsCaption : public QObject {
    Q_OBJECT
private slots:
    void channels_data();
    void channels();
    void systemColoursFollowPalette();
    void appDirectory();
    void posOrAfterEnd_data();
    void posOrAfterEnd();
    void stripAmpersands_data();
    void stripAmpersands();
    void splitAtAccel_data();
    void splitAtAccel();
};

// Red sits in the low byte and blue in the third: 0x336699 splits into 0x99 = 153 red, 0x66 = 102
// green and 0x33 = 51 blue.
void TestOrvUtilsCaption::channels_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("b51 g102 r153") << quint32(0x336699) << 153 << 102 << 51;
    QTest::newRow("black") << quint32(0) << 0 << 0 << 0;
    QTest::newRow("white") << quint32(0xFFFFFF) << 255 << 255 << 255;
    // Bits above the third byte must not leak into blue: 0x12FF0080 gives 0x80 = 128, 0x00 and
    // 0xFF = 255.
    QTest::newRow("top byte ignored") << quint32(0x12FF0080) << 128 << 0 << 255;
    QTest::newRow("clNone is not a system colour") << quint32(clNone) << 255 << 255 << 255;
}

void TestOrvUtilsCaption::channels()
{
    QFETCH(quint32, color);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QCOMPARE(RedOf(color), red);
    QCOMPARE(GreenOf(color), green);
    QCOMPARE(BlueOf(color), blue);
}

// clWindow is expected to come from the Base role and clHighlight from the Highlight role of the
// application palette.
void TestOrvUtilsCaption::systemColoursFollowPalette()
{
    const QPalette saved = QApplication::palette();
    QPalette pal = saved;
    pal.setColor(QPalette::Base, QColor(10, 20, 30));
    pal.setColor(QPalette::Highlight, QColor(200, 100, 50));
    QApplication::setPalette(pal);
    QCOMPARE(RedOf(clWindow), 10);
    QCOMPARE(GreenOf(clWindow), 20);
    QCOMPARE(BlueOf(clWindow), 30);
    // QColor(200, 100, 50) comes back with its bytes in reverse order: 50 = 0x32, 100 = 0x64, 200
    // = 0xC8.
    QCOMPARE(ColorToRGB(clHighlight), TColor(0x3264C8));
    pal.setColor(QPalette::Base, QColor(1, 2, 3));
    QApplication::setPalette(pal);
    QCOMPARE(BlueOf(clWindow), 3); // resolved at each call, not cached
    QApplication::setPalette(saved);
}

void TestOrvUtilsCaption::appDirectory()
{
    const QString dir = AppDirectory();
    // Callers may append a file name directly, so the path must end in one native separator, not
    // two.
    QVERIFY(dir.endsWith(QDir::separator()));
    QVERIFY(!dir.endsWith(QString(QDir::separator()) + QDir::separator()));
    // canonicalPath drops the trailing separator and resolves links, so two spellings of the same
    // directory compare equal.
    QCOMPARE(QDir(dir).canonicalPath(), QDir(QApplication::applicationDirPath()).canonicalPath());
}

// Positions count from 1, and a missing text gives the length plus one: "x" in "abc" gives 3 + 1 =
// 4, and "a" in an empty text gives 1. An empty sub counts as missing.
void TestOrvUtilsCaption::posOrAfterEnd_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("expected");
    QTest::newRow("absent") << "x" << "abc" << 4;
    QTest::newRow("present") << "b" << "abc" << 2;
    QTest::newRow("empty sub") << "" << "abc" << 4;
    QTest::newRow("first of two") << " *modified" << "Palinor - a *modified *modified" << 12;
    QTest::newRow("case-sensitive") << "B" << "abc" << 4;
    QTest::newRow("empty text") << "a" << "" << 1;
}

void TestOrvUtilsCaption::posOrAfterEnd()
{
    QFETCH(QString, sub);
    QFETCH(QString, s);
    QFETCH(int, expected);
    QCOMPARE(PosOrAfterEnd(sub, s), expected);
}

// Pairs are taken from the left: in "a&&&b" the first two become one literal ampersand and the
// third, a marker, is dropped, leaving "a&b".
void TestOrvUtilsCaption::stripAmpersands_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QString>("expected");
    QTest::newRow("doubled and single") << "Save && &Exit" << true << "Save & Exit";
    QTest::newRow("no strip") << "Save && &Exit" << false << "Save && &Exit";
    QTest::newRow("trailing marker") << "Abc&" << true << "Abc";
    QTest::newRow("triple") << "a&&&b" << true << "a&b";
    QTest::newRow("none") << "Plain" << true << "Plain";
}

void TestOrvUtilsCaption::stripAmpersands()
{
    QFETCH(QString, caption);
    QFETCH(bool, strip);
    QFETCH(QString, expected);
    QCOMPARE(StripAmpersands(caption, strip), expected);
}

// With keep false, doubled ampersands shrink to one in the outer parts and the accelerator comes
// without its marker; with keep true the marker stays with the accelerator and pairs stay doubled.
void TestOrvUtilsCaption::splitAtAccel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("accel");
    QTest::addColumn<QString>("after");
    QTest::newRow("Fi&le") << "Fi&le" << false << "Fi" << "l" << "e";
    QTest::newRow("Fi&le keep") << "Fi&le" << true << "Fi" << "&l" << "e";
    QTest::newRow("A&&B&c") << "A&&B&c" << false << "A&B" << "c" << "";
    QTest::newRow("A&&B&c keep") << "A&&B&c" << true << "A&&B" << "&c" << "";
    QTest::newRow("no marker") << "Plain" << false << "Plain" << "" << "";
    QTest::newRow("only doubled") << "Tom && Jerry" << false << "Tom & Jerry" << "" << "";
    QTest::newRow("only doubled keep") << "Tom && Jerry" << true << "Tom && Jerry" << "" << "";
    QTest::newRow("marker at end") << "Abc&" << false << "Abc" << "" << "";
    QTest::newRow("marker at end keep") << "Abc&" << true << "Abc" << "&" << "";
    // The second marker splits the caption, and the first vanishes from the part before it: "a",
    // "b" and an empty rest.
    QTest::newRow("last marker wins") << "&a&b" << false << "a" << "b" << "";
    QTest::newRow("triple pairs from the left") << "x&&&yz" << false << "x&" << "y" << "z";
    QTest::newRow("literal after accel") << "&Save && go" << false << "" << "S" << "ave & go";
    QTest::newRow("literal after accel keep") << "&Save && go" << true << "" << "&S" << "ave && go";
}

void TestOrvUtilsCaption::splitAtAccel()
{
    QFETCH(QString, caption);
    QFETCH(bool, keep);
    // The outputs start with a wrong value so that a part left unassigned fails instead of passing
    // as empty.
    QString before = "junk", accel = "junk", after = "junk";
    SplitAtAccel(caption, before, accel, after, keep);
    // QTEST compares with the named column of the current row, so the three expected parts need no
    // QFETCH.
    QTEST(before, "before");
    QTEST(accel, "accel");
    QTEST(after, "after");
}

QTEST_MAIN(TestOrvUtilsCaption)
#include "tst_orvutils_caption.moc"
