#pragma once
// The tag-dialog kit: what every tag dialog and builder of the editor does the same way, so a
// dialog's own file holds only its controls and its writer.
//
//   - OpenTagDialog / StartTagDialog: centre the dialog, wire its help button (F1 with the
//     dialog's topic) and clear EditTagMode when it unloads;
//   - FillUrlList, TakeSelection: a URL box lists "http://" and the fifteen favourites; a box
//     that takes the editor's selection gets it when it is not empty;
//   - RunOnEnter: Enter (13) in the named boxes runs the dialog's one writer;
//   - TagWords, QuotedPiece, BarePiece, FlagPiece: attribute pieces in the tag case (empty box
//     left out, one leading blank, the value bare or in double quotes, fixed words by case);
//   - IsEmptyUrl: "http://" alone, in any case, counts as empty;
//   - BrowseIntoBox: a file dialog whose choice goes into a box, with the folder rules;
//   - PickSwatchColor: the colour picker for a swatch;
//   - Replace selection and hand the focus back: WriteOverSelection, FocusEditor;
//   - GetTagAttribute: the one reader of an attribute out of a tag's text (also Edit Tag's).
// The writers and most handlers go on with the next statement when one fails: call them through
// base::tryStep as the dialogs do.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include "forms/runtime.h"

