// The tip of the day, the About and contact windows, and the update notice: what the user sees,
// what is stored, and what a notice file must say to be shown.
#include <filesystem>
#include <string>
#include <vector>
#include "platform/download.h"
#include "platform/launcher.h"
#include "platform/registry.h"
#include "tessaly/info/frmabout.h"
#include "tessaly/info/frmcontact.h"
#include "tessaly/info/frmtips.h"
#include "tessaly/info/frmvernotify.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::DocumentsTest;

// Drives the tip, About, contact and update notice windows through the menus, the start-up and a
// recorded download, then reads the outcome from captions, stored settings and the recording
// services. The callback for a modal window is registered first; the menu choice, start() or
// complete() then opens the window, and the callback acts in it and closes it before control
// returns to the test. Settings and registry values that start-up depends on are stored before the
// application starts. The notice parser and the registry defaults are checked without an
// application.
class TipsTest : public DocumentsTest {
protected:
    std::string tip(int n) { return setting("TipOfTheDay", "Tip" + std::to_string(n)); }
    // Help, Tip of the Day, with `fn` acting in the window.
    void openTips(const std::function<void(ui::frmTips&)>& fn) {
        // Registered before the menu is used: the window is modal, so `fn` runs while userChoose
        // is still waiting, and userChoose returns only after `fn` has closed the window.
        user().onModal<ui::frmTips>(fn);
        EXPECT_TRUE(bar().userChoose("mnuHelp", "miTip"));
    }
};

TEST_F(TipsTest, TheFirstOpeningWritesTheTipsAndEachOpeningShowsTheNextOne) {
    // Nothing is stored yet, which is the state that makes the first opening write the whole set
    // of tips.
    EXPECT_EQ(setting("TipOfTheDay", "Count"), "<missing>");
    openTips([&](ui::frmTips& t) {
        EXPECT_EQ(t.caption(), "Tip of the Day");
        EXPECT_EQ(t.txtTip.text(),
                  "All items will align to the left side, unless you use the ALIGN=RIGHT tag (click on the tessaly "
                  "with it's handle to the right).");
        user().click(t.cmdClose);
    });
    EXPECT_EQ(setting("TipOfTheDay", "Count"), "33");
    // Tip 1 was on show, and closing stored the number of the one to show next.
    EXPECT_EQ(setting("TipOfTheDay", "CurrentTip"), "2");   // the unload moved on
    EXPECT_EQ(tip(5), "Updates and help can be found on our web site, https://tessaly.example.org.");
    EXPECT_EQ(tip(22), "\"We all have to do the Daily Grind\"\r\n     - The Tessaly Team");
    EXPECT_EQ(tip(28), "You will want to keep the paths of the images correct.  <IMG SRC=\"dog.gif\"> [correct] "
                       "<IMG SRC=\"..\\Desktop\\dog.gif\">  [wrong].");
    EXPECT_EQ(tip(33), "\"Never underestimate the power of pure caffeine\"\r\n     - The Tessaly Team");
    EXPECT_EQ(tip(34), "<missing>");
    // Stored tips count from 1 and the built-in table from 0, so "Tip33" is compared with element
    // 32.
    for (int n = 1; n <= 33; ++n) EXPECT_EQ(tip(n), TipTexts()[static_cast<std::size_t>(n - 1)]) << n;

    openTips([&](ui::frmTips& t) {
        EXPECT_EQ(t.txtTip.text(), tip(2));
        user().click(t.cmdPrevious);
        EXPECT_EQ(t.txtTip.text(), tip(1));
        user().click(t.cmdPrevious);   // before the first: the last
        EXPECT_EQ(t.txtTip.text(), tip(33));
        user().click(t.cmdNext);       // after the last: the first
        EXPECT_EQ(t.txtTip.text(), tip(1));
        // From tip 1, two steps forward lead to tip 3, the one on show when the window closes.
        user().click(t.cmdNext);
        user().click(t.cmdNext);
        EXPECT_EQ(t.txtTip.text(), tip(3));
        EXPECT_FALSE(t.cmdWhatsNew.visible());
        driver.close(t);   // the close box moves on too
    });
    // Closed on tip 3, so 4 is stored. Only the tip on show at the end matters, not how many were
    // looked at in between.
    EXPECT_EQ(setting("TipOfTheDay", "CurrentTip"), "4");
}

