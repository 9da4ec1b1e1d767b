// Insert Image and Advanced Inline Image, as a user fills them in: what each choice writes in both
// tag cases, the three refusals, the video and map attributes of the advanced dialog, and the
// align preview.
#include "tagdialog_fixture.h"

#include "ardentine/tagdialogs/alignpreview.h"

namespace ardentine::testing {
namespace {

using forms::testing::Driver;
using Fill = std::function<void(Driver&, ui::LinkGraph&)>;

// The advanced dialog opened from "&Advanced..." and filled in there.
void advanced(Driver& d, ui::LinkGraph& image, std::function<void(ui::Video&)> fill) {
    // Registered before the click, because the click opens the dialog and returns once it has
    // closed. The next line of a fill therefore already sees what was confirmed there.
    d.onModal<ui::Video>(std::move(fill));
    d.click(image.Command4);
}

// Looks the entry up by its text, so the tests do not depend on the order of the list. The
// conversion to std::string makes this a comparison of characters, not of pointers. An unknown
// name gives -1, the index that stands for no choice.
int entry(const char* name) {
    for (std::size_t i = 0; i < tagkit::AlignEntries.size(); ++i)
        if (std::string(tagkit::AlignEntries[i]) == name) return static_cast<int>(i);
    return -1;
}

// One way to fill the dialog and the whole editor text expected for each tag case, including the
// brackets around the insertion.
struct ImageCase {
    const char* what;
    Fill fill;
    std::string upper, lower;
};

class LinkGraphTest : public TagDialogTest {
protected:
    // One program per case and tag case: the document "[" + selection + "]" with the selection
    // made, the dialog filled and confirmed; the editor's text afterwards.
    static std::string run(const char* tagCase, const Fill& fill, const std::string& selection = "") {
        // A new program for each call, so no attribute or setting can pass from one case to the
        // next.
        Session s;
        // Position 1 is just behind the "[". With an empty selection this is a bare caret between
        // the brackets, and both brackets must survive the insertion.
        auto& ed = startWithText(s, tagCase, "[" + selection + "]", 1, selection.size());
        s.driver.onModal<ui::LinkGraph>([&](ui::LinkGraph& d) {
            fill(s.driver, d);
            // A fill may already have confirmed with Enter, which unloads the dialog; pressing OK
            // is then skipped.
            if (d.loaded()) s.driver.click(d.LgraphOK);
        });
        s.doc(1).Activate();
        s.driver.chooseMenu(s.doc(1), "Graphics");
        // Inserting must unload the advanced dialog as well as this one, even where a case opened
        // it.
        EXPECT_FALSE(s.app->LinkGraph.loaded());
        EXPECT_FALSE(s.app->Video.loaded());
        EXPECT_TRUE(s.driver.messages().empty());
        // The caret stands after the inserted text, in the editor.
        EXPECT_EQ(ed.selStart(), ed.text().size() - 1);
        EXPECT_TRUE(ed.hasFocus());
        return ed.text();
    }
};

TEST_F(LinkGraphTest, EachChoiceWritesItsPiecesInBothTagCases) {
    // Between the two expected texts, tag names, attribute names and the values of the combo boxes
    // change case. What is typed into the text boxes does not: "Logo" and "Clip.AVI" stay as they
    // are in both.
    const ImageCase cases[] = {
        {"the example: link, ALT, Left, width",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "pic.gif");
             d.type(g.Alt, "Logo");
             d.select(g.Combo1, entry("Left"));
             d.type(g.Text1, "40");
             // Checked before typing, because the link box is disabled until then.
             d.click(g.SSCheck1);
             d.type(g.XimageLink, "next.htm");
         },
         "[<A HREF=\"next.htm\"><IMG SRC=\"pic.gif\" ALT=\"Logo\" ALIGN=Left WIDTH=40></A>]",
         "[<a href=\"next.htm\"><img src=\"pic.gif\" alt=\"Logo\" align=left width=40></a>]"},
        {"no alignment chosen", [](Driver& d, ui::LinkGraph& g) { d.type(g.GraphText, "A.GIF"); },
         "[<IMG SRC=\"A.GIF\">]", "[<img src=\"A.GIF\">]"},
        {"None",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             // A real alignment is chosen first, so that None has to take it back rather than
             // merely add nothing.
             d.select(g.Combo1, entry("Top"));
             d.select(g.Combo1, entry("None"));
         },
         "[<IMG SRC=\"a.gif\">]", "[<img src=\"a.gif\">]"},
        {"Bottom(Default)",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             // The "(Default)" belongs to the list entry alone; what is written is ALIGN=Bottom.
             d.select(g.Combo1, entry("Bottom(Default)"));
         },
         "[<IMG SRC=\"a.gif\" ALIGN=Bottom>]", "[<img src=\"a.gif\" align=bottom>]"},
        {"Texttop",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             d.select(g.Combo1, entry("Texttop"));
         },
         "[<IMG SRC=\"a.gif\" ALIGN=Texttop>]", "[<img src=\"a.gif\" align=texttop>]"},
        {"every box, in the pieces' order, typed text as typed",
         [](Driver& d, ui::LinkGraph& g) {
             // Filled in a different order from the expected output, so the sequence of attributes
             // must come from the dialog and not from the typing. The blanks around the file name
             // and the quotes inside ALT are written without trimming or escaping.
             d.type(g.Text5, "3");
             d.type(g.Text4, "2");
             d.type(g.Text3, "0");
             d.type(g.Text2, "10");
             d.type(g.Text1, "50%");
             d.type(g.Alt, "A \"b\" <c>");
             d.type(g.Text8, "Lo.gif");
             d.type(g.GraphText, " a.gif ");
         },
         "[<IMG SRC=\" a.gif \" LOWSRC=\"Lo.gif\" ALT=\"A \"b\" <c>\" WIDTH=50% HEIGHT=10 BORDER=0 VSPACE=2 HSPACE=3>]",
         "[<img src=\" a.gif \" lowsrc=\"Lo.gif\" alt=\"A \"b\" <c>\" width=50% height=10 border=0 vspace=2 hspace=3>]"},
        {"a video with loop, start and controls, after LOWSRC",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             d.type(g.Text8, "lo.gif");
             d.type(g.Alt, "x");
             // The video attributes are collected here but written later, when the image dialog is
             // confirmed: they land between LOWSRC and ALT.
             advanced(d, g, [&](ui::Video& v) {
                 d.type(v.Text1, "Clip.AVI");
                 // Indexes count from 0. The entry's text is written whole, blank included, and
                 // without quotes.
                 d.select(v.Combo2, 10);   // "Infinite Loop"
                 d.select(v.Combo1, 1);    // "MouseOver"
                 d.click(v.SSCheck1);
                 d.click(v.Command2);
             });
         },
         "[<IMG SRC=\"a.gif\" LOWSRC=\"lo.gif\" DYNSRC=\"Clip.AVI\" LOOP=Infinite Loop START=MouseOver CONTROLS ALT=\"x\">]",
         "[<img src=\"a.gif\" lowsrc=\"lo.gif\" dynsrc=\"Clip.AVI\" loop=infinite loop start=mouseover controls alt=\"x\">]"},
        {"an empty video box writes no video group",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             advanced(d, g, [&](ui::Video& v) {
                 // Loop, start and controls are all set, but without a video file name none of
                 // them may be written.
                 d.select(v.Combo2, 0);
                 d.select(v.Combo1, 2);
                 d.click(v.SSCheck1);
                 d.click(v.Command2);
             });
         },
         "[<IMG SRC=\"a.gif\">]", "[<img src=\"a.gif\">]"},
        {"a typed loop count and start word are written",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             advanced(d, g, [&](ui::Video& v) {
                 d.type(v.Text1, "c.avi");
                 // The combo boxes also take free text. A typed start word follows the tag case
                 // just as a chosen one does: FileOpen becomes fileopen in lower case.
                 d.type(v.Combo2, "3");
                 d.type(v.Combo1, "FileOpen");
                 d.type(v.Combo1, "\r");   // Enter in the Start box confirms
             });
         },
         "[<IMG SRC=\"a.gif\" DYNSRC=\"c.avi\" LOOP=3 START=FileOpen>]",
         "[<img src=\"a.gif\" dynsrc=\"c.avi\" loop=3 start=fileopen>]"},
        {"ISMAP and USEMAP with an empty map name",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             advanced(d, g, [&](ui::Video& v) {
                 d.click(v.SSCheck3);
                 d.click(v.SSCheck2);
                 // Checking the map box moves the focus to its name. The name stays empty here,
                 // and the attribute is still written, as "#" alone.
                 EXPECT_TRUE(v.Text7.hasFocus());
                 d.click(v.Command2);
             });
         },
         "[<IMG SRC=\"a.gif\" ISMAP USEMAP=\"#\">]", "[<img src=\"a.gif\" ismap usemap=\"#\">]"},
        {"a second confirmation replaces the USEMAP",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             // The dialog is opened twice. Each opening starts with the map box clear, so one
             // click checks it both times; the second name must take the place of the first
             // instead of adding another USEMAP.
             for (const char* name : {"old", "Nav"})
                 advanced(d, g, [&, name](ui::Video& v) {
                     d.click(v.SSCheck2);
                     d.type(v.Text7, name);
                     d.click(v.Command2);
                 });
         },
         "[<IMG SRC=\"a.gif\" USEMAP=\"#Nav\">]", "[<img src=\"a.gif\" usemap=\"#Nav\">]"},
        {"an unchecked link's text is ignored",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             d.click(g.SSCheck1);
             d.type(g.XimageLink, "next.htm");
             // The second click clears the box again while the typed address stays in it, so the
             // text alone must not produce a link.
             d.click(g.SSCheck1);
         },
         "[<IMG SRC=\"a.gif\">]", "[<img src=\"a.gif\">]"},
        {"Enter in a box inserts",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             // The "\r" is the Enter key and confirms the dialog inside the fill, so run() finds
             // it unloaded and does not press OK.
             d.type(g.Text3, "2\r");
         },
         "[<IMG SRC=\"a.gif\" BORDER=2>]", "[<img src=\"a.gif\" border=2>]"},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run("upper", c.fill), c.upper);
        EXPECT_EQ(run("lower", c.fill), c.lower);
    }
}

