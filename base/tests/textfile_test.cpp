/*
 * Checks reading, saving, appending and copying of whole files in a folder made anew for each
 * test. The tests lay out files with put, call the function, then compare bytes through get and
 * error numbers through errorOf; saveResult adds the cause. Several of them hold the code to one
 * promise: a failed save or copy leaves the old bytes in place and no temporary file behind.
 * Faults that need an ordinary user or a full disk run in a child process, which sends its
 * findings back as text for the parent to compare.
 */
#include "base/textfile.h"

#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "base/error.h"
#include "faultchild.h"

using namespace base;
namespace fs = std::filesystem;

namespace {

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs side by side out of each other's folder.
        dir = fs::temp_directory_path() /
              ("textfile-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process that had the same id may have left files, which would upset the tests that
        // count them.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    // put and get use plain streams, not the functions under test, so a mistake there cannot
    // cancel itself out. Binary mode keeps line ends as given.
    static void put(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string get(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Gives 0 when nothing was thrown. An exception of another type is not caught and fails the
    // test.
    int errorOf(auto&& f) {
        try {
            f();
        } catch (const RuntimeError& e) {
            return e.number;
        }
        return 0;
    }
    fs::path dir;
};

} // namespace

TEST_F(TextFileTest, EveryKindOfFileRoundTripsByteForByte) {
    // All 256 byte values, so the five that the code page leaves undefined are covered too. Byte
    // 0x80 straight after 0x7F cannot be UTF-8, which is what makes the reader choose
    // Windows-1252.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    struct Case { const char* name; std::string bytes; Encoding encoding; };
    const Case cases[] = {
        {"utf8.htm", "<p>caf\xC3\xA9 \xE2\x82\xAC</p>\r\n", Encoding::Utf8},
        {"cp1252.htm", all, Encoding::Windows1252},
        {"lf.htm", "a\nb\n\nc", Encoding::Utf8},
        {"cr.htm", "a\rb\r", Encoding::Utf8},
        {"empty.htm", "", Encoding::Utf8},
    };
    for (const auto& c : cases) {
        put(path(c.name), c.bytes);
        TextFile f = readTextFile(path(c.name));
        EXPECT_EQ(f.encoding, c.encoding) << c.name;
        EXPECT_TRUE(isValidUtf8(f.text)) << c.name;
        // The return value is the encoding really used, which can differ from the one asked for.
        EXPECT_EQ(writeTextFileAtomic(path(std::string("out-") + c.name), f), c.encoding);
        EXPECT_EQ(get(path(std::string("out-") + c.name)), c.bytes) << c.name;
    }
}

TEST_F(TextFileTest, Windows1252DecodesItsCharacters) {
    // Byte 0x81 is undefined in the code page; it becomes U+0081, written C2 81, and so can be
    // turned back.
    EXPECT_EQ(cp1252ToUtf8("\x80\x93\xE9\x81"), "\xE2\x82\xAC\xE2\x80\x9C\xC3\xA9\xC2\x81");
    bool lossless = true;
    EXPECT_EQ(utf8ToCp1252("\xE2\x86\x92", '?', &lossless), "?");  // an arrow does not fit
    EXPECT_FALSE(lossless);
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));        // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));    // surrogate
    EXPECT_FALSE(isValidUtf8("\xE2\x82"));        // cut off
    EXPECT_TRUE(isValidUtf8("\xEF\xBF\xBD"));     // a real U+FFFD
}

TEST_F(TextFileTest, ACharacterOutsideTheCodePageIsNotLost) {
    // A Windows-1252 document into which the user typed an arrow is saved in UTF-8.
    const std::string text = "caf\xC3\xA9 \xE2\x86\x92";
    EXPECT_EQ(writeTextFileAtomic(path("a.htm"), text, Encoding::Windows1252), Encoding::Utf8);
    EXPECT_EQ(get(path("a.htm")), text);
    EXPECT_EQ(writeTextFileAtomic(path("b.htm"), "caf\xC3\xA9", Encoding::Windows1252),
              Encoding::Windows1252);
    EXPECT_EQ(get(path("b.htm")), "caf\xE9");
}

