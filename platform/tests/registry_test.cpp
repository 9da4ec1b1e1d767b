/*
 * Exercises a registry that keeps keys in an ini file under a temporary folder and also answers
 * some keys from elsewhere: the settings store, a search for the user's browser and the dial-up
 * state. The fixture builds the settings store first and then a registry that borrows a pointer to
 * it, with the process environment switched off so that the options decide the outcome. Tests of
 * persistence write through one registry and read through a second one made over the same store
 * file. Others put a store file in place by hand before the first read.
 */
#include "platform/registry.h"

#include <sys/stat.h>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include "platform/settings.h"
#include "tempdir.h"

using namespace platform;

namespace {
// TempDirTest supplies path(), put() and get(), so the store, the desktop entries and the fake
// tools stay below one temporary folder.
class RegistryTest : public testutil::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        settings = std::make_unique<SettingsStore>(path("config"));
        // An empty browser variable and a folder that does not exist leave the search nothing to
        // find, so tests using reg do not depend on the browsers installed on the machine.
        reg = make("", "/nonexistent");
    }
    // Registries made here share the store file, desktop folder and settings store, and differ in
    // the browser variable and search path. Calling it again while reg is alive acts like a
    // restart, since the new object knows only what reached the disk.
    std::unique_ptr<Registry> make(const std::string& browserVar, const std::string& searchPath) {
        Registry::Options o;
        o.storeFile = path("config/registry.ini");
        o.desktopFolder = path("applications");
        // A borrowed pointer: the settings store has to outlive each registry made here.
        o.settings = settings.get();
        o.useProcessEnvironment = false;
        o.browserVariable = browserVar;
        o.searchPath = searchPath;
        return std::make_unique<Registry>(o);
    }
    // A fake executable in a bin folder of the test.
    std::string tool(const std::string& name) {
        std::string p = path("bin/" + name);
        put(p, "#!/bin/sh\n");
        ::chmod(p.c_str(), 0755);
        return p;
    }
    // Declared before reg because members are destroyed in reverse order, so the registry goes
    // before the store it points to.
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Registry> reg;
};
} // namespace

