// SPDX-License-Identifier: MIT
#pragma once
// ORVText: the character tests and trimming that the library's number grammar and its text
// utilities (ORVUtils) both build on. Nothing here depends on another unit of the library.

#include <QChar>
#include <QString>
#include <QStringView>

// "0".."9" only.
bool IsDigitChar(QChar c);
// Leading and trailing characters with codes 0 to 32 removed.
QString TrimControl(const QString &s);
QStringView TrimControl(QStringView s);
// a-z to A-Z; every other character as it is.
QString AsciiUpper(QString s);
