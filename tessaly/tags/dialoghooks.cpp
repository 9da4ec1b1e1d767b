/*
 * Runs the dialogs behind the tag commands and hands the font dialog's result back as a plain
 * FontChoice, so callers never hold the form; a hook in modTags, when set, takes the font form's
 * place.
 */
#include "tessaly/tags/dialoghooks.h"

#include "tessaly/app.h"
#include "tessaly/dialogs/frmfont.h"
#include "tessaly/dialogs/tagdialogs.h"

namespace tessaly {

FontChoice ShowFontDialog(App& app, FontDialogUse use) {
    FontChoice choice;
    if (app.modTags.fontDialog) {
        app.modTags.fontDialog(app, choice, use);
        return choice;
    }
    ui::frmFont& dlg = app.runtime->newForm<ui::frmFont>(app);
    if (use == FontDialogUse::EditorFont) dlg.UseForEditorFont();
    dlg.Show(true);
    choice.pFontName = dlg.pFontName;
    choice.pFontBold = dlg.pFontBold;
    choice.pFontItalic = dlg.pFontItalic;
    choice.pFontStrikeThru = dlg.pFontStrikeThru;
    choice.pFontUnderLine = dlg.pFontUnderLine;
    choice.pFontSize = dlg.pFontSize;
    choice.pFontColor = dlg.pFontColor;
    // OK hides the dialog; Cancel and the close box unload it.
    choice.bCancel = dlg.bCancel || !dlg.loaded();
    // Comes after bCancel is worked out, because a form already unloaded at that point counts as
    // cancelled.
    if (dlg.loaded()) dlg.Unload();
    return choice;
}

void ShowCommentDialog(App& app) { dialogs::ShowTagDialog(app, "frmComment"); }

void ShowHorizontalRuleDialog(App& app) { dialogs::ShowTagDialog(app, "frmHorizontalRule"); }

} // namespace tessaly
