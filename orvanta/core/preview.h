#pragma once
// The preview window: the generated code, the class files it needs, and the steps after an
// effect dialog's Done (browser preview, edit again, manual copy, automatic copy, return).
#include <cstdint>
#include <string>
#include "forms/runtime.h"

namespace orvanta {
class App;
namespace ui {

// What both copy steps tell when a file could not be copied beside the page.
inline constexpr const char* CopyFailedMessage =
    "Orvanta couldn't copy all the necessary files to the specified directory.  Use the file list "
    "on the left to find the missing files and click the 'Copy' button to copy them.";

class Preview : public forms::Form {
public:
    explicit Preview(App& app);
    App& app;

    // Side bar and its five buttons, top to bottom.
    forms::PictureBox Picture1{this, "Picture1"};
    forms::SSCommand SSCommand4{this, "SSCommand4"};     // Preview
    forms::SSCommand SSCommand5{this, "SSCommand5"};     // Edit Applet
    forms::SSCommand SSCommand6{this, "SSCommand6"};     // Manual Copy
    forms::SSCommand SSCommand7{this, "SSCommand7"};     // AutoCopy
    forms::SSCommand SSCommand8{this, "SSCommand8"};     // Return to Main Menu

    // Class-file banner.
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label3{this, "Label3"};

    forms::ControlArray<forms::Label> Label4{this, "Label4"};   // the five descriptions
private:
    // Made here, in their place among the controls, so the panels and the tip lie over them.
    bool label4Made_ = makeLabel4();
    bool makeLabel4();
public:

    // Manual-copy panel.
    forms::PictureBox Picture2{this, "Picture2"};
    forms::Label Label6{this, "Label6"};
    forms::Label Label1{this, "Label1"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};     // cut
    forms::SSCommand SSCommand2{this, "SSCommand2"};     // copy
    forms::SSCommand SSCommand3{this, "SSCommand3"};     // paste
    forms::TextBox Text1{this, "Text1"};                 // the code box

    // Publishing panel.
    forms::PictureBox Picture3{this, "Picture3"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label7{this, "Label7"};
    forms::ListBox List1{this, "List1"};
    forms::Label Line1{this, "Line1"};
    forms::DriveListBox Drive2{this, "Drive2"};
    forms::DirListBox Dir2{this, "Dir2"};
    forms::FileListBox File2{this, "File2"};
    forms::CommandButton Command9{this, "Command9"};
    forms::CommandButton Command7{this, "Command7"};
    forms::DriveListBox Drive1{this, "Drive1"};
    forms::DirListBox Dir1{this, "Dir1"};
    forms::FileListBox File1{this, "File1"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text3{this, "Text3"};
    forms::CommandButton Command10{this, "Command10"};
    forms::CommandButton Command8{this, "Command8"};
    forms::CommandButton Command6{this, "Command6"};

    forms::TextBox Text2{this, "Text2"};                 // link of the browser conversation
    forms::Timer Timer1{this, "Timer1"};
    forms::TextBox txtToolTip{this, "txtToolTip"};       // last, so it lies over everything

    forms::Menu& mnuFile;
    forms::Menu& mnuOpenEditor;
    forms::Menu& mnuFileSep;
    forms::Menu& mnuReturn;
    forms::Menu& mnuEdit;
    forms::Menu& mnuCopy;
    forms::Menu& mnuPaste;
    forms::Menu& mnuEditSep1;
    forms::Menu& mnuSelectAll;
    forms::Menu& mnuEditSep2;
    forms::Menu& mnuEditApplet;
    forms::Menu& mnuPreview;
    forms::Menu& mnuPreviewApplet;

    // Which side-bar button the mouse entered last, 1 to 5 top to bottom.
    std::int16_t HoveredButton = 0;

    // The side-bar button 1 to 5.
    forms::SSCommand& sideButton(int number);

    void Form_Load();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void SSCommand5_Click();
    void SSCommand6_Click();
    void SSCommand8_Click();
    void SideButton_MouseMove(int number);
    void Timer1_Timer();
    void HideToolTip();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuSelectAll_Click();
    void mnuEditApplet_Click();
    void mnuReturn_Click();
    void Dir1_Change();
    void Dir2_Change();
    void Drive1_Change();
    void Drive2_Change();

    // Browser preview and the HTML editor (browserpreview.cpp).
    void SSCommand4_Click();
    void mnuPreviewApplet_Click();
    void Command9_Click();
    void Command10_Click();
    void PreviewInBrowser();
    void OpenHtmlEditor();
    void mnuOpenEditor_Click();
    // The folder inside the program folder where the preview page lies beside its files, so a
    // preview never overwrites the program's own files.
    std::string previewFolder() const;

    // Publishing (publishing.cpp).
    void SSCommand7_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

private:
    // The preview folder, made when it is missing.
    std::string makePreviewFolder();
    void showCopyFailurePanel();
    // Shared by the preview and the publishing steps (pagefiles.cpp).
    // Copies every used user-file slot into the folder; each one that cannot be copied goes
    // into List1. With `ask`, a different file of the same name there is replaced only on Yes.
    // Answers false when any copy failed.
    bool copyUserFiles(const std::string& folder, bool ask);
    // Copies the selected files of File2 into the folder and tells which were copied; then
    // `next` takes the place of Command6. With `ask`, a file of the same name there is replaced
    // only on Yes.
    void copyByHand(const std::string& folder, bool ask, forms::CommandButton& next);
    // Hides the panel with its lists; the side bar's descriptions come back.
    void closePanel();
    bool askOverwrite(const std::string& name);
    // Writes a page with the busy pointer up; a failure is told with the path and the reason.
    bool writePage(const std::string& path, const std::string& text);
    void showDescriptions(bool show);
    static void showControls(std::initializer_list<forms::Control*> controls, bool visible);

    void setBanner();
    void focusCodeBox();
    void openDrive(forms::DriveListBox& drive, forms::DirListBox& dir);
};

// A drive list's change: its folder list moves to `folder` (empty: the drive itself). When that
// fails the program beeps and tells why; the folder list stays where it was.
void openDrive(App& app, forms::DriveListBox& drive, forms::DirListBox& dir, const std::string& folder = {});

} // namespace ui
} // namespace orvanta
