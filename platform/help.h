#pragma once
// Help files. The programs name Windows help files ("ardenhelp.hlp"); what is installed on Linux
// is an HTML page with the same base name in the same folder ("ardenhelp.html" or ".htm"), or a
// page per topic ("ardenhelp-<topic>.html"), opened in the user's browser through the launcher.
// The browser is asked for by name (the command `browserCommand` gives, "%1" for the page), never
// through the desktop's handler for HTML files, which may well be one of our own editors; only
// when no browser is found does the desktop open the page. When none is installed the caller
// shows notInstalledMessage().
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Launcher;

enum class HelpResult { Shown, NotInstalled };

class Help {
public:
    // browserCommand: the user's browser as a command line with "%1" ("" when none is found).
    explicit Help(Launcher& launcher, std::function<std::string()> browserCommand = {})
        : launcher_(launcher), browserCommand_(std::move(browserCommand)) {}

    // topic 0 = the contents page.
    HelpResult show(const std::string& helpFile, long topic = 0);
    // The installed page that show() would open for this file and topic, or "".
    static std::string installedPage(const std::string& helpFile, long topic = 0);
    // "The help file <name> is not installed." with the file's name.
    static std::string notInstalledMessage(const std::string& helpFile);

    struct Call {
        std::string helpFile;
        long topic = 0;
        HelpResult result = HelpResult::NotInstalled;
    };
    const std::vector<Call>& calls() const { return calls_; }

private:
    Launcher& launcher_;
    std::function<std::string()> browserCommand_;
    std::vector<Call> calls_;
};

} // namespace platform
