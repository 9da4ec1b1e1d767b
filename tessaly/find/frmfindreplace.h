#pragma once
// "Find and Replace": the one search dialog. Modeless and on top of the main window, it works on
// whichever document window is active when a button is pressed, within the rest of the page
// (with one wrap to its start) or within the text that was selected when the search began.
#include <cstddef>
#include <optional>
#include <string>
#include "forms/runtime.h"
#include "tessaly/controls/usercontrols.h"

namespace tessaly {
class App;
namespace ui {

class frmFindReplace : public forms::Form {
public:
    explicit frmFindReplace(App& app);
    App& app;

    controls::BevelContainer bvcText{this, "bvcText"};
    forms::Label lblFind{this, "lblFind"};
    forms::ComboBox cboFind{this, "cboFind"};
    forms::Label lblReplace{this, "lblReplace"};
    forms::ComboBox cboReplace{this, "cboReplace"};
    controls::BevelContainer bvcRegion{this, "bvcRegion"};
    forms::OptionButton optCurrent{this, "optCurrent"};
    forms::OptionButton optAll{this, "optAll"};
    forms::OptionButton optSelected{this, "optSelected"};
    controls::BevelContainer bvcButtons{this, "bvcButtons"};
    forms::CommandButton cmdFind{this, "cmdFind"};
    forms::CommandButton cmdReplace{this, "cmdReplace"};
    forms::CommandButton cmdReplaceAll{this, "cmdReplaceAll"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // Presets the dialog from the active document's selection and shows it.
    void Find();
    // Enables the search buttons (and makes "&Find" the default) or disables them ("&Close" the
    // default); enabling resets the region.
    void SetNavigation(bool bVisible);
    // The region from the active selection and the chosen option.
    void ResetSearchRegion();
    // One search step, replacing the selected match first when a replacement is given; true
    // when a match was found (and selected).
    bool bFind(const std::string& findText, const std::optional<std::string>& replacement = {});

    // The search region in the active document's text: where the cycle began, where the next
    // search starts, where it stops (exclusive).
    std::size_t origin() const { return origin_; }
    std::size_t position() const { return position_; }
    std::size_t regionEnd() const { return end_; }

    void Form_Load();
    void Form_Activate();
    void Form_Unload(int& cancel);
    void cboFind_Change();
    void cboFind_Click();
    void optRegion_Click();
    void cmdFind_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    void cmdClose_Click();

private:
    // The search of steps 3 to 6 (no message).
    bool search(const std::string& findText);
    bool currentPage() const { return optCurrent.value(); }
    bool hasDocument() const;
    std::size_t origin_ = 0, position_ = 0, end_ = 0;
    // "Current Page" has gone back to the start of the page once in this cycle.
    bool wrapped_ = false;
};

} // namespace ui

// "miReplace": the dialog, preset from the active selection.
void FindReplace(App& app);

// What the dialog says when a search cycle has gone through its region.
inline constexpr const char* RegionSearched = "The specific region has been searched";

} // namespace tessaly
