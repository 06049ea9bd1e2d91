// SPDX-License-Identifier: MIT
#include "ORVAppColors.h"

#include "Exception.h"
#include "ORVUtils.h"
#include "Registry.h"

#include <QCoreApplication>

TORVAppColors::TORVAppColors()
    : FColors(std::make_unique<TORVColors>())
{
}

TORVAppColors::~TORVAppColors()
{
    // Each scheme in name order, every pair before its list.
    for (auto &[name, scheme] : FSchemes) {
        for (auto &pair : scheme->Colors)
            pair.reset();
        scheme.reset();
    }
}

TORVColors *TORVAppColors::GetColors(const QString &appName, const QString &entryName)
{
    // LoadScheme runs before emplace touches the map, so an exception leaves no half-filled entry
    // behind.
    auto found = FSchemes.find(appName);
    if (found == FSchemes.end())
        found = FSchemes.emplace(appName, LoadScheme(appName)).first;
    const TScheme &scheme = *found->second;
    // Names and Colors are parallel: position i in one belongs to position i in the other. Names
    // match without letter case.
    for (qsizetype i = 0; i < scheme.Names.size(); ++i) {
        if (scheme.Names[i].compare(entryName, Qt::CaseInsensitive) == 0) {
            const TORVColors &entry = *scheme.Colors[std::size_t(i)];
            // The colors are copied out instead of handing over the stored pair, so a caller that
            // alters the result does not alter the scheme.
            FColors->SetBackground(entry.Background());
            FColors->SetFont(entry.Font());
            return FColors.get();
        }
    }
    throw palinor::Exception(QCoreApplication::translate("TORVAppColors", "List index out of bounds (-1)"));
}

std::unique_ptr<TORVAppColors::TScheme> TORVAppColors::LoadScheme(const QString &appName)
{
    const QString base = QStringLiteral("Software\\") + appName + QStringLiteral("\\System\\");
    palinor::TRegistry baseKey;
    baseKey.OpenKey(base, true);
    // A key that can be neither opened nor created reads as empty: every entry its default.
    palinor::TRegistry colors;
    colors.OpenKey(base + QStringLiteral("Colors"), true);

    // Existence is checked first, so a missing value takes its default, while a value that is
    // present but unusable still throws.
    auto read = [&colors](const QString &name, const char *def) {
        return StringToColor(colors.ValueExists(name) ? colors.ReadString(name) : QString::fromLatin1(def));
    };
    auto scheme = std::make_unique<TScheme>();
    // Both colors are read before either list grows, so a throwing read cannot leave the lists
    // with different lengths.
    auto add = [&](const QString &entry, const QString &background, const QString &font) {
        auto pair = std::make_unique<TORVColors>();
        pair->SetBackground(read(background, "clWindow"));
        pair->SetFont(read(font, "clWindowText"));
        scheme->Names.append(entry);
        scheme->Colors.push_back(std::move(pair));
    };
    // The four fixed entries are added even when the registry holds none of their values.
    for (int i = 0; i <= 3; ++i)
        add(SchemeEntryName(i), SchemeEntryName(i), SchemeEntryName(i) + QStringLiteral("Text"));
    // Counting ends at the first number with neither value, so a gap hides what follows: with only
    // Special0 and Special2 present, the loop stops at 1. One value of the two is enough for an
    // entry; the other color takes its default.
    for (int n = 0;; ++n) {
        const QString background = QStringLiteral("Special") + QString::number(n);
        const QString font = QStringLiteral("SpecialText") + QString::number(n);
        if (!colors.ValueExists(background) && !colors.ValueExists(font))
            break;
        add(background, background, font);
    }
    return scheme;
}

void TORVAppColors::RegisterControl(const QString &appName, QObject *control, TNotifyEvent handler)
{
    // The first registration creates the application's entry. A control registered again keeps its
    // first handler and its place.
    TRegister &entry = FRegisters[appName];
    if (entry.Controls.contains(control))
        return;
    entry.Controls.append(control);
    entry.Handlers.append(std::move(handler));
}

void TORVAppColors::UnregisterControl(const QString &appName, QObject *control, const TNotifyEvent &)
{
    // Uses find, since indexing would create an entry for an unknown application.
    const auto found = FRegisters.find(appName);
    if (found == FRegisters.end())
        return;
    TRegister &entry = found->second;
    const qsizetype i = entry.Controls.indexOf(control);
    if (i < 0)
        return;
    // Both removals use the same index to keep each handler beside its control.
    entry.Controls.removeAt(i);
    entry.Handlers.removeAt(i);
}

QList<QObject *> TORVAppColors::RegisteredControls(const QString &appName) const
{
    QList<QObject *> result;
    if (const auto found = FRegisters.find(appName); found != FRegisters.end())
        for (const QPointer<QObject> &c : found->second.Controls)
            result.append(c.data());
    return result;
}

TORVAppColors &AppColors()
{
    static TORVAppColors instance;
    return instance;
}
