// SPDX-License-Identifier: MIT
#include "ORVAppColors.h"

#include "Exception.h"
#include "ORVUtils.h"
#include "Registry.h"

template <class T>
bool TORVAppColors::TNamedList<T>::Find(const QString &Name, std::size_t &Index) const
{
    std::size_t low = 0;
    std::size_t high = Items.size();
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        const int c = QString::compare(Items[mid].Name, Name, Qt::CaseInsensitive);
        if (c == 0) {
            Index = mid;
            return true;
        }
        if (c < 0)
            low = mid + 1;
        else
            high = mid;
    }
    Index = low;
    return false;
}

TORVAppColors::TORVAppColors()
    : FColors(std::make_unique<TORVColors>())
{
}

TORVAppColors::~TORVAppColors()
{
    for (std::size_t i = 0; i < FSchemes.Items.size(); ++i)
        FreeScheme(i);
}

TORVColors *TORVAppColors::GetColors(const QString &AppName, const QString &EntryName)
{
    std::size_t index = 0;
    if (!FSchemes.Find(AppName, index))
        LoadScheme(AppName, index);
    const TScheme &scheme = *FSchemes.Items[index].Object;
    for (qsizetype i = 0; i < scheme.Names.size(); ++i) {
        if (scheme.Names[i].compare(EntryName, Qt::CaseInsensitive) == 0) {
            const TORVColors &entry = *scheme.Colors[std::size_t(i)];
            FColors->SetBackground(entry.Background());
            FColors->SetFont(entry.Font());
            return FColors.get();
        }
    }
    throw palinor::Exception(QStringLiteral("List index out of bounds (-1)"));
}

void TORVAppColors::LoadScheme(const QString &AppName, std::size_t Index)
{
    const QString base = QStringLiteral("Software\\") + AppName + QStringLiteral("\\System\\");
    palinor::TRegistry baseKey;
    baseKey.OpenKey(base, true);
    // A key that can be neither opened nor created reads as empty: every entry its default.
    palinor::TRegistry colors;
    colors.OpenKey(base + QStringLiteral("Colors"), true);

    auto read = [&colors](const QString &name, const char *def) {
        return StringToColor(colors.ValueExists(name) ? colors.ReadString(name)
                                                      : QString::fromLatin1(def));
    };
    auto scheme = std::make_unique<TScheme>();
    auto add = [&](const QString &entry, const QString &background, const QString &font) {
        auto pair = std::make_unique<TORVColors>();
        pair->SetBackground(read(background, "clWindow"));
        pair->SetFont(read(font, "clWindowText"));
        scheme->Names.append(entry);
        scheme->Colors.push_back(std::move(pair));
    };
    for (int i = 0; i <= 3; ++i)
        add(SchemeEntryName(i), SchemeEntryName(i), SchemeEntryName(i) + QStringLiteral("Text"));
    for (int n = 0;; ++n) {
        const QString background = QStringLiteral("Special") + QString::number(n);
        const QString font = QStringLiteral("SpecialText") + QString::number(n);
        if (!colors.ValueExists(background) && !colors.ValueExists(font))
            break;
        add(background, background, font);
    }
    FSchemes.Items.insert(FSchemes.Items.begin() + std::ptrdiff_t(Index),
                          {AppName, std::move(scheme)});
}

void TORVAppColors::FreeScheme(std::size_t Index)
{
    std::unique_ptr<TScheme> &scheme = FSchemes.Items[Index].Object;
    if (!scheme)
        return;
    for (auto &pair : scheme->Colors)
        pair.reset();
    scheme.reset();
}

void TORVAppColors::RegisterControl(const QString &AppName, QObject *Control,
                                    TNotifyEvent Handler)
{
    std::size_t index = 0;
    if (!FControls.Find(AppName, index)) {
        FControls.Items.insert(FControls.Items.begin() + std::ptrdiff_t(index),
                               {AppName, std::make_unique<QList<QPointer<QObject>>>()});
        std::size_t at = 0;
        FHandlers.Find(AppName, at);
        FHandlers.Items.insert(FHandlers.Items.begin() + std::ptrdiff_t(at),
                               {AppName, std::make_unique<QList<TNotifyEvent>>()});
    }
    QList<QPointer<QObject>> &controls = *FControls.Items[index].Object;
    for (const QPointer<QObject> &c : std::as_const(controls))
        if (c == Control)
            return;
    std::size_t at = 0;
    FHandlers.Find(AppName, at);
    controls.append(Control);
    FHandlers.Items[at].Object->append(std::move(Handler));
}

void TORVAppColors::UnregisterControl(const QString &AppName, QObject *Control,
                                      const TNotifyEvent &)
{
    std::size_t index = 0;
    std::size_t at = 0;
    if (!FControls.Find(AppName, index) || !FHandlers.Find(AppName, at))
        return;
    QList<QPointer<QObject>> &controls = *FControls.Items[index].Object;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (controls[i] == Control) {
            controls.removeAt(i);
            FHandlers.Items[at].Object->removeAt(i);
            return;
        }
    }
}

QList<QObject *> TORVAppColors::RegisteredControls(const QString &AppName) const
{
    QList<QObject *> result;
    std::size_t index = 0;
    if (FControls.Find(AppName, index))
        for (const QPointer<QObject> &c : std::as_const(*FControls.Items[index].Object))
            result.append(c.data());
    return result;
}

TORVAppColors &AppColors()
{
    static TORVAppColors instance;
    return instance;
}
