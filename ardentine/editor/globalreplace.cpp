/*
 * Counts or replaces a text in the selected HTML files of one folder and lists the outcome of each
 * file on a second page. Run drives it: for each path it loads the file into buffer_ as UTF-8,
 * searches it and adds a row, and a replace run also saves the file and appends to a text report.
 * Both modes go through replaceInBuffer; a find run just never saves the changed buffer. The steps
 * pass their results through members and app.findReplace rather than arguments, so load, search
 * and output must keep that order. A file that fails is noted and the run goes on.
 */
#include "ardentine/editor/globalreplace.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <vector>
#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/findreplace.h"
#include "ardentine/editor/settings.h"
#include "base/error.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"

namespace ardentine::ui {

using base::tryStep;

namespace {
constexpr int FixedDialog = 3;
constexpr int Hourglass = 11;
constexpr const char* Pattern = "*.html;*.htm";
// The parentheses matter: they ask for 82 copies of the asterisk. With braces the two values would
// be taken as a list of characters, giving a string of length 2.
const std::string Stars(82, '*');

} // namespace

// The factory keeps a reference to app, so the App must outlive the returned FormRef. Each call of
// the factory makes a fresh window.
forms::FormRef<GlobalReplace> GlobalReplaceRef(App& app) {
    return forms::FormRef<GlobalReplace>([&app] { return std::make_unique<GlobalReplace>(app); });
}

GlobalReplace::GlobalReplace(App& a) : forms::Form(*a.runtime, "GlobalReplace"), app(a) {
    setCaption("Global Find and Replace");
    setBorderStyle(FixedDialog);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    move(0, 0, 7530, 5610);

    TabStrip1.move(120, 120, 7215, 4935);
    TabStrip1.addTab("Find and Replace");
    TabStrip1.addTab("Report");
    // Both pages have to be loaded before Picture1(0) and Picture1(1) are used as containers
    // below.
    for (int page = 0; page <= 1; ++page) {
        forms::PictureBox& p = Picture1.load(page);
        p.setBorderStyle(0);
        p.move(180, 480, 7095, 4515);
    }

    forms::PictureBox& findPage = Picture1(0);
    // Positions given after this are meant within the page. Label3 and Label4 can both sit at 120,
    // 60 because each has a different page as its container.
    Label3.setContainer(&findPage);
    Label3.setCaption("You can replace text in more than one HTML document by entering in the text to find and "
                      "replace in the input boxes below.  In the file list to the right, select the files you wish "
                      "to perform the operation on and then click the 'Replace' button.");
    Label3.setWordWrap(true);
    Label3.move(120, 60, 6855, 645);
    Label1.setContainer(&findPage);
    Label1.setCaption("Find this text:");
    Label1.move(120, 780, 3255, 255);
    Text1.setContainer(&findPage);
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.move(120, 1020, 3255, 855);
    Text1.setTabIndex(0);
    Label2.setContainer(&findPage);
    Label2.setCaption("Replace with this text:");
    Label2.move(120, 1980, 3255, 255);
    Text2.setContainer(&findPage);
    Text2.setMultiLine(true);
    Text2.setScrollBars(2);
    Text2.move(120, 2220, 3255, 855);
    Text2.setTabIndex(1);
    chkCase.setContainer(&findPage);
    chkCase.setCaption("Match Case");
    chkCase.move(120, 3180, 1455, 255);
    chkCase.setTabIndex(2);
    Drive1.setContainer(&findPage);
    Drive1.move(3600, 780, 3375, 315);
    Drive1.setTabIndex(3);
    Dir1.setContainer(&findPage);
    Dir1.move(3600, 1140, 3375, 1335);
    Dir1.setTabIndex(4);
    File1.setContainer(&findPage);
    // Run asks for the selected state of each entry, so the list must allow more than one
    // selection.
    File1.setMultiSelect(2);
    File1.move(3600, 2520, 3375, 1455);
    File1.setTabIndex(5);
    Command3.setContainer(&findPage);
    Command3.setCaption("&Find");
    Command3.move(120, 3960, 1095, 375);
    Command3.setTabIndex(6);
    Command1.setContainer(&findPage);
    Command1.setCaption("&Replace");
    Command1.move(1320, 3960, 1095, 375);
    Command1.setTabIndex(7);
    Command2.setContainer(&findPage);
    Command2.setCaption("&Cancel");
    Command2.move(2520, 3960, 1095, 375);
    Command2.setTabIndex(8);

    forms::PictureBox& reportPage = Picture1(1);
    Label4.setContainer(&reportPage);
    Label4.setCaption("Listed below are the results for the Global Find or Replace.  The left column shows the "
                      "number of instances of the text that was found (and possibley replaced).  The right column "
                      "shows the name of the file that the text was found in.");
    Label4.setWordWrap(true);
    Label4.move(120, 60, 6855, 645);
    ListView1.setContainer(&reportPage);
    ListView1.setView(3);
    ListView1.move(120, 780, 6855, 3075);
    ListView1.addColumn("# of Instances", 1440);
    ListView1.addColumn("FileName", 1440);
    Command4.setContainer(&reportPage);
    Command4.setCaption("&Cancel");
    Command4.move(5880, 3960, 1095, 375);

    Text3.setMultiLine(true);
    Text3.setVisible(false);
    Text3.move(0, 0, 1215, 495);

    // The handlers are connected after all the layout calls, so no setter above can trigger one of
    // them on a half-arranged window.
    onLoad = [this] { Form_Load(); };
    TabStrip1.onClick = [this] { TabStrip1_Click(); };
    Drive1.onChange = [this] { Drive1_Change(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    Text1.onChange = [this] { Text1_Change(); };
    chkCase.onClick = [this] { chkCase_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
}

// Each step has its own tryStep, so a working folder that is gone does not keep the later steps
// from filling in the find text and setting the buttons.
void GlobalReplace::Form_Load() {
    tryStep([&] { CenterOnScreen(); });
    const std::string& working = app.settings.WorkingFolder;
    // The drive comes before the folder. Drive1_Change sets Dir1 to the drive, so in the opposite
    // order it could replace the working folder just chosen.
    tryStep([&] { Drive1.setDrive(working); });
    tryStep([&] { File1.setPattern(Pattern); });
    tryStep([&] { Dir1.setPath(working); });
    // The pages lie over the tab strip's client area, without borders.
    for (int page = 0; page <= 1; ++page)
        tryStep([&] {
            // Derived from the tab strip, so the pages follow if it is resized. With the strip at
            // 120, 120 and 7215 by 4935, the page lands at 180, 480 and measures 7095 by 4515, the
            // same as in the constructor.
            Picture1(page).move(TabStrip1.left() + 60, TabStrip1.top() + 360, TabStrip1.width() - 120,
                                TabStrip1.height() - 420);
        });
    showPage(0);
    // The second report column takes the rest of the list's width.
    if (!ListView1.columns().empty()) {
        // A copy, not a reference: setColumns clears the columns before it uses the header text,
        // and a reference would then point at a destroyed entry. With a list 6855 wide and a first
        // column of 1440, the second gets 5415.
        const forms::ListView::Column first = ListView1.columns().front();
        setColumns(first.text, first.width, ListView1.width() - first.width);
    }
    if (app.findReplace.MatchCase != 0) tryStep([&] { chkCase.setValue(1); });
    if (forms::RichTextBox* editor = ActiveEditor(app)) {
        const std::string selection = editor->selText();
        tryStep([&] { Text1.setText(selection); });
    }
    // Called directly because no change event comes when there is no active editor, and the
    // buttons must still be disabled for an empty find text.
    Text1_Change();
}

void GlobalReplace::showPage(int page) {
    for (int i = 0; i <= 1; ++i) tryStep([&] { Picture1(i).setVisible(i == page); });
}

// Tabs count from 1 and pages from 0, so tab 2 shows page 1, the report.
void GlobalReplace::TabStrip1_Click() { showPage(TabStrip1.selectedIndex() - 1); }

void GlobalReplace::Drive1_Change() {
    // A drive that cannot be read changes nothing.
    tryStep([&] { Dir1.setPath(Drive1.drive()); });
}

void GlobalReplace::Dir1_Change() {
    tryStep([&] { File1.setPattern(Pattern); });
    // The file list must follow the folder list, because Run joins the path of Dir1 to the names
    // that File1 shows.
    tryStep([&] { File1.setPath(Dir1.path()); });
    tryStep([&] { File1.refresh(); });
}

// An empty find text would match everywhere: the runs wait for one.
void GlobalReplace::Text1_Change() {
    const bool haveFind = !Text1.text().empty();
    Command3.setEnabled(haveFind);
    Command1.setEnabled(haveFind);
}

// Stored at once in the shared search settings, so the choice is still there when this window is
// opened again.
void GlobalReplace::chkCase_Click() { app.findReplace.MatchCase = static_cast<std::int16_t>(chkCase.value()); }

void GlobalReplace::Command3_Click() { Run(false); }
void GlobalReplace::Command1_Click() { Run(true); }
void GlobalReplace::Command2_Click() { Unload(); }
void GlobalReplace::Command4_Click() { Unload(); }

void GlobalReplace::setColumns(const std::string& header, int width, int secondWidth) {
    // Copied before the clear, so that the second column keeps its header. If there were fewer
    // than two columns, "FileName" is used.
    const std::vector<forms::ListView::Column> old = ListView1.columns();
    ListView1.clearColumns();
    ListView1.addColumn(header, width);
    ListView1.addColumn(old.size() > 1 ? old[1].text : std::string("FileName"), secondWidth);
}

void GlobalReplace::setFirstColumn(const std::string& header, int width) {
    const auto& columns = ListView1.columns();
    if (columns.size() > 1 && columns[0].text == header && columns[0].width == width) return;   // once per run, not per file
    // The width is read as a plain number before setColumns starts, so clearing the columns inside
    // that call does no harm.
    setColumns(header, width, columns.size() > 1 ? columns[1].width : ListView1.width() - width);
}

void GlobalReplace::addRow(const std::string& count, const std::string& path) {
    const int item = ListView1.addItem(count);
    ListView1.setSubItem(item, 1, path);
}

// Uses CurrentFolder as a ready prefix, so Run must have set it, with its closing slash, before
// the first call.
void GlobalReplace::appendReport(const std::string& text) {
    // A report that cannot be written does not stop the run.
    tryStep([&] { base::appendTextFile(app.findReplace.CurrentFolder + GlobalReportFileName, text); });
}

void GlobalReplace::Run(bool replace) {
    auto& fr = app.findReplace;
    if (Text1.text().empty()) return;
    // Taken once for the whole run; the paths, the report and the final folder flush all use this
    // value.
    fr.CurrentFolder = base::addSlash(Dir1.path());
    // A find run writes no report file: this heading and the lines from ReplaceAllInBuffer belong
    // to replace runs.
    if (replace) {
        const base::DateTime now = app.now();
        appendReport("\r\n\r\n" + Stars + "\r\n" + "GLOBAL REPLACE REPORT FOR " +
                     base::Format(now, "dddd, mmm d yyyy") + " at " + base::Format(now, "hh:mm:ss AMPM") + "\r\n" +
                     Stars + "\r\n" + "REPLACE THIS TEXT: " + Text1.text() + "\r\n" +
                     "WITH THIS TEXT: " + Text2.text() + "\r\n\r\n");
    }
    // Every selected file, in list order: there is no limit to how many are handled.
    std::vector<std::string> paths;
    // The paths are gathered before any file is touched, so the main loop does not depend on the
    // list while files are being written.
    for (int i = 0; i < File1.listCount(); ++i)
        if (File1.selected(i)) paths.push_back(fr.CurrentFolder + File1.list(i));

    app.runtime->setMousePointer(Hourglass);
    ListView1.clearItems();
    written_ = false;
    for (const std::string& path : paths) {
        // Must be set before the search step, which reads the path from here for its row and for
        // saving.
        fr.ReplaceFilePath = path;
        LoadFileForGlobalReplace(path);
        if (replace)
            ReplaceAllInBuffer();
        else
            CountMatchesInBuffer();
    }
    // Files written without their own flush reach the disk here; if that fails, the report says so.
    if (written_ && !base::syncFolder(fr.CurrentFolder))
        appendReport("The changed files could not be flushed to the disk; they may not all have been saved.\r\n");
    buffer_.clear();
    bufferCaret_ = 0;
    app.runtime->setMousePointer(0);
    Command2.setCaption("&Done");
    if (!replace)
        app.MsgBox("Search for text in all files is complete.\r\n\r\nYou can view the Find results by clicking on "
                   "the 'Report' tab.");
}

// The buffer is emptied first, so when a load fails nothing of the previous file is left to be
// searched or saved. loaded_ is set on every way out and tells the later steps what happened.
void GlobalReplace::LoadFileForGlobalReplace(const std::string& path) {
    auto& fr = app.findReplace;
    buffer_.clear();
    bufferCaret_ = 0;
    encoding_ = base::Encoding::Utf8;
    std::string bytes;
    try {
        bytes = base::readFileBytes(path, GlobalReplaceFileLimit);
    } catch (const base::RuntimeError& e) {
        // A file above the size limit arrives here as an out-of-memory error, which is how it is
        // told apart from one that cannot be opened.
        if (e.number == base::errnum::OutOfMemory) {
            loaded_ = Loaded::TooLarge;
            app.MsgBox("Ardentine cannot open documents larger than 64K.");
        } else {
            loaded_ = Loaded::CantOpen;
            app.MsgBox("Can't open file: " + path);
        }
        return;
    }
    // A binary file is left alone: replacing inside it would break it.
    if (base::looksBinary(bytes)) {
        loaded_ = Loaded::Binary;
        return;
    }
    loaded_ = Loaded::Text;
    std::string text;
    // Plain ASCII also passes this test and stays UTF-8. A lone byte E9 followed by a letter does
    // not, so such a file is read as Windows-1252, where that byte is é.
    if (base::isValidUtf8(bytes)) {
        text = std::move(bytes);
    } else {
        // Read as Windows-1252 and written back in it, so every byte outside a match stays.
        encoding_ = base::Encoding::Windows1252;
        text = base::cp1252ToUtf8(bytes);
    }
    buffer_ = std::move(text);
    bufferCaret_ = 0;
    // Makes the next search start exactly at the caret. Without it, the match position left by the
    // previous file could make replaceInBuffer skip the first character.
    fr.FirstSearch = True;
}

// Every match of the find box's text from the buffer's caret, left to right; the replacements are
// not searched again, and matches next to each other are all found even when the replacement is
// empty.
void GlobalReplace::replaceInBuffer() {
    auto& fr = app.findReplace;
    // Zeroed before the early return, so a file that was not loaded counts 0 instead of the number
    // from the file before.
    fr.ReplaceCount = 0;
    fr.SearchNotFound = 0;
    fr.FindText = Text1.text();
    fr.LastFindText = Text1.text();
    if (loaded_ != Loaded::Text || buffer_.empty()) return;
    std::string& text = buffer_;
    const std::string& with = Text2.text();
    std::size_t from = std::min(bufferCaret_, text.size());
    // Applies only when a search continues from its last position. After a load FirstSearch is
    // set, so the search starts at 0.
    if (fr.FirstSearch == 0 && static_cast<long long>(from) == fr.LastMatchStart) ++from;
    std::size_t lastEnd = 0;
    // The fifth argument is true when case is to be ignored. Replacing "aa" by nothing in "aaaa"
    // gives a count of 2 and an empty text.
    const long long count = textsearch::replaceForward(text, fr.FindText, with, from, fr.MatchCase == 0, &lastEnd);
    fr.ReplaceCount = count;
    // The caret behind the last replacement, as the search that ended the run left it.
    if (count > 0) bufferCaret_ = std::min(lastEnd, text.size());
    fr.LastMatchStart = static_cast<long long>(bufferCaret_);
    fr.FirstSearch = 0;
}

std::string GlobalReplace::countText() const {
    switch (loaded_) {
    case Loaded::TooLarge: return globalrow::TooLarge;
    case Loaded::CantOpen: return globalrow::CantOpen;
    case Loaded::Binary: return globalrow::Binary;
    case Loaded::Text: break;
    }
    return base::Str(app.findReplace.ReplaceCount);
}

void GlobalReplace::CountMatchesInBuffer() {
    auto& fr = app.findReplace;
    // This changes the buffer even in a find run, with the text of the replace box. The file stays
    // as it is because nothing here saves, and the next load discards the buffer.
    replaceInBuffer();
    setFirstColumn("# of Instances Found", 1440);
    addRow(countText(), fr.ReplaceFilePath);
    fr.ReplaceCount = 0;
    fr.SearchNotFound = 0;
}

void GlobalReplace::ReplaceAllInBuffer() {
    auto& fr = app.findReplace;
    replaceInBuffer();
    // Only a file in which something was replaced is written: the others keep their bytes and
    // their date.
    std::string problem;
    // The count decides, not a comparison of the texts: replacing a word by itself still writes
    // the file.
    if (loaded_ == Loaded::Text && fr.ReplaceCount > 0) problem = SaveFileForGlobalReplace(fr.ReplaceFilePath);
    std::string line = base::Str(fr.ReplaceCount) + "   " + fr.ReplaceFilePath;
    if (loaded_ == Loaded::CantOpen) line += "   (can't open file)";
    if (loaded_ == Loaded::Binary) line += "   (binary file, not changed)";
    if (!problem.empty()) line += "   (not saved: " + problem + ")";
    appendReport(line + "\r\n");
    setFirstColumn("# of Instances Replaced", 1800);
    // On a failed save the list shows the not-saved text in place of the count, while the report
    // line keeps the count and adds the reason. The row must be added before the count is reset.
    addRow(problem.empty() ? countText() : std::string(globalrow::NotSaved), fr.ReplaceFilePath);
    fr.ReplaceCount = 0;
    fr.SearchNotFound = 0;
}

// A non-empty result is the reason why the file was not saved; ReplaceAllInBuffer puts it into the
// report line.
std::string GlobalReplace::SaveFileForGlobalReplace(const std::string& path) {
    const std::string& text = buffer_;
    if (text.empty()) return {};
    static const std::string readOnlyMessage = "Read only file.  Use Save As to save the file.";
    if (base::isReadOnlyFile(path)) {
        app.MsgBox(readOnlyMessage);
        return "Read only file";
    }
    std::string bytes;
    if (encoding_ == base::Encoding::Windows1252) {
        bool lossless = true;
        // The question mark never reaches the disk, since a lossy result is refused just below. A
        // new text with € passes, as Windows-1252 has it; one with → does not.
        bytes = base::utf8ToCp1252(text, '?', &lossless);
        if (!lossless) {
            // Writing it in another encoding would change every other special character too.
            const std::string problem = "the new text holds characters that Windows-1252 cannot hold";
            app.MsgBox(path + "\r\n\r\nNot saved: " + problem + ".", forms::mb::Exclamation);
            return problem;
        }
    } else {
        bytes = text;
    }
    base::RuntimeError failure(0);
    // Written without a flush per file; written_ tells Run to flush the folder once after the last
    // one.
    if (tryStep([&] { base::writeFileBytesAtomic(path, bytes, /*durable=*/false); }, failure)) {
        written_ = true;
        return {};
    }
    if (failure.number == base::errnum::PermissionDenied || failure.number == base::errnum::PathNotFound) {
        app.MsgBox(readOnlyMessage);
        return "Read only file";
    }
    // Any other failure names the system's reason, not a read-only file.
    const std::string why = failure.cause.empty() ? failure.description : failure.description + ": " + failure.cause;
    app.MsgBox(path + "\r\n\r\nNot saved: " + why + ".", forms::mb::Exclamation);
    return why;
}

} // namespace ardentine::ui