TEST_F(LinkGraphTest, TheSelectionBecomesTheImageBoxAndIsReplaced) {
    // Nothing is typed: the check sees the box already filled from the selection, and run() then
    // confirms it as it is.
    const Fill keep = [](Driver& d, ui::LinkGraph& g) { EXPECT_EQ(g.GraphText.text(), "logo.gif"); };
    EXPECT_EQ(run("upper", keep, "logo.gif"), "[<IMG SRC=\"logo.gif\">]");
}

TEST_F(LinkGraphTest, RefusalsTellTheBoxLeaveTheDialogOpenAndCloseTheAdvancedDialog) {
    const std::string linkMessage =
        "Please enter URL or the filename of an External image or Sound to be linked in the appropriate box";
    // The message and the control that must have the focus afterwards, given by name and looked up
    // in the dialog.
    struct Case {
        const char* what;
        Fill fill;
        std::string message;
        const char* focused;
    };
    const Case cases[] = {
        {"no image", [](Driver& d, ui::LinkGraph& g) { d.type(g.Alt, "x"); },
         "Please enter image filename in the box below.", "GraphText"},
        {"link checked, empty",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             d.click(g.SSCheck1);
         },
         linkMessage, "XimageLink"},
        {"link checked, HTTP:// alone",
         [](Driver& d, ui::LinkGraph& g) {
             d.type(g.GraphText, "a.gif");
             d.click(g.SSCheck1);
             // A bare scheme counts as no address, in capitals too.
             d.type(g.XimageLink, "HTTP://");
         },
         linkMessage, "XimageLink"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        auto& ed = startWithText(s, "upper", "text", 4);
        // A value unlike the document's text, so that finding "text" there later proves a new copy
        // was taken even though the insertion was refused.
        s.app->tagCommands.UndoText = "older";
        s.driver.onModal<ui::LinkGraph>([&](ui::LinkGraph& g) {
            c.fill(s.driver, g);
            s.app->Video();   // loaded hidden, as Edit Tag leaves it
            // The answer is queued first, because the message box appears and closes inside the
            // click on OK.
            s.driver.answerMsgBox(mb::OK);
            s.driver.click(g.LgraphOK);
            // The dialog must still be open here, since the checks and the Cancel below use its
            // controls; ASSERT leaves the handler if it is not.
            ASSERT_TRUE(g.loaded());
            EXPECT_EQ(s.app->runtime->focused(), g.findControl(c.focused));
            EXPECT_FALSE(s.app->Video.loaded());
            // The refusal keeps the modal dialog running, so it has to be cancelled before
            // chooseMenu can return.
            s.driver.click(g.CANCELBUT);
        });
        s.doc(1).Activate();
        s.driver.chooseMenu(s.doc(1), "Graphics");
        ASSERT_EQ(s.driver.messages().size(), 1u);
        const auto& m = s.driver.messages()[0];
        EXPECT_EQ(m.prompt, c.message);
        EXPECT_EQ(m.title, "Ardentine 97");
        EXPECT_EQ(m.buttons, mb::OKOnly);
        EXPECT_EQ(m.icon, 0);
        // The caret stood at 4, the end of the document, so even an inserted fragment would show
        // in this comparison.
        EXPECT_EQ(ed.text(), "text");                     // nothing inserted
        EXPECT_EQ(s.app->tagCommands.UndoText, "text");   // the undo copy was taken first
    }
}

