// The Preferences dialog, opened from the Tools menu as a user would: what it shows, the browse
// buttons that only fill their boxes, "Cool!" applying everything at once and "No Way!" nothing.
#include <gtest/gtest.h>
#include <functional>
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/frmpreference.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using forms::testing::DialogAnswer;
using ui::frmPreference;
namespace mb = forms::mb;

// Opens the dialog from its menu, lets each test act in it as a user and compares the running
// program before and after. The shared helper registers the callback, chooses the menu item and
// makes sure that the dialog did open and is gone afterwards, so each callback has to end with a
// button or key that closes it. Values wait in the controls until "Cool!" passes them on; the
// reset of dialog positions is the exception and works at once. Answers for message boxes and file
// or colour dialogs are queued before the click that opens them.
std::string colours(const forms::RichTextBox& box) { return testing::TagColours(box); }

class PreferencesTest : public DocumentsTest {
protected:
    // Opens the dialog from the menu; `act` works in it and closes it.
    void preferences(std::function<void(frmPreference&)> act) {
        // A callback that never ran would let a test pass without checking anything, so the flag
        // is asserted after the menu choice.
        bool shown = false;
        user().onModal<frmPreference>([&](frmPreference& f) {
            shown = true;
            act(f);
        });
        ASSERT_TRUE(bar().tool("miPreferences").enabled());
        bar().userChoose("mnuTools", "miPreferences");
        ASSERT_TRUE(shown);
        // Looks through the forms that are left, because the reference handed to `act` is no
        // longer good once the dialog has unloaded.
        for (forms::Form* f : app->runtime->forms()) EXPECT_FALSE(f->name() == "frmPreference" && f->loaded());
    }
    void retype(forms::TextBox& box, const std::string& text) {
        user().selectText(box, 0, box.text().size());
        // Typing replaces the selected text, but typing nothing would leave it standing, so an
        // empty text needs the Delete key.
        if (text.empty()) user().key(box, forms::key::Delete);
        else user().type(box, text);
    }
    void cool(frmPreference& f) { user().click(f.cmdAction(0)); }
    void noWay(frmPreference& f) { user().click(f.cmdAction(1)); }
    void setCheck(forms::CheckBox& box, int value) {
        // A click toggles, so it is made only when the box differs from the wanted value. A test
        // can ask for a state without knowing the one it starts from.
        if (box.value() != value) user().click(box);
        ASSERT_EQ(box.value(), value);
    }
    // Menu tools count from 1 and the dialog's rows from 0: row 4 of the dialog belongs to
    // miApplication5.
    bar::Tool& appTool(int k) { return bar().tool("miApplication" + std::to_string(k)); }
    void addRecent(int n) {
        // Makes real files r0.html, r1.html and so on, and adds them in that order, so the highest
        // number is the newest entry.
        for (int i = 0; i < n; ++i) AddRecentFile(*app, file("r" + std::to_string(i) + ".html", "<P>"));
    }
};

