// The hand-off state's slots and bounds.
#include <gtest/gtest.h>
#include "orvanta/core/handoff.h"

namespace orvanta {
namespace {

// Checks the limits of the state that dialogs use to hand over file names, paths and class files.
// The 51 user file slots take numbers 0 to 50 and the three class file slots 0 to 2; a writer
// reports by its result whether it stored anything.
TEST(HandOff, AnimationWritersStopAtTheLastSlot) {
    HandOffState h;
    int stored = 0;
    // The calls for 0 to 50 succeed and the nine from 51 on are refused, leaving count and
    // contents alone.
    for (int i = 0; i < 60; ++i)
        if (h.addUserFile("frame" + std::to_string(i) + ".gif", "/img/frame" + std::to_string(i) + ".gif")) ++stored;
    EXPECT_EQ(stored, 51);
    EXPECT_EQ(h.UserFileCount, 51);
    EXPECT_EQ(h.UserFileNames[0], "frame0.gif");
    EXPECT_EQ(h.UserFileNames[50], "frame50.gif");
    EXPECT_EQ(h.UserFilePaths[50], "/img/frame50.gif");
    EXPECT_EQ(h.UserFileNames.size(), 51u);
}

TEST(HandOff, AnimationWriterStartsAtTheFirstSlotWhenTheCountWentNegative) {
    HandOffState h;
    // A count below zero is treated as zero: the name goes to slot 0 and the count becomes 1, not
    // -2.
    h.UserFileCount = -3;
    EXPECT_TRUE(h.addUserFile("a.gif", ""));
    EXPECT_EQ(h.UserFileNames[0], "a.gif");
    EXPECT_EQ(h.UserFileCount, 1);
}

TEST(HandOff, FixedSlotWritersRefuseSlotsOutsideTheArrays) {
    HandOffState h;
    EXPECT_TRUE(h.setUserFileName(50, "end.au"));
    EXPECT_TRUE(h.setUserFilePath(0, "/s/start.au"));
    EXPECT_TRUE(h.setClassFile(2, "DetachFrame.class"));
    // The first number past the end and -1 are both refused.
    EXPECT_FALSE(h.setUserFileName(51, "x"));
    EXPECT_FALSE(h.setUserFilePath(-1, "x"));
    EXPECT_FALSE(h.setClassFile(3, "x"));
    EXPECT_FALSE(h.setClassFile(-1, "x"));
    EXPECT_EQ(h.UserFileNames[50], "end.au");
    EXPECT_EQ(h.UserFilePaths[0], "/s/start.au");
    EXPECT_EQ(h.ClassFiles[2], "DetachFrame.class");

    h.clearFileSlots();
    for (const auto& s : h.UserFileNames) EXPECT_EQ(s, "");
    for (const auto& s : h.UserFilePaths) EXPECT_EQ(s, "");
    for (const auto& s : h.ClassFiles) EXPECT_EQ(s, "");
}

} // namespace
} // namespace orvanta
