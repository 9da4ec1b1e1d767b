#pragma once
// Everything a program asks of the operating system, one of each, owned by the program object.
#include <memory>
#include <string>
#include "platform/clock.h"
#include "platform/dde.h"
#include "platform/download.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/launcher.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/spell.h"

namespace platform {

struct Services {
    std::string programFolder;  // App.Path, without trailing "/"
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Registry> registry;  // answers the settings keys through `settings`
    std::unique_ptr<DdeClient> dde;
    std::unique_ptr<Help> help;          // opens pages through `launcher`
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<SpellChecker> spell;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<Downloader> download;
    std::unique_ptr<Printer> printer;

    // The fakes of forTesting (nullptr for forUser).
    RecordingLauncher* recordingLauncher() const;
    RecordingDde* recordingDde() const;
    RecordingSound* recordingSound() const;
    RecordingDownloader* recordingDownloader() const;
    RecordingPrinter* recordingPrinter() const;

    // Every real implementation pointed at folders under tempRoot (created): settings in
    // "<tempRoot>/config", registry store "<tempRoot>/config/htmlsuite-registry.ini", desktop
    // entries in "<tempRoot>/applications", program folder "<tempRoot>/program" seeded from
    // installedDataDir when given; the browser search sees no $BROWSER and PATH=/usr/bin:/bin.
    // Launcher, DDE, sound, download and printer are the recording fakes; the clock is fixed at
    // 25 December 1998, 19:05:09.
    static std::unique_ptr<Services> forTesting(const std::string& tempRoot,
                                                const std::string& installedDataDir = {});
    // The real thing for the user's session.
    static std::unique_ptr<Services> forUser(const std::string& programName,
                                             const std::string& installedDataDir);
};

} // namespace platform
