/*
 * Maps command keys, such as those of menu items, to what they do. CommandTable holds the actions,
 * each with the condition it needs; FindCommand looks one up by key. Keys that merely insert a tag
 * or open a web page are not rows: TagMoniker and WebAddress translate them into a tag name or an
 * address for the caller to use. No key appears in more than one of the three. The actions get all
 * their state through App, mainly the active editor, the main window and the settings in modMain.
 */
#include "tessaly/dispatcher/commands.h"

#include <map>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/browser/browser.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/dialogs.h"
#include "tessaly/dispatcher/pending.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/documents/printing.h"
#include "tessaly/find/frmfindreplace.h"
#include "tessaly/menus/frmtoolbarconfig.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/spell/frmspelling.h"
#include "tessaly/table/frmtable.h"
#include "tessaly/scripts/resources.h"
#include "tessaly/scripts/scriptlists.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

namespace {

ui::frmMain& mainOf(App& app) { return app.frmMain(); }

// Throws error 91 when no editor is active, so an action can use the result without a test. Rows
// such as miPaste, which ask for Needs::Nothing and still use the editor, end here when there is
// no document; the caller has to expect the error.
forms::RichTextBox& editor(App& app) {
    forms::RichTextBox* box = ActiveEditor(app);
    if (!box) throw base::RuntimeError(91, "Object variable or With block variable not set");
    return *box;
}

// Replaces the selection by a form of itself and selects the same range again.
void convertSelection(App& app, std::string (*convert)(const std::string&)) {
    forms::RichTextBox& box = editor(app);
    // The range must be read before setSelText, which replaces the selected text and with it the
    // selection.
    const std::size_t start = box.selStart(), length = box.selLength();
    const std::string text = convert(box.selText());
    box.setSelText(text);
    box.setSelStart(static_cast<long long>(start));
    // The length comes from the converted text, because a conversion may return a different number
    // of bytes than it was given.
    box.setSelLength(static_cast<long long>(text.size() == length ? length : text.size()));
}

std::string upper(const std::string& s) { return base::UCase(s); }
std::string lower(const std::string& s) { return base::LCase(s); }

void showModal(App& app, const std::string& form) { ShowDialog(app, form); }

// The setting is passed by reference and takes over the path that was returned. An empty path
// leaves the stored one as it was.
void runProgram(App& app, std::string& stored, const char* name) {
    const std::string path = gsRunApplication(app, stored, name);
    if (!path.empty()) stored = path;
}

// The last flag defaults to false; only miExit and miPrintPrevSelectAll set it.
CommandRow row(std::string key, Needs needs, std::function<void(App&, const CommandParam&)> act, bool ends = false) {
    return CommandRow{std::move(key), needs, std::move(act), ends};
}
using P = const CommandParam&;

} // namespace

// Raises the first letter of each word and lowers the rest, for the letters A to Z only; other
// bytes, including those of accented UTF-8 letters, pass unchanged. Only a space, tab, line break
// or zero byte starts a new word, so "mary-ann O'NEIL" becomes "Mary-ann O'neil".
std::string ProperCase(const std::string& text) {
    std::string out = text;
    bool wordStart = true;
    for (char& c : out) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
        if (blank) {
            wordStart = true;
            continue;
        }
        if (c >= 'a' && c <= 'z' && wordStart) c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z' && !wordStart) c = static_cast<char>(c - 'A' + 'a');
        // Any character that is not blank uses up the word start, even a digit or bracket: "3RD"
        // becomes "3rd" and not "3Rd".
        wordStart = false;
    }
    return out;
}

