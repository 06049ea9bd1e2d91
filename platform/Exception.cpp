// SPDX-License-Identifier: MIT
#include "Exception.h"

#include "ModalHost.h"

namespace palinor {

// Passes the error text to the modal host currently in force.
void ShowErrorBox(QWidget *parent, const QString &text)
{
    TModalHost::instance().showError(parent, text);
}

} // namespace palinor
