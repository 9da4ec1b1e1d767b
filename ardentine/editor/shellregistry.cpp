/*
 * Reads registry values, lets the user pick a program, and finds a browser and hands it a page.
 * FindBrowser tries the stored path, then the registered open command, then the Open dialog, and
 * stores what the last two yield. The path then goes to ShowFileInBrowser or ShowPageInBrowser,
 * which choose between a DDE conversation and a plain start by the browser's file name. The
 * routines keep no state of their own: the registry, dialog, launcher and DDE client all come from
 * the caller.
 */
#include "ardentine/editor/shellregistry.h"

#include <cstring>
#include "base/error.h"
#include "base/strings.h"
#include "forms/runtime.h"

namespace shellreg {

void ReadClassesRootValue(platform::Registry& registry, const std::string& keyPath,
                          const std::string& valueName, RegistryVariant& registryValue) {
    platform::HKEY key = 0;
    const bool opened = registry.RegOpenKeyEx(platform::HKEY_CLASSES_ROOT, keyPath,
                                              platform::KEY_ALL_USED, key) == platform::ERROR_SUCCESS;
    // The read's result code is dropped, so a caller learns the outcome only from the variant.
    if (opened) ReadRegistryValue(registry, key, valueName, registryValue);
    if (opened) registry.RegCloseKey(key);
}

// Asks twice: the first query gives the type and size, the second fetches the data in the form
// that type needs. Success does not prove that a number was stored, since data shorter than four
// bytes leaves the variant unchanged.
long ReadRegistryValue(platform::Registry& registry, platform::HKEY key, const std::string& valueName,
                       RegistryVariant& value) {
    unsigned long type = 0, size = 0;
    long rc = registry.RegQueryValueEx(key, valueName, type, size);
    if (rc != platform::ERROR_SUCCESS) return rc;
    std::string data;
    switch (type) {
    case platform::REG_SZ:
        rc = registry.RegQueryValueEx(key, valueName, data);
        // A text that cannot be fetched empties the variant, whereas a failed number read leaves
        // the old value.
        if (rc == platform::ERROR_SUCCESS)
            value = data.substr(0, size);
        else
            value = std::monostate{};
        return rc;
    case platform::REG_DWORD:
        rc = registry.RegQueryValueEx(key, valueName, data);
        if (rc == platform::ERROR_SUCCESS && data.size() >= 4) {
            std::uint32_t n = 0;
            // The lowest byte comes first, so the loop runs from the last byte down: 01 02 00 00
            // gives 2 * 256 + 1 = 513. Without the unsigned cast, a byte of 80 hex or more could
            // be sign-extended and overwrite the higher bits.
            for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(data[i]);
            // The number is signed from here on: four bytes of FF become -1, and variantText
            // writes "-1".
            value = static_cast<std::int32_t>(n);
        }
        return rc;
    default:
        return -1;
    }
}

void PickProgramFile(forms::CommonDialog& dialog, std::string& pickedProgramFile) {
    // Makes Cancel raise an error inside ShowOpen, which skips the assignment below and so keeps
    // the old path.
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

bool ProgramNotChosen(const std::string& path) {
    // The "/" is the same value as NoPathChosen in the editor's settings, written out because this
    // code does not depend on them; the two must stay equal.
    return path.empty() || base::equalsNoCase(path, "c:\\") || path == "/";
}

std::optional<std::string> AskForProgram(forms::Runtime& runtime, forms::CommonDialog& dialog,
                                         const std::string& message, const std::string& title) {
    runtime.MsgBox(message);
    dialog.Filter = ProgramFilter;
    dialog.FilterIndex = 2;
    dialog.DialogTitle = title;
    // Starts empty because PickProgramFile leaves it alone on Cancel; that is how a cancelled pick
    // is recognised below.
    std::string picked;
    PickProgramFile(dialog, picked);
    if (picked.empty()) return std::nullopt;
    return picked;
}

std::string BrowserOfOpenCommand(const std::string& command, std::size_t searchFrom) {
    const std::string text = command.substr(0, command.find('\0'));
    // Positions count from 1 and 0 means not found; a start beyond the end of the text is treated
    // as not found too.
    const std::size_t at = searchFrom <= text.size() ? base::InStr(searchFrom, text, ".exe", true) : 0;
    if (at == 0) {
        const std::vector<std::string> words = platform::splitCommandLine(text);
        return words.empty() ? std::string() : words.front();
    }
    // The match starts at the dot, so three more characters complete ".exe". For "C:\Apps\web.exe"
    // -x in quotes as shown, the dot is at 13, the first 16 characters are kept and the opening
    // quote is dropped, giving C:\Apps\web.exe.
    return base::Replace(base::Left(text, at + 3), "\"", "");
}

std::optional<std::string> FindBrowser(const BrowserSearch& search) {
    if (!ProgramNotChosen(search.stored)) return search.stored;
    if (search.registry && search.registryValue) {
        ReadClassesRootValue(*search.registry, "http\\shell\\open\\command", "", *search.registryValue);
        const std::string command = variantText(*search.registryValue);
        const std::string browser = BrowserOfOpenCommand(command, search.exeSearchFrom);
        // An empty result, from a missing or blank command, falls through to the dialog instead of
        // being stored.
        if (!browser.empty()) {
            // Storing has its own tryStep, so the browser found is still returned when it cannot
            // be saved.
            base::tryStep([&] { search.store(browser); });
            return browser;
        }
    }
    std::optional<std::string> chosen = AskForProgram(
        search.runtime, search.dialog,
        "Browser statement not found in Windows Registry.\r\nSelect the file/path of the browser you wish to use.",
        "Select Browser...");
    if (chosen) base::tryStep([&] { search.store(*chosen); });
    return chosen;
}

namespace {

// One browser conversation: open the page, then bring the browser's window to the front.
void ddeHandOff(platform::Launcher& launcher, platform::DdeClient& dde, const std::string& service,
                const std::string& openItem, const std::vector<std::string>& fallback) {
    // A conversation that is already open is used as it is. Otherwise the open may wait up to 600
    // tenths of a second, one minute, before the browser is started.
    if (!dde.isOpen() && !dde.openConversation(service, "WWW_OpenURL", BrowserDdeTimeout)) {
        // Nobody answered: the browser is not running, so start it with the page, then try once
        // more in case it serves the conversation once it is up.
        base::tryStep([&] { launcher.start(fallback); });
        dde.openConversation(service, "WWW_OpenURL", BrowserDdeTimeout);
    }
    dde.request(openItem);
    // The same client serves both topics, so the first conversation is closed before the second is
    // opened.
    dde.close();
    dde.openConversation(service, "WWW_Activate", BrowserDdeTimeout);
    dde.request("0xFFFFFFFF");
    dde.close();
}

} // namespace

namespace {
// The hand-off by the browser's file name; Internet Explorer gets `ieItem` as its DDE item and
// `ieArgument` when it has to be started.
void handOff(platform::Launcher& launcher, platform::DdeClient& dde, const std::string& browser,
             const std::string& file, const std::string& ieItem, const std::string& ieArgument) {
    // Both names compared below are exactly twelve characters long; a name of another length would
    // need its own cut.
    const std::string end = base::LCase(base::Right(browser, 12));
    const std::vector<std::string> argv{browser, file};
    if (end == "iexplore.exe")
        ddeHandOff(launcher, dde, "iexplore", ieItem, {browser, ieArgument});
    else if (end == "netscape.exe")
        ddeHandOff(launcher, dde, "netscape", file + ",,0xFFFFFFFF", argv);
    else
        base::tryStep([&] { launcher.start(argv); });
}
} // namespace

void ShowFileInBrowser(platform::Launcher& launcher, platform::DdeClient& dde,
                       const std::string& browser, const std::string& file) {
    // The quotes go only into the DDE item; as a start argument the path stays bare, since it is
    // already one argument.
    handOff(launcher, dde, browser, file, "\"" + file + "\"", file);
}

void ShowPageInBrowser(platform::Launcher& launcher, platform::DdeClient& dde, const std::string& browser,
                       const std::string& file) {
    // Only blanks change: "/a b.htm" becomes "/a%20b.htm". The plain path is passed along as well,
    // for the browsers that do not take the escaped form.
    const std::string escaped = base::Replace(file, " ", "%20");
    handOff(launcher, dde, browser, file, escaped, escaped);
}

} // namespace shellreg
