/*
 * Shows the pictures of one folder page by page in a grid and writes the chosen one as an IMG tag
 * into the active document or a table's text box. A new drive sets the folder list, which sets the
 * hidden file list and, through setPath, the first page. first_ is the file index in slot 0, and
 * RefreshMe fills the slots from there. A click copies a slot's picture and name to the preview;
 * InsertImageSource later joins the captions of lblPath and lblInsert into the file name, so these
 * two must belong together.
 */
#include "tessaly/gallery/frmgallery.h"

#include <algorithm>
#include "base/error.h"
#include "base/strings.h"
#include "platform/picture.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/dialogkit.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/sidepanel/filebrowser.h"
#include "tessaly/sidepanel/sidepanel.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/tags/modtags.h"

namespace tessaly {
namespace ui {

namespace {
// The step is 60 more than the size, which leaves a gap between slots. Slot 4 is column 1, row 1,
// at 1680, 1680.
constexpr int kSlotSize = 1500, kSlotStep = 1560;
// The values are the indexes of cmdAction and of the caption and position arrays in the
// constructor, so their order must agree.
enum Button { Insert = 0, Cancel = 1, Back = 2, Next = 3 };
} // namespace

frmGallery::frmGallery(App& a) : forms::Form(*a.runtime, "frmGallery"), app(a) {
    SetUpFixedDialog(*this, "Image Gallery", 8985, 5925);

    forms::Font small;
    small.name = "Arial";
    small.size = 6.75;
    for (int i = 0; i < Slots; ++i) {
        forms::Panel& frame = pnlPic.load(i);
        frame.move(120 + (i % 3) * kSlotStep, 120 + (i / 3) * kSlotStep, kSlotSize, kSlotSize);
        forms::PictureBox& pic = imgPic.load(i);
        pic.setContainer(&frame);
        pic.move(60, 60, kSlotSize - 120, 1140);
        pic.setBorderStyle(0);
        pic.setAutoSize(false);
        pic.setVisible(false);
        pic.setBackColor(forms::syscolor::WindowBackground);
        pic.onClick = [this, i] { imgPic_Click(i); };
        pic.onDblClick = [this, i] { imgPic_Click(i); };
        forms::Label& name = lblFileName.load(i);
        name.setContainer(&frame);
        name.move(30, 1230, kSlotSize - 60, 225);
        name.setAlignment(2);
        name.setFont(small);
    }

    lblPath.move(4920, 120, 3840, 255);
    lblDir1.setCaption("Folder");
    lblDir1.setVisible(false);
    Dir1.move(4920, 420, 3840, 1200);
    lblDrive1.setCaption("Drive");
    lblDrive1.setVisible(false);
    Drive1.move(4920, 1680, 3840, 315);

    fraInsert.setCaption("Image to Insert");
    fraInsert.move(4920, 2100, 3840, 2700);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&bvcInsert, &lblInsert, &lblAltText, &txtAltText,
                                                                    &lblBorder, &spnBorder, &lblLink, &cboLink})
        c->setContainer(&fraInsert);
    bvcInsert.move(120, 300, 1500, 1140);
    picInsert.setContainer(&bvcInsert);
    picInsert.setVisible(false);
    lblInsert.move(60, 1500, 1620, 255);
    lblInsert.setAlignment(2);
    lblInsert.setCaption("(None)");
    lblAltText.setCaption("&Alternative Text");
    lblAltText.move(1800, 300, 1920, 225);
    txtAltText.move(1800, 540, 1920, 315);
    lblBorder.setCaption("&Border Thickness");
    lblBorder.move(1800, 960, 1920, 225);
    spnBorder.move(1800, 1200, 900, 315);
    spnBorder.setMax(10);
    lblLink.setCaption("Create the Image as a Link to:");
    lblLink.move(120, 1860, 3600, 225);
    cboLink.move(120, 2100, 3600, 315);
    cboLink.setToolTipText("Add URLs by pressing [enter] and delete by pressing [del]");

    const char* captions[] = {"Insert", "Cancel", "<= Back", "Next =>"};
    const int lefts[] = {6240, 7560, 120, 1440};
    for (int i = 0; i < 4; ++i) {
        forms::CommandButton& b = cmdAction.load(i);
        b.setCaption(captions[i]);
        b.move(lefts[i], 4980, 1200, 375);
        b.onClick = [this, i] { cmdAction_Click(i); };
    }
    cmdAction(Insert).setEnabled(false);
    cmdAction(Insert).setDefault(true);
    cmdAction(Cancel).setCancel(true);

