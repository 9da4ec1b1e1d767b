#pragma once
// The tag commands as data: one row per menu item of the document window and per tag button of
// the main window. A row names its control, the caption it shows, the tags it writes and the kind
// of command, so one routine runs them all.
#include <string_view>
#include <vector>

namespace ardentine {
class App;

enum class TagCommandKind {
    Wrap,         // OpenTag and CloseTag, then WrapSelectionInTags
    Single,       // OpenTag, then InsertSingleTag
    Dialog,       // shows the dialog form modally
    FormPreset,   // FormElementPreset = the row's openTag, then the dialog form
};

struct TagCommandRow {
    const char* control;    // menu item or button name
    int index;              // element of a menu or control array; -1 for a single one
    const char* caption;    // menu caption, or the button's face ("" for a picture button)
    const char* openTag;    // also the element type of a FormPreset row
    const char* closeTag;
    TagCommandKind kind;
    const char* dialog;     // the form a Dialog or FormPreset row shows, else ""
    bool hidesTip;          // buttons: hides the tool-tip box and stops its timer first
};

// The document window's tag menu items (menus "&Insert HTML", "Fo&rmat", "&View",
// "&HTML Extensions"). The headings, BaseFont, JavaScript and Repeat items write their own text
// and are not rows.
const std::vector<TagCommandRow>& MenuTagCommands();
// The main window's tag buttons on the six tab pages and the dialog buttons of tool-bar row 2.
// The custom buttons, the colour picker and Refresh Tag Colors are not rows.
const std::vector<TagCommandRow>& ButtonTagCommands();

// Shows a tag dialog modally. Null while that dialog is not part of the program yet: its menu
// items and buttons then stay disabled.
using TagDialogOpener = void (*)(App&);
TagDialogOpener FindTagDialog(std::string_view form);

} // namespace ardentine
