// SPDX-License-Identifier: MIT
#include "ScriptedModalHost.h"

using namespace palinor;

// Stands in for modal dialogs by registering itself as the global host, so code that asks through
// TModalHost reaches these overrides. Each one records its request, then takes the front of its
// answer queue. Open and save dialogs draw on the same FileAnswers queue, so a test must fill it
// in the order the program will ask.
TScriptedModalHost::TScriptedModalHost()
{
    TModalHost::SetInstance(this);
}

// Leaves no host installed; one that was set before this object is not restored.
TScriptedModalHost::~TScriptedModalHost()
{
    TModalHost::SetInstance(nullptr);
}

QMessageBox::StandardButton TScriptedModalHost::Message(QWidget *, const TMessageRequest &request)
{
    Messages.append(request);
    if (MessageAnswers.empty()) {
        Unexpected << QStringLiteral("message: ") + request.Text;
        // Ok serves only when the request names no escape button.
        return request.EscapeButton != QMessageBox::NoButton ? request.EscapeButton
                                                               : QMessageBox::Ok;
    }
    const auto answer = MessageAnswers.front();
    MessageAnswers.pop_front();
    return answer;
}

QString TScriptedModalHost::OpenFileName(QWidget *, const TFileDialogRequest &request)
{
    OpenRequests.append(request);
    if (FileAnswers.empty()) {
        Unexpected << QStringLiteral("open dialog: ") + request.Title;
        return QString();
    }
    const QString answer = FileAnswers.front();
    FileAnswers.pop_front();
    return answer;
}

QString TScriptedModalHost::SaveFileName(QWidget *, const TFileDialogRequest &request)
{
    SaveRequests.append(request);
    if (FileAnswers.empty()) {
        Unexpected << QStringLiteral("save dialog: ") + request.Title;
        return QString();
    }
    const QString answer = FileAnswers.front();
    FileAnswers.pop_front();
    return answer;
}

bool TScriptedModalHost::ChooseColor(QWidget *, const QString &title, QColor &color,
                                     const std::function<void(const QColor &)> &offered)
{
    // Records the colour passed in, before an answer can overwrite it.
    ColorRequests.append(color);
    ColorTitles.append(title);
    for (const QColor &tried : std::as_const(ColorsTried)) {
        if (offered)
            offered(tried);
        if (WhileColorOffered)
            WhileColorOffered(tried);
    }
    // Tried colours serve one dialog only, even when no answer is queued.
    ColorsTried.clear();
    if (ColorAnswers.empty()) {
        Unexpected << QStringLiteral("colour dialog: ") + title;
        return false;
    }
    const auto answer = ColorAnswers.front();
    ColorAnswers.pop_front();
    // Cancel leaves the caller's colour unchanged.
    if (!answer)
        return false;
    color = *answer;
    return true;
}

int TScriptedModalHost::Exec(QDialog &dialog)
{
    DialogTitles.append(dialog.windowTitle());
    if (DialogScripts.empty()) {
        Unexpected << QStringLiteral("dialog: ") + dialog.windowTitle();
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so a script that opens another dialog gets the next one.
    auto script = std::move(DialogScripts.front());
    DialogScripts.pop_front();
    return script(dialog);
}
