// SPDX-License-Identifier: MIT
// Make Distinct's repair and the verdict on a set of colors. The repair gets a table of real
// files and visions; for each the test computes what a player would check: how many slots
// changed, the smallest change as the simulated player sees it, that no two slots were made
// one color, that every slot outside a look-alike pair stayed, and that what is left is named.

#include "ChannelFamilies.h"
#include "ColorSetFile.h"
#include "GameColor.h"
#include "Repair.h"
#include "TestPaths.h"
#include "Verdict.h"

#include <QDir>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(TColorVision)

namespace {

QList<TColor> colorsOf(const QString &fileName)
{
    QList<TColor> colors;
    for (const auto &[n, c] :
         ReadColorSet(QDir(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient")).filePath(fileName))) {
        if (colors.size() < n)
            colors.resize(n);
        colors[n - 1] = c;
    }
    return colors;
}

TColor rgb(int r, int g, int b)
{
    return RGBColor(r, g, b);
}

// The look-alike pairs of the colors under vision, game-default slots left out.
QSet<QPair<int, int>> lookAlikes(const QList<TColor> &colors, TColorVision vision)
{
    QSet<QPair<int, int>> pairs;
    const Schemes::TVerdict v = Schemes::Judge(colors, {vision});
    for (const auto &p : v.LookAlikes.value(0).Pairs)
        pairs.insert(p);
    return pairs;
}

} // namespace

class TestSchemesRepair : public QObject {
    Q_OBJECT
private slots:
    void repair_data();
    void repair();
    void selectedSlotsOnly();
    void familiesOnly();
    void verdict();
    void verdictLines();
    void visionNames();
};

void TestSchemesRepair::repair_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TColorVision>("vision");
    QTest::addColumn<bool>("separatesAll"); // whether the vision leaves room for every pair
    QTest::newRow("sample-09, deuteranopia") << "sample-09.ini" << TColorVision::Deuteranopia << true;
    QTest::newRow("sample-09, protanopia") << "sample-09.ini" << TColorVision::Protanopia << true;
    QTest::newRow("sample-09, tritanopia") << "sample-09.ini" << TColorVision::Tritanopia << true;
    QTest::newRow("sample-01, deuteranopia") << "sample-01.ini" << TColorVision::Deuteranopia << true;
    QTest::newRow("sample-04, protanopia") << "sample-04.ini" << TColorVision::Protanopia << true;
    QTest::newRow("sample-11, deuteranopia") << "sample-11.ini" << TColorVision::Deuteranopia << true;
    QTest::newRow("sample-09, achromatopsia") << "sample-09.ini" << TColorVision::Achromatopsia << false;
}

void TestSchemesRepair::repair()
{
    QFETCH(QString, file);
    QFETCH(TColorVision, vision);
    QFETCH(bool, separatesAll);
    Schemes::TRepairRequest request;
    request.Colors = colorsOf(file);
    request.Vision = vision;
    const QSet<QPair<int, int>> before = lookAlikes(request.Colors, vision);
    QVERIFY(!before.isEmpty());
    QSet<int> marked;
    for (const auto &[a, b] : before)
        marked << a << b;

    const Schemes::TRepair repair = Schemes::MakeDistinct(request);
    QCOMPARE(repair.PairsBefore, int(before.size()));
    QList<TColor> after = request.Colors;
    for (const Schemes::TSlotChange &c : repair.Changes) {
        QCOMPARE(c.From, request.Colors[c.Slot - 1]);
        after[c.Slot - 1] = c.To;
    }
    // How many changed, and the smallest change as the player sees it.
    double smallest = 1e9;
    for (const Schemes::TSlotChange &c : repair.Changes) {
        QVERIFY2(marked.contains(c.Slot), qPrintable(QStringLiteral("slot %1 was in no pair").arg(c.Slot)));
        QVERIFY(!GameColor::IsDefault(c.From) && !GameColor::IsDefault(c.To));
        QVERIFY(Contrast::Ratio(c.To, request.Reference) >= Contrast::Readable);
        smallest = std::min(smallest, ColorVision::DeltaE2000(ColorVision::Simulate(c.From, vision),
                                                              ColorVision::Simulate(c.To, vision)));
    }
    qInfo("%d pairs, %d slots changed, smallest change as seen %.1f, %d left", repair.PairsBefore,
          int(repair.Changes.size()), smallest, int(repair.Unseparated.size()));
    QVERIFY(smallest >= Schemes::MinVisibleChange);
    // Fewer changes than marked slots: one slot of a pair is enough.
    QVERIFY(repair.Changes.size() < marked.size());
    // No two slots made one color.
    for (const Schemes::TSlotChange &c : repair.Changes)
        for (int m = 1; m <= after.size(); ++m)
            if (m != c.Slot)
                QVERIFY2(after[m - 1] != c.To, qPrintable(QStringLiteral("slots %1 and %2").arg(c.Slot).arg(m)));
    // What is left is named, and nothing new pairs up.
    const QSet<QPair<int, int>> left = lookAlikes(after, vision);
    const QSet<QPair<int, int>> named(repair.Unseparated.begin(), repair.Unseparated.end());
    QCOMPARE(named, left);
    QCOMPARE(repair.SeparatesAll(), separatesAll);
    if (separatesAll)
        QVERIFY(left.isEmpty());
}

void TestSchemesRepair::selectedSlotsOnly()
{
    // sample-01: Tell's orange (slot 2) and the chat channel messages' tan (35) are one color
    // with deuteranopia. With only slot 2 selected, only slot 2 may change; an unmarked slot
    // selected with it stays.
    Schemes::TRepairRequest request;
    request.Colors = colorsOf(QStringLiteral("sample-01.ini"));
    request.Vision = TColorVision::Deuteranopia;
    QVERIFY(lookAlikes(request.Colors, request.Vision).contains({2, 35}));
    request.Slots = {2, 1};
    const Schemes::TRepair repair = Schemes::MakeDistinct(request);
    QCOMPARE(repair.Changes.size(), 1);
    QCOMPARE(repair.Changes.first().Slot, 2);
    QVERIFY(!ColorVision::LookAlike(repair.Changes.first().To, request.Colors[35 - 1], request.Vision));
    // Kept in its hue family: still an orange.
    const QColor was = ToQColor(request.Colors[2 - 1]), now = ToQColor(repair.Changes.first().To);
    QVERIFY(qAbs(was.hslHue() - now.hslHue()) <= 30);
}

void TestSchemesRepair::familiesOnly()
{
    // Achromatopsia leaves about a dozen readable greys: not every pair can be separated, and
    // separating the families only leaves no pair of two families.
    Schemes::TRepairRequest request;
    request.Colors = colorsOf(QStringLiteral("sample-09.ini"));
    request.Vision = TColorVision::Achromatopsia;
    request.FamiliesOnly = true;
    const Schemes::TRepair repair = Schemes::MakeDistinct(request);
    QList<TColor> after = request.Colors;
    for (const Schemes::TSlotChange &c : repair.Changes)
        after[c.Slot - 1] = c.To;
    int acrossFamilies = 0;
    for (const auto &[a, b] : lookAlikes(after, request.Vision))
        acrossFamilies += ChannelFamilies::FamilyOf(a) != ChannelFamilies::FamilyOf(b);
    QCOMPARE(acrossFamilies, int(repair.Unseparated.size()));
    for (const auto &[a, b] : repair.Unseparated)
        QVERIFY(ChannelFamilies::FamilyOf(a) != ChannelFamilies::FamilyOf(b));
}

void TestSchemesRepair::verdict()
{
    // Slot 1 at the game's default (never marked), 2 dark blue (hard to read), 3 and 4 red and
    // green of one lightness (look-alikes with deuteranopia), 5 white.
    const QList<TColor> colors = {GameColor::Default, rgb(0, 0, 160), rgb(230, 60, 40), rgb(120, 140, 40),
                                  rgb(255, 255, 255)};
    const Schemes::TVerdict v = Schemes::Judge(colors, Schemes::AllVisions());
    QList<int> hard;
    for (const Schemes::THardToRead &h : v.HardToRead) {
        QCOMPARE(h.Ratio, Contrast::Ratio(colors[h.Slot - 1], TChatWindowBack().Reference()));
        hard.append(h.Slot);
    }
    QList<int> want;
    for (int n = 2; n <= colors.size(); ++n)
        if (Contrast::Ratio(colors[n - 1], TChatWindowBack().Reference()) < Contrast::MarkBelow)
            want.append(n);
    QCOMPARE(hard, want);
    QVERIFY(hard.contains(2));
    QCOMPARE(v.LookAlikes.size(), 4);
    for (const Schemes::TVisionLookAlikes &l : v.LookAlikes) {
        for (const auto &[a, b] : l.Pairs) {
            QVERIFY(a < b);
            QVERIFY(ColorVision::LookAlike(colors[a - 1], colors[b - 1], l.Vision));
            QVERIFY(a != 1);
        }
    }
    QVERIFY(!v.Clean());
    // Only normal vision asked and every slot readable: clean.
    QVERIFY(Schemes::Judge({GameColor::Default, rgb(255, 255, 255)}, {TColorVision::Normal}).Clean());
}

void TestSchemesRepair::verdictLines()
{
    const QList<TColor> colors = {rgb(0, 0, 160), rgb(255, 255, 255)};
    const QStringList lines = Schemes::VerdictLines(Schemes::Judge(colors, {TColorVision::Deuteranopia}));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().contains(QStringLiteral("slot 1")));
    QVERIFY(lines.first().contains(Contrast::RatioText(Contrast::Ratio(colors[0], TChatWindowBack().Reference()))));
    const QStringList clean = Schemes::VerdictLines(Schemes::Judge({rgb(255, 255, 255)}, Schemes::AllVisions()));
    QCOMPARE(clean.size(), 1);
}

void TestSchemesRepair::visionNames()
{
    TColorVision v = TColorVision::Normal;
    QVERIFY(Schemes::VisionFromName(QStringLiteral("Deuteranopia"), v));
    QCOMPARE(v, TColorVision::Deuteranopia);
    QVERIFY(Schemes::VisionFromName(QStringLiteral("tritan"), v));
    QCOMPARE(v, TColorVision::Tritanopia);
    QVERIFY(!Schemes::VisionFromName(QStringLiteral("purple"), v));
}

QTEST_GUILESS_MAIN(TestSchemesRepair)
#include "tst_schemes_repair.moc"
