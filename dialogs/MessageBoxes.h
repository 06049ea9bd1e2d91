// SPDX-License-Identifier: MIT
#pragma once
// The message boxes the program and the library show in more than one place, each built here
// once and shown through the installed modal host (TModalHost::Instance()).

#include "Exception.h"
#include "ModalHost.h"

#include <QMessageBox>
#include <QString>

#include <utility>

class QWidget;

namespace palinor {

// An error box: the title and text as given, the error icon and one OK button, which Enter
// and Escape answer.
void ShowError(QWidget *parent, const QString &title, const QString &text);

// The simple message box: the title and text as given, no icon, one OK button.
void ShowMessage(QWidget *parent, const QString &title, const QString &text);

// What a command did: the title and text as given, the information icon, one OK button, which
// Enter and Escape answer.
void ShowInformation(QWidget *parent, const QString &title, const QString &text);

// Text of the application's error box for a message: a full stop is added when it ends in a
// letter or digit, or in a closing bracket or double quotation mark (not after a path's separator,
// a quoted name's single quote or a sentence's own punctuation).
QString ErrorBoxText(const QString &text);

// The application's error box: an error box titled "Palinor" with ErrorBoxText(text).
void ShowErrorBox(QWidget *parent, const QString &text);

// Yes/No/Cancel question titled "Confirm" with the question icon; Yes is the default, Escape
// answers Cancel (No when Cancel is not among the buttons). buttonTexts gives buttons captions
// of their own.
QMessageBox::StandardButton Confirm(QWidget *parent, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No
                                        | QMessageBox::Cancel,
                                    const QList<QPair<QMessageBox::StandardButton, QString>> &buttonTexts = {});

// The one error path: runs a command; an Exception it throws ends the command and is shown in
// the application's error box. Returns false when the command failed that way.
template <class F>
bool GuardedCommand(QWidget *parent, F &&command)
{
    try {
        std::forward<F>(command)();
        return true;
    } catch (const Exception &e) {
        ShowErrorBox(parent, e.Message());
        return false;
    }
}

} // namespace palinor
