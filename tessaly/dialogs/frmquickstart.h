#pragma once
// "Quick Start": the skeleton of a page (title, META texts, BODY colours and background) in
// place of the document's selection, the caret in the middle of the empty body.
#include <string>
#include "forms/runtime.h"
#include "tessaly/controls/usercontrols.h"

namespace tessaly {
class App;

// The maker's page that the skeleton's third line names.
inline constexpr const char* ProductPage = "https://tessaly.example.org/editor";

namespace ui {

class frmQuickStart : public forms::Form {
public:
    explicit frmQuickStart(App& app);
    App& app;

    controls::BevelContainer bvcMain{this, "bvcMain"};
    forms::Label lblTitle{this, "lblTitle"};
    forms::TextBox txtTitle{this, "txtTitle"};
    forms::Label lblBackground{this, "lblBackground"};
    forms::TextBox txtBackgroundImage{this, "txtBackgroundImage"};
    forms::CommandButton cmdOpen{this, "cmdOpen"};
    forms::Frame fraMeta{this, "fraMeta"};
    forms::Label lblMetaDesc{this, "lblMetaDesc"};
    forms::TextBox txtMetaDesc{this, "txtMetaDesc"};
    forms::Label lblMetaDescHint{this, "lblMetaDescHint"};
    forms::Label lblMetaKeywords{this, "lblMetaKeywords"};
    forms::TextBox txtMetaKeywords{this, "txtMetaKeywords"};
    forms::Label lblMetaKeywordsHint{this, "lblMetaKeywordsHint"};
    forms::Frame fraColors{this, "fraColors"};
    forms::ControlArray<forms::Label> lblColor{this, "lblColor"};
    forms::ControlArray<forms::CommandButton> cmdColor{this, "cmdColor"};
    forms::PictureBox picBackground{this, "picBackground"};
    forms::Label lblText{this, "lblText"};
    forms::Label lblLink{this, "lblLink"};
    forms::Timer Timer1{this, "Timer1"};
    controls::BevelContainer bvcButtons{this, "bvcButtons"};
    forms::ControlArray<forms::CommandButton> cmdAction{this, "cmdAction"};

    // The blink counter of the sample link: 1, 2, 3, 4, 0 and again.
    int blink() const { return blink_; }

    void Form_Load();
    void Form_Unload(int& cancel);
    void Timer1_Timer();
    void cmdColor_Click(int index);
    void cmdOpen_Click();
    void cmdAction_Click(int index);
    // Writes the skeleton into the active document.
    void QuickStart();

private:
    int blink_ = 0;
};

} // namespace ui
} // namespace tessaly
