/*
 * Holds the tag commands as static rows and finds the opener of a tag dialog by its form name. The
 * wiring code walks MenuTagCommands and ButtonTagCommands, finds each control by name and index,
 * and binds a click that hands the row to RunTagCommand. Rows that open a dialog carry only a form
 * name, which FindTagDialog turns into a function pointer, once when wiring and again at each
 * click. Both tables are built on first use and then stay unchanged, because the click handlers
 * keep pointers to their rows.
 */
#include "ardentine/editor/tagtables.h"

#include <utility>
#include "ardentine/tagdialogs/tagdialogs.h"

namespace ardentine {

namespace {
using K = TagCommandKind;

// For a menu item that stands alone, hence index -1. A Wrap row opens no dialog, and hidesTip
// stays false because only the button wiring reads it. The wiring finds the item by control name,
// so changing a caption does not affect the lookup.
constexpr TagCommandRow wrap(const char* control, const char* caption, const char* open, const char* close) {
    return {control, -1, caption, open, close, K::Wrap, "", false};
}
// The close tag stays "": for a Single row RunTagCommand copies only the open tag, and
// InsertSingleTag writes only that. Text that is no tag fits too, such as "&nbsp;".
constexpr TagCommandRow single(const char* control, const char* caption, const char* open) {
    return {control, -1, caption, open, "", K::Single, "", false};
}
// The form name must match the name FindTagDialog knows letter for letter, odd spellings included:
// "Parametr" here pairs with "Parametr" there. When no opener is found, wireTagCommands gives the
// item no command.
constexpr TagCommandRow dialog(const char* control, const char* caption, const char* form) {
    return {control, -1, caption, "", "", K::Dialog, form, false};
}
} // namespace

// Returns the same vector on each call. It has to stay static: with a copy returned by value, the
// click handlers would hold pointers to destroyed rows.
const std::vector<TagCommandRow>& MenuTagCommands() {
    // Tag names are kept in upper case because insertion can only lower them. In captions a single
    // "&" marks the access key and "&&" shows one ampersand, so "&&nbsp;" appears as "&nbsp;". If
    // two rows name the same item, the first one to give it a command wins.
    static const std::vector<TagCommandRow> rows = {
        // "&Structure Tags"
        wrap("mnuBanner", "&Banner", "<BANNER>", "</BANNER>"),
        single("BASE", "B&ase", "<BASE>"),
        wrap("BODY", "Bo&dy", "<BODY>", "</BODY>"),
        wrap("head", "&Head", "<HEAD>", "</HEAD>"),
        wrap("HTML", "HT&ML", "<HTML>", "</HTML>"),
        single("ISINDEX", "&IsIndex", "<ISINDEX>"),
        single("LINK", "&Link", "<LINK>"),
        single("NEXTID", "&Nextid", "<NEXTID>"),
        wrap("TITLE", "&Title", "<TITLE>", "</TITLE>"),
        // "&Paragraph/Text Element Tags"
        wrap("Address", "&Address - <ADDRESS>", "<ADDRESS>", "</ADDRESS>"),
        wrap("mnuPCenter", "&Center", "<P ALIGN=Center>", "</P>"),
        wrap("mnuPLeft", "&Left", "<P ALIGN=Left>", "</P>"),
        wrap("mnuPRight", "&Right", "<P ALIGN=Right>", "</P>"),
        wrap("Blockquote", "Block&quote - <BLOCKQUOTE>", "<BLOCKQUOTE>", "</BLOCKQUOTE>"),
        wrap("mnuByline", "B&yline - <BYLINE>", "<BYLINE>", "</BYLINE>"),
        wrap("Comment", "&Comment - <!-- -->", "<!--", "-->"),
        single("HR", "&Horizontal Rule - <HR>", "<HR>"),
        single("mnuBR", "Line &Break - <BR>", "<BR>"),
        wrap("Listing", "&Listing - <LISTING>", "<LISTING>", "</LISTING>"),
        wrap("mnuLit", "Li&teral - <LIT>", "<LIT>", "</LIT>"),
        single("mnuNBSP", "Non-breaking spa&ce - &&nbsp;", "&nbsp;"),
        wrap("P", "&Paragraph - <P>", "<P>", "</P>"),
        wrap("Pre", "P&reformatted Text - <PRE>", "<PRE>", "</PRE>"),
        // "L&ogical Style Tags"
        wrap("mnuAbbrev", "&Abbreviation - <ABBREV>", "<ABBREV>", "</ABBREV>"),
        wrap("mnuAcronym", "Acron&ym - <ACRONYM>", "<ACRONYM>", "</ACRONYM>"),
        wrap("mnuArg", "Ar&gument - <ARG>", "<ARG>", "</ARG>"),
        wrap("mnuAuthor", "A&uthor - <AU>", "<AU>", "</AU>"),
        wrap("CITE", "C&itation - <CITE>", "<CITE>", "</CITE>"),
        wrap("mnuCode", "&Code - <CODE>", "<CODE>", "</CODE>"),
        wrap("mnuCredit", "C&redit - <CREDIT>", "<CREDIT>", "</CREDIT>"),
        wrap("DFN", "D&efining Instance - <DFN>", "<DFN>", "</DFN>"),
        wrap("mnuDeleteText", "&Deleted Text - <DEL>", "<DEL>", "</DEL>"),
        wrap("mnuEmphasis", "E&mphasis - <EM>", "<EM>", "</EM>"),
        wrap("mnuFootNote", "&Footnote - <FN>", "<FN>", "</FN>"),
        wrap("mnuInlineQuote", "Inline &Quote - <Q>", "<Q>", "</Q>"),
        wrap("mnuInsertText", "&Inserted Text - <INS>", "<INS>", "</INS>"),
        wrap("mnuKBD", "&Keyboard - <KBD>", "<KBD>", "</KBD>"),
        wrap("mnuPerson", "&Person - <PERSON>", "<PERSON>", "</PERSON>"),
        wrap("SAMP", "&Sample - <SAMP>", "<SAMP>", "</SAMP>"),
        wrap("mnuStrong", "Stron&g Emphasis - <STRONG>", "<STRONG>", "</STRONG>"),
        wrap("VAR", "&Variable - <VAR>", "<VAR>", "</VAR>"),
        // "P&hysical Style Tags"
        wrap("Bold", "&Bold - <B>", "<B>", "</B>"),
        wrap("Italic", "&Italic - <I>", "<I>", "</I>"),
        wrap("mnuStrikethru", "St&rikethrough - <S>", "<S>", "</S>"),
        wrap("mnuSUB", "&Subscript - <SUB>", "<SUB>", "</SUB>"),
        wrap("mnuSUP", "Su&perscript - <SUP>", "<SUP>", "</SUP>"),
        wrap("TT", "&Typewriter Text - <TT>", "<TT>", "</TT>"),
        wrap("Underline", "&Underline - <U>", "<U>", "</U>"),
        // The rest of "&Insert HTML", "Fo&rmat" and "&View"
        dialog("mnuPageProps", "Pa&ge Properties...", "BGCOLOR"),
        dialog("mnuChars", "Special &Characters...", "Vowels"),
        dialog("Anchor", "&Anchor/Bookmark...", "Anchor1"),
        dialog("mnuembed", "&Embedded Object...", "EMBEDITEM"),
        dialog("mnuForm", "&Form Maker...", "FormElement"),
        dialog("Hypertext", "H&yperLink...", "LINKTEXT"),
        dialog("Graphics", "&Image...", "LinkGraph"),
        dialog("BulletList", "&Bulleted List...", "Bulleted"),
        dialog("DescriptList", "&Descriptive List...", "Descriptive"),
        dialog("NumList", "&Numbered List...", "Numbered"),
        single("mnuListItem", "Li&st Item - <LI>", "<LI>"),
        dialog("mnuTableMaker", "&Table Maker...", "TableSizeForm"),
        wrap("mnuTableTable", "<TA&BLE></TABLE>", "<TABLE>", "</TABLE>"),
        wrap("mnuTableData", "&Data - <TD>", "<TD>", "</TD>"),
        wrap("mnuTableHeader", "&Header - <TH>", "<TH>", "</TH>"),
        wrap("mnuTableRow", "&Row - <TR>", "<TR>", "</TR>"),
        dialog("mnuFormatChar", "&Character...", "FormatChar"),
        dialog("mnuPrefs", "&Preferences...", "OptionsFrm"),
        // "&HTML Extensions"
        wrap("mnuCenter", "&Center - <CENTER>", "<CENTER>", "</CENTER>"),
        dialog("mnuNSHR", "&Horizontal Rule - <HR>...", "HRForm"),
        dialog("mnuMailto", "&MailTo - <MAILTO>...", "MailToForm"),
        dialog("mnuUsemap", "&UseMap - Client Side ImageMap", "UseMap"),
        single("mnuClearLeftBR", "Clear = &left", "<BR CLEAR=LEFT>"),
        single("mnuClearRightBR", "Clear = &right", "<BR CLEAR=RIGHT>"),
        single("mnuClearAllBR", "Clear = &all", "<BR CLEAR=ALL>"),
        wrap("mnuNoBreak", "&No Break - <NOBR>", "<NOBR>", "</NOBR>"),
        single("mnuWordBreak", "&Word Break - <WBR>", "<WBR>"),
        dialog("mnuBGSound", "&BGSound...", "BGSound"),
        dialog("mnuFloatFrame", "&Floating Frames...", "Float"),
        dialog("mnuMarquee", "&Marquee...", "Marquee"),
        dialog("mnuJavaApplet", "Apple&t - <APPLET>...", "Applet"),
        dialog("mnuJavaParam", "&Parameter - <PARAM>...", "Parametr"),
    };
    return rows;
}

// Several buttons share a control name here, so name and index together pick one, such as
// "SSCommand25" with 2 for "<TR>". Index -1 again means a button that stands alone.
const std::vector<TagCommandRow>& ButtonTagCommands() {
    // Takes every field, since button rows differ in index and tip, which the menu helpers fix. A
    // Dialog row passes empty tags, a Single row an empty close tag.
    auto button = [](const char* control, int index, const char* face, const char* open, const char* close,
                     K kind, const char* form, bool tip) {
        return TagCommandRow{control, index, face, open, close, kind, form, tip};
    };
    // The inner function runs once, on the first call, because a table partly filled by a loop
    // cannot be one plain initialiser list. It may capture by reference, as nothing keeps it after
    // its result is stored.
    static const std::vector<TagCommandRow> rows = [&] {
        // Rows of the Character and Paragraph pages leave the tip alone; those of the later groups
        // set hidesTip, so the click handler hides the tip before the command runs.
        std::vector<TagCommandRow> r = {
            // "Character"
            button("SSCommand7", -1, "", "<B>", "</B>", K::Wrap, "", false),
            button("SSCommand8", -1, "", "<I>", "</I>", K::Wrap, "", false),
            button("SSCommand9", -1, "", "<U>", "</U>", K::Wrap, "", false),
            button("SSCommand37", -1, "A", "", "", K::Dialog, "FormatChar", false),
            button("SSCommand1", -1, "", "<H1>", "</H1>", K::Wrap, "", false),
            button("SSCommand2", -1, "", "<H2>", "</H2>", K::Wrap, "", false),
            button("SSCommand3", -1, "", "<H3>", "</H3>", K::Wrap, "", false),
            button("SSCommand4", -1, "", "<H4>", "</H4>", K::Wrap, "", false),
            button("SSCommand5", -1, "", "<H5>", "</H5>", K::Wrap, "", false),
            button("SSCommand6", -1, "", "<H6>", "</H6>", K::Wrap, "", false),
            // "Paragraph"
            button("SSCommand29", -1, "<P>", "<P>", "</P>", K::Wrap, "", false),
            button("SSCommand30", -1, "<BR>", "<BR>", "", K::Single, "", false),
            button("SSCommand23", -1, "", "<HR>", "", K::Single, "", false),
            button("SSCommand33", -1, "", "<P ALIGN=Left>", "</P>", K::Wrap, "", false),
            button("SSCommand34", -1, "", "<P ALIGN=Center>", "</P>", K::Wrap, "", false),
            button("SSCommand35", -1, "", "<P ALIGN=Right>", "</P>", K::Wrap, "", false),
            button("SSCommand36", -1, "", "<BLOCKQUOTE>", "</BLOCKQUOTE>", K::Wrap, "", false),
            button("SSCommand31", -1, "<!- ->", "<!--", "-->", K::Wrap, "", false),
            // "Tables"
            button("SSCommand25", 0, "", "", "", K::Dialog, "TableSizeForm", true),
            button("SSCommand25", 1, "TABLE", "<TABLE>", "</TABLE>", K::Wrap, "", true),
            button("SSCommand25", 2, "TR", "<TR>", "</TR>", K::Wrap, "", true),
            button("SSCommand25", 3, "TH", "<TH>", "</TH>", K::Wrap, "", true),
            button("SSCommand25", 4, "TD", "<TD>", "</TD>", K::Wrap, "", true),
            // "Forms"
            button("SSCommand26", 0, "", "", "", K::Dialog, "FormElement", true),
        };
        // Listed in button order: element 1 of "SSCommand26" gets "Text" and element 8 "Password".
        // Element 0 is the plain dialog row above, hence the i - 1 in the loop.
        const char* presets[] = {"Text", "Textarea", "Checkbox", "Radio", "Select", "Image", "Submit", "Password"};
        // The preset travels in the openTag field, and RunTagCommand copies it to
        // FormElementPreset instead of writing it into the document. The bound of 8 must follow
        // the length of the list, or the loop reads past its end or leaves names out.
        for (int i = 1; i <= 8; ++i)
            r.push_back(button("SSCommand26", i, "", presets[i - 1], "", K::FormPreset, "FormStuff", true));
        const TagCommandRow rest[] = {
            // "Lists"
            button("SSCommand17", -1, "", "", "", K::Dialog, "Bulleted", true),
            button("SSCommand21", -1, "", "", "", K::Dialog, "Numbered", true),
            button("SSCommand22", 0, "", "", "", K::Dialog, "Descriptive", true),
            button("SSCommand22", 1, "LI", "<LI>", "", K::Single, "", true),
            button("SSCommand22", 2, "UL", "<UL>", "</UL>", K::Wrap, "", true),
            button("SSCommand22", 3, "OL", "<OL>", "</OL>", K::Wrap, "", true),
            button("SSCommand22", 4, "DL", "<DL>", "</DL>", K::Wrap, "", true),
            // Tool-bar row 2
            button("SSCommand32", -1, "", "", "", K::Dialog, "BGCOLOR", true),
            button("SSCommand18", -1, "", "", "", K::Dialog, "LINKTEXT", true),
            button("SSCommand19", -1, "", "", "", K::Dialog, "LinkGraph", true),
            button("SSCommand20", -1, "", "", "", K::Dialog, "Anchor1", true),
        };
        // Appending may move the rows in memory, so it has to be finished before the table is
        // returned and handlers take the rows' addresses.
        r.insert(r.end(), std::begin(rest), std::end(rest));
        return r;
    }();
    return rows;
}

// Asks RegisteredTagDialog first and turns to the list below only when that gives null, so a
// registered opener wins over a listed one of the same name.
TagDialogOpener FindTagDialog(std::string_view form) {
    if (TagDialogOpener open = RegisteredTagDialog(form)) return open;
    // Each tag dialog puts its opener here when it becomes part of the program.
    static const std::pair<std::string_view, TagDialogOpener> dialogs[] = {
        {"BGCOLOR", nullptr},     {"Vowels", nullptr},    {"Anchor1", nullptr},       {"EMBEDITEM", nullptr},
        {"FormElement", nullptr}, {"FormStuff", nullptr}, {"LINKTEXT", nullptr},      {"LinkGraph", nullptr},
        {"Bulleted", nullptr},    {"Descriptive", nullptr}, {"Numbered", nullptr},    {"TableSizeForm", nullptr},
        {"FormatChar", nullptr},  {"OptionsFrm", nullptr}, {"HRForm", nullptr},       {"MailToForm", nullptr},
        {"UseMap", nullptr},      {"BGSound", nullptr},   {"Float", nullptr},         {"Marquee", nullptr},
        {"Applet", nullptr},      {"Parametr", nullptr},
    };
    // The comparison is case-sensitive. A listed name with a null opener gives null just like an
    // unknown name, so callers need only one test.
    for (const auto& [name, open] : dialogs)
        if (name == form) return open;
    return nullptr;
}

} // namespace ardentine
