#include "tessaly/app.h"

#include "tessaly/core/modmain.h"
#include "tessaly/find/frmfindreplace.h"
#include "tessaly/info/infowindows.h"
#include "tessaly/spell/frmspelling.h"
#include "tessaly/spell/frmspellpop.h"
#include "tessaly/spell/spellengine.h"
#include "tessaly/ui/frmmain.h"
#include "tessaly/ui/frmsplash.h"

namespace tessaly {

namespace {
template <class T>
forms::FormRef<T> formOf(App* app) {
    return forms::FormRef<T>([app] { return std::make_unique<T>(*app); });
}
} // namespace

App::App(std::unique_ptr<forms::Runtime> rt, std::unique_ptr<platform::Services> svc, std::vector<std::string> arguments)
    : runtime(std::move(rt)), services(std::move(svc)), args(std::move(arguments)),
      frmSplash(formOf<ui::frmSplash>(this)), frmMain(formOf<ui::frmMain>(this)),
      frmFindReplace(formOf<ui::frmFindReplace>(this)), frmSpelling(formOf<ui::frmSpelling>(this)),
      frmSpellPop(formOf<ui::frmSpellPop>(this)) {
    runtime->appTitle = AppName;
    showTipOfTheDay = [this] { info::ShowInfoWindow(*this, "frmTips"); };
}

// The forms die with the runtime, without their unload events: ending the program is the main
// window's unload, which has run by now (or was skipped by Abort). They go first, while the
// services they may still hold (a download under way) are there.
App::~App() { runtime.reset(); }

void App::start() { Main(*this); }

void App::abortProgram() {
    aborted = true;
    runtime->End();
}

std::string App::GetSetting(const std::string& section, const std::string& key, const std::string& def) const {
    return services->settings->GetSetting(AppName, section, key, def);
}

void App::SaveSetting(const std::string& section, const std::string& key, const std::string& value) {
    services->settings->SaveSetting(AppName, section, key, value);
}

} // namespace tessaly