TEST_F(PreferencesTest, LoadShowsEverySettingOnItsPage) {
    // Set directly in the running program, with values that differ from one setting to the next,
    // so that a box filled from the wrong field would show.
    ModMain& m = app->modMain;
    m.giWordWrap = 1;
    m.gbHighlightTags = false;
    m.gbSaveToolBarOnExit = true;
    m.gbQuickStartOnNew = true;
    m.giMaxRecentFiles = 7;
    m.gsStartUpFolder = "/home/writer/site";
    m.gsBrowserPath = "/usr/bin/firefox";
    m.giAutoSave = 1;
    m.gsBackgroundImage = "/home/writer/paper.bmp";
    m.glBackColor = 0x336699;
    m.giShowBackground = 1;
    m.giDefaultImage = 0;
    m.gsMapperExe = "/opt/sorvel/sorvel";
    m.gsStyleExe = "/opt/pennick/pennick";
    appTool(2).setDescription("/usr/bin/gimp");
    appTool(2).setCaption("Pictures");
    preferences([&](frmPreference& f) {
        EXPECT_EQ(f.caption(), "Preferences");
        EXPECT_FALSE(f.minButton);
        EXPECT_FALSE(f.maxButton);
        EXPECT_FALSE(f.showInTaskbar);
        ASSERT_EQ(f.SSTab1.tabs(), 4);
        EXPECT_EQ(f.SSTab1.tabCaption(0), "General");
        EXPECT_EQ(f.SSTab1.tabCaption(1), "Testing");
        EXPECT_EQ(f.SSTab1.tabCaption(2), "Appearance");
        EXPECT_EQ(f.SSTab1.tabCaption(3), "Applications");
        EXPECT_EQ(f.chkWordWrap.value(), 1);
        EXPECT_EQ(f.chkHighlightTags.value(), 0);
        EXPECT_EQ(f.chkSaveToolbar.value(), 1);
        EXPECT_EQ(f.chkQuickStart.value(), 1);
        // The spin control hands out its value as text, while its upper limit is a number.
        EXPECT_EQ(f.Spin1.Value(), "7");
        EXPECT_EQ(f.Spin1.Max(), 20);
        EXPECT_EQ(f.txtStartUpDirectory.text(), "/home/writer/site");
        EXPECT_EQ(f.txtWebBrowser.text(), "/usr/bin/firefox");
        EXPECT_FALSE(f.optAutoSave(0).value());
        // The setting is the index of the chosen option, here 1, and the two neighbours have to be
        // off.
        EXPECT_TRUE(f.optAutoSave(1).value());
        EXPECT_FALSE(f.optAutoSave(2).value());
        EXPECT_EQ(f.txtImage.text(), "/home/writer/paper.bmp");
        EXPECT_EQ(f.txtColor.backColor(), 0x336699u);
        // The box only displays the colour; a new one comes from the button beside it.
        EXPECT_FALSE(f.txtColor.enabled());
        EXPECT_EQ(f.chkShowColorOnly.value(), 1);
        EXPECT_EQ(f.chkDefaultImage.value(), 0);
        EXPECT_EQ(f.txtMapper.text(), "/opt/sorvel/sorvel");
        EXPECT_EQ(f.txtStyle.text(), "/opt/pennick/pennick");
        EXPECT_EQ(f.txtApplication(0).text(), "");
        // An application slot that was not set up has no path and the caption "Customize"; the
        // slot filled above, tool 2, appears in row 1.
        EXPECT_EQ(f.txtDescription(0).text(), "Customize");
        EXPECT_EQ(f.txtApplication(1).text(), "/usr/bin/gimp");
        EXPECT_EQ(f.txtDescription(1).text(), "Pictures");
        // Centred on the screen the first time.
        EXPECT_GT(f.left(), 0);
        EXPECT_GT(f.top(), 0);
        noWay(f);
    });
}

