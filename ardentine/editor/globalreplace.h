#pragma once
// Global Find and Replace: counts or replaces a text in the selected HTML files of one folder,
// one file at a time through a hidden buffer, lists the counts on its Report tab and, for a
// Replace, appends a report to "Global Replace Report.txt" in that folder.
#include <cstddef>
#include <string>
#include "base/textfile.h"
#include "forms/runtime.h"

namespace ardentine {
class App;

inline constexpr const char* GlobalReportFileName = "Global Replace Report.txt";
// Files of more bytes than this are not loaded into the buffer.
inline constexpr std::size_t GlobalReplaceFileLimit = 64000;

// Texts of the first column of the Report tab for a file that was not counted.
namespace globalrow {
inline constexpr const char* TooLarge = "File too large";
inline constexpr const char* CantOpen = "Can't open file";
inline constexpr const char* Binary = "Binary file";
inline constexpr const char* NotSaved = "Not saved";
} // namespace globalrow

namespace ui {

class GlobalReplace : public forms::Form {
public:
    explicit GlobalReplace(App& app);
    App& app;

    forms::TabStrip TabStrip1{this, "TabStrip1"};
    forms::ControlArray<forms::PictureBox> Picture1{this, "Picture1"};   // the two pages
    // Page "Find and Replace".
    forms::Label Label3{this, "Label3"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};
    forms::CheckBox chkCase{this, "chkCase"};
    forms::DriveListBox Drive1{this, "Drive1"};
    forms::DirListBox Dir1{this, "Dir1"};
    forms::FileListBox File1{this, "File1"};
    forms::CommandButton Command3{this, "Command3"};   // Find
    forms::CommandButton Command1{this, "Command1"};   // Replace
    forms::CommandButton Command2{this, "Command2"};   // Cancel, then Done
    // Page "Report".
    forms::Label Label4{this, "Label4"};
    forms::ListView ListView1{this, "ListView1"};
    forms::CommandButton Command4{this, "Command4"};   // Cancel
    // The hidden buffer box of the window; the pages themselves go through buffer_, so no text
    // box takes (and lays out) each page.
    forms::TextBox Text3{this, "Text3"};

    void Form_Load();
    void TabStrip1_Click();
    void Drive1_Change();
    void Dir1_Change();
    void Text1_Change();
    void chkCase_Click();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();

    // One run over the selected files: a Find counts, a Replace replaces and writes back.
    void Run(bool replace);
    // Reads one file into the buffer (empty when it cannot be read, is too large or is binary).
    void LoadFileForGlobalReplace(const std::string& path);
    // Counts the matches of the find box's text in the buffer and adds a row to the report list.
    void CountMatchesInBuffer();
    // Replaces every match in the buffer, writes the file back when something was replaced,
    // appends the file's line to the report file and adds a row.
    void ReplaceAllInBuffer();
    // Writes the buffer back to the file in the encoding it was read in. Returns what went
    // wrong ("" when written), after telling the user.
    std::string SaveFileForGlobalReplace(const std::string& path);

private:
    enum class Loaded { Text, CantOpen, TooLarge, Binary };
    void showPage(int page);
    void setColumns(const std::string& header, int width, int secondWidth);
    void setFirstColumn(const std::string& header, int width);
    void addRow(const std::string& count, const std::string& path);
    void replaceInBuffer();
    std::string countText() const;
    void appendReport(const std::string& text);

    Loaded loaded_ = Loaded::Text;
    base::Encoding encoding_ = base::Encoding::Utf8;
    bool written_ = false;   // some file of the run was written back
    std::string buffer_;             // the file being worked on, one at a time
    std::size_t bufferCaret_ = 0;    // where its search goes on from
};

} // namespace ui
} // namespace ardentine