TEST_F(TextFileTest, ReadErrorsCarryTheRuntimeNumbers) {
    EXPECT_EQ(errorOf([&] { readTextFile(path("missing.htm")); }), 53);
    // On reading, a missing folder counts as file not found; on saving, the same mistake gives 76.
    EXPECT_EQ(errorOf([&] { readTextFile(path("nofolder/x.htm")); }), 53);
    // A folder can be opened for reading, so it is the check for a regular file that refuses it.
    EXPECT_EQ(errorOf([&] { readTextFile(dir.string()); }), 75);
    put(path("big.htm"), std::string(2000, 'x'));
    // The limit is inclusive: 2000 bytes fail against 1000 but pass against 2000.
    EXPECT_EQ(errorOf([&] { readTextFile(path("big.htm"), 1000); }), 7);
    EXPECT_EQ(readTextFile(path("big.htm"), 2000).text.size(), 2000u);
    // A named pipe would block a plain read for ever.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(errorOf([&] { readTextFile(path("pipe")); }), 75);
}

TEST_F(TextFileTest, AFailedSaveLeavesTheOldFileUntouched) {
    put(path("doc.htm"), "old text");
    put(path("afile"), "x");
    // The folder of the target is a file: nothing can be created there (works as root too).
    EXPECT_EQ(errorOf([&] { writeTextFileAtomic(path("afile/doc.htm"), "new", Encoding::Utf8); }),
              76);
    // Another way to 76: here the stat of the folder fails, while above it succeeds but finds a
    // plain file.
    EXPECT_EQ(errorOf([&] { writeTextFileAtomic(path("nofolder/doc.htm"), "n", Encoding::Utf8); }),
              76);
    // The target is a folder.
    fs::create_directories(dir / "sub.htm");
    EXPECT_EQ(errorOf([&] { writeTextFileAtomic(path("sub.htm"), "new", Encoding::Utf8); }), 75);
    EXPECT_TRUE(fs::is_directory(dir / "sub.htm"));
    EXPECT_EQ(get(path("doc.htm")), "old text");
    // No temporary files are left behind.
    int count = 0;
    for (auto& e : fs::directory_iterator(dir)) (void)e, ++count;
    // The three are doc.htm, afile and sub.htm.
    EXPECT_EQ(count, 3);
}

