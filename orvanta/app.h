#pragma once
// The program object of orvanta: its runtime, its platform services, the hand-off state and
// every form, so a test makes a fresh program on a headless runtime.
#include <memory>
#include <string>
#include <vector>
#include "forms/runtime.h"
#include "orvanta/core/handoff.h"
#include "platform/services.h"

namespace orvanta {

class App;

namespace ui {
class Intro;
class OVMain;
class About;
class Options;
class Preview;
class Anim;
class ImgProps;
class AnimWizard;
class BBWizard;
class Clock;
class DynaBut;
class Fade;
class ImageEffects;
class Password;
class StatusBar;
class Swirly;
class Typer;
class SmoothScroll;
class FadeMsg;
class NavTicker;
class Pulldown;
class Sound;
}

// The program's title: message boxes that name none show it.
inline constexpr const char* AppTitle = "Orvanta 4.0";
// The application name of the settings store.
inline constexpr const char* SettingsName = "Orvanta";

// Effect numbers of AppletKind.
namespace kind {
inline constexpr int Anim = 1, AnimWizard = 2, BBWizard = 3, Clock = 4, DynaBut = 5, Fade = 6,
    ImageEffects = 7, Password = 8, StatusBar = 9, Swirly = 10, Typer = 11, SmoothScroll = 12,
    FadeMsg = 13, NavTicker = 14, Pulldown = 15, Sound = 16;
inline constexpr int First = 1, Last = 16;
}

class App {
public:
    App(std::unique_ptr<forms::Runtime> runtime, std::unique_ptr<platform::Services> services,
        std::vector<std::string> args = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The splash is the first window; its timer brings up the main window.
    void start();

    std::unique_ptr<forms::Runtime> runtime;
    std::unique_ptr<platform::Services> services;
    std::vector<std::string> args;

    HandOffState handoff;
    // The program's help file (App.HelpFile): set by the main window's load.
    std::string HelpFile;

    forms::FormRef<ui::Intro> Intro;
    forms::FormRef<ui::OVMain> OVMain;
    forms::FormRef<ui::About> About;
    forms::FormRef<ui::Options> Options;
    forms::FormRef<ui::Preview> Preview;

    forms::FormRef<ui::Anim> Anim;
    forms::FormRef<ui::AnimWizard> AnimWizard;
    forms::FormRef<ui::BBWizard> BBWizard;
    forms::FormRef<ui::Clock> Clock;
    forms::FormRef<ui::DynaBut> DynaBut;
    forms::FormRef<ui::Fade> Fade;
    forms::FormRef<ui::ImageEffects> ImageEffects;
    forms::FormRef<ui::Password> Password;
    forms::FormRef<ui::StatusBar> StatusBar;
    forms::FormRef<ui::Swirly> Swirly;
    forms::FormRef<ui::Typer> Typer;
    forms::FormRef<ui::SmoothScroll> SmoothScroll;
    forms::FormRef<ui::FadeMsg> FadeMsg;
    forms::FormRef<ui::NavTicker> NavTicker;
    forms::FormRef<ui::Pulldown> Pulldown;
    forms::FormRef<ui::Sound> Sound;
    // The image properties of one frame of the animation editor.
    forms::FormRef<ui::ImgProps> ImgProps;

    // The effect form of an effect number, loading it (as a reference to the form does), or
    // nullptr for a number that names no effect.
    forms::Form* effectForm(int appletKind);
    // The same, but only when it is loaded; never loads.
    forms::Form* loadedEffectForm(int appletKind);

    // The program folder (App.Path) and the path of one of the program's own pictures.
    std::string path() const;
    static std::string picture(const std::string& fileName);

    // The settings store of "Orvanta".
    std::string GetSetting(const std::string& section, const std::string& key, const std::string& def);
    void SaveSetting(const std::string& section, const std::string& key, const std::string& value);

    // The warning sound of a failed step.
    void beep();
};

} // namespace orvanta