// The table is built on the first call and handed out as const. FindCommand keeps pointers to its
// rows, so it must not grow or be reordered afterwards. A new command needs a key of its own and
// the right Needs value, since several actions rely on that check having been made.
const std::vector<CommandRow>& CommandTable() {
    static const std::vector<CommandRow> table = [] {
        std::vector<CommandRow> t;
        // --- files
        t.push_back(row("miNew", Needs::Nothing, [](App& a, P) { FileNew(a); }));
        t.push_back(row("miOpen", Needs::Nothing, [](App& a, P) { FileOpen(a); }));
        t.push_back(row("miClose", Needs::Nothing, [](App& a, P) {
            // With no child window open there is nothing to close, and the command does nothing.
            if (forms::Form* child = mainOf(a).ActiveForm()) child->Unload();
        }));
        t.push_back(row("miSave", Needs::Document, [](App& a, P) { FileSave(a); }));
        t.push_back(row("miSaveAll", Needs::Document, [](App& a, P) { FileSaveAll(a); }));
        t.push_back(row("miSaveAs", Needs::Document, [](App& a, P) { FileSaveAs(a); }));
        t.push_back(row("miPrint", Needs::Document, [](App& a, P) { PrintControlText(a, editor(a).text()); }));
        t.push_back(row("miExit", Needs::Nothing, [](App& a, P) {
            ui::frmMain& m = mainOf(a);
            // The bar gives up the focus before the main window unloads; a failure to do so must
            // not stop the exit.
            base::tryStep([&] { m.ActiveBar1.ReleaseFocus(); });
            m.Unload();
        }, true));
        // --- editing
        t.push_back(row("miUndo", Needs::Document, [](App& a, P) { editor(a).undo(); }));
        t.push_back(row("miCut", Needs::Selection, [](App& a, P) {
            forms::RichTextBox& box = editor(a);
            // The copy goes first, because the next line removes the text it is taken from.
            a.runtime->setClipboardText(box.selText());
            box.setSelText("");
        }));
        t.push_back(row("miCopy", Needs::Selection, [](App& a, P) { a.runtime->setClipboardText(editor(a).selText()); }));
        t.push_back(row("miPaste", Needs::Nothing, [](App& a, P) { editor(a).setSelText(a.runtime->clipboardText()); }));
        t.push_back(row("miDelete", Needs::Nothing, [](App& a, P) { editor(a).setSelText(""); }));
        t.push_back(row("miSelectAll", Needs::Nothing, [](App& a, P) {
            forms::RichTextBox& box = editor(a);
            box.setSelStart(0);
            box.setSelLength(static_cast<long long>(box.text().size()));
        }));
        t.push_back(row("miConvertUCASE", Needs::Nothing, [](App& a, P) { convertSelection(a, upper); }));
        t.push_back(row("miConvertLCASE", Needs::Nothing, [](App& a, P) { convertSelection(a, lower); }));
        t.push_back(row("miConvertPCASE", Needs::Nothing, [](App& a, P) { convertSelection(a, ProperCase); }));
        t.push_back(row("miReplace", Needs::Nothing, [](App& a, P) {
            // The flag is set before the call, so whatever runs inside FindReplace already sees
            // it.
            a.modDispatch.gbFindActive = true;
            FindReplace(a);
        }));
        // --- tags and colouring (the tag keys follow the table: TagMoniker)
        t.push_back(row("miRefreshTags", Needs::Nothing, [](App& a, P) {
            // The question comes only while highlighting is off. Yes turns the setting on before
            // the editors are processed; after No the pass still runs, with the setting off.
            if (!a.modMain.gbHighlightTags) {
                const int answer = a.runtime->MsgBox(
                    "Your Preferences are not currently set to show tags as highlighted.\r\n\r\n"
                    "Would you like to turn on tag highlighting at this time?",
                    forms::mb::YesNo, "Tessaly");
                if (answer == forms::mb::Yes) a.modMain.gbHighlightTags = true;
            }
            HighlightAllEditors(a);
        }));
        t.push_back(row("miWebTVTags", Needs::Nothing, [](App& a, P) { ShowWebTV(a); }));
        t.push_back(row("miList", Needs::Nothing, [](App& a, P) { showModal(a, "frmLists"); }));
        t.push_back(row("miQuickStart", Needs::Nothing, [](App& a, P) {
            // The skeleton has to be in the document before the colouring, which would otherwise
            // miss the new text.
            InsertTag(a, "quickstart");
            if (a.modMain.gbHighlightTags) HighlightTags(a, editor(a));
        }));
        t.push_back(row("miTestWithBrowser", Needs::Nothing, [](App& a, P) { gTestPage(a, 1); }));
        t.push_back(row("miTestWithDefBrowser", Needs::Nothing, [](App& a, P) { gTestPage(a, 2); }));
        t.push_back(row("miToggleHighlight", Needs::Nothing, [](App& a, P) {
            a.modMain.gbHighlightTags = !a.modMain.gbHighlightTags;
            // With no document open, editor throws and tryStep swallows the error. The setting has
            // been flipped by then and the pass over all editors still runs.
            base::tryStep([&] { HighlightTags(a, editor(a)); });
            HighlightAllEditors(a);
        }));
        // --- tools and programs
        t.push_back(row("miTable", Needs::Document, [](App& a, P) { ShowTableBuilder(a); }));
        t.push_back(row("mnuInsertSpecialCharacter", Needs::Nothing, [](App& a, P) { ShowSpecChar(a); }));
        t.push_back(row("miFormDesigner", Needs::Nothing, [](App& a, P) { LaunchFormDes(a, ""); }));
        t.push_back(row("miVelletonFTP", Needs::Nothing, [](App& a, P) { LaunchVelleton(a); }));
        t.push_back(row("miStyleSheet", Needs::Nothing, [](App& a, P) { runProgram(a, a.modMain.gsStyleExe, "style"); }));
        t.push_back(row("miMapper", Needs::Nothing, [](App& a, P) { runProgram(a, a.modMain.gsMapperExe, "mapper"); }));
        t.push_back(row("miPreferences", Needs::Nothing, [](App& a, P) { showModal(a, "frmPreference"); }));
        t.push_back(row("miEditorFont", Needs::Nothing, [](App& a, P) { ChooseEditorFont(a); }));
        // --- the bar and its layouts
        t.push_back(row("miCustomize", Needs::Nothing, [](App& a, P) { mainOf(a).ActiveBar1.Customize(); }));
        t.push_back(row("miToolbarSave", Needs::Nothing, [](App& a, P) {
            a.runtime->newForm<ui::frmToolbarConfig>(a).Show(true);
        }));
        // The parameter is dereferenced without a test. Needs::Parameter is what promises that it
        // is there, so the caller must check the need before it runs the action; miHotStuff and
        // miFonts depend on this too.
        t.push_back(row("miToolbarConfig", Needs::Parameter, [](App& a, P p) { mainOf(a).LoadLayout(*p); }));
        t.push_back(row("miSpellCheck", Needs::Document, [](App& a, P) { SpellCheck(a); }));
        t.push_back(row("miCascade", Needs::Nothing, [](App& a, P) { mainOf(a).Arrange(0); }));
        t.push_back(row("miTileH", Needs::Nothing, [](App& a, P) { mainOf(a).Arrange(1); }));
        t.push_back(row("miTileV", Needs::Nothing, [](App& a, P) { mainOf(a).Arrange(2); }));
        // --- help and info (the web keys follow the table: WebAddress)
        t.push_back(row("miTip", Needs::Nothing, [](App& a, P) { showModal(a, "frmTips"); }));
        t.push_back(row("mnuEditorHelp", Needs::Nothing, [](App& a, P) {
            LaunchHelpFile(a, a.modMain.gsAppPath + EditorHelpFile);
        }));
        t.push_back(row("miHTMLHelp", Needs::Nothing, [](App& a, P) { LaunchHelpFile(a, a.modMain.HelpFile); }));
        t.push_back(row("mnuStyleHelp", Needs::Nothing, [](App& a, P) { LaunchHelpFile(a, a.modMain.gsAppPath + "css.hlp"); }));
        t.push_back(row("miContactUs", Needs::Nothing, [](App& a, P) { showModal(a, "frmContact"); }));
        t.push_back(row("miHAbout", Needs::Nothing, [](App& a, P) { showModal(a, "frmAbout"); }));
        t.push_back(row("miTessaly", Needs::Nothing, [](App& a, P) { gInsertTessaly(a); }));
        t.push_back(row("miHotStuff", Needs::Parameter, [](App& a, P p) {
            InsertResourceItem(a, static_cast<int>(base::Val(*p)));
        }));
        // --- the side panel's preview box and script lists
        t.push_back(row("miPrintPrevCopy", Needs::Nothing, [](App& a, P) {
            forms::TextBox& preview = mainOf(a).txtPreview;
            // A selection in the preview is copied alone; without one the whole text is. The
            // clipboard is filled before the focus moves, so the copy is made even if editor then
            // throws for want of a document.
            a.runtime->setClipboardText(preview.selLength() > 0 ? preview.selText() : preview.text());
            editor(a).SetFocus();
        }));
        t.push_back(row("miPrintPrevSelectAll", Needs::Nothing, [](App& a, P) {
            forms::TextBox& preview = mainOf(a).txtPreview;
            preview.setSelStart(0);
            preview.setSelLength(static_cast<long long>(preview.text().size()));
            editor(a).SetFocus();
        }, true));
        t.push_back(row("miPrintPrevPrint", Needs::Nothing, [](App& a, P) { PrintControlText(a, mainOf(a).txtPreview.text()); }));
        t.push_back(row("miFonts", Needs::ParameterAndDocument, [](App& a, P p) {
            forms::RichTextBox& box = editor(a);
            const std::string& q = a.modMain.gsQuote;
            // The old selection is read while the new text is being put together, before
            // setSelText replaces it. With nothing selected, an empty pair of tags goes in at the
            // caret.
            box.setSelText("<FONT FACE=" + q + *p + q + ">" + box.selText() + "</FONT>");
        }));
        t.push_back(row("miScriptInsert", Needs::Nothing, [](App& a, P) {
            forms::Control* active = mainOf(a).activeControl();
            // The script is taken from the list that has the focus, and from no other control. An
            // id of 0 means there is nothing to insert.
            if (active && (active->name() == "JavaView" || active->name() == "VBView"))
                if (const int id = SelectedScriptId(a, active->name())) InsertScript(a, id);
        }));
        t.push_back(row("miScriptOpen", Needs::Nothing, [](App& a, P) {
            ui::frmMain& m = mainOf(a);
            // A failure to hide the menu band is ignored, so the timer is started in either case.
            // The action itself opens nothing.
            base::tryStep([&] { m.ActiveBar1.band("mnuScripts").Hide(); });
            m.tmrEvent.setEnabled(true);
        }));
        t.push_back(row("miNewCGIForm", Needs::Nothing, [](App& a, P) { LaunchFormDes(a, ExtractFileName(SelectedCGIFile(a))); }));
        return t;
    }();
    return table;
}

