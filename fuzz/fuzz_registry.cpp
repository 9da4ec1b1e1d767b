// The registry store: any store file reads without a fault, and a value written reads back.
#include "fuzzing.h"
#include "platform/registry.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    fuzzing::Input in(data, size);
    std::string value = in.text(40);
    // The value is stored with a closing NUL, and the comparison at the end includes it, so even
    // an empty text is one byte long.
    value += '\0';
    const std::string file = in.rest();
    const std::string folder = fuzzing::scratch() + "/registry";
    // Clears what the previous input left, so that a run depends on its own bytes alone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::SettingsStore settings(folder);
    platform::Registry::Options o;
    o.storeFile = folder + "/registry.ini";
    o.desktopFolder = folder + "/applications";
    o.settings = &settings;
    o.useProcessEnvironment = false;
    o.searchPath = "/nonexistent";
    // The store file has to be in place before reg is built over it.
    fuzzing::put(o.storeFile, file);
    platform::Registry reg(o);
    platform::HKEY k = 0;
    if (reg.RegCreateKeyEx(platform::HKEY_CURRENT_USER, "Software\\Fuzz", k) != platform::ERROR_SUCCESS) return 0;
    if (reg.RegSetValueEx(k, "Value", platform::REG_SZ, value) != platform::ERROR_SUCCESS) return 0;
    reg.RegCloseKey(k);
    // A second registry over the same file, so the value has to come from what reg stored and not
    // from reg's own memory.
    platform::Registry again(o);
    std::string back;
    fuzzing::check(again.RegOpenKeyEx(platform::HKEY_CURRENT_USER, "Software\\Fuzz", platform::KEY_ALL_USED, k) ==
                       platform::ERROR_SUCCESS, "the key is there");
    fuzzing::check(again.RegQueryValueEx(k, "Value", back) == platform::ERROR_SUCCESS && back == value,
                   "the value reads back");
    return 0;
}
