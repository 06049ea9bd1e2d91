// SPDX-License-Identifier: MIT
#include "MessageBoxes.h"

#include <QCoreApplication>

namespace palinor {

namespace {

// Fills a TMessageRequest from a few plain arguments and passes it to whichever modal host is
// current at the moment of the call. The one-button boxes share showOkBox, which drops the host's
// answer because there is only one to give. Confirm fills its own request and returns the answer.
// ShowErrorBox sits on top of ShowError and puts its text through ErrorBoxText first.
void showOkBox(QWidget *parent, TMsgIcon icon, const QString &title, const QString &text)
{
    TMessageRequest request;
    request.Title = title;
    request.Text = text;
    request.Icon = icon;
    request.Buttons = QMessageBox::Ok;
    request.DefaultButton = QMessageBox::Ok;
    request.EscapeButton = QMessageBox::Ok;
    TModalHost::Instance().Message(parent, request);
}

} // namespace

void ShowError(QWidget *parent, const QString &title, const QString &text)
{
    showOkBox(parent, TMsgIcon::Error, title, text);
}

void ShowMessage(QWidget *parent, const QString &title, const QString &text)
{
    showOkBox(parent, TMsgIcon::None, title, text);
}

void ShowInformation(QWidget *parent, const QString &title, const QString &text)
{
    showOkBox(parent, TMsgIcon::Information, title, text);
}

QString ErrorBoxText(const QString &text)
{
    // A sentence that ends in a word, a number, or a bracket or double quotation mark after one.
    static const QString closing = QStringLiteral(")]\"\u00bb\u201d");
    // The empty test comes first because back() needs at least one character. "Not found" becomes
    // "Not found.", while "Not found!" and an empty text come back as they are.
    if (!text.isEmpty() && (text.back().isLetterOrNumber() || closing.contains(text.back())))
        return text + QLatin1Char('.');
    return text;
}

void ShowErrorBox(QWidget *parent, const QString &text)
{
    ShowError(parent, QStringLiteral("Palinor"), ErrorBoxText(text));
}

QMessageBox::StandardButton Confirm(QWidget *parent, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    const QList<QPair<QMessageBox::StandardButton, QString>> &buttonTexts)
{
    TMessageRequest request;
    request.Title = QCoreApplication::translate("palinor", "Confirm");
    request.ButtonTexts = buttonTexts;
    request.Text = text;
    request.Icon = TMsgIcon::Question;
    request.Buttons = buttons;
    request.DefaultButton = QMessageBox::Yes;
    // Yes | No gives No here. The default and escape buttons are set without a check that buttons
    // holds them, so a caller's own set should include Yes, and No when it leaves out Cancel.
    request.EscapeButton = (buttons & QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    return TModalHost::Instance().Message(parent, request);
}

} // namespace palinor