TEST_F(TipsTest, AnotherReleasesTipsAreWrittenAgainAndAMissingTipShowsEmpty) {
    // A stored count of 30 does not match the 33 built-in tips, and that marks the stored set as
    // another release's. The position goes with it: the window opens on tip 1 and not on the
    // stored 12, and "old words" is replaced.
    put("TipOfTheDay", "Count", "30");
    put("TipOfTheDay", "CurrentTip", "12");
    put("TipOfTheDay", "Tip1", "old words");
    openTips([&](ui::frmTips& t) {
        EXPECT_EQ(t.txtTip.text(), TipTexts()[0]);
        user().click(t.cmdClose);
    });
    EXPECT_EQ(setting("TipOfTheDay", "Count"), "33");
    // A tip lost from the settings: the box stays empty, nothing fails.
    store().DeleteSetting(AppName, "TipOfTheDay", "Tip2");
    // The first closing left CurrentTip at 2, so the deleted tip is exactly the one due now. The
    // count is still 33, so the set is not written again and the gap remains.
    openTips([&](ui::frmTips& t) {
        EXPECT_EQ(t.txtTip.text(), "");
        user().click(t.cmdClose);
    });
}

TEST_F(TipsTest, TheCheckBoxDecidesWhetherTheNextStartShowsATip) {
    openTips([&](ui::frmTips& t) {
        EXPECT_EQ(t.chkEachTime.value(), 0);   // the fixture stored "ShowTips" 0
        EXPECT_EQ(t.chkEachTime.caption(), "Show Tip of the Day each time Tessaly starts");
        user().click(t.chkEachTime);
        user().click(t.cmdClose);
    });
    EXPECT_EQ(setting("TipOfTheDay", "ShowTips"), "1");
    // The box now starts checked from the stored 1, so the same single click takes it back to 0.
    openTips([&](ui::frmTips& t) {
        user().click(t.chkEachTime);
        user().click(t.cmdClose);
    });
    EXPECT_EQ(setting("TipOfTheDay", "ShowTips"), "0");
}

// Start-up with "ShowTips" as stored: 1 shows the tip window over the main window, 0 does not.
class TipAtStartTest : public testing::TessalyTest {
protected:
    void SetUp() override {
        TessalyTest::SetUp();
        // Set after the base SetUp, which provides `app`, and before a test calls start(), which
        // is where the hook is used. Each test stores its own settings in between.
        app->showTipOfTheDay = programsTipOfTheDay;
    }
};

TEST_F(TipAtStartTest, ShownWhenTheSettingSaysSo) {
    put("General", "QuickStartOnNew", "False");
    put("TipOfTheDay", "ShowTips", "1");
    bool shown = false;
    // The tip window comes up inside start(), so its callback has to be in place beforehand.
    // Without the click on Close in it, start() would have no way to go on.
    driver.onModal<ui::frmTips>([&](ui::frmTips& t) {
        shown = true;
        driver.click(t.chkEachTime);   // not next time
        driver.click(t.cmdClose);
    });
    start();
    EXPECT_TRUE(shown);
    // The choice made in the window replaces the 1 that brought it up, so the following start
    // would stay quiet.
    EXPECT_EQ(setting("TipOfTheDay", "ShowTips"), "0");
}

TEST_F(TipAtStartTest, NotShownWhenTheSettingSaysNo) {
    put("General", "QuickStartOnNew", "False");
    put("TipOfTheDay", "ShowTips", "0");
    start();   // a tip window would be unexpected and fail the test
    EXPECT_TRUE(app->frmMain().visible());
    EXPECT_TRUE(driver.modalsShown().empty());
}

class InfoWindowsTest : public DocumentsTest {};

