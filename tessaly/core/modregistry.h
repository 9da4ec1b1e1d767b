#pragma once
// ModRegistry: install paths of other programs, read from the registry; "" when not found.
#include <string>

namespace tessaly {

class App;

std::string GetNetscapePath(App& app);
std::string GetSorvelPath(App& app);
std::string GetPennickPath(App& app);
// Deletes every value of a key ("\HKEY_CURRENT_USER\Software\..."); false on any failure.
bool ClearRegistryKey(App& app, const std::string& keyPath);
// The key that holds a settings section of the program (the section "Forms" for the reset of the
// window positions).
std::string SettingsKeyPath(const std::string& section);

} // namespace tessaly
