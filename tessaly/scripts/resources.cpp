/*
 * Turns stored sample ids into titles and text, and puts that text into the active document. The
 * bytes go from the built-in table to one temporary file, are read back, have their line ends
 * evened out and then replace the editor's selection. Errors are caught and shown where they
 * occur, and an empty string tells the next caller to stop. Since the calls share a single
 * temporary file, each one overwrites what the former left there.
 */
#include "tessaly/scripts/resources.h"

#include <filesystem>
#include "base/error.h"
#include "base/textfile.h"
#include "forms/runtime.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/tags/modrtfmanipulate.h"

namespace tessaly {

namespace {
constexpr int ResourceNotFound = 326;
// The file number the messages quote: the one file the routines open.
constexpr const char* FileNumber = "1";

// Closes the special-character palette before the message box opens.
int ok(App& app, const std::string& prompt, int buttons = forms::mb::OKOnly) {
    unloadSpecChar(app);
    return app.runtime->MsgBox(prompt, buttons, "");
}

// For an unknown id 999 this gives "326 Resource with identifier '999' not found", which the
// callers put between their own prefix and a file number.
std::string failureText(const base::RuntimeError& e) {
    return std::to_string(e.number) + " " + e.description;
}

// The file's lines (ending at CR or CR LF), each followed by CR LF, up to the first zero byte:
// the padding the resource was stored with.
std::string linesOf(std::string_view bytes) {
    // Without a zero byte, find gives npos and the whole text is kept.
    bytes = bytes.substr(0, bytes.find('\0'));
    std::string text;
    text.reserve(bytes.size() + 2);
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t cr = bytes.find('\r', start);
        // A last line without CR gets its line end here: "a", CR, LF, "b" becomes two lines that
        // both end in CR LF. A text already ending in CR LF gains no extra line.
        if (cr == std::string_view::npos) {
            text.append(bytes.substr(start));
            text.append("\r\n");
            break;
        }
        text.append(bytes.substr(start, cr - start));
        text.append("\r\n");
        start = cr + 1;
        // The LF of a CR LF pair is skipped; a lone LF is no line end here and stays within its
        // line.
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    // Text that is not valid UTF-8 is read as code page 1252: a single byte E9 for é becomes the
    // two bytes C3 A9.
    return base::isValidUtf8(text) ? text : base::cp1252ToUtf8(text);
}

// The box belongs to its document, so the pointer is good only while that window exists.
forms::RichTextBox* activeEditorBox(App& app) {
    if (!IsEditorActive(app)) return nullptr;
    ui::frmEditor* doc = ActiveDocument(app);
    return doc ? &doc->txtEditor : nullptr;
}
} // namespace

namespace scripts {
// The view points straight at the built-in bytes, so nothing is copied or has to be freed. The
// type must be exactly "TEXT"; another type ends in the same error as an unknown id.
std::string_view LoadResData(int id, const std::string& type) {
    if (type == "TEXT")
        for (int i = 0; i < StoredResourceCount; ++i)
            if (StoredResources[i].id == id)
                return {reinterpret_cast<const char*>(StoredResources[i].bytes), StoredResources[i].size};
    throw base::RuntimeError(ResourceNotFound, "Resource with identifier '" + std::to_string(id) + "' not found");
}
} // namespace scripts

std::string GetScriptTitle(long id) {
    static const char* const java[] = {
        "Random Ad Space - N", "Scrolling Banner", "Background Change - N", "Clock", "Confirm",
        "Last Date Modified", "MouseOver on Status Bar", "Status Bar Message", "Frame On - Frame Off",
        "Goto Listbox", "Fade Text", "Button Change on Mouseover - N", "Button Change on click - N", "E-Mail",
        "Notepad", "Scrolling Button", "Greetings with Time and Date", "Opens a Separate Window - N",
        "How the User Got to Your Page", "Changes images - N", "Link Alert", "Link Banner", "Link Without Click",
        "Navigation", "Random Alert", "Slide Scroll", "Roll Scroll", "Text Slideshow", "OnOff Screen",
        "Horizontal Scroll - N", "Bounce Status", "Browser Jump", "Click News", "Double List - N",
        "Good Bye Message", "Current date and time", "Image Form", "Password", "Random Sound", "Current Time"};
    static const char* const vb[] = {"Control IE",       "Menu Drop Down",           "Date and Time",
                                     "Show Users Desktop", "Fade In Background Color", "Change Background Color",
                                     "Digital Clock",    "Fade Text",                "Scroll",
                                     "Make a cookie"};
    static const char* const snippets[] = {"Use Fonts in Style Sheet", "Page Forwarding",     "Mouse Over",
                                           "Style Sheets",             "Layering Two Images", "Build a Simple Frame",
                                           "View Source",              "Display your Harddrive", "Image Mapping",
                                           "One Hot Little Button",    "Include Sounds",      "Include Two Backgrounds"};
    // The position in the table is the id less the first id of its range: 205 gives vb[4], "Fade
    // In Background Color". Titles must stay in id order, and each table needs as many entries as
    // its range has ids, or the index runs past the end.
    if (id >= FirstJavaScript && id <= LastJavaScript) return java[id - FirstJavaScript];
    if (id >= FirstVBScript && id <= LastVBScript) return vb[id - FirstVBScript];
    if (id >= FirstSnippet && id <= LastSnippet) return snippets[id - FirstSnippet];
    return {};
}

std::string TempResourceFile(App& app) { return app.modMain.gsAppPath + "~tmp.tmp"; }

bool SaveResItemToFile(App& app, int id, const std::string& type, const std::string& path) {
    base::RuntimeError failure(0, std::string());
    const bool written = base::tryStep([&] {
        // Looked up before the old file is removed, so an unknown id leaves that file untouched.
        const std::string_view bytes = scripts::LoadResData(id, type);
        // A file that cannot be replaced fails the write below with its own error.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        base::writeFileBytesAtomic(path, bytes, false);
    }, failure);
    if (!written) {
        ok(app, "SaveResItemToFile Failed " + failureText(failure) + " " + FileNumber);
        return false;
    }
    unloadSpecChar(app);
    return true;
}

std::string GetResourceItemText(App& app, int id) {
    const std::string path = TempResourceFile(app);
    // A failure here brings two messages: one from SaveResItemToFile with the cause, then this
    // one.
    if (!SaveResItemToFile(app, id, "TEXT", path)) {
        ok(app, "GetResourceItemText_err: SaveResItemToFile Returned False");
        return {};
    }
    base::RuntimeError failure(0, std::string());
    std::string text;
    if (!base::tryStep([&] { text = linesOf(base::readFileBytes(path)); }, failure)) {
        ok(app, "GetResourceItemText_err: " + failureText(failure) + " " + FileNumber);
        return {};
    }
    return text;
}

// An empty text is a failure already reported: the selection is left as it is.
void InsertScript(App& app, int id) {
    base::tryStep([&] {
        forms::RichTextBox* box = activeEditorBox(app);
        if (!box) return;
        const std::string text = GetResourceItemText(app, id);
        if (text.empty()) return;
        box->setSelText(text);
        // Colouring follows the insertion, so that the new text is there to be coloured.
        if (app.modMain.gbHighlightTags) HighlightTags(app, *box);
        box->SetFocus();
    });
}

// Unlike InsertScript, it reports a missing editor and errors of its own, and clears the temporary
// file away afterwards.
void InsertResourceItem(App& app, int id) {
    base::RuntimeError failure(0, std::string());
    const bool done = base::tryStep([&] {
        if (forms::RichTextBox* box = activeEditorBox(app)) {
            box->SetFocus();
            const std::string text = GetResourceItemText(app, id);
            if (!text.empty()) box->setSelText(text);
        } else {
            ok(app, "There is no active editor open.", forms::mb::Information);
        }
        // Runs with or without an editor; the error code keeps a failed removal from becoming a
        // failure of the insertion.
        std::error_code ec;
        std::filesystem::remove(TempResourceFile(app), ec);
    }, failure);
    if (!done) ok(app, "InsertResourceItem" + failureText(failure) + " 0");
}

} // namespace tessaly
