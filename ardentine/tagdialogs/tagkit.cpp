/*
 * Builds the tags' attribute texts, lays out and wires the dialogs' controls, runs the file and
 * colour pickers, and reads attributes back out of existing tags. A dialog sets its look and
 * start-up wiring first, fills its boxes from the settings or the editor's selection, then joins
 * attribute pieces and writes them over that selection. The pickers report through the shared
 * dialog support state: a result field is emptied, the picker runs, and the field then tells a
 * choice from a cancel. Steps that may fail run under tryStep, so the statements after them still
 * run.
 */
#include "ardentine/tagdialogs/tagkit.h"

#include "ardentine/app.h"
#include "ardentine/editor/dialogsupport.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/findreplace.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine::tagkit {

using base::tryStep;

// Each filter alternates a description and its patterns, separated by bars. Callers choose an
// entry by its index, so inserting or reordering pairs changes what their indexes select.
const char* const GraphicsFilter =
    "All Files (*.*)|*.*|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png|GIF Files "
    "(*.gif)|*.gif|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg";
// Starts with the same four pairs as GraphicsFilter, so an index for one of those means the same
// in both.
const char* const LinkFilter =
    "All Files (*.*)|*.*|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png|GIF Files "
    "(*.gif)|*.gif|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg|AU Files (*.au)|*.au|WAV Files (*.wav)|*.wav|HTML "
    "Files (*.htm, *.html)|*.htm;*.html";
const char* const VideoFilter = "All Files (*.*)|*.*|AVI Files (*.avi)|*.avi";
const char* const HtmlFilter = "All Files (*.*)|*.*|HTML Files (*.html, *.htm)|*.html;*.htm";

bool LowerCaseMode(const App& app) { return app.settings.TagsUpperCase != 1; }

// Lowers everything it is given, so pass only fixed words here; a typed file name would lose its
// capitals.
std::string TagWords(const App& app, std::string_view upperWords) {
    return LowerCaseMode(app) ? base::LCase(upperWords) : std::string(upperWords);
}

// The prefix disappears together with an empty value, so no lone "#" is written. In lower-case
// mode " BGCOLOR=", "FF0000" and "#" give bgcolor="#FF0000" after one blank: the name is lowered,
// the value is not.
std::string QuotedPiece(const App& app, std::string_view name, std::string_view value, std::string_view prefix) {
    if (value.empty()) return {};
    return TagWords(app, name) + "\"" + std::string(prefix) + std::string(value) + "\"";
}

std::string BarePiece(const App& app, std::string_view name, std::string_view value) {
    if (value.empty()) return {};
    return TagWords(app, name) + std::string(value);
}

// Takes no App because the case is settled later, when InTagCaseWhole lowers the assembled text.
std::string BarePieceUpper(std::string_view name, std::string_view value) {
    if (value.empty()) return {};
    return std::string(name) + std::string(value);
}

std::string InTagCaseWhole(const App& app, const std::string& upperText) { return TagWords(app, upperText); }

std::string FlagPiece(const App& app, std::string_view word, bool on) { return on ? TagWords(app, word) : std::string(); }

bool IsEmptyUrl(std::string_view text) { return text.empty() || base::equalsNoCase(text, "http://"); }

// The position 0, 0 is provisional. Call this before StartTagDialog, which centres the form; the
// other way round the dialog would end up in the corner.
void DialogLook(forms::Form& f, const char* caption, int width, int height) {
    constexpr int FixedDialog = 3;
    f.setCaption(caption);
    f.setBorderStyle(FixedDialog);
    f.minButton = false;
    f.maxButton = false;
    f.showInTaskbar = false;
    f.move(0, 0, width, height);
}

void PlaceLabel(forms::Label& label, const char* caption, int left, int top, int width) {
    label.setCaption(caption);
    label.move(left, top, width, 255);
}

void BrowseButton(const App& app, forms::CommandButton& b, int left, int top) {
    b.setPicture(app.picture("open.png"));
    b.setToolTipText("Browse");
    b.move(left, top, 375, 345);
}

void HelpButton(forms::CommandButton& b, int left, int top) {
    b.setCaption("?");
    b.setToolTipText("Help");
    b.move(left, top, 375, 375);
}

