// SPDX-License-Identifier: MIT
#include "WindowPrompts.h"

#include "MessageBoxes.h"
#include "ModalHost.h"

namespace {

// Turns a message box's button into the document's answer. Whatever is neither Yes nor No counts
// as Cancel, so an unexpected result is not taken for a decision.
TDocumentPrompts::TAnswer answerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return TDocumentPrompts::TAnswer::Yes;
    case QMessageBox::No:
        return TDocumentPrompts::TAnswer::No;
    default:
        return TDocumentPrompts::TAnswer::Cancel;
    }
}

// Copies the document's request field by field into the one the dialogs take; a field added to
// both types reaches the dialog only when it is copied here too.
palinor::TFileDialogRequest dialogRequest(const TDocumentPrompts::TFileRequest &request)
{
    palinor::TFileDialogRequest dialog;
    dialog.Title = request.Title;
    dialog.Directory = request.Directory;
    dialog.FileName = request.FileName;
    dialog.Filters = request.Filters;
    dialog.DefaultSuffix = request.DefaultSuffix;
    dialog.FileMustExist = request.FileMustExist;
    dialog.ConfirmOverwrite = request.ConfirmOverwrite;
    dialog.ConfirmCreate = request.ConfirmCreate;
    return dialog;
}

} // namespace

// The parent is held in a QPointer, so once that window is destroyed the boxes and dialogs get a
// null parent, not a dangling one.
TWindowPrompts::TWindowPrompts(QWidget *parent)
    : FParent(parent)
{
}

TDocumentPrompts::TAnswer TWindowPrompts::AskSaveChanges(const QString &question)
{
    return answerOf(palinor::Confirm(FParent, question));
}

TDocumentPrompts::TAnswer TWindowPrompts::AskDiskConflict(const QString &question, const QString &keepMine,
                                                          const QString &takeTheFiles)
{
    // The map relabels the buttons: Yes carries the keepMine text and No the takeTheFiles text, so
    // the answer's meaning hangs on this pairing.
    const auto answer = palinor::Confirm(FParent, question, QMessageBox::Yes | QMessageBox::No,
                                         {{QMessageBox::Yes, keepMine}, {QMessageBox::No, takeTheFiles}});
    // There is no Cancel here. Only an explicit No takes the file's version; every other result
    // keeps the user's own, which is why answerOf() is not used.
    return answer == QMessageBox::No ? TAnswer::No : TAnswer::Yes;
}

TDocumentPrompts::TAnswer TWindowPrompts::AskRecreateWhole(const QString &question, const QString &whole,
                                                           const QString &colorsOnly)
{
    // Cancel is offered but not relabelled, and answerOf() passes it on as a third outcome beside
    // whole and colours only.
    return answerOf(palinor::Confirm(FParent, question,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                     {{QMessageBox::Yes, whole}, {QMessageBox::No, colorsOnly}}));
}

bool TWindowPrompts::AskRecreateColorsOnly(const QString &question)
{
    // Only Yes gives true; No and any other result mean that the user did not agree.
    return palinor::Confirm(FParent, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TWindowPrompts::AskSaveElsewhere(const QString &question)
{
    return palinor::Confirm(FParent, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TWindowPrompts::AskRestorePalette(const QString &question)
{
    // Offers Cancel in place of No, yet the result is read the same way: anything but Yes leaves
    // the palette unrestored.
    return palinor::Confirm(FParent, question, QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}

void TWindowPrompts::Report(const QString &text)
{
    palinor::ShowInformation(FParent, QStringLiteral("Palinor"), text);
}

void TWindowPrompts::ShowError(const QString &message)
{
    palinor::ShowErrorBox(FParent, message);
}

QString TWindowPrompts::OpenFileName(const TFileRequest &request)
{
    // The request is converted anew for each call, and the host's string is returned unchanged.
    return palinor::TModalHost::Instance().OpenFileName(FParent, dialogRequest(request));
}

QString TWindowPrompts::SaveFileName(const TFileRequest &request)
{
    return palinor::TModalHost::Instance().SaveFileName(FParent, dialogRequest(request));
}
