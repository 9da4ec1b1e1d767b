/*
 * Builds the image-choosing page of a three-page wizard and switches between the pages. The
 * constructor places the controls and wires their events; loadImagePage then zeroes the handoff's
 * file count and points the drive, folder and file boxes at the application's path, and showPage
 * brings up the panel asked for. An added file goes two ways: its bare name into rows, its name
 * with the full path into app.handoff. Cut, copy and paste exchange names with the clipboard as
 * plain text.
 */
#include "base/error.h"
#include "base/paths.h"
#include "orvanta/app.h"
#include "orvanta/core/look.h"
#include "orvanta/core/preview.h"
#include "orvanta/effects/animation.h"
#include "orvanta/effects/layout.h"
#include "orvanta/effects/wizards.h"

namespace orvanta::ui {

using namespace effects;

ImageWizard::ImageWizard(App& a, std::string name, std::string caption, int appletKind, const char* listCaption,
                         std::array<PageText, 3> pages)
    : EffectDialog(a, std::move(name), std::move(caption), appletKind), pages_(pages) {
    move(0, 0, 8160, 6480);
    setOwnDialog(CommonDialog1);
    captioned(Label11, nullptr, 120, 120, 7800, 330, "");
    Label11.setFont(font("Arial", 12, true));
    captioned(Label5, nullptr, 120, 480, 7800, 615, "");
    Label5.setWordWrap(true);
    // The three pages share one rectangle and lie on top of each other, so showPage has to leave
    // just one of them visible.
    for (forms::PictureBox* p : {&Picture1, &Picture2, &Picture5}) {
        place(*p, nullptr, 120, 1200, 7800, 4800);
        p->setBorderStyle(0);
    }
    captioned(Label1, &Picture1, 0, 0, 2895, listCaption);
    place(List1, &Picture1, 0, 255, 2895, 3315);
    struct Tool { forms::SSCommand& button; const char* picture; const char* tip; };
    // The buttons are 480 wide and step by 600, which puts them at 0, 600, 1200 and 1800 with gaps
    // of 120.
    int left = 0;
    for (const Tool& t : {Tool{SSCommand1, "cut.png", "Cut"}, Tool{SSCommand2, "copy.png", "Copy"},
                          Tool{SSCommand3, "paste.png", "Paste"}, Tool{SSCommand4, "delete.png", "Delete"}}) {
        place(t.button, &Picture1, left, 3660, 480, 405);
        t.button.setPicture(App::picture(t.picture));
        t.button.setToolTipText(t.tip);
        left += 600;
    }
    captioned(Command1, &Picture1, 3060, 255, 2280, 375, "<---  &Add to Image List");
    captioned(Label2, &Picture1, 3060, 720, 2280, "Directory:");
    place(Dir1, &Picture1, 3060, 975, 2280, 2595);
    place(Drive1, &Picture1, 3060, 3660, 2280, 315);
    captioned(Label3, &Picture1, 5460, 720, 2340, "Files:");
    place(File1, &Picture1, 5460, 975, 2340, 3000);
    File1.setPattern("*.jpg;*.gif");
    captioned(Command7, &Picture1, 6480, 4320, 1320, 375, "&Next >>");
    Hiddentxt.setMultiLine(true);
    Hiddentxt.setVisible(false);

    Command1.onClick = [this] { Command1_Click(); };
    File1.onDblClick = [this] { Command1_Click(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    Drive1.onChange = [this] { Drive1_Change(); };
    List1.onClick = [this] { rows.select(List1.listIndex()); };
    SSCommand1.onClick = [this] { SSCommand1_Click(); };
    SSCommand2.onClick = [this] { SSCommand2_Click(); };
    SSCommand3.onClick = [this] { SSCommand3_Click(); };
    SSCommand4.onClick = [this] { SSCommand4_Click(); };
}

void ImageWizard::loadImagePage() {
    placeAndReset();
    app.handoff.UserFileCount = 0;
    base::tryStep([&] { Drive1.setDrive(app.path()); });
    base::tryStep([&] { Dir1.setPath(app.path()); });
    // File1 takes the folder Dir1 ended on, not app.path() itself, so the two boxes agree.
    base::tryStep([&] { File1.setPath(Dir1.path()); });
}

// The page runs from 1 to 3 while pages_ counts from 0, so page 3 takes its heading and guide from
// pages_[2]; a number outside 1 to 3 would read beyond the array.
void ImageWizard::showPage(int page) {
    page_ = page;
    Picture1.setVisible(page == 1);
    Picture2.setVisible(page == 2);
    Picture5.setVisible(page == 3);
    Label11.setCaption(pages_[page - 1].heading);
    Label5.setCaption(pages_[page - 1].guide);
}

void ImageWizard::Command1_Click() {
    const std::string name = File1.fileName();
    // The name is tested first, so a click with no file chosen ends here without asking
    // roomForImage.
    if (name.empty() || !roomForImage()) return;
    rows.add(name);
    app.handoff.addUserFile(name, base::joinPath(Dir1.path(), name));
}

void ImageWizard::Dir1_Change() { base::tryStep([&] { File1.setPath(Dir1.path()); }); }

void ImageWizard::Drive1_Change() { openDrive(app, Drive1, Dir1, driveFolder(Drive1, Drive1.drive())); }

void ImageWizard::SSCommand1_Click() {
    // The clipboard is cleared only once a row has been taken out, so a cut that yields no name
    // keeps the clipboard's old text.
    if (const auto name = rows.cut()) {
        runtime().clearClipboard();
        runtime().setClipboardText(*name);
    }
}

void ImageWizard::SSCommand2_Click() {
    if (const auto name = rows.selectedName()) {
        runtime().clearClipboard();
        runtime().setClipboardText(*name);
    }
}

void ImageWizard::SSCommand3_Click() {
    if (roomForImage()) rows.paste(runtime().clipboardText());
}

void ImageWizard::SSCommand4_Click() { rows.cut(); }

} // namespace orvanta::ui
