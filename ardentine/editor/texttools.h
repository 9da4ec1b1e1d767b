#pragma once
// Text tools of the document window that work on the active document's text as a whole: the HTML
// stripper, which writes the text without its markup to a file of the user's choice, and the
// "Convert" dialog, which turns the selected lines into an HTML table or a bulleted list. The
// spell check is in spellcheck.h. None of them takes the undo copy.
#include <string>
#include <string_view>
#include "forms/runtime.h"

namespace ardentine {
class App;
namespace ui {
class Form2;
class Convert;
forms::FormRef<Convert> ConvertRef(App& app);

// "Convert to HTML": three table options and a delimiter box in one frame, the list option in
// another; the four act as one group.
class Convert : public forms::Form {
public:
    explicit Convert(App& app);
    App& app;

    forms::Frame Frame1{this, "Frame1"};                 // "Convert to Table"
    forms::SSOption SSOption1{this, "SSOption1"};        // Space Delimited
    forms::SSOption SSOption2{this, "SSOption2"};        // Tab Delimited
    forms::SSOption SSOption3{this, "SSOption3"};        // Comma Delimited
    forms::Label Label1{this, "Label1"};                 // User Defined Delimiter
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label2{this, "Label2"};                 // Example
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::Frame Frame2{this, "Frame2"};                 // "Convert to List"
    forms::SSOption SSOption4{this, "SSOption4"};        // Convert Selected Text to List
    forms::Label Label6{this, "Label6"};                 // what the dialog does
    forms::CommandButton Command1{this, "Command1"};     // OK
    forms::CommandButton Command2{this, "Command2"};     // Cancel
    forms::SSCommand SSCommand1{this, "SSCommand1"};     // help

    void Form_Load();
    void TableOption_Click();
    void SSOption4_Click();
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();
    void SSCommand1_Click();
};

} // namespace ui

// The help topic of the Convert dialog.
inline constexpr int ConvertHelpTopic = 61;

// The text without its markup: tags and entities by the stripper's tables, CR LF as one blank,
// written in lines of 80 characters (code points), each line followed by CR LF.
std::string StripHtml(std::string_view text);
// "HTML &Stripper": asks for the file, writes the stripped text and offers to open it.
void StripActiveDocument(App& app);

// The selected text (lines separated by CR LF) as a table with one row per line, cells split at
// the delimiter when it is one character; tag words always in upper case.
std::string TextToTable(std::string_view selection, std::string_view delimiter);
// The selected lines as a bulleted list, one item per line.
std::string TextToList(std::string_view selection);

// The stripper, the three conversion items and the spell check of a document window's menus.
void wireTextTools(ui::Form2& window);

} // namespace ardentine
