// SPDX-License-Identifier: MIT
#include "ModalHost.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

namespace palinor {

namespace {

// Shows message boxes, file dialogs, the colour dialog and modal windows through one replaceable
// host. instance() gives the installed host, or else a built-in Qt one. showError and confirm only
// fill a MessageRequest and pass it to the virtual message(), so an installed host answers them
// too. The Qt host turns each request into a dialog, runs it and returns the user's choice.
TModalHost *g_host = nullptr;

QMessageBox::Icon toQtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The program names its filters as Windows does; on this platform "*.*" would hide every file
// without a dot in its name, so it is offered as "*".
QStringList platformFilters(const QStringList &filters)
{
    QStringList result;
    // Each filter is copied because replace() edits in place and the request's list must stay
    // unchanged. Only a pattern that is exactly "(*.*)" is replaced; one that lists "*.*" among
    // others stays as it is.
    for (QString f : filters)
        result << f.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    return result;
}

} // namespace

TModalHost::~TModalHost() = default;

TModalHost &TModalHost::instance()
{
    static TQtModalHost qtHost;
    return g_host ? *g_host : qtHost;
}

void TModalHost::setInstance(TModalHost *host)
{
    // Only the pointer is kept, so a host must be uninstalled before it is destroyed.
    g_host = host;
}

QString ErrorBoxText(const QString &text)
{
    // "Disk full" becomes "Disk full.", while "Retry?" stays as it is. The empty test comes first
    // because back() needs at least one character.
    if (!text.isEmpty() && text.back().isLetterOrNumber())
        return text + QLatin1Char('.');
    return text;
}

void TModalHost::showError(QWidget *parent, const QString &text)
{
    MessageRequest r;
    r.title = QStringLiteral("Palinor");
    r.text = ErrorBoxText(text);
    r.icon = MsgIcon::Error;
    r.buttons = QMessageBox::Ok;
    r.defaultButton = QMessageBox::Ok;
    r.escapeButton = QMessageBox::Ok;
    message(parent, r);
}

QMessageBox::StandardButton TModalHost::confirm(QWidget *parent, const QString &text,
                                                QMessageBox::StandardButtons buttons)
{
    MessageRequest r;
    r.title = QStringLiteral("Confirm");
    r.text = text;
    r.icon = MsgIcon::Question;
    r.buttons = buttons;
    r.defaultButton = QMessageBox::Yes;
    // Escape must map to a button that is in the box: with only Yes and No it answers No.
    r.escapeButton = (buttons & QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    return message(parent, r);
}

QMessageBox::StandardButton TQtModalHost::message(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(toQtIcon(request.icon), request.title, request.text, request.buttons, parent);
    // Captions as the program names them, whatever the platform's translation.
    const std::pair<QMessageBox::StandardButton, const char *> captions[] = {
        {QMessageBox::Yes, "&Yes"}, {QMessageBox::No, "&No"}, {QMessageBox::Cancel, "Cancel"},
        {QMessageBox::Ok, "OK"}};
    // button() gives null for a button the request did not ask for, so one table serves every
    // combination.
    for (const auto &[button, caption] : captions)
        if (QAbstractButton *b = box.button(button))
            b->setText(QString::fromLatin1(caption));
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    if (request.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(request.escapeButton);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // A box that ends without a clicked button counts as escaped, so the caller gets the request's
    // escape answer, which is NoButton if none was set.
    if (!clicked)
        return request.escapeButton;
    return box.standardButton(clicked);
}

QString TQtModalHost::openFileName(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(platformFilters(request.filters));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    // Cancelling and an empty selection both give the empty string that callers read as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString TQtModalHost::saveFileName(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(platformFilters(request.filters));
    // Qt's option is the negative one, hence the inversion: confirmOverwrite set to true leaves
    // Qt's own question on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    // Answering No to the question below shows the same dialog again, so the user can pick another
    // name; only cancelling the file dialog leaves with an empty result.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dialog.selectedFiles().constFirst();
        // The question is asked only when confirmCreate is set and the file is missing; otherwise
        // the name is returned at once.
        if (!request.confirmCreate || QFileInfo::exists(chosen))
            return chosen;
        const auto answer = QMessageBox::question(
            parent, request.title,
            QStringLiteral("%1\nThis file does not exist.\nDo you want to create it?")
                .arg(QDir::toNativeSeparators(chosen)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            return chosen;
    }
}

bool TQtModalHost::chooseColor(QWidget *parent, const QString &title, QColor &color)
{
    // Custom colours are static in QColorDialog, so they stay while the program runs.
    const QColor chosen = QColorDialog::getColor(color, parent, title);
    // getColor returns an invalid colour when the user cancels, and the caller's colour then keeps
    // its value.
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

int TQtModalHost::exec(QDialog &dialog)
{
    return dialog.exec();
}

} // namespace palinor
