/*
 * Starts the program, moves settings between the store and app.modMain, applies them to the main
 * window, and reports failures. Main sets the program paths first, then calls GetRegistry, whose
 * defaults use them, then SetPreference, which applies the values read; SaveRegistry writes them
 * back under the same sections and keys. The work is cut into small lambdas handed to an
 * ErrorRule, and a failed one goes to DisplayError, whose answer decides whether it is repeated,
 * skipped or ends the procedure. All of them share app.aborted: once it is set, an ErrorRule
 * starts no new step and SaveRegistry writes nothing.
 */
#include "tessaly/core/modmain.h"

#include <filesystem>
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modregistry.h"
#include "tessaly/core/utilities.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/ui/frmmain.h"
#include "tessaly/ui/frmsplash.h"

namespace tessaly {

namespace {

constexpr int Hourglass = 11;
constexpr const char* CRLF = "\r\n";
constexpr int TypeMismatch = 13;

// Conversions of stored texts as the original runtime made them.
long toInt16(const std::string& text) {
    // The error is raised inside the caller's rule. After Ignore the assignment in GetRegistry has
    // not happened, and the member keeps its earlier value.
    if (!base::IsNumeric(text)) throw base::RuntimeError(TypeMismatch, "Type mismatch");
    return base::CInt(base::Val(text));
}
long toLong(const std::string& text) {
    if (!base::IsNumeric(text)) throw base::RuntimeError(TypeMismatch, "Type mismatch");
    return static_cast<long>(base::CLng(base::Val(text)));
}
// Takes the words that flag writes, in any case, and numbers too: "1" and "-1" give true, "0"
// gives false.
bool toBool(const std::string& text) {
    const std::string t = base::Trim(text);
    if (base::equalsNoCase(t, "True")) return true;
    if (base::equalsNoCase(t, "False")) return false;
    if (!base::IsNumeric(t)) throw base::RuntimeError(TypeMismatch, "Type mismatch");
    return base::Val(t) != 0;
}
const char* flag(bool b) { return b ? "True" : "False"; }

} // namespace

// ---------------------------------------------------------------- the error rule

bool ErrorRule::operator()(const std::function<void()>& statement) {
    // A rule once left stays left. Later calls return false at once, so a procedure can list its
    // statements without testing each result.
    if (left_ || app_.aborted) {
        left_ = true;
        return false;
    }
    for (;;) {
        base::RuntimeError failure(0, std::string());
        if (base::tryStep(statement, failure)) return true;
        // The filter is asked before any box, so an error it accepts is neither shown nor retried.
        if (filter_ && filter_(failure)) return true;
        // The statement may itself have ended the program; its failure then brings up no box.
        if (app_.aborted) { left_ = true; return false; }
        const int a = DisplayError(app_, procedure_, failure.number, failure.description, ErrorSource, "0",
                                   variables_);
        // Retry repeats the whole lambda from its first line, not from the line that failed.
        if (a == answer::Retry) continue;
        if (a == answer::Ignore) return true;
        if (a == answer::Abort) app_.abortProgram();
        left_ = true;
        return false;
    }
}

std::string ErrorReport(App& app, const std::string& procedure, long number, const std::string& description,
                        const std::string& source, const std::vector<std::string>& variables) {
    std::string r;
    r += std::string("   Error Information::::") + CRLF;
    r += "   Procedure:   " + procedure + CRLF;
    r += "   Number:   " + std::to_string(number) + CRLF;
    r += "   Description:   " + description + CRLF;
    r += "   Source:   " + source + CRLF;
    r += "   Forms:   " + std::to_string(app.runtime->forms().size()) + CRLF;
    r += "   Version:    " + std::to_string(VersionMajor) + "." + std::to_string(VersionMinor) + "." +
         std::to_string(VersionRevision) + CRLF;
    r += std::string("   Variables:") + CRLF;
    // Names and values are taken in pairs. A last name without a value is left out, so three
    // entries give one line.
    for (std::size_t i = 0; i + 1 < variables.size(); i += 2)
        r += "   " + variables[i] + ":   " + variables[i + 1] + CRLF;
    return r;
}

int DisplayError(App& app, const std::string& procedure, long number, const std::string& description,
                 const std::string& source, const std::string& /*lastDllError: kept, not shown*/,
                 const std::vector<std::string>& variables) {
    if (app.aborted) return answer::Abort;
    forms::Runtime& rt = *app.runtime;
    // A step of its own that fails is shown in a small box of its own with the same choice.
    auto step = [&](const std::function<void()>& fn) -> bool {
        // An ErrorRule here would call DisplayError again for a failure inside DisplayError.
        // Ignore returns true, and the report goes on with its next step.
        for (;;) {
            base::RuntimeError failure(0, std::string());
            if (base::tryStep(fn, failure)) return true;
            const int a = rt.MsgBox(std::to_string(failure.number) + ": " + failure.description,
                                    forms::mb::AbortRetryIgnore, "DisplayError");
            if (a == answer::Abort) { app.abortProgram(); return false; }
            if (a == answer::Retry) continue;
            return true;
        }
    };
    std::string report;
    int result = 0;
    // Main and GetRegistry work under the hourglass, so the pointer goes back to 0 before the user
    // has to answer.
    if (!step([&] { rt.setMousePointer(0); })) return answer::Abort;
    if (!step([&] { report = ErrorReport(app, procedure, number, description, source, variables); }))
        return answer::Abort;
    // The prompt asks the user to paste the report, so the clipboard is filled before the box
    // opens.
    if (!step([&] { rt.setClipboardText(report); })) return answer::Abort;
    if (!step([&] {
            // The special-character palette would stand over the box.
            for (forms::Form* f : rt.forms())
                if (f->name() == "frmSpecChar") f->Unload();
        }))
        return answer::Abort;
    std::string prompt;
    prompt += std::string("Oops... you should not have done that. (grin). ") + CRLF;
    prompt += std::string("You have found a bug (What we in the programming field like to ") + CRLF;
    prompt += std::string("call 'features'.)  Please paste (CTRL + V) the information that was just put ") + CRLF;
    prompt += std::string("on your clipboard into an e-mail and send that puppy to us.") + CRLF;
    prompt += std::string("Thanks...   ") + ErrorSignature + CRLF;
    prompt += CRLF;
    prompt += std::string("       ") + ErrorAddress + CRLF;
    prompt += CRLF;
    prompt += report;
    // If the box itself fails and that is ignored, result stays 0. This matches none of the three
    // answers, so ErrorRule leaves the procedure.
    if (!step([&] { result = rt.MsgBox(prompt, forms::mb::AbortRetryIgnore, source); })) return answer::Abort;
    return result;
}

// ---------------------------------------------------------------- start-up

void Main(App& app) {
    forms::Runtime& rt = *app.runtime;
    ModMain& m = app.modMain;
    ErrorRule rule(app, "Main");
    int pointer = 0;
    rule([&] {
        // The pointer is kept here and put back in the last step. GetRegistry does the same in
        // between: called under the hourglass, it saves 11 and puts 11 back, so the hourglass
        // stays on for the steps that follow it.
        pointer = rt.mousePointer();
        rt.setMousePointer(Hourglass);
        rt.DoEvents();
    });
    rule([&] {
        m.gsQuote = "\"";
        // Needed before GetRegistry, which builds the default start-up folder from it, and before
        // SetPreference, which finds the built-in picture through it.
        m.gsAppPath = AddBackslash(app.services->programFolder);
        m.gsRtfFontFile = m.gsAppPath + "rtffont.dat";
        m.HelpFile = m.gsAppPath + "Quenby.hlp";
    });
    rule([&] { app.frmSplash().Show(); });
    // Gives the splash a chance to be drawn before the settings are read.
    rule([&] { rt.DoEvents(); });
    rule([&] { GetRegistry(app); });
    rule([&] { SetPreference(app); });
    rule([&] {
        rt.setMousePointer(pointer);
        rt.DoEvents();
    });
}

void GetRegistry(App& app) {
    forms::Runtime& rt = *app.runtime;
    ModMain& m = app.modMain;
    ErrorRule rule(app, "GetRegistry TSLine: Start");
    auto get = [&](const char* section, const char* key, const std::string& def) {
        return app.GetSetting(section, key, def);
    };
    int pointer = 0;
    rule([&] {
        pointer = rt.mousePointer();
        rt.setMousePointer(Hourglass);
        rt.DoEvents();
    });
    // The default is an ordinary argument, so the registry search runs even when a path is stored.
    // The same holds for MapperExe and StyleExe below.
    rule([&] { m.gsBrowserPath = get("Browser", "BrowserPath", GetNetscapePath(app)); });
    rule([&] { m.giAutoSave = toInt16(get("Browser", "AutoSave", "0")); });
    rule([&] { m.giWordWrap = toInt16(get("Editor", "WordWrap", "0")); });
    rule([&] { m.giShowBackground = toInt16(get("Background", "ShowBackground", "0")); });
    rule([&] { m.giDefaultImage = toInt16(get("Background", "DefaultImage", "1")); });
    rule([&] { m.gsBackgroundImage = get("Background", "Image", ""); });
    rule([&] { m.glBackColor = toLong(get("Background", "BackColor", "0")); });
    rule([&] { m.giNavigationToolBar = toInt16(get("InternalBrowser", "NavigationToolBar", "1")); });
    rule([&] { m.giLocation = toInt16(get("InternalBrowser", "Location", "1")); });
    rule([&] { m.gsStartUpFolder = get("General", "StartUp", m.gsAppPath + "Working"); });
    rule([&] { m.gbHighlightTags = toBool(get("General", "HighlightHTMLTags", "False")); });
    rule([&] { m.giMaxRecentFiles = toInt16(get("General", "MaxRecentFiles", "20")); });
    // Changes only the name shown in later reports, to tell which stretch of the reading failed;
    // the rule keeps its state.
    rule.setProcedure("GetRegistry TSLine: One");
    rule([&] { m.gbSaveToolBarOnExit = toBool(get("General", "SaveToolBarOnExit", "True")); });
    rule([&] { m.gsLastToolBarConfig = get("General", "LastToolBarConfig", ""); });
    rule([&] { m.gbQuickStartOnNew = toBool(get("General", "QuickStartOnNew", "True")); });
    rule([&] { m.gsEditorFont = get("General", "EditorFont", "{\\f2\\fmodern Courier New;}"); });
    rule([&] { m.giEditorFontSize = toInt16(get("General", "EditorFontSize", "8")); });
    rule([&] { m.gsMapperExe = get("General", "MapperExe", GetSorvelPath(app)); });
    rule([&] { m.gsStyleExe = get("General", "StyleExe", GetPennickPath(app)); });
    // The link list ends at the marker "[None]"; blank entries are skipped.
    rule([&] {
        // With "a" in Link0, a blank in Link1, "b" in Link2 and no Link3, the list becomes "a",
        // "b". A missing key reads as the marker, so the loop also ends when none was ever
        // written.
        for (int n = 0;; ++n) {
            std::string value = get("Link", ("Link" + std::to_string(n)).c_str(), "[None]");
            if (value == "[None]") break;
            if (!base::Trim(value).empty()) m.gsLinks.push_back(value);
        }
    });
    rule.setProcedure("GetRegistry TSLine: Four");
    rule([&] { FillRecentFilesMenu(app); });
    rule.setProcedure("GetRegistry TSLine: Five");
    rule([&] {
        rt.setMousePointer(pointer);
        rt.DoEvents();
    });
}

void SaveRegistry(App& app) {
    // After Abort nothing of this run is kept.
    if (app.aborted) return;
    forms::Runtime& rt = *app.runtime;
    ModMain& m = app.modMain;
    ErrorRule rule(app, "SaveRegistry");
    // Each value is a step of its own, so Ignore after a failed write loses that one setting and
    // the others still follow.
    auto put = [&](const char* section, const std::string& key, const std::string& value) {
        rule([&] { app.SaveSetting(section, key, value); });
    };
    rule([&] {
        rt.setMousePointer(Hourglass);
        rt.DoEvents();
    });
    put("Browser", "BrowserPath", m.gsBrowserPath);
    put("Browser", "AutoSave", std::to_string(m.giAutoSave));
    put("Editor", "WordWrap", std::to_string(m.giWordWrap));
    put("Background", "ShowBackground", std::to_string(m.giShowBackground));
    put("Background", "DefaultImage", std::to_string(m.giDefaultImage));
    put("Background", "Image", m.gsBackgroundImage);
    put("Background", "BackColor", std::to_string(m.glBackColor));
    put("InternalBrowser", "NavigationToolBar", std::to_string(m.giNavigationToolBar));
    put("InternalBrowser", "Location", std::to_string(m.giLocation));
    put("General", "StartUp", m.gsStartUpFolder);
    // Stored as a word, not a number, in the form toBool reads back.
    put("General", "HighlightHTMLTags", flag(m.gbHighlightTags));
    put("General", "MaxRecentFiles", std::to_string(m.giMaxRecentFiles));
    put("General", "SaveToolBarOnExit", flag(m.gbSaveToolBarOnExit));
    put("General", "LastToolBarConfig", m.gsLastToolBarConfig);
    put("General", "QuickStartOnNew", flag(m.gbQuickStartOnNew));
    put("General", "EditorFont", m.gsEditorFont);
    put("General", "EditorFontSize", std::to_string(m.giEditorFontSize));
    put("General", "MapperExe", m.gsMapperExe);
    put("General", "StyleExe", m.gsStyleExe);
    // When the main window is no longer loaded there is no layout to take, and no file is written.
    // A configuration named "Main" goes to "Main.tb" in the program folder.
    if (m.gbSaveToolBarOnExit) {
        rule([&] {
            if (auto* main = app.frmMain.ifLoaded())
                main->ActiveBar1.SaveLayout(m.gsAppPath + m.gsLastToolBarConfig + ".tb", "");
        });
    }
    // The end marker stands right after the last entry, whatever higher keys hold.
    const std::vector<std::string> links = m.gsLinks;
    // The list is a copy, so the entries and the end marker count the same links even if gsLinks
    // changes while an error box is open.
    for (std::size_t i = 0; i < links.size(); ++i) put("Link", "Link" + std::to_string(i), links[i]);
    // Three links fill Link0 to Link2 and put the marker in Link3. An old Link5 stays stored, but
    // GetRegistry stops before reaching it.
    put("Link", "Link" + std::to_string(links.size()), "[None]");
    rule([&] { SaveRecentFiles(app); });
    rule([&] { SaveApplicationTools(app); });
}

void SetPreference(App& app) {
    ModMain& m = app.modMain;
    ErrorRule rule(app, "SetPreference");
    // Disk not ready while a picture loads is passed over.
    rule.setFilter([](const base::RuntimeError& e) { return e.number == 71; });
    ui::frmMain* main = nullptr;
    rule([&] { main = &app.frmMain(); });
    // After Ignore on a failed frmMain() the rule would still run the steps below, and they all
    // use this pointer.
    if (!main) return;
    rule([&] { main->setBackColor(static_cast<forms::Color>(m.glBackColor)); });
    rule([&] {
        // A nonzero giShowBackground clears the picture; 0 lets one show. With the defaults 0 and
        // 1 from GetRegistry the built-in picture is set. With 0 and 0 the file in
        // gsBackgroundImage is taken if it exists, and otherwise the picture stays as it was.
        if (m.giShowBackground != 0) {
            main->setPicture("");
        } else if (m.giDefaultImage != 0) {
            main->setPicture(BuiltInPicture(app));
        } else if (PathExists(m.gsBackgroundImage)) {
            main->setPicture(m.gsBackgroundImage);
        }
    });
    rule([&] {
        if (forms::Form* child = main->ActiveForm()) child->changed(forms::FormProp::Other);
    });
    rule([&] {
        // Unless ShowTips is 1, the stored window state is not applied here either.
        if (base::Val(app.GetSetting("TipOfTheDay", "ShowTips", "1")) != 1) return;
        long state = toInt16(app.GetSetting("Forms", "frmMainState", "0"));
        // State 1 becomes 0, so the tip does not come up over a window in state 1; a stored 2 is
        // passed on unchanged.
        if (state == 1) state = 0;
        main->setWindowState(static_cast<int>(state));
        if (app.showTipOfTheDay) app.showTipOfTheDay();
    });
}

std::string BuiltInPicture(App& app) { return app.modMain.gsAppPath + "Brumble.png"; }

// ---------------------------------------------------------------- questions

int AskSaveChanges(App& app, const std::string& caption) {
    // No ErrorRule is used here, so a failure goes straight to the caller.
    forms::Runtime& rt = *app.runtime;
    const int pointer = rt.mousePointer();
    rt.setMousePointer(Hourglass);
    rt.DoEvents();
    const int a = rt.MsgBox("Save changes to '" + caption + "' ?", forms::mb::YesNoCancel + forms::mb::Question,
                            "Hey you!");
    rt.setMousePointer(pointer);
    rt.DoEvents();
    return a;
}

long BrowseForColor(App& app, long color) {
    ErrorRule rule(app, "BrowseForColor");
    bool cancelled = false;
    // Cancel arrives as an error. The filter notes it and answers true, so no report is shown and
    // the procedure goes on, which is why the flag has to be tested after ShowColor.
    rule.setFilter([&](const base::RuntimeError& e) {
        if (e.number != forms::err::Cancelled) return false;
        cancelled = true;
        return true;
    });
    forms::CommonDialog* dlg = nullptr;
    long result = 0;
    rule([&] { dlg = &app.frmMain().dlgCommon; });
    // The answer for cancelling also covers a dialog that could not be reached.
    if (!dlg) return -1;
    rule([&] {
        // Must be set before ShowColor: CancelError turns Cancel into the error the filter looks
        // for, and RGBInit makes the dialog open on the given colour.
        dlg->CancelError = true;
        dlg->color = static_cast<forms::Color>(color);
        dlg->Flags = forms::cdl::RGBInit | forms::cdl::FullOpen;
    });
    rule([&] { dlg->ShowColor(); });
    if (cancelled) return -1;
    rule([&] { result = dlg->color; });
    return result;
}

} // namespace tessaly
