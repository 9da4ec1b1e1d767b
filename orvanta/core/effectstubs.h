#pragma once
// Stand-ins for the effect dialogs not built yet: the designed form name, caption and effect
// number, the load of every effect dialog, a note and a Cancel button. Replace a stand-in by the
// real dialog when it is built, and include the dialog's header here with the built ones, so the
// program object and the preview see every effect form through this one header.
#include "forms/runtime.h"
#include "orvanta/effects/animation.h"
#include "orvanta/effects/clocksound.h"
#include "orvanta/effects/dynamicbutton.h"
#include "orvanta/effects/effectdialog.h"
#include "orvanta/effects/fademsg.h"
#include "orvanta/effects/imageeffects.h"
#include "orvanta/effects/scriptpages.h"
#include "orvanta/effects/navticker.h"
#include "orvanta/effects/pulldown.h"
#include "orvanta/effects/textapplets.h"
#include "orvanta/effects/typewriter.h"
#include "orvanta/effects/wizards.h"

namespace orvanta::ui {

class EffectStub : public EffectDialog {
public:
    EffectStub(App& app, std::string name, std::string caption, int appletKind);
    forms::Label Label1{this, "Label1"};
    forms::CommandButton Command1{this, "Command1"};
    void Form_Load();
    void Command1_Click();
};

#define ORVANTA_EFFECT_STUB(Name, Caption, Kind) \
    class Name : public EffectStub { \
    public: \
        explicit Name(App& a) : EffectStub(a, #Name, Caption, Kind) {} \
    };


#undef ORVANTA_EFFECT_STUB

} // namespace orvanta::ui
