/*
 * Checks the path helpers: cutting a path into folder, name, extension and base name, joining
 * pieces, matching wildcards and asking the file system. The first two tests work on text alone.
 * The last one asks about real paths and expects plain negative answers for missing ones instead
 * of exceptions.
 */
#include "base/paths.h"

#include <gtest/gtest.h>

using namespace base;

TEST(Paths, SplittingAndJoining) {
    struct Case { const char* path; const char* parent; const char* name; const char* ext; const char* base; };
    // The extension starts at the last dot of the name, so c.tar.gz splits into c.tar and .gz. A
    // dot in a folder name does not count, nor does a leading one, so .profile is all base name. A
    // trailing slash leaves the name empty.
    const Case cases[] = {
        {"/web/index.htm", "/web", "index.htm", ".htm", "index"},
        {"/index.htm", "/", "index.htm", ".htm", "index"},
        {"index.htm", "", "index.htm", ".htm", "index"},
        {"/a.b/c", "/a.b", "c", "", "c"},
        {"/a/.profile", "/a", ".profile", "", ".profile"},
        {"/a/c.tar.gz", "/a", "c.tar.gz", ".gz", "c.tar"},
        {"/a/b/", "/a/b", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parentFolder(c.path), c.parent) << c.path;
        EXPECT_EQ(fileName(c.path), c.name) << c.path;
        EXPECT_EQ(extension(c.path), c.ext) << c.path;
        EXPECT_EQ(baseName(c.path), c.base) << c.path;
    }
    EXPECT_EQ(joinPath("/a", "b"), "/a/b");
    EXPECT_EQ(joinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(joinPath("/", "b"), "/b");
    // An absolute second part replaces the first instead of being added to it.
    EXPECT_EQ(joinPath("/a", "/etc/x"), "/etc/x");
    EXPECT_EQ(addSlash("/a"), "/a/");
    EXPECT_EQ(addSlash("/a/"), "/a/");
    EXPECT_EQ(removeTrailingSlash("/a//"), "/a");
    EXPECT_EQ(removeTrailingSlash("/"), "/");
    EXPECT_EQ(replaceExtension("/a/b.htm", ".html"), "/a/b.html");
    EXPECT_TRUE(isDriveRoot("/"));
    EXPECT_FALSE(isDriveRoot("/home"));
    EXPECT_FALSE(isDriveRoot(""));
}

TEST(Paths, Wildcards) {
    EXPECT_TRUE(wildcardMatch("*.htm", "index.htm"));
    // The pattern must cover the whole name; here the final l is left over.
    EXPECT_FALSE(wildcardMatch("*.htm", "index.html"));
    EXPECT_TRUE(wildcardMatch("*.htm*", "index.html"));
    EXPECT_TRUE(wildcardMatch("a?c", "abc"));
    EXPECT_FALSE(wildcardMatch("*.GIF", "a.gif"));
    EXPECT_TRUE(wildcardMatch("*.GIF", "a.gif", true));
    EXPECT_TRUE(wildcardMatch("*", ""));
}

TEST(Paths, FileSystemQuestionsNeverThrow) {
    EXPECT_TRUE(folderExists("/"));
    EXPECT_FALSE(fileExists("/"));
    EXPECT_FALSE(pathExists("/no/such/thing"));
    // A missing file gives -1, so it cannot be mistaken for an empty one.
    EXPECT_EQ(fileSize("/no/such/thing"), -1);
    EXPECT_FALSE(pathExists(""));
    DateTime when;
    EXPECT_FALSE(fileModified("/no/such", when));
    EXPECT_TRUE(listFolder("/no/such").empty());
    EXPECT_FALSE(homeFolder().empty());
}
