/*
 * Checks that text and numbers written under the classes root come back in the form the readers
 * expect, and that a shell verb for HTML files produces a desktop entry. Each test gets a Registry
 * whose store and desktop folder lie in a temporary folder of its own, removed before and after
 * the run. Keys are created first, then given values, then read back through a variant or from the
 * written file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ardentine/editor/dialogsupport.h"
#include "ardentine/editor/shellregistry.h"
#include "platform/registry.h"

namespace fs = std::filesystem;
using shellreg::RegistryVariant;

namespace {

class RegistryRoutines : public ::testing::Test {
protected:
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folder.
    fs::path root = fs::path(::testing::TempDir()) / ("shellreg-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<platform::Registry> registry;
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        platform::Registry::Options o;
        o.storeFile = (root / "registry.ini").string();
        o.desktopFolder = (root / "applications").string();
        o.useProcessEnvironment = false;
        o.searchPath = "/nonexistent";
        registry = std::make_unique<platform::Registry>(o);
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(RegistryRoutines, StringValueKeepsItsTerminatingNul) {
    ardentine::CreateRegistryKey(*registry, "htmlfile\\shell\\Edit_with_Ardentine\\command", platform::HKEY_CLASSES_ROOT);
    ardentine::SetClassesRootValue(*registry, "htmlfile\\shell\\Edit_with_Ardentine", "",
                                   std::string("Edit with Ardentine"), platform::REG_SZ);
    RegistryVariant v;
    shellreg::ReadClassesRootValue(*registry, "htmlfile\\shell\\Edit_with_Ardentine", "", v);
    ASSERT_TRUE(std::holds_alternative<std::string>(v));
    // The text has 19 characters, and the twentieth is the NUL that comes back with it. The length
    // is passed because a plain literal would end at that NUL.
    EXPECT_EQ(std::get<std::string>(v), std::string("Edit with Ardentine\0", 20));
}

TEST_F(RegistryRoutines, NumbersAndMissingKeys) {
    ardentine::CreateRegistryKey(*registry, "Software\\Test", platform::HKEY_CLASSES_ROOT);
    ardentine::SetClassesRootValue(*registry, "Software\\Test", "Count", std::int32_t{-7}, platform::REG_DWORD);
    RegistryVariant v;
    shellreg::ReadClassesRootValue(*registry, "Software\\Test", "Count", v);
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(v));
    EXPECT_EQ(std::get<std::int32_t>(v), -7);

    // A missing key or value leaves what the variant held.
    shellreg::ReadClassesRootValue(*registry, "No\\Such\\Key", "", v);
    // The reader gives no sign of failure here, so a caller has to put a known value into the
    // variant before the call to recognise a missing one.
    EXPECT_EQ(std::get<std::int32_t>(v), -7);
    shellreg::ReadClassesRootValue(*registry, "Software\\Test", "Missing", v);
    EXPECT_EQ(std::get<std::int32_t>(v), -7);
}

TEST_F(RegistryRoutines, ShellVerbOffersTheProgramForHtmlFiles) {
    const std::string verb = "htmlfile\\shell\\Edit_with_Ardentine";
    ardentine::CreateRegistryKey(*registry, verb + "\\command", platform::HKEY_CLASSES_ROOT);
    ardentine::SetClassesRootValue(*registry, verb, "", std::string("Edit with Ardentine"), platform::REG_SZ);
    ardentine::SetClassesRootValue(*registry, verb + "\\command", "",
                                   std::string("\"/opt/my apps/ardentine\" %1"), platform::REG_SZ);
    // Stops the test before an empty path would be opened.
    ASSERT_FALSE(registry->lastDesktopEntry().empty());
    std::ifstream in(registry->lastDesktopEntry());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string entry = ss.str();
    EXPECT_NE(entry.find("Name=Edit with Ardentine"), std::string::npos) << entry;
    EXPECT_NE(entry.find("MimeType=text/html;"), std::string::npos) << entry;
    // Under "Open With" only, never a second entry in the application menu.
    EXPECT_NE(entry.find("\nNoDisplay=true\n"), std::string::npos) << entry;
    // The line breaks on both sides make the whole line match, not just a part of a longer one.
    EXPECT_NE(entry.find("\nIcon=ardentine\n"), std::string::npos) << entry;
}

} // namespace