TEST_F(LinkGraphTest, TheLinkIsOfferedToTheFavouritesCheckedOrNot) {
    startQuiet();
    insertImage([&](ui::LinkGraph& d) {
        driver.type(d.GraphText, "a.gif");
        driver.click(d.SSCheck1);
        driver.type(d.XimageLink, "http://example.org/a");
        driver.click(d.SSCheck1);   // the box is disabled again, its text kept
        driver.click(d.LgraphOK);
    });
    // The address is kept as a favourite although the link was unchecked and the tag was written
    // without it.
    EXPECT_EQ(stored("Favorite URLs", "URL1"), "http://example.org/a");
    EXPECT_EQ(editor().text(), "<IMG SRC=\"a.gif\">");
}

TEST_F(LinkGraphTest, ReopeningStartsWithoutTheLastImagesAttributes) {
    startQuiet();
    insertImage([&](ui::LinkGraph& d) {
        driver.type(d.GraphText, "a.gif");
        driver.select(d.Combo1, entry("Left"));
        advanced(driver, d, [&](ui::Video& v) {
            driver.type(v.Text1, "c.avi");
            // ISMAP comes from the advanced dialog like DYNSRC but has a different place: behind
            // ALIGN, at the end of the tag.
            driver.click(v.SSCheck3);
            driver.click(v.Command2);
        });
        driver.click(d.LgraphOK);
    });
    EXPECT_EQ(editor().text(), "<IMG SRC=\"a.gif\" DYNSRC=\"c.avi\" ALIGN=Left ISMAP>");
    insertImage([&](ui::LinkGraph& d) {
        EXPECT_EQ(d.GraphText.text(), "");
        // No entry is chosen, although Left was chosen for the image before.
        EXPECT_EQ(d.Combo1.listIndex(), -1);
        driver.type(d.GraphText, "b.gif");
        driver.click(d.LgraphOK);
    });
    // The second tag follows the first directly, as the caret stayed behind it, and has neither
    // video, alignment nor map.
    EXPECT_EQ(editor().text(), "<IMG SRC=\"a.gif\" DYNSRC=\"c.avi\" ALIGN=Left ISMAP><IMG SRC=\"b.gif\">");
}

