// SPDX-License-Identifier: MIT
#include "StartupTrace.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace palinor::StartupTrace {

namespace {

using TClock = std::chrono::system_clock;

struct TSettings {
    bool On = false;
    bool Exit = false;
    TClock::time_point Origin = TClock::now();
};

const TSettings &settings()
{
    static const TSettings s = [] {
        TSettings result;
        const QByteArray value = qgetenv("PALINOR_STARTUP_TRACE");
        result.On = !value.isEmpty() && value != "0";
        result.Exit = value == "exit";
        bool valid = false;
        const qint64 origin = qEnvironmentVariable("PALINOR_STARTUP_T0").toLongLong(&valid);
        if (valid && origin > 0)
            result.Origin = TClock::time_point(std::chrono::duration_cast<TClock::duration>(
                std::chrono::nanoseconds(origin)));
        return result;
    }();
    return s;
}

// A timer outside the process learns of the first frame through a byte on the descriptor that
// PALINOR_STARTUP_FRAME_FD names: the start ends there, whatever the process's own end takes.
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

// Paints of the window that start a frame. The frame ends when the event that painted it is
// done: all of the window's controls paint in one pass, which then goes to the screen.
class TFrameWatch : public QObject {
public:
    TFrameWatch(QWidget *window, std::function<bool()> ready, std::function<void()> beforeExit)
        : QObject(window)
        , FWindow(window)
        , FReady(std::move(ready))
        , FBeforeExit(std::move(beforeExit))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !FFramePending && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == FWindow) {
            if (!FPainted)
                Mark("first paint");
            FPainted = true;
            if (FReady && !FReady())
                return false;
            FFramePending = true;
            QMetaObject::invokeMethod(this, [this] { FrameDone(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void FrameDone()
    {
        Mark("first frame");
        TellFirstFrame();
        if (settings().Exit) {
            if (FBeforeExit)
                FBeforeExit();
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(0);
        }
        qApp->removeEventFilter(this);
    }

    QWidget *FWindow;
    std::function<bool()> FReady;
    std::function<void()> FBeforeExit;
    bool FPainted = false;
    bool FFramePending = false;
};

} // namespace

bool Enabled()
{
    return settings().On;
}

void Mark(const char *phase)
{
    if (!Enabled())
        return;
    const std::chrono::duration<double, std::milli> since = TClock::now() - settings().Origin;
    std::fprintf(stderr, "palinor-startup %9.2f ms  %s\n", since.count(), phase);
}

void WatchFirstFrame(QWidget *window, std::function<bool()> ready, std::function<void()> beforeExit)
{
    if (!Enabled() || !window || !qApp)
        return;
    qApp->installEventFilter(new TFrameWatch(window, std::move(ready), std::move(beforeExit)));
}

} // namespace palinor::StartupTrace
