/*
 * Runs one document window: a text editor that fills the form, its menus, and the status panels of
 * the main window that follow it. The constructor wires every event and menu command and disables
 * the items left without a handler. An edit goes through RichTextBox1_Change, which marks the
 * document's state as modified; Form_Unload reads that mark to decide whether to offer saving. The
 * caption doubles as the file path once a document has a name, so saving and relative links depend
 * on it. The main window may not be loaded, so code that touches its panels checks for it first.
 */
#include "ardentine/editor/form2.h"

#include "ardentine/app.h"
#include "ardentine/editor/dialogsupport.h"
#include "ardentine/editor/mainwindow.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/pending.h"
#include "ardentine/editor/startwindows.h"
#include "ardentine/editor/texttools.h"
#include "ardentine/tagdialogs/edittag.h"
#include "base/error.h"
#include "base/format.h"
#include "base/strings.h"

namespace ardentine::ui {

using base::tryStep;

namespace {
constexpr forms::Color White = 0xFFFFFF;

// Leaf items without a handler belong to commands not written yet: they show, disabled.
void disableUnwired(forms::Menu& menu) {
    // Goes down into submenus and judges only the items without children. An item counts as wired
    // when it has a click handler, so this has to run after all the wiring.
    for (auto& item : menu.items()) {
        if (!item->items().empty()) {
            disableUnwired(*item);
        } else if (!item->isSeparator() && !item->onClick && item->name() != "mnuRecentFile") {
            item->setEnabled(false);
        }
    }
}
} // namespace

// Creates a separator at index 0 and four entries at 1 to 4, all hidden at first. The captions are
// placeholders: a click opens whatever path the caption holds at that moment.
std::array<forms::Menu*, 5> Form2::recentFileItems(forms::Menu& file) {
    std::array<forms::Menu*, 5> items{};
    for (int i = 0; i <= 4; ++i) {
        items[i] = &file.add("mnuRecentFile", i == 0 ? "-" : "RecentFile" + std::to_string(i), i);
        items[i]->setVisible(false);
    }
    return items;
}

// Index 0 stays null so that the index equals the heading level; for example, entry 2 gets the
// shortcut Shift+F2. Code that walks the array must start at 1.
std::array<forms::Menu*, 7> Form2::headingItems(forms::Menu& headings) {
    std::array<forms::Menu*, 7> items{};
    for (int n = 1; n <= 6; ++n) {
        items[n] = &headings.add("heading", "<H&" + std::to_string(n) + ">", n);
        items[n]->setShortcut("Shift+F" + std::to_string(n));
    }
    return items;
}

// Numbered like the headings: entries 1 to 7 are filled and index 0 is null.
std::array<forms::Menu*, 8> Form2::baseFontItems(forms::Menu& baseFont) {
    std::array<forms::Menu*, 8> items{};
    for (int n = 1; n <= 7; ++n) items[n] = &baseFont.add("mnuBfont", "&" + std::to_string(n), n);
    return items;
}

// The window id identifies this window for as long as it lives; mnuUndo_Click compares it with the
// owner of the saved undo text.
Form2::Form2(App& a) : forms::Form(*a.runtime, "Form2"), app(a), windowId(a.nextWindowId()) {
    // Form_Unload recognises a document without a file by the first eight characters, "Untitled",
    // so this caption must keep that beginning.
    setCaption("Untitled:1");
    setMDIChild(true);
    move(0, 0, 8280, 4335);
    setBackColor(White);
    setIcon(app.picture("document.png"));
    forms::Font designFont;
    designFont.name = "MS Sans Serif";
    designFont.size = 8.25;
    designFont.bold = true;
    RichTextBox1.setFont(designFont);
    RichTextBox1.setBackColor(White);
    RichTextBox1.move(0, 0, 8160, 3975);

    FileOpen.setShortcut("Ctrl+O");
    FileSave.setShortcut("Ctrl+S");
    mnuFind.setShortcut("Ctrl+F");
    mnuFindNext.setShortcut("F3");
    HR.setShortcut("Ctrl+H");
    mnuBR.setShortcut("Ctrl+K");
    mnuNBSP.setShortcut("Ctrl+N");
    P.setShortcut("Ctrl+P");
    Bold.setShortcut("Ctrl+B");
    Italic.setShortcut("Ctrl+I");
    mnuSUB.setShortcut("Ctrl+F1");
    mnuSUP.setShortcut("Ctrl+Shift+F1");
    Underline.setShortcut("Ctrl+U");
    mnuListItem.setShortcut("Ctrl+L");
    mnuTableTable.setShortcut("Ctrl+T");
    mnuTableData.setShortcut("Ctrl+D");
    mnuTableRow.setShortcut("Ctrl+R");
    mnuCenter.setShortcut("Ctrl+E");
    mnuRepeat.setShortcut("F9");
    mnuViewBrowser1.setShortcut("F4");
    mnuViewBrowser2.setShortcut("F5");
    mnuGraphicsApp.setShortcut("F7");
    mnuFtpClient.setShortcut("F8");
    mnuColorize.setShortcut("F2");
    HTMLStrip.setShortcut("F6");

    // Items hidden in the design; no menu level shows them.
    for (forms::Menu* m : {&mnuBanner, &mnuByline, &Listing, &mnuLit, &mnuAbbrev, &mnuAcronym, &mnuArg,
                           &mnuAuthor, &mnuCredit, &DFN, &mnuDeleteText, &mnuInlineQuote, &mnuInsertText,
                           &mnuPerson})
        m->setVisible(false);
    mnuToolbox.setChecked(true);
    mnuToolbox.setVisible(false);
    mnuRightFileMenu.setVisible(false);
    mnuWindow.setWindowList(true);

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onResize = [this] { Form_Resize(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    RichTextBox1.onChange = [this] { RichTextBox1_Change(); };
    RichTextBox1.onClick = [this] { RichTextBox1_Click(); };
    RichTextBox1.onKeyDown = [this](int& keyCode, int shift) { RichTextBox1_KeyDown(keyCode, shift); };
    RichTextBox1.onKeyUp = [this](int& keyCode, int shift) { RichTextBox1_KeyUp(keyCode, shift); };
    RichTextBox1.onMouseDown = [this](int b, int s, int x, int y) { RichTextBox1_MouseDown(b, s, x, y); };
    RichTextBox1.onMouseMove = [this](int b, int s, int x, int y) { RichTextBox1_MouseMove(b, s, x, y); };
    RichTextBox1.onDragDrop = [this](forms::Control& source, int x, int y) { RichTextBox1_DragDrop(source, x, y); };

    FileClose.onClick = [this] { FileClose_Click(); };
    FileExit.onClick = [this] { FileExit_Click(); };
    mnuUndo.onClick = [this] { mnuUndo_Click(); };
    cut.onClick = [this] { cut_Click(); };
    copy.onClick = [this] { copy_Click(); };
    paste.onClick = [this] { paste_Click(); };
    mnuSelectAll.onClick = [this] { mnuSelectAll_Click(); };
    mnuWordWrap.onClick = [this] { mnuWordWrap_Click(); };
    mnuDate.onClick = [this] { mnuDate_Click(); };
    // The empty handler does nothing on a click, but it makes the item count as wired, so
    // disableUnwired leaves it enabled.
    mnuToolbox.onClick = [] {};
    cascademnu.onClick = [this] { Window_Click(0); };
    TileHoriz.onClick = [this] { Window_Click(1); };
    TileVert.onClick = [this] { Window_Click(2); };
    ArrangeIcon.onClick = [this] { Window_Click(3); };
    mnuCloseAll.onClick = [this] { mnuCloseAll_Click(); };
    Help.onClick = [this] { Help_Click(); };
    mnuHowto.onClick = [this] { HelpTopic_Click(40); };
    mnuHTMLtagRef.onClick = [this] { HelpTopic_Click(33); };
    mnuUploadToWeb.onClick = [this] { HelpTopic_Click(42); };
    mnuTutorial.onClick = [this] { HelpTopic_Click(10); };
    mnuWebWiz.onClick = [this] { mnuWebWiz_Click(); };
    About.onClick = [this] { About_Click(); };

    // Files: what exists of the document-file commands.
    FileOpen.onClick = [this] { ShowOpenDialog(app); };
    FileSave.onClick = [this] { SaveCommand(app, false); };
    FileSaveAs.onClick = [this] { SaveAsCommand(app); };
    // Starts at 1 because entry 0 is the separator. The number is captured by value, while the
    // caption is read only on the click, so the entry opens the path it shows then. The list is
    // reloaded after the document has been opened.
    for (int i = 1; i <= 4; ++i)
        mnuRecentFile[i]->onClick = [this, i] {
            OpenDocument(app, mnuRecentFile[i]->caption());
            LoadRecentFiles(app);
        };

    // Commands that open dialogs or windows still to be written are wired with them:
    // mnuFrameMaker (Frame Maker, then the frames chooser),
    // mnuPrefs, the tag commands, the browser and program launchers, printing and the file panel's pop-up commands.

    wireFindCommands(*this);
    wireDocumentFileCommands(*this);
    wirePreferenceCommands(*this);
    wireBrowserCommands(*this);
    wireTagCommands(*this);
    wireTextTools(*this);
    mnuFrameMaker.onClick = [this] { mnuFrameMaker_Click(); };
    wireFilePanelCommands(*this);
    wireEditTag(*this);

    // Must stay last: an item that gets its handler after this call would remain disabled.
    disableUnwired(menuBar());
}

// The slot number is kept as text in the form's tag. A tag whose conversion raises a RuntimeError
// gives 0, so callers cannot tell that case from a real 0.
int Form2::slot() const {
    try {
        return static_cast<int>(base::CInt(base::Val(tag())));
    } catch (const base::RuntimeError&) {
        return 0;
    }
}

void Form2::fillInnerArea() {
    RichTextBox1.move(0, 0, scaleWidth(), scaleHeight());
}

// The editor counts lines from 0 and the panel from 1. With blank set, Str puts a space in front
// of the number: line index 11 shows as "Line: " followed by " 12", otherwise by "12".
void Form2::showLine(bool blank) {
    MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    long line = RichTextBox1.lineFromChar(static_cast<long long>(RichTextBox1.selStart())) + 1;
    mdi->SSPanel1.setCaption("Line: " + (blank ? base::Str(line) : base::CStr(line)));
}

void Form2::Form_Load() {
    auto& dw = app.documentWindows;
    // While this flag is 1, RichTextBox1_Change returns at once, so sizing and showing the window
    // cannot mark a newly loaded document as modified.
    dw.ColorizingNow = 1;
    tryStep([&] { fillInnerArea(); });
    tryStep([&] { Show(); });
    dw.ColorizingNow = 0;
    if (app.settings.WordWrapOn == 1) {
        // Wrapping is done through the right margin, kept 250 less than the inner width; a width
        // of 8160 gives 7910. The check mark is more than display, since Form_Resize reads it to
        // know whether wrapping is on.
        tryStep([&] { RichTextBox1.setRightMargin(scaleWidth() - 250); });
        mnuWordWrap.setChecked(true);
    }
}

// The panel belongs to the main window and is shared by the documents, so it is rewritten for the
// window that becomes active. The size is the byte length of the text, not a count of characters.
void Form2::Form_Activate() {
    if (MDIForm1* mdi = app.MDIForm1.ifLoaded())
        mdi->Panel3D6.setCaption(base::Str(static_cast<long long>(RichTextBox1.text().size())) + " bytes");
}

void Form2::Form_Resize() {
    tryStep([&] { fillInnerArea(); });
    // The wrap margin depends on the width and has to be worked out again. With wrapping off the
    // margin is a fixed number and needs no update.
    if (mnuWordWrap.checked()) {
        tryStep([&] { RichTextBox1.setRightMargin(scaleWidth() - 250); });
        mnuWordWrap.setChecked(true);
    }
}

// Setting cancel to 1 and returning keeps the window open. A document that is unmodified, or has
// no state, closes without a question.
void Form2::Form_Unload(int& cancel) {
    DocumentState* state = StateOf(app, *this);
    if (state && state->IsModified != 0) {
        const std::string prompt = "The text in [" + caption() + "] has changed.\n\r" +
                                   "Do you want to save the changes?";
        int answer = app.runtime->MsgBox(prompt, forms::mb::YesNoCancel + forms::mb::Exclamation, caption());
        if (answer == forms::mb::Yes) {
            std::string path;
            // For "Untitled:1" the user is asked for a name; any other caption is taken as the
            // path to save to.
            if (base::Left(caption(), 8) == "Untitled") {
                path = AskSaveAsFileName(app);
                if (path.empty()) {            // Save As cancelled: the window stays
                    cancel = 1;
                    return;
                }
            } else {
                path = caption();
            }
            // A save that fails keeps the window and its text, as Cancel does; the failure has
            // shown its own message.
            if (!SaveDocument(app, path, this)) {
                cancel = 1;
                tryStep([&] { RichTextBox1.SetFocus(); });
                return;
            }
        } else if (answer != forms::mb::No) {
            cancel = 1;
            tryStep([&] { RichTextBox1.SetFocus(); });
            return;
        }
    }
    // Reached only when the window really closes. The slot is given up before AnyDocumentsOpen is
    // asked, so that this window's own state no longer stands as in use.
    if (state) state->IsFree = True;
    if (AnyDocumentsOpen(app) == False) DisableDocumentButtons(app);
}

void Form2::RichTextBox1_Change() {
    // Text changes made by the program while the flag is set are not edits by the user: they leave
    // the modified mark, the panels and the key flag alone.
    if (app.documentWindows.ColorizingNow == 1) return;
    tryStep([&] { fillInnerArea(); });
    if (DocumentState* state = StateOf(app, *this)) state->IsModified = True;
    if (MDIForm1* mdi = app.MDIForm1.ifLoaded())
        mdi->Panel3D6.setCaption(base::Str(static_cast<long long>(RichTextBox1.text().size())) + " bytes");
    showLine(false);
    // Tells the KeyUp that follows that the key changed the text, so it leaves the line panel as
    // written here.
    keyChangedText_ = true;
    RichTextBox1.setMousePointer(0);
}

void Form2::RichTextBox1_Click() { showLine(true); }

// Clears the flag before the key acts. A paste from the menu sets it without any key, and without
// this reset the next arrow key would be taken for typing.
void Form2::RichTextBox1_KeyDown(int&, int) { keyChangedText_ = false; }

// After typing, the line panel keeps what Change wrote ("Line: " and the number); a key that
// only moves the caret shows the number with its leading blank, as a click does.
void Form2::RichTextBox1_KeyUp(int&, int) {
    if (!keyChangedText_) showLine(true);
    keyChangedText_ = false;
}

void Form2::RichTextBox1_MouseDown(int button, int, int, int) {
    if (button == forms::mouse::Right) tryStep([&] { PopupMenu(mnuEdit); });
}

void Form2::RichTextBox1_MouseMove(int, int, int, int) {
    MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    mdi->Panel3D2.setCaption("Press F1 for Help");
    // The clock panel is refreshed here, as the mouse moves over the text, so between movements it
    // keeps the time last written.
    mdi->Panel3D3.setCaption(base::Format(app.now(), "h:mm AM/PM"));
    mdi->HideToolbarTip();
}

void Form2::RichTextBox1_DragDrop(forms::Control& source, int, int) {
    MDIForm1* mdi = app.MDIForm1.ifLoaded();
    // The file list's drag token (or the list itself, as a view may report it).
    if (!mdi || (&source != &mdi->Label1 && &source != &mdi->File1)) return;
    const std::string file = mdi->File1.fileName();
    // Four characters cover ".htm", ".gif" and ".jpg" with their dot, but only "html" without it,
    // so "page.xhtml" is treated as a link too. A file with another ending inserts nothing and
    // only brings the focus back.
    const std::string ending = base::Right(file, 4);   // compared exactly, in lower case
    auto& ds = app.dialogSupport;
    if (ending == "html" || ending == ".htm") {
        ds.BrowsedFolder = mdi->Dir1.path();
        tryStep([&] { ds.RelativePrefix = MakeRelativePath(caption(), ds.BrowsedFolder); });
        // The prefix is joined directly to the file name, so it has to bring its own trailing
        // slash: "docs/" and "a.htm" give "docs/a.htm".
        const std::string start = "<A HREF=\"" + ds.RelativePrefix + file + "\">";
        if (RichTextBox1.selText().empty()) {
            RichTextBox1.setSelText(start + "</A>");
            // The closing tag is four characters long, so stepping back by 4 puts the caret
            // between the two tags, ready for the link text.
            tryStep([&] { RichTextBox1.setSelStart(static_cast<long long>(RichTextBox1.selStart()) - 4); });
        } else {
            // With a selection, the selected text becomes the link text; it is read before the
            // assignment replaces it.
            RichTextBox1.setSelText(start + RichTextBox1.selText() + "</A>");
        }
    } else if (ending == ".gif" || ending == ".jpg") {
        ds.BrowsedFolder = mdi->Dir1.path();
        tryStep([&] { ds.RelativePrefix = MakeRelativePath(caption(), ds.BrowsedFolder); });
        RichTextBox1.setSelText("<IMG SRC=\"" + ds.RelativePrefix + file + "\">");
    }
    tryStep([&] { RichTextBox1.SetFocus(); });
}

// Goes through Form_Unload, so a modified document still brings up the question and the window may
// stay open.
void Form2::FileClose_Click() { Unload(); }

void Form2::FileExit_Click() {
    if (MDIForm1* mdi = app.MDIForm1.ifLoaded()) mdi->Unload();
}

void Form2::mnuUndo_Click() {
    // The editor's own undo history comes first; the saved copy is used only when that has nothing
    // left.
    if (RichTextBox1.canUndo()) {
        RichTextBox1.undo();
        return;
    }
    // The undo copy is restored only into the window it was taken from.
    auto& tc = app.tagCommands;
    if (tc.UndoWindow != windowId) return;
    // The text goes back before the caret, because the saved position refers to the restored text.
    tryStep([&] { RichTextBox1.setText(tc.UndoText); });
    tryStep([&] { RichTextBox1.setSelStart(tc.UndoSelStart); });
}

void Form2::cut_Click() {
    // The three steps share one block: if a clipboard call throws, the deletion is not reached and
    // the selected text stays in the document.
    tryStep([&] {
        app.runtime->clearClipboard();
        app.runtime->setClipboardText(RichTextBox1.selText());
        RichTextBox1.setSelText("");
    });
    tryStep([&] { RichTextBox1.SetFocus(); });
}

void Form2::copy_Click() {
    tryStep([&] {
        app.runtime->clearClipboard();
        app.runtime->setClipboardText(RichTextBox1.selText());
    });
    tryStep([&] { RichTextBox1.SetFocus(); });
}

void Form2::paste_Click() {
    tryStep([&] { RichTextBox1.setSelText(app.runtime->clipboardText()); });
    tryStep([&] { RichTextBox1.SetFocus(); });
}

void Form2::mnuSelectAll_Click() { SelectAllText(app); }

void Form2::mnuWordWrap_Click() {
    if (mnuWordWrap.checked()) {
        mnuWordWrap.setChecked(false);
        // A fixed, wide margin stands for no wrapping, and Form_Resize leaves it alone while the
        // item is unchecked.
        RichTextBox1.setRightMargin(20000);
    } else {
        mnuWordWrap.setChecked(true);
        tryStep([&] { RichTextBox1.setRightMargin(scaleWidth() - 250); });
    }
}

void Form2::mnuDate_Click() {
    // The clock is read once, so that the date and the time come from the same moment even around
    // midnight. The blank ending the date format and the two added ones put three blanks between
    // them.
    base::DateTime now = app.now();
    tryStep([&] { RichTextBox1.setSelText(base::Format(now, "mmmm dd, yyyy ") + "  " + base::Format(now, "h:mm AM/PM")); });
}

// The number goes straight to Arrange; the constructor passes 0 for cascade, 1 and 2 for tiling
// horizontally and vertically, and 3 for arranging icons.
void Form2::Window_Click(int how) {
    if (MDIForm1* mdi = app.MDIForm1.ifLoaded()) tryStep([&] { mdi->Arrange(how); });
}

void Form2::mnuCloseAll_Click() { CloseAllDocuments(app); }

void Form2::mnuFrameMaker_Click() { WriteFramesSkeleton(app, false); }

void Form2::mnuWebWiz_Click() {
    NewDocument(app);
    ShowWebWizard(app);
}

// The topic is set first because the simulated F1 key is what opens the help. The number stays on
// the form afterwards, as nothing here resets it.
void Form2::HelpTopic_Click(int topic) {
    setHelpContextID(topic);
    tryStep([&] { app.runtime->SendKeys("{F1}"); });
}

void Form2::Help_Click() { app.showHelpContents(); }

void Form2::About_Click() { tryStep([&] { app.AboutFrm().Show(true); }); }

} // namespace ardentine::ui
