// SPDX-License-Identifier: MIT
#pragma once
// The current user's registry (HKEY_CURRENT_USER) as the library uses it: keys opened with full
// access and created when missing, values read by name.
//
// On Windows the keys are the real HKEY_CURRENT_USER. On Linux they live in one hive file in the
// registry text format Wine uses for user.reg: <GenericConfigLocation>/palinor/user.reg
// (~/.config/palinor/user.reg), shared by every program built with the library, as
// HKEY_CURRENT_USER is. Each OpenKey reads the file afresh; reads use what OpenKey read; a
// change (a created key, a written value) is written back at once, atomically. Tests can put a
// hive file in the place of HKEY_CURRENT_USER on either system (SetCurrentUserHivePath).
//
// Key paths are given from the root, components separated by "\" ("Software\MyApp\System");
// a leading or trailing backslash is ignored; names compare without letter case.

#include "RegistryFile.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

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

    // The hive file that stands for HKEY_CURRENT_USER; empty where the system's own registry
    // is used (Windows, unless a file is set).
    static QString CurrentUserHivePath();
    // Uses another file for HKEY_CURRENT_USER (tests); an empty path restores the default.
    static void SetCurrentUserHivePath(const QString &path);

    // Where the keys are kept: a hive file, or the system's registry.
    class TStore {
    public:
        virtual ~TStore() = default;
        virtual bool KeyExists(const QString &key) const = 0;
        // Opens the key for the value calls below, creating it when canCreate is set.
        virtual bool Open(const QString &key, bool canCreate) = 0;
        virtual QStringList ValueNames() const = 0;
        virtual std::optional<TRegValue> ReadValue(const QString &name) const = 0;
        // Throws palinor::Exception when the value cannot be stored.
        virtual void WriteValue(const QString &name, const TRegValue &value) = 0;
    };

private:
    std::unique_ptr<TStore> NewStore() const;

    std::unique_ptr<TStore> FStore;
    QString FCurrentPath;
};

// The system's own HKEY_CURRENT_USER, where there is one (Windows); null elsewhere.
std::unique_ptr<TRegistry::TStore> NewSystemRegistryStore();

// A value of the system's HKEY_LOCAL_MACHINE, read only (Windows: the 64-bit view, then the
// 32-bit one); nothing where the key or value is missing or the system has no registry.
std::optional<TRegValue> ReadMachineValue(const QString &key, const QString &name);

} // namespace palinor
