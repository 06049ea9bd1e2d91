// SPDX-License-Identifier: MIT
#pragma once
// The modal host of a running program: the Qt message box, file dialogs and colour dialog.

#include "ModalHost.h"

namespace palinor {

class TQtModalHost : public TModalHost {
public:
    QMessageBox::StandardButton Message(QWidget *parent, const TMessageRequest &request) override;
    QString OpenFileName(QWidget *parent, const TFileDialogRequest &request) override;
    QString SaveFileName(QWidget *parent, const TFileDialogRequest &request) override;
    bool ChooseColor(QWidget *parent, const QString &title, QColor &color,
                     const std::function<void(const QColor &)> &offered = {}) override;
    int Exec(QDialog &dialog) override;
};

} // namespace palinor
