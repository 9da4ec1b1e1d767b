/*
 * Lays out the side panel's controls inside the main window and turns clicks and drops into opened
 * documents or inserted tags. A change of drive moves the folder list, which in turn moves the
 * file list; a press there stores the chosen file's full path in the tag of `lblDrag`. DropFile
 * reads that tag, so its callers set it first; it then goes by the extension to open the file or
 * write into the active editor. The panel's width comes from the splitter or the saved setting,
 * and LayoutPanel then fits the controls to it.
 */
#include "tessaly/sidepanel/sidepanel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include "base/error.h"
#include "base/strings.h"
#include "platform/picture.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/sidepanel/filebrowser.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/tags/modtags.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::sidepanel {

namespace {
constexpr int kPixel = 15;   // twips per pixel, as the screen reports it

// The extensions whose files open as documents when dropped from the desktop.
bool OpensAsDocument(const std::string& upperExtension) {
    // The comparison is case-sensitive, so callers pass the extension through UCase first. These
    // are the same types that ClassOf puts under Text; a new document type has to go into both
    // lists.
    static const char* const kinds[] = {"HTM", "HTML", "ASP", "PL", "CSS", "SHTML", "PHTML", "CGI", "TXT"};
    return std::any_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return upperExtension == k; });
}

std::string UnsupportedMessage(const std::string& upperExtension, bool fullStop) {
    return "'*." + upperExtension + "' file format not supported for drag and drop" + (fullStop ? "." : "");
}
} // namespace

// An unlisted or empty extension gives Other, for which DropFile inserts plain text.
FileClass ClassOf(const std::string& extension) {
    const std::string e = base::LCase(extension);
    for (const char* t : {"htm", "html", "txt", "pl", "cgi", "asp", "css", "shtml", "phtml"})
        if (e == t) return FileClass::Text;
    if (e == "gif" || e == "jpg") return FileClass::Image;
    if (e == "wav" || e == "mid" || e == "au") return FileClass::Sound;
    if (e == "avi" || e == "mov" || e == "mpg") return FileClass::Video;
    return FileClass::Other;
}

