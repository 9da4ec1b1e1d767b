/*
 * Turns a document into plain text, and selected text into an HTML table or list.
 * StripActiveDocument asks for a file name, refuses the document's own file and writes the result
 * of StripHtml there. The Convert dialog works out a delimiter or the list choice, passes the
 * selection to TextToTable or TextToList and puts the result in its place; both split the text
 * with selectedLines. The converters work on text alone, while the dialog and menu code deal with
 * windows and hand the focus back to the editor. wireTextTools connects these commands, and the
 * spell check, to a document window's menus.
 */
#include "ardentine/editor/texttools.h"

#include <filesystem>
#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/spellcheck.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "forms/error.h"

namespace ardentine {

using base::tryStep;

namespace {
constexpr int FixedDialog = 3;
constexpr std::size_t StrippedLineLength = 80;
const char* const StripFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html";
const char* const CRLF = "\r\n";

void focusEditor(App& app) {
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
}

// The test on pos comes first because substr throws past the end; a pos equal to the size is
// allowed and leaves an empty rest.
bool followedBy(std::string_view text, std::size_t pos, std::string_view word) {
    return pos <= text.size() && base::startsWithNoCase(text.substr(pos), word);
}

// Two spellings of one file: the same file when both exist, else the same absolute path once
// "." and ".." and links are resolved.
bool sameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    // What a relative name means depends on the current folder, so it counts as a different file.
    if (!base::isAbsolutePath(a) || !base::isAbsolutePath(b)) return false;
    std::error_code ec;
    // An error here is not final: equivalent reports one when neither file exists, and the
    // resolved paths are compared next.
    if (fs::equivalent(a, b, ec) && !ec) return true;
    const fs::path ca = fs::weakly_canonical(a, ec);
    if (ec) return false;
    const fs::path cb = fs::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

// The lines of a selection: a CR LF at its very end ends the last line and starts no other; an
// empty selection has no lines.
std::vector<std::string_view> selectedLines(std::string_view s) {
    // The views point into the caller's text, which has to outlive them. "a" CR LF "b" CR LF gives
    // "a" and "b"; a lone CR LF gives one empty line.
    std::vector<std::string_view> lines;
    if (s.empty()) return lines;
    if (base::endsWith(s, CRLF)) s.remove_suffix(2);
    std::size_t start = 0;
    for (;;) {
        std::size_t end = s.find(CRLF, start);
        if (end == std::string_view::npos) {
            lines.push_back(s.substr(start));
            return lines;
        }
        lines.push_back(s.substr(start, end - start));
        start = end + 2;
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------
// The stripper

std::string StripHtml(std::string_view text) {
    std::string out;
    // Room for the text, a CR LF per 80 characters (2/80 is 1/40) and the closing CR LF: 8000
    // bytes reserve 8202. This is only an estimate, and the string grows when rules or image marks
    // exceed it.
    out.reserve(text.size() + text.size() / 40 + 2);
    std::string line;
    // Counts characters since the last flush, apart from line.size() because one character may
    // take several bytes. A break added for a tag counts as 2 and does not restart the count.
    std::size_t lineChars = 0;
    auto add = [&](std::string_view piece, std::size_t chars) {
        line += piece;
        lineChars += chars;
    };
    // 2 + 93 + 2 makes 97 characters, over the limit of 80, so the line is flushed right after a
    // rule and gets one more CR LF.
    const std::string rule = std::string(CRLF) + std::string(93, '-') + CRLF;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '<') {
            // The tests look at how the tag begins: "/H" covers "</H1>" to "</H6>" and also
            // "</HEAD>" and "</HTML>", and "HR" matches with attributes too.
            const std::size_t after = i + 1;
            if (followedBy(text, after, "BR>") || followedBy(text, after, "LI>") || followedBy(text, after, "/H") ||
                followedBy(text, after, "/CENTER"))
                add(CRLF, 2);
            else if (followedBy(text, after, "HR"))
                add(rule, rule.size());
            else if (followedBy(text, after, "IMG"))
                add(" [IMAGE] ", 9);
            // The rest of the tag, attributes included, is dropped; one never closed runs to the end.
            const std::size_t close = text.find('>', after);
            i = close == std::string_view::npos ? n : close + 1;
        } else if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
            // A line end in HTML source is only white space, so it becomes one space. A CR or LF
            // on its own is copied like other ASCII characters.
            add(" ", 1);
            i += 2;
        } else if (c == '&') {
            // Names are tried in order, whatever their case, and the text added is not scanned
            // again: "&lt;B&gt;" comes out as "<B>" and is not dropped as a tag. The character
            // count is given apart because "\xc3\xb1" is two bytes but one character.
            struct Entity { const char* name; const char* added; std::size_t chars; };
            static const Entity entities[] = {
                {"quot;", "\"", 1}, {"nbsp;", " ", 1}, {"lt;", "<", 1},       {"gt;", ">", 1},
                {"amp;", "&", 1},   {"ouml;", "o", 1}, {"ntilde;", "\xc3\xb1", 1}, {"ae", "ae", 2},
            };
            std::size_t next = i + 1;
            bool matched = false;
            for (const Entity& e : entities) {
                if (followedBy(text, next, e.name)) {
                    add(e.added, e.chars);
                    next += std::char_traits<char>::length(e.name);
                    matched = true;
                    break;
                }
            }
            if (!matched && next < n) {
                // A vowel (or c, y) right after the "&" stays, in lower case: "&Eacute;" -> "eacute;".
                const char lower = base::toLowerAscii(text[next]);
                if (std::string_view("aeouicy").find(lower) != std::string_view::npos) {
                    add(std::string_view(&lower, 1), 1);
                    ++next;
                }
            }
            // Anything else: the "&" alone is dropped.
            i = next;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            line += c;
            ++lineChars;
            ++i;
        } else {
            // A character beyond ASCII is copied with all its bytes and counted once, so a flush
            // does not fall inside it.
            std::size_t next = i;
            base::utf8Next(text, next);
            add(text.substr(i, next - i), 1);
            i = next;
        }
        // A step that adds several characters can carry the line past the length: it is written
        // all the same, so the rest of the text never piles up in one line.
        if (lineChars >= StrippedLineLength) {
            out += line;
            out += CRLF;
            line.clear();
            lineChars = 0;
        }
    }
    // The last line is written even when empty, so the result ends in CR LF; empty text gives just
    // that.
    out += line;
    out += CRLF;
    return out;
}

void StripActiveDocument(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    ui::Form2* doc = ActiveDocument(app);
    if (!mdi || !doc) return;
    const std::string text = doc->RichTextBox1.text();
    forms::CommonDialog& cd = mdi->CommonDialog1;
    // With CancelError set, cancelling raises an error, which tryStep below turns into false.
    cd.CancelError = true;
    cd.DialogTitle = "Save Stripped File As...";
    cd.Flags = forms::cdl::OverwritePrompt;
    cd.FileName.clear();
    cd.Filter = StripFilter;
    // The index counts from 1, so 2 preselects the text files.
    cd.FilterIndex = 2;
    if (!tryStep([&] { cd.ShowSave(); }) || cd.FileName.empty()) {
        focusEditor(app);
        return;
    }
    const std::string path = cd.FileName;
    if (sameFile(path, doc->caption())) {
        app.MsgBox("The stripped text cannot replace the document itself.");
        focusEditor(app);
        return;
    }
    // Written whole to a temporary file and renamed over, so a failure leaves an old file as it was.
    const bool written = tryStep([&] {
        // The atomic write replaces the file instead of opening it, so the read-only mark is
        // tested here and raised as an error that leads to the same message as a failed write.
        if (base::isReadOnlyFile(path)) throw base::RuntimeError(forms::err::PathFileAccess);
        base::writeFileBytesAtomic(path, StripHtml(text));
    });
    if (!written) {
        app.MsgBox("Error encountered while trying to open file.", forms::mb::Exclamation, "Open Error");
        focusEditor(app);
        return;
    }
    const int answer = app.MsgBox(
        "Current Active Document has been stripped of its HTML code.  Would you like to view the stripped file?",
        forms::mb::YesNo, "HTML Stripper");
    if (answer == forms::mb::Yes)
        OpenDocument(app, path);
    else
        focusEditor(app);
}

// ---------------------------------------------------------------------------------------------
// Text to table or list

std::string TextToTable(std::string_view selection, std::string_view delimiter) {
    // One character is compared at a time: a longer delimiter never matches.
    const bool splits = !delimiter.empty() && base::utf8Length(delimiter) == 1;
    std::string out = "<TABLE>";
    out += CRLF;
    // Each line becomes a row and each piece between delimiters a cell, empty ones included:
    // "a,,b" with "," gives three cells, the middle one empty. A line without the delimiter is a
    // single cell.
    for (std::string_view line : selectedLines(selection)) {
        out += "\t<TR>";
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = splits ? line.find(delimiter, start) : std::string_view::npos;
            out += CRLF;
            out += "\t\t<TD>";
            out += line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            out += "</TD>";
            if (end == std::string_view::npos) break;
            // Steps over the delimiter by its bytes, since one character can take more than one.
            start = end + delimiter.size();
        }
        out += "</TR>";
        out += CRLF;
    }
    out += "</TABLE>";
    return out;
}

