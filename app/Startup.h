// SPDX-License-Identifier: MIT
#pragma once
// The program's start-up: one copy at a time, then the main window and its event loop.

#include <functional>

class TfrmMain;

struct TStartupHooks {
    // Called when another copy is starting or running; its result is the exit code (0 if unset).
    std::function<int()> OtherInstance;
    // Called with the main window just before it is shown.
    std::function<void(TfrmMain &)> BeforeShow;
};

// Runs Palinor with the process's arguments (an optional file to open) and returns its exit code.
int RunPalinor(int argc, char *argv[], const TStartupHooks &hooks = {});
