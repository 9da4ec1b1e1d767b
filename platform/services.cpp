/*
 * Builds the set of operating system services a program uses, either for tests or for the user's
 * session. Both factories fill one Services object in dependency order: settings come before the
 * registry and the launcher before the help, because the later objects are handed a pointer or
 * reference to the earlier ones. The recording accessors tell the two kinds of set apart by the
 * run-time type behind each interface pointer.
 */
#include "platform/services.h"

#include <cstdlib>
#include <filesystem>
#include "base/error.h"
#include "base/paths.h"
#include "platform/programfolder.h"

namespace platform {

// The cast gives nullptr when another implementation is installed, or when the member is still
// empty, so callers can test the result instead of knowing which factory ran.
RecordingLauncher* Services::recordingLauncher() const {
    return dynamic_cast<RecordingLauncher*>(launcher.get());
}
RecordingDde* Services::recordingDde() const { return dynamic_cast<RecordingDde*>(dde.get()); }
RecordingSound* Services::recordingSound() const { return dynamic_cast<RecordingSound*>(sound.get()); }
RecordingDownloader* Services::recordingDownloader() const {
    return dynamic_cast<RecordingDownloader*>(download.get());
}
RecordingPrinter* Services::recordingPrinter() const { return dynamic_cast<RecordingPrinter*>(printer.get()); }

std::unique_ptr<Services> Services::forTesting(const std::string& tempRoot,
                                               const std::string& installedDataDir) {
    auto s = std::make_unique<Services>();
    // Failures to create the folders are only collected here and not reported; they would surface
    // later, when something writes below them.
    std::error_code ec;
    const std::string config = base::joinPath(tempRoot, "config");
    const std::string applications = base::joinPath(tempRoot, "applications");
    std::filesystem::create_directories(config, ec);
    std::filesystem::create_directories(applications, ec);
    s->programFolder = programFolderIn(tempRoot, "program", installedDataDir);
    s->settings = std::make_unique<SettingsStore>(config);
    s->launcher = std::make_unique<RecordingLauncher>();
    Registry::Options options;
    options.storeFile = base::joinPath(config, "htmlsuite-registry.ini");
    options.desktopFolder = applications;
    // A borrowed pointer: Services declares settings before registry, so the registry is destroyed
    // first.
    options.settings = s->settings.get();
    options.useProcessEnvironment = false;
    options.searchPath = "/usr/bin:/bin";
    options.askNetworkState = false;
    s->registry = std::make_unique<Registry>(options);
    s->dde = std::make_unique<RecordingDde>();
    s->help = std::make_unique<Help>(*s->launcher);
    s->clock = std::make_unique<Clock>();
    s->clock->setFixed(base::DateTime{1998, 12, 25, 19, 5, 9});
    s->fonts = std::make_unique<Fonts>();
    s->spell = std::make_unique<SpellChecker>();
    s->sound = std::make_unique<RecordingSound>();
    s->download = std::make_unique<RecordingDownloader>();
    s->printer = std::make_unique<RecordingPrinter>();
    return s;
}

std::unique_ptr<Services> Services::forUser(const std::string& programName,
                                            const std::string& installedDataDir) {
    auto s = std::make_unique<Services>();
    s->programFolder = platform::programFolder(programName, installedDataDir);
    s->settings = std::make_unique<SettingsStore>();
    s->launcher = std::make_unique<ProcessLauncher>();
    Registry::Options options;
    options.settings = s->settings.get();
    s->registry = std::make_unique<Registry>(options);
    s->dde = std::make_unique<NoDde>();
    // The lambda holds the Registry object's own address, not the address of s, so it stays valid
    // when the returned unique_ptr is moved. Replacing s->registry later would leave the help with
    // a dangling pointer.
    Registry* registry = s->registry.get();
    s->help = std::make_unique<Help>(*s->launcher, [registry] { return registry->browserCommand(); });
    s->clock = std::make_unique<Clock>();
    s->fonts = std::make_unique<Fonts>();
    {
        // The dictionary of the user's language when it is installed.
        const char* lang = std::getenv("LANG");
        const std::string folder = "/usr/share/hunspell";
        // getenv returns null when LANG is unset, and a std::string must not be built from null,
        // hence the empty text.
        s->spell = std::make_unique<SpellChecker>(folder, SpellChecker::languageFor(folder, lang ? lang : ""));
    }
    s->sound = std::make_unique<PlayerSound>(*s->launcher);
    s->download = std::make_unique<NetworkDownloader>();
    s->printer = makeSystemPrinter();
    return s;
}

} // namespace platform
