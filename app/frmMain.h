// SPDX-License-Identifier: MIT
#pragma once
// The main window. (Placeholder: caption only; the editor window replaces it.)

#include <QMainWindow>

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Opens a file as the Open command would, without the dialog.
    bool OpenFile(const QString &fileName);
};
