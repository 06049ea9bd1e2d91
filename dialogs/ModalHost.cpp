// SPDX-License-Identifier: MIT
#include "ModalHost.h"

#include "QtModalHost.h"

namespace palinor {

namespace {

// Keeps the process-wide choice of modal host in a plain pointer that owns nothing, where null
// selects the built-in Qt host.
TModalHost *installedHost = nullptr;

} // namespace

TModalHost::~TModalHost() = default;

TModalHost &TModalHost::Instance()
{
    // Built on the first call, even when another host is installed.
    static TQtModalHost qtHost;
    return installedHost ? *installedHost : qtHost;
}

void TModalHost::SetInstance(TModalHost *host)
{
    installedHost = host;
}

} // namespace palinor
