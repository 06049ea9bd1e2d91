// SPDX-License-Identifier: MIT
// The floor for the program's start-up: a plain Qt Widgets window with a menu bar and a list
// of 34 lines, ending the process once its first frame is painted, as the program does with
// PALINOR_STARTUP_TRACE=exit. Timed from outside (bench/startup.sh, which also builds it on its
// own, so it needs no build folder of the project).

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// As the program does: a byte on the descriptor PALINOR_STARTUP_FRAME_FD names tells the timer
// outside that the first frame is on the screen.
void TellFirstFrame()
{
#ifndef Q_OS_WIN
    bool valid = false;
    const int fd = qEnvironmentVariableIntValue("PALINOR_STARTUP_FRAME_FD", &valid);
    if (valid && fd > 2) {
        const char frame = 'f';
        [[maybe_unused]] const ssize_t written = ::write(fd, &frame, 1);
        ::close(fd);
    }
#endif
}

// The frame ends when the event that painted its first control is done: the window's controls
// paint in one pass, which then goes to the screen.
class TFirstFrameExit : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !FPending) {
            FPending = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    TellFirstFrame();
                    std::fflush(stdout);
                    std::fflush(stderr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool FPending = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Minimal"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open..."), QKeySequence::Open);
    file->addAction(QStringLiteral("&Save"), QKeySequence::Save);
    file->addAction(QStringLiteral("Save &As..."));
    file->addAction(QStringLiteral("&Close"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu *tools = window.menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->addAction(QStringLiteral("&Background"));
    tools->addAction(QStringLiteral("&Colors"));
    tools->addAction(QStringLiteral("&Restore"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"));

    auto *list = new QListWidget(&window);
    for (int i = 1; i <= 34; ++i)
        list->addItem(QStringLiteral("Line %1").arg(i));
    window.setCentralWidget(list);
    window.resize(800, 530);

    TFirstFrameExit exitAfterFrame;
    app.installEventFilter(&exitAfterFrame);
    window.show();
    return app.exec();
}
