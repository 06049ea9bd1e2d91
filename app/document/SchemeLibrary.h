// SPDX-License-Identifier: MIT
#pragma once
// The player's own color schemes: one colour set file per scheme (the format ExportColorSet
// writes, so each is also a file to import or share) in one folder, "schemes" beside the
// options file.
//
// A scheme's file name is made from its name and gives the name back: characters that a file
// name cannot hold on any system (path separators, "<>:\"|?*", control characters), "%" itself,
// a leading dot and trailing dots or blanks are written as "%XX" (their code in hexadecimal), and
// a name that Windows reserves for a device ("CON", "nul", "COM1" ...) has its first letter
// written so; the file ends in ".ini". So "../x" is "%2E.%2Fx.ini", and a name never leads
// out of the folder. A file put into the folder by hand is listed under its file name.
//
// Names are compared without regard to letter case (as Windows compares file names): "Soft"
// and "soft" are one scheme. Every failure throws palinor::Exception with a message that names
// the scheme and says why (a name in use, a full disk, a folder without write permission);
// nothing is changed then.

#include "ORVColor.h"

#include <QList>
#include <QPair>
#include <QString>

class TSchemeLibrary {
public:
    // The longest name a scheme may have, in characters.
    static constexpr int MaxNameLength = 80;

    struct TEntry {
        QString Name;     // as the player gave it
        QString FileName; // the absolute path of its file
    };

    explicit TSchemeLibrary(QString folder);

    const QString &Folder() const { return FFolder; }

    // The schemes in the folder, sorted by name as the player's language sorts; empty when the
    // folder does not exist yet.
    QList<TEntry> List() const;
    // Whether a scheme of this name (any letter case) exists.
    bool Contains(const QString &name) const;
    // Why name cannot name a new scheme ("" when it can): empty, too long, or in use (an
    // existing scheme's own name is not in use for itself when except names it).
    QString NameProblem(const QString &name, const QString &except = QString()) const;

    // The colours of the scheme (slot n for n from 1 to its slot count).
    QList<QPair<int, TColor>> Load(const QString &name) const;
    // Saves colors (entry i for slot i + 1) as the scheme name, creating the folder when
    // needed. A scheme of that name is replaced only when overwrite is set, and then in one
    // step: its file holds the new colours only. Leading and trailing blanks of the name are
    // dropped. Returns the name saved under.
    QString Save(const QString &name, const QList<TColor> &colors, bool overwrite = false);
    // Gives a scheme another name (refused when another scheme has it). Returns the new name.
    QString Rename(const QString &name, const QString &newName);
    void Delete(const QString &name);

    // The file name (without folder) that holds the scheme name, and the name a file name gives.
    static QString FileNameFor(const QString &name);
    static QString NameOf(const QString &fileName);

private:
    // The entry of the scheme name; throws when there is none.
    TEntry Find(const QString &name) const;
    void MakeFolder() const;

    QString FFolder;
};
