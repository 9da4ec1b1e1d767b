#pragma once
// The dialogs the tag commands open that are built apart from the tag library: the font dialog
// (frmFont), the comment dialog (frmComment) and the horizontal-rule dialog (frmHorizontalRule).
// Each caller goes through one function here.
#include <string>

namespace tessaly {

class App;

// What the font dialog leaves for its caller.
struct FontChoice {
    std::string pFontName;            // empty: no face
    bool pFontBold = false;
    bool pFontItalic = false;
    bool pFontStrikeThru = false;
    bool pFontUnderLine = false;
    int pFontSize = 0;                // points; 0: no size
    long pFontColor = -1;             // -1: no colour
    bool bCancel = true;
};

// The font tag ("Insert Font Tag") or the editor font ("Choose Editor Text Font": face and size
// only).
enum class FontDialogUse { FontTag, EditorFont };

// Shown modally. Closing it with the close box counts as Cancel.
FontChoice ShowFontDialog(App& app, FontDialogUse use);
void ShowCommentDialog(App& app);
void ShowHorizontalRuleDialog(App& app);

} // namespace tessaly
