// SPDX-License-Identifier: MIT
#include "ORVListItems.h"

#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QGuiApplication>

// The texts keep the translation context they have always had ("ORVUtils").

namespace {

// Reads one item of a variant list as an unsigned pointer-sized integer and tells the user when
// that fails. SafeListItem tests the index before the conversion; each failure has its own
// function, which translates its text, puts the index in place of %1 and passes it to the shared
// message box.
void showListMessage(const QString &text)
{
    const QString title = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::applicationDisplayName()
        : QCoreApplication::applicationName();
    palinor::ShowMessage(nullptr, title, text);
}

} // namespace

void ShowInvalidListIndex(qsizetype index)
{
    showListMessage(
        QCoreApplication::translate("ORVUtils", "%1 is an invalid index on the list of objects.").arg(index));
}

void ShowNotAnInteger(qsizetype index)
{
    const char *text =
        QT_TRANSLATE_NOOP("ORVUtils", "The object at position %1 cannot be converted to an integer.");
    showListMessage(QCoreApplication::translate("ORVUtils", text).arg(index));
}

quintptr SafeListItem(const QVariantList &list, qsizetype index)
{
    if (index < 0 || index >= list.size()) {
        ShowInvalidListIndex(index);
        return ~quintptr(0);
    }
    bool ok = false;
    const qulonglong value = list.at(index).toULongLong(&ok);
    if (!ok) {
        ShowNotAnInteger(index);
        // The same result as for a wrong index, so only the message box tells the two failures
        // apart.
        return ~quintptr(0);
    }
    return quintptr(value);
}
