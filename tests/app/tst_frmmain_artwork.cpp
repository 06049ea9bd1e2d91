// SPDX-License-Identifier: MIT
// The main window's artwork: the glyphs of its image list and the built-in background picture.

#include "Artwork.h"
#include "ScriptedModalHost.h"
#include "frmMain.h"

#include <QAction>
#include <QTest>

#include <cmath>

namespace {

// Relative luminance of a colour as the WCAG contrast formula uses it.
double luminance(double r, double g, double b)
{
    auto channel = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double contrast(double l1, double l2)
{
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

} // namespace

class TestFrmMainArtwork : public QObject {
    Q_OBJECT
private slots:
    void swatches_data();
    void swatches();
    void drawnGlyphsSharpAtDoubleScale_data();
    void drawnGlyphsSharpAtDoubleScale();
    void glyphsAllDiffer();
    void iconsCarryBothScales();
    void backgroundPicture();
};

void TestFrmMainArtwork::swatches_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("scale");
    const std::pair<int, QColor> swatches[] = {
        {0, QColor(184, 168, 136)}, {1, QColor(47, 41, 32)},     {2, QColor(0, 0, 0)},
        {3, QColor(255, 0, 0)},     {4, QColor(255, 153, 0)},    {5, QColor(255, 255, 0)},
        {6, QColor(0, 255, 0)},     {7, QColor(152, 255, 255)},  {8, QColor(0, 0, 255)},
        {9, QColor(0, 0, 63)},      {10, QColor(128, 0, 128)},   {11, QColor(255, 255, 255)},
    };
    for (int scale : {1, 2})
        for (const auto &[index, colour] : swatches)
            QTest::addRow("%d at %dx", index, scale) << index << colour << scale;
}

void TestFrmMainArtwork::swatches()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QFETCH(int, scale);
    const QImage image = Artwork::GlyphImage(index, scale);
    QCOMPARE(image.size(), QSize(16 * scale, 16 * scale));
    QCOMPARE(image.devicePixelRatio(), qreal(scale));
    QCOMPARE(ToQColor(Artwork::SwatchColor(index)), colour);
    const QRgb light = qRgb(192, 192, 192), dark = qRgb(64, 64, 64);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            QRgb expected = colour.rgb();
            if (x == 15 || y == 15)
                expected = dark;
            else if (x == 0 || y == 0)
                expected = light;
            // Every device pixel of the logical pixel.
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    QCOMPARE(image.pixel(x * scale + dx, y * scale + dy), expected);
        }
    }
}

void TestFrmMainArtwork::drawnGlyphsSharpAtDoubleScale_data()
{
    QTest::addColumn<int>("index");
    for (int i = Artwork::giOpenFolder; i < Artwork::GlyphCount; ++i)
        QTest::addRow("%d", i) << i;
}

void TestFrmMainArtwork::drawnGlyphsSharpAtDoubleScale()
{
    QFETCH(int, index);
    const QImage single = Artwork::GlyphImage(index, 1);
    const QImage twice = Artwork::GlyphImage(index, 2);
    int opaque = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb p = single.pixel(x, y);
            if (qAlpha(p) != 0 && qAlpha(p) != 255)
                QFAIL("a half-transparent pixel: the edge is smoothed");
            opaque += qAlpha(p) == 255;
            // No blur: each pixel becomes a 2 x 2 block of the same colour.
            for (int d = 0; d < 4; ++d)
                QCOMPARE(twice.pixel(2 * x + d % 2, 2 * y + d / 2), p);
        }
    }
    // Something recognisable: a good part of the square is drawn.
    QVERIFY2(opaque >= 40, qPrintable(QString::number(opaque)));
}

void TestFrmMainArtwork::glyphsAllDiffer()
{
    for (int i = 0; i < Artwork::GlyphCount; ++i)
        for (int j = i + 1; j < Artwork::GlyphCount; ++j)
            QVERIFY2(Artwork::GlyphImage(i, 1) != Artwork::GlyphImage(j, 1),
                     qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
    // The greyed folder and diskette have no colour.
    for (int i : {Artwork::giOpenFolderGrey, Artwork::giDisketteGrey}) {
        const QImage image = Artwork::GlyphImage(i, 1);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
            }
    }
}

void TestFrmMainArtwork::iconsCarryBothScales()
{
    TScriptedModalHost host;
    TfrmMain frm;
    // The window's image list.
    const QList<QIcon> iml16 = Artwork::ImageList16();
    QCOMPARE(iml16.size(), 25);
    for (int i = 0; i < iml16.size(); ++i) {
        for (int scale : {1, 2}) {
            QImage shown = iml16[i].pixmap(QSize(16, 16), qreal(scale)).toImage();
            QCOMPARE(shown.size(), QSize(16 * scale, 16 * scale));
            QImage drawn = Artwork::GlyphImage(i, scale);
            shown.setDevicePixelRatio(1);
            drawn.setDevicePixelRatio(1);
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                     drawn.convertToFormat(QImage::Format_ARGB32));
        }
    }
    // A disabled "&Save" shows the greyed diskette.
    QImage disabled = frm.findChild<QAction *>(QStringLiteral("mnoSave"))->icon().pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.convertToFormat(QImage::Format_ARGB32),
             Artwork::GlyphImage(Artwork::giDisketteGrey, 1).convertToFormat(QImage::Format_ARGB32));
}

void TestFrmMainArtwork::backgroundPicture()
{
    const QImage picture = Artwork::BackgroundPicture(1.0);
    QCOMPARE(picture.size(), QSize(640, 480));
    const QImage sharp = Artwork::BackgroundPicture(2.0);
    QCOMPARE(sharp.size(), QSize(1280, 960));
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(640, 480));
    // Drawn the same on every run.
    QCOMPARE(Artwork::BackgroundPicture(1.0), picture);
    // Drawn into a larger image, the picture ends at its own edges (trees of the scene reach
    // past them) and the rest stays black.
    QImage larger = Artwork::RenderBackgroundPicture(QSize(700, 520), QRectF(0, 0, 640, 480), 1.0);
    QCOMPARE(larger.size(), QSize(700, 520));
    QCOMPARE(larger.copy(0, 0, 640, 480), picture);
    for (int y = 0; y < larger.height(); ++y)
        for (int x = y < 480 ? 640 : 0; x < larger.width(); ++x)
            QVERIFY2((larger.pixel(x, y) & 0xFFFFFF) == 0, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));

    // Under the example label's place both light and dark chat text stay readable: the
    // average colour there keeps a contrast of at least 3:1 to white and to black.
    double r = 0, g = 0, b = 0;
    const QRect label(146, 337, 339, 132);
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    const double n = double(label.width()) * label.height();
    const double l = luminance(r / n, g / n, b / n);
    QVERIFY2(contrast(l, 1.0) >= 3.0, qPrintable(QString::number(contrast(l, 1.0))));
    QVERIFY2(contrast(l, 0.0) >= 3.0, qPrintable(QString::number(contrast(l, 0.0))));
}

QTEST_MAIN(TestFrmMainArtwork)
#include "tst_frmmain_artwork.moc"
