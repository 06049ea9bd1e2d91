// SPDX-License-Identifier: MIT
// The drawings kept for the next start: read back exactly as written, anything else is no
// picture, only the newest few stay, and a start that reads one shows what drawing would.

#include "PictureCache.h"
#include "PreviewPane.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks a disk cache of rendered pictures, first through its own Read, Write and Name, then
// through the picture control that uses it. A generated pattern is written and read back, the
// stored file is damaged or its time changed from outside, and the cache must then return the same
// pixels or a null image. The tests that touch the disk work in a temporary folder of their own,
// so none depends on what another left behind. The last test paints the control off screen with
// and without a cache and compares the images.
QImage sample(const QSize &size, QImage::Format format, qreal dpr)
{
    QImage image(size, format);
    // Each channel follows x and y differently, so swapped channels, shifted rows or a mirrored
    // picture show up in a comparison. At 37 x 23 the largest values are 252, 242 and 174, so no
    // channel wraps past 255.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7, y * 11, (x + y) * 3));
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage shown(TPictureBox &box)
{
    QImage image(box.size(), QImage::Format_RGB32);
    // Paints the box straight into the image, so it never has to be shown on screen.
    box.render(&image);
    return image;
}

} // namespace

class TestPictureCache : public QObject {
    Q_OBJECT
private slots:
    void readsBackWhatWasWritten_data();
    void readsBackWhatWasWritten();
    void damagedFileIsNoPicture_data();
    void damagedFileIsNoPicture();
    void keepsTheNewest();
    void namesDifferByWhatWasDrawn();
    void startShowsTheKeptDrawing();
};

void TestPictureCache::readsBackWhatWasWritten_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("RGB32, 1x") << QImage::Format_RGB32 << 1.0;
    QTest::newRow("premultiplied, 1.5x") << QImage::Format_ARGB32_Premultiplied << 1.5;
    QTest::newRow("other format, stored premultiplied") << QImage::Format_RGB888 << 2.0;
}

