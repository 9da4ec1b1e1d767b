#pragma once
// "Tip of the Day": the stored tips one at a time, the next one each time the window opens.
#include <string>
#include <vector>
#include "forms/runtime.h"

namespace tessaly {
class App;
namespace ui {

class frmTips : public forms::Form {
public:
    explicit frmTips(App& app);
    App& app;

    forms::Label lblTitle{this, "lblTitle"};
    forms::Panel pnlTip{this, "pnlTip"};
    forms::Image imgTip{this, "imgTip"};
    forms::Label lblDidYouKnow{this, "lblDidYouKnow"};
    forms::TextBox txtTip{this, "txtTip"};
    forms::CheckBox chkEachTime{this, "chkEachTime"};
    forms::CommandButton cmdNext{this, "cmdNext"};
    forms::CommandButton cmdPrevious{this, "cmdPrevious"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::CommandButton cmdWhatsNew{this, "cmdWhatsNew"};

    // Shows "Tip" and the current number from the settings (empty when missing).
    void LoadTip();
    // Writes the count, the first tip as the current one and every tip text.
    void CreateRegistryTips();

    void Form_Load();
    void Form_Unload(int& cancel);
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdClose_Click();

private:
    int current_ = 1;
    int count_ = 0;
};

} // namespace ui

// The tips the program ships, "Tip1" first.
const std::vector<std::string>& TipTexts();

} // namespace tessaly
