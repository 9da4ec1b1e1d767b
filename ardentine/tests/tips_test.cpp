// The yellow tool-bar tips: where each rule puts its tip, what hides it, and its 300 ms timer.
#include "fixture.h"

#include "ardentine/editor/toolbartips.h"

namespace ardentine::testing {
namespace {

class TipsTest : public ArdentineTest {
protected:
    // Runs before each TEST_F of this class, so every one begins with a started program, no tip
    // shown and a fresh timer.
    void SetUp() override { startQuiet(); }
    forms::TextBox& tip() { return mdi().txtToolTip; }
};

TEST_F(TipsTest, EachRulePlacesItsTipFromTheButtonsPlace) {
    // An index of -1 stands for a button outside a control array, and a tab of 0 for one that
    // needs no tab selected first.
    struct Case { const char* button; int index; const char* text; int width; int top; int left; int tab = 0; };
    // Row 1 (top 30, 375 high), row 2 (top 480), the tab strip at left 4320, top 30; the tip is
    // 285 high.
    const Case cases[] = {
        {"SSCommand13", -1, "New ", 450, 30 + 375 + 35, 60 + 187},                  // A
        {"SSCommand11", -1, " Cut", 440, 440, 1680 + 187},                           // A
        {"SSCommand19", -1, "Insert Image", 975, 480 - 285 - 35, 1050 + 247},       // C, 35
        {"SSCommand24", -1, "Opens Browser to view document", 2500, 480 - 285 - 85, 2595 + 247},  // C, 85
        {"SSCommand38", -1, "Refresh Tag Colors", 1500, 480 - 285 - 85, 3645 + 247},
        {"SSCommand7", -1, "Bold", 450, 30 + 35, 4320 + 30, 1},                      // D
        {"SSCommand6", -1, "Heading 6 - Small Font", 1750, 65, 4320 + 3945, 1},
        {"SSCommand26", 8, "Inserts Form Password box", 2000, 65, 4320 + 30 + 8 * 435, 4},
        {"SSCommand22", 3, "Inserts Ordered List tags", 1800, 65, 4320 + 900 + 3 * 435, 5},
        {"SSCommand42", -1, "Color Picker", 950, 30 + 285 + 120, 3810 - 435 - 500},  // E, 500
        {"SSCommand41", -1, "Opens Graphics Application", 2150, 435, 3375 - 435 - 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        forms::Control* button = mdi().findControl(c.button, c.index);
        ASSERT_NE(button, nullptr);
        // Buttons on the strip belong to one tab, which has to be in front before the pointer can
        // reach them.
        if (c.tab) driver.selectTab(mdi().TabStrip1, c.tab);
        driver.hover(*button);
        // Hovering only arms the timer; the tip appears when the 300 ms have run out.
        EXPECT_FALSE(tip().visible());
        driver.advance(300);
        EXPECT_TRUE(tip().visible());
        EXPECT_EQ(tip().text(), c.text);
        EXPECT_EQ(tip().width(), c.width);
        EXPECT_EQ(tip().height(), 285);
        EXPECT_EQ(tip().top(), c.top);
        EXPECT_EQ(tip().left(), c.left);
        // Hides the tip and stops the timer, without which the next case would start with a tip
        // already visible.
        driver.hover(mdi().Picture1);
    }
}

TEST_F(TipsTest, TheHiddenButtonsTipIsPlacedByItsOwnRule) {
    // The pointer cannot reach a hidden button, so its code is passed in directly.
    mdi().HoverButton(27);
    driver.advance(300);
    EXPECT_EQ(tip().text(), "Opens Toolbox");
    // The sum uses 285 where the visible buttons of row 1 use 375, so this tip sits at 350 instead
    // of 440.
    EXPECT_EQ(tip().top(), 30 + 285 + 35);
    EXPECT_EQ(tip().left(), 2805 + 187);
    // Code 31 has no tip: the one shown stays.
    mdi().HoverButton(31);
    // A full period passes, so the tick has had its chance to replace the text.
    driver.advance(300);
    EXPECT_EQ(tip().text(), "Opens Toolbox");
}

TEST_F(TipsTest, TheHidingAreasHideTheTipAndSetTheHint) {
    struct Case { std::function<void()> move; bool hides; const char* hint; };
    const Case cases[] = {
        {[&] { driver.hover(mdi().Picture1); }, true, "Press F1 for Help"},
        {[&] { driver.hover(mdi().TabStrip1); }, true, "Press F1 for Help"},
        {[&] { driver.hover(mdi().Picture2); }, true, ""},
        {[&] { driver.hover(doc(1).RichTextBox1); }, true, "Press F1 for Help"},
        {[&] { driver.hover(mdi().File1); }, false,
         "Drag and drop files into document, doubleclick to open, or right-click for more."},
        {[&] { driver.hover(mdi()); }, false, "hint"},
        {[&] { driver.hover(tip()); }, true, "hint"},
    };
    for (const Case& c : cases) {
        // Every case starts from a visible tip and a running timer, the two things a hiding area
        // has to end.
        driver.hover(mdi().SSCommand14);
        driver.advance(300);
        ASSERT_TRUE(tip().visible());
        // A marker text: where it is still there after the move, the area left the hint alone.
        mdi().Panel3D2.setCaption("hint");
        c.move();
        EXPECT_EQ(mdi().Panel3D2.caption(), c.hint);
        EXPECT_EQ(tip().visible(), !c.hides);
        EXPECT_EQ(mdi().Timer1.enabled(), !c.hides);
    }
}

TEST_F(TipsTest, MovingOnKeepsTheTimerAndTheTipFollowsAtTheNextTick) {
    driver.hover(mdi().SSCommand13);
    driver.advance(200);
    // The count started at 200 ms before this move, so 100 ms more complete it. The tick then
    // shows the button under the pointer at that moment, "Open", not the one that started the
    // timer.
    driver.hover(mdi().SSCommand14);       // re-enabling does not restart the count
    driver.advance(100);
    EXPECT_TRUE(tip().visible());
    EXPECT_EQ(tip().text(), "Open");
    driver.hover(mdi().SSCommand16);
    driver.advance(300);
    EXPECT_EQ(tip().text(), "Save");
    // The timer repeats while a tip is up; that is how "Save" replaced "Open" without the tip
    // being hidden in between.
    EXPECT_TRUE(mdi().Timer1.enabled());
    EXPECT_EQ(mdi().HoverCode, 3);
}

TEST(ToolbarTipTableTest, CodesRunFromOneToFiftyNineWithoutThirtyOne) {
    // Codes 1 to 59 less the gap at 31 make 58, so with each of them found below, the table has no
    // room for a duplicate or a stray code.
    EXPECT_EQ(ToolbarTips().size(), 58u);
    EXPECT_EQ(FindToolbarTip(31), nullptr);
    EXPECT_EQ(FindToolbarTip(0), nullptr);
    for (int code = 1; code <= 59; ++code)
        if (code != 31) {
            EXPECT_NE(FindToolbarTip(code), nullptr) << code;
        }
}

} // namespace
} // namespace ardentine::testing
