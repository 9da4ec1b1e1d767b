#pragma once
// "Special Characters": a double-click on a row puts its character entity in the document.
#include <string>
#include "forms/runtime.h"
#include "tessaly/dialogs/dialogs.h"

namespace tessaly {
class App;
namespace ui {

class frmSpecChar : public forms::Form {
public:
    explicit frmSpecChar(App& app);
    App& app;

    forms::Label lblPrompt{this, "lblPrompt"};
    forms::ListBox lvwSpecChar{this, "lvwSpecChar"};

    // Fills the list from the file, one row per line that is not blank, in the file's order.
    void LoadItems(const std::string& sSpecCharFile);

    void Form_Load();
    void Form_Resize();
    void Form_Unload(int& cancel);
    void lvwSpecChar_DblClick();
    void lvwSpecChar_KeyDown(int& keyCode, int shift);
};

class frmWebTV : public forms::Form {
public:
    explicit frmWebTV(App& app);
    App& app;

    forms::Image imgLogo{this, "imgLogo"};
    forms::Label lblPrompt{this, "lblPrompt"};
    forms::Label lblTags{this, "lblTags"};
    forms::ListBox lstTags{this, "lstTags"};
    forms::Label lblAttributes{this, "lblAttributes"};
    forms::ListBox lstAttributes{this, "lstAttributes"};

    void Form_Load();
    void Form_Resize();
    void Form_Unload(int& cancel);
    void list_DblClick(forms::ListBox& list);

private:
    // False when the file could not be read: the window does not open.
    bool LoadWebTVList();
};

} // namespace ui
} // namespace tessaly
