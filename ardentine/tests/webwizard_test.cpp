// The Web Wizard as a beginner goes through it: the whole page done in order, every step out of
// order with its message and focus, the buttons that disable themselves, paging, upper case in
// lower-case mode, Browse, Exit, and the roads that open it (both Help menus and the launch pad).
#include "tagdialog_fixture.h"

#include "ardentine/editor/startwindows.h"
#include "ardentine/tagdialogs/webwizard.h"

namespace ardentine::testing {
namespace {

// Two habits of the driver shape these helpers: a modal form is handled by a callback given
// beforehand, and paging is done by clicking, so a helper relies on the screen the wizard is
// showing when it is called.
class WebWizardTest : public TagDialogTest {
protected:
    // The wizard from the document window's "&Beginner Wizard...": a new document, then the
    // wizard on it.
    void wizard(const std::function<void(ui::WebWiz&)>& user) {
        // The callback has to be in place before the menu item is chosen, because the modal wizard
        // runs inside that choice. When wizard() returns the form has been closed, so results are
        // checked after it.
        driver.onModal<ui::WebWiz>([&](ui::WebWiz& w) {
            EXPECT_EQ(w.caption(), "Web Wizard");
            user(w);
        });
        menu("mnuWebWiz");
    }
    // Paging does no step by itself. From screen 1 at most seven clicks are useful, since Next is
    // disabled on screen 8.
    void next(ui::WebWiz& w, int times = 1) {
        for (int i = 0; i < times; ++i) driver.click(w.NextButton);
    }
    // Every step in order with the example's boxes.
    void buildExample(ui::WebWiz& w) {
        // Expects a wizard on screen 1. The seven pages forward alternate with the six steps, so
        // it ends on screen 8 with the wizard still open; the caller closes it with Command1.
        next(w);
        driver.click(w.Command4);
        next(w);
        driver.type(w.TitleText, "My Page");
        driver.click(w.HeadCommand);
        next(w);
        driver.click(w.BodyCommand);
        next(w);
        driver.type(w.TextBox, "Hello");
        driver.click(w.TextCommand);
        next(w);
        driver.type(w.Link, "Home");
        w.LinkSite.setText("");
        driver.type(w.LinkSite, "index.htm");
        driver.click(w.LinkCommand);
        next(w);
        driver.type(w.ImageText, "pic.gif");
        driver.click(w.ImageCommand);
        next(w);
    }
};

// Compared character for character, so the blank lines, the spaces around the title and the
// missing line end after the last tag all count. Both the upper-case and the lower-case test use
// it.
const char* const ExamplePage =
    "<HTML>\r\n"
    "\r\n"
    "<HEAD>\r\n"
    "<TITLE> My Page </TITLE>\r\n"
    "</HEAD>\r\n"
    "\r\n"
    "<BODY>\r\n"
    "Hello\r\n"
    "<BR><BR><A HREF=\"index.htm\">Home</A>\r\n"
    "<BR><BR><IMG SRC=\"pic.gif\"><BR><BR>\r\n"
    "\r\n"
    "\r\n"
    "</BODY>\r\n"
    "\r\n"
    "\r\n"
    "</HTML>";

TEST_F(WebWizardTest, TheStepsInOrderBuildTheSixteenLinePageInANewDocument) {
    startIn("upper");
    // Text in the first document shows that the wizard writes into the new one: it must still be
    // "kept" at the end.
    editor().setText("kept");
    // Marker values that nothing else in this test sets, so a change made by the wizard would show
    // in the checks below.
    app->tagCommands.UndoText = "undo before";
    app->tagCommands.EditTagMode = 1;
    wizard([&](ui::WebWiz& w) {
        // The new document is already number 2 and active when the wizard appears on it.
        EXPECT_EQ(active(), &doc(2));
        buildExample(w);
        EXPECT_EQ(w.Screen, 8);
        EXPECT_TRUE(w.Finish.visible());
        driver.click(w.Command1);
    });
    EXPECT_FALSE(app->WebWiz.loaded());
    EXPECT_EQ(doc(2).RichTextBox1.text(), ExamplePage);
    EXPECT_EQ(editor().text(), "kept");
    // No undo copy, and the wizard leaves EditTagMode alone.
    EXPECT_EQ(app->tagCommands.UndoText, "undo before");
    EXPECT_EQ(app->tagCommands.EditTagMode, 1);
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(WebWizardTest, UpperCaseAlsoInLowerCaseModeAndTheMainWindowsItem) {
    // The same upper-case page is expected although the editor is set to lower case.
    startIn("lower");
    driver.onModal<ui::WebWiz>([&](ui::WebWiz& w) {
        buildExample(w);
        driver.click(w.Command1);
    });
    // Chosen on the main window instead of a document window; it too must open a second document
    // before the wizard.
    driver.chooseMenu(mdi(), "mnuWebWiz");
    // Stops the test here if there is no second document, since the next line reaches into it.
    ASSERT_EQ(openWindows(), 2);
    EXPECT_EQ(doc(2).RichTextBox1.text(), ExamplePage);
}

TEST_F(WebWizardTest, AStepOutOfOrderShowsItsMessageAndInsertsNothing) {
    struct Case {
        int screen;                          // where its button is
        int done;                            // steps done before (in order)
        // A pointer to member, because each case runs on a wizard of its own and the button can
        // only be looked up once that form exists.
        forms::CommandButton ui::WebWiz::*button;
        const char* message;
        forms::Control* (*focus)(ui::WebWiz&);   // null: the focus stays where it was
    };
    // Except for the second row, each case lacks just the step directly before its button: text
    // after HTML and HEAD but no BODY, for example. The second row lacks both steps that BODY
    // needs.
    const Case cases[] = {
        {3, 0, &ui::WebWiz::HeadCommand,
         "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.",
         [](ui::WebWiz& w) -> forms::Control* { return &w.TitleText; }},
        {4, 0, &ui::WebWiz::BodyCommand,
         "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the BODY tags.",
         nullptr},
        {4, 1, &ui::WebWiz::BodyCommand,
         "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the BODY tags.",
         nullptr},
        {5, 2, &ui::WebWiz::TextCommand,
         "Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.",
         [](ui::WebWiz& w) -> forms::Control* { return &w.TextBox; }},
        {6, 3, &ui::WebWiz::LinkCommand,
         "Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext.",
         [](ui::WebWiz& w) -> forms::Control* { return &w.Link; }},
        {7, 4, &ui::WebWiz::ImageCommand,
         "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.",
         [](ui::WebWiz& w) -> forms::Control* { return &w.ImageText; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + std::string(" after ") + std::to_string(c.done));
        // A fresh session for each case keeps done steps and recorded messages from carrying over;
        // the check for exactly one message depends on that.
        Session s;
        startWithText(s, "upper", "", 0);
        s.driver.onModal<ui::WebWiz>([&](ui::WebWiz& w) {
            // Listed in the order the wizard requires, because the loop below does the first
            // "done" of them.
            forms::CommandButton* steps[] = {&w.Command4, &w.HeadCommand, &w.BodyCommand, &w.TextCommand,
                                             &w.LinkCommand};
            // Each button is on a later screen than the one before, so paging forward until it is
            // visible finds it. With done 2 and screen 5, HTML is inserted on screen 2 and HEAD on
            // screen 3, then two more pages lead to the text button.
            for (int i = 0; i < c.done; ++i) {
                while (!steps[i]->visible()) s.driver.click(w.NextButton);
                s.driver.click(*steps[i]);
            }
            while (w.Screen < c.screen) s.driver.click(w.NextButton);
            // Taken after the preparatory steps, as the document already holds their tags in the
            // cases where done is above 0.
            const std::string before = s.doc(2).RichTextBox1.text();
            // The answer is queued first because the message box comes up during the click.
            s.driver.answerMsgBox(mb::OK);
            s.driver.click(w.*c.button);
            ASSERT_EQ(s.driver.messages().size(), 1u);
            EXPECT_EQ(s.driver.messages()[0].prompt, c.message);
            EXPECT_EQ(s.driver.messages()[0].title, "Ardentine 97");
            EXPECT_EQ(s.doc(2).RichTextBox1.text(), before);
            // A refused step must stay available, so that the user can go back, do the missing one
            // and return.
            EXPECT_TRUE((w.*c.button).enabled());
            // With no focus function the clicked button itself is expected to keep the focus.
            forms::Control* expected = c.focus ? c.focus(w) : &(w.*c.button);
            EXPECT_EQ(s.app->runtime->focused(), expected);
            s.driver.click(w.Command1);
        });
        s.choose(s.doc(1), "mnuWebWiz");
    }
}

TEST_F(WebWizardTest, PagingShowsEachScreenAndTheDoneStepsStayDisabled) {
    startIn("upper");
    wizard([&](ui::WebWiz& w) {
        EXPECT_EQ(w.Screen, 1);
        EXPECT_TRUE(w.Label2.visible());
        EXPECT_FALSE(w.Previous.enabled());
        EXPECT_TRUE(w.NextButton.enabled());
        EXPECT_TRUE(w.Label1.visible());
        EXPECT_EQ(w.LinkSite.text(), "http://");
        EXPECT_EQ(w.LinkSite.listCount(), 15);
        // Each screen's own controls, and only those.
        const std::vector<std::vector<forms::Control*>> screens = {
            {&w.Label2},
            {&w.Label3, &w.Command4},
            {&w.Head, &w.TitleText, &w.HeadCommand},
            {&w.BodyLabel, &w.BodyCommand},
            {&w.TextLabel, &w.TextBox, &w.TextCommand},
            {&w.LinkLabel, &w.Label5, &w.Link, &w.Label4, &w.LinkSite, &w.LinkCommand},
            {&w.ImageLabel, &w.ImageText, &w.WebWizBrowse, &w.ImageCommand},
            {&w.Finish},
        };
        // Indexed by screen minus 1. A null entry means that the focus on that screen is not
        // checked.
        forms::Control* focus[] = {nullptr, nullptr, &w.TitleText, nullptr, &w.TextBox, &w.Link, nullptr, nullptr};
        auto check = [&](int screen) {
            SCOPED_TRACE("screen " + std::to_string(screen));
            EXPECT_EQ(w.Screen, screen);
            // Goes through the controls of all eight screens each time, so one left over from
            // another screen fails too. On screen 3 only the group with n = 2 may be visible.
            for (std::size_t n = 0; n < screens.size(); ++n)
                for (forms::Control* c : screens[n]) EXPECT_EQ(c->visible(), n + 1 == static_cast<std::size_t>(screen)) << c->name();
            if (focus[screen - 1]) EXPECT_EQ(app->runtime->focused(), focus[screen - 1]);
            EXPECT_EQ(w.Previous.enabled(), screen != 1);
            EXPECT_EQ(w.NextButton.enabled(), screen != 8);
        };
        for (int screen = 2; screen <= 8; ++screen) {
            next(w);
            check(screen);
        }
        // Coming back reaches screens 2 to 7 from the other side, so showing and hiding is tested
        // in both directions.
        for (int screen = 7; screen >= 1; --screen) {
            driver.click(w.Previous);
            check(screen);
        }
        EXPECT_TRUE(doc(2).RichTextBox1.text().empty());   // paging inserts nothing
        // The HTML step can be done once; going back shows it done.
        next(w);
        driver.click(w.Command4);
        EXPECT_FALSE(w.Command4.enabled());
        next(w);
        driver.click(w.HeadCommand);   // an empty title
        driver.click(w.Previous);
        EXPECT_FALSE(w.Command4.enabled());
        next(w);
        EXPECT_FALSE(w.HeadCommand.enabled());
        driver.click(w.Command1);
    });
    // Only the HTML and HEAD steps were done, so there is no BODY. The empty title leaves just the
    // two spaces that surround it.
    EXPECT_EQ(doc(2).RichTextBox1.text(),
              "<HTML>\r\n\r\n<HEAD>\r\n<TITLE>  </TITLE>\r\n</HEAD>\r\n\r\n\r\n\r\n\r\n</HTML>");
    // Each opening starts again with no step done.
    wizard([&](ui::WebWiz& w) {
        EXPECT_EQ(w.Screen, 1);
        EXPECT_TRUE(w.Command4.enabled());
        EXPECT_TRUE(w.HeadCommand.enabled());
        EXPECT_EQ(w.TitleText.text(), "");
        // Escape is tried here in place of a click on Command1; the check after the handler shows
        // that it closes the form as well.
        driver.key(w.Command1, forms::key::Escape);
    });
    EXPECT_FALSE(app->WebWiz.loaded());
}

TEST_F(WebWizardTest, BrowsePutsTheRelativeImageIntoTheBox) {
    startIn("upper");
    const std::string images = docs + "/images";
    std::filesystem::create_directories(images);
    // The folder above the image's own, so that the picked file lies in a subfolder of it.
    app->settings.ImageFolder = docs + "/";
    file("images/Bird.GIF", "GIF89a");
    wizard([&](ui::WebWiz& w) {
        // Six pages forward from screen 1 lead to screen 7, where Browse is.
        next(w, 6);
        // The cancelled dialog comes first, while the box is still empty, to show that cancelling
        // puts nothing into it.
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        driver.click(w.WebWizBrowse);
        EXPECT_EQ(w.ImageText.text(), "");
        driver.answerDialog(DialogAnswer::open(images + "/Bird.GIF"));
        driver.click(w.WebWizBrowse);
        driver.click(w.Command1);
    });
    // The cancelled dialog is recorded too, hence two; the checks below look at the later one.
    ASSERT_EQ(driver.dialogRecords().size(), 2u);
    const auto& shown = driver.dialogRecords().back();
    EXPECT_EQ(shown.filter,
              "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg");
    EXPECT_EQ(shown.initDir, docs + "/");
    // Filters are counted from 1, so 2 is the GIF entry, not "All Files".
    EXPECT_EQ(mdi().CommonDialog1.FilterIndex, 2);
    // Picking a file from the images subfolder must not move the remembered folder there.
    EXPECT_EQ(app->settings.ImageFolder, docs + "/");
}

TEST_F(WebWizardTest, TheLaunchPadsForBeginnersOpensTheWizardOnTheFirstDocument) {
    // The settings are stored before start() because they decide what opens at startup. With the
    // tip off, the launch pad is the first modal form, as the list at the end expects.
    store("Miscellaneous", "TipOfTheDay", "off");
    store("Miscellaneous", "StartNewDoc", "1");
    store("Directory", "WorkingDirectory", docs);
    // Both callbacks are registered before start(), since the launch pad and then the wizard open
    // while it runs.
    driver.onModal<ui::mainmenu>([&](ui::mainmenu& pad) {
        EXPECT_TRUE(pad.SSCommand3.enabled());
        driver.click(pad.SSCommand3);
    });
    driver.onModal<ui::WebWiz>([&](ui::WebWiz& w) {
        ASSERT_EQ(openWindows(), 1);
        // The starting document holds a single blank; the final text begins directly with the HTML
        // tag, so the blank must be gone by then.
        EXPECT_EQ(doc(1).RichTextBox1.text(), " ");
        next(w);
        driver.click(w.Command4);   // replaces the blank
        driver.click(w.Command1);
    });
    start();
    EXPECT_EQ(app->mainWindow.StartWebWizard, 1);
    ASSERT_EQ(openWindows(), 1);
    EXPECT_EQ(doc(1).RichTextBox1.text(), "<HTML>\r\n\r\n\r\n\r\n\r\n\r\n\r\n</HTML>");
    EXPECT_EQ(driver.modalsShown(), (std::vector<std::string>{"mainmenu", "WebWiz"}));
}

TEST_F(WebWizardTest, TheKeyboardAloneGoesThroughAScreen) {
    startIn("upper");
    wizard([&](ui::WebWiz& w) {
        // The access keys of Next and Previous; the focus lands in screen 6's first box.
        for (int i = 0; i < 5; ++i) driver.click(w.NextButton);
        EXPECT_TRUE(w.Link.hasFocus());
        // The tab order from Link once round and back to Link, so a control missing from the ring
        // or an extra one in it shows up as a wrong name.
        const std::vector<std::string> order = {"LinkSite", "LinkCommand", "Previous", "NextButton", "Command1", "Link"};
        // Inside this loop "next" is the expected control's name and hides the helper next().
        for (const std::string& next : order) {
            driver.key(*app->runtime->focused(), forms::key::Tab);
            EXPECT_EQ(app->runtime->focused()->name(), next);   // hidden controls are passed by
        }
        driver.key(*app->runtime->focused(), forms::key::Escape);
    });
    EXPECT_FALSE(app->WebWiz.loaded());
}

} // namespace
} // namespace ardentine::testing
