/*
 * Builds the program object and ties its forms, title and help key to the runtime. The forms are
 * held as references with a factory that builds the form around this App, so a form reaches the
 * services, settings and hand-off state through it. Control begins in start() with the splash,
 * whose timer brings up the main window; from there effectForm turns an effect number into its
 * dialog. Settings calls go on to the services' store under one application name.
 */
#include "orvanta/app.h"
#include "base/error.h"
#include "base/paths.h"
#include "orvanta/core/about.h"
#include "orvanta/core/effectstubs.h"
#include "orvanta/core/intro.h"
#include "orvanta/core/options.h"
#include "orvanta/core/ovmain.h"
#include "orvanta/core/preview.h"

#ifndef ORVANTA_DATA_DIR
// Used when the build names no data folder itself; the fallback is a relative path.
#define ORVANTA_DATA_DIR "data"
#endif

namespace orvanta {

namespace {
// The factory keeps the bare address of the App, which stays good because App can be neither
// copied nor moved. make_unique needs the complete form class, so a new form's header has to be
// included above.
template <class T>
forms::FormRef<T> formOf(App* app) {
    return forms::FormRef<T>([app] { return std::make_unique<T>(*app); });
}
} // namespace

App::App(std::unique_ptr<forms::Runtime> rt, std::unique_ptr<platform::Services> svc,
         std::vector<std::string> arguments)
    : runtime(std::move(rt)), services(std::move(svc)), args(std::move(arguments)),
      Intro(formOf<ui::Intro>(this)), OVMain(formOf<ui::OVMain>(this)), About(formOf<ui::About>(this)),
      Options(formOf<ui::Options>(this)), Preview(formOf<ui::Preview>(this)),
      Anim(formOf<ui::Anim>(this)), AnimWizard(formOf<ui::AnimWizard>(this)),
      BBWizard(formOf<ui::BBWizard>(this)), Clock(formOf<ui::Clock>(this)),
      DynaBut(formOf<ui::DynaBut>(this)), Fade(formOf<ui::Fade>(this)),
      ImageEffects(formOf<ui::ImageEffects>(this)), Password(formOf<ui::Password>(this)),
      StatusBar(formOf<ui::StatusBar>(this)), Swirly(formOf<ui::Swirly>(this)),
      Typer(formOf<ui::Typer>(this)), SmoothScroll(formOf<ui::SmoothScroll>(this)),
      FadeMsg(formOf<ui::FadeMsg>(this)), NavTicker(formOf<ui::NavTicker>(this)),
      Pulldown(formOf<ui::Pulldown>(this)), Sound(formOf<ui::Sound>(this)),
      ImgProps(formOf<ui::ImgProps>(this)) {
    runtime->appTitle = AppTitle;
    // F1 anywhere opens the program's help at the topic of the window (0: the contents).
    runtime->onHelp = [this](forms::Form&, int topic) {
        // HelpFile is empty until the main window's load sets it, so F1 on the splash does
        // nothing. The help service may also be absent.
        if (HelpFile.empty() || !services->help) return;
        if (services->help->show(HelpFile, topic) == platform::HelpResult::NotInstalled)
            runtime->MsgBox(platform::Help::notInstalledMessage(HelpFile));
    };
}

// Members go in reverse order of declaration, so the forms are destroyed before the services and
// the runtime they refer to.
App::~App() = default;

void App::start() { Intro().Show(); }

// Calling a form reference loads the form. Number 5 gives DynaBut, while 0, the AppletKind before
// the first Done, falls through to nullptr. A new effect needs its case here, in loadedEffectForm
// and in OVMain::effectButton.
forms::Form* App::effectForm(int appletKind) {
    switch (appletKind) {
    case kind::Anim: return &Anim();
    case kind::AnimWizard: return &AnimWizard();
    case kind::BBWizard: return &BBWizard();
    case kind::Clock: return &Clock();
    case kind::DynaBut: return &DynaBut();
    case kind::Fade: return &Fade();
    case kind::ImageEffects: return &ImageEffects();
    case kind::Password: return &Password();
    case kind::StatusBar: return &StatusBar();
    case kind::Swirly: return &Swirly();
    case kind::Typer: return &Typer();
    case kind::SmoothScroll: return &SmoothScroll();
    case kind::FadeMsg: return &FadeMsg();
    case kind::NavTicker: return &NavTicker();
    case kind::Pulldown: return &Pulldown();
    case kind::Sound: return &Sound();
    }
    return nullptr;
}

// Asks with ifLoaded, because the call operator used in effectForm would build the form just to
// answer the question.
forms::Form* App::loadedEffectForm(int appletKind) {
    switch (appletKind) {
    case kind::Anim: return Anim.ifLoaded();
    case kind::AnimWizard: return AnimWizard.ifLoaded();
    case kind::BBWizard: return BBWizard.ifLoaded();
    case kind::Clock: return Clock.ifLoaded();
    case kind::DynaBut: return DynaBut.ifLoaded();
    case kind::Fade: return Fade.ifLoaded();
    case kind::ImageEffects: return ImageEffects.ifLoaded();
    case kind::Password: return Password.ifLoaded();
    case kind::StatusBar: return StatusBar.ifLoaded();
    case kind::Swirly: return Swirly.ifLoaded();
    case kind::Typer: return Typer.ifLoaded();
    case kind::SmoothScroll: return SmoothScroll.ifLoaded();
    case kind::FadeMsg: return FadeMsg.ifLoaded();
    case kind::NavTicker: return NavTicker.ifLoaded();
    case kind::Pulldown: return Pulldown.ifLoaded();
    case kind::Sound: return Sound.ifLoaded();
    }
    return nullptr;
}

std::string App::path() const { return services->programFolder; }

// Looks in the data folder fixed at build time, not in the program folder that path() returns, so
// it is static and needs no App.
std::string App::picture(const std::string& fileName) {
    return base::joinPath(ORVANTA_DATA_DIR, fileName);
}

// The caller chooses what stands for "not stored": the preview steps pass "c:\" and the
// preferences an empty string.
std::string App::GetSetting(const std::string& section, const std::string& key, const std::string& def) {
    return services->settings->GetSetting(SettingsName, section, key, def);
}

void App::SaveSetting(const std::string& section, const std::string& key, const std::string& value) {
    services->settings->SaveSetting(SettingsName, section, key, value);
}

void App::beep() {
    // The runtime has no sound of its own for this; the message that follows tells the user.
}

} // namespace orvanta
