// SPDX-License-Identifier: MIT
// The preview's picture control: the picture covers the whole control, scaled by one factor and
// centred, cropped where the proportions differ; the built-in picture is drawn for the size and
// pixel ratio it is shown at; the colour vision applies to what is shown.

#include "Artwork.h"
#include "ColorVision.h"
#include "PreviewPane.h"

#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <functional>

namespace {

// Nine cells of 20 x 10 pixels, three by three, each of its own colour: a 60 x 30 picture.
constexpr int kCellW = 20, kCellH = 10;
const QRgb kCells[9] = {
    qRgb(200, 30, 30),  qRgb(30, 160, 40),  qRgb(40, 60, 210),   //
    qRgb(220, 200, 40), qRgb(20, 180, 190), qRgb(120, 60, 20),   //
    qRgb(250, 250, 250), qRgb(10, 10, 10),  qRgb(150, 150, 90),  //
};
// What shows where the control does not paint.
const QRgb kBare = qRgb(255, 0, 255);

QImage cellPicture()
{
    QImage picture(3 * kCellW, 3 * kCellH, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, kCells[(y / kCellH) * 3 + x / kCellW]);
    return picture;
}

// A colour as the control shows it under a vision.
QRgb seen(QRgb colour, TColorVision vision)
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.setPixel(0, 0, colour);
    return ColorVision::SimulateImage(one, vision).pixel(0, 0) & 0xFFFFFF;
}

// The control on its own, at a size, with a background that shows where it does not paint.
void prepare(TPictureBox &box, const QSize &size)
{
    QPalette pal = box.palette();
    pal.setColor(QPalette::Window, QColor(kBare));
    box.setPalette(pal);
    box.setAutoFillBackground(true);
    box.resize(size);
}

