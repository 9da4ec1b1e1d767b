/*
 * Refreshes the editor's settings from the per-user store, key by key, and passes the font and the
 * button captions on to the open windows. Each read runs in its own tryStep, so a failed read or
 * conversion leaves that field as it was and the load goes on. Small helpers turn the stored text
 * into switches, numbers and colours before anything is assigned. The order matters: the menu
 * switches depend on the menu level, and the screen's size replaces a window size of 0 read
 * earlier.
 */
#include "ardentine/editor/settings.h"

#include <cmath>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "forms/error.h"

namespace ardentine {

using base::tryStep;

// The comparison is exact, case included: with the on text "on", a stored "on" or "" gives 1,
// while "On" or "off" gives 0.
std::int16_t SwitchOnUnlessOther(const std::string& stored, const char* onText) {
    return (stored == onText || stored.empty()) ? 1 : 0;
}

namespace {
// The leading number of a text as a 16-bit integer; fails (Overflow) outside the range.
std::int16_t leading16(const std::string& text) {
    // CInt checks the range before the cast; the cast alone would turn 40000 into -25536.
    return static_cast<std::int16_t>(base::CInt(base::Val(text)));
}

// The leading number as a 32-bit integer; fails (Overflow) outside the range.
std::int32_t leading32(const std::string& text) {
    return static_cast<std::int32_t>(base::CLng(base::Val(text)));
}

// A colour text converted as a whole to a 32-bit number; a text that is not a number fails
// (type mismatch), so the colour keeps what it had.
forms::Color colourValue(const std::string& text) {
    // Val stops at the first character that is not part of a number, so without this check "12abc"
    // would pass as colour 12.
    if (!base::IsNumeric(text)) forms::raise(13, "Type mismatch");
    return static_cast<forms::Color>(base::CLng(base::Val(text)));
}
} // namespace

// Can run again at any time: a field whose read fails keeps the value of the previous load. With
// no active editor the font is only stored, and with no main window the captions are read but
// shown nowhere.
void LoadSettings(App& app) {
    Settings& s = app.settings;
    auto get = [&](const char* section, const char* key, const char* def) { return app.GetSetting(section, key, def); };
    forms::RichTextBox* editor = ActiveEditor(app);

    // 1. The editor font.
    tryStep([&] {
        // The name is stored before the editor is touched, so an error while setting the font does
        // not lose the setting.
        s.DocumentFontName = get("Font", "FontName", "MS Sans Serif");
        if (editor) SetEditorFont(*editor, s.DocumentFontName, std::nullopt, std::nullopt);
    });
    tryStep([&] {
        std::string size = get("Font", "FontSize", "10");
        // The editor gets the number as Val reads it, fraction included, while the setting holds a
        // 16-bit integer.
        if (editor) SetEditorFont(*editor, std::nullopt, base::Val(size), std::nullopt);
        s.DocumentFontSize = leading16(size);
    });
    // 2. Folders.
    // The design starts in "c:\": here that is the user's home folder.
    const std::string home = base::addSlash(base::homeFolder());
    tryStep([&] { s.WorkingFolder = get("Directory", "WorkingDirectory", home.c_str()); });
    tryStep([&] { s.ImageFolder = get("Directory", "ImageDirectory", home.c_str()); });
    // 3. Programs.
    tryStep([&] { s.Browser1Path = get("Apps", "Browser", NoPathChosen); });
    // The default "/" is one of the values ProgramNotChosen treats as no choice, so a missing key
    // and an unchosen program look the same.
    tryStep([&] { s.Browser2Path = get("Apps", "Browser2", NoPathChosen); });
    tryStep([&] { s.ImageMapperPath = get("Apps", "ImageMapper", NoPathChosen); });
    tryStep([&] { s.FtpClientPath = get("Apps", "FTPClient", NoPathChosen); });
    tryStep([&] { s.PrintProgramPath = get("Apps", "PrinterProgram", NoPathChosen); });
    // 4. The main window's place and size.
    tryStep([&] { s.WindowLeft = leading32(get("Window", "LeftXCoord", "0")); });
    // The key says Left, but its value is the window's top.
    tryStep([&] { s.WindowTop = leading32(get("Window", "LeftYCoord", "0")); });
    tryStep([&] { s.WindowWidth = leading32(get("Window", "WindowXSize", "5000")); });
    tryStep([&] { s.WindowHeight = leading32(get("Window", "WindowYSize", "5000")); });
    // 5. Switches.
    tryStep([&] { s.TipOfTheDayOn = SwitchOnUnlessOther(get("Miscellaneous", "TipOfTheDay", "on"), "on"); });
    tryStep([&] { s.TableWizardOn = SwitchOnUnlessOther(get("Miscellaneous", "BeginnerTableWizard", "on"), "on"); });
    tryStep([&] { s.TagsUpperCase = SwitchOnUnlessOther(get("Miscellaneous", "TagCase", "upper"), "upper"); });
    tryStep([&] {
        std::string v = get("Miscellaneous", "BlankNewDoc", "0");
        // The reverse of the other switches: only "0" or an empty text is off, so "2" or "off"
        // also turns it on.
        s.BlankNewDocOn = (v == "0" || v.empty()) ? 0 : 1;
    });
    // The on text is "1" here and in the next line, so a stored "on" counts as off.
    tryStep([&] { s.ShowPagePropsOn = SwitchOnUnlessOther(get("Miscellaneous", "ShowPageProps", "1"), "1"); });
    tryStep([&] { s.StartNewDocOn = SwitchOnUnlessOther(get("Miscellaneous", "StartNewDoc", "1"), "1"); });
    // Only an exact "1" turns this on; an empty text is off, unlike with SwitchOnUnlessOther.
    tryStep([&] { s.CascadeOpenedOn = get("Miscellaneous", "RTFCascaded", "0") == "1" ? 1 : 0; });
    // 6. Tag colouring.
    tryStep([&] { s.ColorTagsOn = SwitchOnUnlessOther(get("ColoredTags", "ColorTags", "on"), "on"); });
    tryStep([&] {
        std::string v = get("Font", "HTMLTagFont", "MS Sans Serif");
        // The default given to get covers a missing key; this covers a key stored with an empty
        // text.
        s.TagFontName = v.empty() ? "MS Sans Serif" : v;
    });
    // Reads one colour into the given field. The assignment comes after the conversion, so a text
    // such as "red" fails first and leaves the old colour, while an empty text takes the default.
    auto colour = [&](const char* key, const char* def, forms::Color& into) {
        tryStep([&] {
            std::string v = get("ColoredTags", key, def);
            into = v.empty() ? colourValue(def) : colourValue(v);
        });
    };
    colour("HTMLTagColor", "3277055", s.TagColor);
    tryStep([&] { s.ColorTableTagsOn = SwitchOnUnlessOther(get("ColoredTags", "TableColorTags", "on"), "on"); });
    colour("TableTagColor", "2793472", s.TableTagsColor);
    tryStep([&] { s.ColorQuotesOn = SwitchOnUnlessOther(get("ColoredTags", "QuoteColorTags", "on"), "on"); });
    colour("QuoteTagColor", "16711680", s.QuotesColor);
    tryStep([&] { s.ColorCommentsOn = SwitchOnUnlessOther(get("ColoredTags", "CommentColorTags", "on"), "on"); });
    colour("CommentTagColor", "10526880", s.CommentsColor);
    tryStep([&] { s.CommentsItalicOn = SwitchOnUnlessOther(get("ColoredTags", "CommentTagItalic", "on"), "on"); });
    // 7. Word wrap.
    tryStep([&] { s.WordWrapOn = SwitchOnUnlessOther(get("Miscellaneous", "WordWrap", "on"), "on"); });
    // 8. Menu level.
    tryStep([&] { s.MenuLevel = get("Menu", "MenuSystem", ""); });
    tryStep([&] { s.MenuHtml3 = get("Menu", "HTML3Menu", "off"); });
    // With any other level these seven fields are not read and keep the text of an earlier load.
    if (s.MenuLevel == "custom") {
        tryStep([&] { s.MenuStructure = get("Menu", "StructMenu", "off"); });
        tryStep([&] { s.MenuAnchors = get("Menu", "AnchorMenu", "off"); });
        tryStep([&] { s.MenuForms = get("Menu", "FormsMenu", "off"); });
        tryStep([&] { s.MenuTables = get("Menu", "TablesMenu", "off"); });
        tryStep([&] { s.MenuNetscape = get("Menu", "NetscapeMenu", "off"); });
        tryStep([&] { s.MenuIE = get("Menu", "IEMenu", "off"); });
        tryStep([&] { s.MenuJava = get("Menu", "JavaMenu", "off"); });
    }
    // 9. Favourite URLs.
    for (int n = 1; n <= 15; ++n)
        tryStep([&] { s.FavoriteUrls[n] = app.GetSetting("Favorite URLs", "URL" + std::to_string(n), ""); });
    // 10. A size of 0 is the screen's.
    tryStep([&] {
        const forms::ScreenInfo screen = app.runtime->screen();
        // Must come after the window reads above. A stored "0" ends up here, and so does a width
        // such as "3000000000", which overflows 32 bits, if the field was still 0 before the load.
        if (s.WindowWidth == 0) s.WindowWidth = screen.width;
        if (s.WindowHeight == 0) s.WindowHeight = screen.height;
    });
    // 11. Missing folders.
    if (s.WorkingFolder.empty())
        app.MsgBox("Working Directory statements not found in INI file.");
    else if (s.ImageFolder.empty())
        app.MsgBox("Image Directory statements not found in INI file.");
    // 12. The custom buttons.
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    // The numbers in the keys run four ahead of the controls: ButtonText4 is the caption of
    // Command1(0) and ButtonText8 that of Command1(4). The tag arrays use the key's number
    // directly.
    for (int n = 4; n <= 8; ++n) {
        const std::string num = std::to_string(n);
        tryStep([&] {
            std::string caption = app.GetSetting("Toolbox", "ButtonText" + num, "");
            if (mdi) mdi->Command1(n - 4).setCaption(caption);
        });
        // The tags are read apart from the caption, so a button that cannot take its caption still
        // gets its tags.
        tryStep([&] { s.CustomButtonStartTags[n] = app.GetSetting("Toolbox", "ButtonInsText" + num, ""); });
        tryStep([&] { s.CustomButtonEndTags[n] = app.GetSetting("Toolbox", "ButtonIns2Text" + num, ""); });
    }
}

} // namespace ardentine
