/*
 * Opens the preferences dialog from the menus and turns what it shows into stored settings. Both
 * save routines read the controls of the loaded form and do nothing without it. Most values come
 * straight from a control; the colours and the custom menu values come from app.settings, which
 * has to be up to date by then. A key is written in a tryStep of its own, so one that fails does
 * not keep the following ones from being written.
 */
#include "ardentine/editor/preferences.h"

#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/optionsform.h"
#include "ardentine/editor/settings.h"
#include "base/error.h"

namespace ardentine {

using base::tryStep;

void ShowPreferences(App& app) { tryStep([&] { app.OptionsFrm().Show(true); }); }

// Settings are const here: this routine passes values to SaveSetting and does not itself change a
// field of app.settings.
void SaveOptions(App& app) {
    ui::OptionsFrm* f = app.OptionsFrm.ifLoaded();
    if (!f) return;
    const Settings& s = app.settings;
    auto save = [&](const char* section, const char* key, const std::string& value) {
        tryStep([&] { app.SaveSetting(section, key, value); });
    };
    // Boxes are stored as typed; an empty box keeps the stored value.
    auto text = [&](const char* section, const char* key, const std::string& value) {
        if (!value.empty()) save(section, key, value);
    };
    // Just the value 1 counts as ticked; a box in another state is saved as if it were clear.
    auto ticked = [](const forms::CheckBox& box) { return box.value() == 1; };
    // Colours are stored as decimal text, so a colour of 255 becomes "255".
    auto colour = [](forms::Color c) { return std::to_string(c); };

    text("Directory", "WorkingDirectory", f->Text1.text());
    text("Directory", "ImageDirectory", f->Text6.text());
    text("Font", "FontName", f->Combo3.text());
    text("Font", "FontSize", f->Text5.text());
    text("Apps", "Browser", f->Text4.text());
    text("Apps", "Browser2", f->Text9.text());
    text("Apps", "ImageMapper", f->Text8.text());
    text("Apps", "FTPClient", f->Text10.text());
    text("Apps", "PrinterProgram", f->Text7.text());
    save("Miscellaneous", "TipOfTheDay", ticked(f->Check4) ? "on" : "off");
    text("Font", "HTMLTagFont", f->Combo1.text());
    // A colour is stored only with its switch on; a switch turned off keeps its colour.
    save("ColoredTags", "ColorTags", ticked(f->Check5) ? "on" : "off");
    if (ticked(f->Check5)) save("ColoredTags", "HTMLTagColor", colour(s.TagColor));
    save("ColoredTags", "QuoteColorTags", ticked(f->Check1) ? "on" : "off");
    if (ticked(f->Check1)) save("ColoredTags", "QuoteTagColor", colour(s.QuotesColor));
    save("ColoredTags", "TableColorTags", ticked(f->Check2) ? "on" : "off");
    if (ticked(f->Check2)) save("ColoredTags", "TableTagColor", colour(s.TableTagsColor));
    save("ColoredTags", "CommentColorTags", ticked(f->Check10) ? "on" : "off");
    if (ticked(f->Check10)) {
        save("ColoredTags", "CommentTagColor", colour(s.CommentsColor));
        save("ColoredTags", "CommentTagItalic", ticked(f->Check11) ? "on" : "off");
    }
    save("Miscellaneous", "WordWrap", ticked(f->Check6) ? "on" : "off");
    save("Miscellaneous", "BeginnerTableWizard", ticked(f->Check7) ? "on" : "off");
    save("Miscellaneous", "TagCase", ticked(f->Check8) ? "upper" : "lower");
    // These four keys hold "1" or "0" instead of "on" or "off"; whatever reads a key has to expect
    // the same spelling.
    save("Miscellaneous", "BlankNewDoc", ticked(f->Check9) ? "1" : "0");
    save("Miscellaneous", "ShowPageProps", ticked(f->Check12) ? "1" : "0");
    save("Miscellaneous", "StartNewDoc", ticked(f->Check13) ? "1" : "0");
    save("Miscellaneous", "RTFCascaded", ticked(f->Check14) ? "1" : "0");
    // Inverted: a ticked Check3 turns the menu off.
    save("Menu", "HTML3Menu", ticked(f->Check3) ? "off" : "on");
}

// Updates MenuLevel in app.settings first, then stores from there, unlike SaveOptions.
void SaveMenuSystemOptions(App& app) {
    ui::OptionsFrm* f = app.OptionsFrm.ifLoaded();
    if (!f) return;
    Settings& s = app.settings;
    auto save = [&](const char* key, const std::string& value) {
        tryStep([&] { app.SaveSetting("Menu", key, value); });
    };
    // With no option chosen, MenuLevel keeps its earlier value, and that value is stored again
    // below.
    if (f->Option6.value()) s.MenuLevel = "beginner";
    else if (f->Option5.value()) s.MenuLevel = "intermediate";
    else if (f->Option3.value()) s.MenuLevel = "advanced";
    else if (f->Option4.value()) s.MenuLevel = "custom";
    // At the other levels the stored custom values stay as they are, so a later return to "custom"
    // can find them.
    if (s.MenuLevel == "custom") {
        save("HTML3Menu", s.MenuHtml3);
        save("StructMenu", s.MenuStructure);
        save("AnchorMenu", s.MenuAnchors);
        save("FormsMenu", s.MenuForms);
        save("TablesMenu", s.MenuTables);
        save("NetscapeMenu", s.MenuNetscape);
        save("IEMenu", s.MenuIE);
        save("JavaMenu", s.MenuJava);
    }
    save("MenuSystem", s.MenuLevel);
    // The box decides the stored HTML3Menu at every level.
    save("HTML3Menu", f->Check3.value() == 1 ? "off" : "on");
}

void wirePreferenceCommands(ui::Form2& window) {
    App& app = window.app;
    window.mnuPrefs.onClick = [&app] { ShowPreferences(app); };
}

void wirePreferenceCommands(ui::MDIForm1& main) {
    App& app = main.app;
    main.mnuPrefs.onClick = [&app] { ShowPreferences(app); };
}

} // namespace ardentine