    // The hidden file list does the reading and filtering of the folder; the slots show a stretch
    // of its entries.
    File1.setVisible(false);
    File1.setPattern("*.gif;*.jpg;*.png");
    imgUnknown.move(4800, 1080, 1335, 1095);
    imgUnknown.setBorderStyle(1);
    imgUnknown.setVisible(false);
    imgUnknown.Print("?");

    Drive1.onChange = [this] { Drive1_Change(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmGallery::Form_Load() {
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
    RefreshMe();
    base::tryStep([&] {
        for (const std::string& link : app.modMain.gsLinks)
            if (!base::Trim(link).empty()) cboLink.AddItem(link);
    });
    const std::string& start = app.modMain.gsStartUpFolder;
    base::RuntimeError failure(0, std::string());
    // The start folder may not be usable. The drive box then takes its drive from the folder
    // list's present path, so the two agree.
    if (base::tryStep([&] { Drive1.setDrive(start); }, failure)) {
        base::tryStep([&] { Dir1.setPath(start); });
    } else {
        base::tryStep([&] { Drive1.setDrive(Dir1.path()); });
    }
    base::tryStep([&] { spnBorder.setValue("0"); });
}

// A mode other than 0 is just stored. Mode 0 rereads the folder, goes to the first page and shows
// the window, so the target must be set before the call.
void frmGallery::setGalleryMode(int mode) {
    galleryMode_ = mode;
    if (mode != 0) return;
    base::tryStep([&] {
        setCaption("Image Gallery");
        fraInsert.setCaption("Image to Insert");
        File1.refresh();
        for (forms::Control* c : std::initializer_list<forms::Control*>{&lblAltText, &txtAltText, &lblBorder, &spnBorder})
            c->setVisible(true);
    });
    setPath(AddBackslash(Dir1.path()));
    spnBorder.Show();
    Show(true);
}

// Changes the caption and the page but not the file list's folder. File1 must already be on the
// same folder, or the slots would show files that are not under the path in lblPath.
void frmGallery::setPath(const std::string& folder) {
    lblPath.setCaption(folder);
    first_ = 0;
    RefreshMe();
}

void frmGallery::RefreshMe() {
    imgUnknown.setVisible(false);
    const std::string folder = AddBackslash(File1.path());
    for (int s = 0; s < Slots; ++s) {
        const int f = first_ + s;
        forms::PictureBox& pic = imgPic(s);
        // Slots past the last file are hidden and lose their name; imgPic_Click ignores a hidden
        // slot.
        if (f >= File1.listCount()) {
            pic.setVisible(false);
            lblFileName(s).setCaption("");
            continue;
        }
        pic.setAutoSize(false);
        lblFileName(s).setCaption(File1.list(f));
        const platform::PictureInfo info = platform::probePicture(folder + File1.list(f));
        if (info.status == platform::PictureInfo::Status::Missing) return;   // the rest stay as they were
        if (!info.ok()) {
            // No picture we can show (an unknown format, a broken or oversized one): the
            // placeholder stands over its slot.
            pic.setPicture("");
            // Hiding the picture also keeps it from being chosen, while its file name stays
            // readable below.
            pic.setVisible(false);
            const forms::Panel& frame = pnlPic(s);
            // The placeholder lies on the window, not in the frame, so the frame's own position is
            // added. For slot 0 the left edge is 120 + (1500 - 1335) / 2, about 202.
            imgUnknown.move(frame.left() + (frame.width() - imgUnknown.width()) / 2, frame.top() + 60,
                            imgUnknown.width(), imgUnknown.height());
            imgUnknown.setVisible(true);
            continue;
        }
        pic.setPicture(folder + File1.list(f));
        pic.setVisible(true);
    }
}

void frmGallery::Drive1_Change() {
    if (base::tryStep([&] { Dir1.setPath(Drive1.drive()); })) return;
    base::tryStep([&] { Drive1.setDrive("/"); });
}

void frmGallery::Dir1_Change() {
    base::tryStep([&] { File1.setPath(Dir1.path()); });
    // The old choice is dropped with the old folder: its name joined to the new path would point
    // to a different file or none. Paging with Back and Next keeps the choice.
    base::tryStep([&] {
        picInsert.setPicture("");
        picInsert.setVisible(false);
    });
    lblInsert.setCaption("(None)");
    cmdAction(Insert).setEnabled(false);
    setPath(AddBackslash(Dir1.path()));
}

void frmGallery::imgPic_Click(int index) {
    if (!imgPic(index).visible()) return;
    cmdAction(Insert).setEnabled(true);
    base::tryStep([&] {
        sidepanel::FitPreviewImage(picInsert, imgPic(index).picture(), bvcInsert.width(), bvcInsert.height());
    });
    lblInsert.setCaption(lblFileName(index).caption());
}

void frmGallery::cmdAction_Click(int index) {
    const int count = File1.listCount();
    switch (index) {
    case Insert:
        if (lblInsert.caption().empty()) {
            app.runtime->MsgBox("To insert an image into the current document,  \r\n simply double-click an image or "
                                "single-click an \r\n image and press OK.",
                                forms::mb::Information, "No Image Selected");
            return;
        }
        InsertImageSource();
        Unload();
        break;
    case Cancel:
        Unload();
        break;
    case Back:
        first_ = std::max(0, first_ - Slots);
        RefreshMe();
        break;
    case Next:
        // The last page is kept full, so it can repeat files of the page before. If Slots is 9 and
        // there are 20 files, first_ goes 0, 9, 11 and stays at 11; Back then gives 2 and 0.
        first_ += Slots;
        if (count <= Slots) first_ = 0;
        else if (first_ > count - Slots) first_ = count - Slots;
        RefreshMe();
        break;
    default: break;
    }
}

void frmGallery::InsertImageSource() {
    ErrorRule rule(app, "InsertImageSource");
    // Without a table box the tag goes to the active document, whatever the target says.
    const bool toTable = m_target == TableTarget && tableText;
    ui::frmEditor* doc = ActiveDocument(app);
    forms::RichTextBox* box = ActiveEditor(app);
    const std::string file = lblPath.caption() + lblInsert.caption();
    std::string src, tag;
    std::size_t caret = 0;
    bool link = false;
    rule([&] { src = RelativeSrcPath(app, file, doc ? doc->caption() : std::string(), !toTable); });
    // The caret is read before the insertion moves it. A caret at 40 and a tag of 30 bytes end at
    // 70 in a document, behind the tag, but at 40 in a table box, before it.
    rule([&] {
        if (toTable) caret = tableText->selStart();
        else if (box) caret = box->selStart();
    });
    rule([&] {
        if (!base::Trim(cboLink.text()).empty()) {
            tag = "<A HREF=\"" + cboLink.text() + "\">";
            link = true;
        }
    });
    // The right side is complete before tag changes, so a failure while reading the image size
    // leaves no half-written part behind if the step runs again.
    rule([&] { tag += "<IMG SRC=" + src + " " + GetImageSizeAttributes(file); });
    rule([&] {
        txtAltText.setText(base::Trim(txtAltText.text()));
        if (!txtAltText.text().empty()) tag += " ALT=\"" + txtAltText.text() + "\"";
    });
    rule([&] {
        // Form_Load sets "0", which is not empty, so BORDER=0 is written unless the field is
        // cleared.
        if (!spnBorder.Value().empty()) tag += " BORDER=" + spnBorder.Value();
        tag += ">";
    });
    rule([&] {
        if (link) tag += "</A>";
    });
    if (toTable) {
        rule([&] {
            // Dropping the selection first makes the tag go in front of the selected text instead
            // of replacing it.
            tableText->setSelLength(0);
            tableText->setSelText(tag);
            tableText->setSelStart(static_cast<long long>(caret));
        });
    } else {
        rule([&] {
            if (!box) return;
            box->setSelLength(0);
            InsertHighlightedText(app, *box, tag, app.modMain.gbHighlightTags);
            box->setSelStart(static_cast<long long>(caret + tag.size()));
        });
    }
}

void frmGallery::Form_Unload(int&) {
    // Placement and link list are stored in separate steps, so a failure in one does not lose the
    // other.
    base::tryStep([&] { SaveFormPlacement(app, *this); });
    base::tryStep([&] { StoreLinkList(app, cboLink); });
}

} // namespace ui

void ShowImageGallery(App& app, const std::string& target, forms::TextBox* tableText) {
    // Each call makes a new window, so no earlier choice carries over. tableText is kept as a
    // plain pointer, so the box must exist for as long as the gallery can insert into it.
    auto& gallery = app.runtime->newForm<ui::frmGallery>(app);
    gallery.m_target = target;
    gallery.tableText = tableText;
    gallery.setGalleryMode(0);
}

} // namespace tessaly
