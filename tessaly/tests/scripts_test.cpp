// The script library stored in the program: titles, the stored texts, reading them through
// "~tmp.tmp", inserting samples and snippets, and the failures the user is told about.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include <regex>
#include <set>
#include "base/tests/faultchild.h"
#include "tessaly/scripts/resources.h"
#include "tessaly/tests/scripts_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using testing::storedText;
using testing::writeFile;
namespace mb = forms::mb;
namespace fs = std::filesystem;
// Colours hold blue in the highest of their three bytes, so this value is blue, not the red that
// FF0000 means in a page.
constexpr forms::Color Blue = 0xFF0000;

// The ids that go through InsertScript, 101 to 140 and 201 to 210. The snippets from 301 on are
// left out because they take another path, InsertResourceItem, which treats colouring and the
// temporary file differently.
std::vector<int> sampleIds() {
    std::vector<int> ids;
    for (int id = FirstJavaScript; id <= LastJavaScript; ++id) ids.push_back(id);
    for (int id = FirstVBScript; id <= LastVBScript; ++id) ids.push_back(id);
    return ids;
}

// One blue span is enough to show that tag colouring ran over the text.
bool hasBlue(const forms::RichTextBox& box) {
    for (const auto& s : box.model().spans())
        if (s.format.color == Blue) return true;
    return false;
}

TEST(ScriptTitles, EachIdOfTheThreeRangesHasItsTitleAndNoOtherIdHasOne) {
    // The table takes both ends of the three ranges and the ids just outside them, such as 100 and
    // 141, so a range that is off by one shows up here.
    struct Case { long id; const char* title; } cases[] = {
        {101, "Random Ad Space - N"}, {102, "Scrolling Banner"}, {112, "Button Change on Mouseover - N"},
        {119, "How the User Got to Your Page"}, {136, "Current date and time"}, {138, "Password"},
        {140, "Current Time"}, {201, "Control IE"}, {204, "Show Users Desktop"}, {208, "Fade Text"},
        {210, "Make a cookie"}, {301, "Use Fonts in Style Sheet"}, {308, "Display your Harddrive"},
        {312, "Include Two Backgrounds"},
        {0, ""}, {-101, ""}, {100, ""}, {141, ""}, {200, ""}, {211, ""}, {300, ""}, {313, ""}, {401, ""},
        {65637, ""}};   // 101 + 65536: the id is not cut to 16 bits
    for (const Case& c : cases) EXPECT_EQ(GetScriptTitle(c.id), c.title) << c.id;

    // Every id of the ranges has a title of its own within its range (111 and 208 share one).
    for (auto [first, last] : {std::pair{FirstJavaScript, LastJavaScript}, std::pair{FirstVBScript, LastVBScript},
                               std::pair{FirstSnippet, LastSnippet}}) {
        std::set<std::string> seen;
        for (int id = first; id <= last; ++id) {
            const std::string t = GetScriptTitle(id);
            EXPECT_FALSE(t.empty()) << id;
            EXPECT_TRUE(seen.insert(t).second) << id << " " << t;
        }
    }
}

