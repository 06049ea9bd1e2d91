// SPDX-License-Identifier: MIT
#include "ScriptedModalHost.h"

using namespace palinor;

TScriptedModalHost::TScriptedModalHost()
{
    TModalHost::setInstance(this);
}

TScriptedModalHost::~TScriptedModalHost()
{
    TModalHost::setInstance(nullptr);
}

QMessageBox::StandardButton TScriptedModalHost::message(QWidget *, const MessageRequest &request)
{
    messages.append(request);
    if (messageAnswers.empty()) {
        unexpected << QStringLiteral("message: ") + request.text;
        return request.escapeButton != QMessageBox::NoButton ? request.escapeButton
                                                               : QMessageBox::Ok;
    }
    const auto answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

QString TScriptedModalHost::openFileName(QWidget *, const FileDialogRequest &request)
{
    openRequests.append(request);
    if (fileAnswers.empty()) {
        unexpected << QStringLiteral("open dialog: ") + request.title;
        return QString();
    }
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QString TScriptedModalHost::saveFileName(QWidget *, const FileDialogRequest &request)
{
    saveRequests.append(request);
    if (fileAnswers.empty()) {
        unexpected << QStringLiteral("save dialog: ") + request.title;
        return QString();
    }
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

bool TScriptedModalHost::chooseColor(QWidget *, const QString &title, QColor &color)
{
    colorRequests.append(color);
    if (colorAnswers.empty()) {
        unexpected << QStringLiteral("colour dialog: ") + title;
        return false;
    }
    const auto answer = colorAnswers.front();
    colorAnswers.pop_front();
    if (!answer)
        return false;
    color = *answer;
    return true;
}

int TScriptedModalHost::exec(QDialog &dialog)
{
    dialogTitles.append(dialog.windowTitle());
    if (dialogScripts.empty()) {
        unexpected << QStringLiteral("dialog: ") + dialog.windowTitle();
        return QDialog::Rejected;
    }
    auto script = std::move(dialogScripts.front());
    dialogScripts.pop_front();
    return script(dialog);
}
