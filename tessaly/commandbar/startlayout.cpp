/*
 * Fills a command bar with its starting menus, tool bars and tools from two constant tables, one
 * of tools and one of bands. The tables refer to each other by name alone: a tool's opens gives
 * the band it drops down, and a band's list gives the tools it holds. loadStartingLayout empties
 * the bar, makes a tool from each row of the first table, then makes the bands, looks their tools
 * up by name and has the bar laid out last. A name must therefore be spelt alike in both tables
 * and in the separator, shortcut and width lists inside that function.
 */
#include "tessaly/commandbar/startlayout.h"

#include <map>
#include <set>

namespace tessaly::bar {

namespace {
// These keep the kind column of the band table short enough for one-line rows. The unnamed
// namespace stops such common words from being seen by other source files.
constexpr BandKind Bar = BandKind::MenuBar, Pop = BandKind::Popup, TB = BandKind::ToolBar;
}

// The table is built on the first call and later calls return the same one, so callers may hold
// the reference without copying. Row order counts, because loadStartingLayout numbers the tools by
// it: mnuFile gets id 1 and miNew, the seventh row, gets id 7. A row put in the middle moves the
// id of every row after it, while one added at the end moves none. A name should stand in one row
// only, since bands find their tools by it.
const std::vector<StartTool>& startingTools() {
    // The columns follow the members of StartTool: name, caption, category, tooltip, description,
    // glyph, then opens and combo. The last two may be left off and are then nullptr and false. As
    // the columns go by position, a row that needs a later one must fill those before it:
    // miTagsCombo writes nullptr for opens to reach combo, and the menu bar rows write nullptr for
    // glyph to reach opens. The text columns are bare pointers to string literals, which live as
    // long as the program, so the table owns no text.
    static const std::vector<StartTool> tools = {
        // The menu bar.
        {"mnuFile", "&File", "Built-In Menus", nullptr, "", nullptr, "mnuFile"},
        {"mnuEdit", "&Edit", "Built-In Menus", nullptr, "", nullptr, "mnuEdit"},
        {"mnuTags", "&Tags", "Built-In Menus", nullptr, "", nullptr, "mnuTags"},
        {"mnuTools", "&Tools", "Built-In Menus", nullptr, "", nullptr, "mnuTools"},
        {"mnuWindow", "&Window", "Built-In Menus", nullptr, "", nullptr, "mnuWindow"},
        {"mnuHelp", "&Help", "Built-In Menus", nullptr, "", nullptr, "mnuHelp"},
        // File.
        {"miNew", "&New", "File", "New Document", "Creates a New Document", "New"},
        {"miOpen", "&Open", "File", "Open Document", "Opens an Existing Document", "Opn"},
        {"miClose", "&Close", "File", "Close Document", "Closes the Active Document", "Cls"},
        {"miSave", "&Save", "File", "Save Document", "Saves the Active Document", "Sav"},
        {"miSaveAs", "Save &As...", "File", "Save Document As", "Opens Save As Dialog", "As"},
        {"miSaveAll", "Sa&ve All", "File", "Save All Documents", "Saves All Open Documents", "All"},
        {"miRecent", "&RecentFiles", "Menus", "Recent Files", "Lists the Recently Used Documents", nullptr, "miRecentFiles"},
        {"miPrint", "Print...", "File", "Print Document", "Opens Print Dialog", "Prn"},
        {"miExit", "E&xit", "File", "Exit", "Close all documents and exit", nullptr},
        // Edit.
        {"miUndo", "&Undo", "Edit", "Undo", "Undoes the Last Change", "Und"},
        {"miCut", "C&ut", "Edit", "Cut", "Cuts the Selection to the Clipboard", "Cut"},
        {"miCopy", "C&opy", "Edit", "Copy", "Copies the Selection to the Clipboard", "Cpy"},
        {"miPaste", "&Paste", "Edit", "Paste", "Pastes the Text of the Clipboard", "Pst"},
        {"miDelete", "Delete", "Edit", "Delete", "Deletes the Selection", "Del"},
        {"miSelectAll", "Select &All", "Edit", "Select All", "Selects the Whole Document", nullptr},
        {"miConvertUCASE", "Convert To UPPERCASE", "Edit", "Convert To UPPERCASE", "Converts the Selection to Upper Case", "AB"},
        {"miConvertLCASE", "Convert To lowercase", "Edit", "Convert To lowercase", "Converts the Selection to Lower Case", "ab"},
        {"miConvertPCASE", "Convert To Proper Case", "Edit", "Convert To Proper Case", "Converts the Selection to Proper Case", "Ab"},
        {"miReplace", "&Find and Replace...", "Edit", "Find and Replace", "Opens Find and Replace Dialog", "F/R"},
        // Tags.
        {"miRefreshTags", "Refresh Tag Highlights", "Tags", "Refresh Tag Highlights", "Refreshes the Tag Highlights", "Ref"},
        {"miWebTVTags", "&WebTV Tags...", "Tags", "WebTV Tags", "Opens WebTV Tags Dialog", "TV"},
        {"miLinks", "&Links...", "Tags", "Link <A HREF=>", "Opens Insert Link Dialog", "A"},
        {"miImageGallery", "I&mage Gallery...", "Tags", "Insert Link <IMG SRC=>", "Opens Image Gallery Dialog", "Img"},
        {"miList", "List...", "Tags", "List <UL>", "Opens List Dialog", "UL"},
        {"miParagraph", "&Paragraph", "Tags", "Paragraph <P>", "Inserts Paragraph Tag", "P"},
        {"miBreak", "Brea&k", "Tags", "Break <BR>", "Inserts Line Break Tag", "BR"},
        {"miLeft", "Left Align", "Tags", "Align Left <ALIGN=LEFT>", "Inserts Align left Tag", "L"},
        {"miCenter", "&Center", "Tags", "Center <CENTER>", "Inserts Align Center Tag", "C"},
        {"miRight", "Right Align", "Tags", "Align Right <ALIGN=RIGHT>", "Inserts Align Right Tag", "R"},
        {"miBold", "&Bold", "Tags", "Bold <B>", "Inserts Bold Tag", "B"},
        {"miItalic", "&Italic", "Tags", "Italic <I>", "Inserts Italic Tag", "I"},
        {"miUnderline", "&Underline", "Tags", "Underline <U>", "Inserts Underline Tag", "U"},
        {"miStrike", "&Strike", "Tags", "Stike <STRIKE>", "Inserts Stike Tag", "S"},
        {"miHeaders", "Header Sizes", "Tags", "Header Sizes <H_>", "Inserts Header Tag", "H", "mnuHeaders"},
        {"miFontFace", "Font Tag Designer...", "Tags", "Font Tag Designer", "Opens Font Tag Designer Dialog", "FF"},
        {"miSize", "Font Size", "Tags", "Font Sizes <FONT SIZE=>", "Inserts Font Size Tag", "FS", "mnuSizes"},
        {"miFontColor", "Font Color", "Tags", "Font Color <FONT COLOR=>", "Inserts Font Color Tag", "FC"},
        {"miQuickStart", "Quick Start...", "Tags", "Quick Start", "Opens Quick Start Dialog", "QS"},
        {"miHead", "Head", "Tags", "Head <HEAD>", "Inserts Head Tag", "Hd"},
        {"miTitle", "Title", "Tags", "Title <TITLE>", "Inserts Title Tag", "Ti"},
        {"miMetaName", "Meta Name", "Tags", "Meta Name <META NAME=DESCRIPTION CONTENT=>", "Inserts Meta Name Tag", "MN"},
        {"miMetaKeywords", "Meta Keywords", "Tags", "Meta Keywords <META NAME=KEYWORDS CONTENT=>", "Insert Meta Keywords Tag", "MK"},
        {"miEmbed", "Embed", "Tags", "Embed <EMBED>", "Insert Embed Tag", "Emb"},
        {"miComment", "Comment", "Tags", "Comment <COMMENT>", "Inserts Comment Tag", "!--"},
        {"miHorizontalRule", "Horizontal Rule...", "Tags", "Horizontal Rule <HR>", "Opens Horizontal Rule Dialog", "HR"},
        {"miPre", "Preformatted Text", "Tags", "Preformatted Text <PRE>", "Inserts Preformatted Text Tag", "Pre"},
        {"miKeyboard", "Keyboard", "Tags", "Keyboard <KBD>", "Inserts Keyboard Tag", "Kbd"},
        {"miTagsCombo", "Tags", "Tags", "Tags", "Inserts Selected Tag", nullptr, nullptr, true},
        {"miColor", "Color Value", "Tags", "Color Value", "Inserts Color Value", "#"},
        {"miMailTo", "E-Mail Link", "Tags", "E-Mail Link <MAILTO:>", "Inserts E-Mail Link Tag", "@"},
        {"miTessaly", "Tessaly Button", "Tags", "Add a Tessaly Button to your Page", "Adds a Tessaly Button to your Page", "Ty"},
        // Sub-menus of the tags.
        {"miHeader1", "Header Size 1", "Tags", "Header Size 1 <H1>", "Inserts Header Size 1 Tag", nullptr},
        {"miHeader2", "Header Size 2", "Tags", "Header Size 2 <H2>", "Inserts Header Size 2 Tag", nullptr},
        {"miHeader3", "Header Size 3", "Tags", "Header Size 3 <H3>", "Inserts Header Size 3 Tag", nullptr},
        {"miHeader4", "Header Size 4", "Tags", "Header Size 4 <H4>", "Inserts Header Size 4 Tag", nullptr},
        {"miHeader5", "Header Size 5", "Tags", "Header Size 5 <H5>", "Inserts Header Size 5 Tag", nullptr},
        {"miHeader6", "Header Size 6", "Tags", "Header Size 6 <H6>", "Inserts Header Size 6 Tag", nullptr},
        {"miTextSize1", "Font Size 1", "Tags", "Font Size 1 <FONT SIZE=1>", "Inserts Font Size 1 Tag", nullptr},
        {"miTextSize2", "Font Size 2", "Tags", "Font Size 2 <FONT SIZE=2>", "Inserts Font Size 2 Tag", nullptr},
        {"miTextSize3", "Font Size 3", "Tags", "Font Size 3 <FONT SIZE=3>", "Inserts Font Size 3 Tag", nullptr},
        {"miTextSize4", "Font Size 4", "Tags", "Font Size 4 <FONT SIZE=4>", "Inserts Font Size 4 Tag", nullptr},
        {"miTextSize5", "Font Size 5", "Tags", "Font Size 5 <FONT SIZE=5>", "Inserts Font Size 5 Tag", nullptr},
        {"miTextSize6", "Font Size 6", "Tags", "Font Size 6 <FONT SIZE=6>", "Inserts Font Size 6 Tag", nullptr},
        {"miTextSize7", "Font Size 7", "Tags", "Font Size 7 <FONT SIZE=7>", "Inserts Font Size 7 Tag", nullptr},
        // Tools.
        {"miTestWithBrowser", "&Test with Favorite Browser", "Tools", "Test with Favorite Browser", "Tests Page with Specified Browser", "Web"},
        {"miTestWithDefBrowser", "Test with Default Browser", "Tools", "Test with Default Browser", "Tests Page with Default Browser", "Def"},
        {"miToggleHighlight", "Turn On/Off Tag Highlighting", "Tools", "Turn On/Off Tag Highlighting", "Turns Tag Highlighting On or Off", "HL"},
        {"miTable", "Ta&bles...", "Tools", "Insert Table <TABLE>", "Opens Tables Designer Dialog", "Tbl"},
        {"mnuInsertSpecialCharacter", "&Insert Special Character...", "Tools", "Insert Special Character", "Opens Special Character Dialog", "\xC2\xA9"},
        {"miFormDesigner", "&Form Designer...", "Tools", "Form Designer <FORM>", "Launches the Form Designer", "Frm"},
        {"miVelletonFTP", "Launch &Velleton FTP...", "Tools", "Launch Velleton FTP", "Launches Velleton FTP", "FTP"},
        {"miMapper", "Launch Sorvel...", "Tools", "Launch Sorvel", "Launches Sorvel, the Image Mapper", "Map"},
        {"miStyleSheet", "Launch Pennick...", "Tools", "Launch Pennick", "Launches Pennick, the Style Sheet Editor", "CSS"},
        {"miPreferences", "&Preferences...", "Tools", "Preferences", "Opens Preferences Dialog", "Opt"},
        {"miEditorFont", "Set Editor Font...", "Tools", "Set Editor Font", "Opens Editor Font Dialog", nullptr},
        {"miToolbarOptions", "Toolbars and Menus", "Menus", "Toolbars and Menus", "Customizes or Saves the Toolbars and Menus", nullptr, "mnuToolbars"},
        {"miSpellCheck", "Check Spelling...", "Tools", "Check Spelling", "Opens Spell Check Dialog", "ABC"},
        {"miCustomize", "Customize...", "Tools", "Customize", "Opens Customize Dialog", nullptr},
        {"miToolbarSave", "Save Current Configuration As...", "Tools", "Save Current Configuration As", "Save Current Configuration of Toolbars and Menus", nullptr},
        // Window.
        {"miCascade", "&Cascade", "Window", "Cascade", "Cascades the Document Windows", nullptr},
        {"miTileH", "&Tile Horizontally", "Window", "Tile Horizontally", "Tiles the Document Windows Horizontally", nullptr},
        {"miTileV", "&Tile Vertically", "Window", "Tile Vertically", "Tiles the Document Windows Vertically", nullptr},
        {"miWindowFloat", "Open Documents Floating Window...", "Window", nullptr, "Opens the Open Documents Floating Window", nullptr},
        // Help.
        {"miTip", "&Tip of the Day...", "Help", nullptr, "Opens Tip of the Day Dialog", nullptr},
        {"mnuEditorHelp", "&Tessaly Help...", "Help", nullptr, nullptr, nullptr},
        {"miHTMLHelp", "&HTML Help...", "Help", nullptr, nullptr, nullptr},
        {"mnuStyleHelp", "&Style Sheet Help...", "Help", nullptr, nullptr, nullptr},
        {"miInterfaceHelp", "&Online Interface Help (Internet)", "Help", nullptr, nullptr, nullptr},
        {"miMoreHTMLHelp", "&More HTML Help (Internet)", "Help", nullptr, nullptr, nullptr},
        {"miCGIHelp", "C&GI Help (Internet)", "Help", nullptr, nullptr, nullptr},
        {"miWebTVHelp", "&WebTV Help (Internet)", "Help", nullptr, nullptr, nullptr},
        {"miPush", "Push Technologies (Internet)", "Menus", nullptr, nullptr, nullptr, "mnuPush"},
        {"miPennick", "Pennick (Internet)", "Help", nullptr, nullptr, nullptr},
        {"miSorvel", "&Sorvel (Internet)", "Help", nullptr, nullptr, nullptr},
        {"miContactUs", "&Contact Us...", "Help", nullptr, "Opens Contact Us Dialog", nullptr},
        {"miHAbout", "&About", "Help", nullptr, nullptr, nullptr},
        {"miNetcasterWizard", "Netcaster Wizard", "Help", nullptr, nullptr, nullptr},
        {"miMicrosoftChannelWizard", "Microsoft Channel Wizard", "Help", nullptr, nullptr, nullptr},
        {"miPointCast", "PointCast", "Help", nullptr, nullptr, nullptr},
        // Applications.
        {"miApplication1", "Application1", "Misc", nullptr, nullptr, "A1"},
        {"miApplication2", "Application2", "Misc", nullptr, nullptr, "A2"},
        {"miApplication3", "Application3", "Misc", nullptr, nullptr, "A3"},
        {"miApplication4", "Application4", "Misc", nullptr, nullptr, "A4"},
        {"miApplication5", "Application5", "Misc", nullptr, nullptr, "A5"},
        // Hot stuff.
        {"miHotStuff1", "Use Fonts in Style Sheets", "Hot Stuff", nullptr, nullptr, "1"},
        {"miHotStuff2", "Page Forwarding", "Hot Stuff", nullptr, nullptr, "2"},
        {"miHotStuff3", "MouseOver", "Hot Stuff", nullptr, nullptr, "3"},
        {"miHotStuff4", "Style Sheets", "Hot Stuff", nullptr, nullptr, "4"},
        {"miHotStuff5", "Layering Two Images", "Hot Stuff", nullptr, nullptr, "5"},
        {"miHotStuff6", "Build a Simple Frame", "Hot Stuff", nullptr, nullptr, "6"},
        {"miHotStuff7", "View Source", "Hot Stuff", nullptr, nullptr, "7"},
        {"miHotStuff8", "Display Your Hard Drive", "Hot Stuff", nullptr, nullptr, "8"},
        {"miHotStuff9", "Image Mapping", "Hot Stuff", nullptr, nullptr, "9"},
        {"miHotStuff10", "One Hot Little Button", "Hot Stuff", nullptr, nullptr, "10"},
        {"miHotStuff11", "Include Sounds", "Hot Stuff", nullptr, nullptr, "11"},
        {"miHotStuff12", "Include Two Backgrounds", "Hot Stuff", nullptr, nullptr, "12"},
        {"miAniIcons", "Animated Icons", "Hot Stuff", "Animated Icons", "Insert Animated Icon Image", nullptr, nullptr, true},
        // Pop-ups.
        {"miPrintPrevSelectAll", "Select &All", "Misc", nullptr, nullptr, nullptr},
        {"miPrintPrevCopy", "C&opy", "Misc", nullptr, nullptr, nullptr},
        {"miPrintPrevPrint", "Print...", "Misc", nullptr, "Print Preview Text", nullptr},
        {"miScriptInsert", "Insert Script", "Misc", nullptr, nullptr, nullptr},
        {"miNewCGIForm", "New Form for this CGI Script", "Misc", nullptr, nullptr, nullptr},
        {"miScriptOpen", "Open in New Window", "Misc", nullptr, nullptr, nullptr},
        // In no band until the user places it.
        {"miFonts", "Font Face", "Misc", "Font Face <FONT FACE=>", "Inserts Font Face Tag", nullptr, nullptr, true},
    };
    return tools;
}

// Built once and shared, like the tool table. Each name in a band's list has to be the name of a
// row in startingTools, because loadStartingLayout passes it to bar.tool and hands the result
// straight to insertTool. A tool may stand in several bands: miNew is in both mnuFile and tbFile.
// It may also stand in none, as miFonts does, and is still added to the bar.
const std::vector<StartBand>& startingBands() {
    // The columns are name, caption, kind and the tools in the order they are inserted. A menu or
    // sub-menu is reached through the tool whose opens holds the band's name. On the menu bar the
    // two names are the same, as with mnuFile, but they need not be: miRecent opens miRecentFiles
    // and miSize opens mnuSizes. Renaming a band therefore means changing opens as well. No tool
    // opens mnuEditorFonts, mnuPrintPrevWinPopup or mnuScripts. An empty list is allowed and gives
    // a band with no tools in it, as for miRecentFiles.
    static const std::vector<StartBand> bands = {
        {"MnuMain", "", Bar, {"mnuFile", "mnuEdit", "mnuTags", "mnuTools", "mnuWindow", "mnuHelp"}},
        {"mnuFile", "&File", Pop, {"miNew", "miOpen", "miClose", "miSave", "miSaveAs", "miSaveAll", "miRecent", "miPrint", "miExit"}},
        {"mnuEdit", "&Edit", Pop, {"miUndo", "miCut", "miCopy", "miPaste", "miDelete", "miSelectAll", "miConvertUCASE",
                                   "miConvertLCASE", "miConvertPCASE", "miReplace"}},
        {"mnuTags", "&Tags", Pop, {"miRefreshTags", "miWebTVTags", "miLinks", "miImageGallery", "miList", "miParagraph",
                                   "miBreak", "miLeft", "miCenter", "miRight", "miBold", "miItalic", "miUnderline",
                                   "miStrike", "miHeaders", "miFontFace", "miSize", "miFontColor"}},
        {"mnuTools", "T&ools", Pop, {"miTestWithBrowser", "miTestWithDefBrowser", "miToggleHighlight", "miTable",
                                     "mnuInsertSpecialCharacter", "miFormDesigner", "miVelletonFTP", "miMapper",
                                     "miStyleSheet", "miPreferences", "miEditorFont", "miToolbarOptions", "miSpellCheck"}},
        {"mnuWindow", "&Window", Pop, {"miCascade", "miTileH", "miTileV"}},
        {"mnuHelp", "&Help", Pop, {"miTip", "mnuEditorHelp", "miHTMLHelp", "mnuStyleHelp", "miInterfaceHelp",
                                   "miMoreHTMLHelp", "miCGIHelp", "miWebTVHelp", "miPush", "miPennick", "miSorvel",
                                   "miContactUs", "miHAbout"}},
        {"mnuSizes", "Sizes", Pop, {"miTextSize1", "miTextSize2", "miTextSize3", "miTextSize4", "miTextSize5",
                                    "miTextSize6", "miTextSize7"}},
        {"mnuHeaders", "Headers", Pop, {"miHeader1", "miHeader2", "miHeader3", "miHeader4", "miHeader5", "miHeader6"}},
        {"mnuPush", "Push Technologies", Pop, {"miNetcasterWizard", "miMicrosoftChannelWizard", "miPointCast"}},
        {"mnuToolbars", "Toolbars", Pop, {"miCustomize", "miToolbarSave"}},
        {"miRecentFiles", "&Recent Files", Pop, {}},
        {"mnuEditorFonts", "Editor Fonts", Pop, {}},
        {"tbFile", "File", TB, {"miNew", "miOpen", "miSave", "miSaveAll", "miSaveAs", "miPrint"}},
        {"tbEdit", "Edit", TB, {"miUndo", "miCut", "miCopy", "miPaste", "miDelete", "miConvertUCASE", "miConvertLCASE",
                                "miConvertPCASE", "miReplace"}},
        {"tbTools", "Tools", TB, {"miTestWithBrowser", "miTestWithDefBrowser", "miToggleHighlight", "miTable",
                                  "mnuInsertSpecialCharacter", "miFormDesigner", "miVelletonFTP", "miMapper",
                                  "miStyleSheet", "miPreferences", "miSpellCheck"}},
        {"tbTags", "Tags", TB, {"miRefreshTags", "miQuickStart", "miHead", "miTitle", "miMetaName", "miMetaKeywords",
                                "miEmbed", "miComment", "miHorizontalRule", "miPre", "miWebTVTags", "miLinks",
                                "miImageGallery", "miList", "miParagraph", "miBreak", "miLeft", "miCenter", "miRight",
                                "miKeyboard", "miBold", "miItalic", "miUnderline", "miStrike", "miHeaders",
                                "miFontFace", "miSize", "miFontColor", "miTagsCombo", "miColor", "miMailTo", "miTessaly"}},
        {"tbHotStuff", "Hot Stuff", TB, {"miHotStuff1", "miHotStuff2", "miHotStuff3", "miHotStuff4", "miHotStuff5",
                                         "miHotStuff6", "miHotStuff7", "miHotStuff8", "miHotStuff9", "miHotStuff10",
                                         "miHotStuff11", "miHotStuff12", "miAniIcons"}},
        {"tbApplications", "Applications", TB, {"miApplication1", "miApplication2", "miApplication3", "miApplication4",
                                                "miApplication5"}},
        {"mnuPrintPrevWinPopup", "Print Preview Window Popup", Pop, {"miPrintPrevSelectAll", "miPrintPrevCopy",
                                                                     "miPrintPrevPrint"}},
        {"mnuScripts", "Script Popup Menu", Pop, {"miScriptInsert", "miNewCGIForm", "miScriptOpen"}},
    };
    return bands;
}

namespace {
// Turns a caption into tooltip text by dropping the "&" that marks the access key, so "Sa&ve All"
// becomes "Save All". The caption must not be nullptr, since the loop reads it at once; an empty
// one gives an empty result.
std::string plain(const char* caption) {
    std::string out;
    for (const char* p = caption; *p; ++p) {
        if (*p == '&') {
            // A doubled "&" stands for a real one: "A && B" comes out as "A & B". The extra step
            // passes the second "&", which would otherwise be read as a new mark. Looking at p[1]
            // stays inside the string because *p is not the terminator, and a single "&" at the
            // very end is simply dropped.
            if (p[1] == '&') { out += '&'; ++p; }
            continue;
        }
        out += *p;
    }
    return out;
}
}

// Works in two passes, tools first and bands second, because a band takes its tools from the bar
// by name and they have to be there by then. Settings that few tools need are kept in the three
// lists below instead of in the table, so adding a separator, a shortcut or a width to a tool
// means adding its name there. A name in those lists that matches no row has no effect, as they
// are only asked about the names of existing rows.
void loadStartingLayout(CommandBar& bar) {
    // Separators, and the keys the document windows hand to the bar.
    static const std::set<std::string> groups = {
        "miRecent", "miPrint", "miExit", "miUndo", "miCut", "miConvertUCASE", "miReplace", "miParagraph", "miBold",
        "miHeaders", "miTable", "miPreferences", "miInterfaceHelp", "miContactUs", "miTagsCombo", "miAniIcons"};
    // Keyed by tool name, so a shortcut belongs to the tool and not to one of its places:
    // miSpellCheck has F7 once, though it stands in both mnuTools and tbTools.
    static const std::map<std::string, std::string> shortcuts = {
        {"miTestWithBrowser", "F5"}, {"miTestWithDefBrowser", "Shift+F5"}, {"miSpellCheck", "F7"},
        {"miRefreshTags", "F8"}};
    // The names here are the same three that have combo set in the tool table. A new combo row
    // without an entry keeps whatever width the bar gives a tool by itself.
    static const std::map<std::string, int> widths = {
        {"miTagsCombo", 1800}, {"miAniIcons", 2100}, {"miFonts", 2700}};

    // Both passes only add, so whatever layout the bar held has to go before them.
    bar.clearLayout();
    // Counted up before use, so the first tool gets 1 and 0 is never given out. Numbering starts
    // afresh on each call, which gives a tool the same id every time as long as the table is
    // unchanged.
    long id = 0;
    for (const StartTool& s : startingTools()) {
        // The reference serves this pass only. The band loop finds each tool again by name, so no
        // list of references has to be kept beside the bar.
        Tool& t = bar.addTool(++id, s.name);
        t.setCaption(s.caption);
        t.setCategory(s.category);
        // A tooltip is taken from the caption only when the column is nullptr: mnuFile has none,
        // so "&File" gives "File", while miNew shows its own "New Document". The result is kept in
        // a variable because the description may need it too.
        std::string tip = s.toolTip ? s.toolTip : plain(s.caption);
        t.setToolTipText(tip);
        // Falls back on the tooltip, which may itself come from the caption. miHTMLHelp has
        // neither column, so both texts become "HTML Help...". miTip has only a description, so
        // its tooltip is "Tip of the Day..." and its description stays "Opens Tip of the Day
        // Dialog".
        t.setDescription(s.description ? s.description : tip);
        // Tested first because many rows have no glyph, among them the tools that stand in menus
        // only, such as miExit.
        if (s.glyph) t.setGlyph(s.glyph);
        // The band is given by name and does not exist yet at this point, as bands are added in
        // the second loop. This is what lets tools and bands refer to each other without regard to
        // order.
        if (s.opens) t.setSubBand(s.opens);
        // Below, the name is made a std::string before it is compared. Comparing the bare pointer
        // with the literal would compare addresses and not text.
        if (s.combo) {
            t.setKind(ToolKind::Combo);
            // The tags and fonts boxes take a typed name; the icons box offers its files only.
            t.setEditable(std::string(s.name) != "miAniIcons");
        }
        // The mark is set on the tool and not on a place in a band, so one entry covers every band
        // that lists it: miPrint is marked before either mnuFile or tbFile receives it. A
        // separator wanted in one band alone cannot be expressed through this list.
        if (groups.count(s.name)) t.setBeginGroup(true);
        if (auto it = shortcuts.find(s.name); it != shortcuts.end()) t.setShortcut(it->second);
        if (auto it = widths.find(s.name); it != widths.end()) t.setComboWidth(it->second);
    }
    // By now every tool is complete with texts, kind, separator mark, shortcut and width, so a
    // band never receives a half-made one.
    for (const StartBand& sb : startingBands()) {
        Band& b = bar.addBand(sb.name, sb.kind);
        b.setCaption(sb.caption);
        // Inserted in list order, one call for each name. The same tool is looked up again for
        // each band that lists it: miCut goes into mnuEdit and later into tbEdit.
        for (const char* n : sb.tools) b.insertTool(bar.tool(n));
    }
    // Done once at the end, when all bands and tools are in place, and not after each insertion.
    bar.RecalcLayout();
}

} // namespace tessaly::bar
