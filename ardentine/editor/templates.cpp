/*
 * Lists the "*.adt" files of the program folder in a small dialog and opens the chosen one. OK and
 * a double click both go through Command1_Click, which stores the full path in the shared file
 * panel state, opens it and unloads the form; Cancel only unloads.
 */
#include "ardentine/editor/templates.h"

#include "ardentine/app.h"
#include "base/error.h"
#include "base/paths.h"

namespace ardentine::ui {

using base::tryStep;

forms::FormRef<Templates> TemplatesRef(App& app) {
    return forms::FormRef<Templates>([&app] { return std::make_unique<Templates>(app); });
}

Templates::Templates(App& a) : forms::Form(*a.runtime, "Templates"), app(a) {
    setCaption("Templates");
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    move(0, 0, 4230, 3360);
    Label1.move(120, 120, 2535, 255);
    Label1.setCaption("Templates:");
    File1.move(120, 420, 2535, 2400);
    File1.setPattern("*.adt");
    Command1.move(2880, 420, 1095, 375);
    Command1.setCaption("&OK");
    Command1.setDefault(true);
    Command2.move(2880, 900, 1095, 375);
    Command2.setCaption("&Cancel");
    Command2.setCancel(true);

    onLoad = [this] { Form_Load(); };
    File1.onDblClick = [this] { File1_DblClick(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Templates::Form_Load() {
    tryStep([&] { CenterOnScreen(); });
    tryStep([&] { File1.setPattern("*.adt"); });
    tryStep([&] { File1.setPath(app.path()); });
}

void Templates::File1_DblClick() { Command1_Click(); }

// With no entry chosen the path is the folder itself, which cannot be opened: the open message
// says so and the dialog closes.
void Templates::Command1_Click() {
    const std::string folder = app.path();
    std::string& path = app.filePanel.SelectedFilePath;
    // A drive root already ends in a separator, so the slash is added for other folders only:
    // "C:/" gives "C:/a.adt", while "C:/pages" gives "C:/pages/a.adt".
    path = (base::isDriveRoot(folder) ? folder : folder + "/") + File1.fileName();
    OpenDocument(app, path);
    Unload();
}

void Templates::Command2_Click() { Unload(); }

} // namespace ardentine::ui