TEST_F(TextFileTest, SaveKeepsPermissionsAndLinks) {
    put(path("doc.htm"), "old");
    ::chmod(path("doc.htm").c_str(), 0640);
    // The temporary file is created with default permissions, so 0640 survives only because the
    // save copies the old bits onto it before the rename.
    writeTextFileAtomic(path("doc.htm"), "new", Encoding::Utf8);
    struct stat st;
    ASSERT_EQ(::stat(path("doc.htm").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(get(path("doc.htm")), "new");

    fs::create_symlink(dir / "doc.htm", dir / "link.htm");
    // The save follows the link first. A rename over link.htm itself would turn it into a plain
    // file and leave doc.htm with its old text.
    writeTextFileAtomic(path("link.htm"), "via link", Encoding::Utf8);
    EXPECT_TRUE(fs::is_symlink(dir / "link.htm"));
    EXPECT_EQ(get(path("doc.htm")), "via link");
}

TEST_F(TextFileTest, AppendCreatesAndExtends) {
    appendTextFile(path("report.txt"), "one\r\n");
    appendTextFile(path("report.txt"), "two\r\n");
    EXPECT_EQ(get(path("report.txt")), "one\r\ntwo\r\n");
    EXPECT_EQ(errorOf([&] { appendTextFile(path("none/report.txt"), "x"); }), 76);
    // The length is passed because a plain literal would end at the NUL.
    EXPECT_TRUE(looksBinary(std::string("a\0b", 3)));
    EXPECT_FALSE(looksBinary("ab"));
}

TEST_F(TextFileTest, CopyReplacesWholeOrNotAtAllAndLeavesItsOwnSourceAlone) {
    // The copy buffer holds 1 MiB, so this size takes at least three rounds of the loop.
    put(path("src.gif"), std::string(3 << 20, 'g'));   // more than one read's worth
    put(path("old.gif"), "old");
    copyFileAtomic(path("src.gif"), path("old.gif"));
    EXPECT_EQ(get(path("old.gif")), std::string(3 << 20, 'g'));

    // The same file by another path is not copied onto itself (which would truncate it).
    fs::create_symlink(path("src.gif"), path("link.gif"));
    copyFileAtomic(path("link.gif"), path("src.gif"));
    // The doubled slash makes the path text differ, but the copy compares device and inode, which
    // are the same.
    copyFileAtomic(path("src.gif"), dir.string() + "//src.gif");
    EXPECT_EQ(fs::file_size(path("src.gif")), 3u << 20);

    put(path("keep.gif"), "keep");
    fs::create_directories(dir / "folder.gif");
    put(path("afile"), "x");
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    struct Case { std::string source, target; int error; };
    // Problems with the source give 53, 75 or 57, a missing or unusable target folder gives 76.
    // /proc/self/mem passes as a regular file, but reading at address 0 fails, by which time the
    // temporary file exists and has to be removed.
    const Case cases[] = {
        {path("missing.gif"), path("keep.gif"), 53},
        {"", path("keep.gif"), 53},
        {path("folder.gif"), path("keep.gif"), 75},          // a folder as the source
        {path("pipe"), path("keep.gif"), 75},                // not a regular file
        {"/proc/self/mem", path("keep.gif"), 57},            // opens, but no byte reads
        {path("src.gif"), path("folder.gif"), 75},           // a folder in the way
        {path("src.gif"), path("nofolder/x.gif"), 76},
        {path("src.gif"), path("afile/x.gif"), 76},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf([&] { copyFileAtomic(c.source, c.target); }), c.error) << c.source << " -> " << c.target;
    EXPECT_EQ(get(path("keep.gif")), "keep");
    int count = 0;
    for (auto& e : fs::directory_iterator(dir)) (void)e, ++count;
    EXPECT_EQ(count, 7);   // src, old, link, keep, folder, afile, pipe: no temporary left
}

namespace {
// What a save did, as one line a test can compare: "ok" or "error <number>: <cause>".
std::string saveResult(const std::string& path, const std::string& text) {
    try {
        writeTextFileAtomic(path, text, Encoding::Utf8);
        return "ok";
    } catch (const RuntimeError& e) {
        return "error " + std::to_string(e.number) + ": " + e.cause;
    }
}
} // namespace

TEST_F(TextFileTest, SymlinksAreFollowedEvenWhenTheyDangle) {
    fs::create_directories(dir / "real");
    put(path("real/page.htm"), "old");
    fs::create_symlink("real/page.htm", dir / "rel.htm");       // relative target
    fs::create_symlink(dir / "rel.htm", dir / "chain.htm");      // a link to a link
    // chain.htm leads to rel.htm, whose relative target is joined to the folder holding that link,
    // not to the working folder.
    EXPECT_EQ(saveResult(path("chain.htm"), "new"), "ok");
    EXPECT_TRUE(fs::is_symlink(dir / "chain.htm"));
    EXPECT_TRUE(fs::is_symlink(dir / "rel.htm"));
    EXPECT_EQ(get(path("real/page.htm")), "new");

    fs::create_symlink("real/missing.htm", dir / "dangling.htm");
    // Following stops at the missing end of the link, and that path is the file to create.
    EXPECT_EQ(saveResult(path("dangling.htm"), "made"), "ok");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.htm"));
    EXPECT_EQ(get(path("real/missing.htm")), "made");

    fs::create_symlink("loop2", dir / "loop1");
    fs::create_symlink("loop1", dir / "loop2");
    // Following gives up after 40 hops. Only the first nine characters are compared, since the
    // rest is the system's wording.
    EXPECT_EQ(saveResult(path("loop1"), "x").substr(0, 9), "error 75:");
}

TEST_F(TextFileTest, HardLinksKeepSeeingTheSavedText) {
    put(path("a.htm"), "old");
    fs::create_hard_link(dir / "a.htm", dir / "b.htm");
    struct stat before, after;
    ASSERT_EQ(::stat(path("a.htm").c_str(), &before), 0);
    EXPECT_EQ(saveResult(path("a.htm"), "new text"), "ok");
    ASSERT_EQ(::stat(path("a.htm").c_str(), &after), 0);
    // The same inode proves the file was written in place. A rename would give a.htm a new inode
    // and leave b.htm with the old text.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(get(path("b.htm")), "new text");
}

TEST_F(TextFileTest, AFolderInPlaceOfTheFileSaysSo) {
    fs::create_directories(dir / "page.htm");
    EXPECT_EQ(saveResult(path("page.htm"), "x"), "error 75: a folder of that name stands in place of the file");
}

TEST_F(TextFileTest, AWritableFileInALockedFolderIsSavedInPlace) {
    fs::create_directories(dir / "locked");
    // The file has to exist before its folder is locked. Mode 0666 lets the child's user write it,
    // 0555 stops that user adding files beside it, and 0755 on the test folder lets them pass
    // through.
    put(path("locked/page.htm"), "old");
    ::chmod(path("locked/page.htm").c_str(), 0666);
    ::chmod(path("locked").c_str(), 0555);
    ::chmod(dir.c_str(), 0755);
    // A failed expectation inside the child would be lost with its memory, so the results come
    // back as text.
    auto out = testutil::runInChild({.asOrdinaryUser = true}, [&] {
        // The temporary file is refused, but the page itself is writable, so the save falls back
        // to writing in place. other.htm has no old file to fall back on and fails.
        std::string r = saveResult(path("locked/page.htm"), "new");
        r += " | " + saveResult(path("locked/other.htm"), "new");   // a new file still cannot be made
        return r;
    });
    ::chmod(path("locked").c_str(), 0755);
    // The folder is unlocked before this can return; otherwise TearDown could not empty it as an
    // ordinary user.
    if (!out) GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(*out, "ok | error 70: Permission denied");
    EXPECT_EQ(get(path("locked/page.htm")), "new");
}

TEST_F(TextFileTest, AFullDiskKeepsTheOldTextAndSaysWhy) {
    fs::create_directories(dir / "disk");
    // The small disk is visible only in the child, so the files must be both made and inspected in
    // there.
    auto out = testutil::runInChild({.smallDiskAt = path("disk"), .smallDiskBytes = 64 * 1024}, [&] {
        std::string r;
        put(path("disk/page.htm"), "old text");
        const std::string big(200 * 1024, 'x');
        // 200 KiB cannot fit in 64 KiB: the temporary file fills the disk and is removed, and the
        // page is never touched.
        r += saveResult(path("disk/page.htm"), big) + " [" + get(path("disk/page.htm")) + "]";
        // In place (a second name of the file): the old bytes are written back.
        fs::create_hard_link(dir / "disk/page.htm", dir / "disk/again.htm");
        // With two links no temporary file is made. The page is emptied and filled until the disk
        // is full, then emptied again, which frees room for the 8 old bytes.
        r += " | " + saveResult(path("disk/page.htm"), big) + " [" + get(path("disk/page.htm")) + "]";
        int files = 0;
        for (auto& e : fs::directory_iterator(dir / "disk")) (void)e, ++files;
        r += " files " + std::to_string(files);
        return r;
    });
    if (!out) GTEST_SKIP() << "cannot mount a small disk here";
    // The two files are page.htm and again.htm.
    EXPECT_EQ(*out, "error 61: No space left on device [old text] | error 61: No space left on device [old text] files 2");
}
