// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The program's icon for its windows: the drawn sizes of the desktop's artwork, each read from
// the resources only when something asks for it.
QIcon ApplicationIcon();
