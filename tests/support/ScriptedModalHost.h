// SPDX-License-Identifier: MIT
#pragma once
// A modal host that answers in the user's place. It installs itself for its lifetime, records
// every request and takes the answers from queues filled by the test. An interaction without a
// queued answer is recorded in `unexpected` and answered as Escape would.

#include "ModalHost.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <optional>

class TScriptedModalHost : public palinor::TModalHost {
public:
    TScriptedModalHost();
    ~TScriptedModalHost() override;

    QMessageBox::StandardButton message(QWidget *parent,
                                        const palinor::MessageRequest &request) override;
    QString openFileName(QWidget *parent, const palinor::FileDialogRequest &request) override;
    QString saveFileName(QWidget *parent, const palinor::FileDialogRequest &request) override;
    bool chooseColor(QWidget *parent, const QString &title, QColor &color) override;
    int exec(QDialog &dialog) override;

    // Answers, used first in first out.
    std::deque<QMessageBox::StandardButton> messageAnswers;
    std::deque<QString> fileAnswers;                 // empty string = Cancel
    std::deque<std::optional<QColor>> colorAnswers;  // nullopt = Cancel
    // A script receives the dialog (not yet shown), drives it and returns its result code.
    std::deque<std::function<int(QDialog &)>> dialogScripts;

    // What was asked.
    QList<palinor::MessageRequest> messages;
    QList<palinor::FileDialogRequest> openRequests;
    QList<palinor::FileDialogRequest> saveRequests;
    QList<QColor> colorRequests;
    QStringList dialogTitles;
    QStringList unexpected;

private:
    palinor::TModalHost *m_previous = nullptr;
};
