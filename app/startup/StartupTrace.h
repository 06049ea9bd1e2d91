// SPDX-License-Identifier: MIT
#pragma once
// Start-up timing, for bench/startup.sh and for finding where a slow start spends its time.
// Off unless the environment asks for it:
//   PALINOR_STARTUP_TRACE=1     each phase of the start (command line, application object,
//                               catalogues, window, file, first paint, first frame) is written
//                               to standard error with its time in milliseconds
//   PALINOR_STARTUP_TRACE=exit  the same, and the process ends once its first frame is on the
//                               screen, so that a start can be timed from outside
// PALINOR_STARTUP_T0, the wall-clock time (nanoseconds since the epoch) when the caller started
// the program, is the times' origin when given; else it is the entry of main.

#include <functional>

class QWidget;

namespace palinor::StartupTrace {

// Whether the environment asks for the trace; read once.
bool Enabled();

// Writes the phase that has just ended, when the trace is on.
void Mark(const char *phase);

// When the trace is on: marks the first paint of window and the end of the frame it belongs to
// (all its controls painted and handed to the screen), counting only frames for which ready()
// holds. In exit mode the process then ends with status 0, after beforeExit().
void WatchFirstFrame(QWidget *window, std::function<bool()> ready, std::function<void()> beforeExit);

} // namespace palinor::StartupTrace
