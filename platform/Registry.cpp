// SPDX-License-Identifier: MIT
#include "Registry.h"

#include "Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace palinor {

namespace {

QString &hivePathOverride()
{
    static QString path;
    return path;
}

} // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() = default;

QString TRegistry::CurrentUserHivePath()
{
    if (!hivePathOverride().isEmpty())
        return hivePathOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/palinor/user.reg");
}

void TRegistry::SetCurrentUserHivePath(const QString &path)
{
    hivePathOverride() = path;
}

bool TRegistry::OpenKey(const QString &key, bool canCreate)
{
    CloseKey();
    const QString path = NormalizedKeyPath(key);
    const QString fileName = CurrentUserHivePath();
    auto hive = std::make_unique<TRegistryFile>(fileName);
    if (!hive->KeyExists(path)) {
        if (!canCreate)
            return false;
        hive->CreateKey(path);
        try {
            QDir().mkpath(QFileInfo(fileName).absolutePath());
            hive->Save();
        } catch (const Exception &) {
            return false;
        }
    }
    FHive = std::move(hive);
    FCurrentPath = path;
    return true;
}

void TRegistry::CloseKey()
{
    FHive.reset();
    FCurrentPath.clear();
}

QString TRegistry::CurrentPath() const
{
    return FCurrentPath;
}

bool TRegistry::KeyExists(const QString &key) const
{
    return TRegistryFile(CurrentUserHivePath()).KeyExists(key);
}

bool TRegistry::ValueExists(const QString &name) const
{
    return FHive && FHive->ValueExists(FCurrentPath, name);
}

QStringList TRegistry::GetValueNames() const
{
    return FHive ? FHive->ValueNames(FCurrentPath) : QStringList();
}

QString TRegistry::ReadString(const QString &name) const
{
    if (!FHive)
        return QString();
    const std::optional<TRegValue> value = FHive->ReadValue(FCurrentPath, name);
    if (!value)
        return QString();
    const TRegValueKind kind = value->Kind();
    if (kind != TRegValueKind::String && kind != TRegValueKind::ExpandString)
        throw Exception(QStringLiteral("Invalid data type for '%1'").arg(name));
    return value->ToString();
}

void TRegistry::WriteString(const QString &name, const QString &value)
{
    if (!FHive)
        throw Exception(QStringLiteral("Failed to set data for '%1'").arg(name));
    // Read afresh so that changes made since OpenKey are kept.
    TRegistryFile hive(CurrentUserHivePath());
    hive.WriteValue(FCurrentPath, name, TRegValue::FromString(value));
    QDir().mkpath(QFileInfo(hive.FileName()).absolutePath());
    hive.Save();
    FHive->WriteValue(FCurrentPath, name, TRegValue::FromString(value));
}

} // namespace palinor