TEST_F(LinkGraphTest, AdvancedCancelKeepsWhatItsClicksSet) {
    startQuiet();
    insertImage([&](ui::LinkGraph& d) {
        driver.type(d.GraphText, "a.gif");
        advanced(driver, d, [&](ui::Video& v) {
            // Clicks and choices take effect at once, not when the dialog is confirmed, so the
            // Escape below does not undo them.
            driver.select(v.Combo2, 1);   // "2"
            driver.click(v.SSCheck1);
            driver.click(v.SSCheck3);
            driver.key(v.Text1, forms::key::Escape);
        });
        advanced(driver, d, [&](ui::Video& v) {
            // A new opening starts empty, but the texts stay.
            EXPECT_EQ(v.Combo2.text(), "");
            // The controls open cleared although the attributes gathered earlier are still held;
            // what they show is therefore not what will be written.
            EXPECT_EQ(v.SSCheck1.value(), 0);
            EXPECT_FALSE(v.Text7.enabled());
            // Only a file name is added and confirmed with Enter. It is what lets the video group
            // be written at all, and the LOOP=2 and CONTROLS of the cancelled opening come along
            // with it.
            driver.type(v.Text1, "c.avi\r");
        });
        EXPECT_TRUE(d.GraphText.text() == "a.gif");
        driver.click(d.LgraphOK);
    });
    EXPECT_EQ(editor().text(), "<IMG SRC=\"a.gif\" DYNSRC=\"c.avi\" LOOP=2 CONTROLS ISMAP>");
}

