#pragma once
// "Insert List": a bulleted, numbered or definition list, or bare items, from one item a line.
#include "forms/runtime.h"

namespace tessaly {
class App;
namespace ui {

class frmLists : public forms::Form {
public:
    explicit frmLists(App& app);
    App& app;

    forms::Frame fraListType{this, "fraListType"};
    forms::ControlArray<forms::OptionButton> optListType{this, "optListType"};
    forms::Frame FrameItemType{this, "FrameItemType"};
    forms::ControlArray<forms::OptionButton> optItemType{this, "optItemType"};
    forms::Label lblHeader{this, "lblHeader"};
    forms::TextBox txtHeader{this, "txtHeader"};
    forms::Label lblItems{this, "lblItems"};
    forms::TextBox txtItems{this, "txtItems"};
    forms::ControlArray<forms::CommandButton> cmdAction{this, "cmdAction"};

    // Builds the list from the choices and inserts it into the document, the caret left at the
    // start of the closing tag's line.
    void InsertListTags();
    // Captions and visibility of the item-type options for list type 0 to 3.
    void SetItemTypeOptions(int listType);

    void Form_Load();
    void Form_Unload(int& cancel);
    void cmdAction_Click(int index);
    void optListType_Click(int index);
};

} // namespace ui
} // namespace tessaly