// Steps of 1200 twips with buttons 1095 wide leave gaps of 105. With left at 120 the buttons start
// at 120, 1320 and 2520; a null help button is simply left out.
void ButtonRow(forms::CommandButton& ok, forms::CommandButton& cancel, forms::CommandButton* help, int left, int top,
               const char* okCaption, const char* cancelCaption) {
    ok.setCaption(okCaption);
    ok.move(left, top, 1095, 375);
    cancel.setCaption(cancelCaption);
    cancel.setCancel(true);
    cancel.move(left + 1200, top, 1095, 375);
    if (help) HelpButton(*help, left + 2400, top);
}

void PutInto(forms::Control& container, std::initializer_list<forms::Control*> controls) {
    for (forms::Control* c : controls) c->setContainer(&container);
}

void TabOrder(std::initializer_list<forms::Control*> controls) {
    int order = 0;
    for (forms::Control* c : controls) c->setTabIndex(order++);
}

// The handlers keep a reference to app, so it must outlive the dialog. With keepsEditTagMode the
// unload handler is left unset here, and EditTagMode survives the closing.
void StartTagDialog(App& app, forms::Form& dialog, forms::CommandButton* helpButton, int helpTopic,
                    bool keepsEditTagMode) {
    tryStep([&] { dialog.CenterOnScreen(); });
    dialog.setHelpContextID(helpTopic);
    if (helpButton) {
        helpButton->onClick = [&app] { tryStep([&] { app.runtime->SendKeys("{F1}"); }); };
    }
    if (!keepsEditTagMode) dialog.onUnload = [&app](int&) { app.tagCommands.EditTagMode = 0; };
}

// Each handler holds its own copy of the writer, so the caller may pass a temporary. The key is
// zeroed before the writer runs, which keeps Enter from reaching the box.
void RunOnEnter(std::initializer_list<forms::Control*> boxes, const std::function<void()>& writer) {
    for (forms::Control* box : boxes) {
        box->onKeyPress = [writer](int& keyAscii) {
            if (keyAscii != forms::key::Return) return;
            keyAscii = 0;
            writer();
        };
    }
}

void FillUrlList(const App& app, forms::ComboBox& box) {
    box.AddItem("http://");
    FillFavoriteUrls(app, box);
}

void FillFavoriteUrls(const App& app, forms::ComboBox& box) {
    // The favourites are counted from 1 to 15; element 0 is not read, so the array needs at least
    // sixteen elements.
    for (int n = 1; n <= 15; ++n) box.AddItem(app.settings.FavoriteUrls[static_cast<std::size_t>(n)]);
}

namespace {
// No open document, a failed read and an empty selection all give an empty text, which the
// TakeSelection functions treat alike by leaving the box as it is.
std::string editorSelection(App& app) {
    std::string selected;
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { selected = editor->selText(); });
    return selected;
}
} // namespace

void TakeSelection(App& app, forms::TextBox& box) {
    const std::string selected = editorSelection(app);
    if (!selected.empty()) tryStep([&] { box.setText(selected); });
}

void TakeSelection(App& app, forms::ComboBox& box) {
    const std::string selected = editorSelection(app);
    if (!selected.empty()) tryStep([&] { box.setText(selected); });
}

// With nothing selected the text goes in at the caret; an empty text deletes the selection.
void WriteOverSelection(App& app, const std::string& text) {
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->setSelText(text); });
}

void FocusEditor(App& app) {
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
}

// The unload comes first because the editor cannot take the focus while a modal dialog is open.
// Nothing after it touches the dialog.
void CloseAndFocusEditor(App& app, forms::Form& dialog) {
    tryStep([&] { dialog.Unload(); });
    FocusEditor(app);
}

void FillList(forms::ListControl& list, std::initializer_list<const char*> items) {
    for (const char* item : items) list.AddItem(item);
}

void RequireMessage(App& app, const std::string& message, forms::Control* box) {
    app.MsgBox(message, forms::mb::OKOnly);
    if (box) tryStep([&] { box->SetFocus(); });
}

