// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// Pictures drawn at start-up, kept in the user's cache folder so that the next start with the
// same window reads them instead of drawing them again. A picture is named by what it was drawn
// from (its size, device pixel ratio, colour vision) and by the program that drew it, so a
// program of another build never takes an older drawing. Anything that does not read back
// exactly as written is no picture: the caller then draws it.
class TPictureCache {
public:
    // folder empty: nothing is cached.
    explicit TPictureCache(QString folder = QString());

    bool IsOn() const { return !FFolder.isEmpty(); }
    // The picture stored under name, or a null image. Its pixels may be the file itself,
    // mapped: a picture kept for longer than a moment is copied (QImage::copy), so that nothing
    // done to the file later can reach it.
    QImage Read(const QString &name) const;
    // Stores picture under name, replacing it whole or not at all; failures are ignored (the
    // next start draws again). Keeps the few pictures written last and removes the rest.
    void Write(const QString &name, const QImage &picture) const;
    // A name for a picture drawn from what the arguments say, by this program.
    static QString Name(const QString &what);

    static constexpr int Kept = 4;

private:
    QString Path(const QString &name) const;
    void RemoveOld() const;

    QString FFolder;
};
