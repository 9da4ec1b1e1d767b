#include "orvanta/core/options.h"
#include "ardentine/editor/shellregistry.h"
#include "base/error.h"
#include "base/paths.h"
#include "orvanta/app.h"
#include "orvanta/core/ovmain.h"

namespace orvanta::ui {

namespace {
constexpr const char* NotSet = "c:\\";
}

Options::Options(App& a) : forms::Form(*a.runtime, "Options"), app(a) {
    setCaption("Preferences");
    move(0, 0, 6645, 1635);
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;

    Label1.move(120, 165, 1095, 255);
    Label1.setCaption("Browser:");
    Text4.move(1260, 120, 2745, 315);
    Command2.move(4080, 105, 1095, 345);
    Command2.setCaption("&Browse...");
    Label2.move(120, 645, 1095, 255);
    Label2.setCaption("HTML Editor:");
    Text1.move(1260, 600, 2745, 315);
    Command4.move(4080, 585, 1095, 345);
    Command4.setCaption("&Browse...");
    Command1.move(5340, 105, 1095, 345);
    Command1.setCaption("&OK");
    Command1.setDefault(true);
    Command3.move(5340, 585, 1095, 345);
    Command3.setCaption("&Cancel");
    Command3.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
}

void Options::Form_Load() {
    base::tryStep([&] { CenterOnScreen(); });
    // The design's "c:\" is its "no program chosen": here the box shows empty for it, for a
    // drive root stored by an earlier run, and when nothing is stored.
    auto chosen = [](const std::string& stored) {
        return stored == NotSet || base::isDriveRoot(stored) ? std::string() : stored;
    };
    base::tryStep([&] { Text4.setText(chosen(app.GetSetting("Apps", "Browser", ""))); });
    base::tryStep([&] { Text1.setText(chosen(app.GetSetting("Apps", "HTMLEditor", ""))); });
}

void Options::browseInto(forms::TextBox& box, const std::string& title) {
    app.handoff.PickedProgramFile.clear();
    forms::CommonDialog& dialog = app.OVMain().CommonDialog1;
    dialog.Filter = shellreg::ProgramFilter;
    dialog.FilterIndex = 2;
    dialog.DialogTitle = title;
    shellreg::PickProgramFile(dialog, app.handoff.PickedProgramFile);
    // A cancelled pick leaves the path cleared, so the box empties.
    box.setText(app.handoff.PickedProgramFile);
}

void Options::Command2_Click() { browseInto(Text4, "Browse For Browser..."); }

void Options::Command4_Click() { browseInto(Text1, "Browse For HTML Editor..."); }

void Options::Command1_Click() {
    // Stored exactly as typed: an empty box or "c:\" means "not set" to the preview steps.
    base::tryStep([&] { app.SaveSetting("Apps", "Browser", Text4.text()); });
    base::tryStep([&] { app.SaveSetting("Apps", "HTMLEditor", Text1.text()); });
    base::tryStep([&] { Unload(); });
}

void Options::Command3_Click() { Unload(); }

} // namespace orvanta::ui
