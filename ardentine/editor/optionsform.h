/*
 * Declares three dialogs as forms whose controls are plain members, built with their form and
 * their own name. SaveOptions and SaveMenuSystemOptions read the controls of OptionsFrm directly,
 * so the member a box is declared as decides which settings key it feeds, whatever the label
 * beside it says. Tag colours have no box that is read: SaveOptions takes them from app.settings.
 * The forms hold App by reference, so it has to outlive them.
 */
#pragma once
// The preferences dialog "Options": five pages over a tab strip, each with its own OK and Cancel;
// the custom-menu dialog; the folder chooser of the two folder boxes.
#include "forms/runtime.h"

namespace ardentine {
class App;
namespace ui {

// The save routines reach this form through app.OptionsFrm.ifLoaded() and return without storing
// when that gives null, so a handler that saves has to do it before the form is unloaded.
class OptionsFrm : public forms::Form {
public:
    explicit OptionsFrm(App& app);
    App& app;

    forms::TabStrip TabStrip1{this, "TabStrip1"};
    forms::ControlArray<forms::PictureBox> Picture2{this, "Picture2"};   // the five pages

    // "General Settings"
    forms::Label Label1{this, "Label1"};
    // Saved as WorkingDirectory; Text6 is saved as ImageDirectory.
    forms::TextBox Text1{this, "Text1"};
    forms::CommandButton Command5{this, "Command5"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text6{this, "Text6"};
    forms::CommandButton Command6{this, "Command6"};
    forms::Label Label3{this, "Label3"};
    // Saved as FontName. The font for tags is Combo1, saved as HTMLTagFont in the same section
    // "Font".
    forms::ComboBox Combo3{this, "Combo3"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text5{this, "Text5"};
    forms::CheckBox Check4{this, "Check4"};
    // Saved as TagCase: ticked gives "upper", clear gives "lower".
    forms::CheckBox Check8{this, "Check8"};
    // Check13, Check12, Check9 and Check14 are saved as "1" or "0", while Check4, Check6 and
    // Check7 are saved as "on" or "off".
    forms::CheckBox Check13{this, "Check13"};
    forms::CheckBox Check12{this, "Check12"};
    forms::CheckBox Check9{this, "Check9"};
    forms::CheckBox Check14{this, "Check14"};
    forms::CheckBox Check6{this, "Check6"};
    forms::CheckBox Check7{this, "Check7"};
    // Switch for HTMLTagColor: while it is clear, SaveOptions writes ColorTags as "off" and leaves
    // the stored colour alone.
    forms::CheckBox Check5{this, "Check5"};
    forms::Frame Frame3{this, "Frame3"};
    forms::Label Label5{this, "Label5"};
    forms::ComboBox Combo1{this, "Combo1"};
    forms::ControlArray<forms::Label> Label27{this, "Label27"};
    // Check1, Check2 and Check10 are switches like Check5, for the colours of quotes, tables and
    // comments.
    forms::CheckBox Check1{this, "Check1"};
    forms::CheckBox Check2{this, "Check2"};
    forms::CheckBox Check10{this, "Check10"};
    // Saved as CommentTagItalic, but not while Check10 is clear: the stored value then stays as it
    // was.
    forms::CheckBox Check11{this, "Check11"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command3{this, "Command3"};   // OK
    forms::CommandButton Command4{this, "Command4"};   // Cancel

    // "Browsers/Previewers and Apps"
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    // Saved as Browser; Text9 is saved as Browser2.
    forms::TextBox Text4{this, "Text4"};
    forms::CommandButton Command2{this, "Command2"};
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text9{this, "Text9"};
    forms::CommandButton Command17{this, "Command17"};
    forms::Frame Frame2{this, "Frame2"};
    forms::Label Label9{this, "Label9"};
    forms::Label Label10{this, "Label10"};
    // Saved as ImageMapper; Text10 is saved as FTPClient and Text7 as PrinterProgram.
    forms::TextBox Text8{this, "Text8"};
    forms::CommandButton Command7{this, "Command7"};
    forms::Label Label11{this, "Label11"};
    forms::TextBox Text10{this, "Text10"};
    forms::CommandButton Command8{this, "Command8"};
    forms::Label Label12{this, "Label12"};
    forms::TextBox Text7{this, "Text7"};
    forms::CommandButton Command16{this, "Command16"};
    forms::SSCommand SSCommand3{this, "SSCommand3"};
    forms::CommandButton Command19{this, "Command19"};   // OK
    forms::CommandButton Command1{this, "Command1"};     // Cancel

    // "Custom Buttons"
    forms::Label Label13{this, "Label13"};
    forms::Label Label14{this, "Label14"};
    forms::Label Label15{this, "Label15"};
    forms::Label Label16{this, "Label16"};
    forms::ControlArray<forms::Label> Label17{this, "Label17"};       // "Button 1" to "Button 5"
    forms::ControlArray<forms::TextBox> Text17{this, "Text17"};       // text on the button
    forms::ControlArray<forms::TextBox> Text12{this, "Text12"};       // start tag
    forms::ControlArray<forms::TextBox> Text11{this, "Text11"};       // end tag
    forms::SSCommand SSCommand2{this, "SSCommand2"};
    forms::CommandButton Command10{this, "Command10"};   // OK
    forms::CommandButton Command9{this, "Command9"};     // Cancel

    // "Favorite URLs"
    forms::Label Label18{this, "Label18"};
    forms::ListBox List1{this, "List1"};
    forms::TextBox Text3{this, "Text3"};
    forms::CommandButton Command11{this, "Command11"};   // Replace/Insert URL
    forms::CommandButton Command13{this, "Command13"};   // OK
    forms::CommandButton Command12{this, "Command12"};   // Cancel

    // "Menu System"
    forms::Frame Frame4{this, "Frame4"};
    // The numbers do not follow the levels: Option6 is "beginner", Option5 "intermediate", Option3
    // "advanced" and Option4 "custom". SaveMenuSystemOptions tests them in that order.
    forms::OptionButton Option6{this, "Option6"};
    forms::Label Label19{this, "Label19"};
    forms::OptionButton Option5{this, "Option5"};
    forms::Label Label20{this, "Label20"};
    forms::OptionButton Option3{this, "Option3"};
    forms::Label Label21{this, "Label21"};
    forms::OptionButton Option4{this, "Option4"};
    forms::Label Label22{this, "Label22"};
    forms::CommandButton Command18{this, "Command18"};   // Set
    // Works the other way round: ticked stores HTML3Menu as "off". Both save routines write that
    // key from this box.
    forms::CheckBox Check3{this, "Check3"};
    forms::CommandButton Command15{this, "Command15"};   // OK
    forms::CommandButton Command14{this, "Command14"};   // Cancel

    void Form_Load();
    void TabStrip1_Click();
    void Check5_Click();
    void Check1_Click();
    void Check2_Click();
    void Check10_Click();
    void Label27_Click(int index);
    // The box is a parameter, so one handler can serve both Text1 and Text6.
    void BrowseFolder_Click(forms::TextBox& box);
    void BrowseProgram_Click(forms::TextBox& box, const char* title);
    void Text3_Change();
    void Command11_Click();
    void Command18_Click();
    void HelpButton_Click(int topic);
    // The OK buttons.
    void Command3_Click();    // "General Settings" and "Browsers/Previewers and Apps"
    void Command10_Click();   // "Custom Buttons"
    void Command13_Click();   // "Favorite URLs"
    void Command15_Click();   // "Menu System"
    void Cancel_Click();

private:
    void layOutGeneral(forms::PictureBox& page);
    void layOutPrograms(forms::PictureBox& page);
    void layOutButtons(forms::PictureBox& page);
    void layOutFavorites(forms::PictureBox& page);
    void layOutMenus(forms::PictureBox& page);
    void showPage(int page);
    void closeAndReload();
};

// SaveMenuSystemOptions takes the values of the custom menus from app.settings, not from these
// boxes, so this form need not be loaded when they are stored.
class CustomMenufrm : public forms::Form {
public:
    explicit CustomMenufrm(App& app);
    App& app;
    forms::Frame Frame1{this, "Frame1"};
    forms::SSCheck SSCheck1{this, "SSCheck1"};
    forms::SSCheck SSCheck2{this, "SSCheck2"};
    forms::SSCheck SSCheck5{this, "SSCheck5"};
    forms::SSCheck SSCheck7{this, "SSCheck7"};
    forms::SSCheck SSCheck8{this, "SSCheck8"};
    forms::SSCheck SSCheck9{this, "SSCheck9"};
    forms::SSCheck SSCheck10{this, "SSCheck10"};
    forms::SSCheck SSCheck11{this, "SSCheck11"};
    forms::CommandButton Command1{this, "Command1"};   // OK
    forms::CommandButton Command2{this, "Command2"};   // Cancel

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
};

// Its Text1 is not the Text1 of OptionsFrm. SaveOptions reads the folders from the boxes of
// OptionsFrm, so a chosen folder is stored once it stands there.
class DirForm : public forms::Form {
public:
    explicit DirForm(App& app);
    App& app;
    forms::TextBox Text1{this, "Text1"};
    forms::DirListBox Dir1{this, "Dir1"};
    forms::DriveListBox Drive1{this, "Drive1"};
    forms::CommandButton Command1{this, "Command1"};   // OK
    forms::CommandButton Command2{this, "Command2"};   // Cancel

    void Form_Load();
    void Dir1_Change();
    void Drive1_Change();
    void Command1_Click();
    void Command2_Click();
};

} // namespace ui
} // namespace ardentine
