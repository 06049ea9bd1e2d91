// SPDX-License-Identifier: MIT
#include "Registry.h"

#include "Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace palinor {

namespace {

// Serves string values from the current user's registry keys, choosing behind one store interface
// between the system's registry and a hive file. OpenKey makes a fresh store, opens the normalized
// path in it and keeps the store only on success; value calls then go to it until CloseKey or the
// next OpenKey drops it. KeyExists works on a temporary store and so needs no open key. The hive
// path override is shared by the whole process and affects stores made after it is set.
QString &hivePathOverride()
{
    static QString path;
    return path;
}

// HKEY_CURRENT_USER as a hive file: read afresh at each open, written back at each change.
class THiveStore final : public TRegistry::TStore {
public:
    explicit THiveStore(QString fileName) : FFileName(std::move(fileName)) {}

    bool KeyExists(const QString &key) const override
    {
        return TRegistryFile(FFileName).KeyExists(key);
    }

    bool Open(const QString &key, bool canCreate) override
    {
        FKey = key;
        FHive = std::make_unique<TRegistryFile>(FFileName);
        if (FHive->KeyExists(key))
            return true;
        if (!canCreate)
            return false;
        FHive->CreateKey(key);
        // A new key counts as open only once it is on disk, so a failed save gives false. The
        // folder is made first because the hive may not have been written before.
        try {
            QDir().mkpath(QFileInfo(FFileName).absolutePath());
            FHive->Save();
        } catch (const Exception &) {
            return false;
        }
        return true;
    }

    QStringList ValueNames() const override { return FHive->ValueNames(FKey); }

    std::optional<TRegValue> ReadValue(const QString &name) const override
    {
        return FHive->ReadValue(FKey, name);
    }

    void WriteValue(const QString &name, const TRegValue &value) override
    {
        // Read afresh so that changes made since Open are kept.
        TRegistryFile hive(FFileName);
        hive.WriteValue(FKey, name, value);
        QDir().mkpath(QFileInfo(hive.FileName()).absolutePath());
        hive.Save();
        // The copy that reads use is updated after the save, so a save that throws leaves them
        // showing the old value.
        FHive->WriteValue(FKey, name, value);
    }

private:
    QString FFileName;
    QString FKey;
    std::unique_ptr<TRegistryFile> FHive;
};

} // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() = default;

QString TRegistry::CurrentUserHivePath()
{
    if (!hivePathOverride().isEmpty())
        return hivePathOverride();
    // This store is made just to learn whether the system has a registry, and is dropped at once.
    if (NewSystemRegistryStore())
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/palinor/user.reg");
}

void TRegistry::SetCurrentUserHivePath(const QString &path)
{
    hivePathOverride() = path;
}

std::unique_ptr<TRegistry::TStore> TRegistry::NewStore() const
{
    // The override is tested first so that a set hive file wins even where the system has a
    // registry.
    if (hivePathOverride().isEmpty())
        if (auto system = NewSystemRegistryStore())
            return system;
    return std::make_unique<THiveStore>(CurrentUserHivePath());
}

bool TRegistry::OpenKey(const QString &key, bool canCreate)
{
    // Closing first means that a failed open leaves no key open, rather than the previous one.
    CloseKey();
    const QString path = NormalizedKeyPath(key);
    auto store = NewStore();
    if (!store->Open(path, canCreate))
        return false;
    FStore = std::move(store);
    FCurrentPath = path;
    return true;
}

void TRegistry::CloseKey()
{
    FStore.reset();
    FCurrentPath.clear();
}

QString TRegistry::CurrentPath() const
{
    return FCurrentPath;
}

bool TRegistry::KeyExists(const QString &key) const
{
    return NewStore()->KeyExists(NormalizedKeyPath(key));
}

bool TRegistry::ValueExists(const QString &name) const
{
    return FStore && FStore->ReadValue(name).has_value();
}

QStringList TRegistry::GetValueNames() const
{
    return FStore ? FStore->ValueNames() : QStringList();
}

QString TRegistry::ReadString(const QString &name) const
{
    if (!FStore)
        return QString();
    const std::optional<TRegValue> value = FStore->ReadValue(name);
    if (!value)
        return QString();
    const TRegValueKind kind = value->Kind();
    if (kind != TRegValueKind::String && kind != TRegValueKind::ExpandString)
        throw Exception(QStringLiteral("Invalid data type for '%1'").arg(name));
    return value->ToString();
}

void TRegistry::WriteString(const QString &name, const QString &value)
{
    if (!FStore)
        throw Exception(QStringLiteral("Failed to set data for '%1'").arg(name));
    FStore->WriteValue(name, TRegValue::FromString(value));
}

} // namespace palinor
