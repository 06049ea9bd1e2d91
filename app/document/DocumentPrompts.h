// SPDX-License-Identifier: MIT
#pragma once
// What the open document asks the player and tells them, and the files it asks them to choose.
// The document says what to ask (the texts are its own); the window shows it (its message boxes
// and file dialogs), and tests answer it as they like.

#include <QString>
#include <QStringList>

class TDocumentPrompts {
public:
    enum class TAnswer { Yes, No, Cancel };

    // The file dialog the document wants: its title, the folder it starts in, the file it
    // presets, the filters ("Description (*.ext)", the first one chosen) and its checks.
    struct TFileRequest {
        QString Title;
        QString Directory;
        QString FileName;
        QStringList Filters;
        QString DefaultSuffix;        // added to a name typed without one
        bool FileMustExist = true;    // open dialogs
        bool ConfirmOverwrite = true; // save dialogs
        bool ConfirmCreate = false;   // save dialogs: ask before a file that does not exist is made
    };

    virtual ~TDocumentPrompts() = default;

    // "Save changes to <file>?": Yes, No or Cancel.
    virtual TAnswer AskSaveChanges(const QString &question) = 0;
    // The player and another program changed the same slots differently: Yes keeps the player's
    // colours, No takes the file's (the buttons read keepMine and takeTheFiles).
    virtual TAnswer AskDiskConflict(const QString &question, const QString &keepMine,
                                    const QString &takeTheFiles) = 0;
    // The file vanished and is created again as it was read: Yes creates it whole, No with the
    // colours only (the buttons read whole and colorsOnly), Cancel not at all.
    virtual TAnswer AskRecreateWhole(const QString &question, const QString &whole,
                                     const QString &colorsOnly) = 0;
    // The file vanished and only its colours are known: whether to create it with them.
    virtual bool AskRecreateColorsOnly(const QString &question) = 0;
    // The file's name leads to another file now: whether to save to another file instead.
    virtual bool AskSaveElsewhere(const QString &question) = 0;
    // Whether to restore a palette (Yes or Cancel).
    virtual bool AskRestorePalette(const QString &question) = 0;
    // What a command did (how many colours were imported or exported).
    virtual void Report(const QString &text) = 0;
    // An error that does not stop what is going on (the program still closes).
    virtual void ShowError(const QString &message) = 0;
    // The chosen file; empty when the player cancelled.
    virtual QString OpenFileName(const TFileRequest &request) = 0;
    virtual QString SaveFileName(const TFileRequest &request) = 0;
};
