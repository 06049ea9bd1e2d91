// SPDX-License-Identifier: MIT
#include "Startup.h"

#include "AtomicWrite.h"
#include "CommandLine.h"
#include "Console.h"
#include "Language.h"
#include "MessageBoxes.h"
#include "SingleInstance.h"
#include "StartupTrace.h"
#include "frmMain.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringList>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef PALINOR_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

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
#ifdef __GLIBC__
    // One heap for all threads: what the start-up's helper threads (the font database's, the
    // picture's) free is used again by the window, instead of staying in heaps of their own.
    mallopt(M_ARENA_MAX, 1);
#endif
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

namespace {

// The font database is filled (on Linux: fontconfig reads its configuration and the list of
// every installed face, most of the time of a start) when the first text is measured, in the
// window's first layout. Here it is filled on another thread while the window is built: the
// fontconfig part at once, beside the application object's own start, the toolkit's part once
// the application object exists. The layout finds the database ready, or waits for it under the
// database's own lock.
class TFontDatabaseFill {
public:
    TFontDatabaseFill()
        : FThread([this] { Run(); })
    {
    }
    ~TFontDatabaseFill() { Finish(); }
    TFontDatabaseFill(const TFontDatabaseFill &) = delete;
    TFontDatabaseFill &operator=(const TFontDatabaseFill &) = delete;

    // The application object exists.
    void Start() { Tell(TState::Go); }
    // Waits for the thread, which leaves the toolkit's part undone when Start never came. Called
    // before the application object goes.
    void Finish()
    {
        Tell(TState::Stop);
        if (FThread.joinable())
            FThread.join();
    }

private:
    enum class TState { Waiting, Go, Stop };

    void Tell(TState state)
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            if (FState == TState::Waiting)
                FState = state;
        }
        FChanged.notify_one();
    }

    void Run()
    {
#ifdef PALINOR_FONTCONFIG
        FcInit();
#endif
        std::unique_lock<std::mutex> lock(FMutex);
        FChanged.wait(lock, [this] { return FState != TState::Waiting; });
        const bool go = FState == TState::Go;
        lock.unlock();
        if (go)
            QFontDatabase::families();
    }

    std::mutex FMutex;
    std::condition_variable FChanged;
    TState FState = TState::Waiting;
    std::thread FThread;
};

} // namespace

int RunPalinor(int argc, char *argv[], const TStartupHooks &hooks)
{
    namespace Trace = palinor::StartupTrace;
    Trace::Mark("main");
    if (const auto exitCode = palinor::HandleCommandLine(argc, argv))
        return *exitCode;
    PreparePalinorProcess();
    Trace::Mark("command line");
    TFontDatabaseFill fonts;
    QApplication app(argc, argv);
    const auto fontsFilled = qScopeGuard([&fonts] { fonts.Finish(); });
    Trace::Mark("application object");
    QApplication::setApplicationName(QStringLiteral("Palinor"));
    QApplication::setOrganizationName(QStringLiteral("Palinor"));
    QApplication::setApplicationVersion(QStringLiteral(PALINOR_VERSION));
    // The application title, the name this copy is known by while it starts and runs. It is not
    // the display name, which Qt would append to every window caption.
    app.setProperty("applicationTitle", QStringLiteral("Palinor Loading..."));

    // QApplication has taken its own options out of the arguments by now.
    const QString fileName = palinor::ParseCommandLine(QApplication::arguments()).File;
    palinor::InstallTranslations(palinor::ParseCommandLine(QApplication::arguments()).Language);
    Trace::Mark("catalogues");

    palinor::TSingleInstance instance;
    if (instance.OtherInstanceRunning()) {
        instance.ReleaseLock();
        // The running copy shows itself and opens the file; this one ends without a window.
        const QString handed = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
        if (!instance.HandOver(handed) && !handed.isEmpty())
            std::fprintf(stderr, "Palinor is already running and did not take %s\n", qPrintable(handed));
        return hooks.OtherInstance ? hooks.OtherInstance() : 0;
    }

    fonts.Start();
    // From here on later copies find this one; only then does the start-up lock go.
    app.setProperty("applicationTitle", QStringLiteral("Palinor"));
    instance.Announce();
    instance.ReleaseLock();
    palinor::KeepDescriptorReserve();

    if (hooks.Announced)
        hooks.Announced(instance);
    Trace::Mark("single instance");

    TfrmMain frmMain;
    Trace::Mark("window");
    ConnectHandOver(instance, frmMain);
    if (hooks.BeforeShow)
        hooks.BeforeShow(frmMain);
    // With a file named on the command line, the first frame is the one that shows it (a
    // message about it may paint the window before).
    bool fileHandled = fileName.isEmpty();
    Trace::WatchFirstFrame(
        &frmMain, [&] { return fileHandled; },
        // Ending without the destructors: the socket would stay behind for the next start.
        [&] { QFile::remove(instance.ServerName()); });
    // The user's cache folder, which another copy also reads: a file there is taken whole
    // or not at all.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty())
        frmMain.KeepStartPicturesIn(cache + QStringLiteral("/pictures"));
    if (!fileName.isEmpty())
        frmMain.AwaitFile();
    frmMain.show();
    Trace::Mark("shown");
    if (!instance.HasPrivateFolder())
        palinor::ShowErrorBox(&frmMain, NoPrivateFolderMessage());
    if (!fileName.isEmpty()) {
        frmMain.OpenFile(fileName);
        fileHandled = true;
        Trace::Mark("file");
    }
    return app.exec();
}
