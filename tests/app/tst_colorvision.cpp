// SPDX-License-Identifier: MIT
// Colour vision and colour difference: the simulated colours against the published matrices,
// CIELAB of known colours, CIEDE2000 against the published test pairs, the chat window's
// reference colour, look-alikes and the distinct colour search.

#include "ColorVision.h"
#include "Contrast.h"

#include <QColor>
#include <QImage>
#include <QTest>

// Checks the ColorVision and TChatWindowBack functions against fixed numbers, and checks some of
// their results against each other. Qt Test calls each slot whose name ends in _data first; it
// fills a table, and the slot of the plain name then runs once per row, fetching the columns by
// name with QFETCH. simulateImage has no table: it takes the single-colour Simulate, pinned by the
// simulate rows, as its own reference for whole pictures. The slots share no state, so a row can
// be added or run alone.
Q_DECLARE_METATYPE(TColorVision)

namespace {

// Packs the channels as 0x00BBGGRR, red in the lowest byte, the reverse of QRgb: rgb(255, 0, 0) is
// 0x000000FF. Nothing is masked, so a component outside 0 to 255 would spill into its neighbour.
TColor rgb(int r, int g, int b)
{
    return TColor(r | (g << 8) | (b << 16));
}

} // namespace

class TestColorVision : public QObject {
    Q_OBJECT
private slots:
    void simulate_data();
    void simulate();
    void simulateImage();
    void lab_data();
    void lab();
    void deltaE2000_data();
    void deltaE2000();
    void chatWindowReference_data();
    void chatWindowReference();
    void lookAlike_data();
    void lookAlike();
};

// Each row holds a colour, the deficiency and the colour it should turn into. Greys follow from
// luminance: pure red has 0.2126 in linear light, which encodes back to sRGB as 127, and pure blue
// has 0.0722, which gives 76.
void TestColorVision::simulate_data()
{
    // Expected: the published matrices (Machado, Oliveira and Fernandes 2009, severity 1.0) on
    // linear RGB, worked out independently and rounded to 8 bits; achromatopsia: the grey of
    // the same relative luminance.
    QTest::addColumn<TColor>("color");
    QTest::addColumn<TColorVision>("vision");
    QTest::addColumn<TColor>("expected");
    QTest::newRow("red, normal") << rgb(255, 0, 0) << TColorVision::Normal << rgb(255, 0, 0);
    QTest::newRow("red, protanopia") << rgb(255, 0, 0) << TColorVision::Protanopia << rgb(109, 95, 0);
    QTest::newRow("red, deuteranopia") << rgb(255, 0, 0) << TColorVision::Deuteranopia << rgb(163, 144, 0);
    QTest::newRow("red, tritanopia") << rgb(255, 0, 0) << TColorVision::Tritanopia << rgb(255, 0, 15);
    QTest::newRow("red, achromatopsia") << rgb(255, 0, 0) << TColorVision::Achromatopsia << rgb(127, 127, 127);
    // Here the matrix pushes linear red above 1 and linear blue below 0, so the row also needs the
    // result clamped to 0 to 255; without that the bytes would wrap.
    QTest::newRow("lime, protanopia") << rgb(0, 255, 0) << TColorVision::Protanopia << rgb(255, 229, 0);
    QTest::newRow("lime, deuteranopia") << rgb(0, 255, 0) << TColorVision::Deuteranopia << rgb(239, 214, 58);
    QTest::newRow("lime, tritanopia") << rgb(0, 255, 0) << TColorVision::Tritanopia << rgb(0, 247, 217);
    QTest::newRow("blue, tritanopia") << rgb(0, 0, 255) << TColorVision::Tritanopia << rgb(0, 107, 150);
    QTest::newRow("blue, achromatopsia") << rgb(0, 0, 255) << TColorVision::Achromatopsia << rgb(76, 76, 76);
    QTest::newRow("violet, protanopia") << rgb(128, 0, 128) << TColorVision::Protanopia << rgb(0, 61, 131);
    QTest::newRow("violet, deuteranopia") << rgb(128, 0, 128) << TColorVision::Deuteranopia << rgb(48, 75, 125);
    QTest::newRow("violet, tritanopia") << rgb(128, 0, 128) << TColorVision::Tritanopia << rgb(132, 33, 73);
    QTest::newRow("cyan, deuteranopia") << rgb(0, 255, 255) << TColorVision::Deuteranopia << rgb(208, 221, 255);
    // Each matrix row sums to 1, so equal channels come out unchanged. This row and the next catch
    // a mistyped coefficient that the saturated colours might not show.
    QTest::newRow("white stays white") << rgb(255, 255, 255) << TColorVision::Deuteranopia << rgb(255, 255, 255);
    QTest::newRow("grey stays grey") << rgb(119, 119, 119) << TColorVision::Tritanopia << rgb(119, 119, 119);
}

