// SPDX-License-Identifier: MIT
#include "Startup.h"

#include "CommandLine.h"
#include "SingleInstance.h"
#include "frmMain.h"

#include <QApplication>
#include <QStringList>

int RunPalinor(int argc, char *argv[], const TStartupHooks &hooks)
{
    if (const auto exitCode = palinor::HandleCommandLine(argc, argv))
        return *exitCode;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Palinor"));
    QApplication::setOrganizationName(QStringLiteral("Palinor"));
    QApplication::setApplicationVersion(QStringLiteral(PALINOR_VERSION));
    // The application title, the name this copy is known by while it starts and runs. It is not
    // the display name, which Qt would append to every window caption.
    app.setProperty("applicationTitle", QStringLiteral("Palinor Loading..."));

    palinor::TSingleInstance instance;
    if (instance.OtherInstanceRunning()) {
        instance.ReleaseLock();
        return hooks.OtherInstance ? hooks.OtherInstance() : 0;
    }

    // From here on later copies find this one; only then does the start-up lock go.
    app.setProperty("applicationTitle", QStringLiteral("Palinor"));
    instance.Announce();
    instance.ReleaseLock();

    TfrmMain frmMain;
    if (hooks.BeforeShow)
        hooks.BeforeShow(frmMain);
    frmMain.show();
    const QStringList args = QApplication::arguments();
    if (args.size() > 1)
        frmMain.OpenFile(args.at(1));
    return app.exec();
}
