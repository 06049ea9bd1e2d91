// SPDX-License-Identifier: MIT
#pragma once
// The current user's registry (HKEY_CURRENT_USER) as the library uses it: keys opened with full
// access and created when missing, values read by name.
//
// On Linux the keys live in one hive file in the registry text format Wine uses for user.reg:
// <GenericConfigLocation>/palinor/user.reg (~/.config/palinor/user.reg), shared by every program
// built with the library, as HKEY_CURRENT_USER is. Each OpenKey reads the file afresh; reads
// use what OpenKey read; a change (a created key, a written value) is written back at once,
// atomically.
//
// Key paths are given from the root, components separated by "\" ("Software\MyApp\System");
// a leading or trailing backslash is ignored; names compare without letter case.

#include "RegistryFile.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace palinor {

class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    // Opens the key, creating it (and its parents) when canCreate is set. Returns false when
    // the key does not exist and may not be created, or when creating it could not be saved.
    bool OpenKey(const QString &key, bool canCreate);
    void CloseKey();
    // The open key's path, empty when none is open.
    QString CurrentPath() const;

    bool KeyExists(const QString &key) const;
    // Values of the open key; with no key open there are none.
    bool ValueExists(const QString &name) const;
    QStringList GetValueNames() const;
    // The text of a string value (REG_SZ or REG_EXPAND_SZ); an empty text when the value is
    // missing. A value of another type throws palinor::Exception
    // "Invalid data type for '<name>'".
    QString ReadString(const QString &name) const;
    // Writes a string value into the open key and saves the hive. Throws palinor::Exception
    // when no key is open or the hive cannot be written.
    void WriteString(const QString &name, const QString &value);

    // The hive file that stands for HKEY_CURRENT_USER.
    static QString CurrentUserHivePath();
    // Uses another file for HKEY_CURRENT_USER (tests); an empty path restores the default.
    static void SetCurrentUserHivePath(const QString &path);

private:
    std::unique_ptr<TRegistryFile> FHive;
    QString FCurrentPath;
};

} // namespace palinor