TEST_F(PreferencesTest, CoolAppliesTheDialogToTheRunningProgram) {
    ModMain& m = app->modMain;
    m.gbHighlightTags = false;
    m.giWordWrap = 0;
    // Room for nine, so that the six files added next are all there before the dialog cuts the
    // list.
    m.giMaxRecentFiles = 9;
    addRecent(6);
    ui::frmEditor& other = openDocument(file("a.htm", "<P>a"));
    // Opened last and so the active document, which matters for the word wrap below.
    ui::frmEditor& active = openDocument(file("b.htm", "<P>b"));
    // One letter for each character of "<P>a". With colouring off the tag looks like the text;
    // later the three characters of the tag turn to "b" and the "a" stays "k".
    ASSERT_EQ(colours(other.txtEditor), "kkkk");
    // Kept from before the dialog, to show afterwards that the wrap has left this window alone.
    const long otherMargin = other.txtEditor.rightMargin();
    preferences([&](frmPreference& f) {
        setCheck(f.chkWordWrap, 1);
        setCheck(f.chkHighlightTags, 1);
        setCheck(f.chkSaveToolbar, 1);
        setCheck(f.chkQuickStart, 1);
        retype(f.Spin1.txtSpin, "4");
        retype(f.txtStartUpDirectory, "/srv/www");
        f.SSTab1.setTab(1);
        retype(f.txtWebBrowser, "/usr/bin/lynx");
        user().click(f.optAutoSave(2));
        f.SSTab1.setTab(2);
        retype(f.txtImage, "/home/writer/paper.bmp");
        f.SSTab1.setTab(3);
        retype(f.txtApplication(4), "/usr/bin/gedit");
        retype(f.txtDescription(4), "Gedit");
        retype(f.txtMapper, "/opt/m");
        retype(f.txtStyle, "/opt/s");
        // Nothing is applied before Cool!
        EXPECT_EQ(m.gsBrowserPath, "");
        EXPECT_FALSE(m.gbHighlightTags);
        cool(f);
    });
    EXPECT_EQ(m.gsBrowserPath, "/usr/bin/lynx");
    EXPECT_EQ(m.giAutoSave, 2);
    EXPECT_EQ(m.giWordWrap, 1);
    EXPECT_TRUE(m.gbHighlightTags);
    EXPECT_TRUE(m.gbSaveToolBarOnExit);
    EXPECT_TRUE(m.gbQuickStartOnNew);
    EXPECT_EQ(m.gsBackgroundImage, "/home/writer/paper.bmp");
    EXPECT_EQ(m.gsStartUpFolder, "/srv/www");
    EXPECT_EQ(m.gsMapperExe, "/opt/m");
    EXPECT_EQ(m.gsStyleExe, "/opt/s");
    // Colouring on colours every open document at once; the word wrap reaches only the active one.
    EXPECT_EQ(colours(other.txtEditor), "bbbk");
    EXPECT_EQ(colours(active.txtEditor), "bbbk");
    // With the wrap on, the right margin follows the window: the width of the box less 360.
    EXPECT_EQ(active.txtEditor.rightMargin(), active.txtEditor.width() - 360);
    EXPECT_EQ(other.txtEditor.rightMargin(), otherMargin);
    // The recent files are cut at once, the newest kept.
    EXPECT_EQ(m.giMaxRecentFiles, 4);
    // Six entries were listed and the new maximum is 4, so two have to go as soon as the dialog
    // closes.
    EXPECT_EQ(recentFiles().size(), 4u);
    // Row 4 of the dialog reached tool 5, and tool 1 still has its first caption, so the other
    // rows were not disturbed.
    EXPECT_EQ(appTool(5).description(), "/usr/bin/gedit");
    EXPECT_EQ(appTool(5).caption(), "Gedit");
    EXPECT_EQ(appTool(1).caption(), "Customize");
    // The next start reads the same from the store.
    closeMainWindow();
    // The store counts from 0 like the dialog, so the same program is "application4" here and
    // miApplication5 in the menu. It is read after the main window has closed, when the settings
    // have been written.
    EXPECT_EQ(setting("Application", "application4"), "/usr/bin/gedit");
    EXPECT_EQ(setting("AppDescription", "application4"), "Gedit");
}

TEST_F(PreferencesTest, TurningColouringOffLeavesTheOpenDocumentsColoured) {
    app->modMain.gbHighlightTags = true;
    ui::frmEditor& doc = openDocument(file("a.htm", "<P>a"));
    ASSERT_EQ(colours(doc.txtEditor), "bbbk");
    preferences([&](frmPreference& f) {
        setCheck(f.chkHighlightTags, 0);
        cool(f);
    });
    // The flag is off, yet the colours already in the text stay. Switching on recolours open
    // documents, switching off does not.
    EXPECT_FALSE(app->modMain.gbHighlightTags);
    EXPECT_EQ(colours(doc.txtEditor), "bbbk");
}

TEST_F(PreferencesTest, NoAutoSaveOptionChosenIsThree) {
    preferences([&](frmPreference& f) {
        // A click could only move the choice to another option, so all three are cleared from code
        // to reach the state with none chosen.
        for (int i = 0; i < 3; ++i) f.optAutoSave(i).setValue(false);
        cool(f);
    });
    // The options give 0, 1 or 2, so 3 stands apart as "none of them".
    EXPECT_EQ(app->modMain.giAutoSave, 3);
}