TEST_F(LinkGraphTest, TheToolButtonOpensItAndDoubleClickEmptiesTheSizes) {
    startQuiet();
    // Registered directly, because this dialog is to be opened by the tool button further down
    // instead of the menu.
    driver.onModal<ui::LinkGraph>([&](ui::LinkGraph& d) {
        EXPECT_EQ(d.caption(), "Insert Image");
        EXPECT_FALSE(d.XimageLink.enabled());
        EXPECT_FALSE(d.SSCommand4.enabled());
        // The same text goes into all six boxes, so whichever the double click spares can be told
        // from those it empties: the five sizes are cleared and Alt keeps its 9.
        for (forms::TextBox* box : {&d.Text1, &d.Text2, &d.Text3, &d.Text4, &d.Text5, &d.Alt}) driver.type(*box, "9");
        d.onDblClick();   // on the dialog's background
        for (forms::TextBox* box : {&d.Text1, &d.Text2, &d.Text3, &d.Text4, &d.Text5}) EXPECT_EQ(box->text(), "");
        EXPECT_EQ(d.Alt.text(), "9");
        driver.click(d.SSCheck1);
        EXPECT_TRUE(d.XimageLink.enabled());
        EXPECT_TRUE(d.XimageLink.hasFocus());
        driver.type(d.XimageLink, "kept");
        // Unchecking disables the link box and its button but leaves the text, which is there
        // again when the box is checked once more.
        driver.click(d.SSCheck1);
        EXPECT_FALSE(d.SSCommand4.enabled());
        EXPECT_EQ(d.XimageLink.text(), "kept");
        // Closing the window counts as cancelling: the editor must still be empty afterwards.
        driver.close(d);
    });
    driver.click(mdi().SSCommand19);
    // The complete list, so it also shows that the button opened no second dialog.
    EXPECT_EQ(driver.modalsShown(), std::vector<std::string>{"LinkGraph"});
    EXPECT_EQ(editor().text(), "");
}

