/*
 * Runs the animation editor: image files picked from a folder become rows of a frame table, and
 * the table, applet size, colour and loop text become an applet tag. The constructor places the
 * controls and ties their events to the handlers, and Form_Load gives the starting state. Handlers
 * change frames through rows and record image files in app.handoff. AnimationSaved links them to
 * the File menu: edits set it to "no" through markEdited, and Done asks about saving unless it is
 * "yes".
 */
#include <filesystem>
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "orvanta/app.h"
#include "orvanta/core/look.h"
#include "orvanta/core/preview.h"
#include "orvanta/effects/animation.h"
#include "orvanta/effects/layout.h"

namespace orvanta::ui {

using namespace effects;

namespace {

// Only warns: the text stays as typed and the caller goes on. An empty box passes silently, since
// a box is often empty while a number is being retyped.
void warnUnlessPositive(forms::Runtime& rt, const forms::TextBox& box, const char* message) {
    if (!box.text().empty() && base::Val(box.text()) <= 0) rt.MsgBox(message);
}
} // namespace

// The folder a drive opens on: the folder the program was started in when it lies on that drive,
// else the drive itself.
std::string driveFolder(const forms::DriveListBox& drives, const std::string& drive) {
    std::error_code ec;
    const std::string cwd = std::filesystem::current_path(ec).string();
    if (ec) return drive;
    std::string holder;
    // The longest matching entry wins, because "/" matches whatever the current folder is. With
    // drives "/" and "/mnt/usb" and the current folder "/mnt/usb/work", holder ends as "/mnt/usb",
    // so that drive opens on "/mnt/usb/work" and "/" opens on "/". The added slash keeps
    // "/mnt/usb" from claiming "/mnt/usb2".
    for (const std::string& d : drives.items())
        if ((d == "/" || cwd == d || base::startsWith(cwd, d + "/")) && d.size() >= holder.size()) holder = d;
    return holder == drive ? cwd : drive;
}

// The menu entries are references initialised from mnuFile, and members are initialised in the
// order the class declares them, so mnuFile must stay declared first.
Anim::Anim(App& a)
    : EffectDialog(a, "Anim", "Animations/Billboards/Slideshows", kind::Anim),
      mnuFile(addMenu("mnuFile", "&File")),
      mnuFileNew(mnuFile.add("mnuFileNew", "&New")),
      mnuFileOpen(mnuFile.add("mnuFileOpen", "&Open...")),
      mnuFileSave(mnuFile.add("mnuFileSave", "&Save...")),
      mnuFileExit(mnuFile.add("mnuFileExit", "&Return to Main menu")) {
    move(0, 0, 10680, 7500);
    setOwnDialog(CommonDialog1);
    const forms::Font bold = font("MS Sans Serif", 8.25, true);

    // The frame rows with their headings.
    captioned(Label3, nullptr, 120, 120, 2400, "2. Set properties");
    Label3.setFont(bold);
    captioned(Label4, nullptr, 120, 390, 6795, 435,
              "Doubleclick each image or select an image and click the \"Set Properties\" button to set animation properties.");
    Label4.setWordWrap(true);
    struct Column { forms::Label& heading; forms::ListBox& list; int left, width; const char* text; };
    for (const Column& c : {Column{Label9, List1, 120, 1995, "Animation Image List"}, Column{Label10, List3, 2160, 855, "Pause"},
                            Column{Label11, List4, 3060, 1335, "Transistion"}, Column{Label12, List5, 4440, 1335, "URL"},
                            Column{Label13, List6, 5820, 1095, "Sound"}}) {
        captioned(c.heading, nullptr, c.left, 900, c.width, c.text);
        place(c.list, nullptr, c.left, 1140, c.width, 2790);
    }
    place(Frame1, nullptr, 120, 4020, 2640, 735);
    Frame1.setCaption("Edit Image List");
    struct Tool { forms::SSCommand& button; const char* picture; const char* tip; };
    int left = 150;
    for (const Tool& t : {Tool{SSCommand1, "cut.png", "Cut"}, Tool{SSCommand2, "copy.png", "Copy"},
                          Tool{SSCommand3, "paste.png", "Paste"}, Tool{SSCommand4, "delete.png", "Delete"}}) {
        place(t.button, &Frame1, left, 255, 480, 405);
        t.button.setPicture(App::picture(t.picture));
        t.button.setToolTipText(t.tip);
        // Button width 480 plus a gap of 135, so the buttons stand at 150, 765, 1380 and 1995
        // within Frame1.
        left += 615;
    }
    captioned(Command3, nullptr, 2880, 4200, 1095, 375, "&Deselect");
    captioned(Command7, nullptr, 4080, 4200, 1095, 375, "C&lear All");
    captioned(SetPropsButton, nullptr, 5280, 4200, 1635, 375, "Set &Properties");
    SetPropsButton.setFont(bold);
    SetPropsButton.setEnabled(false);

    // Applet properties.
    captioned(Label5, nullptr, 120, 5040, 1815, "3. Finally ----->");
    Label5.setFont(bold);
    captioned(Label6, nullptr, 120, 5310, 1815, 435, "Set the final applet properties.");
    Label6.setWordWrap(true);
    place(Frame2, nullptr, 2040, 4920, 4875, 1620);
    Frame2.setCaption("Applet properties");
    labelled(Label14, "Applet Width:", Text20, &Frame2, 120, 285, 1335, 735);
    labelled(Label15, "Applet Height:", Text21, &Frame2, 2460, 285, 1335, 735);
    labelled(Label17, "Background Color:", Text1, &Frame2, 120, 705, 1695, 1455);
    place(Label16, &Frame2, 3420, 705, 735, 315);
    makeSelectLabel(Label16);
    labelled(Label18, "Loop the animation:", Combo3, &Frame2, 120, 1125, 1695, 1455);

    // The file picker.
    captioned(Label1, nullptr, 7140, 120, 3300, "1. Start here");
    Label1.setFont(bold);
    captioned(Label2, nullptr, 7140, 390, 3300, 435, "Select images below and add them to the list.");
    Label2.setWordWrap(true);
    captioned(Command1, nullptr, 7140, 900, 3300, 375, "<---  &Add to Image List");
    place(Drive1, nullptr, 7140, 1380, 3300, 315);
    captioned(Label7, nullptr, 7140, 1770, 3300, "Directories:");
    place(Dir1, nullptr, 7140, 2010, 3300, 1650);
    captioned(Label8, nullptr, 7140, 3720, 3300, "GIF or JPEG Files:");
    place(File1, nullptr, 7140, 3960, 3300, 1950);
    File1.setPattern("*.jpg;*.gif");

    SSCommand5.move(7140, 6165, 360, 360);
    makeHelpButton(SSCommand5);
    Command4.move(8040, 6150, 1095, 375);
    makeCancelButton(Command4);
    captioned(Command2, nullptr, 9345, 6150, 1095, 375, "&Done");
    Hiddentxt.setMultiLine(true);
    Hiddentxt.setVisible(false);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    File1.onDblClick = [this] { Command1_Click(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    Drive1.onChange = [this] { Drive1_Change(); };
    for (forms::ListBox* l : {&List1, &List3, &List4, &List5, &List6}) {
        // l is captured by value because the loop variable is gone when the click comes; the list
        // it points to is a member and lives as long as the dialog.
        l->onClick = [this, l] { List_Click(*l); };
        l->onDblClick = [this] { List_DblClick(); };
    }
    SSCommand1.onClick = [this] { SSCommand1_Click(); };
    SSCommand2.onClick = [this] { SSCommand2_Click(); };
    SSCommand3.onClick = [this] { SSCommand3_Click(); };
    SSCommand4.onClick = [this] { SSCommand4_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    SetPropsButton.onClick = [this] { SetPropsButton_Click(); };
    wire(ColourPicker{Label16, Box(Text1), Dialog::Own, ColourText::Rgb});
    Text20.onChange = [this] { Text20_Change(); };
    Text21.onChange = [this] { Text21_Change(); };
    Text1.onChange = [this] { markEdited(); };
    Combo3.onChange = [this] { markEdited(); };
    Combo3.onClick = [this] { markEdited(); };
    Command2.onClick = [this] { Command2_Click(); };
    mnuFileNew.onClick = [this] { mnuFileNew_Click(); };
    mnuFileOpen.onClick = [this] { mnuFileOpen_Click(); };
    mnuFileSave.onClick = [this] { mnuFileSave_Click(); };
    mnuFileExit.onClick = [this] { mnuFileExit_Click(); };
    // The handlers that add, cut, paste and clear frames do not call markEdited themselves; they
    // rely on this hook.
    rows.onEdit = [this] { markEdited(); };
}

void Anim::Form_Load() {
    placeAndReset();
    app.handoff.UserFileCount = 0;
    base::tryStep([&] { Drive1.setDrive(app.path()); });
    // Takes whatever folder Dir1 holds now, so the two agree even when the drive step above
    // failed.
    base::tryStep([&] { File1.setPath(Dir1.path()); });
    fill(Combo3, Loops);
    base::tryStep([&] { Combo3.setText("0 - Infinite"); });
    AnimationSaved = "no";
}

void Anim::markEdited() {
    if (!filling_) AnimationSaved = "no";
}

// --- frames

void Anim::Command1_Click() {
    const std::string name = File1.fileName();
    // With no file chosen there is nothing to add, and no folder to record as a file.
    if (name.empty()) return;
    // The row gets the bare name while the hand-off also gets the full path, since Dir1 may show
    // another folder by the time the file is needed.
    rows.add(name);
    app.handoff.addUserFile(name, base::joinPath(Dir1.path(), name));
}

void Anim::Dir1_Change() { base::tryStep([&] { File1.setPath(Dir1.path()); }); }

void Anim::Drive1_Change() { openDrive(app, Drive1, Dir1, driveFolder(Drive1, Drive1.drive())); }

void Anim::List_Click(forms::ListBox& list) {
    // An index clicked in one list selects the row across the five columns. A click that leaves no
    // item selected, index -1, does not enable the button.
    rows.select(list.listIndex());
    if (list.listIndex() >= 0) SetPropsButton.setEnabled(true);
}

void Anim::List_DblClick() { openImageProperties(); }

void Anim::SetPropsButton_Click() { openImageProperties(); }

void Anim::openImageProperties() {
    // Needed although the button starts disabled: a double click gets here without it, and
    // Command3_Click does not disable it again.
    if (!rows.hasSelection()) return;
    app.ImgProps().Show(true);
}

void Anim::SSCommand1_Click() {
    // With no name returned there was nothing to cut, and the clipboard keeps its earlier text.
    if (const auto name = rows.cut()) {
        runtime().clearClipboard();
        runtime().setClipboardText(*name);
    }
}

void Anim::SSCommand2_Click() {
    if (const auto name = rows.selectedName()) {
        runtime().clearClipboard();
        runtime().setClipboardText(*name);
    }
}

void Anim::SSCommand3_Click() { rows.paste(runtime().clipboardText()); }

// The same removal as Cut, but the name is dropped, so the clipboard stays as it was.
void Anim::SSCommand4_Click() { rows.cut(); }

void Anim::Command3_Click() { rows.deselect(); }

void Anim::Command7_Click() { rows.clear(); }

// --- applet properties

void Anim::Text20_Change() {
    warnUnlessPositive(runtime(), Text20, "Enter a positive number for Applet Width.");
    markEdited();
}

void Anim::Text21_Change() {
    warnUnlessPositive(runtime(), Text21, "Enter a positive number for Applet Height.");
    markEdited();
}

// Column numbers follow the order of the lists given to rows: 0 image, 1 pause, 2 transition, 3
// URL, 4 sound. Reordering those lists changes what each argument here carries.
FrameColumns Anim::columns() const {
    return frameColumns(rows.column(0), rows.column(1), rows.column(2), rows.column(3), rows.column(4));
}

// Gathers the whole run in spec and leaves it to runDone. The frame columns are taken at once,
// while the sizes are read through callbacks.
void Anim::Command2_Click() {
    DoneSpec spec;
    spec.checks = {
        Check{[this] { return rows.count() == 0; }, AnimationNoImages},
        needAll({Text20, Text21}, AnimationNoSize, &Text20),
    };
    spec.lines = animationTag([this] { return Text20.text(); }, [this] { return Text21.text(); }, {},
                              editorParams(columns(), Combo3, Text1));
    spec.hidden = &Hiddentxt;
    // Gives false when the question is cancelled, or answered Yes without a file being written. A
    // written file and the answer No both go on and set "yes", so a second Done does not ask until
    // something is edited.
    spec.beforeHandOff = [this] {
        if (AnimationSaved != "yes" &&
            !askToSave("Do you want to save this animation as a file?\r\nBy saving as a file you can later edit your animation."))
            return false;
        AnimationSaved = "yes";
        return true;
    };
    spec.message = animationInformation();
    spec.classFiles = {AnimationClassFile};
    runDone(spec);
}

} // namespace orvanta::ui
