// SPDX-License-Identifier: MIT
// Start-up of the program to its first painted frame: the same steps as the program's entry
// point (one copy at a time, then the main window), ending the process when the slot list is
// painted for the first time. With a file as argument it ends at the first paint of the list
// that shows that file's slots. Timed from outside (bench/startup.sh); not a Google Benchmark.
//
// Another running copy would make this one end at once without a window, which is not a
// start-up: that is reported and the process fails, so the timing run stops.

#include "SingleInstance.h"
#include "Startup.h"
#include "frmMain.h"

#include <QEvent>
#include <QListWidget>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the process on the first paint it sees. The single-instance socket is removed first,
// since std::_Exit skips the destructor that would remove it.
class TFirstPaintExit : public QObject {
public:
    explicit TFirstPaintExit(QString serverName)
        : m_serverName(std::move(serverName))
    {
    }

    // The list must show this many lines at least before its paint counts.
    const TSlotListBox *list = nullptr;
    bool needLines = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (!needLines || (list && list->count() > 0))) {
            QFile::remove(m_serverName);
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_serverName;
};

} // namespace

int main(int argc, char *argv[])
{
    const QString serverName = palinor::TSingleInstance().ServerName();
    TFirstPaintExit exitOnPaint(serverName);
    TStartupHooks hooks;
    hooks.OtherInstance = [&] {
        std::fprintf(stderr,
                     "warning: another Palinor is running (server %s); this start-up ended "
                     "before showing a window and is not a measurement\n",
                     qPrintable(serverName));
        return 3;
    };
    // The list paints after the window and its menu bar: its first paint is the first frame.
    hooks.BeforeShow = [&](TfrmMain &frmMain) {
        exitOnPaint.list = frmMain.findChild<TSlotListBox *>(QStringLiteral("lbx"));
        exitOnPaint.needLines = argc > 1;
        exitOnPaint.list->viewport()->installEventFilter(&exitOnPaint);
    };
    return RunPalinor(argc, argv, hooks);
}