// Returns null for a key that has no row, and case counts in the comparison. The index is built
// once and points into the static table, so the pointers stay good for the whole run. Should two
// rows share a key, emplace keeps the first.
const CommandRow* FindCommand(const std::string& key) {
    static const std::map<std::string, const CommandRow*> index = [] {
        std::map<std::string, const CommandRow*> m;
        for (const CommandRow& r : CommandTable()) m.emplace(r.key, &r);
        return m;
    }();
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

// Looks in the fixed names first, then tries the two numbered families. An empty result means that
// the key is not a tag command.
std::optional<std::string> TagMoniker(const std::string& key) {
    static const std::map<std::string, std::string> monikers = {
        {"miMetaName", "Meta Name"}, {"miMetaKeywords", "Meta Keyword"}, {"miEmbed", "Embed"},
        {"miComment", "Comment"},    {"miHorizontalRule", "hr"},         {"miPre", "Pre"},
        {"miLinks", "href"},         {"miImageGallery", "Image"},        {"miParagraph", "Paragraph"},
        {"miBreak", "Break"},        {"miLeft", "Align Left"},           {"miRight", "Align Right"},
        {"miCenter", "Center"},      {"miBold", "Bold"},                 {"miItalic", "Italics"},
        {"miUnderline", "U"},        {"miStrike", "Strike"},             {"miFontColor", "Font Color"},
        {"miFontFace", "Font Face"}, {"miColor", "color"},               {"miHead", "Head"},
        {"miTitle", "Title"},        {"miMailTo", "Mail To"},            {"miKeyboard", "kbd"}};
    if (auto it = monikers.find(key); it != monikers.end()) return it->second;
    auto numbered = [&](const std::string& base, char first, char last, const std::string& moniker)
        -> std::optional<std::string> {
        // The key must be the base plus exactly one character within the range. "miHeader3" has 8
        // + 1 characters and ends in 3, which gives "Header 3"; "miHeader7" is out of range and
        // "miHeader12" is too long, so both give nothing.
        if (key.size() != base.size() + 1 || key.compare(0, base.size(), base) != 0) return std::nullopt;
        const char c = key.back();
        if (c < first || c > last) return std::nullopt;
        return moniker + c;
    };
    if (auto m = numbered("miHeader", '1', '6', "Header ")) return m;
    return numbered("miTextSize", '1', '7', "Font Size ");
}

// Only translates the key; opening the page is left to the caller. A key that is not listed gives
// an empty result, not an empty address.
std::optional<std::string> WebAddress(const std::string& key) {
    static const std::map<std::string, std::string> pages = {
        {"miInterfaceHelp", std::string(MakerSite) + "/editor/interface"},
        {"miMoreHTMLHelp", std::string(MakerSite) + "/editor/learn.html"},
        {"miCGIHelp", "https://cgi-archive.example.net/"},
        {"miWebTVHelp", "https://tv-browser.example.net/primetime/preview/technology/newHTMLRef/Preface.fm.html"},
        {"miPennick", std::string(MakerSite) + "/style"},
        {"miSorvel", std::string(MakerSite) + "/mapper"},
        {"miNetcasterWizard", "https://developer.example.com/library/examples/netcast/wizard/index.htm"},
        {"miMicrosoftChannelWizard", "https://workshop.example.com/workshop/prog/ie4/cdfwiz/intro.htm"},
        {"miPointCast", "https://webcaster.example.net/connections/webcaster/tool.html"}};
    if (auto it = pages.find(key); it != pages.end()) return it->second;
    return std::nullopt;
}

} // namespace tessaly
