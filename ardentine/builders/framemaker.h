#pragma once
// The frame builders: the chooser Frames, the Frame Maker (divider lines moved by scroll bars over
// a picture of the page) with Frame Properties (one FRAME tag per cell), the ready-made layouts of
// Custom-Made Frames and the Floating Frame dialog.
#include <array>
#include <cstdint>
#include <string>
#include "forms/runtime.h"

namespace ardentine {
class App;

namespace builders {
// What the Frame Maker and Frame Properties hand each other.
struct FrameCells {
    std::int16_t FrameCellCount = 0;           // 2, 3, 4, 6 or 9 cells
    std::array<std::string, 10> FrameCellTags; // entries 1 to 9, left to right, then top to bottom
    std::int16_t FramePropsCancelled = 0;
};

// One direction's dividers at scroll values `a` and `b` (0 to 100): how many divide the page (0,
// 1 or 2; two on one spot cancel) and the percent list ("25%,*", "20%,50%,*").
struct Division {
    int dividers = 0;
    std::string list;
};
Division DivideAt(int a, int b);

// The whole FRAMESET of the drawn layout, from the cells' tags (entries 1 to rows x columns).
std::string FramesetText(const Division& rows, const Division& cols, bool border, const std::string& spacing,
                         const std::array<std::string, 10>& tags);

// The NOFRAMES block for browsers without frames, its text line indented by `indent`, with no
// line end after "</NOFRAMES>".
std::string NoFramesBlock(const std::string& indent);

// The text of ready-made layout `index` (0 to 9) with the top, main, bottom and side URLs.
std::string FrameLayoutText(int index, const std::array<std::string, 4>& urls);
} // namespace builders

// The file dialog filter of the frames' browse buttons.
extern const char* const FramePagesFilter;
// The browse button of a frame URL box: the chosen page, relative to the document, into the box.
void BrowseFramePage(App& app, forms::ComboBox& box);

namespace ui {

class Frames : public forms::Form {
public:
    explicit Frames(App& app);
    App& app;
    forms::Frame Frame1{this, "Frame1"};
    forms::CommandButton Command1{this, "Command1"};   // "Do-it-yourself"
    forms::CommandButton Command2{this, "Command2"};   // "Custom-made Frames templates"
};

class FrameMaker : public forms::Form {
public:
    explicit FrameMaker(App& app);
    App& app;
    forms::Frame Frame1{this, "Frame1"};
    forms::ScrollBar VScroll1{this, "VScroll1", true};
    forms::ScrollBar VScroll2{this, "VScroll2", true};
    forms::PictureBox Picture1{this, "Picture1"};
    forms::Line Line1{this, "Line1"};
    forms::Line Line2{this, "Line2"};
    forms::Line Line4{this, "Line4"};
    forms::Line Line5{this, "Line5"};
    forms::ScrollBar HScroll1{this, "HScroll1", false};
    forms::ScrollBar HScroll2{this, "HScroll2", false};
    forms::Frame Frame2{this, "Frame2"};
    forms::CheckBox Check1{this, "Check1"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::CommandButton Command2{this, "Command2"};   // "&OK"
    forms::CommandButton Command1{this, "Command1"};   // "&Cancel"
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    void OK();
};

class FrameProps : public forms::Form {
public:
    explicit FrameProps(App& app);
    App& app;
    int cell = 1;
    forms::Label Label1{this, "Label1"};
    forms::PictureBox Picture1{this, "Picture1"};      // how the cells are numbered
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::Frame Frame1{this, "Frame1"};               // "URL"
    forms::ComboBox Combo1{this, "Combo1"};
    forms::SSCommand SSCommand2{this, "SSCommand2"};   // browse
    forms::Frame Frame2{this, "Frame2"};               // "Frame Name"
    forms::TextBox Text1{this, "Text1"};
    forms::Frame Frame3{this, "Frame3"};               // "Layout"
    forms::Label Label2{this, "Label2"};
    forms::ComboBox Combo2{this, "Combo2"};
    forms::SSCheck SSCheck1{this, "SSCheck1"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text4{this, "Text4"};
    forms::Label Label6{this, "Label6"};
    forms::TextBox Text3{this, "Text3"};
    forms::Label Label4{this, "Label4"};               // "Frame 1"
    forms::CommandButton Command1{this, "Command1"};   // "Enter Frame Properties"
    forms::CommandButton Command2{this, "Command2"};   // "&Cancel"
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    void EnterCell();
private:
    bool finished_ = false;
};

forms::FormRef<Frames> FramesRef(App& app);
forms::FormRef<FrameMaker> FrameMakerRef(App& app);
forms::FormRef<FrameProps> FramePropsRef(App& app);

} // namespace ui
} // namespace ardentine
