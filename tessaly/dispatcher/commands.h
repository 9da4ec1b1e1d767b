#pragma once
// The command keys the dispatcher knows: one row per key with the condition it needs and its
// action. frmMain::ProcessCommand looks the key up here, then in the tag keys and the web keys;
// a key found nowhere is a tag moniker. A new command is one more row (or one row given a real
// action in place of a routine of pending.h).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class App;

enum class Needs {
    Nothing,
    Document,            // a document window is active
    Selection,           // the active document has a selection
    Parameter,           // the optional parameter is given
    ParameterAndDocument
};

using CommandParam = std::optional<std::string>;

struct CommandRow {
    std::string key;
    Needs needs = Needs::Nothing;
    std::function<void(App&, const CommandParam&)> action;
    // The common end (the focus rules) is skipped.
    bool endsAtOnce = false;
};

// In the order the dispatcher tests them.
const std::vector<CommandRow>& CommandTable();
const CommandRow* FindCommand(const std::string& key);
// The moniker a tag key hands to InsertTag ("miBold" gives "Bold", "miHeader3" "Header 3").
std::optional<std::string> TagMoniker(const std::string& key);
// The web page a web key opens.
std::optional<std::string> WebAddress(const std::string& key);

// The editor's help file in the program folder (the program's own help is ModMain::HelpFile).
inline constexpr const char* EditorHelpFile = "TessalyEditor.hlp";
// The maker's web site; the pages of every web key live under such hosts.
inline constexpr const char* MakerSite = "https://tessaly.example.org";

// "hello wORLD" gives "Hello World": the first letter of each word upper case, the rest lower.
std::string ProperCase(const std::string& text);

} // namespace tessaly