TEST(StoredScripts, EveryResourceIsCrLfTextPaddedWithZerosToAMultipleOfFour) {
    // Sets are compared, so the order of the stored table does not matter, and a missing or extra
    // id shows in the failure output.
    std::set<int> ids;
    for (int i = 0; i < scripts::StoredResourceCount; ++i) ids.insert(scripts::StoredResources[i].id);
    std::set<int> expected;
    for (int id : sampleIds()) expected.insert(id);
    for (int id = FirstSnippet; id <= LastSnippet; ++id) expected.insert(id);
    EXPECT_EQ(ids, expected);
    // A set swallows repeated ids, so a duplicate would pass the comparison above. The plain count
    // catches it: 40 JavaScript, 10 VBScript and 12 snippet entries make 62.
    ASSERT_EQ(scripts::StoredResourceCount, 62);

    // A match runs from the scheme up to a quote or a space, whatever its letter case. The slashes
    // may be absent, so that mailto addresses are found too.
    const std::regex address(R"((https?|mailto):/*[^"' ]*)", std::regex::icase);
    for (int id : expected) {
        SCOPED_TRACE(id);
        const std::string_view bytes = scripts::LoadResData(id, "TEXT");
        EXPECT_EQ(bytes.size() % 4, 0u);
        const std::string text = storedText(id);
        // A text of 10 bytes is stored as 12, with two zeros. Since storedText() cuts at the first
        // zero, a zero inside the text would make the rest look like padding and fail here or on
        // the next check.
        EXPECT_LT(bytes.size() - text.size(), 4u);
        // When the text already fills a multiple of four, the rest is empty and the search gives
        // npos as well, so no padding passes too.
        EXPECT_EQ(bytes.substr(text.size()).find_first_not_of('\0'), std::string_view::npos);
        // This has to stop the test: with fewer than two characters, the unsigned subtraction
        // below would wrap and substr() would throw.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        // CR and LF are checked from both sides, so that neither can stand alone, and the bounds
        // tests come first to keep the look at the neighbour inside the text.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
            } else if (text[i] == '\r') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
            }
            // Without the cast, a byte from 0x80 up is negative where char is signed, and would
            // pass as less than 0x80.
            EXPECT_TRUE(static_cast<unsigned char>(text[i]) < 0x80) << "not plain ASCII at " << i;
        }
        // Each sample explains itself first, and only points at example.org.
        EXPECT_EQ(text.rfind("<!-- ", 0), 0u);
        for (std::sregex_iterator m(text.begin(), text.end(), address), end; m != end; ++m)
            EXPECT_NE(m->str().find("example.org"), std::string::npos) << m->str();
    }
    // The id and the type are refused separately: 999 is unknown, while 101 exists but not as a
    // "BITMAP".
    EXPECT_THROW(scripts::LoadResData(999, "TEXT"), base::RuntimeError);
    EXPECT_THROW(scripts::LoadResData(101, "BITMAP"), base::RuntimeError);
}

TEST(StoredScripts, ThePasswordSampleHoldsAPlaceholderAndSaysItProtectsNothing) {
    const std::string text = storedText(138);
    EXPECT_NE(text.find("a password checked in the visitor's browser protects nothing"), std::string::npos);
    // The quotes belong to the search, so the word must stand in the sample as a whole string
    // literal.
    EXPECT_NE(text.find("\"change-me\""), std::string::npos);
    EXPECT_NE(text.find("\"members.html\""), std::string::npos);
    // Nothing hidden: no encoded strings.
    for (const char* hidden : {"unescape", "fromCharCode", "\\x", "%u", "eval("})
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
}

class ScriptsTest : public DocumentsTest {
protected:
    // The name is joined on directly because programFolder() already ends with a separator.
    std::string tempFile() { return programFolder() + "~tmp.tmp"; }
    bool tempFileExists() { return fs::exists(tempFile()); }
};

