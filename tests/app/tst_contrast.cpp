// SPDX-License-Identifier: MIT
// Readability figures: the WCAG 2.x contrast ratio of known colour pairs, how it is shown, and
// the nearest readable colour of the same hue.

#include "Contrast.h"

#include <QColor>
#include <QTest>

namespace {

// Checks the contrast arithmetic in three table-driven tests: the ratio of two colours, its text
// form, and the replacement NearestReadable picks. The first two compare with fixed results. The
// third has no expected colour and judges the result by its properties, measured with Ratio, so it
// depends on the first test holding.
TColor rgb(int r, int g, int b)
{
    // Red sits in the lowest byte: rgb(184, 168, 136) gives 0x0088A8B8, the same value as kTan.
    return TColor(r | (g << 8) | (b << 16));
}

constexpr TColor kTan = 0x0088A8B8;      // the light background (184, 168, 136)
constexpr TColor kDark = 0x000B151A;     // the dark background (26, 21, 11)
constexpr TColor kGameChat = 0x00141212; // the game's chat window (18, 18, 20)

} // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void ratioText_data();
    void ratioText();
    void nearestReadable_data();
    void nearestReadable();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<TColor>("a");
    QTest::addColumn<TColor>("b");
    QTest::addColumn<double>("expected");
    // White has luminance 1 and black 0, so (1 + 0.05) / (0 + 0.05) = 21, the largest ratio
    // possible.
    QTest::newRow("white on black") << rgb(255, 255, 255) << rgb(0, 0, 0) << 21.0;
    QTest::newRow("black on white, order does not matter") << rgb(0, 0, 0) << rgb(255, 255, 255) << 21.0;
    QTest::newRow("same colour") << kTan << kTan << 1.0;
    QTest::newRow("white on the tan") << rgb(255, 255, 255) << kTan << 2.3347;
    QTest::newRow("lime on the tan") << rgb(0, 255, 0) << kTan << 1.7015;
    QTest::newRow("black on the tan") << rgb(0, 0, 0) << kTan << 8.9946;
    QTest::newRow("grey 119 on white") << rgb(119, 119, 119) << rgb(255, 255, 255) << 4.4781;
    QTest::newRow("red on white") << rgb(255, 0, 0) << rgb(255, 255, 255) << 3.9985;
    QTest::newRow("black on the dark background") << rgb(0, 0, 0) << kDark << 1.1560;
}

void TestContrast::ratio()
{
    QFETCH(TColor, a);
    QFETCH(TColor, b);
    QFETCH(double, expected);
    QVERIFY2(qAbs(Contrast::Ratio(a, b) - expected) < 0.0005,
             qPrintable(QString::number(Contrast::Ratio(a, b), 'f', 5)));
}

void TestContrast::ratioText_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    QTest::newRow("21") << 21.0 << "21.0:1";
    // Rounding would give 4.5 here; the text cuts off after one decimal, so a pair below a limit
    // never reads as if it met it.
    QTest::newRow("just under 4.5 is not shown as 4.5") << 4.4781 << "4.4:1";
    QTest::newRow("4.5 exactly") << 4.5 << "4.5:1";
    QTest::newRow("1.05") << 1.05 << "1.0:1";
}

void TestContrast::ratioText()
{
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QCOMPARE(Contrast::RatioText(ratio), text);
}

void TestContrast::nearestReadable_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<TColor>("background");
    QTest::newRow("lime on the tan") << rgb(0, 255, 0) << kTan;
    QTest::newRow("yellow on the tan") << rgb(255, 255, 0) << kTan;
    QTest::newRow("orange-brown on the tan (1.05:1)") << rgb(215, 154, 66) << kTan;
    QTest::newRow("white on the tan") << rgb(255, 255, 255) << kTan;
    QTest::newRow("dark blue on the dark background") << rgb(0, 0, 63) << kDark;
    // Nothing is darker than black, so the one way to gain contrast here is to go lighter.
    QTest::newRow("black on the dark background") << rgb(0, 0, 0) << kDark;
    QTest::newRow("violet on the game's chat window") << rgb(128, 0, 128) << kGameChat;
    QTest::newRow("dark green on the game's chat window") << rgb(0, 128, 0) << kGameChat;
    // Against grey 118, black reaches about 4.6 and white about 4.5, so neither direction is ruled
    // out.
    QTest::newRow("mid grey on mid grey (both ways possible)") << rgb(110, 110, 110) << rgb(118, 118, 118);
    QTest::newRow("already readable stays") << rgb(255, 255, 255) << kDark;
}

void TestContrast::nearestReadable()
{
    QFETCH(TColor, color);
    QFETCH(TColor, background);
    const TColor result = Contrast::NearestReadable(color, background);
    const double ratio = Contrast::Ratio(result, background);
    QVERIFY2(ratio >= Contrast::Readable, qPrintable(QString::number(ratio)));
    // A colour that is readable already must come back unchanged. Returning here also skips the
    // upper bound below, which white on kDark, at about 18:1, would fail.
    if (Contrast::Ratio(color, background) >= Contrast::Readable) {
        QCOMPARE(result, color);
        return;
    }
    // No more change than needed: just over the target, not black or white on a guess.
    QVERIFY2(ratio < Contrast::Readable + 0.4, qPrintable(QString::number(ratio)));
    const QColor before = ToQColor(color).toHsl();
    const QColor after = ToQColor(result).toHsl();
    // QColor reports hue -1 for a grey, so there is no angle to compare.
    if (before.hslHue() < 0) {
        QVERIFY(after.hslHue() < 0 || after.hslSaturation() < 8); // grey stays grey
    } else {
        int diff = qAbs(after.hslHue() - before.hslHue());
        // Hue is a circle: 358 and 2 differ by 356 when subtracted but by 4 the short way round.
        diff = qMin(diff, 360 - diff);
        QVERIFY2(diff <= 4, qPrintable(QStringLiteral("hue %1 -> %2").arg(before.hslHue()).arg(after.hslHue())));
    }
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
