/*
 * Ties the program together: the constructor takes over the runtime and the platform services and
 * gives the main forms factories that build them with a reference back to this App. Control begins
 * in start(), which brings up the main window; after that, forms come back here for settings,
 * message boxes, help, the clock and paths. Those methods mostly pass the call on to the runtime
 * or the services, adding the program's own names.
 */
#include "ardentine/app.h"

#include <filesystem>
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/startwindows.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"

namespace ardentine {

App::App(std::unique_ptr<forms::Runtime> rt, std::unique_ptr<platform::Services> svc,
         std::vector<std::string> arguments)
    : runtime(std::move(rt)),
      services(std::move(svc)),
      args(std::move(arguments)),
      // A relative path means the folder the program was started in: made absolute now, before
      // start-up moves to the working folder.
      CommandLine(base::absoluteFromStartFolder(base::join(args, " "))),
      MDIForm1([this] { return std::make_unique<ui::MDIForm1>(*this); }),
      mainmenu([this] { return std::make_unique<ui::mainmenu>(*this); }),
      DailyTip([this] { return std::make_unique<ui::DailyTip>(*this); }),
      AboutFrm([this] { return std::make_unique<ui::AboutFrm>(*this); }) {
    // The parameter rt has been moved from by now, so the body must use the member.
    runtime->appTitle = AppTitle;
    // F1 opens the help file at the topic of the form (or control) that has it.
    runtime->onHelp = [this](forms::Form&, int topic) { showHelpTopic(topic); };
}

App::~App() = default;

void App::start() { MDIForm1(); }

std::string App::path() const { return services->programFolder; }

std::string App::picture(const std::string& fileName) const {
    return base::joinPath(base::joinPath(path(), "pictures"), fileName);
}

std::string App::GetSetting(const std::string& section, const std::string& key, const std::string& def) {
    return services->settings->GetSetting(SettingsName, section, key, def);
}

void App::SaveSetting(const std::string& section, const std::string& key, const std::string& value) {
    services->settings->SaveSetting(SettingsName, section, key, value);
}

int App::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    return runtime->MsgBox(prompt, buttons, title.empty() ? std::string(AppTitle) : title);
}

void App::showHelpContents() { showHelpTopic(0); }

void App::showHelpTopic(int topic) {
    // Only NotInstalled brings up a message. HelpFile is empty until the main window's load sets
    // it.
    if (services->help->show(HelpFile, topic) == platform::HelpResult::NotInstalled)
        MsgBox(platform::Help::notInstalledMessage(HelpFile));
}

std::string App::executablePath() const {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A failed link read sets ec instead of throwing, and the bare program name is returned.
    return ec ? std::string("ardentine") : exe.string();
}

base::DateTime App::now() { return services->clock->now(); }

} // namespace ardentine