std::string TextToList(std::string_view selection) {
    // The break goes before each item, so "a" and "b" give "<UL>", "<LI>a", "<LI>b" and "</UL>" on
    // four lines; an empty selection gives only the two outer lines.
    std::string out = "<UL>";
    for (std::string_view line : selectedLines(selection)) {
        out += CRLF;
        out += "<LI>";
        out += line;
    }
    out += CRLF;
    out += "</UL>";
    return out;
}

namespace ui {

forms::FormRef<Convert> ConvertRef(App& app) {
    return forms::FormRef<Convert>([&app] { return std::make_unique<Convert>(app); });
}

Convert::Convert(App& a) : forms::Form(*a.runtime, "Convert"), app(a) {
    setCaption("Convert to HTML");
    setBorderStyle(FixedDialog);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    move(0, 0, 8190, 3990);
    setHelpContextID(ConvertHelpTopic);

    Frame1.setCaption("Convert to Table");
    Frame1.move(120, 120, 4455, 2295);
    Frame1.setTabIndex(0);
    struct Option { forms::SSOption* option; const char* caption; const char* example; forms::Label* label; };
    const Option options[] = {
        {&SSOption1, "Space Delimited", "Dog Cat Mouse", &Label3},
        {&SSOption2, "Tab Delimited", "Dog       Cat       Mouse", &Label4},
        {&SSOption3, "Comma Delimited", "Dog, Cat, Mouse", &Label5},
    };
    Label2.setContainer(&Frame1);
    Label2.setCaption("Example");
    Label2.move(2400, 300, 1935, 255);
    // The three rows land at 600, 960 and 1320, which leaves 1680 for the user-defined delimiter.
    // The tab counter goes on after the loop, so the tab order follows the order of the code.
    int top = 600;
    int tab = 1;
    for (const Option& o : options) {
        o.option->setContainer(&Frame1);
        o.option->setCaption(o.caption);
        o.option->move(240, top, 2055, 255);
        o.option->setTabIndex(tab++);
        o.label->setContainer(&Frame1);
        o.label->setCaption(o.example);
        o.label->move(2400, top, 1935, 255);
        o.option->onClick = [this] { TableOption_Click(); };
        top += 360;
    }
    Label1.setContainer(&Frame1);
    Label1.setCaption("User Defined Delimiter");
    Label1.move(240, 1680, 2115, 255);
    Text1.setContainer(&Frame1);
    Text1.move(2400, 1620, 855, 315);
    Text1.setTabIndex(tab++);

    Frame2.setCaption("Convert to List");
    Frame2.move(4695, 120, 3255, 855);
    Frame2.setTabIndex(tab++);
    SSOption4.setContainer(&Frame2);
    SSOption4.setCaption("Convert Selected Text to List");
    SSOption4.move(120, 360, 3015, 255);
    SSOption4.setTabIndex(tab++);

    Command1.setCaption("&OK");
    Command1.move(4695, 1200, 1155, 375);
    Command1.setDefault(true);
    Command1.setTabIndex(tab++);
    Command2.setCaption("&Cancel");
    Command2.move(6795, 1200, 1155, 375);
    Command2.setCancel(true);
    Command2.setTabIndex(tab++);
    SSCommand1.setCaption("?");
    SSCommand1.setToolTipText("Help");
    SSCommand1.move(4695, 1740, 375, 375);
    SSCommand1.setTabIndex(tab++);

    Label6.setCaption(
        "You can convert selected text into HTML Lists or Tables.  For Tables, choose the appropriate delimiting "
        "character if the table items are separated by spaces, tabs, commas.  For Lists, choose the \"Convert to "
        "List\" option button.");
    Label6.setWordWrap(true);
    Label6.move(120, 2580, 7830, 855);

    onLoad = [this] { Form_Load(); };
    SSOption4.onClick = [this] { SSOption4_Click(); };
    Text1.onChange = [this] { Text1_Change(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    SSCommand1.onClick = [this] { SSCommand1_Click(); };
}

void Convert::Form_Load() { tryStep([&] { CenterOnScreen(); }); }

// The options sit in two frames but act as one group.
void Convert::TableOption_Click() {
    tryStep([&] { SSOption4.setValue(false); });
    tryStep([&] { Text1.setText(""); });
}

// Command1_Click heeds the list choice only when the delimiter comes out empty, hence both the
// table options and the text box are cleared.
void Convert::SSOption4_Click() {
    for (forms::SSOption* o : {&SSOption1, &SSOption2, &SSOption3}) tryStep([&] { o->setValue(false); });
    tryStep([&] { Text1.setText(""); });
}

// A typed delimiter stands for itself: no option is chosen with it.
void Convert::Text1_Change() {
    for (forms::SSOption* o : {&SSOption1, &SSOption2, &SSOption3, &SSOption4}) tryStep([&] { o->setValue(false); });
}

void Convert::Command1_Click() {
    std::string delimiter;
    // A chosen table option wins over typed text, and the list option is looked at last. With no
    // choice at all the dialog stays open after the message.
    if (SSOption1.value())
        delimiter = " ";
    else if (SSOption2.value())
        delimiter = "\t";
    else if (SSOption3.value())
        delimiter = ",";
    else
        delimiter = Text1.text();
    const bool list = delimiter.empty() && SSOption4.value();
    if (delimiter.empty() && !list) {
        app.MsgBox("Select an Option.");
        return;
    }
    if (forms::RichTextBox* editor = ActiveEditor(app)) {
        const std::string selection = editor->selText();
        tryStep([&] { editor->setSelText(list ? TextToList(selection) : TextToTable(selection, delimiter)); });
    }
    // The dialog is shown modally, so it is closed before the editor is given the focus.
    Unload();
    focusEditor(app);
}

void Convert::Command2_Click() {
    Unload();
    focusEditor(app);
}

// Help is asked for by a simulated F1 key press, which relies on the help topic set in the
// constructor.
void Convert::SSCommand1_Click() { tryStep([&] { app.runtime->SendKeys("{F1}"); }); }

} // namespace ui

// ---------------------------------------------------------------------------------------------

void wireTextTools(ui::Form2& w) {
    App& app = w.app;
    w.HTMLStrip.onClick = [&app] { StripActiveDocument(app); };
    // The three items open the same dialog, modally, and only when there is an active document to
    // receive the result.
    for (forms::Menu* item : {&w.mnuListCnvrt, &w.TblCnvrt, &w.HTMLCnvrt})
        item->onClick = [&app] {
            if (!ActiveDocument(app)) return;
            tryStep([&] { app.Convert().Show(1); });
        };
    w.mnuSpellCheck.onClick = [&w] { SpellCheck(w); };
}

} // namespace ardentine
