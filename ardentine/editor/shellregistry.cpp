#include "ardentine/editor/shellregistry.h"

#include <cstring>
#include "base/error.h"

namespace shellreg {

void ReadClassesRootValue(platform::Registry& registry, const std::string& keyPath,
                          const std::string& valueName, RegistryVariant& registryValue) {
    platform::HKEY key = 0;
    const bool opened = registry.RegOpenKeyEx(platform::HKEY_CLASSES_ROOT, keyPath,
                                              platform::KEY_ALL_USED, key) == platform::ERROR_SUCCESS;
    if (opened) ReadRegistryValue(registry, key, valueName, registryValue);
    if (opened) registry.RegCloseKey(key);
}

long ReadRegistryValue(platform::Registry& registry, platform::HKEY key, const std::string& valueName,
                       RegistryVariant& value) {
    unsigned long type = 0, size = 0;
    long rc = registry.RegQueryValueEx(key, valueName, type, size);
    if (rc != platform::ERROR_SUCCESS) return rc;
    std::string data;
    switch (type) {
    case platform::REG_SZ:
        rc = registry.RegQueryValueEx(key, valueName, data);
        if (rc == platform::ERROR_SUCCESS)
            value = data.substr(0, size);
        else
            value = std::monostate{};
        return rc;
    case platform::REG_DWORD:
        rc = registry.RegQueryValueEx(key, valueName, data);
        if (rc == platform::ERROR_SUCCESS && data.size() >= 4) {
            std::uint32_t n = 0;
            for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(data[i]);
            value = static_cast<std::int32_t>(n);
        }
        return rc;
    default:
        return -1;
    }
}

void PickProgramFile(forms::CommonDialog& dialog, std::string& pickedProgramFile) {
    dialog.CancelError = true;
    base::tryStep([&] {
        dialog.ShowOpen();
        pickedProgramFile = dialog.FileName;
    });
}

void ShellOpen(platform::Launcher& launcher, forms::Form& /*owner*/, const std::string& target) {
    base::tryStep([&] { launcher.open(target); });
}

std::string variantText(const RegistryVariant& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto n = std::get_if<std::int32_t>(&v)) return std::to_string(*n);
    return {};
}

} // namespace shellreg