TEST_F(LinkGraphTest, EachAlignEntryExplainsItselfAndPlacesThePreview) {
    // One row per entry: which box is shown and where. The tops are compared only for rows that
    // name a blue box, so None can leave them at 0.
    struct Case {
        const char* entry;
        const char* explanation;
        const char* blue;   // the blue box shown, or null
        int textTop, blueTop;
        bool red;
        const char* text;
    };
    // Expected positions are worked out from the preview's own constants. Bottoms meet at top +
    // height - blueH, and middles at top + height / 2 - blueH / 2. Each half is rounded down on
    // its own: heights of 4 and 3 would give 2 - 1 = 1, where (4 - 3) / 2 would give 0.
    const int red = tagkit::AlignPreview::RedTop, redH = tagkit::AlignPreview::RedHeight,
              blueH = tagkit::AlignPreview::BlueHeight, textH = tagkit::AlignPreview::TextHeight;
    const char* shortText = "This is neighboring text.";
    const char* longText = "This is neighboring text and more text.";
    const Case cases[] = {
        {"Top", "Aligns the top of the image with the top of the tallest item (image, text, etc.) in the line.",
         "Leftimage", 675, red, true, shortText},
        {"Middle", "Aligns the middle of the image with the middle of the baseline text.", "Leftimage", red,
         red + textH / 2 - blueH / 2, true, shortText},
        {"Bottom(Default)", "Aligns the bottom of the image with the baseline of the text.", "Leftimage", red,
         red + textH - blueH, true, shortText},
        {"Baseline", "Aligns the bottom of the image with the baseline of the text.", "Leftimage", red,
         red + textH - blueH, true, shortText},
        {"Texttop", "Aligns the top of the image with the top of the tallest text in the line.", "Leftimage", 675, 675,
         true, shortText},
        {"Absmiddle", "Aligns the middle of the image with the middle of the largest item in the line.", "Leftimage",
         red, red + redH / 2 - blueH / 2, true, shortText},
        {"Absbottom", "Aligns the bottom of the image with the bottom of the lowest item in the line.", "Leftimage",
         red, red + redH - blueH, true, shortText},
        {"Left",
         "Aligns image to the left margin and wraps multiple lines of text next to (to the right of) the image.",
         "Leftimage2", 575, red, false, longText},
        {"Right",
         "Aligns image to the right margin and wraps multiple lines of text next to (to the left of) the image.",
         "Rightimage", 575, red, false, longText},
        {"None", "", nullptr, 0, 0, false, shortText},
    };
    startQuiet();
    // One dialog serves all rows, so each choice must also hide what the previous one showed. None
    // comes last, after Right, and has a visible box to clear.
    insertImage([&](ui::LinkGraph& d) {
        auto& p = d.preview;
        for (forms::Label* l : {&p.Redtext, &p.Leftimage, &p.Leftimage2, &p.Rightimage, &p.Toplabel, &p.Label12})
            EXPECT_FALSE(l->visible()) << l->name();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.entry);
            driver.select(d.Combo1, entry(c.entry));
            EXPECT_EQ(p.Redtext.visible(), c.red);
            EXPECT_EQ(p.Label10.visible(), c.blue != nullptr);
            EXPECT_EQ(p.Label11.visible(), c.blue != nullptr);
            EXPECT_EQ(p.Label12.visible(), c.blue != nullptr);
            EXPECT_EQ(p.Toplabel.caption(), c.text);
            for (forms::Label* b : {&p.Leftimage, &p.Leftimage2, &p.Rightimage})
                EXPECT_EQ(b->visible(), c.blue && b->name() == c.blue) << b->name();
            // Without a blue box the explanation and the positions are not compared; the
            // visibility and the neighbouring text were checked above.
            if (!c.blue) continue;
            EXPECT_EQ(p.Label12.caption(), c.explanation);
            EXPECT_EQ(p.Toplabel.top(), c.textTop);
            EXPECT_EQ(dynamic_cast<forms::Label*>(d.findControl(c.blue))->top(), c.blueTop);
        }
        EXPECT_EQ(p.Label11.caption(), "Blue box is new image.");
        driver.click(d.CANCELBUT);
    });
}

} // namespace
} // namespace ardentine::testing

namespace ardentine::testing {
namespace {

TEST_F(LinkGraphTest, TheKeyboardAloneReachesEveryBoxInOrder) {
    startQuiet();
    insertImage([&](ui::LinkGraph& d) {
        EXPECT_TRUE(d.GraphText.hasFocus());
        // The names are not in numeric order: from Text2 the focus goes to Text1 and then to
        // Text5, Text4 and Text3. The list ends at LgraphOK, and the link box and its button are
        // missing because both are disabled while SSCheck1 is clear.
        const std::vector<std::string> order = {"SSCommand2", "Alt", "Text8", "SSCommand3", "Text2", "Text1", "Text5",
                                                "Text4", "Text3", "Combo1", "SSCheck1", "LgraphOK"};
        for (const std::string& next : order) {
            // The key goes to whichever control has the focus, so a wrong step makes every later
            // one start from the wrong place too.
            driver.key(*app->runtime->focused(), forms::key::Tab);
            EXPECT_EQ(app->runtime->focused()->name(), next);   // the disabled link box is passed by
        }
        // Sent while the OK button has the focus: Escape must close the dialog from there as well.
        driver.key(*app->runtime->focused(), forms::key::Escape);
    });
    EXPECT_FALSE(app->LinkGraph.loaded());
}

} // namespace
} // namespace ardentine::testing
