// SPDX-License-Identifier: MIT
#pragma once
// The modal host of a running program: the Qt message box, file dialogs and colour dialog.

#include "ModalHost.h"

#include <memory>

class QMessageBox;

namespace palinor {

class TQtModalHost : public TModalHost {
public:
    // The message box Message shows for a request, not yet shown: its captions in the player's
    // language, the request's own button texts, default and escape buttons set.
    static std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, const TMessageRequest &request);
    QMessageBox::StandardButton Message(QWidget *parent, const TMessageRequest &request) override;
    QString OpenFileName(QWidget *parent, const TFileDialogRequest &request) override;
    QString SaveFileName(QWidget *parent, const TFileDialogRequest &request) override;
    bool ChooseColor(QWidget *parent, const QString &title, QColor &color,
                     const std::function<void(const QColor &)> &offered = {}) override;
    int Exec(QDialog &dialog) override;
};

} // namespace palinor
