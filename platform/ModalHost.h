// SPDX-License-Identifier: MIT
#pragma once
// Every modal interaction of the program and the library goes through TModalHost: message
// boxes, file dialogs, the colour dialog and our own modal windows. The real host shows the Qt
// dialogs; tests install a scripted host that answers in the user's place.

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace palinor {

enum class MsgIcon { None, Information, Warning, Error, Question };

struct MessageRequest {
    QString title;
    QString text;
    MsgIcon icon = MsgIcon::None;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};

struct FileDialogRequest {
    QString title;
    QString directory;
    QString fileName;          // proposed name (save) or preselected file (open)
    QStringList filters;       // "Description (*.ext)" entries, first one selected
    QString defaultSuffix;     // appended when the user types a name without one
    bool fileMustExist = true; // open dialogs
    bool confirmOverwrite = true; // save dialogs
    bool confirmCreate = false;   // save dialogs: ask before a file that does not exist is made
};

class TModalHost {
public:
    virtual ~TModalHost();

    virtual QMessageBox::StandardButton message(QWidget *parent, const MessageRequest &request) = 0;
    // An empty result means the user cancelled.
    virtual QString openFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual QString saveFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    // Returns false when the user cancelled; otherwise stores the chosen colour.
    virtual bool chooseColor(QWidget *parent, const QString &title, QColor &color) = 0;
    // Runs one of our own modal windows and returns its result code.
    virtual int exec(QDialog &dialog) = 0;

    // The error box: title "Palinor", error icon, OK; a full stop is added when the text ends
    // in a letter or digit.
    void showError(QWidget *parent, const QString &text);
    // Yes/No/Cancel question titled "Confirm"; Yes is the default, Escape answers Cancel.
    QMessageBox::StandardButton confirm(QWidget *parent, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Yes
                                            | QMessageBox::No | QMessageBox::Cancel);

    // The process-wide host. Defaults to the Qt host; tests install their own.
    static TModalHost &instance();
    // Installs a host (not owned); nullptr restores the Qt host.
    static void setInstance(TModalHost *host);
};

// Text of the error box for a message: a full stop is added when it ends in a letter or digit.
QString ErrorBoxText(const QString &text);

class TQtModalHost : public TModalHost {
public:
    QMessageBox::StandardButton message(QWidget *parent, const MessageRequest &request) override;
    QString openFileName(QWidget *parent, const FileDialogRequest &request) override;
    QString saveFileName(QWidget *parent, const FileDialogRequest &request) override;
    bool chooseColor(QWidget *parent, const QString &title, QColor &color) override;
    int exec(QDialog &dialog) override;
};

} // namespace palinor
