// Table Properties as a user fills it in, in the wizard and on the one page: the counts the
// boxes give (or the message that keeps the dialog open), every attribute text handed on, the
// setting that chooses the presentation, and the controls enabled while the user types.
#include "tagdialog_fixture.h"

#include "ardentine/builders/tablemaker.h"
#include "ardentine/builders/tableproperties.h"

namespace ardentine::testing {
namespace {

using ui::TableSizeForm;

// Opens the Table Properties dialog from its menu item, fills it in with simulated input and
// checks what Finish leaves in the application's table attributes. The dialog is modal, so a test
// registers its handler before choosing the menu item, and the handler drives the form while it is
// open. An accepted Finish opens a second modal form, the Table Maker, so its handler is
// registered from inside the first one. The attribute table runs on a fixture of its own, because
// there the tag case changes with each entry.
class TablePropertiesTest : public TagDialogTest {
protected:
    // Opens "&Table Maker..." with the wizard ("on") or the one page ("off"); `user` fills the
    // dialog in; `finish` then presses the presentation's Finish (the wizard walked to step 4).
    void open(const char* setting, std::function<void(TableSizeForm&)> user, bool finish = true) {
        // The dialog reads the setting as it opens, so it has to be stored before the menu item is
        // chosen.
        store("Miscellaneous", "BeginnerTableWizard", setting);
        driver.onModal<TableSizeForm>([this, user, finish](TableSizeForm& d) {
            user(d);
            // A Finish that is not refused opens the Table Maker, which the user cancels.
            if (finish) {
                // Registered before Finish is pressed, because the Table Maker opens during that
                // click. The grid's size is read before Command2 cancels the form.
                driver.onModal<ui::HTMLTable>([this](ui::HTMLTable& t) {
                    tableMakerOpened = true;
                    gridRows = t.Grid1.rows();
                    gridCols = t.Grid1.cols();
                    driver.click(t.Command2);
                });
                tableMakerOpened = false;
                // The bool parameter hides the method of the same name, hence the explicit this.
                this->finish(d);
                if (d.loaded()) {
                    EXPECT_FALSE(tableMakerOpened) << "a refused Finish opens no Table Maker";
                    // A refused Finish leaves the Table Maker's handler unused. Discarding it
                    // keeps it from answering a Table Maker in a later open(), and the count of 1
                    // shows that nothing else was pending.
                    EXPECT_EQ(driver.discardModalHandlers(), 1u);
                } else {
                    EXPECT_TRUE(tableMakerOpened) << "Finish opens the Table Maker";
                }
            }
            if (d.loaded()) {
                // Reached only while the dialog is still loaded. When Finish has closed it,
                // shownAfterFinish keeps the -1 that the test put there beforehand.
                shownAfterFinish = d.wizard ? d.step : 0;
                driver.close(d);
            }
        });
        menu("mnuTableMaker");
    }
    // The wizard is walked with the button that leads on from each step: from step 1 that is
    // Command4, Command6, Command8 and then Command1 to finish. The one page needs only Command9.
    void finish(TableSizeForm& d) {
        if (d.wizard) {
            while (d.step < 4) driver.click(d.step == 1 ? d.Command4 : d.step == 2 ? d.Command6 : d.Command8);
            driver.click(d.Command1);
        } else {
            driver.click(d.Command9);
        }
    }
    const builders::TableAttributes& table() { return app().tables.table; }
    App& app() { return *app_; }
    // The base set-up comes first. app() and table() dereference app_, so neither may be used
    // before this has run.
    void SetUp() override {
        TagDialogTest::SetUp();
        app_ = &startIn("upper");
    }
    App* app_ = nullptr;
    bool tableMakerOpened = false;
    int gridRows = 0, gridCols = 0;
    int shownAfterFinish = -1;   // the wizard's step (0 the one page) when Finish left it open
};

struct CountCase {
    const char* typed;
    int gridCount;   // 0: refused with the message
};
const CountCase CountCases[] = {
    {"", 11},   {"0", 11},    {"abc", 11}, {"50", 51},   {"51", 0},    {"50.4", 51}, {"50.6", 0},
    {"50.5", 0}, {"2.5", 4},  {"1.5", 2},  {"5x", 6},    {"-3", 11},   {" 7", 8},
};

TEST_F(TablePropertiesTest, RowAndColumnCountsInBothPresentations) {
    for (const char* setting : {"on", "off"}) {
        for (const CountCase& c : CountCases) {
            SCOPED_TRACE(std::string(setting) + " rows \"" + c.typed + "\"");
            // 99 is a count no accepted entry can produce, so finding it afterwards proves that a
            // refused Finish did not write the field.
            app().tables.table.TableRowCount = 99;
            shownAfterFinish = -1;
            // The answer is queued before the dialog opens, because the message box appears in the
            // middle of the Finish click.
            if (c.gridCount == 0) driver.answerMsgBox(forms::mb::OK);
            const std::size_t before = driver.messages().size();
            open(setting, [&](TableSizeForm& d) { driver.type(d.wizard ? d.Text9 : d.Text12, c.typed); });
            if (c.gridCount == 0) {
                ASSERT_EQ(driver.messages().size(), before + 1);
                EXPECT_EQ(driver.messages().back().prompt, "The maximum number of table rows is 50.");
                EXPECT_EQ(shownAfterFinish, std::string(setting) == "on" ? 4 : 0) << "left open on its step";
                EXPECT_EQ(table().TableRowCount, 99);
            } else {
                EXPECT_EQ(driver.messages().size(), before);
                EXPECT_EQ(shownAfterFinish, -1) << "Finish closes the dialog";
                EXPECT_EQ(gridRows, c.gridCount) << "the Table Maker's grid, header row included";
                // Finish stores the count with the header row and the Table Maker takes one off
                // when it opens. Typing 50 gives 51 grid rows and ends with a TableRowCount of 50.
                EXPECT_EQ(table().TableRowCount, c.gridCount - 1) << "which then counts the data rows";
            }
            // The columns follow the same rules, with their own message.
            app().tables.table.TableColCount = 99;
            if (c.gridCount == 0) driver.answerMsgBox(forms::mb::OK);
            open(setting, [&](TableSizeForm& d) { driver.type(d.wizard ? d.Text10 : d.Text11, c.typed); });
            if (c.gridCount == 0)
                EXPECT_EQ(driver.messages().back().prompt, "The maximum number of table columns is 50.");
            EXPECT_EQ(table().TableColCount, c.gridCount == 0 ? 99 : c.gridCount - 1);
            if (c.gridCount != 0) EXPECT_EQ(gridCols, c.gridCount);
        }
    }
}

// Rows are checked and stored before columns are looked at, so a refusal over the columns does not
// undo them. Three typed rows are stored as 4, and stay 4 because the Table Maker never opens to
// subtract the header row.
TEST_F(TablePropertiesTest, ARefusedColumnCountComesAfterTheRowsWereSet) {
    driver.answerMsgBox(forms::mb::OK);
    open("off", [&](TableSizeForm& d) {
        driver.type(d.Text12, "3");
        driver.type(d.Text11, "60");
    });
    EXPECT_EQ(driver.messages().back().prompt, "The maximum number of table columns is 50.");
    EXPECT_EQ(table().TableRowCount, 4) << "no Table Maker lowered it";
}

// One run of the dialog: the setting and tag case to start with, the user's actions, and the
// attribute text expected after Finish.
struct AttributeCase {
    const char* what;
    const char* setting;
    const char* tagCase;
    // The last argument moves the wizard to the given step, forwards or back, and does nothing if
    // it is already there. The entries for the one page leave it unused.
    std::function<void(forms::testing::Driver&, TableSizeForm&, std::function<void(int)>)> fill;
    // Picks the fields to compare. Where several are joined, their order is the one written in the
    // lambda, not an order the dialog produces.
    std::function<std::string(const builders::TableAttributes&)> piece;
    const char* expected;
};

using A = builders::TableAttributes;
const AttributeCase AttributeCases[] = {
    {"border without size", "on", "upper", [](auto& dr, auto& d, auto go) { go(2), dr.click(d.Check1); },
     [](const A& t) { return t.TableBorderAttribute; }, " BORDER"},
    {"border with size", "on", "upper",
     [](auto& dr, auto& d, auto go) {
         go(2), dr.click(d.Check1);
         go(2), dr.type(d.Combo1, "2");
     },
     [](const A& t) { return t.TableBorderAttribute; }, " BORDER=2"},
    {"one page border with size", "off", "upper",
     [](auto& dr, auto& d, auto go) {
         dr.click(d.Check2);
         dr.type(d.Text13, "4");
     },
     [](const A& t) { return t.TableBorderAttribute; }, " BORDER=4"},
    {"border colours ignored without Border", "on", "upper",
     [](auto& dr, auto& d, auto go) {
         go(2), dr.click(d.Check1);
         go(4), dr.type(d.Text5, "FF0000");
         go(4), dr.type(d.Text7, "00FF00");
         go(4), dr.type(d.Text8, "0000FF");
         // The second click clears Border again after the colours were typed. The text is still in
         // the boxes, yet none of the four attributes may come out.
         go(2), dr.click(d.Check1);
     },
     [](const A& t) {
         return t.TableBorderAttribute + t.TableBorderColorAttribute + t.TableBorderColorLightAttribute +
                t.TableBorderColorDarkAttribute;
     },
     ""},
    {"wizard colours quoted with #", "on", "upper",
     [](auto& dr, auto& d, auto go) {
         go(2), dr.click(d.Check1);
         go(4), dr.type(d.Text4, "FF0000");
         go(4), dr.type(d.Text5, "111111");
         go(4), dr.type(d.Text7, "222222");
         go(4), dr.type(d.Text8, "333333");
     },
     [](const A& t) {
         return t.TableBgColorAttribute + t.TableBorderColorAttribute + t.TableBorderColorLightAttribute +
                t.TableBorderColorDarkAttribute;
     },
     " BGCOLOR=\"#FF0000\" BORDERCOLOR=\"#111111\" BORDERCOLORLIGHT=\"#222222\" BORDERCOLORDARK=\"#333333\""},
    {"one page colours bare", "off", "upper",
     [](auto& dr, auto& d, auto go) {
         dr.click(d.Check2);
         // The same four colours as in the wizard entry above, but the one page hands them on
         // without quotes or the # sign.
         dr.type(d.Text17, "FF0000");
         dr.type(d.Text18, "111111");
         dr.type(d.Text19, "222222");
         dr.type(d.Text20, "333333");
     },
     [](const A& t) {
         return t.TableBgColorAttribute + t.TableBorderColorAttribute + t.TableBorderColorLightAttribute +
                t.TableBorderColorDarkAttribute;
     },
     " BGCOLOR=FF0000 BORDERCOLOR=111111 BORDERCOLORLIGHT=222222 BORDERCOLORDARK=333333"},
    {"caption without option", "on", "upper", [](auto& dr, auto& d, auto go) { go(2), dr.type(d.Text1, "Prices"); },
     [](const A& t) { return t.TableCaptionBlock; }, "\r\n<CAPTION ALIGN=Bottom>Prices</CAPTION>"},
    {"caption above", "off", "upper",
     [](auto& dr, auto& d, auto go) {
         dr.type(d.Text16, "Prices");
         dr.click(d.Option3);
     },
     [](const A& t) { return t.TableCaptionBlock; }, "\r\n<CAPTION ALIGN=Top>Prices</CAPTION>"},
    {"caption typed then deleted", "on", "upper",
     [](auto& dr, auto& d, auto go) {
         go(2), dr.type(d.Text1, "P");
         go(2), dr.key(d.Text1, 8);
         // Once the box is empty no caption may be written at all, not even an empty CAPTION
         // element.
         d.Text1.setText("");
     },
     [](const A& t) { return t.TableCaptionBlock; }, ""},
    {"wizard caption in lower-case mode", "on", "lower",
     [](auto& dr, auto& d, auto go) {
         go(2), dr.type(d.Text1, "Prices");
         go(2), dr.click(d.Option1);
     },
     [](const A& t) { return t.TableCaptionBlock; }, "\r\n<caption align=top>Prices</caption>"},
    {"one page caption in lower-case mode", "off", "lower",
     [](auto& dr, auto& d, auto go) {
         // Lower-case mode changes the wizard's caption only; the one page keeps its capitals.
         dr.type(d.Text16, "Prices");
         dr.click(d.Option3);
     },
     [](const A& t) { return t.TableCaptionBlock; }, "\r\n<CAPTION ALIGN=Top>Prices</CAPTION>"},
    {"sizes, spacing and padding", "on", "upper",
     [](auto& dr, auto& d, auto go) {
         // Width and height come out in quotes, with the percent sign kept, while spacing and
         // padding come out bare.
         go(3), dr.type(d.Combo3, "80%");
         go(3), dr.type(d.Combo4, "200");
         go(3), dr.type(d.Text2, "3");
         go(3), dr.type(d.Text3, "5");
     },
     [](const A& t) {
         return t.TableCellSpacingAttribute + t.TableCellPaddingAttribute + t.TableWidthAttribute +
                t.TableHeightAttribute;
     },
     " CELLSPACING=3 CELLPADDING=5 WIDTH=\"80%\" HEIGHT=\"200\""},
};

// Not derived from TablePropertiesTest, whose SetUp already starts the application with upper-case
// tags.
class TableAttributesTest : public TagDialogTest, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(TableAttributesTest, FinishHandsOnTheAttributeText) {
    const AttributeCase& c = GetParam();
    App& app = startIn(c.tagCase);
    store("Miscellaneous", "BeginnerTableWizard", c.setting);
    driver.onModal<TableSizeForm>([&](TableSizeForm& d) {
        auto go = [&](int step) {
            // Both arrays are indexed by the current step less one. Going from step 2 to 4 presses
            // Command6 and then Command8. The null entry stands for step 1, from which the second
            // loop never goes back as long as the target is 1 or more.
            forms::CommandButton* next[] = {&d.Command4, &d.Command6, &d.Command8};
            forms::CommandButton* previous[] = {nullptr, &d.Command5, &d.Command7, &d.Command2};
            while (d.step < step) driver.click(*next[d.step - 1]);
            while (d.step > step) driver.click(*previous[d.step - 1]);
        };
        c.fill(driver, d, go);
        driver.onModal<ui::HTMLTable>([this](ui::HTMLTable& t) { driver.click(t.Command2); });
        if (d.wizard) {
            go(4);
            driver.click(d.Command1);
        } else {
            driver.click(d.Command9);
        }
        EXPECT_FALSE(d.loaded());
    });
    menu("mnuTableMaker");
    // Read after the Table Maker was cancelled: cancelling it does not clear the attribute texts.
    EXPECT_EQ(c.piece(app.tables.table), c.expected) << c.what;
}
INSTANTIATE_TEST_SUITE_P(Pieces, TableAttributesTest, ::testing::ValuesIn(AttributeCases));

TEST_F(TablePropertiesTest, TheSettingIsReadAtEveryOpening) {
    // An empty value counts as "on", but "On" does not, so the comparison is case-sensitive. The
    // closing "on" shows that the wizard returns after "off" without a restart.
    struct { const char* value; bool wizard; } cases[] = {{"on", true}, {"", true}, {"off", false}, {"On", false},
                                                          {"on", true}};
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so the check after open() fails if the
        // handler never ran.
        bool shownWizard = !c.wizard;
        open(c.value, [&](TableSizeForm& d) {
            shownWizard = d.wizard;
            EXPECT_EQ(d.Picture1.visible(), c.wizard);
            EXPECT_EQ(d.Picture5.visible(), !c.wizard);
        }, false);
        EXPECT_EQ(shownWizard, c.wizard) << "\"" << c.value << "\"";
    }
}

// Some of the controls checked here sit on wizard steps that are not showing; their enabled state
// follows the caption and Border all the same.
TEST_F(TablePropertiesTest, ControlsEnableAsTheUserTypes) {
    open("on", [&](TableSizeForm& d) {
        EXPECT_EQ(d.Label24.caption(), "Step 1");
        EXPECT_FALSE(d.Option1.enabled());
        driver.click(d.Command4);
        EXPECT_EQ(d.Label24.caption(), "Step 2");
        EXPECT_EQ(d.Label25.caption(), "The following properties are optional.");
        driver.type(d.Text1, "x");
        EXPECT_TRUE(d.Option1.enabled());
        EXPECT_TRUE(d.Option2.enabled());
        // Emptying the box from code must disable the options just as typing enabled them.
        d.Text1.setText("");
        EXPECT_FALSE(d.Option1.enabled());
        EXPECT_FALSE(d.Combo1.enabled());
        EXPECT_FALSE(d.Text5.enabled());
        EXPECT_TRUE(d.Text4.enabled()) << "the background row is always enabled";
        // One tick of Border enables both its size on step 2 and the border colours on step 4.
        driver.click(d.Check1);
        EXPECT_TRUE(d.Combo1.enabled());
        EXPECT_TRUE(d.Text8.enabled());
        driver.click(d.Command5);
        EXPECT_EQ(d.Label24.caption(), "Step 1");
        EXPECT_EQ(d.Label25.caption(), "");
    }, false);
    // The one page has its own set of controls under the same rules: caption text enables the two
    // position options, and Border enables its size and colours.
    open("off", [&](TableSizeForm& d) {
        EXPECT_FALSE(d.Text13.enabled());
        EXPECT_FALSE(d.Option3.enabled());
        driver.type(d.Text16, "x");
        EXPECT_TRUE(d.Option4.enabled());
        driver.click(d.Check2);
        EXPECT_TRUE(d.Text13.enabled());
        EXPECT_TRUE(d.Text20.enabled());
    }, false);
}

} // namespace
} // namespace ardentine::testing

namespace ardentine::testing {
namespace {

TEST_F(TablePropertiesTest, TheKeyboardAloneWalksTheOnePageAndEscapeCancels) {
    open("off", [&](TableSizeForm& d) {
        driver.focus(d.Text12);
        // The tab at the end of the typed text moves the focus on, here from the rows to the
        // columns.
        driver.type(d.Text12, "2\t");
        EXPECT_TRUE(d.Text11.hasFocus());
        driver.type(d.Text11, "2\t");
        EXPECT_TRUE(d.Text16.hasFocus());
        driver.key(d.Text16, forms::key::Escape);
        EXPECT_FALSE(d.loaded()) << "Escape is Cancel; no Table Maker opens";
    }, false);
    // No Table Maker handler was registered, as finish is false, so nothing may be left over.
    EXPECT_EQ(driver.discardModalHandlers(), 0u);
}

} // namespace
} // namespace ardentine::testing