TEST_F(InfoWindowsTest, AboutShowsTheProductTheCreditsAndTheLink) {
    // The gap after an entry: a line end, then a line of five blanks. The text closes with two
    // gaps, and the blanks count because the comparison below is exact.
    const std::string spacer = "\r\n     \r\n";
    const std::string credits =
        "    CREDITS:\r\n" + std::string(72, '=') + "\r\n" +
        "    Dana Whitcombe\r\n        Concept , Design, Research & Development" + spacer +
        "    Rowan Achterberg\r\n        Chief Programmer and Design" + spacer +
        "    Imke Solberg\r\n        Help Files, Research & Development" + spacer +
        "        Tessaly Users\r\n        Ideas & Suggestions" + spacer +
        "    Special thanks to Ada Quill, Bram Oakes\r\n    and Cora Lindqvist.\r\n"
        "        It takes great patience and helps tremendously." + spacer +
        "        Brumble \r\n    Drawn by Pell Marrow" + spacer +
        "        Animated Gifs and Backgrounds Provided by Lanternfish Design" + spacer +
        "        CGI Scripts Provided by The Open Script Shelf:\r\n    https://scripts.example.net" + spacer +
        "        Spell Checking Components licensed from\r\n    Hunspell, with the dictionaries installed on this "
        "system" + spacer + spacer;
    EXPECT_EQ(CreditsText(), credits);
    user().onModal<ui::frmAbout>([&](ui::frmAbout& a) {
        EXPECT_EQ(a.caption(), "About Tessaly 98");
        EXPECT_FALSE(a.controlBox);
        EXPECT_EQ(a.lblProduct.caption(), "Tessaly 98");
        EXPECT_EQ(a.lblVersion.caption(), "Version 4.5");
        EXPECT_EQ(a.lblURL.caption(), "https://tessaly.example.org");
        EXPECT_EQ(a.ScrollingCreditBox1.Text(), credits);
        EXPECT_TRUE(a.ScrollingCreditBox1.enabled());
        // The credits scroll: after a while lines have come up from the bottom.
        user().advance(2000);
        EXPECT_FALSE(a.ScrollingCreditBox1.printed().empty());
        // The list starts with the heading, so the first line of the text is also the first to
        // come up.
        EXPECT_EQ(a.ScrollingCreditBox1.printed().front().text, "    CREDITS:");
        user().click(a.lblURL);   // opens the site and closes the window
        // Checked inside the callback: the click on the link has already unloaded the form, with
        // no click on the button needed.
        EXPECT_FALSE(a.loaded());
    });
    EXPECT_TRUE(bar().userChoose("mnuHelp", "miHAbout"));
    // The launcher only records what it is asked to open, so the address can be compared and no
    // browser starts. One entry also shows that the click opened the site just once.
    EXPECT_EQ(app->services->recordingLauncher()->opened, std::vector<std::string>{"https://tessaly.example.org"});
    user().onModal<ui::frmAbout>([&](ui::frmAbout& a) {
        // One button is both default and cancel, so Enter and Escape each lead to it. This is a
        // second opening, because the link closed the first.
        EXPECT_TRUE(a.cmdCool.isDefault() && a.cmdCool.isCancel());
        EXPECT_EQ(a.cmdCool.toolTipText(), "Hello");
        user().click(a.cmdCool);
    });
    EXPECT_TRUE(bar().userChoose("mnuHelp", "miHAbout"));
}

TEST_F(InfoWindowsTest, ContactNamesWhereToWrite) {
    user().onModal<ui::frmContact>([&](ui::frmContact& c) {
        EXPECT_EQ(c.caption(), "Please talk to us... we're really really lonely");
        EXPECT_EQ(c.lblBug.caption(), "Fix a little bug");
        EXPECT_EQ(c.txtBug.text(), "tessaly-bugs@example.org");
        // The address boxes are locked: the text can be selected and copied but not edited.
        EXPECT_TRUE(c.txtBug.locked());
        EXPECT_TRUE(c.txtHelp.locked());
        user().click(c.cmdCool);
    });
    EXPECT_TRUE(bar().userChoose("mnuHelp", "miContactUs"));
}

// ------------------------------------------------------------------------------ update notice

std::string notice(const std::string& id, const std::string& message, const char* eol = "\r\n") {
    const std::string n = eol;
    // Markers and values stand on lines of their own, in the order the reader expects, after a
    // line of other text that it has to skip. `message` must bring its own line end, because the
    // end marker follows it directly; with an empty message the two message markers come on
    // neighbouring lines.
    return "Some words first" + n + "[Current Version]" + n + "5.0 beta" + n + "[Message ID]" + n + id + n +
           "[Caption]" + n + "News from the Tessaly Team" + n + "[Message Start]" + n + message +
           "[Message End]" + n;
}

