#pragma once
// The animation editor (its frames, applet properties, Done with the animation applet tag, and
// its animations saved and opened as documents) and the image properties of one frame.
#include <string>
#include "orvanta/effects/animdocument.h"
#include "orvanta/effects/effectdialog.h"
#include "orvanta/effects/framerows.h"

namespace orvanta::ui {

// The folder a drive opens on in the animation dialogs: the folder the program was started in
// when it lies on that drive, else the drive itself.
std::string driveFolder(const forms::DriveListBox& drives, const std::string& drive);

class Anim : public EffectDialog {
public:
    explicit Anim(App& app);

    // Guides and file picker.
    forms::Label Label1{this, "Label1"};             // "1. Start here"
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};             // "2. Set properties"
    forms::Label Label4{this, "Label4"};
    forms::DriveListBox Drive1{this, "Drive1"};
    forms::Label Label7{this, "Label7"};             // "Directories:"
    forms::DirListBox Dir1{this, "Dir1"};
    forms::Label Label8{this, "Label8"};             // "GIF or JPEG Files:"
    forms::FileListBox File1{this, "File1"};
    forms::CommandButton Command1{this, "Command1"}; // Add to Image List
    // The frame rows, one list per column.
    forms::Label Label9{this, "Label9"};
    forms::ListBox List1{this, "List1"};             // image
    forms::Label Label10{this, "Label10"};
    forms::ListBox List3{this, "List3"};             // pause
    forms::Label Label11{this, "Label11"};
    forms::ListBox List4{this, "List4"};             // transition
    forms::Label Label12{this, "Label12"};
    forms::ListBox List5{this, "List5"};             // URL
    forms::Label Label13{this, "Label13"};
    forms::ListBox List6{this, "List6"};             // sound
    forms::Frame Frame1{this, "Frame1"};             // "Edit Image List"
    forms::SSCommand SSCommand1{this, "SSCommand1"}; // cut
    forms::SSCommand SSCommand2{this, "SSCommand2"}; // copy
    forms::SSCommand SSCommand3{this, "SSCommand3"}; // paste
    forms::SSCommand SSCommand4{this, "SSCommand4"}; // delete
    forms::CommandButton Command3{this, "Command3"}; // Deselect
    forms::CommandButton Command7{this, "Command7"}; // Clear All
    forms::CommandButton SetPropsButton{this, "SetPropsButton"};
    // Applet properties.
    forms::Label Label5{this, "Label5"};             // "3. Finally ----->"
    forms::Label Label6{this, "Label6"};
    forms::Frame Frame2{this, "Frame2"};             // "Applet properties"
    forms::Label Label14{this, "Label14"};
    forms::TextBox Text20{this, "Text20"};           // width
    forms::Label Label15{this, "Label15"};
    forms::TextBox Text21{this, "Text21"};           // height
    forms::Label Label17{this, "Label17"};
    forms::TextBox Text1{this, "Text1"};             // background colour
    forms::Label Label16{this, "Label16"};           // "Select"
    forms::Label Label18{this, "Label18"};
    forms::ComboBox Combo3{this, "Combo3"};          // loop count
    forms::SSCommand SSCommand5{this, "SSCommand5"}; // help
    forms::CommandButton Command4{this, "Command4"}; // Cancel
    forms::CommandButton Command2{this, "Command2"}; // Done
    forms::TextBox Hiddentxt{this, "Hiddentxt"};
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    forms::Menu& mnuFile;
    forms::Menu& mnuFileNew;
    forms::Menu& mnuFileOpen;
    forms::Menu& mnuFileSave;
    forms::Menu& mnuFileExit;

    // "no" or "yes": whether Done, New, Open and Return ask to save first.
    std::string AnimationSaved = "no";
    effects::FrameRows rows{{&List1, &List3, &List4, &List5, &List6}};

    void Form_Load();
    void Command1_Click();
    void Dir1_Change();
    void Drive1_Change();
    void List_Click(forms::ListBox& list);
    void List_DblClick();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void SSCommand4_Click();
    void Command3_Click();
    void Command7_Click();
    void SetPropsButton_Click();
    void Text20_Change();
    void Text21_Change();
    void Command2_Click();

    // Documents (animfiles.cpp).
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileExit_Click();
    // The document of the editor's current contents.
    effects::AnimationDocument document() const;
    effects::FrameColumns columns() const;
    // A frame or property changed after a save: the next New, Open, Return or Done asks again.
    void markEdited();

private:
    // The save dialog and the write behind a save question: false when the dialog was cancelled
    // or the file could not be written (told with its path and the reason).
    bool saveAfterQuestion();
    bool chooseDocument(bool save, std::string& path);
    bool writeDocument(const std::string& path);
    // Yes, No or Cancel to "Do you want to save ...": true when the command may go on.
    bool askToSave(const std::string& question);
    void emptyAnimation();
    bool readDocument(const std::string& path, std::array<std::string, 9>& fields);
    void openImageProperties();
    bool filling_ = false;   // the program itself fills the boxes (open, new): no edit
};

class ImgProps : public EffectDialog {
public:
    explicit ImgProps(App& app);

    forms::Frame Frame1{this, "Frame1"};             // "Pauses"
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};             // pause
    forms::Label Label2{this, "Label2"};             // "Default is 100 ms."
    forms::CheckBox Check1{this, "Check1"};
    forms::Frame Frame2{this, "Frame2"};             // "Transitions"
    forms::Label Label3{this, "Label3"};
    forms::ComboBox Combo3{this, "Combo3"};          // transition
    forms::Label Label6{this, "Label6"};             // direction caption
    forms::ComboBox Combo1{this, "Combo1"};          // direction
    forms::Label Label5{this, "Label5"};             // description
    forms::Frame Frame3{this, "Frame3"};             // "URL"
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text2{this, "Text2"};
    forms::Frame Frame4{this, "Frame4"};             // "Sounds"
    forms::Label Label7{this, "Label7"};
    forms::TextBox Text3{this, "Text3"};
    forms::CommandButton Command3{this, "Command3"}; // Browse
    forms::SSCommand SSCommand1{this, "SSCommand1"}; // help
    forms::CommandButton Command1{this, "Command1"}; // OK
    forms::CommandButton Command2{this, "Command2"}; // Cancel
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    void Form_Load();
    void Combo3_Click();
    void Check1_Click();
    void Text1_Change();
    void Command3_Click();
    void Command1_Click();

    // The direction box, captions and description for a transition picked from the list.
    void applyTransition(const std::string& name);

private:
    int row_ = -1;   // the frame row edited; -1 when the editor had none selected
};

} // namespace orvanta::ui
