// SPDX-License-Identifier: MIT
// Systems without a registry of their own keep HKEY_CURRENT_USER in a hive file (Registry.cpp).
#include "Registry.h"

namespace palinor {

std::unique_ptr<TRegistry::TStore> NewSystemRegistryStore()
{
    return nullptr;
}

std::optional<TRegValue> ReadMachineValue(const QString &, const QString &)
{
    return std::nullopt;
}

} // namespace palinor
