// SPDX-License-Identifier: MIT
#pragma once
// Every modal interaction of the program and the library goes through TModalHost: message
// boxes, file dialogs, the colour dialog and our own modal windows. The real host
// (TQtModalHost) shows the Qt dialogs; tests install a scripted host that answers in the
// user's place. The boxes the program shows again and again are built once, in
// MessageBoxes.h.

#include <QColor>
#include <QList>
#include <QPair>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace palinor {

enum class TMsgIcon { None, Information, Warning, Error, Question };

struct TMessageRequest {
    QString Title;
    QString Text;
    TMsgIcon Icon = TMsgIcon::None;
    QMessageBox::StandardButtons Buttons = QMessageBox::Ok;
    QMessageBox::StandardButton DefaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton EscapeButton = QMessageBox::NoButton;
    // Captions in place of the standard ones ("Keep Mine" for Yes), where the answer needs words
    // of its own; the others keep the program's captions.
    QList<QPair<QMessageBox::StandardButton, QString>> ButtonTexts;
};

struct TFileDialogRequest {
    QString Title;
    QString Directory;
    QString FileName;             // proposed name (save) or preselected file (open)
    QStringList Filters;          // "Description (*.ext)" entries, first one selected
    QString DefaultSuffix;        // appended when the user types a name without one
    bool FileMustExist = true;    // open dialogs
    bool ConfirmOverwrite = true; // save dialogs
    bool ConfirmCreate = false;   // save dialogs: ask before a file that does not exist is made
};

class TModalHost {
public:
    virtual ~TModalHost();

    virtual QMessageBox::StandardButton Message(QWidget *parent, const TMessageRequest &request) = 0;
    // An empty result means the user cancelled.
    virtual QString OpenFileName(QWidget *parent, const TFileDialogRequest &request) = 0;
    virtual QString SaveFileName(QWidget *parent, const TFileDialogRequest &request) = 0;
    // Returns false when the user cancelled; otherwise stores the chosen colour. While the
    // dialog is open, offered (when given) receives every colour the user tries.
    virtual bool ChooseColor(QWidget *parent, const QString &title, QColor &color,
                             const std::function<void(const QColor &)> &offered = {}) = 0;
    // Runs one of our own modal windows and returns its result code.
    virtual int Exec(QDialog &dialog) = 0;

    // The process-wide host. Defaults to the Qt host; tests install their own.
    static TModalHost &Instance();
    // Installs a host (not owned); nullptr restores the Qt host.
    static void SetInstance(TModalHost *host);
};

} // namespace palinor
