// SPDX-License-Identifier: MIT
#pragma once
// The open document's questions, reports and file dialogs as the main window shows them: the
// program's message boxes and file dialogs, through palinor::TModalHost (which tests script).

#include "DocumentPrompts.h"

#include <QPointer>
#include <QWidget>

class TWindowPrompts : public TDocumentPrompts {
public:
    // parent: the window the boxes and dialogs belong to (none: they stand alone).
    explicit TWindowPrompts(QWidget *parent = nullptr);

    TAnswer AskSaveChanges(const QString &question) override;
    TAnswer AskDiskConflict(const QString &question, const QString &keepMine,
                            const QString &takeTheFiles) override;
    TAnswer AskRecreateWhole(const QString &question, const QString &whole,
                             const QString &colorsOnly) override;
    bool AskRecreateColorsOnly(const QString &question) override;
    bool AskSaveElsewhere(const QString &question) override;
    bool AskRestorePalette(const QString &question) override;
    void Report(const QString &text) override;
    void ShowError(const QString &message) override;
    QString OpenFileName(const TFileRequest &request) override;
    QString SaveFileName(const TFileRequest &request) override;

private:
    QPointer<QWidget> FParent;
};