TEST_F(RegistryTest, StringValuesComeBackWithTheirNul) {
    HKEY k = 0;
    ASSERT_EQ(reg->RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Test\\Main", k), ERROR_SUCCESS);
    // The NUL has to be added by hand, as a std::string built from a literal leaves out the
    // terminator. RegSetValueEx takes the bytes as given.
    std::string text = std::string("C:\\Program Files") + '\0';
    ASSERT_EQ(reg->RegSetValueEx(k, "Install Directory", REG_SZ, text), ERROR_SUCCESS);
    // The explicit length 4 is needed: without it the string would end at the first NUL and hold
    // one byte. The bytes are 42 with the lowest byte first.
    ASSERT_EQ(reg->RegSetValueEx(k, "Count", REG_DWORD, std::string("\x2A\0\0\0", 4)), ERROR_SUCCESS);
    // The closed handle number stays in k, so the second close shows that a handle stops being
    // valid once closed.
    EXPECT_EQ(reg->RegCloseKey(k), ERROR_SUCCESS);
    EXPECT_EQ(reg->RegCloseKey(k), ERROR_INVALID_HANDLE);

    // A fresh registry reads the store file; paths and names ignore case.
    auto again = make("", "/nonexistent");
    ASSERT_EQ(again->RegOpenKeyEx(HKEY_CURRENT_USER, "software\\TEST\\main", KEY_ALL_USED, k), ERROR_SUCCESS);
    unsigned long type = 0, size = 0;
    // This overload reports the type and size without the data; the others used below also fetch
    // the bytes.
    ASSERT_EQ(again->RegQueryValueEx(k, "install directory", type, size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 17u);  // sixteen characters and the NUL
    std::string data;
    ASSERT_EQ(again->RegQueryValueEx(k, "Install Directory", data), ERROR_SUCCESS);
    EXPECT_EQ(data, text);
    EXPECT_EQ(data.back(), '\0');
    ASSERT_EQ(again->RegQueryValueEx(k, "Count", type, data), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(data, std::string("\x2A\0\0\0", 4));
    // A missing value gives the same code as a missing key, while an unknown handle gives a
    // different one.
    EXPECT_EQ(again->RegQueryValueEx(k, "Missing", type, size), ERROR_FILE_NOT_FOUND);
    // Every key on a created path exists.
    HKEY parent = 0;
    EXPECT_EQ(again->RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Test", KEY_ALL_USED, parent), ERROR_SUCCESS);
    EXPECT_EQ(again->RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Nope", KEY_ALL_USED, parent),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(again->RegQueryValueEx(0x1234, "x", type, size), ERROR_INVALID_HANDLE);
    // readString takes the path without an open handle and drops the closing NUL: 17 bytes are
    // stored and 16 come back.
    EXPECT_EQ(again->readString(HKEY_CURRENT_USER, "Software\\Test\\Main", "Install Directory"),
              "C:\\Program Files");
}

// The dial-up state is the system's idea of being online; with nothing to ask (no application
// object here) it is 0, and a value in the store wins.
TEST_F(RegistryTest, DialUpStateComesFromTheSystemUnlessStored) {
    // This local name hides the fixture's path() function for the rest of the test.
    const char* path = "System\\CurrentControlSet\\Services\\RemoteAccess";
    HKEY k = 0;
    // Nothing has been stored yet, so the parent keys must open merely because they lead to the
    // dial-up key.
    ASSERT_EQ(reg->RegOpenKey(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet", k), ERROR_SUCCESS);
    ASSERT_EQ(reg->RegOpenKey(HKEY_LOCAL_MACHINE, path, k), ERROR_SUCCESS);
    unsigned long type = 0, size = 0;
    ASSERT_EQ(reg->RegQueryValueEx(k, "Remote Connection", type, size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    std::string data;
    ASSERT_EQ(reg->RegQueryValueEx(k, "Remote Connection", data), ERROR_SUCCESS);
    EXPECT_EQ(data, std::string(4, '\0'));
    // The stored 1 is seen through the same open handle, so the value is looked up at each query
    // and not fixed when the key is opened.
    ASSERT_EQ(reg->RegSetValueEx(k, "Remote Connection", REG_DWORD, std::string("\x01\0\0\0", 4)), ERROR_SUCCESS);
    ASSERT_EQ(reg->RegQueryValueEx(k, "Remote Connection", data), ERROR_SUCCESS);
    EXPECT_EQ(data, std::string("\x01\0\0\0", 4));
    EXPECT_EQ(reg->RegCloseKey(k), ERROR_SUCCESS);
    EXPECT_EQ(reg->RegOpenKey(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\Other", k),
              ERROR_FILE_NOT_FOUND);
}

// The browser variable is tried first, then x-www-browser, sensible-browser and xdg-open on the
// search path. The command is the quoted full path of the program followed by its quoted
// arguments, with "%1" where the address goes.
TEST_F(RegistryTest, HttpOpenCommandIsTheUsersBrowser) {
    struct Case { std::string browserVar; std::vector<std::string> tools; std::string expected; };
    const std::string bin = path("bin");
    // In "nosuch:mybrowser" the colon separates choices: nosuch is not in bin, so mybrowser is
    // taken, ahead of the xdg-open that is also there. In "mybrowser --new %s" the %s turns into
    // "%1"; a choice without %s gets "%1" added at the end.
    const Case cases[] = {
        {"", {"xdg-open", "sensible-browser", "x-www-browser"}, "\"" + bin + "/x-www-browser\" \"%1\""},
        {"", {"xdg-open", "sensible-browser"}, "\"" + bin + "/sensible-browser\" \"%1\""},
        {"", {"xdg-open"}, "\"" + bin + "/xdg-open\" \"%1\""},
        {"nosuch:mybrowser", {"mybrowser", "xdg-open"}, "\"" + bin + "/mybrowser\" \"%1\""},
        {"mybrowser --new %s", {"mybrowser"}, "\"" + bin + "/mybrowser\" \"--new\" \"%1\""},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        // Tools left from the case before could win the search, so the folder is emptied. It is
        // made again here because the last case adds no tool.
        std::filesystem::remove_all(bin);
        std::filesystem::create_directories(bin);
        for (const auto& t : c.tools) tool(t);
        auto r = make(c.browserVar, bin);
        EXPECT_EQ(r->browserCommand(), c.expected);
        HKEY k = 0;
        long res = r->RegOpenKeyEx(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", KEY_ALL_USED, k);
        // With no browser the key itself is absent, not present with an empty value, so there is
        // no handle to query.
        if (c.expected.empty()) {
            EXPECT_EQ(res, ERROR_FILE_NOT_FOUND);
            continue;
        }
        ASSERT_EQ(res, ERROR_SUCCESS);
        std::string data;
        // The empty name means the key's default value, which holds the same command plus the NUL
        // of a string value.
        ASSERT_EQ(r->RegQueryValueEx(k, "", data), ERROR_SUCCESS);
        EXPECT_EQ(data, c.expected + '\0');
        r->RegCloseKey(k);
    }
    // A value the user stored wins over the search.
    tool("xdg-open");
    auto r = make("", bin);
    r->writeString(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "", "\"/opt/web/browser\" %1");
    EXPECT_EQ(r->readString(HKEY_CLASSES_ROOT, "HTTP\\Shell\\Open\\Command", ""), "\"/opt/web/browser\" %1");
}

TEST_F(RegistryTest, TheEditVerbPutsTheProgramInOpenWith) {
    // What the editor does on every start.
    HKEY k = 0;
    ASSERT_EQ(reg->RegCreateKeyEx(HKEY_CLASSES_ROOT, "htmlfile\\shell\\Edit_with_Ardentine\\command", k),
              ERROR_SUCCESS);
    reg->RegCloseKey(k);
    // The verb's text is stored before the command, and the desktop entry checked below carries it
    // as its Name.
    reg->writeString(HKEY_CLASSES_ROOT, "htmlfile\\shell\\Edit_with_Ardentine", "", "Edit with Ardentine");
    // Storing the command is what writes the entry. The %1 becomes %f, and the quotes stay because
    // the program's path contains a blank.
    reg->writeString(HKEY_CLASSES_ROOT, "htmlfile\\shell\\Edit_with_Ardentine\\command", "",
                     "\"/opt/my apps/ardentine\" %1");
    const std::string entry = path("applications/ardentine-edit.desktop");
    EXPECT_EQ(reg->lastDesktopEntry(), entry);
    EXPECT_EQ(get(entry),
              "[Desktop Entry]\nType=Application\nName=Edit with Ardentine\n"
              "Exec=\"/opt/my apps/ardentine\" %f\nIcon=ardentine\nMimeType=text/html;\nNoDisplay=true\n"
              "Terminal=false\n");
    // The editor sets the verb on every start: an entry that says the same is left alone, so the
    // desktop does not rebuild its menus each time.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // The time is set back a whole day so that a rewrite would show clearly, however coarse the
    // file system's clock is.
    std::filesystem::last_write_time(entry, old);
    reg->writeString(HKEY_CLASSES_ROOT, "htmlfile\\shell\\Edit_with_Ardentine\\command", "",
                     "\"/opt/my apps/ardentine\" %1");
    EXPECT_EQ(std::filesystem::last_write_time(entry), old);
    // Characters the Exec line reserves are quoted and escaped.
    reg->writeString(HKEY_CLASSES_ROOT, "htmlfile\\shell\\Edit_with_Ardentine\\command", "",
                     "\"/opt/$x/ardentine\" \"%1\"");
    // The dollar sign gets a backslash inside the quotes, and that backslash is doubled as desktop
    // files require, so the file holds two backslashes before $x. The quoted "%1" still becomes a
    // bare %f.
    EXPECT_NE(get(entry).find("Exec=\"/opt/\\\\$x/ardentine\" %f\n"), std::string::npos);
    // Other keys write no entry.
    std::filesystem::remove(entry);
    // This path also ends in shell, verb and command, so the ending alone must not trigger an
    // entry.
    reg->writeString(HKEY_CLASSES_ROOT, "txtfile\\shell\\Edit\\command", "", "\"/opt/a\" %1");
    EXPECT_FALSE(std::filesystem::exists(entry));
}

TEST_F(RegistryTest, SettingsKeysAreTheSettingsStore) {
    settings->SaveSetting("Tessaly", "Forms", "frmMainTop", "100");
    settings->SaveSetting("Tessaly", "Forms", "frmMainLeft", "200");
    settings->SaveSetting("Tessaly", "General", "StartUp", "/home/u");
    // Below the program settings key the next two parts are the application and the section. The
    // leading backslash and root name are split off by splitFullPath before the read.
    const char* forms = "\\HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Tessaly\\Forms";
    HKEY root = 0;
    std::string sub;
    ASSERT_TRUE(Registry::splitFullPath(forms, root, sub));
    EXPECT_EQ(root, HKEY_CURRENT_USER);
    EXPECT_EQ(reg->readString(root, sub, "frmMainTop"), "100");
    // Clearing the key removes that section from the settings store and leaves the application's
    // General section alone.
    EXPECT_TRUE(reg->clearKey(forms));
    EXPECT_TRUE(settings->GetAllSettings("Tessaly", "Forms").empty());
    EXPECT_EQ(settings->GetSetting("Tessaly", "General", "StartUp"), "/home/u");
    EXPECT_FALSE(reg->clearKey("\\HKEY_CURRENT_USER\\Software\\Nothing\\Here"));
    EXPECT_FALSE(reg->clearKey("\\NOT_A_ROOT\\x"));
}

TEST_F(RegistryTest, ABrokenStoreIsSetAsideNotOverwritten) {
    // The second line is no value line, which makes the whole file broken. Reading gives the
    // default, and the first write moves the file aside before a new one is started.
    put(path("config/registry.ini"), "[HKEY_CURRENT_USER\\x]\nthis is garbage\n");
    EXPECT_EQ(reg->readString(HKEY_CURRENT_USER, "x", ""), "");
    reg->writeString(HKEY_CURRENT_USER, "Software\\A", "v", "1");
    EXPECT_EQ(get(path("config/registry.ini.broken-1")), "[HKEY_CURRENT_USER\\x]\nthis is garbage\n");
    EXPECT_EQ(reg->readString(HKEY_CURRENT_USER, "Software\\A", "v"), "1");
}

TEST_F(RegistryTest, ValuesWithAnyBytesAndAnEmptyKeyNameReadBack) {
    HKEY k = 0;
    ASSERT_EQ(reg->RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Test", k), ERROR_SUCCESS);
    // The byte E9 followed by a slash is not valid UTF-8, so the store has to keep it in a form
    // that reads back exactly.
    std::string text = std::string("/srv/caf\xE9/ardentine") + '\0';
    ASSERT_EQ(reg->RegSetValueEx(k, "Path", REG_SZ, text), ERROR_SUCCESS);
    auto again = make("", "/nonexistent");
    ASSERT_EQ(again->RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Test", KEY_ALL_USED, k), ERROR_SUCCESS);
    std::string data;
    ASSERT_EQ(again->RegQueryValueEx(k, "Path", data), ERROR_SUCCESS);
    EXPECT_EQ(data, text);

    // A store holding raw bytes from an older run, and a key with an empty name.
    put(path("config/registry.ini"), "[]\n\"a\"=\"1\"\n[HKEY_CURRENT_USER\\Software\\Old]\n\"P\"=\"/x/\xE9\"\n");
    auto old = make("", "/nonexistent");
    EXPECT_EQ(old->readString(HKEY_CURRENT_USER, "Software\\Old", "P"), "/x/\xE9");
}
