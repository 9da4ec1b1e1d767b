/*
 * Fills a modal dialog with the type, name, title, date, size and download times of one file. The
 * Show functions at the end put the path and name into the shared file-panel state and then load
 * the dialog, whose load handler reads them. A web page goes into the hidden Text1 and is scanned
 * for its title, then its backgrounds, then its images, with the sizes of linked files summed in
 * LinkedBytesTotal. The scan position is kept in Text1's selection start and the end signal in
 * SearchNotFound, so the order of the steps matters.
 */
#include "ardentine/sitemanager/fileprops.h"

#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/filepanel.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/sitemanager/scanner.h"
#include "ardentine/sitemanager/sitecheck.h"
#include "base/error.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"

namespace ardentine::ui {

using base::tryStep;

namespace {
// Width of a label sized to its text: about an average character of its font.
int textWidth(const std::string& text, double points) {
    // Allows 12.5 twips per character for each point of font size, plus 120 in all: ten characters
    // at 8 points give 1120. Counting code points keeps accented letters from widening the label.
    return static_cast<int>(static_cast<double>(base::utf8Length(text)) * points * 12.5) + 120;
}
} // namespace

forms::FormRef<FileProps> FilePropsRef(App& app) {
    return forms::FormRef<FileProps>([&app] { return std::make_unique<FileProps>(app); });
}

FileProps::FileProps(App& a) : forms::Form(*a.runtime, "FileProps"), app(a) {
    setCaption("File Properties");
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    // The designed 6135 by 3195 is the inner area; the border and caption come on top.
    move(2085, 2475, 6135 + 90, 3195 + 90 + 345);
    Frame1.move(120, 0, 5895, 2055);
    Picture1.setContainer(&Frame1);
    Picture1.move(120, 360, 705, 600);
    Picture1.setBorderStyle(0);
    Picture1.setPicture(app.picture("fp-page.png"));
    Picture2.setContainer(&Frame1);
    Picture2.move(120, 240, 705, 600);
    Picture2.setBorderStyle(0);
    Picture2.setPicture(app.picture("fp-image.png"));
    struct Place { forms::Label* l; bool inFrame; int left, top; const char* text; };
    const Place places[] = {
        {&Label8, true, 1140, 360, "File Type:"}, {&Label7, true, 1125, 720, "File Name:"},
        {&Label6, true, 705, 1050, "Web page Title:"}, {&Label1, true, 870, 1365, "Last Modified:"},
        {&Label2, true, 1215, 1665, "File Size:"},
        {&Label4, false, 150, 2160, "File size including all images contained within it:"},
        {&Label3, false, 720, 2505, "Time to download using a 14.4 modem:"},
        {&Label5, false, 720, 2880, "Time to download using a 28.8 modem:"},
    };
    for (const Place& p : places) {
        if (p.inFrame) p.l->setContainer(&Frame1);
        p.l->setAutoSize(true);
        p.l->move(p.left, p.top, 1200, 285);
        // Comes after the move because the width limit in fit depends on the label's left.
        fit(*p.l, p.text);
    }
    Command1.setCaption("&Done");
    Command1.move(5040, 2760, 975, 345);
    Command1.setDefault(true);
    Command1.setCancel(true);
    Text1.setMultiLine(true);
    Text1.setVisible(false);
    // Text1 is a store, not a display: it holds the page text and, as its selection start, the
    // place where the next scan step begins.
    Text1.setViewless(true);
    Text1.setTabStop(false);
    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Unload(); };
}

void FileProps::fit(forms::Label& label, std::string text) {
    // The width stops 120 short of the inner width of 6135: a label at left 720 gets at most 5295.
    // It is worked out first because the next line moves the text away.
    const int width = std::min(textWidth(text, label.font().size), 6135 - label.left() - 120);
    label.setCaption(std::move(text));
    tryStep([&] { label.setWidth(std::max(0, width)); });
}

void FileProps::sizeAndDate(const std::string& path, long long size) {
    fit(Label2, "File Size:    " + base::Str(size) + " bytes");
    base::DateTime when;
    // Without a readable date the label keeps the caption it had.
    if (base::fileModified(path, when)) fit(Label1, "Last Modified:     " + base::Format(when, "General Date"));
}