// An empty BrowsedFileTitle is the sign of a cancel, so it must be cleared before the picker runs
// or an earlier choice would count as a new one. Also false when the main window is not loaded.
bool BrowseFile(App& app, const char* filter, int filterIndex, StartFolder start) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return false;
    auto& ds = app.dialogSupport;
    const Settings& s = app.settings;
    forms::CommonDialog& dialog = mdi->CommonDialog1;
    ds.BrowsedFileTitle.clear();
    dialog.Filter = filter;
    dialog.FilterIndex = filterIndex;
    // The start folder's "drive made current" has no meaning on one file tree.
    dialog.InitDir = start == StartFolder::ImageFolder ? s.ImageFolder : s.WorkingFolder;
    tryStep([&] { BrowseForFile(dialog, ds); });
    return !ds.BrowsedFileTitle.empty();
}

// The folder settings change only after a choice, and they do so even when `put` fails; the result
// is then still true.
bool BrowseIntoBox(App& app, const BrowseRule& rule, const std::function<void(const std::string&)>& put) {
    if (!BrowseFile(app, rule.filter, rule.filterIndex, rule.start)) return false;
    auto& ds = app.dialogSupport;
    Settings& s = app.settings;
    // Only the title is lowered. A prefix "Pics/" and a title "Logo.GIF" give "Pics/logo.gif".
    std::string value = base::LCase(ds.BrowsedFileTitle);
    if (rule.gets == BoxGets::RelativePathAndTitle) {
        ui::Form2* doc = ActiveDocument(app);
        tryStep([&] { ds.RelativePrefix = MakeRelativePath(doc ? doc->caption() : std::string(), ds.BrowsedFolder); });
        value = ds.RelativePrefix + value;
    }
    tryStep([&] { put(value); });
    // ImageFolder is also the start folder of a browse with StartFolder::ImageFolder, so this
    // decides where the next one opens.
    if (rule.after == FolderAfter::ImageFolderBecomesBrowsed) s.ImageFolder = ds.BrowsedFolderSlash;
    if (rule.after == FolderAfter::ImageFolderBecomesWorking) s.ImageFolder = s.WorkingFolder;
    return true;
}

bool PickSwatchColor(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return false;
    auto& ds = app.dialogSupport;
    // The flag is a text that reads "true" after a cancel; left uncleared, an old cancel would
    // make this pick look cancelled.
    ds.ColorPickCancelled.clear();
    tryStep([&] { PickColor(mdi->CommonDialog1, ds); });
    return ds.ColorPickCancelled != "true";
}

void SwatchRow(forms::Label& caption, const char* text, forms::TextBox& box, forms::Label& swatch, int top,
               const SwatchPlaces& at) {
    PlaceLabel(caption, text, at.left, top + 45, at.captionWidth);
    box.move(at.boxLeft, top, at.boxWidth, 315);
    // Room for the six digits only; the "#" is not typed but added as a prefix when the attribute
    // is written.
    box.setMaxLength(6);
    swatch.setBorderStyle(1);
    swatch.setBackColor(SwatchGrey);
    swatch.move(at.swatchLeft, top, at.swatchWidth, 315);
}

void PickIntoSwatch(App& app, forms::TextBox& box, forms::Label& swatch) {
    // The enabled test stands first so that a click on a disabled swatch does not open the colour
    // dialog.
    if (!swatch.effectivelyEnabled() || !PickSwatchColor(app)) return;
    const auto& ds = app.dialogSupport;
    tryStep([&] { box.setText(ds.PickedColorHex); });
    tryStep([&] { box.SetFocus(); });
    swatch.setBackColor(ds.PickedColor);
}

std::size_t FindStructure(App& app, std::string_view tag) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return std::string::npos;
    // As a silent search down from the caret and then up from there, without the searches'
    // step past the last match, which would miss a tag the caret already stands on.
    const std::string& text = editor->text();
    const std::size_t caret = editor->selStart();
    std::size_t at = textsearch::forward(text, tag, caret, true);
    if (at != std::string::npos) {
        // Prefers the nearest match before the one found. With tags at 10, 50 and 90 and the caret
        // at 60, the forward search gives 90 and the backward one from 89 gives 50, which is
        // taken. The test for 0 keeps the unsigned at - 1 from wrapping round.
        const std::size_t before = at == 0 ? std::string::npos : textsearch::backward(text, tag, at - 1, true);
        if (before != std::string::npos) at = before;
    } else {
        at = textsearch::backward(text, tag, caret, true);
    }
    if (at == std::string::npos) return at;
    tryStep([&] {
        editor->setSelStart(static_cast<long long>(at));
        editor->setSelLength(static_cast<long long>(tag.size()));
    });
    auto& fr = app.findReplace;
    // Reached only after a match, so a miss keeps the user's last search text; a match replaces it
    // with the tag.
    fr.FindText = std::string(tag);
    fr.LastMatchStart = static_cast<long long>(at);
    fr.FirstSearch = 0;
    fr.SearchNotFound = 0;
    return at;
}