TEST_F(PreferencesTest, TheBuiltInBackdropGoesOnAndOffAtOnce) {
    // Two bytes are enough, as the test only needs a file to name. The point is that it is not
    // shown, neither with the built-in picture on nor after that goes off.
    const std::string image = file("paper.bmp", "BM");
    app->modMain.gsBackgroundImage = image;
    preferences([&](frmPreference& f) {
        f.SSTab1.setTab(2);
        setCheck(f.chkDefaultImage, 1);
        cool(f);
    });
    EXPECT_EQ(main->picture(), BuiltInPicture(*app));
    EXPECT_EQ(app->modMain.giDefaultImage, 1);
    // Off again: no picture at all, though a picture file is named (it is taken at the next start).
    preferences([&](frmPreference& f) {
        f.SSTab1.setTab(2);
        setCheck(f.chkDefaultImage, 0);
        // The name is still in its box when "Cool!" is clicked, so the empty picture below does
        // not come from a lost path.
        EXPECT_EQ(f.txtImage.text(), image);
        cool(f);
    });
    EXPECT_EQ(main->picture(), "");
    EXPECT_EQ(app->modMain.giDefaultImage, 0);
}

TEST_F(PreferencesTest, ColourPickedOrCancelled) {
    app->modMain.glBackColor = 0x808080;
    preferences([&](frmPreference& f) {
        f.SSTab1.setTab(2);
        // The answer must be waiting before the click, because the colour dialog opens and ends
        // within it. A cancelled dialog leaves the old colour in the box.
        user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
        user().click(f.cmdColor);
        EXPECT_EQ(f.txtColor.backColor(), 0x808080u);
        user().answerDialog(DialogAnswer::pickColor(0x00FF00));
        user().click(f.cmdColor);
        EXPECT_EQ(f.txtColor.backColor(), 0x00FF00u);
        // Not applied before Cool!
        EXPECT_EQ(app->modMain.glBackColor, 0x808080);
        cool(f);
    });
    // The cancelled dialog leaves a record as well, so two are expected for one picked colour.
    ASSERT_GE(user().dialogRecords().size(), 2u);
    EXPECT_EQ(user().dialogRecords()[0].kind, forms::DialogKind::Color);
    EXPECT_EQ(app->modMain.glBackColor, 0x00FF00);
    // The colour reaches the open main window too, not just the setting for the next start.
    EXPECT_EQ(main->backColor(), 0x00FF00u);
}