// The event handlers are attached last, so filling and moving the controls runs none of them. They
// capture `this`, so the object must stay where it was built. The sizes set here are starting
// values that MoveSeperator and LayoutPanel replace.
SidePanel::SidePanel(ui::frmMain& m)
    : main(m),
      SSTabBrowser(&m, "SSTabBrowser"),
      lblDriveName(&m, "lblDriveName"), drvDrive(&m, "drvDrive"),
      lblFolderName(&m, "lblFolderName"), dirDirectory(&m, "dirDirectory"),
      lblMaskName(&m, "lblMaskName"), cboFileMask(&m, "cboFileMask"),
      lblFileName(&m, "lblFileName"), filFile(&m, "filFile"),
      lblDrag(&m, "lblDrag"), bvcPreview(&m, "bvcPreview"), imgPreview(&m, "imgPreview"), picIcon(&m, "picIcon"),
      lblJavaName(&m, "lblJavaName"), JavaView(&m, "JavaView"),
      lblVBName(&m, "lblVBName"), VBView(&m, "VBView"),
      lblCGIName(&m, "lblCGIName"), CGIView(&m, "CGIView"),
      app_(m.app) {
    SSTabBrowser.setContainer(&main.bvcFileControl);
    SSTabBrowser.setTabs(4);
    const char* captions[] = {"File", "Java Script", "VB Script", "CGI Script"};
    for (int i = 0; i < 4; ++i) SSTabBrowser.setTabCaption(i, captions[i]);
    SSTabBrowser.move(0, 0, 3165, 5160);

    struct Named { forms::Label& label; const char* caption; int page; };
    for (const Named& n : {Named{lblDriveName, "Drive", FilePage}, Named{lblFolderName, "Folder", FilePage},
                           Named{lblMaskName, "File type", FilePage}, Named{lblFileName, "Files", FilePage},
                           Named{lblJavaName, "JavaScript samples", JavaScriptPage},
                           Named{lblVBName, "VBScript samples", VBScriptPage},
                           Named{lblCGIName, "CGI scripts", CGIScriptPage}}) {
        n.label.setContainer(&SSTabBrowser);
        n.label.setTabPage(n.page);
        n.label.setCaption(n.caption);
        n.label.setVisible(false);
    }
    // The controls of the "File" tab from the top down; widths follow the panel.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&drvDrive, &dirDirectory, &cboFileMask, &filFile,
                                                                    &lblDrag, &bvcPreview}) {
        c->setContainer(&SSTabBrowser);
        c->setTabPage(FilePage);
    }
    drvDrive.move(60, 420, 2985, 315);
    dirDirectory.move(60, 795, 2985, 1755);
    cboFileMask.move(60, 2610, 2985, 315);
    cboFileMask.setStyle(2);
    // Sorting is on before the first AddItem, so each entry lands at its sorted place and
    // `newIndex` tells where. The item data keeps the index in FileMasks, whatever row the entry
    // gets.
    cboFileMask.setSorted(true);
    for (std::size_t i = 0; i < std::size(FileMasks); ++i) {
        cboFileMask.AddItem(FileMasks[i].entry);
        cboFileMask.setItemData(cboFileMask.newIndex(), static_cast<long>(i));
    }
    filFile.move(60, 2985, 2985, 2055);
    lblDrag.setVisible(false);
    bvcPreview.move(60, 4200, 1815, 345);
    bvcPreview.setVisible(false);
    imgPreview.setContainer(&bvcPreview);
    imgPreview.move(30, 30, 1755, 285);
    imgPreview.setVisible(false);
    picIcon.setContainer(&main.bvcFileControl);
    picIcon.setVisible(false);
    // The page number counts up along the loop, so the lists must stay in the order of the Page
    // enum: JavaView on 1, VBView on 2, CGIView on 3.
    int page = JavaScriptPage;
    for (forms::ListBox* list : {&JavaView, &VBView, &CGIView}) {
        list->setContainer(&SSTabBrowser);
        list->setTabPage(page++);
        list->move(60, 420, 2985, 2800);
        list->setBackColor(forms::syscolor::WindowBackground);
    }

    SSTabBrowser.onTabClick = [this](int) { TabChanged(); };
    drvDrive.onChange = [this] { drvDrive_Change(); };
    dirDirectory.onChange = [this] { dirDirectory_Change(); };
    cboFileMask.onClick = [this] { cboFileMask_Click(); };
    filFile.onClick = [this] { filFile_Click(); };
    filFile.onDblClick = [this] { filFile_DblClick(); };
    filFile.onMouseDown = [this](int, int, int, int) { filFile_MouseDown(); };
    filFile.setOLEDragMode(1);
    filFile.onOLEStartDrag = [this](forms::DataObject& data, int& allowed) {
        // The press chose the file the drag carries (the list may choose it only after the press).
        filFile_MouseDown();
        // With no file selected the tag may still hold an earlier path, because filFile_MouseDown
        // leaves it alone then; the drag is refused so that it cannot carry that path.
        if (filFile.fileName().empty()) {
            allowed = forms::dropeffect::None;
            return;
        }
        data.text = lblDrag.tag();
        allowed = forms::dropeffect::Copy;
    };
}

// ---------------------------------------------------------------- width and layout

void SidePanel::MoveSeperator(double nWidth) {
    base::tryStep([&] {
        forms::PictureBox& panel = main.bvcFileControl;
        long long w = base::CLng(panel.width() + nWidth);
        // The upper limit comes before the test against 1000, so in a window narrower than 2000
        // twips the panel hides whatever width was asked for.
        if (w > main.width() - 1000) w = main.width() - 1000;
        if (w >= 1000) {
            panel.setVisible(true);
        } else {
            panel.setVisible(false);
            // A hidden panel is left 160 wide (100 + 60), so the next call starts from there and
            // needs about 840 more to show it again.
            w = 100;
        }
        panel.setWidth(static_cast<int>(w + 60));
        // With `w` at 3000 the panel is 3060 wide and the lists 2880. The widths are set before
        // LayoutPanel, which takes those of the two preview areas from the lists.
        const int listWidth = panel.width() - 180;
        for (forms::Control* c : std::initializer_list<forms::Control*>{&drvDrive, &dirDirectory, &filFile, &cboFileMask,
                                                                        &bvcPreview, &JavaView, &VBView, &CGIView})
            c->setWidth(listWidth);
        LayoutPanel();
        // The limit above depends on the window's width, so a result worked out while the window
        // is hidden or minimised is not stored.
        if (main.visible() && main.windowState() != 1) SaveFileBrowserWidth();
    });
}

void SidePanel::SaveFileBrowserWidth() {
    app_.SaveSetting("Editor", "FileBrowserSize", std::to_string(main.bvcFileControl.width()));
}

