// SPDX-License-Identifier: MIT
#pragma once
// ORVAppColors: the application colour schemes. Each application named by a control's
// TORVComponentColors link has a scheme in the current user's registry under
// Software\<AppName>\System\Colors: the entries "Focused", "Selected", "FlyOver", "MsgBox" and
// "Special0", "Special1"... as string values ("Focused" the background, "FocusedText" the text;
// "Special<n>" and "SpecialText<n>"), each a colour identifier or an integer. A scheme is read
// once, at its first GetColors, and kept until the program ends. Application names compare
// without letter case.

#include "ORVDefs.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TORVAppColors {
public:
    TORVAppColors();
    ~TORVAppColors();
    TORVAppColors(const TORVAppColors &) = delete;
    TORVAppColors &operator=(const TORVAppColors &) = delete;

    // The entry of the application's scheme (loaded from the registry when it is not loaded
    // yet). The pair returned is owned here and overwritten by the next call: copy both colours
    // at once. Throws palinor::Exception when the registry holds a value of another type than a
    // string or a text that is no colour (the scheme is then not kept, so the next call reads
    // again), and "List index out of bounds (-1)" for an entry the scheme does not have.
    TORVColors *GetColors(const QString &AppName, const QString &EntryName);

    // Remembers a control (once) with its handler as following the application's scheme.
    void RegisterControl(const QString &AppName, QObject *Control, TNotifyEvent Handler);
    // Forgets the control and the handler registered with it; Handler is not consulted.
    void UnregisterControl(const QString &AppName, QObject *Control, const TNotifyEvent &Handler);
    // The controls registered for the application, in the order they came (a destroyed control
    // reads as nullptr).
    QList<QObject *> RegisteredControls(const QString &AppName) const;

private:
    struct TScheme {
        QStringList Names;
        std::vector<std::unique_ptr<TORVColors>> Colors;
    };
    // A sorted list of application names, compared without letter case, with one owned object
    // per name.
    template <class T>
    struct TNamedList {
        struct Item {
            QString Name;
            std::unique_ptr<T> Object;
        };
        std::vector<Item> Items;
        // True when found; Index is the item's position or where it belongs.
        bool Find(const QString &Name, std::size_t &Index) const;
    };

    void LoadScheme(const QString &AppName, std::size_t Index);
    void FreeScheme(std::size_t Index);

    // Declared in reverse order of destruction: the schemes go first, the registers last.
    TNamedList<QList<QPointer<QObject>>> FControls;
    TNamedList<QList<TNotifyEvent>> FHandlers;
    std::unique_ptr<TORVColors> FColors;
    TNamedList<TScheme> FSchemes;
};

// The process-wide colour schemes, created on first use and destroyed at program end.
TORVAppColors &AppColors();
