// The settings store: any file reads without a fault; a value of any bytes saved into it reads
// back byte for byte, and the values already there stay.
#include "fuzzing.h"
#include "base/error.h"
#include "base/strings.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    fuzzing::Input in(data, size);
    const std::string value = in.text(40);
    const std::string key = "K" + in.text(8);
    const std::string file = in.rest();
    const std::string folder = fuzzing::scratch() + "/settings";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::SettingsStore store(folder);
    fuzzing::put(store.fileFor("App"), file);
    const bool broken = store.isBroken("App");
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> before;
    for (const auto& s : store.sections("App")) before.push_back({s, store.GetAllSettings("App", s)});
    try {
        store.SaveSetting("App", "Fuzz", key, value);
    } catch (const base::RuntimeError&) {
        return 0;   // a key the store cannot take (a NUL) is refused
    }
    platform::SettingsStore again(folder);
    fuzzing::check(again.GetSetting("App", "Fuzz", key, "<missing>") == value, "a saved value reads back");
    if (!broken)
        for (const auto& [section, entries] : before)
            for (const auto& [k, v] : entries)
                if (!(section == "Fuzz" && base::equalsNoCase(k, key)))
                    fuzzing::check(again.GetSetting("App", section, k, "<missing>") == v, "other values stay");
    return 0;
}
