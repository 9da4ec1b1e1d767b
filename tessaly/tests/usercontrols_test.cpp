// The program's own controls: the spin box, the bevels and the credit scroller.
#include <gtest/gtest.h>
#include "forms/testing/driver.h"
#include "tessaly/controls/usercontrols.h"

namespace tessaly::controls {
namespace {

class Host : public forms::Form {
public:
    explicit Host(forms::Runtime& rt) : forms::Form(rt, "frmHost") {}
    Spin spnSpin{this, "spnSpin"};
    BevelContainer bvcFrame{this, "bvcFrame"};
    Bevel bvlBevel{this, "bvlBevel"};
    ScrollingCreditBox scbCredits{this, "scbCredits"};
};

class UserControlsTest : public ::testing::Test {
protected:
    forms::testing::Driver driver;
    Host& host = driver.runtime().newForm<Host>(driver.runtime());
    Spin& spin = host.spnSpin;
    std::vector<std::string> changes;
    void SetUp() override {
        spin.setMax(10);
        spin.onChange = [this] { changes.push_back(spin.Value()); };
        host.Load();
    }
};

TEST_F(UserControlsTest, SpinNormalisesWhatIsTyped) {
    struct Case { const char* typed; const char* shown; int position; };
    const std::vector<Case> cases = {
        {"15", "10", 0}, {"-3", "0", 10}, {"7.9", "7", 3}, {"abc", "0", 10}, {"4 apples", "4", 6},
        {"10", "10", 0}, {"0", "0", 10}, {"-0.5", "0", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        spin.setValue("5");
        changes.clear();
        driver.type(spin.txtSpin, "");   // focus the box
        spin.txtSpin.setText(c.typed);
        EXPECT_EQ(spin.Value(), c.shown);
        EXPECT_EQ(spin.vsbSpin.value(), c.position);
        // One Change for one change, seen with the normalised text.
        EXPECT_EQ(changes, std::vector<std::string>{c.shown});
    }
}

TEST_F(UserControlsTest, SpinClearedStaysEmptyAndKeepsItsArrows) {
    spin.setValue("6");
    changes.clear();
    spin.setValue("  ");
    EXPECT_EQ(spin.Value(), "  ");
    EXPECT_EQ(spin.vsbSpin.value(), 4);
    EXPECT_EQ(changes, std::vector<std::string>{"  "});
}

TEST_F(UserControlsTest, SpinArrowsStepTheNumberAndStopAtMax) {
    spin.setValue("9");
    changes.clear();
    spin.vsbSpin.setValue(spin.vsbSpin.value() - 1);   // the up arrow
    EXPECT_EQ(spin.Value(), "10");
    EXPECT_EQ(changes, std::vector<std::string>{"10"});
    spin.vsbSpin.setValue(0);                          // already at the top: nothing happens
    EXPECT_EQ(changes.size(), 1u);
    spin.setValue("10");                               // the same text: nothing either
    EXPECT_EQ(changes.size(), 1u);
    spin.vsbSpin.setValue(3);                          // the scroll bar stands for Max - 3
    EXPECT_EQ(spin.Value(), "7");
}

TEST_F(UserControlsTest, SpinShownSendsZeroThenItsValue) {
    spin.setMax(200);
    spin.setValue("4");
    changes.clear();
    spin.Show();
    EXPECT_EQ(changes, (std::vector<std::string>{"0", "4"}));
    EXPECT_EQ(spin.vsbSpin.value(), 196);
    // Already standing at 0: only its own value comes (and none when that is unchanged).
    spin.setValue("0");
    changes.clear();
    spin.Show();
    EXPECT_TRUE(changes.empty());
    // An empty value (as the gallery's border box is stored) shows an empty box.
    spin.vsbSpin.setValue(150);
    spin.setValue("");
    changes.clear();
    spin.Show();
    EXPECT_EQ(spin.Value(), "");
    EXPECT_EQ(changes, (std::vector<std::string>{"0", ""}));
}

TEST_F(UserControlsTest, SpinLaysOutItsPartsOnResize) {
    spin.move(100, 200, 1500, 288);
    EXPECT_EQ(spin.vsbSpin.left(), 1500 - 205);
    EXPECT_EQ(spin.txtSpin.width(), 1500 - 220);
}

TEST_F(UserControlsTest, BevelContainerBorderFollowsItsSizeAndSwitch) {
    BevelContainer& b = host.bvcFrame;
    int resizes = 0;
    b.onResize = [&] { ++resizes; };
    b.move(0, 0, 3000, 1500);
    EXPECT_EQ(resizes, 1);
    EXPECT_DOUBLE_EQ(b.ScaleWidth(), 3000 - 15);
    EXPECT_EQ(b.linTop.x2, 3000 - 30);
    EXPECT_EQ(b.linRight.x1, 3000 - 30);
    EXPECT_EQ(b.linBottom.y1, 1500 - 30);
    EXPECT_EQ(b.linLeft.y2, 1500 - 30);
    EXPECT_EQ(b.linTop.color, Highlight3D);
    EXPECT_EQ(b.linBottom.color, ButtonShadow);
    b.move(10, 10, 3000, 1500);   // moved, not resized
    EXPECT_EQ(resizes, 1);
    b.setBevelEnabled(false);
    EXPECT_FALSE(b.linTop.visible || b.linLeft.visible || b.linRight.visible || b.linBottom.visible);
    EXPECT_EQ(b.bevelOuter(), 0);
    b.Show();
    EXPECT_FALSE(b.linTop.visible);
    b.setBevelEnabled(true);
    EXPECT_TRUE(b.linTop.visible && b.linBottom.visible);
    // A width written is only kept.
    b.setScaleWidth(99);
    EXPECT_DOUBLE_EQ(b.storedScaleWidth(), 99);
    EXPECT_DOUBLE_EQ(b.ScaleWidth(), 3000 - 15);
}

TEST_F(UserControlsTest, BevelIsThreePixelsHigh) {
    host.bvlBevel.move(0, 0, 3000, 600);
    EXPECT_EQ(host.bvlBevel.height(), 45);
    EXPECT_EQ(host.bvlBevel.bvlLine[0].y1, 1);
    EXPECT_EQ(host.bvlBevel.bvlLine[2].y1, 3);
    EXPECT_EQ(host.bvlBevel.bvlLine[1].x2, 200 - 2);
}

TEST(SplitLines, CutsAtEveryCrLf) {
    EXPECT_EQ(SplitLines("one"), std::vector<std::string>{"one"});
    EXPECT_EQ(SplitLines("one\r\ntwo\r\n"), (std::vector<std::string>{"one", "two", ""}));
    EXPECT_EQ(SplitLines("a\nb\r\n\r\nc"), (std::vector<std::string>{"a\nb", "", "c"}));
    EXPECT_EQ(SplitLines(""), std::vector<std::string>{""});
}

// The scroller on the virtual clock: one pixel per tick, a line every 20 ticks of 25 ms with
// the 9.75-point font, the list again from the top after the last line.
TEST_F(UserControlsTest, CreditScrollerPrintsLinesTwentyPixelsApart) {
    ScrollingCreditBox& s = host.scbCredits;
    forms::Font f;
    f.name = "Arial";
    f.size = 9.75;
    s.setFont(f);
    s.move(0, 0, 3000, 1500);          // 100 pixels high: lines appear at 80
    s.setText("one\r\ntwo\r\n");
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"one", "two", ""}));
    driver.advance(2000);
    EXPECT_TRUE(s.printed().empty());  // not enabled: nothing moves

