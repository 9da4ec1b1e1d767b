/*
 * Finds the installed HTML page for a help file and opens it, in the user's browser if a command
 * for one is known, otherwise through the launcher's own open. show() gets the page from
 * installedPage() and records the call with its result; a failed start gives the same result as a
 * missing page.
 */
#include "platform/help.h"

#include "base/error.h"
#include "base/paths.h"
#include "platform/launcher.h"

namespace platform {

std::string Help::installedPage(const std::string& helpFile, long topic) {
    if (helpFile.empty()) return {};
    // The programs may still name the file with Windows separators.
    std::string path = helpFile;
    for (char& c : path)
        if (c == '\\') c = '/';
    // For "ardenhelp.hlp" and topic 12 the tries are ardenhelp-12.html, ardenhelp-12.htm,
    // ardenhelp.html and ardenhelp.htm, so a topic without its own page falls back to the
    // contents.
    const std::string stem = base::replaceExtension(path, "");
    if (topic != 0)
        for (const char* ext : {".html", ".htm"}) {
            std::string page = stem + "-" + std::to_string(topic) + ext;
            if (base::fileExists(page)) return page;
        }
    for (const char* ext : {".html", ".htm"}) {
        std::string page = stem + ext;
        if (base::fileExists(page)) return page;
    }
    return {};
}

std::string Help::notInstalledMessage(const std::string& helpFile) {
    std::string name = base::fileName(helpFile);
    if (name.empty()) name = helpFile;
    return "The help file " + name + " is not installed.";
}

HelpResult Help::show(const std::string& helpFile, long topic) {
    std::string page = installedPage(helpFile, topic);
    HelpResult result = HelpResult::NotInstalled;
    if (!page.empty()) {
        // A browser that cannot be started counts as help that cannot be shown.
        const std::string browser = browserCommand_ ? browserCommand_() : std::string();
        const bool shown = base::tryStep([&] {
            // The command is split before the page goes in, so a path with blanks stays within one
            // argument.
            if (browser.empty()) launcher_.open(page);
            else launcher_.start(substituteArgument(splitCommandLine(browser), page));
        });
        if (shown) result = HelpResult::Shown;
    }
    calls_.push_back(Call{helpFile, topic, result});
    return result;
}

} // namespace platform
