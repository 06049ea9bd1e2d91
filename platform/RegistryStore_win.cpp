// SPDX-License-Identifier: MIT
// HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE through the Win32 registry calls. Values travel as the
// registry stores them (type number and raw bytes), so TRegistry's type checks hold unchanged.
#include "Registry.h"

#include "Exception.h"

#include <QStringList>

#include <windows.h>

namespace palinor {

namespace {

// The pointer borrows the string's own buffer, so it is valid only while that QString lives
// unchanged. A temporary passed straight into a call lasts until that call returns. The cast
// relies on wchar_t being 16 bits wide on Windows.
const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// Owns one key handle and closes it on destruction. Copying is deleted because two owners would
// close the same handle twice.
class TKey {
public:
    TKey() = default;
    ~TKey() { Close(); }
    TKey(const TKey &) = delete;
    TKey &operator=(const TKey &) = delete;
    void Close()
    {
        if (FKey)
            ::RegCloseKey(FKey);
        FKey = nullptr;
    }
    // Closes the held key before lending the slot to a Win32 call, so reuse leaks no handle. The
    // earlier key is gone even when that call then fails.
    HKEY *Out()
    {
        Close();
        return &FKey;
    }
    HKEY Get() const { return FKey; }

private:
    HKEY FKey = nullptr;
};

// Asks for the size first, then for the bytes. Another process can enlarge the value between the
// two calls, so that case starts over, four attempts at most; any other error gives nothing.
std::optional<TRegValue> readValue(HKEY key, const QString &name)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD type = 0;
        DWORD size = 0;
        LONG rc = ::RegQueryValueExW(key, wide(name), nullptr, &type, nullptr, &size);
        if (rc != ERROR_SUCCESS)
            return std::nullopt;
        QByteArray data(int(size), Qt::Uninitialized);
        rc = ::RegQueryValueExW(key, wide(name), nullptr, &type,
                                reinterpret_cast<BYTE *>(data.data()), &size);
        if (rc == ERROR_MORE_DATA)
            continue; // it grew in between
        if (rc != ERROR_SUCCESS)
            return std::nullopt;
        // The value may also have shrunk: if 10 bytes were announced and 6 arrived, size is now 6
        // and the uninitialized tail is cut off.
        data.truncate(int(size));
        return TRegValue{quint32(type), data};
    }
    return std::nullopt;
}

class TWindowsStore final : public TRegistry::TStore {
public:
    // Uses a handle of its own, so the key held in FKey stays open. A key that cannot be opened
    // for reading counts as absent.
    bool KeyExists(const QString &key) const override
    {
        TKey k;
        return ::RegOpenKeyExW(HKEY_CURRENT_USER, wide(key), 0, KEY_READ, k.Out()) == ERROR_SUCCESS;
    }

    // On success the key stays in FKey, which ValueNames, ReadValue and WriteValue work on, so
    // this must come first.
    bool Open(const QString &key, bool canCreate) override
    {
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, wide(key), 0, KEY_READ | KEY_WRITE, FKey.Out())
            == ERROR_SUCCESS)
            return true;
        if (!canCreate)
            return false;
        return ::RegCreateKeyExW(HKEY_CURRENT_USER, wide(key), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_READ | KEY_WRITE, nullptr, FKey.Out(), nullptr)
            == ERROR_SUCCESS;
    }

    QStringList ValueNames() const override
    {
        QStringList names;
        wchar_t name[16384]; // the registry's longest value name, and its null
        for (DWORD index = 0;; ++index) {
            // The call overwrites length with the name's length, so it is reset each round. Left
            // at 4 after "Path", it would make a longer next name fail and end the list early.
            DWORD length = DWORD(std::size(name));
            if (::RegEnumValueW(FKey.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr)
                != ERROR_SUCCESS)
                break;
            names << QString::fromWCharArray(name, int(length));
        }
        return names;
    }

    std::optional<TRegValue> ReadValue(const QString &name) const override
    {
        return readValue(FKey.Get(), name);
    }

    void WriteValue(const QString &name, const TRegValue &value) override
    {
        // The bytes are stored as given, so a string's terminating null must already be in Data.
        if (::RegSetValueExW(FKey.Get(), wide(name), 0, value.Type,
                             reinterpret_cast<const BYTE *>(value.Data.constData()),
                             DWORD(value.Data.size()))
            != ERROR_SUCCESS)
            throw Exception(QStringLiteral("Failed to set data for '%1'").arg(name));
    }

private:
    TKey FKey;
};

} // namespace

std::unique_ptr<TRegistry::TStore> NewSystemRegistryStore()
{
    return std::make_unique<TWindowsStore>();
}

std::optional<TRegValue> ReadMachineValue(const QString &key, const QString &name)
{
    // The 64-bit view is asked first and wins when both hold the value. A key found without the
    // value still leads on to the 32-bit view.
    for (REGSAM view : {REGSAM(KEY_WOW64_64KEY), REGSAM(KEY_WOW64_32KEY)}) {
        TKey k;
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(NormalizedKeyPath(key)), 0, KEY_READ | view,
                            k.Out())
            != ERROR_SUCCESS)
            continue;
        if (auto value = readValue(k.Get(), name))
            return value;
    }
    return std::nullopt;
}

} // namespace palinor