QImage grabbed(TPictureBox &box)
{
    QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The control painted into an image at a device pixel ratio.
QImage rendered(TPictureBox &box, qreal dpr)
{
    QImage image(box.size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(kBare);
    box.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class TestPreviewPane : public QObject {
    Q_OBJECT
private slots:
    void loadedPictureCovers_data();
    void loadedPictureCovers();
    void builtinPictureCoversSharp_data();
    void builtinPictureCoversSharp();
    void pictureRectChanges();
};

void TestPreviewPane::loadedPictureCovers_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<TColorVision>("vision");
    QTest::addColumn<QRectF>("pictureRect");
    // The cells seen at the top-left, top-right, bottom-left and bottom-right corners and at the
    // centre.
    QTest::addColumn<QList<int>>("cells");

    // Wider than the picture: the full width, the middle row; top and bottom are cropped.
    QTest::newRow("wider") << QSize(400, 50) << 1.0 << TColorVision::Normal << QRectF(0, -75, 400, 200)
                           << QList<int>{3, 5, 3, 5, 4};
    // Taller: the full height, the middle column; left and right are cropped.
    QTest::newRow("taller") << QSize(60, 240) << 1.0 << TColorVision::Normal << QRectF(-210, 0, 480, 240)
                            << QList<int>{1, 1, 7, 7, 4};
    QTest::newRow("same proportions, larger") << QSize(120, 60) << 1.0 << TColorVision::Normal
                                              << QRectF(0, 0, 120, 60) << QList<int>{0, 2, 6, 8, 4};
    QTest::newRow("same proportions, smaller") << QSize(30, 15) << 1.0 << TColorVision::Normal
                                               << QRectF(0, 0, 30, 15) << QList<int>{0, 2, 6, 8, 4};
    QTest::newRow("wider, deuteranopia") << QSize(400, 50) << 1.0 << TColorVision::Deuteranopia
                                         << QRectF(0, -75, 400, 200) << QList<int>{3, 5, 3, 5, 4};
    QTest::newRow("taller, achromatopsia") << QSize(60, 240) << 1.0 << TColorVision::Achromatopsia
                                           << QRectF(-210, 0, 480, 240) << QList<int>{1, 1, 7, 7, 4};
    // A fractional pixel ratio and an odd width: the edges are covered all the same.
    QTest::newRow("wider, odd width, 1.25x") << QSize(401, 50) << 1.25 << TColorVision::Normal
                                             << QRectF(0, -(401 * 0.5 - 50) / 2, 401, 401 * 0.5)
                                             << QList<int>{3, 5, 3, 5, 4};
}

void TestPreviewPane::loadedPictureCovers()
{
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QFETCH(TColorVision, vision);
    QFETCH(QRectF, pictureRect);
    QFETCH(QList<int>, cells);

    TPictureBox box;
    prepare(box, QSize(100, 100));
    box.SetPicture(cellPicture());
    QCOMPARE(box.PictureSize(), QSize(60, 30));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Painted once at another size and vision first: what is kept must follow the changes.
    grabbed(box);
    box.resize(size);
    box.SetColorVision(vision);
    QCOMPARE(box.PictureRect(), pictureRect);
    QCOMPARE(box.PictureRect(size), pictureRect);

    const QImage image = dpr == 1.0 ? grabbed(box) : rendered(box, dpr);
    QCOMPARE(image.size(), size * dpr);
    const int w = image.width(), h = image.height();
    const QPoint corners[5] = {{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}, {w / 2, h / 2}};
    for (int i = 0; i < 5; ++i)
        QVERIFY2((image.pixel(corners[i]) & 0xFFFFFF) == seen(kCells[cells[i]], vision),
                 qPrintable(QStringLiteral("point %1: %2").arg(i).arg(image.pixel(corners[i]) & 0xFFFFFF, 6, 16)));
    // Nothing of the control is left bare.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (kBare & 0xFFFFFF))
                QFAIL(qPrintable(QStringLiteral("bare at %1, %2").arg(x).arg(y)));

    // The mapping puts the picture's centre on the control's centre and goes both ways.
    QCOMPARE(box.MapFromPicture(QPointF(30, 15)), QPointF(size.width() / 2.0, size.height() / 2.0));
    for (const QPointF p : {QPointF(0, 0), QPointF(60, 30), QPointF(13, 27)}) {
        const QPointF there = box.MapFromPicture(p);
        QCOMPARE(there, pictureRect.topLeft() + p * (pictureRect.width() / 60));
        QCOMPARE(box.MapToPicture(there), p);
    }
}

void TestPreviewPane::builtinPictureCoversSharp_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    // The part of the built-in picture rendered for twice its size that the control shows, in
    // device pixels.
    QTest::addColumn<QRect>("part");

    QTest::newRow("natural size, 2x") << QSize(640, 480) << 2.0 << QRect(0, 0, 1280, 960);
    QTest::newRow("twice the size") << QSize(1280, 960) << 1.0 << QRect(0, 0, 1280, 960);
    QTest::newRow("wider") << QSize(1280, 400) << 1.0 << QRect(0, 280, 1280, 400);
    QTest::newRow("taller") << QSize(800, 960) << 1.0 << QRect(240, 0, 800, 960);
    QTest::newRow("taller, 2x") << QSize(400, 480) << 2.0 << QRect(240, 0, 800, 960);
}

void TestPreviewPane::builtinPictureCoversSharp()
{
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QFETCH(QRect, part);

    TPictureBox box;
    prepare(box, size);
    QVERIFY(box.HasBuiltinPicture());
    QCOMPARE(box.PictureSize(), QSize(640, 480));
    // Drawn for the size and ratio it is shown at, not an enlarged copy of a smaller rendering.
    QImage expected = Artwork::BackgroundPicture(2.0).copy(part).convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(1);
    const QImage image = rendered(box, dpr);
    QCOMPARE(image.size(), part.size());
    // The same rendering up to a step of gradient rounding where the picture is shifted.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y), b = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2
                || std::abs(qBlue(a) - qBlue(b)) > 2)
                QFAIL(qPrintable(QStringLiteral("differs at %1, %2: %3 for %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(a & 0xFFFFFF, 6, 16)
                                     .arg(b & 0xFFFFFF, 6, 16)));
        }
}

void TestPreviewPane::pictureRectChanges()
{
    TPictureBox box;
    prepare(box, QSize(320, 240));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &TPictureBox::PictureRectChanged);

    struct TStep {
        const char *Name;
        std::function<void()> Act;
        QRectF Before, After; // empty After: no signal
    };
    const TStep steps[] = {
        {"wider", [&] { box.resize(640, 240); }, QRectF(0, 0, 320, 240), QRectF(0, -120, 640, 480)},
        {"same size again", [&] { box.resize(640, 240); }, {}, {}},
        {"another picture", [&] { box.SetPicture(cellPicture()); }, QRectF(0, -120, 640, 480),
         QRectF(0, -40, 640, 320)},
        {"a picture of the same size", [&] { box.SetPicture(cellPicture()); }, {}, {}},
        {"the built-in picture again", [&] { box.SetPicture(QImage()); }, QRectF(0, -40, 640, 320),
         QRectF(0, -120, 640, 480)},
    };
    for (const TStep &step : steps) {
        spy.clear();
        step.Act();
        if (step.After.isEmpty()) {
            QVERIFY2(spy.isEmpty(), step.Name);
            continue;
        }
        QVERIFY2(spy.size() == 1, step.Name);
        QCOMPARE(spy[0][0].toRectF(), step.Before);
        QCOMPARE(spy[0][1].toRectF(), step.After);
        QCOMPARE(box.PictureRect(), step.After);
    }
}

QTEST_MAIN(TestPreviewPane)
#include "tst_previewpane.moc"
