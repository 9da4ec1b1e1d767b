/*
 * Fills two pick lists from data files and puts the row that is double-clicked, or chosen with
 * Enter, in place of the active document's selection. Reading and parsing are kept apart from the
 * windows: SpecCharEntry turns one line into one row, and ReadWebTVText sorts a whole text into
 * tags and attributes. Each window wires its handlers in its constructor, fills its lists in
 * Form_Load and unloads itself if that fails. Placement is restored on load and saved on unload.
 */
#include "tessaly/dialogs/frmspecchar.h"

#include "base/error.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/utilities.h"
#include "tessaly/documents/frmeditor.h"

namespace tessaly {

namespace {

// The data files are ours and UTF-8; one written by hand in Windows-1252 reads as well.
std::string readDataFile(const std::string& path) {
    const std::string bytes = base::readFileBytes(path, 4u * 1024u * 1024u);
    // The UTF-8 test comes first because decoding real UTF-8 as Windows-1252 would split each
    // accented letter in two. The byte pair C3 A9 stays as it is, while a lone E9 is not valid
    // UTF-8 and gets converted.
    return base::isValidUtf8(bytes) ? bytes : base::cp1252ToUtf8(bytes);
}

// The windows have no cancel button: Escape closes them for the keyboard's user.
void closeOnEscape(forms::Form& form) {
    form.setKeyPreview(true);
    // The handler holds the form by reference and is stored in that same form. The key is cleared
    // before Unload, so nothing is touched once the form starts to close.
    form.onKeyDown = [&form](int& key, int) {
        if (key != forms::key::Escape) return;
        key = 0;
        form.Unload();
    };
}

// A double-click puts the row's text in place of the document's selection.
void insertIntoDocument(App& app, const std::string& text) {
    // Without an active editor the double-click does nothing and the window stays open.
    if (!IsEditorActive(app)) return;
    if (forms::RichTextBox* box = ActiveEditor(app)) box->setSelText(text);
}

} // namespace

// Expects a line of the shape number, semicolon, entity, description. From "160;&nbsp;Space" the
// semicolons are at 3 and 9, so six characters from position 4 give "&nbsp;" and the rest is
// "Space". The part before the first semicolon is dropped. With one semicolon or none the entity
// stays empty; a blank line gives no row.
std::optional<std::string> SpecCharEntry(const std::string& line) {
    if (base::Trim(line).empty()) return std::nullopt;
    std::string entity, description;
    const std::size_t first = line.find(';');
    if (first == std::string::npos) {
        description = line;
    } else {
        const std::size_t second = line.find(';', first + 1);
        if (second == std::string::npos) {
            description = line.substr(first + 1);
        } else {
            // The separator is the entity's own closing semicolon.
            entity = line.substr(first + 1, second - first);
            description = line.substr(second + 1);
        }
    }
    // These two entities get one tab less than the others. The count matters only for layout,
    // because the double-click cuts the row at its first tab.
    const bool wide = entity == "&emdash;" || entity == "&THORN;";
    return entity + (wide ? "\t\t" : "\t\t\t") + description;
}

// A trimmed line that starts with an opening angle bracket is a tag, and any other line that is
// not blank is an attribute. A repeated attribute is kept once, whatever its case; tags are not
// compared and may repeat.
WebTVLists ReadWebTVText(const std::string& text) {
    WebTVLists lists;
    for (const std::string& raw : base::splitLines(text)) {
        const std::string line = base::Trim(raw);
        if (line.empty()) continue;
        if (line[0] == '<') {
            lists.tags.push_back(line);
            continue;
        }
        bool taken = false;
        for (const std::string& a : lists.attributes)
            if (base::startsWithNoCase(a, line)) taken = true;
        if (!taken) lists.attributes.push_back(line);
    }
    return lists;
}

void ShowSpecChar(App& app) { app.runtime->newForm<ui::frmSpecChar>(app).Show(true); }
void ShowWebTV(App& app) { app.runtime->newForm<ui::frmWebTV>(app).Show(true); }

namespace ui {

// ------------------------------------------------------------------ special characters

frmSpecChar::frmSpecChar(App& a) : forms::Form(*a.runtime, "frmSpecChar"), app(a) {
    setCaption("Special Characters");
    move(0, 0, 7500, 5220);
    setBorderStyle(2);
    showInTaskbar = false;
    lblPrompt.setCaption("Double-Click the tag for the special character to insert it in your web page");
    lblPrompt.setWordWrap(true);
    lblPrompt.move(120, 90, 7140, 435);
    lvwSpecChar.move(0, 600, 7380, 4230);
    lvwSpecChar.setToolTipText("Enter inserts the chosen character too");
    lvwSpecChar.onDblClick = [this] { lvwSpecChar_DblClick(); };
    lvwSpecChar.onKeyDown = [this](int& k, int s) { lvwSpecChar_KeyDown(k, s); };
    closeOnEscape(*this);
    onLoad = [this] { Form_Load(); };
    onResize = [this] { Form_Resize(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmSpecChar::LoadItems(const std::string& sSpecCharFile) {
    // The file is read in full before the first row is added, so a failed read leaves the list
    // empty.
    const std::string text = readDataFile(sSpecCharFile);
    for (const std::string& line : base::splitLines(text))
        if (auto entry = SpecCharEntry(line)) lvwSpecChar.AddItem(*entry);
}

void frmSpecChar::Form_Load() {
    // Layout and placement are each tried on their own, so a failure in either still lets the list
    // be filled.
    base::tryStep([&] { lvwSpecChar.move(0, lvwSpecChar.top(), scaleWidth(), scaleHeight() - lvwSpecChar.top()); });
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
    const std::string file = app.modMain.gsAppPath + SpecCharFile;
    // Only a file that exists and loads without an error returns here. Every other case hides the
    // half-built window, reports the problem and unloads.
    if (PathExists(file) && base::tryStep([&] { LoadItems(file); })) return;
    Hide();
    app.runtime->MsgBox("Datafile for Special characters is missing, please reinstall", forms::mb::Critical,
                        "Unable to create list");
    Unload();
}

void frmSpecChar::Form_Resize() {
    base::tryStep([&] {
        // The left margin is repeated on the right: a width of 7380 with a margin of 120 gives
        // 7140. The floor of 0 keeps a very small window from asking for a negative size.
        lblPrompt.setWidth(std::max(0, scaleWidth() - 2 * lblPrompt.left()));
        lvwSpecChar.move(0, lvwSpecChar.top(), scaleWidth(), std::max(0, scaleHeight() - lvwSpecChar.top()));
    });
}

void frmSpecChar::Form_Unload(int&) { SaveFormPlacement(app, *this); }

void frmSpecChar::lvwSpecChar_DblClick() {
    const int i = lvwSpecChar.listIndex();
    if (i < 0) return;
    const std::string row = lvwSpecChar.list(i);
    // The entity is whatever SpecCharEntry put before the first tab, so the description never
    // reaches the document.
    insertIntoDocument(app, row.substr(0, row.find('\t')));
}

void frmSpecChar::lvwSpecChar_KeyDown(int& keyCode, int) {
    // The keyboard's double-click.
    if (keyCode == forms::key::Return) lvwSpecChar_DblClick();
}

// ------------------------------------------------------------------ WebTV

frmWebTV::frmWebTV(App& a) : forms::Form(*a.runtime, "frmWebTV"), app(a) {
    setCaption("Insert WebTV Tag or Attribute");
    move(0, 0, 7380, 5130);
    setBorderStyle(2);
    minButton = false;
    showInTaskbar = false;
    imgLogo.move(120, 120, 480, 480);
    lblPrompt.setCaption("Double-Click the tag or attribute to insert it in your web page");
    lblPrompt.setWordWrap(true);
    lblPrompt.move(720, 150, 6420, 435);
    lblTags.setCaption("&Tags");
    lblTags.move(120, 720, 1500, 255);
    lstTags.setSorted(true);
    lstTags.move(120, 990, 3420, 3600);
    lblAttributes.setCaption("&Attributes");
    lblAttributes.move(3720, 720, 1500, 255);
    lstAttributes.setSorted(true);
    lstAttributes.move(3720, 990, 3420, 3600);
    // Both lists share one handler. The pointer is captured by value, since the loop variable is
    // gone by the time a key or click arrives.
    for (forms::ListBox* list : {&lstTags, &lstAttributes}) {
        list->setToolTipText("Enter inserts the chosen entry too");
        list->onDblClick = [this, list] { list_DblClick(*list); };
        list->onKeyDown = [this, list](int& k, int) {
            if (k == forms::key::Return) list_DblClick(*list);
        };
    }
    closeOnEscape(*this);
    onLoad = [this] { Form_Load(); };
    onResize = [this] { Form_Resize(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

// The result tells Form_Load whether reading succeeded. Parsing finishes before either list is
// touched, and an empty file counts as success.
bool frmWebTV::LoadWebTVList() {
    return base::tryStep([&] {
        const WebTVLists lists = ReadWebTVText(readDataFile(app.modMain.gsAppPath + WebTVFile));
        for (const std::string& t : lists.tags) lstTags.AddItem(t);
        for (const std::string& a : lists.attributes) lstAttributes.AddItem(a);
    });
}

void frmWebTV::Form_Load() {
    // The logo is decoration: if the picture cannot be loaded, the window opens without it.
    base::tryStep([&] { imgLogo.setPicture(app.modMain.gsAppPath + "webtv.png"); });
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
    // A missing list opens nothing, silently.
    if (!LoadWebTVList()) Unload();
}

void frmWebTV::Form_Resize() {
    base::tryStep([&] {
        const int m = lstTags.left();
        // Two lists and three margins share the width, so w is half the width less one and a half
        // margins. With 7200 and m = 120, w is 3420; the second list starts at 240 + 3420 = 3660
        // and ends at 7080, leaving 120 on the right.
        const int w = std::max(0, static_cast<int>(scaleWidth() / 2.0 - 1.5 * m));
        const int h = std::max(0, scaleHeight() - lstTags.top() - m);
        lstTags.move(lstTags.left(), lstTags.top(), w, h);
        lstAttributes.move(2 * m + w, lstAttributes.top(), w, h);
        lblAttributes.setLeft(lstAttributes.left());
        lblPrompt.setWidth(std::max(0, scaleWidth() - lblPrompt.left() - 2 * imgLogo.left()));
    });
}

void frmWebTV::Form_Unload(int&) { SaveFormPlacement(app, *this); }

void frmWebTV::list_DblClick(forms::ListBox& list) {
    if (list.listIndex() < 0) return;
    insertIntoDocument(app, list.list(list.listIndex()));
}

} // namespace ui
} // namespace tessaly
