#pragma once
// The side panel of the main window: a tab control with the file browser ("File") and the three
// script tabs, the splitter that sets its width, and the way files reach the documents (a
// double-click in the file list, drag and drop from the list or from the desktop).
#include <string>
#include "forms/runtime.h"
#include "tessaly/controls/usercontrols.h"

namespace tessaly {
class App;
namespace ui { class frmMain; }

namespace sidepanel {

// The pages of SSTabBrowser.
enum Page { FilePage = 0, JavaScriptPage = 1, VBScriptPage = 2, CGIScriptPage = 3 };

// The file-type list: entries sorted, item data 0..6 in that order, and the patterns they give.
struct FileMask { const char* entry; const char* pattern; };
inline constexpr FileMask FileMasks[] = {
    {"All Files: (*.*)", "*.*"},
    {"HTML Files: (*.htm;  *.html)", "*.htm;*.html"},
    {"Images: (*.gif; *jpg)", "*.gif;*.jpg"},
    {"Server HTML: (*.asp; *.css; *.shtml; *.phtml)", "*.asp;*.shtml;*phtml;*.css"},
    {"Sounds: (*.wav; *.mid; *.au)", "*.wav;*.mid;*.au"},
    {"Text Files (*.txt; *.pl; *.cgi)", "*.txt;*.pl;*.cgi"},
    {"Video: (*.avi; *.mov; *.mpg)", "*.avi;*.mov;*.mpg"},
};

// The extension classes of dropped and double-clicked files (lower case, compared without case).
enum class FileClass { Text, Image, Sound, Video, Other };
FileClass ClassOf(const std::string& extension);

// The controls live on the main window (its bvcFileControl and txtPreview are the main
// window's own); this object lays them out and answers their events.
class SidePanel {
public:
    explicit SidePanel(ui::frmMain& main);
    ui::frmMain& main;

    forms::SSTab SSTabBrowser;
    // The lists show no caption; a hidden label just before each gives it its name.
    forms::Label lblDriveName;
    forms::DriveListBox drvDrive;
    forms::Label lblFolderName;
    forms::DirListBox dirDirectory;
    forms::Label lblMaskName;
    forms::ComboBox cboFileMask;
    forms::Label lblFileName;
    forms::FileListBox filFile;
    forms::Label lblDrag;                 // Tag: the full path of the file last pressed or double-clicked
    controls::BevelContainer bvcPreview;
    forms::Image imgPreview;
    forms::PictureBox picIcon;            // measures the script lists' rows
    // The script tabs' lists: the script library fills them.
    forms::Label lblJavaName;
    forms::ListBox JavaView;
    forms::Label lblVBName;
    forms::ListBox VBView;
    forms::Label lblCGIName;
    forms::ListBox CGIView;

    // Twips added to the panel width by the splitter (the panel's layout follows).
    void MoveSeperator(double nWidth);
    void SaveFileBrowserWidth();
    void RestoreFileBrowserWidth();
    void GoToStartUpFolder();
    // Opens (text types) or inserts (pictures, sounds, videos, anything else) one file; its full
    // path is in lblDrag's Tag.
    void DropFile(const std::string& text);
    // Lays out the tab control and the lists for the panel's size.
    void LayoutPanel();
    // The tab's change: the script preview shows on the script tabs only.
    void TabChanged();

    // Drops on a document's editor and on the main window outside the documents.
    void EditorDragOver(forms::RichTextBox& editor, const forms::DataObject& data, int& effect);
    void EditorDrop(forms::RichTextBox& editor, const forms::DataObject& data, int& effect);
    void MainDragOver(int& effect);
    void MainDrop(const forms::DataObject& data, int& effect);

    // True from the start of a drag out of the JavaScript or VBScript list until it completes;
    // the main window refuses drops meanwhile.
    bool bScriptDragging = false;

private:
    void drvDrive_Change();
    void dirDirectory_Change();
    void cboFileMask_Click();
    void filFile_Click();
    void filFile_DblClick();
    void filFile_MouseDown();
    void openDroppedFiles(const std::vector<std::string>& files, bool fullStop);
    void placePreviewText(const forms::ListBox& list);
    std::string listedPath() const;
    App& app_;
};

// Loads the picture into the image scaled to fit a box of that size (twips): a picture larger
// than the box is stretched to its width or height, keeping its proportions, and centred the
// other way; a smaller one sits at its natural size. A file that is no picture (or too large to
// decode) leaves the image empty.
void FitPreviewImage(forms::Image& image, const std::string& path, long boxWidth, long boxHeight);

} // namespace sidepanel
} // namespace tessaly
