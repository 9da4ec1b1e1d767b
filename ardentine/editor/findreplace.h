#pragma once
// Find and replace: the search variables (shared by Find, Replace, the silent searches of the
// inserters and the site manager's link scanner), the one search routine of the document window,
// and the commands that open the Find, Replace and Global Find and Replace dialogs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include "forms/form.h"

namespace ardentine {
class App;

namespace ui {
class Form2;
class frmFind;
class Replace;
class GlobalReplace;
// The App's loading accessors of these forms, made where the forms are defined (findforms.h,
// globalreplace.h) so that the App needs only their names.
forms::FormRef<frmFind> frmFindRef(App& app);
forms::FormRef<Replace> ReplaceRef(App& app);
forms::FormRef<GlobalReplace> GlobalReplaceRef(App& app);
} // namespace ui

struct FindReplace {
    std::string FindText;
    std::string LastFindText;
    std::int16_t MatchCase = 0;        // non-zero: letter case must match
    std::int16_t FindDirection = 0;    // 1 down, any other value up
    std::int16_t FirstSearch = 0;      // non-zero: the next search starts exactly at the caret
    // Caret positions and counts are full width: documents and runs are not limited to 32 KB
    // or 32767 matches.
    long long LastMatchStart = 0;      // the caret the last search left
    std::int16_t SearchNotFound = 0;   // 1 when the last search found nothing
    long long ReplaceCount = 0;        // matches of the running Replace All or global run
    std::string ReplaceSummary;
    std::string ReplaceFilePath;
    std::string CurrentFolder;         // with a trailing "/"
};

// The messages of the searches, exact.
inline constexpr const char* FinishedSearchingMessage = "Ardentine has finished searching the document.";
// ReplaceSummary for a count: "...document.  A total of  3 replacements were made".
std::string ReplaceAllSummary(long long count);

// True for the five structure tags the inserters search silently: "<BODY", "<TITLE>",
// "</TITLE>", "<HEAD>", "</HEAD>".
bool IsStructureTag(std::string_view text);

// Searches FindText in the active editor from its caret, in FindDirection, and selects the match.
// A needle that is a structure tag (FindText, upper-cased unless MatchCase) is a silent search:
// case is ignored whatever MatchCase says, nothing is shown, no dialog closes, the selection
// stays when nothing is found and SearchNotFound stays 0. Any other needle that is not found
// sets SearchNotFound, shows the end-of-search message (ReplaceSummary while ReplaceCount is not
// 0) and closes the Find and Replace dialogs. An empty FindText finds nothing.
void FindTextInDocument(App& app);

// The inserters' silent search: FindText = tag, FindDirection = direction (1 down, 0 up), then
// FindTextInDocument. True when the tag was found (it is then selected).
bool FindStructureTag(App& app, std::string_view tag, std::int16_t direction);

// Replace All from the caret in FindDirection: every match of FindText is replaced by `with`
// (the replacements themselves are never searched again), then the run ends as a search that
// finds nothing: the summary, and the Find and Replace dialogs close.
void ReplaceAllInDocument(App& app, const std::string& with);

// --- commands of the document window
void ShowFindDialog(App& app);       // "&Find..."
void FindNextCommand(App& app);      // "Find &Next" (F3)
void ShowReplaceDialog(App& app);    // "&Replace..."
void ShowGlobalReplace(App& app);    // "&Global Find and Replace..." (also the site manager)
// The editor's GotFocus: an open Find dialog comes to the front, else an open Replace dialog.
// Never loads either.
void RaiseOpenFindDialog(App& app);
// Wires the commands above into a document window's menus and its editor's GotFocus.
void wireFindCommands(ui::Form2& window);
// The main window's tool-tip goes away while the mouse is over the Find and Replace dialogs.
void HideMainToolTip(App& app);

// --- the comparisons every search makes: byte by byte; without case only ASCII letters fold
namespace textsearch {
inline constexpr std::size_t npos = std::string_view::npos;
// First match starting at or after `from`.
std::size_t forward(std::string_view hay, std::string_view needle, std::size_t from, bool noCase);
// Last match starting at or before `last` (the match lies wholly inside hay).
std::size_t backward(std::string_view hay, std::string_view needle, std::size_t last, bool noCase);
// Replaces the matches of `needle` that start at or after `from`, left to right and without
// overlapping; the replacement is never searched again. Returns the count; `lastEnd` (when
// given) gets the position behind the last replacement.
long long replaceForward(std::string& text, std::string_view needle, std::string_view with,
                         std::size_t from, bool noCase, std::size_t* lastEnd = nullptr);
} // namespace textsearch

} // namespace ardentine
