// The special-character palette as a user clicks it: per picture, clicks on and beside the cell
// edges and what each puts at the caret; then several clicks in a row (each undone on its own,
// the beep and the label), the pages, help and closing.
#include "tagdialog_fixture.h"

#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/specialchars.h"

namespace ardentine::testing {
namespace {

constexpr int Px = 15;   // twips of one pixel
// CharacterToInsert before each case, so a click between cells shows that it keeps the last one.
const char* const Before = "<previous>";
std::string symbol(const char* latin) { return std::string("<FONT FACE=\"Symbol\">") + latin + "</FONT>"; }

struct Hit {
    int grid;   // 0 Vowels, 1 Various, 2 Math
    int x, y;   // pixels
    std::string inserts;
};

const Hit Hits[] = {
    // Vowels: x 0 and y 0 are no cell; a <= x < b elsewhere; rows of 7, 8, 10 and 11 columns.
    {0, 0, 10, Before},
    {0, 1, 10, "&Agrave;"},
    {0, 36, 10, "&Agrave;"},
    {0, 37, 10, "&Aacute;"},
    {0, 10, 0, Before},
    {0, 10, 1, "&Agrave;"},
    {0, 10, 27, "&Agrave;"},
    {0, 10, 28, "&agrave;"},
    {0, 266, 10, "&AElig;"},
    {0, 267, 10, Before},            // right of row 1's last column
    {0, 267, 60, "&Iuml;"},
    {0, 299, 80, "&iuml;"},
    {0, 300, 80, Before},            // column 8 ends at 300 in rows 3 and 4
    {0, 303, 110, "&Ucirc;"},        // and at 306 in rows 5 and 6
    {0, 306, 110, "&Uuml;"},
    {0, 379, 110, "&Yacute;"},
    {0, 380, 110, Before},           // row 5 has ten columns
    {0, 303, 130, "&ucirc;"},
    {0, 414, 140, "&yuml;"},
    {0, 415, 140, Before},
    {0, 10, 149, "&ograve;"},
    {0, 10, 150, Before},            // below the last row
    // Various: eleven columns in every row; blank cells insert nothing.
    {1, 0, 5, Before},
    {1, 1, 1, "&#185;"},
    {1, 280, 1, "&#153;"},
    {1, 281, 1, Before},
    {1, 160, 30, ""},
    {1, 130, 60, "&quot;"},
    {1, 160, 60, "&#180;"},
    {1, 240, 60, "&amp;"},
    {1, 270, 60, ""},
    {1, 60, 80, "&Oslash;"},
    {1, 200, 80, ""},
    {1, 10, 126, "&ccedil;"},
    {1, 140, 126, ""},
    {1, 10, 127, Before},
    // Math: the Symbol-font element of the Latin key, always in upper-case tag words.
    {2, 60, 10, symbol("C")},
    {2, 250, 10, symbol("J")},
    {2, 359, 10, symbol("M")},
    {2, 360, 10, Before},
    {2, 90, 40, symbol("Q")},
    {2, 230, 40, symbol("V")},
    {2, 1, 60, symbol("a")},
    {2, 312, 60, symbol("m")},
    {2, 313, 60, Before},
    {2, 329, 90, symbol("z")},
    {2, 330, 90, Before},
    // Row 5 inserts the signs its picture shows; the narrow cell before the element sign is blank.
    {2, 10, 120, "&cap;"},
    {2, 31, 120, "&cup;"},
    {2, 70, 120, "&sup;"},
    {2, 100, 120, "&supe;"},
    {2, 130, 120, "&sub;"},
    {2, 160, 120, "&sube;"},
    {2, 192, 120, "&nsub;"},
    {2, 195, 120, ""},
    {2, 202, 120, "&isin;"},
    {2, 256, 120, "&notin;"},
    {2, 257, 120, Before},
    {2, 10, 150, "&lt;"},
    {2, 40, 150, "&gt;"},
    {2, 60, 150, "&le;"},
    {2, 90, 150, "&ge;"},
    {2, 110, 150, "&empty;"},
    {2, 140, 159, "&infin;"},
    {2, 160, 150, Before},
    {2, 10, 160, Before},
};

class SpecialCharsTest : public TagDialogTest {
protected:
    forms::PictureBox& picture(ui::Vowels& v, int grid) {
        forms::PictureBox* p[] = {&v.Picture1, &v.Picture2, &v.Picture3};
        return *p[grid];
    }
    // Opens the palette from its menu item; `user` clicks in it and closes it.
    void palette(const std::function<void(ui::Vowels&)>& user) {
        driver.onModal<ui::Vowels>([&](ui::Vowels& v) {
            EXPECT_EQ(v.caption(), "Special Characters");
            user(v);
        });
        menu("mnuChars");
    }
    // A left click on a pixel of a picture, on its page.
    void clickPixel(ui::Vowels& v, int grid, int x, int y, int button = forms::mouse::Left) {
        driver.selectTab(v.TabStrip1, grid + 1);
        driver.clickAt(picture(v, grid), button, x * Px + 7, y * Px + 7);
    }
};

TEST_F(SpecialCharsTest, EachPictureCellInsertsItsTextAndItsEdgesAreExact) {
    startIn("lower");
    palette([&](ui::Vowels& v) {
        for (const Hit& h : Hits) {
            SCOPED_TRACE("grid " + std::to_string(h.grid) + " at " + std::to_string(h.x) + ", " + std::to_string(h.y));
            app->elementAttributes.CharacterToInsert = Before;
            give("");
            clickPixel(v, h.grid, h.x, h.y);
            EXPECT_EQ(editor().text(), h.inserts);
        }
        driver.click(v.Command3(0));
    });
}

TEST_F(SpecialCharsTest, ClicksInsertOneAfterTheOtherEachWithItsUndoCopyAndTheBeep) {
    startIn("upper");
    give("Caf", 3);
    palette([&](ui::Vowels& v) {
        EXPECT_EQ(v.Label2.caption(), "");
        clickPixel(v, 0, 50, 80);   // é
        EXPECT_EQ(v.Label2.caption(), "Character inserted!");
        EXPECT_EQ(app->tagCommands.UndoText, "Caf");
        clickPixel(v, 0, 50, 80, forms::mouse::Right);   // any button
        EXPECT_EQ(editor().text(), "Caf&eacute;&eacute;");
        EXPECT_EQ(editor().selStart(), editor().text().size());
        EXPECT_EQ(app->tagCommands.UndoText, "Caf&eacute;");
        EXPECT_EQ(app->runtime->beeps(), 2);
        // A click outside every cell inserts the last choice again.
        clickPixel(v, 0, 420, 80);
        EXPECT_EQ(editor().text(), "Caf&eacute;&eacute;&eacute;");
        EXPECT_TRUE(v.visible());
        driver.click(v.Command3(0));
    });
    EXPECT_FALSE(app->Vowels.loaded());
    choose(doc(1), "mnuUndo");
    EXPECT_EQ(editor().text(), "Caf&eacute;&eacute;");
}

TEST_F(SpecialCharsTest, BeforeAnyChoiceAClickOutsideReplacesTheSelectionWithNothing) {
    startIn("upper");
    give("one two", 4, 3);
    palette([&](ui::Vowels& v) {
        clickPixel(v, 1, 0, 0);
        driver.close(v);
    });
    EXPECT_EQ(editor().text(), "one ");
    // The choice outlives the palette: the next opening repeats it from outside every cell.
    palette([&](ui::Vowels& v) {
        clickPixel(v, 2, 140, 150);
        driver.click(v.Command3(0));
    });
    palette([&](ui::Vowels& v) {
        clickPixel(v, 2, 0, 150);
        driver.click(v.Command3(0));
    });
    EXPECT_EQ(editor().text(), "one &infin;&infin;");
}

TEST_F(SpecialCharsTest, TabsBringTheirPageToTheFrontAndThePointerComesBack) {
    startIn("upper");
    EXPECT_TRUE(doc(1).findMenu("mnuChars")->enabled());
    palette([&](ui::Vowels& v) {
        ASSERT_EQ(v.TabStrip1.tabCount(), 3);
        EXPECT_EQ(v.TabStrip1.tab(1).caption, "Vowels");
        EXPECT_EQ(v.TabStrip1.tab(2).caption, "Various");
        EXPECT_EQ(v.TabStrip1.tab(3).caption, "Math");
        EXPECT_EQ(v.Command3(0).caption(), "&Close");
        auto shown = [&] {
            std::vector<int> out;
            for (int i = 0; i < 3; ++i) out.push_back(v.Picture4(i).visible() ? 1 : 0);
            return out;
        };
        EXPECT_EQ(shown(), (std::vector<int>{1, 0, 0}));
        // Each page lies over the tab strip's client area.
        EXPECT_EQ(v.Picture4(2).left(), v.TabStrip1.left() + 45);
        EXPECT_EQ(v.Picture4(2).top(), v.TabStrip1.top() + 345);
        driver.selectTab(v.TabStrip1, 3);
        EXPECT_EQ(shown(), (std::vector<int>{0, 0, 1}));
        driver.selectTab(v.TabStrip1, 2);
        EXPECT_EQ(shown(), (std::vector<int>{0, 1, 0}));
        for (forms::Control* c : {static_cast<forms::Control*>(&v.TabStrip1), static_cast<forms::Control*>(&v.Picture4(1))}) {
            app->runtime->setMousePointer(11);
            driver.hover(*c);
            EXPECT_EQ(app->runtime->mousePointer(), 0) << c->fullName();
        }
        app->runtime->setMousePointer(11);
        driver.hover(v);
        EXPECT_EQ(app->runtime->mousePointer(), 0);
        // The picture button is the palette's help.
        driver.click(v.SSCommand2);
        driver.key(v.Command3(0), forms::key::Escape);
    });
    EXPECT_FALSE(app->Vowels.loaded());
    EXPECT_EQ(app->services->recordingLauncher()->opened.back(), app->path() + "/ardenhelp-69.html");
}

TEST_F(SpecialCharsTest, TheKeyboardReachesTheTabsCloseAndHelp) {
    startIn("upper");
    palette([&](ui::Vowels& v) {
        driver.focus(v.TabStrip1);
        for (const std::string& next : {"Command3", "SSCommand2", "TabStrip1"}) {
            driver.key(*app->runtime->focused(), forms::key::Tab);
            EXPECT_EQ(app->runtime->focused()->name(), next);
        }
        driver.key(v.TabStrip1, forms::key::Escape);
    });
    EXPECT_FALSE(app->Vowels.loaded());
}

TEST(SpecialCharsGrids, EveryCellLiesInsideItsPictureInOrder) {
    for (const palette::Grid& g : palette::Grids()) {
        int top = 0;
        for (const palette::Row& row : g.rows) {
            EXPECT_EQ(row.top, top) << g.control;
            EXPECT_LE(row.bottom, g.height) << g.control;
            int left = 0;
            for (const palette::Cell& c : row.cells) {
                EXPECT_EQ(c.left, left) << g.control << " " << c.inserts;
                EXPECT_LT(c.left, c.right) << g.control << " " << c.inserts;
                EXPECT_EQ(c.shows.empty(), c.inserts.empty()) << g.control << " " << c.inserts;
                left = c.right;
            }
            EXPECT_LE(left, g.width) << g.control;
            top = row.bottom;
        }
    }
}

} // namespace
} // namespace ardentine::testing
