#include "tessaly/tags/dialoghooks.h"

#include "tessaly/app.h"
#include "tessaly/dispatcher/pending.h"

namespace tessaly {

FontChoice ShowFontDialog(App& app, FontDialogUse use) {
    FontChoice choice;
    if (app.modTags.fontDialog) {
        app.modTags.fontDialog(app, choice, use);
        return choice;
    }
    ShowDialog(app, "frmFont");
    return choice;
}

void ShowCommentDialog(App& app) { ShowDialog(app, "frmComment"); }

void ShowHorizontalRuleDialog(App& app) { ShowDialog(app, "frmHorizontalRule"); }

} // namespace tessaly
