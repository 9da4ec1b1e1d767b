#pragma once
// Registry reads, the program-file picker and shell open: the same routines serve ardentine and
// orvanta, so this file is compiled into both and depends on neither.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include "forms/commondialog.h"
#include "forms/form.h"
#include "platform/dde.h"
#include "platform/launcher.h"
#include "platform/registry.h"

namespace shellreg {

// Empty, a text, or a 32-bit number, as a registry value can be.
using RegistryVariant = std::variant<std::monostate, std::string, std::int32_t>;

// Reads one value under HKEY_CLASSES_ROOT into `registryValue`; every failure leaves it as it was.
void ReadClassesRootValue(platform::Registry& registry, const std::string& keyPath,
                          const std::string& valueName, RegistryVariant& registryValue);
// Reads one value of an open key. A string keeps its terminating NUL as its last character.
// Result: the registry call's code, or -1 for a value type it does not read.
long ReadRegistryValue(platform::Registry& registry, platform::HKEY key, const std::string& valueName,
                       RegistryVariant& value);
// The Open dialog as the caller prepared it; OK stores the full path, Cancel keeps the old one.
void PickProgramFile(forms::CommonDialog& dialog, std::string& pickedProgramFile);
// Asks the desktop to open a web address or file; failures are ignored.
void ShellOpen(platform::Launcher& launcher, forms::Form& owner, const std::string& target);

// The text of a variant ("" when empty, the decimal number for a number), NUL kept.
std::string variantText(const RegistryVariant& v);

// --- programs chosen in the preferences, and the hand-off of a page to the browser

// The filter of every "Select ..." program dialog.
inline constexpr const char* ProgramFilter =
    "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat";
// The DDE time-out of the browser conversations, in tenths of a second.
inline constexpr int BrowserDdeTimeout = 600;

// A stored program path that means "none chosen": empty, "c:\" in any case, or "/".
bool ProgramNotChosen(const std::string& path);

// Shows `message`, then the Open dialog titled `title` with the program filter (EXE files
// chosen) and Cancel reported; the chosen full path, or nullopt on Cancel.
std::optional<std::string> AskForProgram(forms::Runtime& runtime, forms::CommonDialog& dialog,
                                         const std::string& message, const std::string& title);

// The browser of a registered open command: cut after the first ".exe" (any case) found at or
// after the 1-based position `searchFrom`, every double quote dropped. A command with no such
// ".exe" gives its program part (the first word as the command line splits, unquoted). The
// registry string's terminating NUL and anything after it are ignored.
std::string BrowserOfOpenCommand(const std::string& command, std::size_t searchFrom);

// Where a browser preview finds its browser and keeps what it found.
struct BrowserSearch {
    forms::Runtime& runtime;
    forms::CommonDialog& dialog;                     // for "Select Browser..."
    std::string stored;                              // the setting as it reads now
    std::function<void(const std::string&)> store;   // keeps a browser found or chosen
    // The registered web-address command is asked when nothing is stored; nullptr skips it.
    platform::Registry* registry = nullptr;
    RegistryVariant* registryValue = nullptr;        // where ReadClassesRootValue puts it
    std::size_t exeSearchFrom = 1;                   // see BrowserOfOpenCommand
};
// The stored browser; else the registered one (kept); else the one the user picks (kept).
// nullopt when the user cancelled the pick.
std::optional<std::string> FindBrowser(const BrowserSearch& search);

// Shows a file in the browser. Internet Explorer and Netscape (by the last twelve characters
// of the path, without case) get it through a DDE conversation (open the URL, then bring the
// window forward); when none answers, the browser is started with the file first. Any other
// browser is started with the file. The file is always ONE argument, as it is: no shell, no
// quotes added. Every failure passes silently.
void ShowFileInBrowser(platform::Launcher& launcher, platform::DdeClient& dde,
                       const std::string& browser, const std::string& file);
// As ShowFileInBrowser, for a page named as a web address: Internet Explorer gets the path with
// every blank written "%20" and no quotes, as its open item and as its argument.
void ShowPageInBrowser(platform::Launcher& launcher, platform::DdeClient& dde, const std::string& browser,
                       const std::string& file);

} // namespace shellreg
