// SPDX-License-Identifier: MIT
#pragma once
// A modal host that answers in the user's place. It installs itself for its lifetime, records
// every request and takes the answers from queues filled by the test. An interaction without a
// queued answer is recorded in `Unexpected` and answered as Escape would.

#include "ModalHost.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <optional>

class TScriptedModalHost : public palinor::TModalHost {
public:
    TScriptedModalHost();
    ~TScriptedModalHost() override;

    QMessageBox::StandardButton Message(QWidget *parent,
                                        const palinor::TMessageRequest &request) override;
    QString OpenFileName(QWidget *parent, const palinor::TFileDialogRequest &request) override;
    QString SaveFileName(QWidget *parent, const palinor::TFileDialogRequest &request) override;
    bool ChooseColor(QWidget *parent, const QString &title, QColor &color,
                     const std::function<void(const QColor &)> &offered = {}) override;
    int Exec(QDialog &dialog) override;

    // Answers, used first in first out.
    std::deque<QMessageBox::StandardButton> MessageAnswers;
    std::deque<QString> FileAnswers;                 // empty string = Cancel
    std::deque<std::optional<QColor>> ColorAnswers;  // nullopt = Cancel
    // Colours the user tries in the colour dialog before its answer, in order; after each one
    // WhileColorOffered (when set) runs, to look at the window meanwhile.
    QList<QColor> ColorsTried;
    std::function<void(const QColor &)> WhileColorOffered;
    // A script receives the dialog (not yet shown), drives it and returns its result code.
    std::deque<std::function<int(QDialog &)>> DialogScripts;

    // What was asked.
    QList<palinor::TMessageRequest> Messages;
    QList<palinor::TFileDialogRequest> OpenRequests;
    QList<palinor::TFileDialogRequest> SaveRequests;
    QList<QColor> ColorRequests;
    QStringList ColorTitles;
    QStringList DialogTitles;
    QStringList Unexpected;
};