namespace ardentine {
class App;

namespace tagkit {

// --- tag case
// True when the settings ask for lower-case tags (TagsUpperCase not 1).
bool LowerCaseMode(const App& app);
// Fixed tag and attribute words, written in upper case by the caller, in the tag case.
std::string TagWords(const App& app, std::string_view upperWords);

// --- attribute pieces; `name` is the fixed part with its blank and "=" (" SRC="), in upper case
// Empty when `value` is empty; else name, a double quote, `prefix` (such as "#"), the value as
// typed and a double quote.
std::string QuotedPiece(const App& app, std::string_view name, std::string_view value, std::string_view prefix = {});
// Empty when `value` is empty; else name and the value, bare.
std::string BarePiece(const App& app, std::string_view name, std::string_view value);
// As BarePiece, the name kept in upper case: for attribute texts lowered as a whole afterwards.
std::string BarePieceUpper(std::string_view name, std::string_view value);
// Attribute text built in upper case, lowered as a whole (typed values included) in lower-case mode.
std::string InTagCaseWhole(const App& app, const std::string& upperText);
// The word (" ISMAP") when `on`, else empty.
std::string FlagPiece(const App& app, std::string_view word, bool on);
// A URL box counts as empty when it is empty or holds "http://" alone, in any case.
bool IsEmptyUrl(std::string_view text);

// --- layout of a tag dialog
// A fixed dialog with its caption and size in twips, no minimise or maximise box.
void DialogLook(forms::Form& dialog, const char* caption, int width, int height);
// A one-line label.
void PlaceLabel(forms::Label& label, const char* caption, int left, int top, int width);
// The small picture button of a Browse, and the help button ("?", spoken "Help").
void BrowseButton(const App& app, forms::CommandButton& button, int left, int top);
void HelpButton(forms::CommandButton& button, int left, int top);
// "&OK" (or its caption) and "&Cancel" (the Escape button) side by side, the help button after them.
void ButtonRow(forms::CommandButton& ok, forms::CommandButton& cancel, forms::CommandButton* help, int left, int top,
               const char* okCaption = "&OK", const char* cancelCaption = "&Cancel");
// The controls into the container (a frame or panel).
void PutInto(forms::Control& container, std::initializer_list<forms::Control*> controls);
// The tab order: the controls in the order given.
void TabOrder(std::initializer_list<forms::Control*> controls);

// --- dialog life
// What every tag dialog does while it loads: centre on the screen; its help button sends F1 with
// the form's help topic; its unload sets EditTagMode to 0 (unless `keepsEditTagMode`).
void StartTagDialog(App& app, forms::Form& dialog, forms::CommandButton* helpButton, int helpTopic,
                    bool keepsEditTagMode = false);
// Enter (key code 13) in any of `boxes` runs `writer` instead of reaching the box (a multi-line
// box then confirms instead of starting a new line).
void RunOnEnter(std::initializer_list<forms::Control*> boxes, const std::function<void()>& writer);
// "http://" followed by the fifteen favourite URLs, empty ones included; the text stays empty.
void FillUrlList(const App& app, forms::ComboBox& box);
// The fifteen favourite URLs alone, empty ones included (the frame dialogs' URL boxes).
void FillFavoriteUrls(const App& app, forms::ComboBox& box);
// The active editor's selection into the box, when it is not empty.
void TakeSelection(App& app, forms::TextBox& box);
void TakeSelection(App& app, forms::ComboBox& box);
// The items into a list, in order.
void FillList(forms::ListControl& list, std::initializer_list<const char*> items);

// --- writing into the document
// Replaces the active editor's selection (nothing happens without a document).
void WriteOverSelection(App& app, const std::string& text);
// The focus back to the active editor; a failure (a modal dialog still open) is ignored.
void FocusEditor(App& app);
// The end of a successful insertion: the dialog unloads and the editor gets the focus.
void CloseAndFocusEditor(App& app, forms::Form& dialog);
// The modal message of a missing value, with the program's title, and the focus into its box.
void RequireMessage(App& app, const std::string& message, forms::Control* box);

// --- browse into a box
enum class StartFolder { ImageFolder, WorkingFolder };
enum class BoxGets { RelativePathAndTitle, TitleOnly };
enum class FolderAfter { Unchanged, ImageFolderBecomesBrowsed, ImageFolderBecomesWorking };
struct BrowseRule {
    const char* filter;
    int filterIndex;
    StartFolder start;
    BoxGets gets;
    FolderAfter after;
};
// The graphics, link and video filters of the file dialogs.
extern const char* const GraphicsFilter;
extern const char* const LinkFilter;
extern const char* const VideoFilter;
extern const char* const HtmlFilter;
// Empties BrowsedFileTitle, sets the main window's common dialog's filter, index and start folder
// and calls BrowseForFile; false when it was cancelled (BrowsedFileTitle still empty).
bool BrowseFile(App& app, const char* filter, int filterIndex, StartFolder start);
// BrowseFile, then the box. A cancel changes nothing and gives false. After a choice `put`
// receives RelativePrefix (made by MakeRelativePath from the active document) followed by the
// lower-cased file title, or the lower-cased title alone; then the folder variables move.
bool BrowseIntoBox(App& app, const BrowseRule& rule, const std::function<void(const std::string&)>& put);

// --- colours
// Empties ColorPickCancelled and calls PickColor; false when cancelled. After a choice
// PickedColor and PickedColorHex hold it.
bool PickSwatchColor(App& app);
// The grey of a swatch that shows no colour (C0C0C0).
inline constexpr forms::Color SwatchGrey = 12632256;
// A colour row of a builder: the caption at `left`, a box of six characters and a bordered grey
// swatch behind it, all at `top`.
struct SwatchPlaces { int left, captionWidth, boxLeft, boxWidth, swatchLeft, swatchWidth; };
void SwatchRow(forms::Label& caption, const char* text, forms::TextBox& box, forms::Label& swatch, int top,
               const SwatchPlaces& at);
// A click on an enabled swatch: PickSwatchColor, and unless it was cancelled the six digits into
// the box (which takes the focus) and the colour onto the swatch.
void PickIntoSwatch(App& app, forms::TextBox& box, forms::Label& swatch);
// Finds a structure tag ("<TITLE>", "<BODY"...) without case and without a message, as the
// silent search down from the caret and then up from there does (a tag that occurs once is
// found wherever the caret is; of several, the nearest before the first at or after the caret),
// and leaves it selected with the search variables noting it. The match's position, or npos
// when the document lacks the tag (the selection is left as it was).
std::size_t FindStructure(App& app, std::string_view tag);
// The colour of six hexadecimal digits, red first (an empty text gives the grey 192, 192, 192).
forms::Color HexToColor(App& app, const std::string& hex);

// --- reading tags
// The value of attribute `name` (with its "=", such as "SRC=") in `tagText` (a tag's text after
// its "<", up to and including its ">"). The name matches without case only at the start of the
// text or after a blank, tab, CR or LF outside a quoted value (leading blanks of `name` are
// skipped), so "LINK=" is never found inside "VLINK=" nor inside an ALT text. A value in double
// quotes ends at the closing quote; any other value, or a quoted one that lacks its closing
// quote, ends at a blank, tab, CR, LF, ">" or the text's end.
// Empty when the name is absent or nothing follows its "=".
std::string GetTagAttribute(std::string_view tagText, std::string_view name);
// True when the tag's text holds `word` (such as "ISMAP") as an attribute word of its own, in any
// case: where an attribute name may begin, followed by the text's end, a blank, tab, CR, LF, ">",
// "=" or "/" (never inside a file name or a quoted text).
bool HasTagWord(std::string_view tagText, std::string_view word);
// The value without one leading "#" (colour attributes).
std::string WithoutHash(std::string value);

} // namespace tagkit
} // namespace ardentine
