// The special-character palette and the Web Wizard in real Qt windows (offscreen), shown
// modeless for their pictures: the three palette pages, with every character's ink checked to lie
// inside the cell that a click there chooses, a real mouse click on a character, and the
// wizard's eight screens.
#include "qt_dialog_fixture.h"

#include <QImage>
#include <QTest>
#include <set>
#include "ardentine/editor/documentwindows.h"
#include "ardentine/tagdialogs/specialchars.h"
#include "ardentine/tagdialogs/webwizard.h"

namespace ardentine::testing {
namespace {

// Ink: pixels darker than the light grey of the cell edges.
bool ink(QRgb c) { return qGray(c) < 176; }

struct Blob {
    int left, top, right, bottom;   // inclusive
};

// The 8-connected groups of ink pixels.
std::vector<Blob> blobs(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    std::vector<Blob> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<std::size_t>(y * w + x)] || !ink(image.pixel(x, y))) continue;
            Blob b{x, y, x, y};
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[static_cast<std::size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                b.left = std::min(b.left, px);
                b.right = std::max(b.right, px);
                b.top = std::min(b.top, py);
                b.bottom = std::max(b.bottom, py);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const auto i = static_cast<std::size_t>(ny * w + nx);
                        if (seen[i] || !ink(image.pixel(nx, ny))) continue;
                        seen[i] = 1;
                        stack.push_back({nx, ny});
                    }
            }
            out.push_back(b);
        }
    return out;
}

TEST(QtSpecialCharacters, EachPageShowsItsCharactersInsideTheirCells) {
    QtDialogPictures pictures("specialchars");
    App& app = pictures.start();
    ui::Vowels& v = app.Vowels();
    const char* pages[] = {"vowels", "various", "math"};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(pages[page - 1]);
        v.TabStrip1.setSelectedIndex(page);
        pictures.shot(v, std::string("ardentine-special-characters-") + pages[page - 1] + ".png");
        const palette::Grid& grid = palette::Grids()[static_cast<std::size_t>(page - 1)];
        QWidget* w = findWidget("Vowels", grid.control);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        const QImage shown = w->grab().toImage();
        ASSERT_EQ(shown.width(), grid.width);
        ASSERT_EQ(shown.height(), grid.height);
        // Every group of ink lies inside one cell that has a character, as HitCell sees the
        // pixels; every such cell has ink.
        std::set<const palette::Cell*> inked;
        for (const Blob& b : blobs(shown)) {
            const palette::Cell* first = palette::HitCell(grid, b.left, b.top);
            const palette::Cell* last = palette::HitCell(grid, b.right, b.bottom);
            ASSERT_NE(first, nullptr) << "ink outside every cell at " << b.left << ", " << b.top;
            EXPECT_EQ(first, last) << "ink across cells at " << b.left << ", " << b.top;
            EXPECT_FALSE(first->shows.empty()) << "ink in a blank cell at " << b.left << ", " << b.top;
            inked.insert(first);
        }
        for (const palette::Row& row : grid.rows)
            for (const palette::Cell& c : row.cells)
                EXPECT_EQ(inked.count(&c) == 1, !c.shows.empty()) << c.inserts;
    }
    v.Unload();
}

TEST(QtSpecialCharacters, AMouseClickOnACharacterInsertsIt) {
    QtDialogPictures pictures("specialchars-click");
    pictures.services->settings->SaveSetting("Ardentine", "Miscellaneous", "BlankNewDoc", "1");
    pictures.services->settings->SaveSetting("Ardentine", "Miscellaneous", "ShowPageProps", "0");
    App& app = pictures.start();
    NewDocument(app);
    forms::qt::processEvents();
    ui::Vowels& v = app.Vowels();
    v.Show();
    forms::qt::processEvents();
    forms::RichTextBox* editor = ActiveEditor(app);
    ASSERT_NE(editor, nullptr);
    editor->setText("");
    QWidget* w = findWidget("Vowels", "Picture1");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(50, 80));   // é
    forms::qt::processEvents();
    EXPECT_EQ(editor->text(), "&eacute;");
    EXPECT_EQ(v.Label2.caption(), "Character inserted!");
    // The pictures are named for a screen reader by what they show.
    EXPECT_EQ(w->accessibleName().toStdString(), "Accented vowels");
    v.Unload();
    for (auto& state : app.documentWindows.DocumentStates) state.IsModified = 0;   // no save question at the end
}

TEST(QtWebWizard, EightScreens) {
    QtDialogPictures pictures("webwizard");
    App& app = pictures.start();
    ui::WebWiz& w = app.WebWiz();
    w.TitleText.setText("My Page");
    w.TextBox.setText("Hello");
    w.Link.setText("Home");
    w.ImageText.setText("images/bird.gif");
    for (int screen = 1; screen <= 8; ++screen) {
        if (screen > 1) w.NextButton.userClick();
        pictures.shot(w, "ardentine-web-wizard-" + std::to_string(screen) + ".png");
    }
    w.Unload();
}

} // namespace
} // namespace ardentine::testing