// Compares channel by channel instead of the packed value, because a single step of rounding in
// blue would already change the TColor by 65536.
void TestColorVision::simulate()
{
    QFETCH(TColor, color);
    QFETCH(TColorVision, vision);
    QFETCH(TColor, expected);
    // ToQColor undoes the packing on both sides, so the comparison below reads red, green and blue
    // by name.
    const QColor got = ToQColor(ColorVision::Simulate(color, vision));
    const QColor want = ToQColor(expected);
    // One step of rounding either way.
    QVERIFY2(qAbs(got.red() - want.red()) <= 1 && qAbs(got.green() - want.green()) <= 1
                 && qAbs(got.blue() - want.blue()) <= 1,
             qPrintable(QStringLiteral("%1, %2, %3").arg(got.red()).arg(got.green()).arg(got.blue())));
}

void TestColorVision::simulateImage()
{
    // A picture goes through the same simulation as a single colour, alpha kept.
    QImage image(3, 1, QImage::Format_ARGB32);
    // ARGB32 is not premultiplied, so the half-transparent lime keeps its green at 255 beside an
    // alpha of 128. The conversion must work on that stored colour and must not scale it by the
    // alpha.
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 255, 0, 128));
    image.setPixel(2, 0, qRgba(30, 60, 200, 255));
    for (TColorVision v : {TColorVision::Protanopia, TColorVision::Deuteranopia, TColorVision::Tritanopia,
                           TColorVision::Achromatopsia}) {
        const QImage seen = ColorVision::SimulateImage(image, v);
        for (int x = 0; x < 3; ++x) {
            const QRgb p = image.pixel(x, 0);
            // The reference is computed from the source pixel, not from the converted one. QRgb
            // has red in the high bytes, so it is taken apart and packed again by rgb() before
            // Simulate can read it.
            const QColor one = ToQColor(ColorVision::Simulate(rgb(qRed(p), qGreen(p), qBlue(p)), v));
            const QRgb s = seen.pixel(x, 0);
            QVERIFY(qAbs(qRed(s) - one.red()) <= 1 && qAbs(qGreen(s) - one.green()) <= 1
                    && qAbs(qBlue(s) - one.blue()) <= 1);
            QCOMPARE(qAlpha(s), qAlpha(p));
        }
    }
    // Normal vision has to leave the picture exactly as it was, with no rounding allowance.
    QCOMPARE(ColorVision::SimulateImage(image, TColorVision::Normal), image);

    // A picture the size of a pane is worked on in parts: every row of every part as Simulate
    // sees its colours (a sample of the pixels, all rows).
    QImage pane(640, 480, QImage::Format_RGB32);
    // The pattern makes neighbouring rows differ, so a part written to the wrong row would show.
    // Pixel (100, 10), for example, gets red 710 & 255 = 198, green 30 + 50 = 80 and blue 100 ^ 10
    // = 110.
    for (int y = 0; y < pane.height(); ++y)
        for (int x = 0; x < pane.width(); ++x)
            pane.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 3 + x / 2) & 255, (x ^ y) & 255));
    const QImage seenPane = ColorVision::SimulateImage(pane, TColorVision::Deuteranopia);
    // Checked before the loop, so that the pixel reads below stay inside the returned image.
    QCOMPARE(seenPane.size(), pane.size());
    // The first column moves with the row: row 0 samples x = 0, 13, 26 and row 1 samples x = 1,
    // 14, 27. Each row gets 49 or 50 samples, and 13 rows together touch each column once.
    for (int y = 0; y < pane.height(); ++y)
        for (int x = y % 13; x < pane.width(); x += 13) {
            const QRgb p = pane.pixel(x, y);
            const QColor one = ToQColor(ColorVision::Simulate(rgb(qRed(p), qGreen(p), qBlue(p)), TColorVision::Deuteranopia));
            const QRgb s = seenPane.pixel(x, y);
            QVERIFY2(qAbs(qRed(s) - one.red()) <= 1 && qAbs(qGreen(s) - one.green()) <= 1
                         && qAbs(qBlue(s) - one.blue()) <= 1,
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
}

// L runs from 0 to 100, while a and b are signed and are 0 for neutral colours. White and black
// therefore test the white point and the dark end, and the three primaries test the matrix and the
// transfer curve.
void TestColorVision::lab_data()
{
    // sRGB under D65 (the usual reference values).
    QTest::addColumn<TColor>("color");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("white") << rgb(255, 255, 255) << 100.0 << 0.0 << 0.0;
    QTest::newRow("black") << rgb(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("red") << rgb(255, 0, 0) << 53.2408 << 80.0925 << 67.2032;
    QTest::newRow("lime") << rgb(0, 255, 0) << 87.7347 << -86.1827 << 83.1793;
    QTest::newRow("blue") << rgb(0, 0, 255) << 32.2970 << 79.1875 << -107.8602;
}

// The tolerance of 0.01 is absolute and applies to each coordinate on its own; on a failure the
// message shows the three values computed.
void TestColorVision::lab()
{
    QFETCH(TColor, color);
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);
    const ColorVision::TLab lab = ColorVision::ToLab(color);
    QVERIFY2(qAbs(lab.L - L) < 0.01 && qAbs(lab.A - a) < 0.01 && qAbs(lab.B - b) < 0.01,
             qPrintable(QStringLiteral("%1 %2 %3").arg(lab.L).arg(lab.A).arg(lab.B)));
}

void TestColorVision::deltaE2000_data()
{
    // Test pairs of Sharma, Wu and Dalal (2005), numbered as in their table.
    QTest::addColumn<double>("L1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("L2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("expected");
    // Puts a pair on one line in the order of the table's columns. The order matters, since the
    // seven columns share one type and a swap would compile unnoticed.
    auto row = [](const char *name, double L1, double a1, double b1, double L2, double a2, double b2, double e) {
        QTest::newRow(name) << L1 << a1 << b1 << L2 << a2 << b2 << e;
    };
    row("1", 50.0000, 2.6772, -79.7751, 50.0000, 0.0000, -82.7485, 2.0425);
    row("2", 50.0000, 3.1571, -77.2803, 50.0000, 0.0000, -82.7485, 2.8615);
    row("3", 50.0000, 2.8361, -74.0200, 50.0000, 0.0000, -82.7485, 3.4412);
    row("4", 50.0000, -1.3802, -84.2814, 50.0000, 0.0000, -82.7485, 1.0000);
    // The first colour is neutral and has no hue angle, so the hue term must drop out instead of
    // using an arbitrary angle. Row 8 is the same pair swapped.
    row("7", 50.0000, 0.0000, 0.0000, 50.0000, -1.0000, 2.0000, 2.3669);
    row("8", 50.0000, -1.0000, 2.0000, 50.0000, 0.0000, 0.0000, 2.3669);
    // In rows 9 to 12 the hues lie almost exactly opposite. Once b2 passes 0.0010 the hue
    // difference exceeds 180 degrees and the mean hue flips to the other side, so the result jumps
    // from 7.1792 to 7.2195. Tidying the 180-degree comparison in the formula would break these
    // rows.
    row("9", 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0009, 7.1792);
    row("10", 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0010, 7.1792);
    row("11", 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0011, 7.2195);
    row("12", 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0012, 7.2195);
    // The same jump near the b axis: from 4.8045 to 4.7461 between b2 = 0.0010 and 0.0011.
    row("13", 50.0000, -0.0010, 2.4900, 50.0000, 0.0009, -2.4900, 4.8045);
    row("14", 50.0000, -0.0010, 2.4900, 50.0000, 0.0010, -2.4900, 4.8045);
    row("15", 50.0000, -0.0010, 2.4900, 50.0000, 0.0011, -2.4900, 4.7461);
    row("16", 50.0000, 2.5000, 0.0000, 50.0000, 0.0000, -2.5000, 4.3065);
    // From here to row 20 the colours are far apart, where lightness, chroma and hue contribute
    // together.
    row("17", 50.0000, 2.5000, 0.0000, 73.0000, 25.0000, -18.0000, 27.1492);
    row("18", 50.0000, 2.5000, 0.0000, 61.0000, -5.0000, 29.0000, 22.8977);
    row("19", 50.0000, 2.5000, 0.0000, 56.0000, -27.0000, -3.0000, 31.9030);
    row("20", 50.0000, 2.5000, 0.0000, 58.0000, 24.0000, 15.0000, 19.4535);
    row("21", 50.0000, 2.5000, 0.0000, 50.0000, 3.1736, 0.5854, 1.0000);
    row("25", 60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644);
    row("26", 63.0109, -31.0961, -5.8663, 62.8187, -29.7946, -4.0864, 1.2630);
    row("27", 61.2901, 3.7196, -5.3901, 61.4292, 2.2480, -4.9620, 1.8731);
    row("28", 35.0831, -44.1164, 3.7933, 35.0232, -40.0716, 1.5901, 1.8645);
    row("29", 22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373);
    row("30", 36.4612, 47.8580, 18.3852, 36.2715, 50.5065, 21.2231, 1.4146);
    row("31", 90.8027, -2.0831, 1.4410, 91.1528, -1.6435, 0.0447, 1.4441);
    row("32", 90.9257, -0.5406, -0.9208, 88.6381, -0.8985, -0.7239, 1.5381);
    row("33", 6.7747, -0.2908, -2.4247, 5.8714, -0.0985, -2.2286, 0.6377);
    row("34", 2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082);
}

// The limit of 0.00005 is half a unit in the fourth decimal, the precision of the expected values,
// so a result passes when it agrees with them to that digit.
void TestColorVision::deltaE2000()
{
    QFETCH(double, L1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, L2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, expected);
    const ColorVision::TLab x{L1, a1, b1};
    const ColorVision::TLab y{L2, a2, b2};
    QVERIFY2(qAbs(ColorVision::DeltaE2000(x, y) - expected) < 0.00005,
             qPrintable(QString::number(ColorVision::DeltaE2000(x, y), 'f', 6)));
    // The difference does not depend on the order.
    QVERIFY(qAbs(ColorVision::DeltaE2000(y, x) - expected) < 0.00005);
}

// Opacity is a percentage and alpha its value on a scale of 255, rounded: 88 gives 224.4, so 224,
// and 50 gives 127.5, so 128. The reference is the window colour blended over the scene with that
// alpha.
void TestColorVision::chatWindowReference_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<TColor>("reference");
    QTest::addColumn<int>("alpha");
    // The default is the chat view's game window: (10, 10, 12) at alpha 224 over the scene.
    QTest::newRow("default") << TChatWindowBack::DefaultColor << 88 << rgb(18, 18, 20) << 224;
    QTest::newRow("solid") << rgb(40, 0, 0) << 100 << rgb(40, 0, 0) << 255;
    QTest::newRow("clear: the scene") << rgb(255, 255, 255) << 0 << TChatWindowBack::SceneColor << 0;
    QTest::newRow("half white") << rgb(255, 255, 255) << 50 << rgb(166, 166, 167) << 128;
    // Without the limit, 150 percent would give an alpha of 382, outside the range of a colour
    // channel.
    QTest::newRow("opacity above 100 counts as 100") << rgb(40, 0, 0) << 150 << rgb(40, 0, 0) << 255;
}

// These comparisons are exact. Fill() is checked as well, so the colour used for painting and the
// one used for calculating cannot drift apart in their alpha.
void TestColorVision::chatWindowReference()
{
    QFETCH(TColor, color);
    QFETCH(int, opacity);
    QFETCH(TColor, reference);
    QFETCH(int, alpha);
    const TChatWindowBack back{color, opacity};
    QCOMPARE(back.Reference(), reference);
    QCOMPARE(back.Alpha(), alpha);
    QCOMPARE(back.Fill().alpha(), alpha);
}

// A pair counts as look-alike only if it is distinct to normal vision and close under the given
// deficiency. The rows that expect false cover the ways to miss one of these two conditions.
void TestColorVision::lookAlike_data()
{
    QTest::addColumn<TColor>("a");
    QTest::addColumn<TColor>("b");
    QTest::addColumn<TColorVision>("vision");
    QTest::addColumn<bool>("expected");
    // Red and green-brown, the classic confusion of red-green deficiencies.
    const TColor red = rgb(220, 40, 20);
    const TColor olive = rgb(120, 130, 0);
    QTest::newRow("red and olive, deuteranopia") << red << olive << TColorVision::Deuteranopia << true;
    QTest::newRow("red and olive, normal") << red << olive << TColorVision::Normal << false;
    QTest::newRow("red and olive, tritanopia") << red << olive << TColorVision::Tritanopia << false;
    // Same luminance, different hue: one grey without colour vision.
    QTest::newRow("red and its grey, achromatopsia") << rgb(255, 0, 0) << rgb(127, 127, 127)
                                                     << TColorVision::Achromatopsia << true;
    // Identical colours are no mix-up caused by a deficiency, so a distance of zero must not be
    // reported.
    QTest::newRow("the same colour on purpose") << red << red << TColorVision::Deuteranopia << false;
    // Nearly the same to everyone: a shade, not a mix-up.
    QTest::newRow("two shades of white") << rgb(255, 255, 255) << rgb(245, 245, 240)
                                         << TColorVision::Achromatopsia << false;
}

// Asked both ways round, because the answer must not depend on which colour comes first.
void TestColorVision::lookAlike()
{
    QFETCH(TColor, a);
    QFETCH(TColor, b);
    QFETCH(TColorVision, vision);
    QFETCH(bool, expected);
    QCOMPARE(ColorVision::LookAlike(a, b, vision), expected);
    QCOMPARE(ColorVision::LookAlike(b, a, vision), expected);
}

// The moc file has to be included after this because the Q_OBJECT class is defined in a source
// file, not in a header.
QTEST_MAIN(TestColorVision)
#include "tst_colorvision.moc"
