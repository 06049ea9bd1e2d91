// SPDX-License-Identifier: MIT
#pragma once
// ORVListItems: reading an item of a list by index, with the library's message box when the
// index or the item is wrong. It shows a window, so it lives with the widgets, apart from the
// non-widget utilities of ORVUtils.

#include <QList>
#include <QVariantList>
#include <QtGlobal>

#include <type_traits>

// The item at index; when index is outside the list a message box says so
// ("5 is an invalid index on the list of objects.") and the result has all bits set (-1).
template <class T>
T SafeListItem(const QList<T> &list, qsizetype index);
// The same for a list of variants; an item that is no integer is reported as such
// ("The object at position 2 cannot be converted to an integer.").
quintptr SafeListItem(const QVariantList &list, qsizetype index);

// The message boxes of SafeListItem.
void ShowInvalidListIndex(qsizetype index);
void ShowNotAnInteger(qsizetype index);

template <class T>
T SafeListItem(const QList<T> &list, qsizetype index)
{
    static_assert(std::is_integral_v<T> || std::is_pointer_v<T>,
                  "SafeListItem reads lists of integers or pointers");
    if (index >= 0 && index < list.size())
        return list.at(index);
    ShowInvalidListIndex(index);
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(~quintptr(0));
    else
        return static_cast<T>(-1);
}
