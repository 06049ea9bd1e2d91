// SPDX-License-Identifier: MIT
#pragma once
// Small steps that the main-window tests share.

#include "ScriptedModalHost.h"
#include "frmMain.h"

#include <QAction>
#include <QTest>

// Shows the window and waits until it is exposed and active (keys then reach it).
inline void showActive(TfrmMain &frm)
{
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    frm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frm));
}

// Opens a file through File > Open, the dialog answered with path.
inline void openThroughMenu(TfrmMain &frm, TScriptedModalHost &host, const QString &path)
{
    host.FileAnswers.push_back(path);
    frm.mnpOpen->trigger();
}
