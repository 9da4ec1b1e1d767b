// The HTML stripper (document text to the exact bytes of the file) and the Convert dialog (the
// option interplay, tables and lists), driven through the document window's menus.
#include "fixture.h"

#include <sys/stat.h>
#include <functional>
#include "ardentine/editor/texttools.h"

namespace ardentine::testing {
namespace {

// With one CR LF before and one after, these 93 dashes make the 97 characters counted in the rule
// cases. That alone is past 80, so the line goes out at once and gains a further CR LF: "x<HR>y"
// gives x, the dashes, an empty line, then y.
const std::string Rule(93, '-');
const char* const StrippedQuestion =
    "Current Active Document has been stripped of its HTML code.  Would you like to view the stripped file?";

// Tests that need just the bytes go through strip(). Tests that look at the dialog, the question
// or a refusal set up their own answers, because strip() assumes one Save dialog followed by one
// question.
class StripTest : public ArdentineTest {
protected:
    // Strips the text of window 1 into "out.txt" (answering No to the question); the bytes written.
    std::string strip(Session& s, const std::string& text) {
        ui::Form2& w = s.doc(1);
        w.RichTextBox1.setText(text);
        const std::string out = s.docs + "/out.txt";
        // Both answers are queued before the menu item is chosen, since the command puts its
        // questions while choose() is running. They are given in the order asked: the file dialog,
        // then the message box.
        s.driver.answerDialog(DialogAnswer::save(out));
        s.driver.answerMsgBox(mb::No);
        s.choose(w, "HTMLStrip");
        return read(out);
    }
};

TEST_F(StripTest, TheTextIsWrittenWithoutItsMarkupByteForByte) {
    // The lengths sit around the 80 limit: 78 plus a CR LF lands exactly on it, 79 plus a CR LF
    // steps over it, and 200 splits into 80, 80 and 40.
    const std::string x200(200, 'x'), a78(78, 'a'), a79(79, 'a'), b100(100, 'b');
    struct Case { const char* what; std::string text; std::string bytes; };
    // The stripped text collects in a line that is written, with a CR LF of its own, once it holds
    // 80 or more; what remains at the end is written the same way, so an empty document still
    // gives one CR LF. With 78 letters and <BR> the tag's CR LF fills the line to 80, so two line
    // ends follow the letters. With 79 letters it reaches 81 and the line is still written whole.
    // Letters of two or three bytes are likewise kept in one piece.
    const Case cases[] = {
        // tags
        {"paragraph, entities, break", "<P>Tom &amp; Jerry<BR>&lt;b&gt;", "Tom & Jerry\r\n<b>\r\n"},
        {"break in any case", "a<br>b", "a\r\nb\r\n"},
        {"break with attributes adds nothing", "a<BR CLEAR=ALL>b", "ab\r\n"},
        {"heading and its closing tag", "<H1>News</H1>", "News\r\n\r\n"},
        {"closing head and html", "</HEAD>x</HTML>", "\r\nx\r\n\r\n"},
        {"list items, with attributes nothing", "<LI>one<LI TYPE=disc>two", "\r\nonetwo\r\n"},
        {"closing center", "<CENTER>c</CENTER>d", "c\r\nd\r\n"},
        {"image with attributes", "a<IMG SRC=\"x.gif\" ALT=\"pic\">b", "a [IMAGE] b\r\n"},
        {"other tags vanish with their attributes", "<A HREF=\"x.htm\">link</A><TABLE BORDER=1>", "link\r\n"},
        {"a closing heading of four characters keeps what follows", "a</H>bc", "a\r\nbc\r\n"},
        // a rule is 97 characters: the line is written at once
        {"rule", "x<HR>y", "x\r\n" + Rule + "\r\n\r\ny\r\n"},
        {"rule with attributes", "<HR SIZE=2 NOSHADE>", "\r\n" + Rule + "\r\n\r\n\r\n"},
        // entities
        {"quot nbsp lt gt amp", "&quot;&NBSP;&Lt;&gt;&amp;", "\" <>&\r\n"},
        {"ouml", "&ouml;&OUML;", "oo\r\n"},
        {"ntilde is one letter", "Espa&ntilde;a", "Espa\xc3\xb1" "a\r\n"},
        {"ae", "&ae", "ae\r\n"},
        {"aelig", "&aelig;&AElig;", "aelig;aelig;\r\n"},
        {"the vowel rule", "&eacute;&Eacute;&uuml;&iuml;&Ocirc;&agrave;&yacute;", "eacute;eacute;uuml;iuml;ocirc;agrave;yacute;\r\n"},
        {"copy loses only its ampersand", "&copy;", "copy;\r\n"},
        {"anything else loses its ampersand", "&#233; &reg; R&D &", "#233; reg; RD \r\n"},
        // line ends
        {"CR LF is one blank", "a\r\nb", "a b\r\n"},
        {"a lone CR and LF are kept", "a\rb\nc", "a\rb\nc\r\n"},
        {"empty document", "", "\r\n"},
        // lines of 80
        {"200 characters", x200, std::string(80, 'x') + "\r\n" + std::string(80, 'x') + "\r\n" + std::string(40, 'x') + "\r\n"},
        {"tag CR LF counts towards 80", a78 + "<BR>bc", a78 + "\r\n\r\nbc\r\n"},
        {"a step past 80 writes the line", a79 + "<BR>" + b100,
         a79 + "\r\n\r\n" + std::string(80, 'b') + "\r\n" + std::string(20, 'b') + "\r\n"},
        {"an entity past 80", a79 + "&ae" + "z", a79 + "ae\r\nz\r\n"},
        {"a two-byte letter at the 80th place", a79 + "\xc3\xa9" "b", a79 + "\xc3\xa9\r\nb\r\n"},
        {"a three-byte letter at the 80th place", a79 + "\xe2\x82\xac" "b", a79 + "\xe2\x82\xac\r\nb\r\n"},
        // a tag never closed
        {"< at the end", "ab<", "ab\r\n"},
        {"< without > drops the rest", "ab<cd e", "ab\r\n"},
        {"unclosed break", "ab<BR", "ab\r\n"},
    };
    // Each case runs in a Session of its own, so the window, the target folder and the queued
    // answers carry nothing over from the case before. The trace names the case when a comparison
    // fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.startQuiet();
        EXPECT_EQ(strip(s, c.text), c.bytes);
    }
}

TEST_F(StripTest, TheDialogAsksWhereAndTheQuestionOpensTheFileOnYes) {
    // The page has to exist before the start, because startQuiet() is handed its path to open. It
    // lands in window 2, beside the window 1 that is there anyway.
    const std::string page = file("page.htm", "<P>Caf&eacute; &ntilde;</P>");
    startQuiet({page});
    ui::Form2& w = doc(2);
    const std::string out = docs + "/page.txt";
    driver.answerDialog(DialogAnswer::save(out));
    // Yes is what sets this test apart from strip(): it makes the command open the written file,
    // which adds the third window counted below.
    driver.answerMsgBox(mb::Yes);
    choose(w, "HTMLStrip");
    const forms::CommonDialog& cd = mdi().CommonDialog1;
    EXPECT_EQ(cd.DialogTitle, "Save Stripped File As...");
    EXPECT_EQ(cd.Filter, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html");
    // The index counts from one, so 2 preselects the Text Files pair of the filter above.
    EXPECT_EQ(cd.FilterIndex, 2);
    // The file dialog asks before an existing file is replaced.
    EXPECT_TRUE(cd.Flags & forms::cdl::OverwritePrompt);
    ASSERT_EQ(driver.dialogsShown().back(), forms::DialogKind::Save);
    // An ASSERT, as the lines below index the first message and must not run on an empty list.
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, StrippedQuestion);
    EXPECT_EQ(driver.messages()[0].buttons, mb::YesNo);
    EXPECT_EQ(driver.messages()[0].title, "HTML Stripper");
    // The two entities take different paths: &ntilde; becomes the letter itself, two bytes in
    // UTF-8, while &eacute; falls under the vowel rule and just loses its ampersand. The paragraph
    // tags leave nothing behind.
    EXPECT_EQ(read(out), "Cafeacute; \xc3\xb1\r\n");
    // Yes: the written file in a new window; the document itself is untouched.
    ASSERT_EQ(openWindows(), 3);
    EXPECT_EQ(active()->caption(), out);
    // The new window shows what is on disk, including the CR LF that the stripper put after the
    // last line.
    EXPECT_EQ(active()->RichTextBox1.text(), "Cafeacute; \xc3\xb1\r\n");
    EXPECT_EQ(w.RichTextBox1.text(), "<P>Caf&eacute; &ntilde;</P>");
    // Stripping reads the document but does not count as an edit, so its modified flag stays down.
    EXPECT_EQ(modified(2), 0);
}

TEST_F(StripTest, AnExistingFileIsReplacedWholeOnceTheDialogHasAsked) {
    startQuiet();
    // The old content is deliberately longer than the 5 bytes that replace it. Had the file been
    // overwritten in place without being cut, the tail of the old text would still follow "new".
    const std::string out = file("old.txt", "old text that is longer than the new\r\n");
    doc(1).RichTextBox1.setText("<B>new</B>");
    driver.answerDialog(DialogAnswer::save(out));
    driver.answerMsgBox(mb::No);
    choose(doc(1), "HTMLStrip");
    EXPECT_EQ(read(out), "new\r\n");
    EXPECT_EQ(openWindows(), 1);
}

TEST_F(StripTest, F6AsksAndCancelWritesNothingAndAsksNothing) {
    startQuiet();
    doc(1).RichTextBox1.setText("<P>text</P>");
    // No message box answer is queued here, since cancelling must end the command before the
    // question is reached.
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    // The window is made active first, so that the key press reaches the menu shortcut of this
    // document.
    doc(1).Activate();
    driver.key(doc(1).RichTextBox1, forms::key::F6);
    // Comparing the whole list proves that exactly one dialog came up, and that it was the Save
    // dialog.
    ASSERT_EQ(driver.dialogsShown(), std::vector<forms::DialogKind>{forms::DialogKind::Save});
    EXPECT_EQ(mdi().CommonDialog1.DialogTitle, "Save Stripped File As...");
    EXPECT_TRUE(driver.messages().empty());
    // The test put nothing in this folder, so any entry at all would be output written despite the
    // cancel.
    EXPECT_TRUE(std::filesystem::is_empty(docs));
    EXPECT_EQ(openWindows(), 1);
}

TEST_F(StripTest, TheDocumentsOwnFileIsRefusedUnderEverySpelling) {
    // The target is a function because its path depends on the Session of the case, and because
    // two of the cases must first create a link in that Session's folders.
    struct Case { const char* what; std::function<std::string(Session&)> target; };
    const Case cases[] = {
        {"the same path", [](Session& s) { return s.docs + "/page.htm"; }},
        {"through dot-dot", [](Session& s) { return s.docs + "/../docs/./page.htm"; }},
        {"through a link", [](Session& s) {
             // The link has a name of its own but leads to the page, so comparing the path strings
             // would not reveal that both are one file.
             std::filesystem::create_symlink(s.docs + "/page.htm", s.docs + "/alias.htm");
             return s.docs + "/alias.htm";
         }},
        {"through a linked folder", [](Session& s) {
             // Here the file name is unchanged and the folder part differs: the link lies outside
             // the document folder and points back into it.
             std::filesystem::create_directory_symlink(s.docs, (s.tmp / "linked").string());
             return (s.tmp / "linked" / "page.htm").string();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        const std::string page = s.file("page.htm", "<P>keep me</P>");
        s.startQuiet({page});
        // The target is worked out after the page has been written and opened, so the links lead
        // to an existing file that window 2 already holds.
        s.driver.answerDialog(DialogAnswer::save(c.target(s)));
        s.driver.answerMsgBox(mb::OK);
        s.choose(s.doc(2), "HTMLStrip");
        // A single message means that the refusal took the place of the question about viewing the
        // result, rather than coming in addition to it.
        ASSERT_EQ(s.driver.messages().size(), 1u);
        EXPECT_EQ(s.driver.messages()[0].prompt, "The stripped text cannot replace the document itself.");
        EXPECT_EQ(s.driver.messages()[0].title, "Ardentine 97");
        // The file is checked on disk and the text in the window, as a refusal that came too late
        // could already have emptied the file.
        EXPECT_EQ(read(page), "<P>keep me</P>");
        EXPECT_EQ(s.doc(2).RichTextBox1.text(), "<P>keep me</P>");
    }
}

TEST_F(StripTest, AFileThatCannotBeWrittenShowsTheOpenErrorAndKeepsTheOldFile) {
    struct Case { const char* what; std::function<std::string(Session&)> target; };
    // Each target fails to open for a different reason. The first relies on /proc, a Linux pseudo
    // file system in which ordinary files cannot be created; the last two set up their obstacle
    // when called.
    const Case cases[] = {
        {"an unwritable folder", [](Session&) { return std::string("/proc/stripped.txt"); }},
        {"a missing folder", [](Session& s) { return s.docs + "/none/stripped.txt"; }},
        {"a read-only file", [](Session& s) {
             std::string p = s.file("locked.txt", "old");
             ::chmod(p.c_str(), 0444);
             return p;
         }},
        {"a folder in the way", [](Session& s) {
             // The directory carries the very name the output file would have, so the path exists
             // but cannot be opened for writing.
             std::filesystem::create_directory(s.docs + "/folder.txt");
             return s.docs + "/folder.txt";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.startQuiet();
        s.doc(1).RichTextBox1.setText("<P>text</P>");
        // Called before the dialog is answered, so the locked file or the directory is in place by
        // the time the command tries to open it.
        const std::string target = c.target(s);
        s.driver.answerDialog(DialogAnswer::save(target));
        s.driver.answerMsgBox(mb::OK);
        s.choose(s.doc(1), "HTMLStrip");
        ASSERT_EQ(s.driver.messages().size(), 1u);
        const auto& m = s.driver.messages()[0];
        EXPECT_EQ(m.prompt, "Error encountered while trying to open file.");
        EXPECT_EQ(m.icon, mb::Exclamation);
        EXPECT_EQ(m.title, "Open Error");
        EXPECT_EQ(s.openWindows(), 1);
        // This is the one case with an earlier file to lose; the other targets have no file
        // content that could be read back.
        if (std::string(c.what) == "a read-only file") EXPECT_EQ(read(target), "old");
        EXPECT_EQ(s.doc(1).RichTextBox1.text(), "<P>text</P>");
    }
}

// ---------------------------------------------------------------------------------------------
// Convert

class ConvertTest : public ArdentineTest {
protected:
    // The four options as "1000" and the box text.
    static std::string state(ui::Convert& d) {
        std::string s;
        // The digits follow the option numbers, so a click on option 2 with ";" left in the box
        // would read "0100|;".
        for (forms::SSOption* o : {&d.SSOption1, &d.SSOption2, &d.SSOption3, &d.SSOption4}) s += o->value() ? '1' : '0';
        return s + "|" + d.Text1.text();
    }
    // Opens the dialog from a menu item of window 1 and runs `fill` in it.
    void withDialog(Session& s, const std::string& item, std::function<void(ui::Convert&)> fill) {
        // The handler is registered before the item is chosen because choose() does not return
        // until the modal dialog has closed. `fill` must therefore end by closing it, with OK,
        // Cancel or a key. As it runs inside this call, it may capture the caller's locals by
        // reference.
        s.driver.onModal<ui::Convert>(std::move(fill));
        s.choose(s.doc(1), item);
    }
    // Clicks ("1" to "4") and typing ("t:text") in the dialog.
    static void act(forms::testing::Driver& driver, ui::Convert& d, const std::vector<std::string>& steps) {
        forms::SSOption* options[] = {&d.SSOption1, &d.SSOption2, &d.SSOption3, &d.SSOption4};
        for (const std::string& step : steps) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. Other steps must be a number from 1 to 4, since it is turned into an
            // array index: "4" clicks options[3].
            if (step.rfind("t:", 0) == 0)
                driver.type(d.Text1, step.substr(2));
            else
                driver.click(*options[std::stoi(step) - 1]);
        }
    }
};

TEST_F(ConvertTest, TheFourOptionsActAsOneGroupAndTheBoxClearsThem) {
    struct Case { std::vector<std::string> steps; const char* state; };
    // Clicking and typing undo each other. For "t:;", "1", "1" the first click sets option 1 and
    // empties the box, and that change of the box clears all four options, giving "0000|". The
    // second click finds the box already empty, nothing changes there, and the option stays:
    // "1000|".
    const Case cases[] = {
        {{}, "0000|"},
        {{"1"}, "1000|"},
        {{"1", "2"}, "0100|"},
        {{"3", "4"}, "0001|"},
        {{"4", "2"}, "0100|"},
        {{"t:;"}, "0000|;"},
        {{"1", "t:;"}, "0000|;"},
        {{"4", "t:ab"}, "0000|ab"},
        // an option click empties the box, and emptying it clears that option too
        {{"t:;", "1"}, "0000|"},
        {{"t:;", "4"}, "0000|"},
        // clicked again with the box empty, the option stays
        {{"t:;", "1", "1"}, "1000|"},
        {{"t:;", "4", "4"}, "0001|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.steps));
        Session s;
        s.startQuiet();
        std::string seen;
        withDialog(s, "TblCnvrt", [&](ui::Convert& d) {
            act(s.driver, d, c.steps);
            // Read while the dialog is still open; the Cancel click after it ends the modal run.
            seen = state(d);
            s.driver.click(d.Command2);
        });
        EXPECT_EQ(seen, c.state);
    }
}

TEST_F(ConvertTest, OkWithoutAnOptionSaysSoAndStaysOpen) {
    // The second list also arrives at "0000|": the click removes the typed ";" and is then cleared
    // itself, leaving OK with neither an option nor a delimiter.
    for (const std::vector<std::string> steps : {std::vector<std::string>{}, {"t:;", "1"}}) {
        SCOPED_TRACE(::testing::PrintToString(steps));
        Session s;
        s.startQuiet();
        s.doc(1).RichTextBox1.setText("a b");
        s.driver.selectText(s.doc(1).RichTextBox1, 0, 3);
        bool stillOpen = false;
        withDialog(s, "HTMLCnvrt", [&](ui::Convert& d) {
            act(s.driver, d, steps);
            s.driver.answerMsgBox(mb::OK);
            s.driver.click(d.Command1);
            // Noted before the Cancel click below, which would otherwise hide the fact that OK had
            // left the dialog open.
            stillOpen = d.loaded() && d.visible();
            s.driver.click(d.Command2);
        });
        EXPECT_TRUE(stillOpen);
        ASSERT_EQ(s.driver.messages().size(), 1u);
        EXPECT_EQ(s.driver.messages()[0].prompt, "Select an Option.");
        EXPECT_EQ(s.driver.messages()[0].title, "Ardentine 97");
        EXPECT_EQ(s.doc(1).RichTextBox1.text(), "a b");
    }
}

TEST_F(ConvertTest, EachItemOpensTheSameDialogFreshWithItsTexts) {
    Session& s = *this;
    startQuiet();
    // One item comes twice with another in between, so a fresh start is checked both for a change
    // of item and for a return to one used before.
    for (const char* item : {"mnuListCnvrt", "TblCnvrt", "HTMLCnvrt", "TblCnvrt"}) {
        SCOPED_TRACE(item);
        std::string seen;
        withDialog(s, item, [&](ui::Convert& d) {
            // The state already ends in a bar followed by the empty box text, which is why two
            // bars stand before the window caption in the expected string.
            seen = state(d) + "|" + d.caption() + "|" + d.Frame1.caption() + "|" + d.Frame2.caption() + "|" +
                   d.SSOption1.caption() + "|" + d.SSOption2.caption() + "|" + d.SSOption3.caption() + "|" +
                   d.SSOption4.caption() + "|" + d.Label1.caption() + "|" + d.Command1.caption() + "|" +
                   d.Command2.caption();
            // Left chosen: the next opening starts afresh all the same.
            driver.click(d.SSOption2);
            driver.click(d.Command2);
        });
        EXPECT_EQ(seen, "0000||Convert to HTML|Convert to Table|Convert to List|Space Delimited|Tab Delimited|"
                        "Comma Delimited|Convert Selected Text to List|User Defined Delimiter|&OK|&Cancel");
    }
    // The remaining labels are read once, outside a modal run, so the form is unloaded by hand
    // afterwards.
    ui::Convert& d = app->Convert();
    EXPECT_EQ(d.Label2.caption(), "Example");
    EXPECT_EQ(d.Label3.caption(), "Dog Cat Mouse");
    EXPECT_EQ(d.Label4.caption(), "Dog       Cat       Mouse");
    EXPECT_EQ(d.Label5.caption(), "Dog, Cat, Mouse");
    EXPECT_EQ(d.Label6.caption(),
              "You can convert selected text into HTML Lists or Tables.  For Tables, choose the appropriate delimiting "
              "character if the table items are separated by spaces, tabs, commas.  For Lists, choose the \"Convert to "
              "List\" option button.");
    d.Unload();
    EXPECT_EQ(doc(1).RichTextBox1.text(), "");
}

TEST_F(ConvertTest, TheHelpButtonOpensTheConvertPage) {
    startQuiet();
    withDialog(*this, "TblCnvrt", [&](ui::Convert& d) {
        // Help is clicked while the dialog is up and does not close it; Cancel still has to.
        driver.click(d.SSCommand1);
        driver.click(d.Command2);
    });
    EXPECT_EQ(app->services->recordingLauncher()->opened.back(), app->path() + "/ardenhelp-61.html");
    // The launcher merely records what it was asked to open, so the page's presence on disk is
    // checked separately.
    EXPECT_TRUE(std::filesystem::exists(app->path() + "/ardenhelp-61.html"));
}

// The selection between "[" and "]" of "pre[...]post" converted; the text and caret afterwards.
struct Conversion {
    const char* what;
    std::string selection;
    std::vector<std::string> steps;   // in the dialog before OK
    // What replaces the selection alone, without the surrounding "pre" and "post".
    std::string result;
};

TEST_F(ConvertTest, SelectedLinesBecomeATableOrAList) {
    // Every cell starts on a line of its own, so the line end and the indent belong to the opening
    // tag.
    const std::string TD = "\r\n\t\t<TD>";
    auto row = [&](std::vector<std::string> cells) {
        // The closing row tag follows the last cell directly: row({"a"}) is a tab and <TR>, a new
        // line with the cell, then </TR> and CR LF. Rows keep their own number of cells and are
        // not padded to the longest.
        std::string r = "\t<TR>";
        for (auto& c : cells) r += TD + c + "</TD>";
        return r + "</TR>\r\n";
    };
    auto table = [](std::string rows) { return "<TABLE>\r\n" + rows + "</TABLE>"; };
    // A CR LF ends a row, and text that stops right after one starts no further row: "a b\r\n"
    // gives one row and an empty selection none. A delimiter does promise another cell, so "a,b,"
    // has a third, empty one. Delimiters are compared one character at a time and with case, so
    // ";;" matches nothing and X does not split at x. An empty line still yields a cell or a list
    // item.
    const Conversion cases[] = {
        {"space", "Dog Cat Mouse", {"1"}, table(row({"Dog", "Cat", "Mouse"}))},
        {"tab", "Dog\tCat\r\nMouse", {"2"}, table(row({"Dog", "Cat"}) + row({"Mouse"}))},
        {"comma, two in a row", "Dog,,Cat", {"3"}, table(row({"Dog", "", "Cat"}))},
        {"typed character", "a;b;c", {"t:;"}, table(row({"a", "b", "c"}))},
        {"typed letter keeps its case", "aXbxc", {"t:X"}, table(row({"a", "bxc"}))},
        {"typed multi-byte character", "\xc3\xa9\xc2\xa7x", {"t:\xc2\xa7"}, table(row({"\xc3\xa9", "x"}))},
        {"typed two characters never match", "a;;b\r\nc", {"t:;;"}, table(row({"a;;b"}) + row({"c"}))},
        {"empty lines", "a\r\n\r\nb", {"1"}, table(row({"a"}) + row({""}) + row({"b"}))},
        {"trailing CR LF adds no row", "a b\r\n", {"1"}, table(row({"a", "b"}))},
        {"a lone line end", "\r\n", {"1"}, table(row({""}))},
        {"delimiter at the very end keeps its row", "a,b,", {"3"}, table(row({"a", "b", ""}))},
        {"delimiter before a line end", "a,\r\nb", {"3"}, table(row({"a", ""}) + row({"b"}))},
        {"empty selection", "", {"1"}, table("")},
        {"list", "Dog\r\nCat\r\nMouse", {"4"}, "<UL>\r\n<LI>Dog\r\n<LI>Cat\r\n<LI>Mouse\r\n</UL>"},
        {"list, empty middle line", "a\r\n\r\nb", {"4"}, "<UL>\r\n<LI>a\r\n<LI>\r\n<LI>b\r\n</UL>"},
        {"list, trailing CR LF", "a\r\nb\r\n", {"4"}, "<UL>\r\n<LI>a\r\n<LI>b\r\n</UL>"},
        {"list, empty selection", "", {"4"}, "<UL>\r\n</UL>"},
        {"list keeps the delimiters", "a b,c", {"4"}, "<UL>\r\n<LI>a b,c\r\n</UL>"},
    };
    // The expected text is the same for both settings: the tags come out in capitals even when
    // lower case is stored.
    for (const char* tagCase : {"upper", "lower"}) {
        for (const Conversion& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " with tags in " + tagCase + " case");
            Session s;
            // Stored before the start, so the program finds the setting in place when it comes up.
            s.store("Miscellaneous", "TagCase", tagCase);
            s.startQuiet();
            forms::RichTextBox& editor = s.doc(1).RichTextBox1;
            editor.setText("pre" + c.selection + "post");
            // Starts behind the three letters of "pre". Positions and lengths count bytes, as the
            // case with the two-byte delimiter shows: its three characters have a size of 5.
            s.driver.selectText(editor, 3, c.selection.size());
            withDialog(s, "TblCnvrt", [&](ui::Convert& d) {
                act(s.driver, d, c.steps);
                s.driver.click(d.Command1);
            });
            EXPECT_FALSE(s.app->Convert.loaded());
            EXPECT_EQ(editor.text(), "pre" + c.result + "post");
            // The caret ends up right behind the inserted text. For the empty list that is 3 + 11
            // = 14, just before "post".
            EXPECT_EQ(editor.selStart(), 3 + c.result.size());
            EXPECT_EQ(editor.selLength(), 0u);
            EXPECT_TRUE(s.driver.messages().empty());
        }
    }
}

TEST_F(ConvertTest, EnterInTheBoxConvertsAndCancelAndEscapeChangeNothing) {
    startQuiet();
    forms::RichTextBox& editor = doc(1).RichTextBox1;
    editor.setText("a b");
    // Selected once for all three openings, so the last conversion also proves that Cancel and
    // Escape kept the selection.
    driver.selectText(editor, 0, 3);
    withDialog(*this, "TblCnvrt", [&](ui::Convert& d) {
        // A valid option is chosen before leaving, so the unchanged text is due to the cancelling
        // and not to a missing choice.
        driver.click(d.SSOption1);
        driver.click(d.Command2);
    });
    withDialog(*this, "mnuListCnvrt", [&](ui::Convert& d) {
        driver.click(d.SSOption4);
        driver.key(d.Text1, forms::key::Escape);
    });
    EXPECT_FALSE(app->Convert.loaded());
    EXPECT_EQ(editor.text(), "a b");
    // The space becomes the user's delimiter and the carriage return stands for Enter, which acts
    // as OK. "a b" is thus split into two cells without any option being set.
    withDialog(*this, "HTMLCnvrt", [&](ui::Convert& d) { driver.type(d.Text1, " \r"); });
    EXPECT_FALSE(app->Convert.loaded());
    EXPECT_EQ(editor.text(), "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD>b</TD></TR>\r\n</TABLE>");
}

} // namespace
} // namespace ardentine::testing