void SidePanel::RestoreFileBrowserWidth() {
    forms::PictureBox& panel = main.bvcFileControl;
    panel.setVisible(true);
    main.bvcSize.setVisible(true);
    const int def = 155 * app_.runtime->screen().twipsPerPixelX;
    const double stored = base::Val(app_.GetSetting("Editor", "FileBrowserSize", std::to_string(def)));
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. A negative stored width becomes 0.
    panel.setWidth(static_cast<int>(std::clamp<double>(stored, 0, 1e6)));
    LayoutPanel();
}

// Puts the preview text directly under the given list and stretches it to the bottom of the tab
// control. The list's height must already be set, and the move comes first because the new height
// is worked out from the new top.
void SidePanel::placePreviewText(const forms::ListBox& list) {
    forms::TextBox& preview = main.txtPreview;
    preview.move(120, list.top() + list.height() + 60, list.width(), preview.height());
    preview.setHeight(std::max(0, SSTabBrowser.height() - preview.top() - 4 * kPixel));
}

// The order matters: the tab control copies the panel's size, and both list layouts then read the
// tab control's height. Call this again after a change to the panel's width, the bar above it or
// the file filter.
void SidePanel::LayoutPanel() {
    forms::PictureBox& panel = main.bvcFileControl;
    // The panel runs from under the bar to the bottom of the window's inner area.
    base::tryStep([&] {
        int top = main.ActiveBar1.visible() ? main.ActiveBar1.height() : 0;
        if (main.bvlBevel.exists(0) && main.bvlBevel(0).visible()) top += main.bvlBevel(0).height();
        panel.move(0, top, panel.width(), std::max(0, main.scaleHeight() - top));
        main.bvcSize.move(panel.visible() ? panel.width() : 0, top, main.bvcSize.width(), panel.height());
    });
    base::tryStep([&] { SSTabBrowser.move(SSTabBrowser.left(), SSTabBrowser.top(), panel.width(), panel.height()); });
    base::tryStep([&] {
        const int tabHeight = SSTabBrowser.height();
        // A short panel shortens the folder list first, so the file list keeps some room.
        const int folders = std::clamp((tabHeight - 1500) * 2 / 5, 450, 1755);
        // At a tab height of 5160 this is (5160 - 1500) * 2 / 5 = 1464. Heights up to 2625 give
        // 450, and from 5888 on it stays at 1755. The filter box and the file list are then
        // stacked below, each placed from the one before.
        dirDirectory.setHeight(folders);
        cboFileMask.setTop(dirDirectory.top() + folders + 4 * kPixel);
        filFile.setTop(cboFileMask.top() + cboFileMask.height() + 4 * kPixel);
        const std::string mask = base::LCase(cboFileMask.text());
        const int room = tabHeight - filFile.top() - 4 * kPixel;
        // The test on `room` also keeps the clamp below valid, since its upper bound is then at
        // least 600, above the lower bound of 345. With a list 2985 wide and a room of 2406, the
        // box is 2238 cut to 1203, which leaves 1143 for the list.
        if ((mask.find("jpg") != std::string::npos || mask.find("gif") != std::string::npos) && room >= 1200) {
            // With a picture filter the preview box shows under the file list.
            const int box = std::clamp(filFile.width() * 3 / 4, 345, room / 2);
            filFile.setHeight(std::max(0, room - box - 4 * kPixel));
            bvcPreview.move(filFile.left(), filFile.top() + filFile.height() + 4 * kPixel, filFile.width(), box);
            bvcPreview.setVisible(true);
        } else {
            bvcPreview.setVisible(false);
            filFile.setHeight(std::max(0, tabHeight - filFile.top() - 2 * kPixel));
        }
    });
    base::tryStep([&] {
        for (forms::ListBox* list : {&JavaView, &VBView, &CGIView}) {
            // At a tab height of 5160 and a top of 420 this gives (5160 - 420 - 60) * 0.66, cut to
            // 3088. The preview text gets what remains below.
            list->setHeight(static_cast<int>(std::max(0.0, (SSTabBrowser.height() - list->top() - 4.0 * kPixel) * 0.66)));
            placePreviewText(*list);
        }
    });
}

void SidePanel::TabChanged() {
    base::tryStep([&] { main.txtPreview.setVisible(SSTabBrowser.tab() != FilePage); });
    base::tryStep([&] {
        if (forms::RichTextBox* box = ActiveEditor(app_)) box->SetFocus();
    });
}

// ---------------------------------------------------------------- the file browser

