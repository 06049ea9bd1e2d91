// SPDX-License-Identifier: MIT
// The scheme designer and the built-in schemes: every design over the real game files, each
// style and each color vision keeps every promise, computed here from the colors it gives;
// locked and game-default slots stay; the quick decisions by bounds agree with CIEDE2000.

#include "BuiltinSchemes.h"
#include "BuiltinTables.h"
#include "ChannelFamilies.h"
#include "ColorSetFile.h"
#include "ColorSpace.h"
#include "GameChannels.h"
#include "GameColor.h"
#include "SchemeDesigner.h"
#include "TestPaths.h"

#include <QDir>
#include <QTest>

#include <cmath>

// Runs the scheme designer and checks its output against rules worked out here from the colors
// alone. The sample files, or the game's default colors, become a request; the design that comes
// back goes through one checker, which returns the first broken rule as text, and the test fails
// with that text. The tests over real files, locks and built-in schemes share that checker and
// differ in the requests they feed it. Two further tests stand apart: one compares the fast
// distance decision with the full color formula, the other repeats one request and expects the
// same colors.
Q_DECLARE_METATYPE(Schemes::TStyle)

using Schemes::TStyle;
using TVisions = QList<TColorVision>;

namespace {

QDir realFiles()
{
    // The macro must expand to a string literal, since it is joined to the path that follows at
    // compile time.
    return QDir(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient"));
}

// Entry i for slot i + 1, as a document of the file holds them.
QList<TColor> colorsOf(const QString &fileName)
{
    QList<TColor> colors;
    for (const auto &[n, c] : ReadColorSet(realFiles().filePath(fileName))) {
        // Slots may come in any order or with gaps, so the list grows to the highest number met.
        // Slots 1 and 3 alone give three entries, the middle one a value-initialized TColor. Slot
        // numbers start at 1; a 0 would index entry -1.
        if (colors.size() < n)
            colors.resize(n);
        colors[n - 1] = c;
    }
    return colors;
}

QString pairText(int a, int b, const QString &what)
{
    return QStringLiteral("slots %1 and %2: %3").arg(a).arg(b).arg(what);
}

// Looks for the pair under this one vision: being named for deuteranopia does not excuse a pair
// for protanopia or for normal sight. Callers pass the lower slot as a.
bool named(const Schemes::TDesign &design, int a, int b, TColorVision vision)
{
    return design.Unseparated.contains(Schemes::TSlotPair{a, b, vision});
}

// Every promise of the designer, computed from the request and the colors it gave; the first
// broken one, or an empty text.
QString brokenPromise(const Schemes::TDesignRequest &request, const Schemes::TDesign &design)
{
    const int count = int(request.Colors.size());
    // Has to come first: everything below indexes design.Colors with slot numbers taken from the
    // request.
    if (design.Colors.size() != count)
        return QStringLiteral("slot count");
    // Two ways for a slot to stay put: kept is a game default the request wants left alone, fixed
    // adds the locked slots. The pair checks further down treat the two differently.
    auto kept = [&](int n) { return request.KeepGameDefaults && GameColor::IsDefault(request.Colors[n - 1]); };
    auto fixed = [&](int n) { return request.Locked.contains(n) || kept(n); };
    // The high contrast style is held to its own, separate ratio; the other styles share the
    // general readable one.
    const double ratio = request.Style == TStyle::HighContrast ? Schemes::HighContrastRatio : Contrast::Readable;
    for (int n = 1; n <= count; ++n) {
        const TColor c = design.Colors[n - 1];
        // A fixed slot is compared with the request and nothing more. The player's own choice may
        // be hard to read or outside its family's hues without breaking a promise.
        if (fixed(n)) {
            if (c != request.Colors[n - 1])
                return QStringLiteral("slot %1 was to stay").arg(n);
            continue;
        }
        if (GameColor::IsDefault(c))
            return QStringLiteral("slot %1 designed as the game's default").arg(n);
        // The range test covers both a slot that echoes nothing and an echo whose channel lies
        // beyond a short file's last slot; either is then judged as an ordinary slot.
        const int channel = ChannelFamilies::EchoOf(n);
        const bool follows = channel >= 1 && channel <= count && c == design.Colors[channel - 1];
        // An echo of a locked channel has the channel's color, readable or not.
        if (Contrast::Ratio(c, request.Reference) < ratio && !(follows && fixed(channel)))
            return QStringLiteral("slot %1 reads at %2").arg(n).arg(Contrast::Ratio(c, request.Reference));
        // Required only when the channel was itself designed. Beside a fixed channel the echo may
        // take another color, but then it must pass the contrast and hue checks by itself.
        if (channel >= 1 && channel <= count && !fixed(channel) && c != design.Colors[channel - 1])
            return QStringLiteral("echo %1 does not follow slot %2").arg(n).arg(channel);
        const Schemes::TLabC lab = ColorDifference::ToLabC(c);
        // Close to my colors keeps the player's hues; an echo has its channel's.
        const bool ownHues = request.Style == TStyle::CloseToMine && !GameColor::IsDefault(request.Colors[n - 1]);
        // A following echo is let off because its hue comes from its channel, which may belong to
        // another family or be a locked color.
        if (!ownHues && !follows && !design.FamilyHues.value(ChannelFamilies::Index(ChannelFamilies::FamilyOf(n))).Contains(Schemes::Hue(lab)))
            return QStringLiteral("slot %1 out of its family's hues (%2)").arg(n).arg(Schemes::Hue(lab));
    }
    // The families' hues do not overlap.
    if (design.FamilyHues.size() != ChannelFamilies::FamilyCount)
        return QStringLiteral("family hues");
    // Runs over ordered pairs, so a range lying wholly inside another is caught when the outer one
    // is a. A range may end past 360 degrees, so its end is wrapped first: 375 is tested as 15.
    for (int f = 0; f < ChannelFamilies::FamilyCount; ++f)
        for (int g = 0; g < ChannelFamilies::FamilyCount; ++g) {
            const Schemes::THueRange a = design.FamilyHues[f], b = design.FamilyHues[g];
            if (f != g && (a.Contains(b.From) || a.Contains(std::fmod(b.To, 360.0))))
                return QStringLiteral("families %1 and %2 share hues").arg(f).arg(g);
        }
    for (int a = 1; a <= count; ++a)
        for (int b = a + 1; b <= count; ++b) {
            // Kept defaults drop out of pair checks altogether, and two fixed slots cannot be
            // moved apart. A locked slot beside a designed one is still checked, because the
            // designed one could move.
            if (kept(a) || kept(b) || (fixed(a) && fixed(b)))
                continue;
            const TColor ca = design.Colors[a - 1], cb = design.Colors[b - 1];
            if (ChannelFamilies::GoTogether(a, b))
                continue;
            // Fails even if the pair is named: naming excuses colors that are too near, not
            // identical ones.
            if (ca == cb)
                return pairText(a, b, QStringLiteral("one color"));
            const bool family = ChannelFamilies::FamilyOf(a) == ChannelFamilies::FamilyOf(b);
            // Slots of one family have their own required distance, apart from the one between
            // families. A pair below its distance passes only if the design names it under normal
            // vision.
            const double apart = family ? Schemes::WithinFamily : Schemes::BetweenFamilies;
            if (ColorVision::DeltaE2000(ca, cb) < apart && !named(design, a, b, TColorVision::Normal))
                return pairText(a, b, QStringLiteral("%1 apart").arg(ColorVision::DeltaE2000(ca, cb)));
            for (TColorVision v : request.Visions)
                if (ColorVision::LookAlike(ca, cb, v) && !named(design, a, b, v))
                    return pairText(a, b, QStringLiteral("look-alikes, not named"));
        }
    // Nothing is named that is not so.
    for (const Schemes::TSlotPair &p : design.Unseparated) {
        // The reverse direction: a design cannot pass by naming pairs freely. Entries for normal
        // vision record a distance below the target rather than a look-alike, so this test does
        // not apply to them.
        const TColor ca = design.Colors[p.A - 1], cb = design.Colors[p.B - 1];
        if (p.Vision != TColorVision::Normal && !ColorVision::LookAlike(ca, cb, p.Vision))
            return pairText(p.A, p.B, QStringLiteral("named but not look-alikes"));
    }
    return QString();
}

QList<TColor> gameDefaults()
{
    QList<TColor> colors;
    for (int n = 1; n <= GameChannels::ChannelCount(); ++n)
        colors.append(DefaultSlotColor(n));
    return colors;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row
// added there. Renaming one of them without the other breaks the link.
class TestSchemes : public QObject {
    Q_OBJECT
private slots:
    void closer();
    void designRealFiles_data();
    void designRealFiles();
    void locksAndGameDefaults_data();
    void locksAndGameDefaults();
    void deterministic();
    void builtinSchemes();
};

void TestSchemes::closer()
{
    // Pairs of colors across the whole grid, as every vision sees them: the bounds decide as the
    // whole formula does.
    const QList<Schemes::TSwatch> &grid = Schemes::Grid();
    QCOMPARE(grid.size(), 18 * 18 * 18);
    // The steps 37 and 401 share no factor with 18, so the samples do not fall in step with the
    // grid's 18 values per axis. They give 158 times 15, or 2370 pairs for each vision, instead of
    // some 34 million.
    for (qsizetype i = 0; i < grid.size(); i += 37)
        for (qsizetype j = 11; j < grid.size(); j += 401)
            for (int v = 0; v < ColorVision::Count; ++v) {
                // Seen holds values stored in advance, while want simulates the colors afresh. The
                // comparison therefore also fails if the order of Seen stops matching
                // ColorVision::FromIndex.
                const Schemes::TLabC &a = grid[i].Seen[size_t(v)], &b = grid[j].Seen[size_t(v)];
                const double want = ColorVision::DeltaE2000(ColorVision::Simulate(grid[i].Color, ColorVision::FromIndex(v)),
                                                            ColorVision::Simulate(grid[j].Color, ColorVision::FromIndex(v)));
                // The comparison is strict: a pair exactly at the limit does not count as closer.
                for (double limit : {2.0, 5.0, 10.0, 20.0})
                    QCOMPARE(Schemes::Closer(a, b, limit), want < limit);
            }
}

void TestSchemes::designRealFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<TVisions>("visions");
    // An empty list asks for no simulated vision, leaving just the distance rules for the normal
    // eye.
    const QList<QPair<const char *, TVisions>> visions = {
        {"normal", {}},
        {"protanopia", {TColorVision::Protanopia}},
        {"deuteranopia", {TColorVision::Deuteranopia}},
        {"tritanopia", {TColorVision::Tritanopia}},
    };
    for (const QString &file : realFiles().entryList({QStringLiteral("sample-*.ini")}, QDir::Files, QDir::Name))
        for (int s = 0; s < Schemes::StyleCount; ++s)
            for (const auto &[name, v] : visions)
                QTest::addRow("%s, %s, %s", qPrintable(file), qPrintable(Schemes::StyleName(TStyle(s))), name)
                    << file << TStyle(s) << v;
}

void TestSchemes::designRealFiles()
{
    QFETCH(QString, file);
    QFETCH(TStyle, style);
    QFETCH(TVisions, visions);
    Schemes::TDesignRequest request;
    request.Colors = colorsOf(file);
    request.Style = style;
    request.Visions = visions;
    // Without this, an unread or empty file would leave the slot and pair loops with nothing to
    // check.
    QVERIFY(!request.Colors.isEmpty());
    const Schemes::TDesign design = Schemes::Design(request);
    const QString broken = brokenPromise(request, design);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void TestSchemes::locksAndGameDefaults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<TVisions>("visions");
    QTest::addColumn<bool>("keepDefaults");
    // With defaults kept, those slots must come back unchanged; with defaults designed, each one
    // that is not locked must receive a real color.
    QTest::newRow("sample-04, close, deuteranopia, defaults kept")
        << QStringLiteral("sample-04.ini") << TStyle::CloseToMine << TVisions{TColorVision::Deuteranopia} << true;
    QTest::newRow("sample-01, vivid, all three, defaults designed")
        << QStringLiteral("sample-01.ini") << TStyle::Vivid
        << TVisions{TColorVision::Protanopia, TColorVision::Deuteranopia, TColorVision::Tritanopia} << false;
    QTest::newRow("sample-08, high contrast, tritanopia, defaults kept")
        << QStringLiteral("sample-08.ini") << TStyle::HighContrast << TVisions{TColorVision::Tritanopia} << true;
}

void TestSchemes::locksAndGameDefaults()
{
    QFETCH(QString, file);
    QFETCH(TStyle, style);
    QFETCH(TVisions, visions);
    QFETCH(bool, keepDefaults);
    Schemes::TDesignRequest request;
    request.Colors = colorsOf(file);
    request.Style = style;
    request.Visions = visions;
    request.KeepGameDefaults = keepDefaults;
    // The player's favorites: Tell, Shout, a channel and its echo's channel, one of each family.
    request.Locked = {2, 7, 36, 10, 33};
    int defaults = 0;
    for (TColor c : request.Colors)
        defaults += GameColor::IsDefault(c);
    // Makes sure the sample has default slots at all; otherwise keepDefaults would have nothing to
    // act on and the row would prove nothing about it.
    QVERIFY(defaults > 0);
    const Schemes::TDesign design = Schemes::Design(request);
    const QString broken = brokenPromise(request, design);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void TestSchemes::deterministic()
{
    Schemes::TDesignRequest request;
    request.Colors = colorsOf(QStringLiteral("sample-12.ini"));
    request.Style = TStyle::CloseToMine;
    request.Visions = {TColorVision::Protanopia, TColorVision::Deuteranopia};
    const Schemes::TDesign first = Schemes::Design(request);
    // Later runs in the same process must match the first, so a result depending on state left by
    // an earlier call would show up here.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Schemes::Design(request).Colors, first.Colors);
}

void TestSchemes::builtinSchemes()
{
    const QList<Schemes::TBuiltinScheme> schemes = Schemes::BuiltinSchemes();
    // A failed QCOMPARE leaves the test function, so the fixed positions used below are reached
    // only with five schemes in the list.
    QCOMPARE(schemes.size(), 5);
    QSet<QString> names;
    for (const Schemes::TBuiltinScheme &s : schemes) {
        names.insert(s.Name);
        // Each built-in scheme starts from the game's defaults, not from a player's file.
        QCOMPARE(s.Request.Colors, gameDefaults());
        QCOMPARE(s.Design.Colors.size(), GameChannels::ChannelCount());
        const QString broken = brokenPromise(s.Request, s.Design);
        QVERIFY2(broken.isEmpty(), qPrintable(s.Name + QStringLiteral(": ") + broken));
        // Counted for the log line alone; no limit is set on how many pairs a scheme may leave, as
        // long as they are named.
        int normal = 0;
        for (const Schemes::TSlotPair &p : s.Design.Unseparated)
            normal += p.Vision == TColorVision::Normal;
        qInfo("%s: %d pairs left, %d of them to the normal eye", qPrintable(s.Name), int(s.Design.Unseparated.size()), normal);
    }
    // The set drops duplicates, so equal sizes mean that no two schemes share a name.
    QCOMPARE(names.size(), schemes.size());
    // Readable Classic keeps every default color that already reads well and stands apart.
    const Schemes::TBuiltinScheme &classic = schemes.first();
    QCOMPARE(classic.Request.Style, TStyle::CloseToMine);
    QCOMPARE(classic.Design.Colors[9 - 1], DefaultSlotColor(9)); // Spells, cyan
    // The safe schemes are safe for the visions they are named after.
    QCOMPARE(schemes[2].Request.Visions, (TVisions{TColorVision::Protanopia, TColorVision::Deuteranopia}));
    QCOMPARE(schemes[3].Request.Visions, TVisions{TColorVision::Tritanopia});
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestSchemes)
#include "tst_schemes.moc"
