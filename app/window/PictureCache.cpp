// SPDX-License-Identifier: MIT
#include "PictureCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>
#include <memory>

namespace {

// The file: a fixed header, then the image's lines as they are in memory.
constexpr char kMagic[8] = {'P', 'a', 'l', 'P', 'i', 'c', '1', '\n'};
// The formats a drawing comes in: four bytes a pixel, stored as they are.
bool Stored(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}
constexpr int kMaxSide = 16384;

struct THeader {
    char Magic[8];
    quint32 Width;
    quint32 Height;
    quint32 BytesPerLine;
    quint32 DevicePixelRatio1000;
    quint32 Format;
};

const QString kSuffix = QStringLiteral(".pic");

} // namespace

TPictureCache::TPictureCache(QString folder)
    : FFolder(std::move(folder))
{
}

QString TPictureCache::Name(const QString &what)
{
    // The program file, by its size and time: a new build draws anew.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString drawnBy = QStringLiteral("%1 %2 %3")
                                .arg(QCoreApplication::applicationVersion())
                                .arg(program.size())
                                .arg(program.lastModified().toMSecsSinceEpoch());
    const QByteArray hash =
        QCryptographicHash::hash((drawnBy + QLatin1Char('|') + what).toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(hash.toHex().left(24));
}

QString TPictureCache::Path(const QString &name) const
{
    return FFolder + QLatin1Char('/') + name + kSuffix;
}

QImage TPictureCache::Read(const QString &name) const
{
    if (!IsOn())
        return {};
    auto file = std::make_unique<QFile>(Path(name));
    if (!file->open(QIODevice::ReadOnly))
        return {};
    THeader header{};
    if (file->read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.Magic, kMagic, sizeof kMagic) != 0)
        return {};
    const quint32 width = qFromLittleEndian(header.Width);
    const quint32 height = qFromLittleEndian(header.Height);
    const quint32 bytesPerLine = qFromLittleEndian(header.BytesPerLine);
    const quint32 ratio = qFromLittleEndian(header.DevicePixelRatio1000);
    const quint32 format = qFromLittleEndian(header.Format);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || ratio == 0 || ratio > 16000
        || format >= QImage::NImageFormats || !Stored(QImage::Format(format)))
        return {};
    // The lines as an image lays them out: four bytes a pixel, nothing between them.
    const qint64 bytes = qint64(bytesPerLine) * height;
    if (bytesPerLine != width * 4 || file->size() != qint64(sizeof header) + bytes)
        return {};
    // The lines are mapped, not read: the system hands over the pages it holds for the file,
    // without copying them into fresh memory that it would first have to clear. The image
    // closes the file when it goes.
    QImage picture;
    if (uchar *lines = file->map(sizeof header, bytes)) {
        // Read-only: an image that is painted on copies itself first.
        picture = QImage(
            static_cast<const uchar *>(lines), int(width), int(height), bytesPerLine, QImage::Format(format),
            [](void *mapped) { delete static_cast<QFile *>(mapped); }, file.get());
        if (picture.isNull())
            return {};
        file.release();
    } else {
        picture = QImage(int(width), int(height), QImage::Format(format));
        if (picture.isNull() || file->read(reinterpret_cast<char *>(picture.bits()), bytes) != bytes)
            return {};
    }
    picture.setDevicePixelRatio(ratio / 1000.0);
    return picture;
}

void TPictureCache::Write(const QString &name, const QImage &picture) const
{
    if (!IsOn() || picture.isNull() || picture.width() > kMaxSide || picture.height() > kMaxSide)
        return;
    const QImage image =
        Stored(picture.format()) ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!QDir().mkpath(FFolder))
        return;
    THeader header{};
    std::memcpy(header.Magic, kMagic, sizeof kMagic);
    header.Width = qToLittleEndian(quint32(image.width()));
    header.Height = qToLittleEndian(quint32(image.height()));
    header.BytesPerLine = qToLittleEndian(quint32(image.bytesPerLine()));
    header.DevicePixelRatio1000 = qToLittleEndian(quint32(qRound(image.devicePixelRatio() * 1000)));
    header.Format = qToLittleEndian(quint32(image.format()));
    QSaveFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(reinterpret_cast<const char *>(&header), sizeof header) != qint64(sizeof header)
        || file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()
        || !file.commit())
        return;
    RemoveOld();
}

void TPictureCache::RemoveOld() const
{
    // The newest first; what a start left half written (a save file's temporary) goes too.
    const QFileInfoList files = QDir(FFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
    int kept = 0;
    for (const QFileInfo &file : files) {
        if (file.fileName().endsWith(kSuffix) && kept < Kept) {
            ++kept;
            continue;
        }
        if (file.fileName().endsWith(kSuffix) || file.lastModified().secsTo(QDateTime::currentDateTime()) > 60)
            QFile::remove(file.absoluteFilePath());
    }
}