TEST(NoticeFile, ThePartsAreFoundInTheirOrder) {
    struct Case {
        const char* name;
        std::string file;
        std::string id, message;
    };
    // A file counts as a whole or not at all: with a marker missing, out of order or in another
    // case, both the id and the message are expected empty, even where an id could have been read.
    // Blanks around a marker do no harm. In the first row %VERSION% becomes "5.0 beta", the line
    // after [Current Version].
    const Case cases[] = {
        {"CR LF", notice("7", "Version %VERSION% is out.\r\nGet it.\r\n"), "7", "Version 5.0 beta is out.\r\nGet it.\r\n"},
        {"blanks around a marker", "  [Current Version] \r\n1\r\n[Message ID]\r\n2\r\n [Caption]\r\nc\r\n[Message Start]  \r\nm\r\n  [Message End]\r\n",
         "2", "m\r\n"},
        {"an empty message", notice("7", ""), "7", ""},
        {"no message start", "[Current Version]\r\n1\r\n[Message ID]\r\n2\r\n[Caption]\r\nc\r\nm\r\n[Message End]\r\n", "", ""},
        {"markers out of order", "[Message ID]\r\n2\r\n[Current Version]\r\n1\r\n[Caption]\r\nc\r\n[Message Start]\r\nm\r\n[Message End]\r\n",
         "", ""},
        {"no message end", "[Current Version]\r\n1\r\n[Message ID]\r\n2\r\n[Caption]\r\nc\r\n[Message Start]\r\nm\r\n", "", ""},
        {"markers in another case", "[current version]\r\n1\r\n[Message ID]\r\n2\r\n[Caption]\r\nc\r\n[Message Start]\r\nm\r\n[Message End]\r\n",
         "", ""},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since the checks below are the same lines for each
        // row.
        SCOPED_TRACE(c.name);
        const Notice n = ReadNotice(c.file);
        EXPECT_EQ(n.id, c.id);
        EXPECT_EQ(n.message, c.message);
    }
}

class UpdateNoticeTest : public testing::DocumentsTest {
protected:
    void beforeStart() override {
        // The check for a notice is part of start-up, so both the connection and the last seen id
        // have to be stored at this point. In the test body it would be too late: the request has
        // gone out by then.
        setConnected(1);
        put("General", "MessageID", storedID);
    }
    std::string storedID = "0";
    void setConnected(std::uint32_t value) {
        platform::Registry& reg = *app->services->registry;
        platform::HKEY key = 0;
        ASSERT_EQ(reg.RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\RemoteAccess",
                                     key),
                  platform::ERROR_SUCCESS);
        // A DWORD as its four bytes, lowest first. Only the lowest is taken from `value`, which is
        // enough for the 1 used here; a number above 255 would lose its upper part.
        const std::string dword{static_cast<char>(value), 0, 0, 0};
        reg.RegSetValueEx(key, "Remote Connection", platform::REG_DWORD, dword);
        reg.RegCloseKey(key);
    }
    platform::RecordingDownloader& downloads() { return *app->services->recordingDownloader(); }
    ui::frmVerNotify* noticeWindow() {
        // Looks the window up by its type among the runtime's forms. Null means that no notice
        // window is left, which is how the tests see that it was unloaded.
        for (forms::Form* f : app->runtime->forms())
            if (auto* n = dynamic_cast<ui::frmVerNotify*>(f)) return n;
        return nullptr;
    }
};

