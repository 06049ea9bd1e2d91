// SPDX-License-Identifier: MIT
#pragma once
// The player's guide (docs/guide.md with its screenshots), installed beside the program:
// <prefix>/share/doc/palinor/guide.md, or doc/guide.md in the program's folder.

#include <QString>
#include <QStringList>

class QWidget;

namespace palinor {

// Where an installed guide may be, in the order they are tried.
QStringList GuideCandidates();
// The first of GuideCandidates() that exists; empty when the guide is not installed.
QString InstalledGuidePath();
// Shows the installed guide in a read-only window (links open in the browser), or says that
// it is not installed.
void ShowGuide(QWidget *parent);

} // namespace palinor
