// SPDX-License-Identifier: MIT
#include "frmMain.h"

// Gives the main window its title and a starting size of 500 by 400.
TfrmMain::TfrmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Palinor"));
    resize(500, 400);
}

TfrmMain::~TfrmMain() = default;

bool TfrmMain::OpenFile(const QString &)
{
    return false;
}