    s.setEnabled(true);
    driver.advance(1);                 // the first tick comes after 1 ms
    EXPECT_EQ(s.stepCount(), 1);
    driver.advance(19 * 25);
    EXPECT_EQ(s.stepCount(), 20);
    EXPECT_TRUE(s.printed().empty());
    driver.advance(25);
    ASSERT_EQ(s.printed().size(), 1u);
    EXPECT_EQ(s.printed()[0].text, "one");
    EXPECT_EQ(s.printed()[0].y, 80);
    driver.advance(21 * 25);
    ASSERT_EQ(s.printed().size(), 2u);
    EXPECT_EQ(s.printed()[0].y, 60);
    EXPECT_EQ(s.printed()[1].text, "two");
    EXPECT_EQ(s.printed()[1].y, 80);
    driver.advance(2 * 21 * 25);       // the empty line, then the first again
    std::vector<std::string> texts;
    for (const auto& p : s.printed()) texts.push_back(p.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two", "", "one"}));
    EXPECT_EQ(s.printed().back().y, 80);
    EXPECT_EQ(s.printed().front().y, 20);
    // Far enough up, a line is gone.
    driver.advance(3 * 21 * 25);
    EXPECT_EQ(s.printed().front().text, "two");
    for (const auto& p : s.printed()) EXPECT_GE(p.y, -20);

    // Stopped, it stays where it is; a new text keeps the place in the list.
    s.setEnabled(false);
    auto frozen = s.printed().size();
    int next = s.nextLine();
    driver.advance(5000);
    EXPECT_EQ(s.printed().size(), frozen);
    s.setText("a\r\nb\r\nc\r\nd\r\ne");
    EXPECT_EQ(s.nextLine(), next);
}

TEST_F(UserControlsTest, CreditScrollerDefaultText) {
    EXPECT_EQ(host.scbCredits.Text(), "Scrolling Items:\r\nAssign your scrolling items to the text property");
    EXPECT_FALSE(host.scbCredits.enabled());
}

} // namespace
} // namespace tessaly::controls
