#pragma once
// The program object of tessaly: its runtime, its platform services, the module-level state of
// each module and every form, so a test makes a fresh program on a headless runtime.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "forms/runtime.h"
#include "platform/services.h"

namespace tessaly {

namespace ui {
class frmSplash;
class frmMain;
class frmEditor;
class frmFindReplace;
class frmSpelling;
class frmSpellPop;
}
namespace spell {
class SpellEngine;
class VSSpell;
}

// The program's version, as its error report and splash show it.
inline constexpr int VersionMajor = 4, VersionMinor = 5, VersionRevision = 37;
inline constexpr const char* AppName = "Tessaly";      // the settings store's application name
inline constexpr const char* ProductName = "Tessaly 98";

// modMain: the program-wide paths and the settings variables, read at start and written at exit.
struct ModMain {
    std::string gsAppPath;           // the program folder with a trailing "/"
    std::string gsQuote;             // one double quote
    std::string gsRtfFontFile;       // gsAppPath + "rtffont.dat"
    std::string HelpFile;            // the program's help file (App.HelpFile)
    std::vector<std::string> gsLinks;

    // Zero, false or empty until GetRegistry reads them.
    std::string gsBrowserPath;
    int giAutoSave = 0;
    int giWordWrap = 0;
    int giShowBackground = 0;
    int giDefaultImage = 0;
    std::string gsBackgroundImage;
    long glBackColor = 0;
    int giNavigationToolBar = 0;
    int giLocation = 0;
    std::string gsStartUpFolder;
    bool gbHighlightTags = false;
    int giMaxRecentFiles = 0;
    bool gbSaveToolBarOnExit = false;
    std::string gsLastToolBarConfig;
    bool gbQuickStartOnNew = false;
    std::string gsEditorFont;
    int giEditorFontSize = 0;
    std::string gsMapperExe;
    std::string gsStyleExe;
};

// ModForms: what window placement asks of the desktop.
struct TaskbarRect {
    int left = 0, top = 0, right = 0, bottom = 0;   // pixels
};
struct ModForms {
    // The taskbar's rectangle. Linux desktops keep their panels out of the screen size we are
    // given, so by default there is none: a zero-high bar below the bottom edge.
    std::function<TaskbarRect()> taskbar;
};

// ModMenus: the right-click flag of the Edit band.
struct ModMenus {
    bool gbEditPopup = false;
};

// modFileManagement: the document windows by slot. Slot 0 never holds a document; slots only
// grow during a run and are never reused. A closed window's slot holds nullptr.
struct ModFileManagement {
    std::vector<ui::frmEditor*> gEditors;
};

// modTags: the tag library in use (a new one each time the library file is read), and a stand-in
// for the font dialog where no such dialog can be shown (tests): it fills in the choices.
class App;
class clsScript;
struct FontChoice;
enum class FontDialogUse;
struct ModTags {
    std::shared_ptr<clsScript> gScript;
    // A test's own answer in place of the font dialog (choices the dialog cannot make).
    std::function<void(App&, FontChoice&, FontDialogUse)> fontDialog;
};

// ModResources: the resource id of each row of the JavaScript and VBScript lists, and the full
// path of each row's script of the CGI list.
struct ModResources {
    std::vector<short> giJavaScriptIds;
    std::vector<short> giVBScriptIds;
    std::vector<std::string> gsCGIScriptPaths;
};

// The dispatcher's module flag: set by "miReplace", read by the document windows.
struct ModDispatch {
    bool gbFindActive = false;
    // Routines and dialogs of work still to come: the dispatcher calls them by name; until they
    // are built each call is only written down here.
    std::vector<std::string> pendingCalls;
};

// The browser tests and outside programs.
struct ModBrowser {
    // The program's own executable, which no application tool may start; empty: the running
    // program's real path.
    std::string ownExecutable;
};

// MODSpellCheck: the component of the check under way, and the dictionary the checks use (the
// platform's Hunspell checker unless a test put another one here).
struct ModSpellCheck {
    spell::VSSpell* gSpeller = nullptr;
    std::shared_ptr<spell::SpellEngine> engine;
};

class App {
public:
    App(std::unique_ptr<forms::Runtime> runtime, std::unique_ptr<platform::Services> services,
        std::vector<std::string> args = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs Main: the splash, the settings, the main window.
    void start();

    std::unique_ptr<forms::Runtime> runtime;
    std::unique_ptr<platform::Services> services;
    std::vector<std::string> args;

    ModMain modMain;
    ModForms modForms;
    ModMenus modMenus;
    ModFileManagement modFileManagement;
    ModDispatch modDispatch;
    ModTags modTags;
    ModBrowser modBrowser;
    ModSpellCheck modSpellCheck;
    ModResources modResources;

    // Set when an error box was answered Abort: the program ends at once, nothing more runs and
    // nothing is saved.
    bool aborted = false;
    void abortProgram();

    // Shows the tip of the day at start; the tip window sets it.
    std::function<void()> showTipOfTheDay;

    forms::FormRef<ui::frmSplash> frmSplash;
    forms::FormRef<ui::frmMain> frmMain;
    forms::FormRef<ui::frmFindReplace> frmFindReplace;
    forms::FormRef<ui::frmSpelling> frmSpelling;
    forms::FormRef<ui::frmSpellPop> frmSpellPop;

    // The settings store of "Tessaly". Reading never fails; writing raises RuntimeError.
    std::string GetSetting(const std::string& section, const std::string& key, const std::string& def) const;
    void SaveSetting(const std::string& section, const std::string& key, const std::string& value);
};

} // namespace tessaly