forms::Color HexToColor(App& app, const std::string& hex) {
    auto& ds = app.dialogSupport;
    HexColorToRgb(hex, ds);
    auto part = [](const std::string& v) { return static_cast<forms::Color>(base::Val(v)) & 0xFF; };
    // Red sits in the lowest byte: FF8000 gives 255 + 256 * 128 + 0 = 33023. The parts pass
    // through the shared dialog support fields, which each call overwrites.
    return part(ds.RedValue) + 256 * part(ds.GreenValue) + 65536 * part(ds.BlueValue);
}

namespace {
bool isLineBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool endsBareValue(char c) { return isLineBlank(c) || c == '>'; }
} // namespace

namespace {
// Calls `at(p)` at each place p of a tag's text where an attribute word may begin: the start of
// the text and each place after a blank, tab, CR or LF, except inside a value in double quotes
// (a quote right after "=" that has its closing quote). Stops at the first `at` that is true.
template <class At>
std::size_t firstAttributeStart(std::string_view text, At at) {
    for (std::size_t p = 0; p < text.size(); ++p) {
        if ((p == 0 || isLineBlank(text[p - 1])) && at(p)) return p;
        if (text[p] == '"' && p > 0 && text[p - 1] == '=') {
            const std::size_t close = text.find('"', p + 1);
            // Lands on the closing quote, and the loop's own step moves past it. In ALT="a SRC=b"
            // SRC="c.gif" the first SRC= is thus skipped and the second found.
            if (close != std::string_view::npos) p = close;
        }
    }
    return std::string_view::npos;
}
} // namespace

// Leading blanks of the name are dropped because the scan itself checks for the blank before a
// word; a name written for the piece builders, such as " SRC=", therefore works here too. From IMG
// SRC="a b.gif" WIDTH=20> it reads a b.gif for SRC= and 20 for WIDTH=.
std::string GetTagAttribute(std::string_view text, std::string_view name) {
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    if (name.empty() || name.size() > text.size()) return {};
    const std::size_t at = firstAttributeStart(text, [&](std::size_t p) {
        return base::equalsNoCase(text.substr(p, name.size()), name);
    });
    if (at == std::string_view::npos) return {};
    std::size_t v = at + name.size();
    if (v < text.size() && text[v] == '"') {
        const std::size_t close = text.find('"', v + 1);
        if (close != std::string_view::npos) return std::string(text.substr(v + 1, close - v - 1));
        ++v;   // no closing quote: the value ends where a bare one would
    }
    std::size_t end = v;
    while (end < text.size() && !endsBareValue(text[end])) ++end;
    return std::string(text.substr(v, end - v));
}

bool HasTagWord(std::string_view text, std::string_view word) {
    if (word.empty()) return false;
    return firstAttributeStart(text, [&](std::size_t p) {
               if (!base::equalsNoCase(text.substr(p, word.size()), word)) return false;
               // The comparison succeeds only on a full-length match, so this is at most the
               // text's size, and the end test must precede the reads of text[after]. ISMAPS does
               // not count as ISMAP, and the scan goes on after it.
               const std::size_t after = p + word.size();
               return after == text.size() || endsBareValue(text[after]) || text[after] == '=' || text[after] == '/';
           }) != std::string_view::npos;
}

// Removes a single "#", the counterpart of the prefix QuotedPiece can add; a value without one
// comes back unchanged.
std::string WithoutHash(std::string value) {
    if (!value.empty() && value.front() == '#') value.erase(0, 1);
    return value;
}

} // namespace ardentine::tagkit