void SidePanel::GoToStartUpFolder() {
    const std::string& folder = app_.modMain.gsStartUpFolder;
    base::tryStep([&] {
        std::error_code ec;
        std::filesystem::current_path(folder, ec);
    });
    // The drive is set before the folder, because drvDrive_Change points the folder list at the
    // drive's own path and would otherwise overwrite the start-up folder.
    base::tryStep([&] { drvDrive.setDrive(folder); });
    base::tryStep([&] { dirDirectory.setPath(folder); });
}

void SidePanel::drvDrive_Change() {
    base::RuntimeError failure(0, std::string());
    // tryStep returns true when the path was accepted; otherwise `failure` holds the error that
    // the rest of the method sorts out.
    if (base::tryStep([&] { dirDirectory.setPath(drvDrive.drive()); }, failure)) return;
    if (failure.number == 68 || failure.number == base::errnum::PathNotFound) {
        // A drive that is not there (a volume taken away): back to the first drive.
        base::tryStep([&] { drvDrive.setDrive("/"); });
        return;
    }
    app_.runtime->MsgBox(failure.description, forms::mb::OKCancel);
}

// Keeps the file list on the folder list's path. filFile_DblClick relies on this when it joins the
// folder list's path with the name selected in the file list.
void SidePanel::dirDirectory_Change() {
    base::tryStep([&] { filFile.setPath(dirDirectory.path()); });
}

void SidePanel::cboFileMask_Click() {
    const int i = cboFileMask.listIndex();
    if (i < 0) return;
    // The box sorts its rows, so the index into FileMasks is taken from the item data and not from
    // the row number.
    const long data = cboFileMask.itemData(i);
    if (data < 0 || data >= static_cast<long>(std::size(FileMasks))) return;
    base::tryStep([&] { filFile.setPattern(FileMasks[data].pattern); });
    // The new filter may show or hide the picture box, which LayoutPanel decides from the filter's
    // text.
    LayoutPanel();
}

std::string SidePanel::listedPath() const { return AddBackslash(filFile.path()) + filFile.fileName(); }

// A click on any other type leaves the last picture in place. The box is measured at the click;
// LayoutPanel does not refit the picture afterwards.
void SidePanel::filFile_Click() {
    base::tryStep([&] {
        const std::string ext = GetExtension(filFile.fileName());
        if (ext == "gif" || ext == "jpg")
            FitPreviewImage(imgPreview, listedPath(), bvcPreview.width(), bvcPreview.height());
    });
}

void SidePanel::filFile_MouseDown() {
    if (!filFile.fileName().empty()) lblDrag.setTag(listedPath());
}

void SidePanel::filFile_DblClick() {
    const std::string name = filFile.fileName();
    if (name.empty()) return;
    lblDrag.setTag(AddBackslash(dirDirectory.path()) + name);
    const bool document = IsEditorActive(app_);
    // Without an active document only text types go on, since they open as documents themselves;
    // the other kinds need an editor to insert into.
    if (ClassOf(GetExtension(name)) != FileClass::Text && !document) return;
    DropFile(name);
    base::tryStep([&] {
        // DropFile may have opened a document, so the state is asked again here and `document` is
        // not reused.
        if (!IsEditorActive(app_)) return;
        const forms::Control* active = app_.runtime->focused();
        if (!active || active->name() != "txtEditor")
            if (forms::RichTextBox* box = ActiveEditor(app_)) box->SetFocus();
    });
}

// `text` gives the type and is what an unlisted type inserts, while the tag gives the path to open
// or link. A double-click passes the bare file name and a drop passes the dropped path, so for an
// unlisted type the inserted text differs.
void SidePanel::DropFile(const std::string& text) {
    ErrorRule rule(app_, "DropFile");
    rule([&] {
        ui::frmEditor* doc = ActiveDocument(app_);
        const std::string path = lblDrag.tag();
        // The document's caption serves as its path. For a saved "/site/pages/a.htm" and the
        // picture "/site/img/x.gif" this gives "../img/x.gif" with the quotes already around it,
        // so the tags below add none.
        const std::string src = doc ? RelativeSrcPath(app_, path, doc->caption(), true) : text;
        const FileClass kind = ClassOf(GetExtension(text));
        if (kind == FileClass::Text) {
            OpenFile(app_, path);
            return;
        }
        forms::RichTextBox* box = ActiveEditor(app_);
        if (!box) return;
        switch (kind) {
        case FileClass::Image: box->setSelText("<IMG SRC=" + src + " " + GetImageSizeAttributes(path) + ">"); break;
        case FileClass::Sound: box->setSelText("<EMBED SRC=" + src + " AUTOSTART=TRUE>"); break;
        case FileClass::Video: box->setSelText("<EMBED SRC=" + src + " HEIGHT= WIDTH=>"); break;
        default: box->setSelText(text); break;
        }
    });
}