void FileProps::Form_Load() {
    auto& st = app.siteManager;
    auto& fp = app.filePanel;
    st.LinkedBytesTotal = 0;
    st.ScannedPageTitle.clear();
    SetBaseFolder(app, fp.SelectedFilePath);
    const std::string path = fp.SelectedFilePath;
    // Four characters cover both spellings: ".htm" comes with its dot, while ".html" leaves
    // "html".
    const std::string ending = base::LCase(base::Right(path, 4));
    const std::string nameLine = "File name:     " + fp.SelectedFileName;
    if (ending == ".htm" || ending == "html") {
        Picture1.setVisible(true);
        Picture2.setVisible(false);
        fit(Label8, "File Type:     HTML Document");
        fit(Label7, nameLine);
        LoadPageForProperties(path);
        auto& fr = app.findReplace;
        tryStep([&] { Text1.setSelStart(0); });
        // The end marker also tells AddNextLinkedSize what to do with its find: this one stores a
        // title, the others add a file size. It must be set before the call.
        st.ScanEndMarker = TitleEndMarker;
        AddNextLinkedSize(TitleAttribute);
        // The backgrounds are looked for from where the title left off, as they always were.
        fr.SearchNotFound = 0;
        // The loop ends only when SearchNotFound becomes 1, which the scan step has to signal. The
        // flag is cleared first, as a 1 left from loading the page would skip the loop.
        while (fr.SearchNotFound != 1) {
            st.ScanEndMarker = ValueEndMarker;
            AddNextLinkedSize(BackgroundAttribute);
        }
        // The background search has moved the position on, so the image search goes back to the
        // start of the page.
        tryStep([&] { Text1.setSelStart(0); });
        fr.SearchNotFound = 0;
        while (fr.SearchNotFound != 1) {
            st.ScanEndMarker = ValueEndMarker;
            AddNextLinkedSize(ImageAttribute);
        }
        fr.SearchNotFound = 0;
        const long long size = SafeFileLen(path);
        fit(Label6, "Web Page Title:     " + st.ScannedPageTitle);
        sizeAndDate(path, size);
        // Whole seconds, with the remainder dropped: 30000 linked bytes and a page of 6500 give
        // 36500 / 1800 = 20.
        st.DownloadSeconds = (st.LinkedBytesTotal + size) / 1800;
        fit(Label4, "File size including all images contained within it:    " + base::Str(st.LinkedBytesTotal + size) +
                        " bytes");
    } else {
        const bool gif = ending == ".gif", jpg = ending == ".jpg";
        // A document's caption serves as its path, so an unsaved one arrives here as a bare name
        // such as "Untitled1". Only the beginning is compared; a full path that starts with a
        // folder does not match.
        if (!gif && !jpg && base::LCase(base::Left(path, 8)) == "untitled") {
            app.MsgBox("Save this file before viewing file properties.");
            refused_ = true;   // unloaded before it shows
            return;
        }
        Picture1.setVisible(false);
        Picture2.setVisible(gif || jpg);
        fit(Label8, gif ? "File Type:     GIF Image" : jpg ? "File Type:     JPG Image" : "File Type:     Unknown");
        fit(Label7, nameLine);
        // Title and combined size apply to web pages only, so both labels are emptied.
        fit(Label6, "");
        fit(Label4, "");
        const long long size = SafeFileLen(path);
        sizeAndDate(path, size);
        st.DownloadSeconds = size / 1800;
    }
    // Has to run before the two lines below, which read the minutes and seconds from the shared
    // state.
    SplitDownloadTimes(app, st.DownloadSeconds);
    fit(Label3, "Time to download using a 14.4 modem:   " + DownloadTimeText(st.Modem14Minutes, st.Modem14Seconds));
    fit(Label5, "Time to download using a 28.8 modem:   " + DownloadTimeText(st.Modem28Minutes, st.Modem28Seconds));
}

void FileProps::LoadPageForProperties(const std::string& path) {
    base::TextFile file;
    if (!ReadSmallFile(app, path, file)) return;
    // The scan works on the text RemoveComments returns, so its positions belong to that text and
    // not to the file.
    tryStep([&] { Text1.setText(RemoveComments(file.text)); });
    auto& fr = app.findReplace;
    fr.LastMatchStart = 0;
    fr.FirstSearch = 1;
    fr.SearchNotFound = 1;
    tryStep([&] { Text1.setSelStart(0); });
}

// Takes one scan step from the stored position and uses what it finds. No list of counted files is
// kept, so a file found twice is added twice.
void FileProps::AddNextLinkedSize(const std::string& attribute) {
    auto& st = app.siteManager;
    std::size_t caret = Text1.selStart();
    std::string value;
    const bool got = ScanStep(app, Text1.text(), base::UCase(Text1.text()), caret, attribute, value);
    // The position is stored before the result is tested, so a step without a find also leaves its
    // position behind.
    tryStep([&] { Text1.setSelStart(static_cast<long long>(caret)); });
    if (!got) return;
    st.ScannedLink = base::Trim(value);
    if (st.ScanEndMarker == TitleEndMarker) {
        st.ScannedPageTitle = st.ScannedLink;
        return;
    }
    const std::string file = LookupPath(app.findReplace.CurrentFolder, st.ScannedLink);
    if (FileExists(file)) {
        const long long size = SafeFileLen(file);
        // A size of zero or less is left out, so the total can never shrink.
        if (size > 0) st.LinkedBytesTotal += size;
    }
}

namespace {
// Shows the dialog modally; a refused file unloads it unshown and the editor gets the focus back.
void showFileProps(App& app) {
    tryStep([&] {
        FileProps& f = app.FileProps();
        // The refusal is set in Form_Load, so this test relies on the form being loaded by the
        // line above.
        if (!f.refused()) {
            f.Show(true);
            return;
        }
        f.Unload();
        if (auto* editor = ActiveEditor(app)) editor->SetFocus();
    });
}
} // namespace

void ShowFilePropertiesOfDocument(App& app) {
    auto* doc = ActiveDocument(app);
    if (!doc) return;
    // The caption stands for both path and name, so the name line shows the whole caption. Both
    // must be set before the dialog loads.
    app.filePanel.SelectedFilePath = doc->caption();
    app.filePanel.SelectedFileName = doc->caption();
    showFileProps(app);
}

void ShowFilePropertiesOfPanelFile(App& app) {
    MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    app.findReplace.CurrentFolder = PanelFolder(app);
    const std::string name = mdi->File1.fileName();
    // Nothing is put between the two parts, so the folder must already end with its separator.
    app.filePanel.SelectedFilePath = app.findReplace.CurrentFolder + name;
    app.filePanel.SelectedFileName = name;
    showFileProps(app);
}

} // namespace ardentine::ui
