/*
 * Checks the editor's dialog helpers: the relative path from a document to a folder, the
 * conversion between colour numbers and hex text, and the pickers for files, colours and programs.
 * The conversions are called directly with tables of cases. The pickers need a form that owns a
 * common dialog and a driver that answers it, so an answer is queued first, then the helper is
 * called. Results come back in a DialogSupport record or a string passed in by the caller.
 */
#include <gtest/gtest.h>

#include "ardentine/editor/dialogsupport.h"
#include "forms/runtime.h"
#include "forms/testing/driver.h"

using namespace ardentine;
using forms::testing::DialogAnswer;

namespace {

struct RelCase { const char* caption; const char* folder; const char* expected; };

class RelativePath : public ::testing::TestWithParam<RelCase> {};

// A result that is not empty ends in a slash, so a file name can follow it directly. From
// /web/pages/deep/a.htm to /web there are two folders to leave, which gives ../../ and nothing
// after it.
TEST_P(RelativePath, FromDocumentToFolder) {
    const RelCase& c = GetParam();
    EXPECT_EQ(MakeRelativePath(c.caption, c.folder), c.expected) << c.caption << " -> " << c.folder;
}

INSTANTIATE_TEST_SUITE_P(Examples, RelativePath, ::testing::Values(
    RelCase{"/web/index.htm", "/web/images", "images/"},
    RelCase{"/web/index.htm", "/web/images/small", "images/small/"},
    RelCase{"/web/pages/a.htm", "/web/images", "../images/"},
    RelCase{"/web/pages/deep/a.htm", "/web", "../../"},
    RelCase{"/webs/a.htm", "/web/img", "../web/img/"},         // the paths part inside a name
    RelCase{"/a.htm", "/img", "img/"},
    RelCase{"/web/a.htm", "/WEB", ""},                          // same folder, case ignored
    RelCase{"/web/a.htm", "/web/", ""},
    RelCase{"Untitled:1", "/web/images", ""},                   // untitled: bare file name
    RelCase{"/a.htm", "", ""}));                                // a file in the root folder

struct HexCase { forms::Color color; const char* hex; };

// The colour number keeps red in its lowest byte, while the hex text starts with red, so the byte
// order is reversed: 0x0001FF has red FF and green 01 and gives FF0100.
TEST(ColorHex, RedFirstSixDigits) {
    const HexCase cases[] = {
        {0x0000FF, "FF0000"}, {0xFF0000, "0000FF"}, {0x000005, "050000"},
        {0x0001FF, "FF0100"}, {0x000000, "000000"}, {0xFFFFFF, "FFFFFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorToHex(c.color), c.hex) << c.color;
}

// Digits are read in pairs, and a missing one counts as 0 at its own place: in abc, ab is 171, c
// becomes c0 or 192, and blue is 0. Empty text is a case apart and gives 192 for all three.
TEST(ColorHex, BackToDecimalComponents) {
    struct Case { const char* hex; const char* r; const char* g; const char* b; };
    const Case cases[] = {
        {"ff8000", "255", "128", "0"},
        {"FF8000", "255", "128", "0"},
        {"", "192", "192", "192"},
        {"abc", "171", "192", "0"},       // missing digits count as 0
        {"zz10x1", "0", "16", "1"},       // a non-digit counts as 0
    };
    for (const auto& c : cases) {
        // A new record for each case, so that a component left unset cannot pass with the value of
        // the case before.
        DialogSupport r;
        HexColorToRgb(c.hex, r);
        EXPECT_EQ(r.RedValue, c.r) << c.hex;
        EXPECT_EQ(r.GreenValue, c.g) << c.hex;
        EXPECT_EQ(r.BlueValue, c.b) << c.hex;
    }
}

class DialogHost : public forms::Form {
public:
    explicit DialogHost(forms::Runtime& rt) : Form(rt, "Host") {}
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};
};

class DialogRoutines : public ::testing::Test {
protected:
    forms::testing::Driver driver;
    // driver must stay declared above host, because members are initialized in that order and this
    // line already uses the driver's runtime.
    DialogHost& host = driver.runtime().newForm<DialogHost>(driver.runtime());
    void SetUp() override { host.Load(); }
};

TEST_F(DialogRoutines, BrowseSplitsTheChosenPath) {
    driver.answerDialog(DialogAnswer::open("/home/u/web/images/logo.gif"));
    DialogSupport r;
    BrowseForFile(host.CommonDialog1, r);
    EXPECT_EQ(host.CommonDialog1.DialogTitle, "Browse...");
    EXPECT_EQ(r.BrowsedFileTitle, "logo.gif");
    EXPECT_EQ(r.BrowsedFileName, "/home/u/web/images/logo.gif");
    EXPECT_EQ(r.BrowsedFolderSlash, "/home/u/web/images/");
    EXPECT_EQ(r.BrowsedFolder, "/home/u/web/images");
}

// BrowsedFolder is the folder without its final slash, so for a file in the root nothing remains
// and it is empty, not a slash.
TEST_F(DialogRoutines, BrowseInTheRootFolder) {
    driver.answerDialog(DialogAnswer::open("/logo.gif"));
    DialogSupport r;
    BrowseForFile(host.CommonDialog1, r);
    EXPECT_EQ(r.BrowsedFolderSlash, "/");
    EXPECT_EQ(r.BrowsedFolder, "");
}

TEST_F(DialogRoutines, CancelledDialogsLeaveResultsUnchanged) {
    DialogSupport r;
    // The fields are filled beforehand because in an empty record a cleared field would look the
    // same as an untouched one.
    r.BrowsedFileTitle = "keep.gif";
    r.BrowsedFolder = "/keep";
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
    BrowseForFile(host.CommonDialog1, r);
    EXPECT_EQ(r.BrowsedFileTitle, "keep.gif");
    EXPECT_EQ(r.BrowsedFolder, "/keep");

    r.PickedProgramFile = "/usr/bin/old";
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
    shellreg::PickProgramFile(host.CommonDialog1, r.PickedProgramFile);
    EXPECT_EQ(r.PickedProgramFile, "/usr/bin/old");
}

// Unlike the file pickers, a cancelled colour dialog clears the earlier result. The colour 0 is
// also black, so only ColorPickCancelled, which holds the text true, tells a cancel from a choice.
TEST_F(DialogRoutines, PickColorAndItsCancel) {
    DialogSupport r;
    driver.answerDialog(DialogAnswer::pickColor(0x0080FF));
    PickColor(host.CommonDialog1, r);
    EXPECT_EQ(r.PickedColor, 0x0080FF);
    EXPECT_EQ(r.PickedColorHex, "FF8000");
    EXPECT_EQ(r.ColorPickCancelled, "");

    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
    PickColor(host.CommonDialog1, r);
    EXPECT_EQ(r.ColorPickCancelled, "true");
    EXPECT_EQ(r.PickedColorHex, "");
    EXPECT_EQ(r.PickedColor, 0);
}

// BrowseForFile sets a title of its own, but PickProgramFile must leave the title and filter that
// its caller has put in the dialog.
TEST_F(DialogRoutines, PickProgramFileKeepsTheCallersFilter) {
    host.CommonDialog1.Filter = "Programs|*";
    host.CommonDialog1.DialogTitle = "Choose the browser";
    driver.answerDialog(DialogAnswer::open("/usr/bin/firefox"));
    std::string picked;
    shellreg::PickProgramFile(host.CommonDialog1, picked);
    EXPECT_EQ(picked, "/usr/bin/firefox");
    EXPECT_EQ(host.CommonDialog1.Filter, "Programs|*");
    EXPECT_EQ(host.CommonDialog1.DialogTitle, "Choose the browser");
}

} // namespace