TEST_F(UpdateNoticeTest, ADueNoticeIsShownOnceAndClosingItRemembersItsId) {
    // Start-up alone has made this request; the test has done nothing yet.
    ASSERT_EQ(downloads().requestedUrls, std::vector<std::string>{"https://tessaly.example.org/editor/vcf_tysl.txt"});
    ASSERT_NE(noticeWindow(), nullptr);
    EXPECT_FALSE(noticeWindow()->visible());   // loaded hidden while the file comes
    // Copied before complete() runs, because the path is needed at the end to see that the file
    // has been removed.
    const std::string file = downloads().pending.front().localFile;
    bool shown = false;
    user().onModal<ui::frmVerNotify>([&](ui::frmVerNotify& n) {
        shown = true;
        EXPECT_EQ(n.caption(), "News from the Tessaly Team");
        // The file is sent with bare LF line ends and the box shows CR LF, so the reader evens
        // them out on the way. The version is filled in from the same file.
        EXPECT_EQ(n.txtNotifiy.text(), "Version 5.0 beta is out.\r\n");
        user().click(n.cmdGoTo);   // the download page; the window stays
        EXPECT_TRUE(n.visible());
        user().click(n.cmdClose);
    });
    // The window opens and closes within this call, so everything after it sees the finished
    // state. The id "12" sorts after the stored "0", which makes the notice due.
    downloads().complete(true, notice("12", "Version %VERSION% is out.\n", "\n"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(app->services->recordingLauncher()->opened, std::vector<std::string>{"https://tessaly.example.org/editor"});
    EXPECT_EQ(setting("General", "MessageID"), "12");
    EXPECT_EQ(noticeWindow(), nullptr);
    EXPECT_FALSE(fs::exists(file));   // the downloaded file is gone
}

TEST_F(UpdateNoticeTest, NothingIsShownWhenTheNoticeIsNotDueOrTheDownloadFailed) {
    struct Case {
        const char* name;
        bool ok;
        std::string file;
    };
    // Each row fails for one reason only. The empty message, for instance, carries the id "99",
    // which sorts after "9" and would be due if there were something to show.
    const Case cases[] = {
        {"an id that sorts before the stored one", true, notice("10", "m\r\n")},   // "10" < "9" as text
        {"the same id", true, notice("9", "m\r\n")},
        {"an empty message", true, notice("99", "")},
        {"a binary file", true, std::string("\x7f" "ELF\0\0\0\x01\x02[Message ID]", 17)},
        {"the download failed", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the download completes. In the first round the request was made at start-up
        // with "0" stored, so the notice "10" stays hidden only because the id is compared on
        // completion: "10" sorts after "0" but before "9".
        put("General", "MessageID", "9");
        // The first round uses the download that start-up left waiting. Its window is gone
        // afterwards, so later rounds load a new one and start the check themselves.
        if (downloads().pending.empty()) {
            ui::frmVerNotify& n = app->runtime->newForm<ui::frmVerNotify>(*app);
            n.Load();
            n.DoVersionCheck();
        }
        ASSERT_EQ(downloads().pending.size(), 1u);
        downloads().complete(c.ok, c.file);   // an unexpected window fails the test
        EXPECT_EQ(noticeWindow(), nullptr);
        EXPECT_EQ(setting("General", "MessageID"), "9");
    }
}

class UpdateNoticeTextIdsTest : public UpdateNoticeTest {
protected:
    void beforeStart() override {
        // Must come before the base call, which writes this value to the store.
        storedID = "0";
        UpdateNoticeTest::beforeStart();
    }
};

TEST_F(UpdateNoticeTextIdsTest, AnIdOfOneIsDueAfterTheDefault) {
    bool shown = false;
    user().onModal<ui::frmVerNotify>([&](ui::frmVerNotify& n) {
        shown = true;
        user().click(n.cmdClose);
    });
    // "1" sorts directly after "0", the smallest step that makes a notice due.
    downloads().complete(true, notice("1", "hello\r\n"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(setting("General", "MessageID"), "1");
}

class NoConnectionTest : public testing::DocumentsTest {
protected:
    void beforeStart() override {
        platform::Registry& reg = *app->services->registry;
        platform::HKEY key = 0;
        reg.RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\RemoteAccess", key);
        // Four zero bytes are a DWORD of 0, the value for no connection. It is written before
        // start-up, where the check would otherwise send its request.
        reg.RegSetValueEx(key, "Remote Connection", platform::REG_DWORD, std::string(4, '\0'));
        reg.RegCloseKey(key);
    }
};

TEST_F(NoConnectionTest, NoCheckWithoutAConnection) {
    // The address is recorded as soon as a download is asked for, so an empty list means that the
    // check stopped before that point.
    EXPECT_TRUE(app->services->recordingDownloader()->requestedUrls.empty());
    EXPECT_FALSE(IsDialUpConnected(*app));
}

TEST(DialUp, TheSystemAnswersWhenTheStoreHoldsNothing) {
    // Without an application object nothing can tell: not connected.
    testing::TempFolder tmp;
    auto services = platform::Services::forTesting(tmp.path, TESSALY_DATA_DIR);
    platform::Registry& reg = *services->registry;
    platform::HKEY key = 0;
    // Opened and not created, so this succeeds only if the testing services have put the key there
    // themselves. No application is started here that could have written it.
    ASSERT_EQ(reg.RegOpenKey(platform::HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\RemoteAccess", key),
              platform::ERROR_SUCCESS);
    std::string data;
    ASSERT_EQ(reg.RegQueryValueEx(key, "Remote Connection", data), platform::ERROR_SUCCESS);
    // The length is part of the check: a full DWORD of 0, not an empty value.
    EXPECT_EQ(data, std::string(4, '\0'));
    reg.RegCloseKey(key);
}

} // namespace
} // namespace tessaly
