// SPDX-License-Identifier: MIT
#pragma once
// The program's start-up: one copy at a time, then the main window and its event loop.

#include <QString>

#include <functional>

class TfrmMain;
namespace palinor {
class TSingleInstance;
}

struct TStartupHooks {
    // Called when another copy is starting or running; its result is the exit code (0 if unset).
    std::function<int()> OtherInstance;
    // Called with the main window just before it is shown.
    std::function<void(TfrmMain &)> BeforeShow;
    // Called with the single-instance server once this copy listens for later ones.
    std::function<void(palinor::TSingleInstance &)> Announced;
};

// What a copy says at start when it has no private folder for its lock and socket: it cannot
// find another running copy, nor be found by one.
QString NoPrivateFolderMessage();

// Process-wide settings that come before anything else: a write beyond the file-size limit
// fails with EFBIG (and the save reports it) instead of ending the program by SIGXFSZ.
void PreparePalinorProcess();

// Lets later copies reach the window through the single-instance server: a handed-over file
// is opened as Open does, a start without a file brings the window to the front.
void ConnectHandOver(palinor::TSingleInstance &instance, TfrmMain &frmMain);

// Runs Palinor with the process's arguments (an optional file to open) and returns its exit code.
// A file named while another copy runs is handed to that copy.
int RunPalinor(int argc, char *argv[], const TStartupHooks &hooks = {});