// Takes one picture through write, read, change and overwrite, in that order, since each later
// check relies on the file left by the step before.
void TestPictureCache::readsBackWhatWasWritten()
{
    QFETCH(QImage::Format, format);
    QFETCH(qreal, dpr);
    QTemporaryDir dir;
    const TPictureCache cache(dir.filePath(QStringLiteral("pictures")));
    const QImage picture = sample(QSize(37, 23), format, dpr);
    QVERIFY(cache.Read(QStringLiteral("a")).isNull());
    cache.Write(QStringLiteral("a"), picture);
    const QImage back = cache.Read(QStringLiteral("a"));
    QCOMPARE(back.size(), picture.size());
    QCOMPARE(back.devicePixelRatio(), dpr);
    // Both sides are converted because the format read back may differ from the one written, as in
    // the RGB888 row; only the pixels have to agree.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    // What was read stays as it was: painting on it changes neither the file nor another
    // reading, and a picture written over the file later does not reach it.
    QImage painted = back;
    // The copy shares its pixels with the image read until the painter detaches it. The unnamed
    // painter ends with this statement, so the drawing is finished before the next read.
    QPainter(&painted).fillRect(QRect(0, 0, 5, 5), Qt::red);
    const QImage again = cache.Read(QStringLiteral("a"));
    QCOMPARE(again.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    // Same size but upside down, so an image still tied to the file would change its pixels.
    cache.Write(QStringLiteral("a"), sample(QSize(37, 23), QImage::Format_RGB32, 1.0).mirrored());
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    // Off: nothing is read or written.
    const TPictureCache off;
    off.Write(QStringLiteral("a"), picture);
    QVERIFY(off.Read(QStringLiteral("a")).isNull());
}

void TestPictureCache::damagedFileIsNoPicture_data()
{
    // The number of bytes to keep: -1 drops just the last one, and a number at or above the file's
    // size keeps them all, as 0x7FFFFFFF does here.
    QTest::addColumn<int>("cut");
    // The index of the byte that gets one bit inverted, or -1 for none.
    QTest::addColumn<int>("flip");
    QTest::newRow("empty") << 0 << -1;
    QTest::newRow("header only, half") << 12 << -1;
    QTest::newRow("one byte short") << -1 << -1;
    QTest::newRow("wrong mark") << 0x7FFFFFFF << 0;
    QTest::newRow("width huge") << 0x7FFFFFFF << 11;
    QTest::newRow("bytes per line wrong") << 0x7FFFFFFF << 16;
    QTest::newRow("unknown format") << 0x7FFFFFFF << 24;
}

void TestPictureCache::damagedFileIsNoPicture()
{
    QFETCH(int, cut);
    QFETCH(int, flip);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    const TPictureCache cache(folder);
    cache.Write(QStringLiteral("a"), sample(QSize(8, 8), QImage::Format_RGB32, 1.0));
    QFile file(folder + QStringLiteral("/a.pic"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (cut == -1)
        bytes.chop(1);
    else if (cut < bytes.size())
        bytes.truncate(cut);
    if (flip >= 0)
        bytes[flip] = char(bytes[flip] ^ 0x40);
    QVERIFY(file.resize(0));
    // Reading left the position at the old end and resizing does not move it; without the seek the
    // bytes would land behind a gap.
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    // Closing flushes the buffered bytes, so the cache reads the damaged file in full.
    file.close();
    QVERIFY(cache.Read(QStringLiteral("a")).isNull());
}

void TestPictureCache::keepsTheNewest()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    const TPictureCache cache(folder);
    // The leftover is put there before the first Write, so the test has to create the folder
    // itself.
    QVERIFY(QDir().mkpath(folder));
    // What an ended start left half written goes once it is old.
    QFile left(folder + QStringLiteral("/a.pic.Xy1234"));
    QVERIFY(left.open(QIODevice::WriteOnly));
    QVERIFY(left.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    left.close();
    for (int i = 0; i < TPictureCache::Kept + 2; ++i) {
        const QString name = QString::number(i);
        cache.Write(name, sample(QSize(4, 4), QImage::Format_RGB32, 1.0));
        QFile written(folder + QLatin1Char('/') + name + QStringLiteral(".pic"));
        QVERIFY(written.open(QIODevice::ReadWrite));
        // Files written in quick succession could carry equal times. Stamping them 100, 99, 98
        // seconds back and so on makes the order certain, with picture 0 the oldest.
        QVERIFY(written.setFileTime(QDateTime::currentDateTime().addSecs(i - 100), QFileDevice::FileModificationTime));
    }
    // Counts every file, so the half-written leftover must be gone as well as the two surplus
    // pictures.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), TPictureCache::Kept);
    QVERIFY(cache.Read(QStringLiteral("0")).isNull());
    QVERIFY(!cache.Read(QString::number(TPictureCache::Kept + 1)).isNull());
}

void TestPictureCache::namesDifferByWhatWasDrawn()
{
    const QString a = TPictureCache::Name(QStringLiteral("built-in 400x300 @1 vision 0"));
    QCOMPARE(a, TPictureCache::Name(QStringLiteral("built-in 400x300 @1 vision 0")));
    QVERIFY(a != TPictureCache::Name(QStringLiteral("built-in 400x301 @1 vision 0")));
    // A plain file name.
    QVERIFY(!a.contains(QLatin1Char('/')) && !a.contains(QLatin1Char(' ')) && !a.isEmpty());
}

void TestPictureCache::startShowsTheKeptDrawing()
{
    // Two starts with the same window: the first draws and keeps the picture, the second reads
    // it; both show what a box without a cache draws.
    QTemporaryDir dir;
    const TPictureCache cache(dir.filePath(QStringLiteral("pictures")));
    const QSize size(333, 222);
    QImage first;
    // The box is destroyed after each pass, so only the folder carries anything from the first
    // start to the second.
    for (int start = 0; start < 2; ++start) {
        TPictureBox box;
        box.SetAheadCache(cache);
        box.resize(size);
        const QImage image = shown(box);
        if (start == 0)
            first = image;
        else
            QCOMPARE(image, first);
        // Still one file after the second pass: the same window asks for the same name and adds no
        // other picture.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("pictures"))).entryList(QDir::Files).size(), 1);
    }
    TPictureBox plain;
    plain.resize(size);
    QCOMPARE(shown(plain), first);
}

QTEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