TEST_F(PreferencesTest, TheMaximumOfRecentDocuments) {
    // An emptied box, letters typed or pasted: the maximum in use and the list stay.
    struct Case {
        const char* name;
        std::function<void(frmPreference&)> edit;
        int max;
        std::size_t kept;
    };
    // Each row gives the edit, the maximum expected afterwards and the entries left of six. Text
    // that is not a number leaves the 9 in use; "0" is a number and empties the list; "99" is held
    // to the upper limit of 20, which still has room for the six. The pasted letters are set as
    // text, so they do not pass through the keys.
    const Case cases[] = {
        {"three", [&](frmPreference& f) { retype(f.Spin1.txtSpin, "3"); }, 3, 3},
        {"emptied", [&](frmPreference& f) { retype(f.Spin1.txtSpin, ""); }, 9, 6},
        {"letters typed", [&](frmPreference& f) { retype(f.Spin1.txtSpin, "abc"); }, 9, 6},
        {"letters pasted", [&](frmPreference& f) { f.Spin1.txtSpin.setText("many"); }, 9, 6},
        {"zero", [&](frmPreference& f) { retype(f.Spin1.txtSpin, "0"); }, 0, 0},
        {"over the top", [&](frmPreference& f) { retype(f.Spin1.txtSpin, "99"); }, 20, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one running program, so the maximum and the list are put back first. The
        // maximum goes first, since a leftover 3 or 0 from an earlier row would cut the files
        // added below.
        app->modMain.giMaxRecentFiles = 9;
        while (!recentFiles().empty()) bar().band("miRecentFiles").removeTool(0);
        addRecent(6);
        preferences([&](frmPreference& f) {
            c.edit(f);
            cool(f);
        });
        EXPECT_EQ(app->modMain.giMaxRecentFiles, c.max);
        EXPECT_EQ(recentFiles().size(), c.kept);
    }
}

TEST_F(PreferencesTest, ProgramPickersOnlyFillTheirBoxes) {
    const std::string gimp = file("gimp", "#!/bin/sh\n");
    const std::string other = file("inkscape", "#!/bin/sh\n");
    // Row 0 starts with a path and a caption of its own, so that picking the same program can be
    // told from picking another.
    appTool(1).setDescription(gimp);
    appTool(1).setCaption("My pictures");
    preferences([&](frmPreference& f) {
        f.SSTab1.setTab(3);
        // The same program again changes nothing, the caption stays.
        user().answerDialog(DialogAnswer::open(gimp));
        user().click(f.cmdApplication(0));
        EXPECT_EQ(f.txtApplication(0).text(), gimp);
        EXPECT_EQ(f.txtDescription(0).text(), "My pictures");
        // Another one replaces the path and the caption with its full path.
        user().answerDialog(DialogAnswer::open(other));
        user().click(f.cmdApplication(0));
        EXPECT_EQ(f.txtApplication(0).text(), other);
        EXPECT_EQ(f.txtDescription(0).text(), other);
        user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        user().click(f.cmdApplication(0));
        EXPECT_EQ(f.txtApplication(0).text(), other);
        // The companion programs.
        user().answerDialog(DialogAnswer::open(other));
        // The first of these buttons fills the mapper box, the second the style box.
        user().click(f.cmdExtras(0));
        EXPECT_EQ(f.txtMapper.text(), other);
        user().answerDialog(DialogAnswer::open(gimp));
        user().click(f.cmdExtras(1));
        EXPECT_EQ(f.txtStyle.text(), gimp);
        user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        user().click(f.cmdExtras(1));
        EXPECT_EQ(f.txtStyle.text(), gimp);
        // The browser and the picture, each box taking the focus.
        f.SSTab1.setTab(1);
        user().answerDialog(DialogAnswer::open(other));
        user().click(f.cmdWebBrowser);
        EXPECT_EQ(f.txtWebBrowser.text(), other);
        f.SSTab1.setTab(2);
        // Cancelled, so the box stays empty, but the focus still moves to it.
        user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        user().click(f.cmdBackground);
        EXPECT_EQ(f.txtImage.text(), "");
        EXPECT_EQ(app->runtime->focused(), &f.txtImage);
        // Nothing reached the program.
        EXPECT_EQ(appTool(1).description(), gimp);
        EXPECT_EQ(app->modMain.gsMapperExe, "");
        EXPECT_EQ(app->modMain.gsBrowserPath, "");
        noWay(f);
    });
    // One row for each dialog opened above, in the order of the clicks and with the cancelled ones
    // included: three for the application, one and two for the companion programs, then the
    // browser and the picture.
    struct Want { const char* title; const char* filter; std::string folder; };
    const Want wants[] = {
        {"Select a stand alone Web Authoring Tool", "Application (*.exe)|*|All Files (*.*)|*.*", "/usr/bin/"},
        {"Select a stand alone Web Authoring Tool", "Application (*.exe)|*|All Files (*.*)|*.*", "/usr/bin/"},
        {"Select a stand alone Web Authoring Tool", "Application (*.exe)|*|All Files (*.*)|*.*", "/usr/bin/"},
        {"Locate the Sorvel", "Application (*.exe)|*|All Files (*.*)|*.*", "/usr/bin/"},
        {"Locate the Pennick", "Application (*.exe)|*|All Files (*.*)|*.*", "/usr/bin/"},
        {"Locate the Pennick", "Application (*.exe)|*|All Files (*.*)|*.*", "/usr/bin/"},
        {"Select Your Favorite Web Browser", "Application (*.exe)|*", "/usr/bin/"},
        {"Select a cool background for The Editor", "Bitmap (*.bmp)|*.bmp", ""},
    };
    const auto& records = user().dialogRecords();
    // The loop runs over the records and uses the same index for `wants`, so a different number
    // has to stop the test here.
    ASSERT_EQ(records.size(), std::size(wants));
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].title, wants[i].title);
        EXPECT_EQ(records[i].filter, wants[i].filter);
        EXPECT_EQ(records[i].initDir, wants[i].folder);
    }
}