TEST_F(ScriptsTest, EachSampleInsertsExactlyItsStoredTextAtTheCaretAndLeavesTheTemporaryFile) {
    ui::frmEditor& doc = newDocument();
    for (int id : sampleIds()) {
        SCOPED_TRACE(id);
        doc.txtEditor.setText("<P>before</P><P>after</P>");
        // "<P>before</P>" is 13 characters long, so the caret stands between the two paragraphs;
        // length 0 selects nothing.
        user().selectText(doc.txtEditor, 13, 0);
        InsertScript(*app, id);
        EXPECT_EQ(doc.txtEditor.text(), "<P>before</P>" + storedText(id) + "<P>after</P>");
        // "~tmp.tmp" holds the resource as stored, padding included.
        ASSERT_TRUE(tempFileExists());
        // The file from the previous round is still there, so its existence alone would prove
        // little. Comparing the bytes shows that this round wrote it anew, with nothing left over
        // from a longer sample.
        EXPECT_EQ(testing::readFile(tempFile()), std::string(scripts::LoadResData(id, "TEXT")));
    }
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(ScriptsTest, ASampleReplacesTheSelectionAndIsColouredOnlyWhenColouringIsOn) {
    ui::frmEditor& doc = newDocument();
    for (bool colouring : {false, true}) {
        SCOPED_TRACE(colouring);
        // The uncoloured round runs first, so blue found in the second round cannot be left over
        // from an earlier one.
        app->modMain.gbHighlightTags = colouring;
        doc.txtEditor.setText("keep REPLACE keep");
        // "REPLACE" starts after the five characters of "keep " and is seven long; the spaces
        // around it must survive.
        user().selectText(doc.txtEditor, 5, 7);
        InsertScript(*app, 207);
        EXPECT_EQ(doc.txtEditor.text(), "keep " + storedText(207) + " keep");
        EXPECT_EQ(hasBlue(doc.txtEditor), colouring);
    }
}

TEST_F(ScriptsTest, ASampleWithoutADocumentDoesNothing) {
    // With no document this returns silently and opens none, unlike the snippet command, which
    // tells the user.
    InsertScript(*app, 101);
    EXPECT_TRUE(user().messages().empty());
    EXPECT_EQ(ActiveDocument(*app), nullptr);
}

TEST_F(ScriptsTest, TheSnippetToolsInsertTheirSnippetUncolouredAndRemoveTheTemporaryFile) {
    ui::frmEditor& doc = newDocument();
    // Colouring is switched on so that the missing blue below comes from the snippet path itself
    // and not from the setting.
    app->modMain.gbHighlightTags = true;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        // The number at the end of the tool's name picks the resource: miHotStuff5 inserts 305.
        bar::Tool& tool = bar().tool("miHotStuff" + std::to_string(n));
        EXPECT_TRUE(tool.enabled());
        doc.txtEditor.setText("ab");
        user().selectText(doc.txtEditor, 1, 0);
        bar().onToolClick(tool);
        EXPECT_EQ(doc.txtEditor.text(), "a" + storedText(300 + n) + "b");
        EXPECT_FALSE(hasBlue(doc.txtEditor));
        // Here the temporary file must be gone after the insertion, whereas InsertScript leaves it
        // behind.
        EXPECT_FALSE(tempFileExists());
    }
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(ScriptsTest, TheSnippetMonikersInsertTheSameSnippets) {
    // The order is that of the resource ids, as the loop pairs entry i with 301 + i: "hotframe",
    // at index 5, stands for 306. Moving an entry breaks the pairing.
    const char* monikers[] = {"hotstylefont", "hotserverpull", "hothtmlmouseover", "hotstylesheet",
                              "hotlowsource", "hotframe", "hotfontstyle", "hotdirectory",
                              "hotimagemap", "hotbutton", "hotbackgroundsound", "HotTwoBackground"};
    ui::frmEditor& doc = newDocument();
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(monikers[i]);
        doc.txtEditor.setText("xSELy");
        // The three selected letters must give way to the snippet, leaving x and y around it.
        user().selectText(doc.txtEditor, 1, 3);
        main->ProcessCommand(monikers[i]);
        EXPECT_EQ(doc.txtEditor.text(), "x" + storedText(301 + i) + "y");
    }
    EXPECT_FALSE(tempFileExists());
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(ScriptsTest, ASnippetWithoutADocumentSaysSoAndNothingElse) {
    // The file is planted beforehand, so its absence at the end shows that the command removes it
    // even when nothing is inserted.
    writeFile(tempFile(), "left by a preview");
    // Answers are queued before the command runs, because the message box asks for one while the
    // command is still under way.
    user().answerMsgBox(mb::OK);
    main->ProcessCommand("miHotStuff", std::string("305"));
    ASSERT_EQ(user().messages().size(), 1u);
    EXPECT_EQ(user().messages()[0].prompt, "There is no active editor open.");
    EXPECT_EQ(user().messages()[0].icon, mb::Information);
    EXPECT_EQ(ActiveDocument(*app), nullptr);
    EXPECT_FALSE(tempFileExists());
}

TEST_F(ScriptsTest, AnUnknownResourceIsReportedAndGivesNoText) {
    user().answerMsgBox(mb::OK);
    // Two answers, as the failure is told twice: first by the step that writes the file, with the
    // error, then by its caller, which got False back.
    user().answerMsgBox(mb::OK);
    EXPECT_EQ(GetResourceItemText(*app, 999), "");
    ASSERT_EQ(user().messages().size(), 2u);
    EXPECT_EQ(user().messages()[0].prompt, "SaveResItemToFile Failed 326 Resource with identifier '999' not found 1");
    EXPECT_EQ(user().messages()[1].prompt, "GetResourceItemText_err: SaveResItemToFile Returned False");
    EXPECT_EQ(user().messages()[1].buttons, mb::OKOnly);
}

// The temporary file cannot be written: a folder of that name stands in its place. Both
// messages show and the document keeps its text and selection.
TEST_F(ScriptsTest, ATemporaryFileThatCannotBeWrittenInsertsNothing) {
    // The folder has a child, so it cannot be cleared away as an empty one either.
    fs::create_directories(tempFile() + "/in the way");
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText("keep THIS");
    user().selectText(doc.txtEditor, 5, 4);
    // The plus sign turns both lambdas into plain function pointers. They then share one type,
    // which the braced list needs.
    for (auto insert : {+[](App& a) { InsertScript(a, 101); }, +[](App& a) { InsertResourceItem(a, 301); }}) {
        // Messages pile up over the two rounds, so the second round looks at entries 2 and 3, not
        // at 0 and 1.
        const std::size_t before = user().messages().size();
        user().answerMsgBox(mb::OK);
        user().answerMsgBox(mb::OK);
        insert(*app);
        ASSERT_EQ(user().messages().size(), before + 2);
        EXPECT_EQ(user().messages()[before].prompt, "SaveResItemToFile Failed 75 Path/File access error 1");
        EXPECT_EQ(user().messages()[before + 1].prompt, "GetResourceItemText_err: SaveResItemToFile Returned False");
        EXPECT_EQ(doc.txtEditor.text(), "keep THIS");
        // The selection survives as well, so a failed insertion must not touch the document before
        // it has the text.
        EXPECT_EQ(doc.txtEditor.selText(), "THIS");
    }
}

TEST_F(ScriptsTest, AnUnwritableProgramFolderInsertsNothing) {
    // The document is made while the folder can still be written; the permissions are tightened
    // afterwards.
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText("keep");
    const std::string folder = programFolder();
    ::chmod(tmp.path.c_str(), 0755);
    ::chmod(folder.c_str(), 0555);
    // Root ignores the mode bits, so the write would succeed for it. The insertion therefore runs
    // as an ordinary user in a child, and its outcome comes back as one string, which is checked
    // out here.
    auto out = testutil::runInChild({.asOrdinaryUser = true}, [&] {
        user().answerMsgBox(mb::OK);
        user().answerMsgBox(mb::OK);
        InsertScript(*app, 110);
        // Each prompt ends with a bar and the document's text follows, so one comparison covers
        // the messages, their order and the unchanged text.
        std::string r;
        for (const auto& m : user().messages()) r += m.prompt + "|";
        return r + doc.txtEditor.text();
    });
    ::chmod(folder.c_str(), 0755);
    // The folder's mode is restored before this point, so a skipped test does not leave it locked
    // for the clean-up.
    if (!out) GTEST_SKIP() << "cannot run as an ordinary user here";
    // A refused write gives error 70, while the folder in the way in the test before gives 75.
    EXPECT_EQ(*out, "SaveResItemToFile Failed 70 Permission denied 1|"
                    "GetResourceItemText_err: SaveResItemToFile Returned False|keep");
}

} // namespace
} // namespace tessaly
