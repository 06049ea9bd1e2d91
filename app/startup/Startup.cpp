// SPDX-License-Identifier: MIT
#include "Startup.h"

#include "AtomicWrite.h"
#include "CommandLine.h"
#include "Console.h"
#include "Language.h"
#include "MessageBoxes.h"
#include "SingleInstance.h"
#include "frmMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <cstdio>

QString NoPrivateFolderMessage()
{
    return QCoreApplication::translate(
        "Startup",
        "Palinor found no private folder for its start-up lock, so another copy "
        "that is running can't be found, and this one can't be found by a later "
        "one. Two copies may then edit the same file");
}

void PreparePalinorProcess()
{
    palinor::PrepareProcess();
}

void ConnectHandOver(palinor::TSingleInstance &instance, TfrmMain &frmMain)
{
    instance.OnHandOver = [&frmMain](const QString &fileName) {
        if (fileName.isEmpty())
            frmMain.RaiseFromAnotherCopy();
        else
            frmMain.OpenFromAnotherCopy(fileName);
    };
}

int RunPalinor(int argc, char *argv[], const TStartupHooks &hooks)
{
    if (const auto exitCode = palinor::HandleCommandLine(argc, argv))
        return *exitCode;
    PreparePalinorProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Palinor"));
    QApplication::setOrganizationName(QStringLiteral("Palinor"));
    QApplication::setApplicationVersion(QStringLiteral(PALINOR_VERSION));
    // The application title, the name this copy is known by while it starts and runs. It is not
    // the display name, which Qt would append to every window caption.
    app.setProperty("applicationTitle", QStringLiteral("Palinor Loading..."));

    // QApplication has taken its own options out of the arguments by now.
    const QString fileName = palinor::ParseCommandLine(QApplication::arguments()).File;
    palinor::InstallTranslations(palinor::ParseCommandLine(QApplication::arguments()).Language);

    palinor::TSingleInstance instance;
    if (instance.OtherInstanceRunning()) {
        instance.ReleaseLock();
        // The running copy shows itself and opens the file; this one ends without a window.
        const QString handed = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
        if (!instance.HandOver(handed) && !handed.isEmpty())
            std::fprintf(stderr, "Palinor is already running and did not take %s\n", qPrintable(handed));
        return hooks.OtherInstance ? hooks.OtherInstance() : 0;
    }

    // From here on later copies find this one; only then does the start-up lock go.
    app.setProperty("applicationTitle", QStringLiteral("Palinor"));
    instance.Announce();
    instance.ReleaseLock();
    palinor::KeepDescriptorReserve();

    if (hooks.Announced)
        hooks.Announced(instance);

    TfrmMain frmMain;
    ConnectHandOver(instance, frmMain);
    if (hooks.BeforeShow)
        hooks.BeforeShow(frmMain);
    frmMain.show();
    if (!instance.HasPrivateFolder())
        palinor::ShowErrorBox(&frmMain, NoPrivateFolderMessage());
    if (!fileName.isEmpty())
        frmMain.OpenFile(fileName);
    return app.exec();
}
