/*
 * Plays a sound file by handing its path to the first of two command-line players found on PATH,
 * started through the launcher.
 */
#include "platform/sound.h"

#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "platform/launcher.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
std::string onPath(const std::string& name) {
    const char* p = std::getenv("PATH");
    // An unset or empty PATH falls back to two standard folders, and empty entries are skipped.
    for (const auto& dir : base::split(p && *p ? p : "/usr/bin:/bin", ":")) {
        if (dir.empty()) continue;
        std::string c = base::joinPath(dir, name);
        if (::access(c.c_str(), X_OK) == 0) return c;
    }
    return {};
}
} // namespace

bool PlayerSound::play(const std::string& file) {
    if (!base::fileExists(file)) return false;
    for (const char* player : {"paplay", "aplay"}) {
        std::string path = onPath(player);
        if (path.empty()) continue;
        std::vector<std::string> argv{path};
        if (std::string(player) == "aplay") argv.push_back("-q");
        argv.push_back(file);
        // Returning here means aplay gets its turn when paplay is not on PATH, not when starting
        // paplay fails.
        return base::tryStep([&] { launcher_.start(argv); });
    }
    return false;
}

} // namespace platform
