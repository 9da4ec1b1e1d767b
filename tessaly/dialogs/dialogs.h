#pragma once
// The link, quick-start, special-character and WebTV dialogs: how the rest of the program opens
// them, and the readers of their two data files.
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class App;

// The monikers of the tag library that open a dialog: "href" the link dialog, "quickstart" the
// quick start. True when the moniker was one of them (whether a document was active or not).
bool DealWithDialogMoniker(App& app, const std::string& moniker);
// Each shows a fresh dialog modally; the link and quick-start dialogs only over a document.
void ShowLinks(App& app);
void ShowQuickStart(App& app);
void ShowSpecChar(App& app);
void ShowWebTV(App& app);

// The data files in the program folder.
inline constexpr const char* SpecCharFile = "specchar.dat";
inline constexpr const char* WebTVFile = "webtv.dat";

// One row of the special-character list for a line of specchar.dat ("" for a blank line): the
// entity with its closing ";", tabs, the description.
std::optional<std::string> SpecCharEntry(const std::string& line);
// The tags and the attributes of webtv.dat's text, in the order the file gives them (the lists
// sort them): a line beginning with "<" is a tag, any other an attribute unless one already taken
// begins with it (without case).
struct WebTVLists {
    std::vector<std::string> tags, attributes;
};
WebTVLists ReadWebTVText(const std::string& text);

} // namespace tessaly