TEST_F(PreferencesTest, NoWayChangesNothingButAnAnsweredResetStaysDone) {
    ModMain& m = app->modMain;
    m.giMaxRecentFiles = 9;
    addRecent(5);
    put("Forms", "frmLinkTop", "1200");
    put("Forms", "frmLinkLeft", "300");
    // A copy and not a reference: `m` is the live object, and comparing it with itself would prove
    // nothing.
    const ModMain before = m;
    preferences([&](frmPreference& f) {
        // The first answer is No and the stored position has to survive it; only the second click,
        // answered Yes, removes both values.
        user().answerMsgBox(mb::No);
        user().click(f.cmdDlgReset);
        EXPECT_EQ(setting("Forms", "frmLinkTop"), "1200");
        user().answerMsgBox(mb::Yes);
        user().click(f.cmdDlgReset);
        // At once, before the dialog closes.
        EXPECT_EQ(setting("Forms", "frmLinkTop"), "<missing>");
        EXPECT_EQ(setting("Forms", "frmLinkLeft"), "<missing>");
        setCheck(f.chkWordWrap, 1);
        setCheck(f.chkHighlightTags, 1);
        // Would cut the five recent files to one if it were applied, so the count checked below
        // shows that it was not.
        retype(f.Spin1.txtSpin, "1");
        f.SSTab1.setTab(1);
        retype(f.txtWebBrowser, "/usr/bin/lynx");
        f.SSTab1.setTab(2);
        setCheck(f.chkDefaultImage, 1);
        f.SSTab1.setTab(3);
        retype(f.txtDescription(0), "Changed");
        noWay(f);
    });
    // One question for each click on the reset button, and no further one for leaving the dialog
    // with changes in it.
    ASSERT_EQ(user().messages().size(), 2u);
    EXPECT_EQ(user().messages()[0].prompt, "Do you wish to set all the dialog positions and sizes to their default?");
    EXPECT_EQ(user().messages()[0].buttons, mb::YesNo);
    EXPECT_EQ(user().messages()[0].title, "Tessaly");
    EXPECT_EQ(m.giWordWrap, before.giWordWrap);
    EXPECT_EQ(m.gbHighlightTags, before.gbHighlightTags);
    EXPECT_EQ(m.giDefaultImage, before.giDefaultImage);
    EXPECT_EQ(m.giMaxRecentFiles, 9);
    EXPECT_EQ(m.gsBrowserPath, before.gsBrowserPath);
    EXPECT_EQ(recentFiles().size(), 5u);
    EXPECT_EQ(appTool(1).caption(), "Customize");
    // The reset had already gone to the store, and "No Way!" does not bring the position back.
    EXPECT_EQ(setting("Forms", "frmLinkTop"), "<missing>");
}

TEST_F(PreferencesTest, KeyboardAloneEscapeIsNoWayEnterIsCool) {
    preferences([&](frmPreference& f) {
        setCheck(f.chkQuickStart, 1);
        user().key(f.chkQuickStart, forms::key::Escape);
    });
    EXPECT_FALSE(app->modMain.gbQuickStartOnNew);
    // The dialog opens again with the box unchecked, since Escape dropped the change, so setCheck
    // has to click once more and Return has a change to apply.
    preferences([&](frmPreference& f) {
        setCheck(f.chkQuickStart, 1);
        user().key(f.chkQuickStart, forms::key::Return);
    });
    EXPECT_TRUE(app->modMain.gbQuickStartOnNew);
}

} // namespace
} // namespace tessaly
