// SPDX-License-Identifier: MIT
#include "ORVUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr QChar kCode1(1);

QString trimmedControl(const QString &s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first).unicode() <= 32)
        ++first;
    while (last > first && s.at(last - 1).unicode() <= 32)
        --last;
    return s.mid(first, last - first);
}

} // namespace

int RedOf(TColor color)
{
    return int(ColorToRGB(color) & 0xFF);
}

int GreenOf(TColor color)
{
    return int((ColorToRGB(color) >> 8) & 0xFF);
}

int BlueOf(TColor color)
{
    return int((ColorToRGB(color) >> 16) & 0xFF);
}

QString AppDirectory()
{
    QString exe;
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        exe = self.canonicalFilePath();
    if (exe.isEmpty() && QCoreApplication::instance())
        exe = QCoreApplication::applicationFilePath();
    QString dir = exe.isEmpty() ? QDir::currentPath() : QFileInfo(exe).absolutePath();
    dir = trimmedControl(QDir::toNativeSeparators(dir));
    if (!dir.endsWith(QDir::separator()))
        dir += QDir::separator();
    return dir;
}

int PosOrAfterEnd(const QString &subStr, const QString &s)
{
    if (!subStr.isEmpty()) {
        const qsizetype at = s.indexOf(subStr);
        if (at >= 0)
            return int(at) + 1;
    }
    return int(s.size()) + 1;
}

QString StripAmpersands(const QString &caption, bool strip)
{
    if (!strip)
        return caption;
    QString s = caption;
    s.replace(QStringLiteral("&&"), QString(kCode1));
    s.remove(QLatin1Char('&'));
    s.replace(kCode1, QLatin1Char('&'));
    return s;
}

void SplitAtAccel(const QString &caption, QString &before, QString &accel, QString &after,
                  bool keepMarkers)
{
    QString s = caption;
    s.replace(QStringLiteral("&&"), QString(kCode1));
    const QString literal = keepMarkers ? QStringLiteral("&&") : QStringLiteral("&");
    auto restore = [&](QString t) {
        t.replace(kCode1, literal);
        return t;
    };

    const qsizetype marker = s.lastIndexOf(QLatin1Char('&'));
    if (marker < 0) {
        before = restore(s);
        accel.clear();
        after.clear();
        return;
    }
    QString head = s.left(marker);
    head.remove(QLatin1Char('&'));
    before = restore(head);
    const bool hasChar = marker + 1 < s.size();
    const QString c = hasChar ? restore(QString(s.at(marker + 1))) : QString();
    accel = keepMarkers ? QStringLiteral("&") + c : c;
    after = hasChar ? restore(s.mid(marker + 2)) : QString();
}
