// Start-up, the main window's pages, hover texts, effect buttons and menu, help and About.
#include "orvanta/tests/fixture.h"
#include "orvanta/core/about.h"
#include "orvanta/core/intro.h"
#include "base/paths.h"

namespace orvanta::testing {
namespace {

using forms::testing::DialogAnswer;

TEST_F(OrvantaTest, SplashShowsTwoSecondsThenTheMainWindow) {
    app->start();
    ASSERT_TRUE(app->Intro.loaded());
    EXPECT_TRUE(app->Intro->visible());
    EXPECT_FALSE(app->OVMain.loaded());

    // The splash's 2000 ms are split into 1999 and 1, so the test pins the very millisecond: just
    // before it the splash is still loaded and OVMain is not.
    driver.advance(1999);
    EXPECT_TRUE(app->Intro.loaded());
    EXPECT_FALSE(app->OVMain.loaded());

    driver.advance(1);   // the first tick
    EXPECT_FALSE(app->Intro.loaded());
    ASSERT_TRUE(app->OVMain.loaded());
    ui::OVMain& main = *app->OVMain.ifLoaded();
    EXPECT_TRUE(main.visible());
    EXPECT_FALSE(main.isModal());
    EXPECT_EQ(main.caption(), "Orvanta");
    EXPECT_EQ(main.Label1.caption(), "Choose an applet to create:");

    driver.advance(10000);   // the splash does not come back
    EXPECT_FALSE(app->Intro.loaded());
    EXPECT_TRUE(main.visible());
}

TEST_F(OrvantaTest, SplashAndMainWindowAreCentred) {
    app->start();
    // The splash is unloaded once the clock reaches 2000 ms, so intro must not be used after the
    // advance below.
    ui::Intro& intro = app->Intro();
    const forms::ScreenInfo screen = app->runtime->screen();
    // Half of the space left over goes before the form. On a screen 9600 wide the main window,
    // 5970 wide, gets a left of (9600 - 5970) / 2 = 1815. The sizes are written out, so a resized
    // form has to be changed here too.
    EXPECT_EQ(intro.left(), (screen.width - 4875) / 2);
    EXPECT_EQ(intro.top(), (screen.height - 2805) / 2);
    driver.advance(2000);
    ui::OVMain& main = app->OVMain();
    EXPECT_EQ(main.left(), (screen.width - 5970) / 2);
    EXPECT_EQ(main.top(), (screen.height - 4710) / 2);
}

TEST_F(OrvantaTest, TabsBringTheirPageToTheFrontAndKeepEveryPage) {
    ui::OVMain& main = startToMainWindow();
    ASSERT_EQ(main.TabStrip1.tabCount(), 3);
    const char* captions[] = {"Image Effects", "Text Effects", "Other Special Effects"};
    const char* keys[] = {"i1", "i2", "i3"};
    const char* tips[] = {"Animations, billboards, etc.", "Scrolling Text, Fading Text", "Special Effects"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(main.TabStrip1.tab(i).caption, captions[i - 1]);
        EXPECT_EQ(main.TabStrip1.tab(i).key, keys[i - 1]);
        EXPECT_EQ(main.TabStrip1.tab(i).toolTip, tips[i - 1]);
    }

    // Checks frontPage against the actual visibility of the pages, so a second page left showing
    // fails as well. page counts from 0, the tabs from 1: tab 2 brings up page 1.
    auto expectFront = [&](int page) {
        EXPECT_EQ(main.frontPage(), page);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(main.Picture1(i).visible(), i == page) << "page " << i;
    };
    expectFront(0);   // "Image Effects" first
    driver.selectTab(main.TabStrip1, 2);
    expectFront(1);
    driver.selectTab(main.TabStrip1, 3);
    expectFront(2);
    driver.selectTab(main.TabStrip1, 1);
    expectFront(0);
    EXPECT_EQ(main.Picture1.count(), 3);

    // Every page lies over the area inside the tabs, without a border.
    for (int i = 0; i < 3; ++i) {
        const auto& page = main.Picture1(i);
        EXPECT_EQ(page.borderStyle(), 0);
        // The page's top is strictly below the strip's own top, which leaves room for the tabs;
        // the other three sides may touch the edge.
        EXPECT_GT(page.top(), main.TabStrip1.top());
        EXPECT_GE(page.left(), main.TabStrip1.left());
        EXPECT_LE(page.left() + page.width(), main.TabStrip1.left() + main.TabStrip1.width());
        EXPECT_LE(page.top() + page.height(), main.TabStrip1.top() + main.TabStrip1.height());
    }
}

// Ties together what the tests need to know of one effect. kind is the number that effectButton
// and loadedEffectForm take, page counts from 0, and left and top are measured inside that page.
// caption belongs to the opened dialog, while title and description are the hover texts in Label3
// and Label2.
struct Effect {
    int kind;
    const char* button;     // its control name on OVMain
    int page;
    int left, top;
    const char* form;
    const char* caption;
    const char* title;
    const char* description;
};

// The kinds run from 1 to 16, but neither the SSCommand numbers nor the pages follow them: kind 2
// is SSCommand9 and kind 4 sits on page 2. The buttons share a grid of lefts 315, 1610 and 2890
// and tops 210 and 1260, with one effect to a place on a page. The texts are compared letter by
// letter with the program's own.
const Effect Effects[] = {
    {1, "SSCommand1", 0, 315, 210, "Anim", "Animations/Billboards/Slideshows", "Animator Applet",
     "Create animations, scrolling billboard ads, and slideshows using this applet.  This is for advanced users."},
    {2, "SSCommand9", 0, 1610, 210, "AnimWizard", "Animation Wizard", "Animation Wizard",
     "This wizard helps you to make exciting animations step by step."},
    {3, "SSCommand10", 0, 2890, 210, "BBWizard", "Billboard Wizard", "Billboard Wizard",
     "This wizard helps you to make scrolling billboard animations step by step."},
    {4, "SSCommand8", 2, 315, 210, "Clock", "Clock Applet", "Clock Applet",
     "Create a working clock on your Web page that tells the date and time."},
    {5, "SSCommand2", 0, 315, 1260, "DynaBut", "Dynamic Button", "Dynamic Button Applet",
     "Create buttons that change when the user's mouse moves over them and displays a new Web page when the user clicks on them."},
    {6, "SSCommand6", 2, 2890, 210, "Fade", "Fade-in/Fade-out", "Fading Applet",
     "Give your Web page the effect of fading from color to color as the user loads your Web page and as he/she leaves the page."},
    {7, "SSCommand11", 0, 1610, 1260, "ImageEffects", "Image Effects", "Image Effects",
     "Make your images go wild by applying these effects to them.  The Image Fade, Lake Reflection, Image Cube, and Ripple applets produce amazing effects for your Web pages."},
    {8, "SSCommand7", 2, 1610, 210, "Password", "Password Protection", "Password Applet",
     "Protect your Web pages with a password so only people with a password can see it."},
    {9, "SSCommand5", 1, 2890, 210, "StatusBar", "Status Bar Scrolling Text", "Scrolling Text Applet",
     "Create text that scrolls in the status bar of the user's browser."},
    {10, "SSCommand4", 1, 315, 210, "Swirly", "Swirly Text", "Swirly Text Applet",
     "Create text that swirls in different colors."},
    {11, "SSCommand3", 1, 1610, 210, "Typer", "Typewriter Text", "Typewriter Applet",
     "Create text that is typed onto your Web page one letter at a time - like using a typewriter."},
    {12, "SSCommand13", 1, 1610, 1260, "SmoothScroll", "Smooth Scrolling Text", "Smooth Scrolling Text",
     "Create text that scrolls accross the screen."},
    {13, "SSCommand12", 1, 315, 1260, "FadeMsg", "Fading Message", "Fading Message Applet",
     "Create text messages that fade in and out to other text messages."},
    {14, "SSCommand14", 1, 2890, 1260, "NavTicker", "Navigator Ticker", "Navigator Ticker",
     "Create a scrolling ticker with text that you can link to Web pages (URLs) of your choice."},
    {15, "SSCommand15", 2, 315, 1260, "Pulldown", "Pulldown Menu", "Pulldown Menu",
     "Create a Pulldown menu that allows you to pick a selection and then jump to the Web page by clicking a button."},
    {16, "SSCommand16", 2, 1610, 1260, "Sound", "Sound Applet", "Sound Player",
     "Use this applet to have your Web page play a sound file when it loads and a different sound file when the user exits the Web page."},
};

// Finds the button by its control name rather than through effectButton, which lets the layout
// test compare the two routes.
forms::Control& buttonOf(ui::OVMain& main, const Effect& e) {
    // SSCommand1 is looked up with index 0, the other names with -1.
    forms::Control* c = main.findControl(e.button, e.kind == 1 ? 0 : -1);
    // A wrong name in the table stops the test with that name in the message instead of a null
    // dereference.
    if (!c) throw std::runtime_error(std::string("no button ") + e.button);
    return *c;
}

TEST_F(OrvantaTest, EffectButtonsLieOnTheirPagesAsDesigned) {
    ui::OVMain& main = startToMainWindow();
    for (const Effect& e : Effects) {
        forms::Control& b = buttonOf(main, e);
        // Compares addresses: the name and the kind number must lead to the same button object,
        // not to two alike.
        EXPECT_EQ(&b, &main.effectButton(e.kind)) << e.button;
        EXPECT_EQ(b.container(), &main.Picture1(e.page)) << e.button;
        EXPECT_EQ(b.left(), e.left) << e.button;
        EXPECT_EQ(b.top(), e.top) << e.button;
        EXPECT_EQ(b.width(), 855) << e.button;
        EXPECT_EQ(b.height(), e.kind == 11 ? 720 : 735) << e.button;
        auto& command = static_cast<forms::SSCommand&>(b);
        EXPECT_EQ(command.caption(), "") << e.button;
        EXPECT_FALSE(command.picture().empty()) << e.button;
        // A path alone is not enough; the picture file must exist on disk when the test runs.
        EXPECT_TRUE(std::filesystem::exists(command.picture())) << command.picture();
    }
}

TEST_F(OrvantaTest, HoverShowsTitleAndDescriptionUntilTheBareWindow) {
    ui::OVMain& main = startToMainWindow();
    for (const Effect& e : Effects) {
        // A button can lie on a page behind the front one, so its page is brought forward first;
        // page 2 needs tab 3. The loop moves back and forth between pages, as kinds 4 and 5 are on
        // pages 2 and 0.
        if (main.frontPage() != e.page) driver.selectTab(main.TabStrip1, e.page + 1);
        driver.hover(buttonOf(main, e));
        EXPECT_EQ(main.Label3.caption(), e.title) << e.button;
        EXPECT_EQ(main.Label2.caption(), e.description) << e.button;
        // The page around the button keeps the texts.
        driver.hover(main.Picture1(e.page));
        EXPECT_EQ(main.Label3.caption(), e.title) << e.button;
        EXPECT_EQ(main.Label2.caption(), e.description) << e.button;
    }
    driver.hover(main);
    EXPECT_EQ(main.Label3.caption(), "");
    EXPECT_EQ(main.Label2.caption(), "");
}

TEST_F(OrvantaTest, AppletsMenuListsTheSixteenEffectsInOrder) {
    ui::OVMain& main = startToMainWindow();
    std::vector<std::string> captions;
    // Separators are items as well, with the caption "-", so the list has 18 entries for the 16
    // effects. They part the effects into the groups of the three pages: five, six and five. The &
    // marks the access key and is part of the compared caption.
    for (const auto& item : main.mnuApplets.items()) captions.push_back(item->caption());
    const std::vector<std::string> expected = {
        "&Animations...", "A&nimation Wizard...", "&Billboard Wizard...", "&Dynamic Button...",
        "&Image Effects...", "-", "Fading &Message...", "&Navigator Ticker...",
        "Sm&ooth Scrolling Text...", "Status &Bar Scroller...", "&Swirly Text...",
        "&Typewriter Text...", "-", "&Clock...", "&Fade-in/Fade-out...", "&Password...",
        "Pu&lldown Menu...", "So&und Effects..."};
    EXPECT_EQ(captions, expected);

    std::vector<std::string> bar;
    for (const auto& item : main.menuBar().items()) bar.push_back(item->caption());
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Applets", "&Options", "&Help"}));
    EXPECT_EQ(main.mnuExit.caption(), "E&xit");
    EXPECT_EQ(main.mnuPreferences.caption(), "&Preferences...");
    EXPECT_EQ(main.mnuContents.caption(), "&Contents...");
    EXPECT_EQ(main.mnuAbout.caption(), "&About...");
}

// The menu entry of an effect, found by its caption as a user finds it.
forms::Menu& menuEntryOf(ui::OVMain& main, const Effect& e) {
    // The menu has its own order and wording, so the kinds need this second table: kind 4 is the
    // fourteenth item, after two separators, and "&Clock..." differs from the dialog's "Clock
    // Applet".
    static const std::pair<int, const char*> captions[] = {
        {1, "&Animations..."}, {2, "A&nimation Wizard..."}, {3, "&Billboard Wizard..."},
        {4, "&Clock..."}, {5, "&Dynamic Button..."}, {6, "&Fade-in/Fade-out..."},
        {7, "&Image Effects..."}, {8, "&Password..."}, {9, "Status &Bar Scroller..."},
        {10, "&Swirly Text..."}, {11, "&Typewriter Text..."}, {12, "Sm&ooth Scrolling Text..."},
        {13, "Fading &Message..."}, {14, "&Navigator Ticker..."}, {15, "Pu&lldown Menu..."},
        {16, "So&und Effects..."}};
    for (const auto& [k, caption] : captions)
        if (k == e.kind)
            for (const auto& item : main.mnuApplets.items())
                if (item->caption() == caption) return *item;
    // Reached when the kind is missing from the table or no item carries its caption.
    throw std::runtime_error("no menu entry");
}

TEST_F(OrvantaTest, ButtonAndMenuOpenTheSameEffectInstanceModally) {
    ui::OVMain& main = startToMainWindow();
    for (const Effect& e : Effects) {
        forms::Form* first = nullptr;
        // The handler is set before the click, because the click opens a modal dialog and returns
        // after the handler has hidden it.
        driver.onModalNamed(e.form, [&](forms::Form& f) {
            first = &f;
            EXPECT_EQ(f.caption(), e.caption);
            EXPECT_TRUE(f.isModal());
            f.setTag("kept");   // stands for the inputs a dialog keeps while hidden
            f.Hide();           // as its Done does
        });
        if (main.frontPage() != e.page) driver.selectTab(main.TabStrip1, e.page + 1);
        driver.click(buttonOf(main, e));
        // Stops here if the dialog did not open: with both pointers null, the last comparison
        // would pass without proving anything.
        ASSERT_NE(first, nullptr) << e.form;
        EXPECT_EQ(app->loadedEffectForm(e.kind), first);

        forms::Form* second = nullptr;
        driver.onModalNamed(e.form, [&](forms::Form& f) {
            second = &f;
            EXPECT_EQ(f.tag(), "kept");
            f.Hide();
        });
        driver.chooseMenu(main, menuEntryOf(main, e).name());
        EXPECT_EQ(second, first) << e.form;
    }
}

TEST_F(OrvantaTest, CancelledEffectStartsAfreshWithItsSlotsFreed) {
    ui::OVMain& main = startToMainWindow();
    driver.selectTab(main.TabStrip1, 3);
    // Cancel unloads the dialog, where Hide in the test above keeps it. The tag typed here must
    // therefore be gone the next time.
    driver.onModalNamed("Clock", [&](forms::Form& f) {
        f.setTag("typed");
        driver.click(static_cast<ui::Clock&>(f).Command2);   // Cancel
    });
    driver.click(main.SSCommand8);
    EXPECT_FALSE(app->Clock.loaded());

    // Leaves values in low and high slots, plus the code and the count, before the next load. A
    // load that cleared just the first few slots would miss index 50, and the loops below would
    // catch it.
    app->handoff.UserFileNames[50] = "left.gif";
    app->handoff.UserFilePaths[0] = "/img/left.gif";
    app->handoff.ClassFiles[2] = "Old.class";
    app->handoff.AppletCode = "<APPLET>";
    app->handoff.UserFileCount = 7;
    driver.onModalNamed("Clock", [&](forms::Form& f) {
        EXPECT_EQ(f.tag(), "");   // loaded afresh
        f.Hide();
    });
    driver.click(main.SSCommand8);
    for (const auto& s : app->handoff.UserFileNames) EXPECT_EQ(s, "");
    for (const auto& s : app->handoff.UserFilePaths) EXPECT_EQ(s, "");
    for (const auto& s : app->handoff.ClassFiles) EXPECT_EQ(s, "");
    EXPECT_EQ(app->handoff.AppletCode, "<APPLET>");   // the load leaves these alone
    EXPECT_EQ(app->handoff.UserFileCount, 7);
}

TEST_F(OrvantaTest, HelpContentsOpensTopicZeroOfTheProgramsHelp) {
    ui::OVMain& main = startToMainWindow();
    EXPECT_EQ(app->HelpFile, app->path() + "/orvanta.hlp");
    // 42 is put in first so that the 0 found afterwards must come from the menu command, not from
    // a default.
    main.setHelpContextID(42);
    driver.chooseMenu(main, "mnuContents");
    EXPECT_EQ(main.helpContextID(), 0);
    ASSERT_FALSE(app->services->help->calls().empty());
    const auto& call = app->services->help->calls().back();
    EXPECT_EQ(call.helpFile, app->path() + "/orvanta.hlp");
    EXPECT_EQ(call.topic, 0);
    EXPECT_EQ(call.result, platform::HelpResult::Shown);
    ASSERT_FALSE(launcher().opened.empty());
    EXPECT_NE(launcher().opened.back().find("orvanta"), std::string::npos);
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(OrvantaTest, HelpThatIsNotInstalledSaysSo) {
    ui::OVMain& main = startToMainWindow();
    // Deletes the help pages, files whose names start with orvanta and contain .htm: orvanta.htm
    // or orvanta2.html would go, orvanta.hlp would stay. The message still names orvanta.hlp, the
    // file the program asks for. These are real deletions, so app->path() must be a folder the
    // test may change.
    for (const auto& name : base::listFolder(app->path()))
        if (name.rfind("orvanta", 0) == 0 && name.find(".htm") != std::string::npos)
            std::filesystem::remove(app->path() + "/" + name);
    driver.answerMsgBox(forms::mb::OK);
    driver.chooseMenu(main, "mnuContents");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, "The help file orvanta.hlp is not installed.");
    EXPECT_EQ(driver.messages()[0].title, "Orvanta 4.0");
}

TEST_F(OrvantaTest, AboutLinkLightsUpAndOpensTheAddress) {
    ui::OVMain& main = startToMainWindow();
    bool shown = false;
    driver.onModal<ui::About>([&](ui::About& about) {
        shown = true;
        EXPECT_EQ(about.caption(), "About Orvanta");
        EXPECT_EQ(about.Label1.caption(), "Version 4.0 for Windows 95/NT");
        EXPECT_EQ(about.Label3.caption(), "https://orvanta.example.org");
        // Colours hold red in the low byte and blue in the third: 128 + 128 * 65536 is purple, and
        // 255 * 65536 under the pointer is pure blue.
        EXPECT_EQ(about.Label3.foreColor(), 128 + 128 * 65536);
        EXPECT_TRUE(about.Label3.font().underline);
        EXPECT_FALSE(about.Label3.font().bold);

        driver.hover(about.Label3);
        EXPECT_EQ(about.Label3.foreColor(), 255 * 65536);
        EXPECT_TRUE(about.Label3.font().bold);
        EXPECT_TRUE(about.Label3.font().underline);

        driver.hover(about);
        EXPECT_EQ(about.Label3.foreColor(), 128 + 128 * 65536);
        EXPECT_FALSE(about.Label3.font().bold);
        EXPECT_TRUE(about.Label3.font().underline);   // the underline stays

        driver.click(about.Label3);
        EXPECT_EQ(launcher().opened, (std::vector<std::string>{"https://orvanta.example.org"}));

        launcher().failNext(forms::err::FileNotFound);   // a failing open is ignored
        driver.click(about.Label3);
        EXPECT_TRUE(about.loaded());

        // Command1 closes the dialog, which lets chooseMenu return; About is then unloaded, not
        // just hidden.
        driver.click(about.Command1);
    });
    driver.chooseMenu(main, "mnuAbout");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(app->About.loaded());
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(OrvantaTest, ExitEndsTheProgram) {
    ui::OVMain& main = startToMainWindow();
    driver.chooseMenu(main, "mnuExit");
    // Asks app about the window, since main refers to a form that Exit has unloaded.
    EXPECT_FALSE(app->OVMain.loaded());
    EXPECT_TRUE(app->runtime->ended());
}

TEST_F(OrvantaTest, ClosingTheMainWindowEndsTheProgramWithAHiddenEffectLoaded) {
    ui::OVMain& main = startToMainWindow();
    // Calling Typer() loads the form without opening it as a dialog, and Hide keeps it loaded.
    // Such a leftover form must not keep the runtime going once the main window closes.
    app->Typer().Hide();
    driver.close(main);
    EXPECT_TRUE(app->runtime->ended());
    EXPECT_FALSE(app->OVMain.loaded());
}

} // namespace
} // namespace orvanta::testing
