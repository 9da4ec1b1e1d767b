#pragma once
// The program object of ardentine: its runtime, its platform services, the state of each module
// of the editor and every form, so a test makes a fresh program on a headless runtime.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "ardentine/builders/tablemaker.h"
#include "ardentine/builders/formmaker.h"
#include "ardentine/builders/framemaker.h"
#include "ardentine/builders/frametemplates.h"
#include "ardentine/builders/tableproperties.h"
#include "ardentine/builders/tablestate.h"
#include "ardentine/editor/browserpreview.h"
#include "ardentine/editor/dialogsupport.h"
#include "ardentine/editor/documentfiles.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/filepanel.h"
#include "ardentine/editor/findreplace.h"
#include "ardentine/editor/mainwindow.h"
#include "ardentine/editor/preferences.h"
#include "ardentine/editor/printing.h"
#include "ardentine/editor/settings.h"
#include "ardentine/editor/spellcheck.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/editor/texttools.h"
#include "ardentine/sitemanager/sitestate.h"
#include "ardentine/tagdialogs/tagdialogs.h"
#include "base/format.h"
#include "forms/runtime.h"
#include "platform/services.h"

namespace ardentine {

namespace ui {
class MDIForm1;
class Form2;
class mainmenu;
class DailyTip;
class AboutFrm;
}

// The program's title: message boxes that name none show it.
inline constexpr const char* AppTitle = "Ardentine 97";
// The application name of the settings store.
inline constexpr const char* SettingsName = "Ardentine";

class App {
public:
    // `args`: the command line after the program's name; its words joined by blanks are the
    // command-line tail (one path).
    App(std::unique_ptr<forms::Runtime> runtime, std::unique_ptr<platform::Services> services,
        std::vector<std::string> args = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Loads the main window; its Load is the whole start-up.
    void start();

    std::unique_ptr<forms::Runtime> runtime;
    std::unique_ptr<platform::Services> services;
    std::vector<std::string> args;
    // The command-line tail (Command$).
    std::string CommandLine;
    // The program's help file (App.HelpFile): set by the main window's load.
    std::string HelpFile;

    // --- state of the editor's modules
    DocumentWindows documentWindows;
    TagCommands tagCommands;
    DocumentFiles documentFiles;
    DialogSupport dialogSupport;
    MainWindow mainWindow;
    PageStrings pageStrings;
    Settings settings;
    Preferences preferences;
    FindReplace findReplace;
    FilePanel filePanel;
    Printing printing;
    SiteManager siteManager;
    ImageAttributes imageAttributes;
    ElementAttributes elementAttributes;

    // --- forms
    forms::FormRef<ui::MDIForm1> MDIForm1;
    forms::FormRef<ui::mainmenu> mainmenu;
    forms::FormRef<ui::DailyTip> DailyTip;
    forms::FormRef<ui::AboutFrm> AboutFrm;
    forms::FormRef<ui::frmFind> frmFind = ui::frmFindRef(*this);
    forms::FormRef<ui::Replace> Replace = ui::ReplaceRef(*this);
    forms::FormRef<ui::GlobalReplace> GlobalReplace = ui::GlobalReplaceRef(*this);
    forms::FormRef<ui::Templates> Templates = ui::TemplatesRef(*this);
    forms::FormRef<ui::Convert> Convert = ui::ConvertRef(*this);
    forms::FormRef<ui::frmSpelling> frmSpelling = ui::frmSpellingRef(*this);
    forms::FormRef<ui::OptionsFrm> OptionsFrm = ui::OptionsFrmRef(*this);
    forms::FormRef<ui::CustomMenufrm> CustomMenufrm = ui::CustomMenufrmRef(*this);
    forms::FormRef<ui::DirForm> DirForm = ui::DirFormRef(*this);
    forms::FormRef<ui::SiteMngr> SiteMngr = ui::SiteMngrRef(*this);
    forms::FormRef<ui::QuickView> QuickView = ui::QuickViewRef(*this);
    forms::FormRef<ui::FileProps> FileProps = ui::FilePropsRef(*this);
    forms::FormRef<ui::FileFunct> FileFunct = ui::FileFunctRef(*this);
    // --- tag dialogs
    forms::FormRef<ui::LinkGraph> LinkGraph = ui::LinkGraphRef(*this);
    forms::FormRef<ui::Video> Video = ui::VideoRef(*this);
    forms::FormRef<ui::BGCOLOR> BGCOLOR = ui::BGCOLORRef(*this);
    forms::FormRef<ui::Metatags> Metatags = ui::MetatagsRef(*this);
    forms::FormRef<ui::LINKTEXT> LINKTEXT = ui::LINKTEXTRef(*this);
    forms::FormRef<ui::UseMap> UseMap = ui::UseMapRef(*this);
    forms::FormRef<ui::Anchor1> Anchor1 = ui::Anchor1Ref(*this);
    forms::FormRef<ui::MailToForm> MailToForm = ui::MailToFormRef(*this);
    forms::FormRef<ui::HRForm> HRForm = ui::HRFormRef(*this);
    forms::FormRef<ui::BGSound> BGSound = ui::BGSoundRef(*this);
    forms::FormRef<ui::Marquee> Marquee = ui::MarqueeRef(*this);
    forms::FormRef<ui::EMBEDITEM> EMBEDITEM = ui::EMBEDITEMRef(*this);
    forms::FormRef<ui::Applet> Applet = ui::AppletRef(*this);
    forms::FormRef<ui::Parametr> Parametr = ui::ParametrRef(*this);
    forms::FormRef<ui::Bulleted> Bulleted = ui::BulletedRef(*this);
    forms::FormRef<ui::Numbered> Numbered = ui::NumberedRef(*this);
    forms::FormRef<ui::Descriptive> Descriptive = ui::DescriptiveRef(*this);
    forms::FormRef<ui::FormatChar> FormatChar = ui::FormatCharRef(*this);
    forms::FormRef<ui::Vowels> Vowels = ui::VowelsRef(*this);
    forms::FormRef<ui::WebWiz> WebWiz = ui::WebWizRef(*this);
    // --- builders
    builders::TableBuilder tables;
    forms::FormRef<ui::TableSizeForm> TableSizeForm = ui::TableSizeFormRef(*this);
    forms::FormRef<ui::HTMLTable> HTMLTable = ui::HTMLTableRef(*this);
    forms::FormRef<ui::FormElement> FormElement = ui::FormElementRef(*this);
    forms::FormRef<ui::FormStuff> FormStuff = ui::FormStuffRef(*this);
    builders::FrameCells frameCells;
    forms::FormRef<ui::Frames> Frames = ui::FramesRef(*this);
    forms::FormRef<ui::FrameMaker> FrameMaker = ui::FrameMakerRef(*this);
    forms::FormRef<ui::FrameProps> FrameProps = ui::FramePropsRef(*this);
    forms::FormRef<ui::CstmFrame> CstmFrame = ui::CstmFrameRef(*this);
    forms::FormRef<ui::Float> Float = ui::FloatRef(*this);

    // The program folder (App.Path) and the path of one of the program's own pictures.
    std::string path() const;
    std::string picture(const std::string& fileName) const;

    // The settings store of "Ardentine".
    std::string GetSetting(const std::string& section, const std::string& key, const std::string& def);
    void SaveSetting(const std::string& section, const std::string& key, const std::string& value);

    // Help: the contents of the help file, or one topic of it.
    void showHelpContents();
    void showHelpTopic(int topic);
    // The program's own executable (for the shell verb).
    std::string executablePath() const;

    // The clock (tests fix it).
    base::DateTime now();

    // Message boxes with the program's title unless one is named.
    int MsgBox(const std::string& prompt, int buttons = 0, const std::string& title = {});

    // A number for each document window ever made, so a record can name its window safely.
    std::uint64_t nextWindowId() { return ++windowIds_; }

private:
    std::uint64_t windowIds_ = 0;
};

} // namespace ardentine
