#pragma once
// "Site Brannock", the link checker: in single-page mode it checks one page as it opens; in full
// mode it is the site manager over a folder's drive, folder and file lists, with a tool bar, a
// page check per file click and the "&Functions" pop-up over both lists. Quick View shows and
// saves one small file.
#include <string>
#include "forms/runtime.h"

namespace ardentine {
class App;
namespace ui {

class SiteMngr : public forms::Form {
public:
    explicit SiteMngr(App& app);
    App& app;

    // --- the tool bar (full mode)
    forms::PictureBox Picture2{this, "Picture2"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};     // show the selected file in the browser
    forms::SSCommand SSCommand27{this, "SSCommand27"};   // open the selected file in the editor
    forms::SSCommand SSCommand2{this, "SSCommand2"};     // global replace
    forms::TextBox txtToolTip2{this, "txtToolTip2"};
    // The sunken edge under the menu bar.
    forms::Label Line1{this, "Line1"};
    forms::Label Line2{this, "Line2"};

    // --- the site's lists (full mode; Dir1 holds the page's folder in single-page mode)
    forms::DriveListBox Drive1{this, "Drive1"};
    forms::DirListBox Dir1{this, "Dir1"};
    forms::FileListBox File1{this, "File1"};
    forms::PictureBox Picture1{this, "Picture1"};
    forms::CommandButton Command2{this, "Command2"};     // "&Check Site"

    // --- the result list and its status frame
    forms::ImageList ImageList1{this, "ImageList1"};
    forms::ListView ListView1{this, "ListView1"};
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    forms::Label Label9{this, "Label9"};
    forms::Label Label11{this, "Label11"};
    forms::Label Label10{this, "Label10"};
    forms::Label Label8{this, "Label8"};
    forms::Label Label12{this, "Label12"};
    forms::Label Label14{this, "Label14"};
    forms::Label Label13{this, "Label13"};

    forms::TextBox txtToolTip{this, "txtToolTip"};       // tip of "&Check Site", over the lists
    forms::Timer Timer1{this, "Timer1"};

    // --- hidden holders: the page under check, a linked page, the site check's queue
    forms::RichTextBox text1{this, "text1"};
    forms::TextBox Text2{this, "Text2"};
    forms::ListBox ParsedFilesList{this, "ParsedFilesList"};

    // --- menus
    forms::Menu& mnuFile = addMenu("mnuFile", "&File");
    forms::Menu& mnuExit = mnuFile.add("mnuExit", "E&xit");
    forms::Menu& mnuEdit = addMenu("mnuEdit", "&Edit");
    forms::Menu& mnuGlobalReplace = mnuEdit.add("mnuGlobalReplace", "&Global Replace...");
    forms::Menu& mnuOptions = addMenu("mnuOptions", "&View");
    forms::Menu& mnuPreferences = mnuOptions.add("mnuPreferences", "&Preferences...");
    forms::Menu& mnuFunctions = addMenu("mnuFunctions", "&Functions");
    forms::Menu& mnuQuickView = mnuFunctions.add("mnuQuickView", "&Quick View...");
    forms::Menu& mnuOpenEditor = mnuFunctions.add("mnuOpenEditor", "Open with &Ardentine...");
    forms::Menu& mnuOpenGraphics = mnuFunctions.add("mnuOpenGraphics", "Open with &Graphics Editor...");
    forms::Menu& mnuBrowser = mnuFunctions.add("mnuBrowser", "View with &Browser...");

    // --- handlers
    void Form_Load();
    void Form_Resize();
    void Form_MouseMove(int button, int shift, int x, int y);
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void File1_MouseDown(int button, int shift, int x, int y);
    void ListView1_ItemClick(int item);
    void ListView1_MouseDown(int button, int shift, int x, int y);
    void ListsMouseMove();
    void SSCommand1_Click();
    void SSCommand27_Click();
    // A saved file to the browser of the settings, as the browser preview hands one over.
    void ShowInBrowser(const std::string& file);
    void SSCommand2_Click();
    void mnuOpenEditor_Click();
    void mnuQuickView_Click();
    void Timer1_Timer();
    // "&Check Site": the whole-site check from the page chosen in the file list.
    void Command2_Click();
    void HoverButton(int code);

    // The page check of one page: title, frame sources, links, backgrounds and images, then the
    // statistics.
    void CheckPage(const std::string& path);
    // A result row: the icon, the link and its status; title and text location when given.
    void AddResultRow(int icon, const std::string& link, const std::string& status,
                      const std::string& title = {}, const std::string& location = {});
    // text1 upper-cased, made again only when text1 changes.
    const std::string& text1Upper();
    // CurrentFolder from the folder list, with its trailing "/".
    void takeFolderFromList();
    // Empties the result list and names its third column.
    void resetResults(const std::string& thirdHeader);

private:
    void layOut();
    void wire();
    void hideToolbarTip();
    std::string upper_;
    bool upperStale_ = true;
};

class QuickView : public forms::Form {
public:
    explicit QuickView(App& app);
    App& app;
    forms::TextBox Text1{this, "Text1"};
    forms::CommandButton Command2{this, "Command2"};     // "&Save"
    forms::CommandButton Command1{this, "Command1"};     // "E&xit"
    void Form_Load();
    void Form_Resize();
    void Command2_Click();
};

// "&Quick View...": the file SiteCurrentFile, when it can be read and holds at most 64000 bytes.
void ShowQuickView(App& app);

} // namespace ui
} // namespace ardentine
