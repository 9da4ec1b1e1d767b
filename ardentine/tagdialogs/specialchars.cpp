#include "ardentine/tagdialogs/specialchars.h"

#include "ardentine/app.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace palette {
namespace {

// Cells from column boundaries: edges a0, a1, ... an give n cells; shows and inserts by column.
std::vector<Cell> cells(std::initializer_list<int> edges, std::initializer_list<const char*> shows,
                        std::initializer_list<std::string> inserts) {
    std::vector<Cell> out;
    const int* e = edges.begin();
    const char* const* s = shows.begin();
    for (const std::string& text : inserts) {
        out.push_back({e[0], e[1], *s, text});
        ++e;
        ++s;
    }
    return out;
}

// A Greek letter: the Latin letter of the same key in the Symbol font.
std::string symbol(char latin) { return std::string("<FONT FACE=\"Symbol\">") + latin + "</FONT>"; }

// Letters of one Math row from their x ranges, each shown as the glyph the Symbol font draws for it.
std::vector<Cell> greek(const char* latin, std::initializer_list<int> edges, std::initializer_list<const char*> glyphs) {
    std::vector<Cell> out;
    const int* e = edges.begin();
    const char* const* g = glyphs.begin();
    for (const char* l = latin; *l; ++l, ++e, ++g) out.push_back({e[0], e[1], *g, symbol(*l)});
    return out;
}

std::vector<Grid> makeGrids() {
    std::vector<Grid> grids;
    // Vowels: column 8 is wider in rows 5 and 6 than in rows 3 and 4.
    const std::initializer_list<int> seven = {0, 37, 77, 115, 153, 192, 230, 267};
    const std::initializer_list<int> eight = {0, 37, 77, 115, 153, 192, 230, 267, 300};
    const std::initializer_list<int> eleven = {0, 37, 77, 115, 153, 192, 230, 267, 306, 345, 380, 415};
    grids.push_back(Grid{
        "Picture1", "palette-vowels.png", 424, 160,
        {
            {0, 28, cells(seven, {"À", "Á", "Â", "Ã", "Ä", "Å", "Æ"},
                          {"&Agrave;", "&Aacute;", "&Acirc;", "&Atilde;", "&Auml;", "&Aring;", "&AElig;"})},
            {28, 51, cells(seven, {"à", "á", "â", "ã", "ä", "å", "æ"},
                           {"&agrave;", "&aacute;", "&acirc;", "&atilde;", "&auml;", "&aring;", "&aelig;"})},
            {51, 75, cells(eight, {"È", "É", "Ê", "Ë", "Ì", "Í", "Î", "Ï"},
                           {"&Egrave;", "&Eacute;", "&Ecirc;", "&Euml;", "&Igrave;", "&Iacute;", "&Icirc;", "&Iuml;"})},
            {75, 98, cells(eight, {"è", "é", "ê", "ë", "ì", "í", "î", "ï"},
                           {"&egrave;", "&eacute;", "&ecirc;", "&euml;", "&igrave;", "&iacute;", "&icirc;", "&iuml;"})},
            {98, 124, cells(eleven, {"Ò", "Ó", "Ô", "Õ", "Ö", "Ù", "Ú", "Û", "Ü", "Ý"},
                            {"&Ograve;", "&Oacute;", "&Ocirc;", "&Otilde;", "&Ouml;", "&Ugrave;", "&Uacute;",
                             "&Ucirc;", "&Uuml;", "&Yacute;"})},
            {124, 150, cells(eleven, {"ò", "ó", "ô", "õ", "ö", "ù", "ú", "û", "ü", "ý", "ÿ"},
                             {"&ograve;", "&oacute;", "&ocirc;", "&otilde;", "&ouml;", "&ugrave;", "&uacute;",
                              "&ucirc;", "&uuml;", "&yacute;", "&yuml;"})},
        }});
    // Various: the same columns in every row; blank cells insert nothing.
    const std::initializer_list<int> columns = {0, 22, 50, 76, 100, 127, 153, 179, 203, 230, 255, 281};
    grids.push_back(Grid{
        "Picture2", "palette-various.png", 283, 128,
        {
            {0, 23, cells(columns, {"¹", "²", "³", "°", "¼", "½", "¾", "±", "©", "®", "™"},
                          {"&#185;", "&#178;", "&#179;", "&#176;", "&#188;", "&#189;", "&#190;", "&#177;", "&copy;",
                           "&reg;", "&#153;"})},
            {23, 50, cells(columns, {"¿", "¡", "<", ">", "«", "»", "", "¦", "¶", "§", ""},
                           {"&#191;", "&#161;", "&lt;", "&gt;", "&#171;", "&#187;", "", "&#166;", "&#182;", "&#167;",
                            ""})},
            {50, 73, cells(columns, {"£", "¢", "¥", "¤", "¨", "\"", "´", "¸", "µ", "&", ""},
                           {"&#163;", "&#162;", "&#165;", "&#164;", "&#168;", "&quot;", "&#180;", "&#184;", "&#181;",
                            "&amp;", ""})},
            {73, 98, cells(columns, {"Ç", "Ñ", "Ø", "Þ", "Ð", "ß", "", "", "", "", ""},
                           {"&Ccedil;", "&Ntilde;", "&Oslash;", "&THORN;", "&ETH;", "&szlig;", "", "", "", "", ""})},
            {98, 127, cells(columns, {"ç", "ñ", "ø", "þ", "ð", "", "", "", "", "", ""},
                            {"&ccedil;", "&ntilde;", "&oslash;", "&thorn;", "&eth;", "", "", "", "", "", ""})},
        }});
    // Math: rows 1 to 4 are the Greek letters of the Symbol font's keys A to Z and a to z.
    grids.push_back(Grid{
        "Picture3", "palette-math.png", 361, 166,
        {
            {0, 30, greek("ABCDEFGHIJKLM", {0, 28, 56, 84, 112, 140, 168, 192, 221, 241, 267, 296, 324, 360},
                          {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ"})},
            {30, 56, greek("NOPQRSTUVWXYZ", {0, 28, 57, 88, 117, 142, 167, 193, 220, 243, 272, 299, 328, 360},
                           {"Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"})},
            {56, 84, greek("abcdefghijklm", {0, 28, 53, 77, 101, 122, 146, 167, 193, 213, 239, 264, 288, 313},
                           {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ"})},
            {84, 108, greek("nopqrstuvwxyz", {0, 28, 52, 76, 100, 124, 150, 171, 197, 225, 252, 275, 304, 330},
                            {"ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"})},
            // Each cell inserts the sign it shows; the narrow cell between ⊄ and ∈ is blank.
            {108, 136, cells({0, 31, 60, 89, 117, 145, 173, 193, 202, 229, 257},
                             {"∩", "∪", "⊃", "⊇", "⊂", "⊆", "⊄", "", "∈", "∉"},
                             {"&cap;", "&cup;", "&sup;", "&supe;", "&sub;", "&sube;", "&nsub;", "", "&isin;",
                              "&notin;"})},
            {136, 160, cells({0, 28, 51, 76, 101, 130, 160}, {"<", ">", "≤", "≥", "∅", "∞"},
                             {"&lt;", "&gt;", "&le;", "&ge;", "&empty;", "&infin;"})},
        }});
    return grids;
}

// Whether p lies in [a, b); the first row and column leave out the picture's edge itself.
bool inRange(int p, int a, int b, bool first) { return (first ? p > a : p >= a) && p < b; }

} // namespace

const std::vector<Grid>& Grids() {
    static const std::vector<Grid> grids = makeGrids();
    return grids;
}

const Cell* HitCell(const Grid& grid, int x, int y) {
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const Row& row = grid.rows[r];
        if (!inRange(y, row.top, row.bottom, r == 0)) continue;
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            if (inRange(x, row.cells[c].left, row.cells[c].right, c == 0)) return &row.cells[c];
        return nullptr;
    }
    return nullptr;
}

} // namespace palette

void InsertSpecialCharacter(App& app) {
    tryStep([&] { SaveUndoSnapshot(app); });
    WriteOverSelection(app, app.elementAttributes.CharacterToInsert);
    FocusEditor(app);
}

namespace ui {

namespace {
constexpr int PaletteHelp = 69;
constexpr int Pages = 3;
// Twips of one pixel, as the pictures' cell places are measured.
constexpr int Twips = 15;
} // namespace

forms::FormRef<Vowels> VowelsRef(App& app) {
    return forms::FormRef<Vowels>([&app] { return std::make_unique<Vowels>(app); });
}

Vowels::Vowels(App& a) : forms::Form(*a.runtime, "Vowels"), app(a) {
    DialogLook(*this, "Special Characters", 7050, 4335);
    TabStrip1.move(120, 120, 6810, 3060);
    for (const char* t : {"Vowels", "Various", "Math"}) TabStrip1.addTab(t);
    forms::PictureBox* pictures[] = {&Picture1, &Picture2, &Picture3};
    const char* what[] = {"Accented vowels", "Numbers, signs, currency and Latin letters",
                          "Greek letters and mathematical signs"};
    for (int i = 0; i < Pages; ++i) {
        forms::PictureBox& page = Picture4.load(i);
        page.setBorderStyle(0);
        // The pictures answer the mouse only; Tab goes between the tabs, Close and help.
        page.setTabStop(false);
        const palette::Grid& g = palette::Grids()[static_cast<std::size_t>(i)];
        forms::PictureBox& p = *pictures[i];
        p.setContainer(&page);
        // The picture's own frame is drawn in it, so mouse positions count from its corner.
        p.setBorderStyle(0);
        p.setTabStop(false);
        p.setBackColor(0xFFFFFF);
        p.move(120, 120, g.width * Twips, g.height * Twips);
        p.setPicture(app.picture(g.picture));
        p.setToolTipText(what[i]);
        const int grid = i;
        p.onMouseUp = [this, grid](int, int, int x, int y) { Picture_MouseUp(grid, x, y); };
        page.onMouseMove = [this](int, int, int, int) { DefaultPointer(); };
    }
    Label2.move(120, 3300, 3600, 255);
    forms::CommandButton& close = Command3.load(0);
    close.setCaption("&Close");
    close.setCancel(true);
    close.move(4680, 3300, 1095, 375);
    HelpButton(SSCommand2, 5880, 3300);
    TabOrder({&TabStrip1, &close, &SSCommand2});
    onLoad = [this] { Form_Load(); };
    TabStrip1.onClick = [this] { TabStrip1_Click(); };
    close.onClick = [this] { tryStep([&] { Unload(); }); };
    onMouseMove = [this](int, int, int, int) { DefaultPointer(); };
    TabStrip1.onMouseMove = [this](int, int, int, int) { DefaultPointer(); };
}

void Vowels::Form_Load() {
    StartTagDialog(app, *this, &SSCommand2, PaletteHelp, true);
    // The pages lie exactly over the tab strip's client area, borderless; the Vowels page in front.
    for (int i = 0; i < Pages; ++i)
        tryStep([&] {
            Picture4(i).move(TabStrip1.left() + 45, TabStrip1.top() + 345, TabStrip1.width() - 90,
                             TabStrip1.height() - 390);
            Picture4(i).setVisible(i == 0);
        });
    tryStep([&] { TabStrip1.setSelectedIndex(1); });
}

void Vowels::TabStrip1_Click() {
    const int page = TabStrip1.selectedIndex() - 1;
    for (int i = 0; i < Pages; ++i) tryStep([&] { Picture4(i).setVisible(i == page); });
}

void Vowels::Picture_MouseUp(int grid, int x, int y) {
    const palette::Grid& g = palette::Grids()[static_cast<std::size_t>(grid)];
    // A click between cells keeps the last chosen character, so it goes in again.
    if (const palette::Cell* cell = palette::HitCell(g, x / Twips, y / Twips))
        app.elementAttributes.CharacterToInsert = cell->inserts;
    tryStep([&] { Label2.setCaption("Character inserted!"); });
    tryStep([&] { app.runtime->Beep(); });
    InsertSpecialCharacter(app);
}

void Vowels::DefaultPointer() { tryStep([&] { app.runtime->setMousePointer(0); }); }

} // namespace ui
} // namespace ardentine