// ---------------------------------------------------------------- drops

void SidePanel::openDroppedFiles(const std::vector<std::string>& files, bool fullStop) {
    // Each file is opened in its own tryStep, so a failure with one does not end the loop.
    // Pictures, sounds and videos get the message here; they are not inserted.
    for (const std::string& f : files) {
        const std::string ext = base::UCase(GetExtension(ExtractFileName(f)));
        if (OpensAsDocument(ext)) base::tryStep([&] { OpenFile(app_, f); });
        else app_.runtime->MsgBox(UnsupportedMessage(ext, fullStop), forms::mb::Information);
    }
}

void SidePanel::EditorDragOver(forms::RichTextBox&, const forms::DataObject&, int& effect) {
    effect = forms::dropeffect::Copy;
}

void SidePanel::EditorDrop(forms::RichTextBox& editor, const forms::DataObject& data, int& effect) {
    if (data.hasText()) {
        const std::string& text = *data.text;
        // A drag from the file list arrives as text holding the full path, so text that names an
        // existing path is handled as a file. Other text is inserted as it stands.
        if (PathExists(text)) {
            lblDrag.setTag(base::Trim(text));
            DropFile(text);
        } else {
            base::tryStep([&] { editor.setSelText(text); });
        }
        effect = forms::dropeffect::Copy;
        if (app_.modMain.gbHighlightTags) base::tryStep([&] { HighlightTags(app_, editor); });
        return;
    }
    openDroppedFiles(data.files, true);
}

void SidePanel::MainDragOver(int& effect) {
    if (bScriptDragging) effect = forms::dropeffect::None;
}

void SidePanel::MainDrop(const forms::DataObject& data, int& effect) {
    // The flag is tested at the drop as well, so the refusal does not rest on the answer given by
    // MainDragOver alone.
    if (bScriptDragging) {
        effect = forms::dropeffect::None;
        return;
    }
    if (data.hasText()) {
        const std::string& text = *data.text;
        // The text is taken as a file path and judged by its extension. There is no editor at this
        // target to receive a tag, so only document types are taken.
        const std::string ext = base::UCase(GetExtension(text));
        if (OpensAsDocument(ext)) OpenFile(app_, text);
        else app_.runtime->MsgBox(UnsupportedMessage(ext, false), forms::mb::Information);
        effect = forms::dropeffect::Copy;
        return;
    }
    openDroppedFiles(data.files, false);
}

// ---------------------------------------------------------------- pictures

void FitPreviewImage(forms::Image& image, const std::string& path, long boxWidth, long boxHeight) {
    // Leaves a margin of 30 twips on each side: a box of 2985 by 1203 has 2925 by 1143 to use.
    const long usableWidth = boxWidth - 60, usableHeight = boxHeight - 60;
    // The image stays hidden until its size and place are set. Stretching is switched off because
    // an earlier call may have left it on.
    image.setVisible(false);
    image.setStretch(false);
    const platform::PictureInfo info = platform::probePicture(path);
    if (!info.ok()) {
        image.setPicture("");
        return;
    }
    image.setPicture(path);
    // Pixels become twips here, so a picture of 400 by 100 pixels measures 6000 by 1500.
    const double nw = static_cast<double>(info.width) * kPixel, nh = static_cast<double>(info.height) * kPixel;
    const long dx = std::lround(nw - usableWidth), dy = std::lround(nh - usableHeight);
    if (nw > usableWidth && dy < dx) {
        image.setStretch(true);
        // In a box of 2985 by 1203 that picture becomes 2925 wide and 1500 / 6000 * 2925, about
        // 731, high, with its top at about 206.
        const double h = nh / nw * usableWidth;
        image.move(30, static_cast<int>(std::lround((usableHeight - h) / 2)), static_cast<int>(usableWidth),
                   static_cast<int>(std::lround(h)));
    } else if (nh > usableHeight && dx < dy) {
        image.setStretch(true);
        const double w = nw / nh * usableHeight;
        image.move(static_cast<int>(std::lround((usableWidth - w) / 2)), 30, static_cast<int>(std::lround(w)),
                   static_cast<int>(usableHeight));
    } else {
        image.move(30, 30, static_cast<int>(nw), static_cast<int>(nh));
    }
    image.setVisible(true);
}

} // namespace tessaly::sidepanel
