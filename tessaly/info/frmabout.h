#pragma once
// "About Tessaly 98": the product, its version and maker, the credits scrolling without end and a
// link to the maker's web site.
#include <string>
#include "forms/runtime.h"
#include "tessaly/controls/usercontrols.h"

namespace tessaly {
class App;
namespace ui {

class frmAbout : public forms::Form {
public:
    explicit frmAbout(App& app);
    App& app;

    forms::Panel pnlHeader{this, "pnlHeader"};
    forms::Image imgIcon{this, "imgIcon"};
    forms::Label lblProduct{this, "lblProduct"};
    forms::Label lblCompany{this, "lblCompany"};
    forms::Label lblCopyright{this, "lblCopyright"};
    forms::Label lblVersion{this, "lblVersion"};
    forms::Label lblEmail{this, "lblEmail"};
    forms::Label lblURL{this, "lblURL"};
    controls::ScrollingCreditBox ScrollingCreditBox1{this, "ScrollingCreditBox1"};
    forms::Panel pnlLegal{this, "pnlLegal"};
    forms::Label lblLegal{this, "lblLegal"};
    forms::CommandButton cmdCool{this, "cmdCool"};

    void Form_Load();
    void lblURL_Click();
    void cmdCool_Click();
};

} // namespace ui

// The credits as the About window scrolls them.
std::string CreditsText();

} // namespace tessaly
