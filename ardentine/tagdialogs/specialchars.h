#pragma once
// The Special Characters palette (Vowels): three pictures of characters on the tabs "Vowels",
// "Various" and "Math". Clicking a character puts its entity (a Greek letter goes in as its Latin
// key inside a Symbol-font FONT element) at the editor's caret; each click can be undone on its
// own. The window stays up while the user clicks, until "&Close".
#include <string>
#include <vector>
#include "forms/runtime.h"

namespace ardentine {
class App;

namespace palette {

// One cell of a picture: its x range in pixels, the character drawn in it (UTF-8, empty for a
// blank cell) and what a click inserts (empty for a cell without a character).
struct Cell {
    int left, right;
    std::string shows;
    std::string inserts;
};
// A row: its y range and its cells from the left; the rest of the row is outside every cell.
struct Row {
    int top, bottom;
    std::vector<Cell> cells;
};
struct Grid {
    const char* control;    // Picture1, Picture2, Picture3
    const char* picture;    // the picture file among the program's pictures
    int width, height;      // pixels inside the border
    std::vector<Row> rows;
};

// The three grids: Vowels, Various, Math.
const std::vector<Grid>& Grids();
// The cell under a point of a picture, in pixels from its top left corner, or null when the
// point is in no cell. Each edge belongs to the cell after it; the picture's own edge (x or y 0)
// belongs to none. The topmost row and then the leftmost cell that hold the point are taken.
const Cell* HitCell(const Grid& grid, int x, int y);

} // namespace palette

// Puts CharacterToInsert over the active editor's selection after an undo copy, and hands the
// editor the focus (which fails silently while the palette is open).
void InsertSpecialCharacter(App& app);

namespace ui {

class Vowels : public forms::Form {
public:
    explicit Vowels(App& app);
    App& app;
    forms::TabStrip TabStrip1{this, "TabStrip1"};
    forms::ControlArray<forms::PictureBox> Picture4{this, "Picture4"};
    forms::PictureBox Picture1{this, "Picture1"};
    forms::PictureBox Picture2{this, "Picture2"};
    forms::PictureBox Picture3{this, "Picture3"};
    forms::Label Label2{this, "Label2"};
    forms::ControlArray<forms::CommandButton> Command3{this, "Command3"};
    forms::CommandButton SSCommand2{this, "SSCommand2"};
    void Form_Load();
    void TabStrip1_Click();
    // Mouse-up over picture `grid` (0 Vowels, 1 Various, 2 Math) at x, y in twips.
    void Picture_MouseUp(int grid, int x, int y);
    // Over the background, the tab strip or a page: the default mouse pointer again.
    void DefaultPointer();
};

forms::FormRef<Vowels> VowelsRef(App& app);

} // namespace ui
} // namespace ardentine
