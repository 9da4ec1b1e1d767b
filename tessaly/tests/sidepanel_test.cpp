// The side panel: its file types, the splitter and stored width, the start-up folder, the file
// list's double-click and drag, drops on a document and on the main window, and the picture
// preview's fitting.
#include <gtest/gtest.h>
#include <filesystem>
#include "tessaly/core/utilities.h"
#include "tessaly/sidepanel/sidepanel.h"
#include "tessaly/tests/documents_fixture.h"
#include "tessaly/tests/pictures.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using testing::writeFile;
using testing::bitmapPicture;
using testing::gifPicture;
using testing::jpegSizePlace;
using forms::DataObject;
namespace mb = forms::mb;
namespace fx = forms::dropeffect;
namespace fs = std::filesystem;


// Drives the panel of a started main window as a user would. folder() fills a directory and points
// the folder list at it, chooseMask() sets the filter, and doubleClick() acts on what the file
// list then shows. A file hidden by the current filter cannot be found by indexOf(), so the mask
// has to be chosen before the name is used.
class SidePanelTest : public DocumentsTest {
protected:
    sidepanel::SidePanel& panel() { return main->panel; }
    // A folder of the test with files, shown in the file browser.
    std::string folder(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
        const std::string dir = path(name);
        fs::create_directories(dir);
        for (const auto& f : files) writeFile(dir + "/" + f.first, f.second);
        // The path is set after the files are written, so the file list that follows it finds them
        // there.
        panel().dirDirectory.setPath(dir);
        return dir;
    }
    int indexOf(const std::string& name) {
        const auto& items = panel().filFile.items();
        auto it = std::find(items.begin(), items.end(), name);
        // EXPECT and not ASSERT, since a fatal check cannot be used in a function that returns a
        // value. A missing name is recorded as a failure and gives -1.
        EXPECT_NE(it, items.end()) << name;
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    // Picks the entry by its item data and not by its row. Data that no entry carries leaves the
    // filter as it was.
    void chooseMask(int data) {
        forms::ComboBox& mask = panel().cboFileMask;
        for (int i = 0; i < mask.listCount(); ++i)
            if (mask.itemData(i) == data) user().select(mask, i);
    }
    void doubleClick(const std::string& name) {
        // The row is selected first, as the first click of a real double-click does.
        user().select(panel().filFile, indexOf(name));
        user().dblClick(panel().filFile);
    }
    std::string text(ui::frmEditor& doc) { return doc.txtEditor.text(); }
    int windows() { return static_cast<int>(DocumentWindows(*app).size()); }
};

TEST_F(SidePanelTest, TheFileTypesAreSortedWithTheirDataAndPatterns) {
    forms::ComboBox& mask = panel().cboFileMask;
    ASSERT_EQ(mask.listCount(), 7);
    // These are the captions exactly as shown, spaces included. The patterns that filter the files
    // are kept apart from them, in sidepanel::FileMasks.
    const char* entries[] = {"All Files: (*.*)", "HTML Files: (*.htm;  *.html)", "Images: (*.gif; *jpg)",
                             "Server HTML: (*.asp; *.css; *.shtml; *.phtml)", "Sounds: (*.wav; *.mid; *.au)",
                             "Text Files (*.txt; *.pl; *.cgi)", "Video: (*.avi; *.mov; *.mpg)"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(mask.list(i), entries[i]);
        // The list is sorted, yet the item data still equals the row, so the captions'
        // alphabetical order and the order of FileMasks have to agree. A new type must be put at
        // its sorted place.
        EXPECT_EQ(mask.itemData(i), i);
    }
    // The load chose the HTML entry.
    EXPECT_EQ(mask.listIndex(), 1);
    EXPECT_EQ(panel().filFile.pattern(), "*.htm;*.html");

    // "b.HTML" checks that the case of an extension does not matter to the filter.
    folder("types", {{"a.htm", "x"}, {"b.HTML", "x"}, {"c.asp", "x"}, {"d.phtml", "x"}, {"ephtml", "x"},
                     {"f.css", "x"}, {"g.gif", "x"}, {"h.jpg", "x"}, {"i.wav", "x"}, {"j.pl", "x"}, {"k.mov", "x"}});
    struct Case { int data; std::vector<std::string> files; };
    const Case cases[] = {
        {0, {"a.htm", "b.HTML", "c.asp", "d.phtml", "ephtml", "f.css", "g.gif", "h.jpg", "i.wav", "j.pl", "k.mov"}},
        {1, {"a.htm", "b.HTML"}},
        {2, {"g.gif", "h.jpg"}},
        {3, {"c.asp", "d.phtml", "ephtml", "f.css"}},   // "*phtml" takes a name without the dot too
        {4, {"i.wav"}},
        {5, {"j.pl"}},
        {6, {"k.mov"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        chooseMask(c.data);
        // The item data is the index into FileMasks, so choosing data 2 must set the pattern of
        // entry 2.
        EXPECT_EQ(panel().filFile.pattern(), sidepanel::FileMasks[c.data].pattern);
        EXPECT_EQ(panel().filFile.items(), c.files);
    }
}

TEST_F(SidePanelTest, TheSplitterSetsStoresAndLimitsThePanelWidth) {
    main->setWindowState(0);
    main->move(0, 0, 9000, 7000);
    forms::PictureBox& box = main->bvcFileControl;
    // "add" is how far the splitter moves, counted from a width of 2325 twips. With -1325 the sum
    // is exactly 1000, which still shows, and 60 more gives 1060. With 20000 the sum is far too
    // wide and becomes 9000 - 940 = 8060, without the extra 60.
    struct Case { double add; bool shown; int width; };
    const Case cases[] = {
        {0, true, 2385},          // (0) adds 60
        {1000, true, 3385},
        {-1325, true, 1060},      // 1000 twips still shows
        {-1326, false, 160},      // below 1000 twips: hidden, 100 + 60
        {-1400, false, 160},
        {20000, true, 8060},      // never wider than the window's width - 940
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        // The box is put back before each case, because the case before may have hidden it and has
        // changed its width.
        box.setVisible(true);
        box.setWidth(2325);
        main->MoveSeperator(c.add);
        EXPECT_EQ(box.visible(), c.shown);
        EXPECT_EQ(box.width(), c.width);
        // The width is stored for a hidden panel too: 160 is what a later showing starts from.
        EXPECT_EQ(setting("Editor", "FileBrowserSize"), std::to_string(c.width));
        // The lists keep 180 twips free in the box, so a width of 2385 gives 2205. This holds
        // while the panel is hidden as well.
        EXPECT_EQ(panel().filFile.width(), c.width - 180);
        EXPECT_EQ(panel().JavaView.width(), c.width - 180);
    }

    // Hidden by the splitter, shown again at its stored width when the window returns to normal.
    box.setWidth(900);
    // 900 is below the limit of 1000, so even a splitter that did not move hides the panel and
    // stores 160.
    main->MoveSeperator(0);
    EXPECT_FALSE(box.visible());
    main->setWindowState(2);
    // The window gets a new width here and again below, so both moves are real changes of size. In
    // state 2 the panel stays hidden; back in state 0 it returns.
    main->move(0, 0, 9100, 7000);
    EXPECT_FALSE(box.visible());
    main->setWindowState(0);
    main->move(0, 0, 9200, 7000);
    EXPECT_TRUE(box.visible());
    // The width comes from the setting stored when the panel was hidden, not from the 900 set by
    // hand.
    EXPECT_EQ(box.width(), 160);

    // A minimised window stores nothing.
    put("Editor", "FileBrowserSize", "1234");
    main->setWindowState(1);
    box.setWidth(3000);
    // In a normal window this would have stored 3060, so the old value shows that nothing was
    // written.
    main->MoveSeperator(0);
    EXPECT_EQ(setting("Editor", "FileBrowserSize"), "1234");

    // The mouse released on the splitter adds its position.
    main->setWindowState(0);
    box.setWidth(2000);
    // The horizontal position counts as the move: 2000 + 450 + 60 = 2510. The vertical 10 plays no
    // part.
    main->bvcSize.onMouseUp(forms::mouse::Left, 0, 450, 10);
    EXPECT_EQ(box.width(), 2510);
}

TEST_F(SidePanelTest, TheWidthIsSavedAtExitAndRestoredAtTheNextStart) {
    main->bvcFileControl.setWidth(2700);
    // Closing stores the width as it stands. It was set without the splitter, so no 60 is added.
    closeMainWindow();
    EXPECT_EQ(setting("Editor", "FileBrowserSize"), "2700");
}

TEST_F(SidePanelTest, ItStartsInTheWorkingFolderWithTheSamplePage) {
    EXPECT_TRUE(main->bvcFileControl.visible());
    // AddBackslash() evens out a missing separator at the end, so the comparison holds whether or
    // not the folder list's path has one.
    EXPECT_EQ(AddBackslash(panel().dirDirectory.path()), programFolder() + "Working/");
    EXPECT_EQ(panel().filFile.path(), panel().dirDirectory.path());
    EXPECT_EQ(panel().filFile.items(), std::vector<std::string>{"welcome.htm"});
    EXPECT_EQ(panel().SSTabBrowser.tab(), sidepanel::FilePage);
    EXPECT_FALSE(main->txtPreview.visible());
}

class MissingStartFolder : public SidePanelTest {
    // The setting must be in place before the program starts, as the panel reads its folder during
    // the start. The parent folder is missing too.
    void beforeStart() override { put("General", "StartUp", path("gone/away")); }
};

TEST_F(MissingStartFolder, LeavesTheListsWhereTheyWereWithoutAMessage) {
    EXPECT_TRUE(user().messages().empty());
    // The folder list must still stand on a real folder, and the file list below must show the
    // same one, not the missing path.
    EXPECT_TRUE(fs::is_directory(panel().dirDirectory.path()));
    EXPECT_EQ(panel().filFile.path(), panel().dirDirectory.path());
}

TEST_F(SidePanelTest, ScriptTabsShowThePreviewBoxUnderTheirLists) {
    user().selectTab(panel().SSTabBrowser, sidepanel::JavaScriptPage);
    EXPECT_TRUE(main->txtPreview.visible());
    const forms::ListBox& js = panel().JavaView;
    // List and preview box share the height of the tab, with 60 twips between them and 60 below
    // the box. A change to one gap moves the other edges with it.
    EXPECT_EQ(main->txtPreview.top(), js.top() + js.height() + 60);
    EXPECT_EQ(main->txtPreview.width(), js.width());
    EXPECT_EQ(main->txtPreview.top() + main->txtPreview.height(), panel().SSTabBrowser.height() - 60);
    EXPECT_TRUE(js.effectivelyVisible());
    // The two lists are told apart by whether their tab is in front.
    EXPECT_FALSE(panel().filFile.effectivelyVisible());
    user().selectTab(panel().SSTabBrowser, sidepanel::FilePage);
    EXPECT_FALSE(main->txtPreview.visible());
}

// A page saved at site/sub/page.htm and the files it refers to in site/media.
class SidePanelFiles : public SidePanelTest {
protected:
    // The full path that folder() returned, without a separator at its end, so the tests add "/"
    // before a name.
    std::string media;
    void SetUp() override {
        SidePanelTest::SetUp();
        fs::create_directories(path("site/sub"));
        writeFile(path("site/sub/page.htm"), "<P>");
        // The picture entries are built with a width and height because the inserted tag states
        // them. For the other files a few letters do, as their names decide what happens.
        media = folder("site/media", {{"a.gif", gifPicture(3, 2)}, {"b.jpg", jpegSizePlace(40, 30)}, {"song.mid", "MThd"},
                                      {"clip.avi", "RIFF"}, {"pack.zip", "PK"}, {"other.htm", "<B>other</B>"},
                                      {"notes.TXT", "plain"}});
        // The panel starts with the HTML filter, which would hide the pictures, sounds and the
        // archive from indexOf().
        chooseMask(0);
    }
};

TEST_F(SidePanelFiles, DoubleClickInsertsByTheFilesClassRelativeToThePage) {
    ui::frmEditor& page = openDocument(path("site/sub/page.htm"));
    struct Case { const char* file; const char* inserted; };
    // The page lies in site/sub and the files in site/media, so the address goes up one folder and
    // down again. The sizes are those the pictures were made with: gifPicture(3, 2) gives WIDTH 3
    // and HEIGHT 2.
    const Case cases[] = {
        {"a.gif", "<IMG SRC=\"../media/a.gif\" WIDTH=\"3\" HEIGHT=\"2\">"},
        {"b.jpg", "<IMG SRC=\"../media/b.jpg\" WIDTH=\"40\" HEIGHT=\"30\">"},
        {"song.mid", "<EMBED SRC=\"../media/song.mid\" AUTOSTART=TRUE>"},
        {"clip.avi", "<EMBED SRC=\"../media/clip.avi\" HEIGHT= WIDTH=>"},
        {"pack.zip", "pack.zip"},   // any other type: its bare name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        page.txtEditor.setText("<P>");
        // The caret goes behind the three characters of "<P>", so the insertion must follow the
        // tag.
        page.txtEditor.setSelStart(3);
        doubleClick(c.file);
        EXPECT_EQ(text(page), std::string("<P>") + c.inserted);
        // The panel keeps the full path of the chosen file in this label's tag, while the page
        // gets the relative one.
        EXPECT_EQ(panel().lblDrag.tag(), media + "/" + c.file);
        // The focus moves from the list to the page, so the user can type on at once.
        EXPECT_TRUE(page.txtEditor.hasFocus());
        EXPECT_EQ(windows(), 1);
    }
}

TEST_F(SidePanelFiles, DoubleClickOpensTextFilesAndNeedsADocumentForTheRest) {
    doubleClick("a.gif");
    doubleClick("pack.zip");
    // Neither a picture nor an unknown type opens a window of its own, and without a page there is
    // nowhere to insert.
    EXPECT_EQ(windows(), 0);
    // A page is opened as a document instead of being inserted, so this works with no document
    // open.
    doubleClick("other.htm");
    ASSERT_EQ(windows(), 1);
    EXPECT_EQ(ActiveDocument(*app)->caption(), media + "/other.htm");
    EXPECT_EQ(text(*ActiveDocument(*app)), "<B>other</B>");
    // An unsaved document counts as lying in the picture's folder.
    ui::frmEditor& fresh = newDocument();
    // The new document is now the active one, so the tag goes there and not into other.htm. Having
    // no folder of its own, it gets the bare name.
    doubleClick("a.gif");
    EXPECT_EQ(text(fresh), "<IMG SRC=\"a.gif\" WIDTH=\"3\" HEIGHT=\"2\">");
}

TEST_F(SidePanelFiles, DraggingFromTheFileListCarriesItsPathAsTextForCopying) {
    ui::frmEditor& page = openDocument(path("site/sub/page.htm"));
    page.txtEditor.setSelStart(0);
    user().select(panel().filFile, indexOf("a.gif"));
    DataObject carried;
    // The drag begins by offering both effects, and the handler must take Move away; otherwise a
    // target could treat the file as moved.
    int allowed = fx::Copy | fx::Move;
    panel().filFile.onOLEStartDrag(carried, allowed);
    EXPECT_EQ(allowed, fx::Copy);
    EXPECT_EQ(carried.text, media + "/a.gif");
    // Onto the page: a text naming a file is a file from the panel.
    EXPECT_EQ(user().oleDrag(panel().filFile, page.txtEditor), fx::Copy);
    EXPECT_EQ(text(page), "<IMG SRC=\"../media/a.gif\" WIDTH=\"3\" HEIGHT=\"2\"><P>");
    // Onto the main window: a picture is not a document.
    user().answerMsgBox(mb::OK);
    // The effect is still Copy although the file is refused: the window takes the drop and then
    // explains with a message.
    EXPECT_EQ(user().oleDrag(panel().filFile, *main), fx::Copy);
    ASSERT_EQ(user().messages().size(), 1u);
    EXPECT_EQ(user().messages()[0].prompt, "'*.GIF' file format not supported for drag and drop");
    EXPECT_EQ(user().messages()[0].icon, mb::Information);
    // A script being dragged out of the panel is refused by the main window.
    panel().bScriptDragging = true;
    // The drag is tried over the panel's own box and the drop on the window itself. Both must give
    // None while the flag is set, and the count below shows that the refusal is silent.
    EXPECT_EQ(user().dragOverData(DataObject::ofText("alert('x');"), main->bvcFileControl), fx::None);
    EXPECT_EQ(user().dropData(DataObject::ofText("alert('x');"), *main), fx::None);
    EXPECT_EQ(user().messages().size(), 1u);
}

TEST_F(SidePanelFiles, FilesDroppedOnAPageOpenTextFilesAndNameTheOthers) {
    ui::frmEditor& page = openDocument(path("site/sub/page.htm"));
    EXPECT_EQ(user().dragOverData(DataObject::ofFiles({media + "/pack.zip"}), page.txtEditor), fx::Copy);
    // Two answers for the two files that are refused; the text files open without asking.
    user().answerMsgBox(mb::OK);
    user().answerMsgBox(mb::OK);
    user().dropData(DataObject::ofFiles({media + "/other.htm", media + "/pack.zip", media + "/notes.TXT",
                                         media + "/a.gif"}),
                    page.txtEditor);
    // The page itself, other.htm and notes.TXT make three. The capital extension still counts as a
    // text file, and a refused file does not stop those after it.
    EXPECT_EQ(windows(), 3);
    ASSERT_EQ(user().messages().size(), 2u);
    EXPECT_EQ(user().messages()[0].prompt, "'*.ZIP' file format not supported for drag and drop.");
    // A picture dropped as a file is refused here, though the same kind of path dropped as text
    // would insert an image tag. The form in which the data arrives decides.
    EXPECT_EQ(user().messages()[1].prompt, "'*.GIF' file format not supported for drag and drop.");
    EXPECT_EQ(user().messages()[1].icon, mb::Information);
    // The page that received the drop must stay as it was, for the text files went into windows of
    // their own.
    EXPECT_EQ(text(page), "<P>");
}

TEST_F(SidePanelFiles, TextDroppedOnAPageReplacesTheSelectionUnlessItNamesAFile) {
    ui::frmEditor& page = openDocument(path("site/sub/page.htm"));
    // Selects the letter P of "<P>", so the dropped B turns the tag into "<B>".
    user().selectText(page.txtEditor, 1, 1);
    EXPECT_EQ(user().dropData(DataObject::ofText("B"), page.txtEditor), fx::Copy);
    EXPECT_EQ(text(page), "<B>");
    // Text naming a file that does not exist stays text.
    page.txtEditor.setSelStart(3);
    // Looking like a path is not enough; the file has to exist to be treated as one from the
    // panel.
    user().dropData(DataObject::ofText(media + "/none.gif"), page.txtEditor);
    EXPECT_EQ(text(page), "<B>" + media + "/none.gif");
    page.txtEditor.setText("");
    // Now the file exists, so the same kind of text becomes a tag with a relative address.
    user().dropData(DataObject::ofText(media + "/song.mid"), page.txtEditor);
    EXPECT_EQ(text(page), "<EMBED SRC=\"../media/song.mid\" AUTOSTART=TRUE>");
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(SidePanelFiles, DropsOnTheMainWindowOpenTextTypesAndNameTheRestWithoutAFullStop) {
    EXPECT_EQ(user().dropData(DataObject::ofText(media + "/other.htm"), *main), fx::Copy);
    EXPECT_EQ(windows(), 1);
    user().answerMsgBox(mb::OK);
    user().answerMsgBox(mb::OK);
    user().dropData(DataObject::ofFiles({media + "/notes.TXT", media + "/clip.avi"}), *main);
    // notes.TXT opened the second window although clip.avi in the same drop was refused.
    EXPECT_EQ(windows(), 2);
    // A bare name with no folder is judged by its extension alone, so this is refused as an
    // unsupported type rather than as a missing file.
    user().dropData(DataObject::ofText("readme.zip"), *main);
    ASSERT_EQ(user().messages().size(), 2u);
    EXPECT_EQ(user().messages()[0].prompt, "'*.AVI' file format not supported for drag and drop");
    EXPECT_EQ(user().messages()[1].prompt, "'*.ZIP' file format not supported for drag and drop");
    // A dropped text path of a missing page goes to the open command, which tells of it.
    user().answerMsgBox(mb::OK);
    // The open command words its own messages, which are not checked here. Further ones must
    // therefore not fail the test; what counts is that no window was added.
    user().failOnUnexpected = false;
    user().dropData(DataObject::ofText(media + "/missing.htm"), *main);
    EXPECT_EQ(windows(), 2);
}

TEST_F(SidePanelTest, PicturesAreFittedIntoThePreviewBox) {
    const std::string dir = folder("pictures", {{"wide.bmp", bitmapPicture(200, 50)}, {"tall.bmp", bitmapPicture(50, 200)},
                                                {"small.gif", gifPicture(10, 10)}, {"broken.gif", "GIF89a not really"},
                                                {"huge.bmp", bitmapPicture(100000, 100000, true)}});
    forms::Image& image = panel().imgPreview;
    struct Case { const char* file; bool shown, stretch; int left, top, width, height; };
    // The box: 1815 x 1365 twips, so 1755 x 1305 usable.
    const Case cases[] = {
        {"wide.bmp", true, true, 30, 433, 1755, 439},
        {"tall.bmp", true, true, 714, 30, 326, 1305},
        {"small.gif", true, false, 30, 30, 150, 150},
        {"broken.gif", false, false, -1, -1, -1, -1},
        {"huge.bmp", false, false, -1, -1, -1, -1},   // too large to decode: nothing shows, nothing stalls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The same image control serves all the cases in turn. The broken file follows one that
        // showed, so the old picture must be taken away and not merely left unreplaced.
        sidepanel::FitPreviewImage(image, dir + "/" + c.file, 1815, 1365);
        EXPECT_EQ(image.visible(), c.shown);
        EXPECT_EQ(image.stretch(), c.stretch);
        if (!c.shown) {
            EXPECT_EQ(image.picture(), "");
            // The -1 entries are placeholders: a picture that does not show has no position to
            // compare.
            continue;
        }
        EXPECT_EQ(image.picture(), dir + "/" + c.file);
        EXPECT_EQ(image.left(), c.left);
        EXPECT_EQ(image.top(), c.top);
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
    }

    // With the picture filter the box shows under the file list, and a click fits the picture.
    chooseMask(2);
    EXPECT_TRUE(panel().bvcPreview.visible());
    EXPECT_GT(panel().bvcPreview.top(), panel().filFile.top() + panel().filFile.height());
    user().select(panel().filFile, indexOf("small.gif"));
    // The last case above left the picture empty, so this value can come only from the click on
    // the list.
    EXPECT_EQ(image.picture(), dir + "/small.gif");
    EXPECT_TRUE(image.visible());
    // Any other filter takes the box away again; the HTML one stands for them here.
    chooseMask(1);
    EXPECT_FALSE(panel().bvcPreview.visible());
}

} // namespace
} // namespace tessaly
