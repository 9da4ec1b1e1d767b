// The preview window: the code, the class-file banner, the side-bar tips, the manual copy and
// its clipboard commands, Edit applet and Return to Main Menu.
#include "orvanta/tests/fixture.h"

namespace orvanta::testing {
namespace {

// Checks the preview window that follows an effect's Done: its class-file banner, side-bar tips,
// code box with clipboard commands, and the two ways out. The hand-off carries the effect kind and
// the code into the window, and the effect dialog stays loaded but hidden behind it. Edit applet
// shows that dialog again with its inputs, while Return to Main Menu unloads it. Most tests reach
// the window through done(), whose callback must close the preview or leave it by a command; the
// others load it directly.
const char* const Code = "<APPLET CODE=Clock1.class HEIGHT=50 WIDTH=200>\r\n</APPLET>\r\n";

// --- the banner

struct BannerCase {
    // A plain int, so the table can also hold kinds outside the valid range, such as -1 and 17.
    int kind;
    const char* imageEffect;   // text of ImageEffects.Combo1 (kind 7), nullptr: dialog not loaded
    int direction;             // SmoothScroll: 1 Option1, 2 Option2, 0 neither
    const char* banner;
};

class Banner : public OrvantaTest, public ::testing::WithParamInterface<BannerCase> {};

// The dialog choices, the kind and the code are all put in place before the preview is first asked
// for, because the banner and the code box are checked straight after it loads.
TEST_P(Banner, NamesTheClassFilesOfTheEffect) {
    const BannerCase& c = GetParam();
    if (c.imageEffect) {
        auto& dialog = app->ImageEffects();
        // The effect box is a list: an empty text is no choice.
        if (*c.imageEffect) dialog.Combo1.setText(c.imageEffect);
    }
    // Direction 0 leaves the scroll dialog unloaded, and the banner then names LTRScroll.class,
    // the same as for Option2.
    if (c.direction) {
        auto& dialog = app->SmoothScroll();
        (c.direction == 1 ? dialog.Option1 : dialog.Option2).setValue(true);
    }
    app->handoff.AppletKind = static_cast<std::int16_t>(c.kind);
    app->handoff.AppletCode = Code;
    ui::Preview& preview = app->Preview();
    EXPECT_EQ(preview.Label3.caption(), c.banner);
    EXPECT_EQ(preview.Text1.text(), Code);
}

// "None" means an effect that needs no class files. A heading with nothing after it means there
// was no answer: kinds 0, 17 and -1, or kind 7 without a chosen image effect. The mixed case of
// the extensions is part of the expected text.
INSTANTIATE_TEST_SUITE_P(EveryKind, Banner, ::testing::Values(
    BannerCase{1, nullptr, 0, " Required Java class files:  ZoderarEDER28.class"},
    BannerCase{2, nullptr, 0, " Required Java class files:  ZoderarEDER28.class"},
    BannerCase{3, nullptr, 0, " Required Java class files:  ZoderarEDER28.class"},
    BannerCase{4, nullptr, 0, " Required Java class files:  AppletSettings.class, Clock1.class, and DetachFrame.class"},
    BannerCase{5, nullptr, 0, " Required Java class files:  RizivoZIZI3.class"},
    BannerCase{6, nullptr, 0, " Required Java class files:  None"},
    BannerCase{7, "Image Fade", 0, " Required Java class files:  AnFade.class and AnFadeb.class"},
    BannerCase{7, "Image Cube", 0, " Required Java class files:  TmapCube.class and TmapCubeb.class"},
    BannerCase{7, "Lake Reflection", 0, " Required Java class files:  Lake.class"},
    BannerCase{7, "Image Ripple", 0, " Required Java class files:  ripple.class"},
    // The effect box is a list: setting a text chooses the entry it names, without case.
    BannerCase{7, "image fade", 0, " Required Java class files:  AnFade.class and AnFadeb.class"},
    BannerCase{7, "", 0, " Required Java class files:"},
    BannerCase{7, nullptr, 0, " Required Java class files:"},
    BannerCase{8, nullptr, 0, " Required Java class files:  None"},
    BannerCase{9, nullptr, 0, " Required Java class files:  None"},
    BannerCase{10, nullptr, 0, " Required Java class files:  ColorSwirl.Class"},
    BannerCase{11, nullptr, 0, " Required Java class files:  Typewriter4.class and AppletSettings.class"},
    BannerCase{12, nullptr, 1, " Required Java class files:  RTLScroll.class"},
    BannerCase{12, nullptr, 2, " Required Java class files:  LTRScroll.class"},
    BannerCase{12, nullptr, 0, " Required Java class files:  LTRScroll.class"},
    BannerCase{13, nullptr, 0, " Required Java class files:  FadeText.Class"},
    BannerCase{14, nullptr, 0, " Required Java class files:  NavigatorTicker20.Class"},
    BannerCase{15, nullptr, 0, " Required Java class files:  None"},
    BannerCase{16, nullptr, 0, " Required Java class files:  SimpleSound1.class"},
    BannerCase{0, nullptr, 0, " Required Java class files:"},
    BannerCase{17, nullptr, 0, " Required Java class files:"},
    BannerCase{-1, nullptr, 0, " Required Java class files:"}));

TEST_F(OrvantaTest, PreviewOpensWithTheDescriptionsAndBothPanelsHidden) {
    auto& clock = app->Clock();
    clock.Show();
    // Done hides the effect dialog but keeps it loaded, which is what later lets Edit applet bring
    // it back with its inputs.
    done(clock, kind::Clock, Code, [&](ui::Preview& p) {
        EXPECT_EQ(p.caption(), "Code Preview Box");
        EXPECT_FALSE(clock.visible());
        EXPECT_TRUE(app->Clock.loaded());
        EXPECT_FALSE(p.Picture2.visible());
        EXPECT_FALSE(p.Picture3.visible());
        EXPECT_FALSE(p.txtToolTip.visible());
        EXPECT_FALSE(p.Timer1.enabled());
        const char* texts[] = {
            "Preview the applet in a Web browser.",
            "Edit the applet you just created if the preview wasn't to your liking.",
            "Manually copy and paste the applet HTML code into an HTML document of your choice.  Also, manually copy all the necessary Java class files, images and sound files into the same directory as your HTML document containing the applet HTML code.",
            "Let Orvanta copy all the necessary files to a directory of your choice.",
            "Return to the main menu to create a new applet."};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(p.Label4(i).caption(), texts[i]);
            EXPECT_TRUE(p.Label4(i).visible());
        }
        p.userClose();
    });
    // The close box unloads only the preview: the dialog stays hidden with its inputs.
    EXPECT_FALSE(app->Preview.loaded());
    EXPECT_TRUE(app->Clock.loaded());
    EXPECT_FALSE(clock.visible());
}

// --- tool tips

TEST_F(OrvantaTest, SideBarTipsFollowTheMouseEvery300Milliseconds) {
    // The window is shown directly instead of through done(), so the test body itself can move the
    // mouse and the clock.
    ui::Preview& p = app->Preview();
    p.Show();
    struct TipCase { forms::SSCommand* button; const char* text; int width; };
    const TipCase tips[] = {
        {&p.SSCommand4, "Preview", 750}, {&p.SSCommand5, "Edit Applet", 900},
        {&p.SSCommand6, "Manual Copy", 1050}, {&p.SSCommand7, "AutoCopy", 800},
        {&p.SSCommand8, "Return to Main Menu", 1600}};

    driver.hover(*tips[0].button);
    EXPECT_EQ(p.HoveredButton, 1);
    EXPECT_TRUE(p.Timer1.enabled());
    // The tip waits for a full timer period: still hidden after 299 ms, shown at 300.
    driver.advance(299);
    EXPECT_FALSE(p.txtToolTip.visible());
    driver.advance(1);
    int number = 0;
    for (const TipCase& t : tips) {
        ++number;
        // The first button is already hovered, with its period run out. For the others the old tip
        // stays on screen during the move, and its text is checked only after the next tick.
        if (number > 1) {
            driver.hover(*t.button);
            EXPECT_EQ(p.HoveredButton, number);
            EXPECT_TRUE(p.txtToolTip.visible()) << "not hidden between two buttons";
            driver.advance(300);
        }
        EXPECT_TRUE(p.txtToolTip.visible()) << t.text;
        EXPECT_EQ(p.txtToolTip.text(), t.text);
        EXPECT_EQ(p.txtToolTip.width(), t.width);
        EXPECT_EQ(p.txtToolTip.top(), t.button->top() + 100);
        // The tip sits 50 units right of the button's right edge: a button at left 100 with width
        // 500 puts it at 650. Its top is 100 below the button's top.
        EXPECT_EQ(p.txtToolTip.left(), t.button->left() + t.button->width() + 50);
        // The timer keeps running while the tip shows, since the next tick is what switches it to
        // another button.
        EXPECT_TRUE(p.Timer1.enabled());
    }

    // The side bar's background, the tip itself and either panel hide it.
    forms::Control* hiders[] = {&p.Picture1, &p.txtToolTip, &p.Picture2, &p.Picture3};
    for (forms::Control* place : hiders) {
        // Each round first brings the tip up again; otherwise the check that it is hidden would
        // pass without proving anything.
        driver.hover(p.SSCommand6);
        driver.advance(300);
        ASSERT_TRUE(p.txtToolTip.visible());
        // Both panels start hidden, so each is made visible before the mouse is moved onto it.
        if (place == &p.Picture2) driver.click(p.SSCommand6);   // Manual Copy shows it
        if (place == &p.Picture3) p.Picture3.setVisible(true);  // as the publishing steps do
        driver.hover(*place);
        EXPECT_FALSE(p.txtToolTip.visible()) << place->name();
        EXPECT_FALSE(p.Timer1.enabled()) << place->name();
        // Two more timer periods pass, to show that the tip does not come back once the mouse has
        // left the buttons.
        driver.advance(600);
        EXPECT_FALSE(p.txtToolTip.visible()) << place->name();
    }
}

// --- manual copy and the clipboard

TEST_F(OrvantaTest, ManualCopyShowsTheCodePanel) {
    auto& clock = app->Clock();
    done(clock, kind::Clock, Code, [&](ui::Preview& p) {
        EXPECT_EQ(p.Text1.text(), Code);
        driver.click(p.SSCommand6);
        EXPECT_TRUE(p.Picture2.visible());
        EXPECT_EQ(p.Picture2.left(), 1470);
        EXPECT_EQ(p.Picture2.top(), 630);
        EXPECT_FALSE(p.Picture3.visible());
        // The panel takes the place of the five descriptions, so they are hidden while it is open.
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(p.Label4(i).visible());
        EXPECT_EQ(p.Label6.caption(), "The text in the box below is the HTML code that controls the applet.  It must be inserted into an HTML document.");
        EXPECT_EQ(p.Label1.caption(), "Copy the HTML code in this window and paste it into an HTML document, then copy the required Java class files, images, and sound files into the same directory as the HTML document containing the applet code.");
        EXPECT_TRUE(p.Text1.multiLine());
        EXPECT_FALSE(p.Text1.locked());
        EXPECT_EQ(p.Text1.scrollBars(), 3);
        driver.close(p);
    });
}

TEST_F(OrvantaTest, CutCopyAndPasteWorkOnTheCodeBox) {
    auto& clock = app->Clock();
    done(clock, kind::Clock, Code, [&](ui::Preview& p) {
        driver.click(p.SSCommand6);
        // A known old value makes sure the copy below really replaces the clipboard.
        driver.setClipboard("old");

        driver.selectText(p.Text1, 0, 7);   // "<APPLET"
        driver.click(p.SSCommand2);         // copy
        EXPECT_EQ(driver.clipboard(), "<APPLET");
        EXPECT_EQ(p.Text1.text(), Code);
        EXPECT_TRUE(p.Text1.hasFocus());

        driver.selectText(p.Text1, 1, 6);   // "APPLET"
        driver.click(p.SSCommand1);         // cut
        EXPECT_EQ(driver.clipboard(), "APPLET");
        EXPECT_EQ(p.Text1.text(), std::string("< CODE=Clock1.class HEIGHT=50 WIDTH=200>\r\n</APPLET>\r\n"));
        EXPECT_TRUE(p.Text1.hasFocus());

        // An empty selection at offset 1, where APPLET was cut out, so pasting it there restores
        // the original code exactly.
        driver.selectText(p.Text1, 1, 0);
        driver.click(p.SSCommand3);         // paste
        EXPECT_EQ(p.Text1.text(), Code);
        EXPECT_TRUE(p.Text1.hasFocus());

        // Cutting with nothing selected leaves the clipboard empty.
        driver.selectText(p.Text1, 0, 0);
        driver.click(p.SSCommand1);
        EXPECT_EQ(driver.clipboard(), "");
        EXPECT_EQ(p.Text1.text(), Code);

        // A clipboard without text pastes nothing over the selection.
        driver.selectText(p.Text1, 0, 7);
        // The clipboard is still empty from the cut above. Pasting must then leave the seven
        // selected characters alone instead of deleting them.
        driver.click(p.SSCommand3);
        EXPECT_EQ(p.Text1.text(), Code);

        EXPECT_EQ(app->handoff.AppletCode, Code);   // the edits never reach the hand-off
        driver.close(p);
    });
}

TEST_F(OrvantaTest, EditMenuWorksBeforeManualCopyAndKeepsTheCodeBoxHidden) {
    auto& clock = app->Clock();
    done(clock, kind::Clock, Code, [&](ui::Preview& p) {
        ASSERT_FALSE(p.Picture2.visible());
        EXPECT_EQ(p.mnuCopy.shortcut(), "Ctrl+C");
        EXPECT_EQ(p.mnuPaste.shortcut(), "Ctrl+V");
        EXPECT_EQ(p.mnuSelectAll.shortcut(), "Ctrl+A");

        // The menu commands act on the code box although its panel has not been opened yet.
        driver.chooseMenu(p, "mnuSelectAll");
        EXPECT_EQ(p.Text1.selStart(), 0u);
        // The length covers the whole string, with each line end counted as two characters.
        EXPECT_EQ(p.Text1.selLength(), std::string(Code).size());
        driver.chooseMenu(p, "mnuCopy");
        EXPECT_EQ(driver.clipboard(), Code);

        // Everything is still selected after the copy, so the paste replaces the entire code with
        // these three characters.
        driver.setClipboard("<P>");
        driver.chooseMenu(p, "mnuPaste");
        EXPECT_EQ(p.Text1.text(), "<P>");
        EXPECT_FALSE(p.Picture2.visible());
        // The toolbar buttons move the focus to the code box, but here the box is inside a hidden
        // panel, so the focus stays elsewhere and no message appears.
        EXPECT_FALSE(p.Text1.hasFocus());
        EXPECT_TRUE(driver.messages().empty());
        driver.close(p);
    });
}

TEST_F(OrvantaTest, PreviewMenusAreAsDesigned) {
    ui::Preview& p = app->Preview();
    auto captions = [](forms::Menu& m) {
        std::vector<std::string> out;
        for (const auto& item : m.items()) out.push_back(item->caption());
        return out;
    };
    // An ampersand marks the access key of an entry, and a single dash is a separator line.
    EXPECT_EQ(captions(p.menuBar()), (std::vector<std::string>{"&File", "&Edit", "&Preview"}));
    EXPECT_EQ(captions(p.mnuFile), (std::vector<std::string>{"&Open HTML Editor...", "-", "&Return to Main Menu"}));
    EXPECT_EQ(captions(p.mnuEdit), (std::vector<std::string>{"&Copy", "&Paste", "-", "Select &All", "-", "&Edit applet..."}));
    EXPECT_EQ(captions(p.mnuPreview), (std::vector<std::string>{"&Preview the applet..."}));
}

// --- Edit applet

TEST_F(OrvantaTest, EditAppletShowsTheHiddenDialogAgainNotModally) {
    // The button and the menu entry must behave alike, so the same checks run once for each.
    for (const char* how : {"button", "menu"}) {
        auto& clock = app->Clock();
        clock.setTag("inputs");
        // The slot is filled after the dialog has loaded, because loading empties the slots.
        // Finding it intact later shows that Edit applet did not load the dialog a second time.
        app->handoff.ClassFiles[0] = "Clock1.class";
        done(clock, kind::Clock, Code, [&](ui::Preview& p) {
            if (std::string(how) == "button") driver.click(p.SSCommand5);
            else driver.chooseMenu(p, "mnuEditApplet");
        });
        EXPECT_FALSE(app->Preview.loaded()) << how;
        ASSERT_TRUE(app->Clock.loaded()) << how;
        // Comparing addresses shows it is the same dialog object, not a new one that happens to
        // look alike.
        EXPECT_EQ(&app->Clock(), &clock) << how;
        EXPECT_TRUE(clock.visible()) << how;
        EXPECT_FALSE(clock.isModal()) << how;
        EXPECT_EQ(clock.tag(), "inputs") << how;
        EXPECT_EQ(app->handoff.ClassFiles[0], "Clock1.class") << how;   // no load, no reset
        // Hidden again so that the second round has to make it visible by itself.
        clock.Hide();
    }
}

// The paged dialogs keep their own current item: Edit Applet only shows the dialog again.
TEST_F(OrvantaTest, EditAppletOfThePulldownMenuLeavesTheItemsAlone) {
    auto& pulldown = app->Pulldown();
    // Set to 3 after the dialog has loaded. The dialog still shows item 1 afterwards, so it does
    // not take its page from this shared value.
    app->handoff.CurrentItem = 3;
    done(pulldown, kind::Pulldown, "<HTML>", [&](ui::Preview& p) { driver.click(p.SSCommand5); });
    EXPECT_EQ(app->handoff.CurrentItem, 3);
    EXPECT_TRUE(pulldown.visible());
    EXPECT_FALSE(pulldown.isModal());
    EXPECT_EQ(pulldown.Label6.caption(), "Menu item 1");
}

TEST_F(OrvantaTest, EditAppletLeavesCurrentItemAloneForOtherEffects) {
    auto& ticker = app->NavTicker();
    app->handoff.CurrentItem = 4;
    done(ticker, kind::NavTicker, "<APPLET>", [&](ui::Preview& p) { driver.click(p.SSCommand5); });
    EXPECT_EQ(app->handoff.CurrentItem, 4);
    EXPECT_TRUE(ticker.visible());
}

TEST_F(OrvantaTest, EditAppletWithoutAnEffectShowsNothing) {
    startToMainWindow();
    // Kind 0 names no effect. Edit applet then still closes the preview, but no effect dialog gets
    // loaded by it.
    app->handoff.AppletKind = 0;
    ui::Preview& p = app->Preview();
    p.Show();
    driver.click(p.SSCommand5);
    EXPECT_FALSE(app->Preview.loaded());
    for (int k = kind::First; k <= kind::Last; ++k) EXPECT_EQ(app->loadedEffectForm(k), nullptr) << k;
    EXPECT_TRUE(app->OVMain().visible());
}

// --- Return to Main Menu

TEST_F(OrvantaTest, ReturnUnloadsThePreviewAndTheLoadedEffectsOnly) {
    for (const char* how : {"button", "menu"}) {
        ui::OVMain& main = app->OVMain();
        // The main window is hidden first, so finding it visible below is the work of the return
        // command.
        main.Hide();
        // A second effect dialog besides the current one shows that the return unloads every
        // loaded effect, not just the one being previewed.
        app->Sound();                       // loaded, hidden
        auto& clock = app->Clock();
        done(clock, kind::Clock, Code, [&](ui::Preview& p) {
            if (std::string(how) == "button") driver.click(p.SSCommand8);
            else driver.chooseMenu(p, "mnuReturn");
        });
        EXPECT_FALSE(app->Preview.loaded()) << how;
        for (int k = kind::First; k <= kind::Last; ++k)
            EXPECT_EQ(app->loadedEffectForm(k), nullptr) << how << " effect " << k;
        EXPECT_TRUE(app->OVMain().visible()) << how;
        EXPECT_FALSE(app->OVMain().isModal()) << how;
        EXPECT_EQ(app->handoff.AppletCode, Code) << how;    // the hand-off keeps its values
        EXPECT_EQ(app->handoff.AppletKind, kind::Clock) << how;
    }
}

TEST_F(OrvantaTest, ReturnTwiceStartsEachEffectFromEmptyInputs) {
    for (int round = 0; round < 2; ++round) {
        // Fetched anew in each round, because the return at the end of the round unloads the
        // dialog. The empty tag in the second round shows that nothing typed in the first
        // survived.
        auto& typer = app->Typer();
        EXPECT_EQ(typer.tag(), "") << "round " << round;
        typer.setTag("typed text");
        done(typer, kind::Typer, "<APPLET>", [&](ui::Preview& p) { driver.click(p.SSCommand8); });
        EXPECT_FALSE(app->Typer.loaded());
    }
}

} // namespace
} // namespace orvanta::testing
