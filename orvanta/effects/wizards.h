#pragma once
// The animation and billboard wizards: an animation made in three pages (images, their
// properties, the applet's), written with the animation editor's tag builder.
#include <array>
#include <string>
#include "orvanta/effects/effectdialog.h"
#include "orvanta/effects/framerows.h"

namespace orvanta::ui {

// The first page both wizards share: the image list on a frame-row component of one list, the
// file picker opened on the program folder, Cut, Copy, Paste and Delete, and the three stacked
// pages under one heading and guide text.
class ImageWizard : public EffectDialog {
public:
    struct PageText { const char* heading; const char* guide; };
    ImageWizard(App& app, std::string name, std::string caption, int appletKind, const char* listCaption,
                std::array<PageText, 3> pages);

    forms::Label Label11{this, "Label11"};           // page heading
    forms::Label Label5{this, "Label5"};             // page guide text
    forms::PictureBox Picture1{this, "Picture1"};
    forms::Label Label1{this, "Label1"};             // "... Image List:"
    forms::ListBox List1{this, "List1"};
    forms::CommandButton Command1{this, "Command1"}; // Add to Image List
    forms::Label Label2{this, "Label2"};             // "Directory:"
    forms::DriveListBox Drive1{this, "Drive1"};
    forms::DirListBox Dir1{this, "Dir1"};
    forms::Label Label3{this, "Label3"};             // "Files:"
    forms::FileListBox File1{this, "File1"};
    forms::SSCommand SSCommand1{this, "SSCommand1"}; // cut
    forms::SSCommand SSCommand2{this, "SSCommand2"}; // copy
    forms::SSCommand SSCommand3{this, "SSCommand3"}; // paste
    forms::SSCommand SSCommand4{this, "SSCommand4"}; // delete
    forms::CommandButton Command7{this, "Command7"}; // Next
    forms::PictureBox Picture2{this, "Picture2"};
    forms::PictureBox Picture5{this, "Picture5"};
    forms::TextBox Hiddentxt{this, "Hiddentxt"};
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    effects::FrameRows rows{{&List1}};

    // The page shown, 1 to 3, with its heading and guide text.
    int page() const { return page_; }
    void showPage(int page);

    void Command1_Click();
    void Dir1_Change();
    void Drive1_Change();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void SSCommand4_Click();

protected:
    // The first steps of the load: slots freed, the file picker on the program folder.
    void loadImagePage();
    // Whether one more image may join the list (a wizard with a limit tells why it may not).
    virtual bool roomForImage() { return true; }

private:
    std::array<PageText, 3> pages_;
    int page_ = 1;
};

class AnimWizard : public ImageWizard {
public:
    explicit AnimWizard(App& app);

    // Page 2: the animation properties.
    forms::Frame Frame1{this, "Frame1"};             // "Frame Delay"
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text1{this, "Text1"};             // pause
    forms::Frame Frame2{this, "Frame2"};             // "URL"
    forms::Label Label6{this, "Label6"};
    forms::TextBox Text2{this, "Text2"};             // URL
    forms::Label Label7{this, "Label7"};
    forms::ComboBox Combo2{this, "Combo2"};          // target
    forms::Frame Frame3{this, "Frame3"};             // "Sounds"
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text3{this, "Text3"};             // sound
    forms::CommandButton Command3{this, "Command3"}; // Browse
    forms::CommandButton Command5{this, "Command5"}; // Previous
    forms::CommandButton Command6{this, "Command6"}; // Next
    // Page 3: the applet properties.
    forms::Label Label9{this, "Label9"};
    forms::TextBox Text20{this, "Text20"};           // width
    forms::Label Label10{this, "Label10"};           // "pixels"
    forms::Label Label12{this, "Label12"};
    forms::TextBox Text21{this, "Text21"};           // height
    forms::Label Label14{this, "Label14"};           // "pixels"
    forms::Label Label15{this, "Label15"};           // "Background Color:"
    forms::ComboBox Combo4{this, "Combo4"};          // colour
    forms::Label Label13{this, "Label13"};           // "Select"
    forms::Label Label16{this, "Label16"};
    forms::ComboBox Combo1{this, "Combo1"};          // alignment
    forms::Label Label17{this, "Label17"};
    forms::ComboBox Combo3{this, "Combo3"};          // loop count
    forms::CommandButton Command4{this, "Command4"}; // Previous
    forms::CommandButton Command2{this, "Command2"}; // Done

    void Form_Load();
    void Command3_Click();
    void Command2_Click();
};

// The billboard wizard: each image with its own URL, target and scroll direction, kept by
// position in tables of 21 entries; one pause in seconds for all.
class BBWizard : public ImageWizard {
public:
    explicit BBWizard(App& app);
    static constexpr int MaxImages = 21;

    // Page 2: one image at a time.
    forms::Label Label6{this, "Label6"};             // "Image  1:"
    forms::Label Label12{this, "Label12"};           // file name
    forms::Frame Frame1{this, "Frame1"};             // "URL"
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text2{this, "Text2"};             // URL
    forms::Label Label7{this, "Label7"};
    forms::ComboBox Combo3{this, "Combo3"};          // target
    forms::Frame Frame2{this, "Frame2"};             // "Direction"
    forms::Label Label8{this, "Label8"};
    forms::ComboBox Combo1{this, "Combo1"};          // direction
    forms::PictureBox Picture3{this, "Picture3"};    // its arrow
    forms::ImageList ImageList1{this, "ImageList1"};
    forms::CommandButton Command5{this, "Command5"}; // Previous
    forms::CommandButton Command6{this, "Command6"}; // Next
    // Page 3: the applet properties.
    forms::Label Label9{this, "Label9"};
    forms::TextBox Text20{this, "Text20"};           // width
    forms::Label Label10{this, "Label10"};           // "pixels"
    forms::Label Label13{this, "Label13"};
    forms::TextBox Text21{this, "Text21"};           // height
    forms::Label Label14{this, "Label14"};           // "pixels"
    forms::Label Label15{this, "Label15"};           // "Background Color:"
    forms::ComboBox Combo4{this, "Combo4"};          // colour
    forms::Label Label16{this, "Label16"};           // "Select"
    forms::Label Label17{this, "Label17"};
    forms::ComboBox Combo2{this, "Combo2"};          // alignment
    forms::Frame Frame3{this, "Frame3"};             // "Frame Delay"
    forms::Label Label18{this, "Label18"};
    forms::TextBox Text1{this, "Text1"};             // pause in seconds
    forms::CommandButton Command4{this, "Command4"}; // Previous
    forms::CommandButton Command2{this, "Command2"}; // Done

    // The image shown on page 2 (from 0) and the count taken when page 2 was entered.
    int CurrentImage = 0;
    int ImageCount = 0;
    std::array<std::string, MaxImages> ImageUrls, ImageDirections, ImageTargets;

    void Form_Load();
    void Command7_Click();
    void Command5_Click();
    void Command6_Click();
    void Command4_Click();
    void Combo1_Change();
    void Command2_Click();

protected:
    bool roomForImage() override;

private:
    void storeImage();
    void stepImage(int by);
    void showImageLabels();
    void showStored();
};

} // namespace orvanta::ui
