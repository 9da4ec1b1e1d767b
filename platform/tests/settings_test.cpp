/*
 * Tests a settings store that keeps one ini-style text file per application, addressed by
 * application, section and key. Reads never fail: a missing entry or an unreadable file gives the
 * caller's default. A save combines the new value with what is on disk, first moving a broken file
 * aside under a numbered name. To prove that values reach the disk, several tests open a second
 * store over the same folder and read through that.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include "base/error.h"
#include "tempdir.h"

using platform::SettingsStore;

namespace {
// Nothing here creates the config folder, so a first save has to make it.
class Settings : public testutil::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        store = std::make_unique<SettingsStore>(path("config"));
    }
    std::unique_ptr<SettingsStore> store;
};
} // namespace

// A stored empty string is an answer in its own right, and the default applies only when the key
// is absent. Browser2 stays absent although its name begins with a stored key.
TEST_F(Settings, MissingKeyGivesTheDefaultButAnEmptyValueIsEmpty) {
    EXPECT_EQ(store->GetSetting("Ardentine", "Apps", "Browser", "c:\\"), "c:\\");
    store->SaveSetting("Ardentine", "Apps", "Browser", "");
    EXPECT_EQ(store->GetSetting("Ardentine", "Apps", "Browser", "c:\\"), "");
    EXPECT_EQ(store->GetSetting("Ardentine", "Apps", "Browser2", "c:\\"), "c:\\");
    EXPECT_EQ(store->GetSetting("Orvanta", "Apps", "Browser", "none"), "none");  // per application
    store->SaveSetting("Ardentine", "Directory", "WorkingDirectory", "c:\\");
    // The value ends in a backslash, which must not be taken for the start of an escape when the
    // file is read.
    EXPECT_EQ(store->GetSetting("Ardentine", "Directory", "WorkingDirectory"), "c:\\");
}

TEST_F(Settings, SectionsAndKeysIgnoreCaseAndKeepTheirFirstSpelling) {
    store->SaveSetting("Tessaly", "General", "MaxRecentFiles", "20");
    // The second save finds the existing entry despite the different case and replaces its value.
    // The names keep the spelling of the first save, so one entry called MaxRecentFiles holds 12.
    store->SaveSetting("Tessaly", "GENERAL", "maxrecentfiles", "12");
    EXPECT_EQ(store->GetSetting("Tessaly", "general", "MAXRECENTFILES"), "12");
    auto all = store->GetAllSettings("Tessaly", "general");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].first, "MaxRecentFiles");
    EXPECT_EQ(store->sections("Tessaly"), std::vector<std::string>{"General"});
    // Values keep their case: "On" is not "on".
    store->SaveSetting("Tessaly", "General", "Flag", "On");
    EXPECT_EQ(store->GetSetting("Tessaly", "General", "flag"), "On");
}

TEST_F(Settings, AwkwardValuesRoundTrip) {
    // Each value looks like some piece of the file's own syntax or would be changed by trimming:
    // line breaks, outer blanks, quotes, equals signs, a section header, comment marks and a lone
    // backslash.
    const std::string values[] = {
        "line one\r\nline two", "  leading and trailing  ", "\"quoted\"", "tab\there",
        "c:\\Program Files\\x.exe", "{\\f2\\fmodern Courier New;}", "a=b=c", "[not a section]",
        "; not a comment", "caf\xC3\xA9", "\x01\x7F", "#", "\\",
    };
    // The counter builds the names Key0 to Key12, and the reading loop starts again from 0 so that
    // the names meet the same values.
    int n = 0;
    for (const auto& v : values) store->SaveSetting("App", "Values", "Key" + std::to_string(n++), v);
    // Section and key names need the same care: this section holds a closing bracket and the key
    // holds an equals sign.
    store->SaveSetting("App", "Odd=Section]", "key=with;equals", "x");
    // A new store has to parse the file, so a mistake in writing cannot hide behind remembered
    // values. The default "missing" keeps a lost value apart from an empty one.
    SettingsStore fresh(path("config"));
    n = 0;
    for (const auto& v : values)
        EXPECT_EQ(fresh.GetSetting("App", "Values", "Key" + std::to_string(n++), "missing"), v);
    EXPECT_EQ(fresh.GetSetting("App", "Odd=Section]", "key=with;equals"), "x");
    EXPECT_FALSE(fresh.isBroken("App"));
}

TEST_F(Settings, DeleteKeyAndSection) {
    store->SaveSetting("Tessaly", "Forms", "frmMainTop", "100");
    store->SaveSetting("Tessaly", "Forms", "frmMainLeft", "200");
    store->SaveSetting("Tessaly", "Link", "Link0", "http://example.org/");
    // Deleting with a key removes that entry alone, ignoring case; without a key, as further down,
    // the whole section goes.
    store->DeleteSetting("Tessaly", "forms", "FRMMAINTOP");
    EXPECT_EQ(store->GetSetting("Tessaly", "Forms", "frmMainTop", "gone"), "gone");
    EXPECT_EQ(store->GetSetting("Tessaly", "Forms", "frmMainLeft"), "200");
    store->DeleteSetting("Tessaly", "Forms");
    EXPECT_TRUE(store->GetAllSettings("Tessaly", "Forms").empty());
    EXPECT_EQ(store->GetSetting("Tessaly", "Link", "Link0"), "http://example.org/");
    store->DeleteSetting("Tessaly", "NoSuchSection");  // nothing to do, no failure
    store->DeleteSetting("Nobody", "Forms", "x");
}

TEST_F(Settings, ABrokenFileReadsAsDefaultsAndIsKeptAside) {
    struct Case { const char* what; std::string bytes; };
    // A file counts as broken as a whole. Several cases contain a well-formed Browser line, yet it
    // must not be used, since the rest of the file cannot be relied on. The "cut off" case differs
    // from a good file in lacking its final line break.
    const Case cases[] = {
        {"binary", std::string("[Apps]\nBrowser=/usr/bin/x\n\0\0\x01\x02", 22)},
        {"cut off", "[Apps]\nBrowser=/usr/bin/x\nBrowser2=/us"},
        {"garbled line", "[Apps]\nBrowser=/usr/bin/x\n@@@@ this is not a setting\n"},
        {"value before a section", "Browser=/usr/bin/x\n"},
        {"unfinished quote", "[Apps]\nBrowser=\"/usr/bin/x\n"},
    };
    for (const auto& c : cases) {
        // Removing the folder frees the name .broken-1, so each case can expect that same name.
        std::filesystem::remove_all(path("config"));
        const std::string file = store->fileFor("Ardentine");
        put(file, c.bytes);
        EXPECT_TRUE(store->isBroken("Ardentine")) << c.what;
        EXPECT_EQ(store->GetSetting("Ardentine", "Apps", "Browser", "c:\\"), "c:\\") << c.what;
        EXPECT_TRUE(store->GetAllSettings("Ardentine", "Apps").empty()) << c.what;
        EXPECT_EQ(get(file), c.bytes) << c.what;  // reading never touches it

        // The save moves the old bytes aside unchanged and starts a new file, which therefore is
        // no longer broken and holds Browser2.
        store->SaveSetting("Ardentine", "Apps", "Browser2", "/usr/bin/y");
        EXPECT_EQ(store->lastSetAside(), file + ".broken-1") << c.what;
        EXPECT_EQ(get(file + ".broken-1"), c.bytes) << c.what;
        EXPECT_EQ(store->GetSetting("Ardentine", "Apps", "Browser2"), "/usr/bin/y") << c.what;
        EXPECT_FALSE(store->isBroken("Ardentine")) << c.what;
    }
    // A second broken file does not replace the first one kept aside.
    const std::string file = store->fileFor("Ardentine");
    // The .broken-1 of the last case is still in the folder, so the next free number is used and
    // neither copy is lost.
    put(file, "garbage");
    store->SaveSetting("Ardentine", "Apps", "Browser", "z");
    EXPECT_EQ(store->lastSetAside(), file + ".broken-2");
    EXPECT_TRUE(std::filesystem::exists(file + ".broken-1"));
}

TEST_F(Settings, HandWrittenFilesAreRead) {
    // This covers what a person may type: comments with either mark, CRLF line ends, blanks around
    // the equals sign, an empty value and a section that appears twice. The second [Apps] adds to
    // the first and does not replace it.
    put(store->fileFor("Orvanta"),
        "; written by hand\r\n[Apps]\r\n  Browser = /usr/bin/firefox  \r\n\r\n# note\r\n"
        "HTMLEditor=\r\n[Apps]\r\nExtra=\"  x\\n\"\r\n");
    EXPECT_FALSE(store->isBroken("Orvanta"));
    EXPECT_EQ(store->GetSetting("Orvanta", "Apps", "Browser"), "/usr/bin/firefox");
    EXPECT_EQ(store->GetSetting("Orvanta", "Apps", "HTMLEditor", "d"), "");
    // The quotes protect the two leading blanks, and the written \n inside them becomes a real
    // line break. The unquoted Browser value above is trimmed.
    EXPECT_EQ(store->GetSetting("Orvanta", "Apps", "Extra"), "  x\n");
}

TEST_F(Settings, SaveFailsCleanlyWhenTheFolderCannotBeMade) {
    // A regular file in the path makes the folder impossible to create. Reading still gives the
    // default, and only saving reports the trouble.
    put(path("blocker"), "a file where the folder should be");
    SettingsStore blocked(path("blocker/config"));
    EXPECT_EQ(blocked.GetSetting("A", "S", "K", "d"), "d");
    // A try block is used here instead of EXPECT_THROW so that the error number can be checked;
    // ADD_FAILURE covers a save that returns normally.
    try {
        blocked.SaveSetting("A", "S", "K", "v");
        ADD_FAILURE() << "save should fail";
    } catch (const base::RuntimeError& e) {
        EXPECT_EQ(e.number, 76);
    }
    // An empty section name is refused even by a store whose folder is usable.
    EXPECT_THROW(store->SaveSetting("A", "", "K", "v"), base::RuntimeError);
}

TEST_F(Settings, SavesAreAtomicAndMergeWithOtherWriters) {
    SettingsStore other(path("config"));
    store->SaveSetting("Ardentine", "Window", "LeftXCoord", " 1200");
    // This store was made before the first save, so it must take in the file's present contents
    // before writing, or LeftXCoord would be lost. The first store likewise sees this change at
    // its next read.
    other.SaveSetting("Ardentine", "Window", "LeftYCoord", "-60");
    EXPECT_EQ(store->GetSetting("Ardentine", "Window", "LeftXCoord"), " 1200");
    EXPECT_EQ(store->GetSetting("Ardentine", "Window", "LeftYCoord"), "-60");
    // A save that left its temporary file behind would raise the count to two.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(path("config"))) (void)e, ++files;
    EXPECT_EQ(files, 1);  // no temporary left behind
}

TEST_F(Settings, ValuesWithAnyBytesReadBackByteForByte) {
    // A Latin-1 file name, a lone continuation byte, a cut UTF-8 character, mixed with real UTF-8.
    const std::string values[] = {
        "/home/u/caf\xE9/index.htm", "\x80", "abc\xE2\x82", "\xC3\xA9t\xE9 \xE2\x82\xAC", "c:\\\xFF\\",
    };
    int n = 0;
    for (const auto& v : values) store->SaveSetting("Ardentine", "Recent", "File" + std::to_string(n++), v);
    const std::string file = store->fileFor("Ardentine");
    EXPECT_FALSE(store->isBroken("Ardentine"));
    // The file itself stays UTF-8 text a person can read.
    std::string bytes = get(file);
    // A stray byte is written as a backslash, an x and two hex digits, four plain characters in
    // the file. The valid two-byte sequence checked next is stored as it is.
    EXPECT_NE(bytes.find("caf\\xE9"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\xC3\xA9t"), std::string::npos) << bytes;
    SettingsStore again(path("config"));
    n = 0;
    for (const auto& v : values)
        EXPECT_EQ(again.GetSetting("Ardentine", "Recent", "File" + std::to_string(n++)), v);
    // Another save keeps every value.
    again.SaveSetting("Ardentine", "Recent", "Other", "x");
    EXPECT_EQ(again.lastSetAside(), "");
    EXPECT_EQ(again.GetSetting("Ardentine", "Recent", "File0"), values[0]);
}

TEST_F(Settings, AStoreWithRawBytesFromAnOlderRunIsReadNotSetAside) {
    const std::string file = store->fileFor("Ardentine");
    // The byte E9 stands in the file unescaped. It is not valid UTF-8, but that alone does not
    // make a file broken, so both paths stay readable.
    put(file, "[Recent]\nFile1=/home/u/caf\xE9.htm\nFile2=/tmp/a.htm\n");
    EXPECT_FALSE(store->isBroken("Ardentine"));
    EXPECT_EQ(store->GetSetting("Ardentine", "Recent", "File1"), "/home/u/caf\xE9.htm");
    // Saving rewrites the file, and File1 must still read back with the same byte.
    store->SaveSetting("Ardentine", "Recent", "File3", "/tmp/b.htm");
    EXPECT_EQ(store->lastSetAside(), "");
    EXPECT_EQ(store->GetSetting("Ardentine", "Recent", "File1"), "/home/u/caf\xE9.htm");
    EXPECT_EQ(store->GetSetting("Ardentine", "Recent", "File2"), "/tmp/a.htm");
}

TEST_F(Settings, AReadOnlyStoreIsNeverWrittenAndSaidOnce) {
    // The file has to exist with a value before it is made read-only, so that a refused save has
    // something to leave unchanged.
    store->SaveSetting("Ardentine", "Apps", "Browser", "/usr/bin/x");
    const std::string file = store->fileFor("Ardentine");
    const std::string before = get(file);
    ::chmod(file.c_str(), 0444);
    ::testing::internal::CaptureStderr();
    // Each attempt must throw, while the notice on standard error appears once. Repeating the save
    // shows that the two are handled separately.
    for (int i = 0; i < 3; ++i) {
        try {
            store->SaveSetting("Ardentine", "Apps", "Browser", "/usr/bin/y");
            ADD_FAILURE() << "a read-only store was written";
        } catch (const base::RuntimeError& e) {
            EXPECT_EQ(e.number, 70);
            EXPECT_EQ(e.cause, "the settings file is read-only");
        }
    }
    EXPECT_THROW(store->DeleteSetting("Ardentine", "Apps"), base::RuntimeError);   // refused too
    // Captured after the refused delete as well, so the text also proves that the delete printed
    // no second notice.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, file + " is read-only: changed settings are not saved to it.\n");
    EXPECT_EQ(get(file), before);
    // The refused value must not linger in memory either: reading still gives the one in the file.
    EXPECT_EQ(store->GetSetting("Ardentine", "Apps", "Browser"), "/usr/bin/x");
    ::chmod(file.c_str(), 0644);
}
