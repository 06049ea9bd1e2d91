// SPDX-License-Identifier: MIT
#include "ScriptedModalHost.h"

using namespace palinor;

TScriptedModalHost::TScriptedModalHost()
{
    TModalHost::SetInstance(this);
}

TScriptedModalHost::~TScriptedModalHost()
{
    TModalHost::SetInstance(nullptr);
}

QMessageBox::StandardButton TScriptedModalHost::Message(QWidget *, const TMessageRequest &request)
{
    messages.append(request);
    if (messageAnswers.empty()) {
        unexpected << QStringLiteral("message: ") + request.Text;
        return request.EscapeButton != QMessageBox::NoButton ? request.EscapeButton
                                                               : QMessageBox::Ok;
    }
    const auto answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

QString TScriptedModalHost::OpenFileName(QWidget *, const TFileDialogRequest &request)
{
    openRequests.append(request);
    if (fileAnswers.empty()) {
        unexpected << QStringLiteral("open dialog: ") + request.Title;
        return QString();
    }
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QString TScriptedModalHost::SaveFileName(QWidget *, const TFileDialogRequest &request)
{
    saveRequests.append(request);
    if (fileAnswers.empty()) {
        unexpected << QStringLiteral("save dialog: ") + request.Title;
        return QString();
    }
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

bool TScriptedModalHost::ChooseColor(QWidget *, const QString &title, QColor &color)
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

int TScriptedModalHost::Exec(QDialog &dialog)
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
