// SPDX-License-Identifier: MIT
#include "ORVText.h"

// Compares raw character codes, so only ASCII digits and letters count and other scripts pass
// unchanged; the QString form of TrimControl copies just what the narrowing view form leaves.
bool IsDigitChar(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

QString TrimControl(const QString &s)
{
    return TrimControl(QStringView(s)).toString();
}

QStringView TrimControl(QStringView s)
{
    while (!s.isEmpty() && s.front().unicode() <= 32)
        s = s.sliced(1);
    while (!s.isEmpty() && s.back().unicode() <= 32)
        s.chop(1);
    return s;
}

QString AsciiUpper(QString s)
{
    for (QChar &c : s)
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return s;
}
