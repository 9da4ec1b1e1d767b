/*
 * Trims the menus of the active document window to suit the user's menu level. ApplyMenuLevel
 * chooses a set from the stored level, and each set hands its item names to hide, which looks them
 * up in the window. Nothing here makes an item visible again, so the effects add up: items hidden
 * by one level stay hidden when another is applied to the same window.
 */
#include "ardentine/editor/menulevels.h"

#include <initializer_list>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine {

namespace {
// Hides items of the active document window by name; a missing window or item is skipped.
void hide(App& app, std::initializer_list<const char*> names) {
    // Only the window active at this moment is changed; other open windows keep their menus.
    ui::Form2* doc = ActiveDocument(app);
    if (!doc) return;
    for (const char* name : names)
        if (forms::Menu* m = doc->findMenu(name)) base::tryStep([&] { m->setVisible(false); });
}
} // namespace

void ApplyBeginnerMenus(App& app) {
    hide(app, {"mnuBanner", "BASE", "ISINDEX", "LINK", "NEXTID", "mnuAlignP", "mnuByline", "Listing", "mnuLit",
               "Pre", "mnuAbbrev", "mnuAcronym", "mnuArg", "mnuAuthor", "CITE", "mnuCode", "mnuCredit", "DFN",
               "mnuDeleteText", "mnuFootNote", "mnuInlineQuote", "mnuInsertText", "mnuKBD", "mnuPerson", "SAMP",
               "VAR", "mnuStrikethru", "mnuSUB", "mnuSUP", "mnuForm", "mnuFrameMaker", "mnuTable", "mnuNSHR",
               "mnuUsemap", "mnuLineBreak", "mnuNoBreak", "mnuWordBreak", "sep14", "mnuIEtags", "sep15",
               "mnuJavaTags"});
}

void ApplyIntermediateMenus(App& app) {
    // Unlike the beginner set, this keeps mnuForm, mnuTable, mnuNSHR and mnuIEtags, and with the
    // last its separator sep14.
    hide(app, {"mnuBanner", "BASE", "ISINDEX", "LINK", "NEXTID", "mnuByline", "Listing", "mnuLit", "mnuAbbrev",
               "mnuAcronym", "mnuArg", "mnuAuthor", "mnuCredit", "DFN", "mnuDeleteText", "mnuFootNote",
               "mnuInlineQuote", "mnuInsertText", "mnuPerson", "mnuStrikethru", "mnuFrameMaker", "mnuUsemap",
               "mnuNoBreak", "mnuWordBreak", "sep15", "mnuJavaTags"});
}

void ApplyAdvancedMenus(App&) {}

void HideRarelyUsedTags(App& app) {
    hide(app, {"mnuBanner", "BASE", "ISINDEX", "LINK", "NEXTID", "mnuByline", "Listing", "mnuLit", "mnuAbbrev",
               "mnuAcronym", "mnuArg", "mnuAuthor", "CITE", "mnuCode", "mnuCredit", "DFN", "mnuDeleteText",
               "mnuFootNote", "mnuInlineQuote", "mnuInsertText", "mnuKBD", "mnuPerson", "SAMP", "VAR"});
}

void ApplyCustomMenus(App& app) {
    const Settings& s = app.settings;
    // Only the exact text "off" hides a group, so an empty or unknown switch leaves its items
    // visible.
    if (s.MenuHtml3 == "off") HideRarelyUsedTags(app);
    if (s.MenuStructure == "off") hide(app, {"HeadElements"});
    if (s.MenuForms == "off") hide(app, {"mnuForm"});
    if (s.MenuTables == "off") hide(app, {"mnuTable"});
    if (s.MenuNetscape == "off") hide(app, {"mnuNSHR", "mnuLineBreak", "mnuNoBreak", "mnuWordBreak"});
    if (s.MenuIE == "off") hide(app, {"mnuIEtags", "sep14"});
    if (s.MenuJava == "off") hide(app, {"mnuJavaTags", "sep15"});
}

void ApplyMenuLevel(App& app) {
    // A level that matches no branch, say "expert", hides nothing, which gives the same menus as
    // advanced.
    const std::string& level = app.settings.MenuLevel;
    if (base::equalsNoCase(level, "beginner")) ApplyBeginnerMenus(app);
    else if (base::equalsNoCase(level, "intermediate")) ApplyIntermediateMenus(app);
    else if (base::equalsNoCase(level, "advanced") || level.empty()) ApplyAdvancedMenus(app);
    else if (base::equalsNoCase(level, "custom")) ApplyCustomMenus(app);
}

} // namespace ardentine
