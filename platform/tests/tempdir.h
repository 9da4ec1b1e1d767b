/*
 * Builds the folder's path from the process id and the test's suite and name, so test programs
 * running side by side do not collide. A fixture that overrides SetUp must call this one before it
 * uses root.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <unistd.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace testutil {

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("plat-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        // A killed run may leave a folder behind, and its process id can come up again.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::string path(const std::string& name) const { return (root / name).string(); }
    static void put(const std::string& p, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string get(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path root;
};

} // namespace testutil
