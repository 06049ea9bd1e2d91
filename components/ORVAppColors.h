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

#include <map>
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
    TORVColors *GetColors(const QString &appName, const QString &entryName);

    // Remembers a control (once) with its handler as following the application's scheme.
    void RegisterControl(const QString &appName, QObject *control, TNotifyEvent handler);
    // Forgets the control and the handler registered with it; handler is not consulted.
    void UnregisterControl(const QString &appName, QObject *control, const TNotifyEvent &handler);
    // The controls registered for the application, in the order they came (a destroyed control
    // reads as nullptr).
    QList<QObject *> RegisteredControls(const QString &appName) const;

private:
    struct TScheme {
        QStringList Names;
        std::vector<std::unique_ptr<TORVColors>> Colors;
    };
    // The controls following one application's scheme, with the handler each registered
    // (entry i of Handlers belongs to entry i of Controls).
    struct TRegister {
        QList<QPointer<QObject>> Controls;
        QList<TNotifyEvent> Handlers;
    };
    // Application names compare without letter case.
    struct TCaseBlindLess {
        bool operator()(const QString &a, const QString &b) const
        {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        }
    };

    // Reads the application's scheme from the registry; nothing is kept when that throws.
    static std::unique_ptr<TScheme> LoadScheme(const QString &appName);

    // Declared in reverse order of destruction: the schemes go first, the registers last.
    std::map<QString, TRegister, TCaseBlindLess> FRegisters;
    std::unique_ptr<TORVColors> FColors;
    std::map<QString, std::unique_ptr<TScheme>, TCaseBlindLess> FSchemes;
};

// The process-wide colour schemes, created on first use and destroyed at program end.
TORVAppColors &AppColors();
