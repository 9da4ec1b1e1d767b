/*
 * Builds a document window out of its members' initializers: by the time the constructor body
 * runs, the editor, the per-document state and the whole menu tree exist. Initializers run in
 * declaration order, so the order of the lines is the order in which menus and items are created,
 * and moving a line changes that order. The menu members are references and pointers to items
 * obtained from addMenu and add, kept so that code can reach an item without looking it up by
 * name. The handlers declared after them work on this same state: the editor, the file's encoding
 * and stamp, and the flag that Change and the key handlers share.
 */
#pragma once
#include "base/paths.h"
// The document window: one rich-text editor inside the main window, and the menu bar that the main
// window shows while this window is active. Every menu item of the design is here by its name;
// the commands of the editor's other modules are wired by those modules.
#include <array>
#include <cstdint>
#include <memory>
#include "base/textfile.h"
#include "forms/runtime.h"

namespace ardentine {
// Forward declarations are enough here because the header only holds a reference to App and a
// shared_ptr to VSSpell. Code that uses either one needs its full definition.
class App;
// A shared_ptr takes its deleter when it is given an object, so Form2 can be destroyed where
// VSSpell is still incomplete. A unique_ptr in its place would need the full type wherever the
// destructor is compiled.
class VSSpell;
namespace ui {

// The Form base is complete before the first member below is initialized, which is what lets the
// initializers call addMenu and pass `this`. The reference members and the const windowId also
// mean that one Form2 cannot be assigned to another.
class Form2 : public forms::Form {
public:
    // The constructor has to set app and windowId in its initializer list, since a reference and a
    // const number without a default cannot be filled in later. Its body is the first place where
    // all menu items exist, so wiring that touches them belongs there.
    explicit Form2(App& app);
    // Borrowed, not owned: the App must stay alive for as long as this window does.
    App& app;
    // Names this window for records that must not outlive it (the undo copy).
    const std::uint64_t windowId;
    // The encoding of the document's file, kept for saving it back.
    base::Encoding fileEncoding = base::Encoding::Utf8;
    // The document's file as it was when last opened or saved here, so a save can tell that
    // another program has changed it since.
    base::FileStamp diskStamp;

    // Receives `this` while Form2 is still under construction. The Form part is ready at that
    // point, but the members declared below this one are not, so nothing run from here may use the
    // menus.
    forms::RichTextBox RichTextBox1{this, "RichTextBox1"};
    // The spell-check component, made at the first spell check.
    std::shared_ptr<VSSpell> VSSpell1;
    // Edit Tag's: the tag being edited (after its "<" up to its ">", for a link up to the ">"
    // of its "</A>") and the value its last attribute reading found.
    std::string EditedTagText;
    std::string TagAttributeValue;

    // --- "&File"
    forms::Menu& mnuFile = addMenu("mnuFile", "&File");
    // A child's initializer calls add on its parent's reference, so the parent must be declared
    // above it. With the two lines swapped the code would still compile, but it would call add
    // through a reference that is not bound yet.
    forms::Menu& mnuNewFile = mnuFile.add("mnuNewFile", "&New...");
    // In a caption the character after "&" is the access key, here O. The first argument is the
    // item's name and the second is the text shown, so a caption can be reworded without touching
    // the name.
    forms::Menu& FileOpen = mnuFile.add("FileOpen", "&Open...");
    forms::Menu& FileClose = mnuFile.add("FileClose", "&Close");
    forms::Menu& sepFile1 = mnuFile.add("sepFile1", "-");
    forms::Menu& FileInsert = mnuFile.add("FileInsert", "&Insert File...");
    forms::Menu& FileSave = mnuFile.add("FileSave", "&Save");
    forms::Menu& FileSaveAs = mnuFile.add("FileSaveAs", "Save &As...");
    forms::Menu& mnuImportExport = mnuFile.add("mnuImportExport", "I&mport/Export");
    // Added to mnuImportExport rather than to mnuFile, which makes that item a submenu. The five
    // lines of this group depend on mnuImportExport being initialized just before them, while
    // sepFile2 goes back to adding to mnuFile.
    forms::Menu& mnuOpenMac = mnuImportExport.add("mnuOpenMac", "Open &Mac File...");
    forms::Menu& mnuOpenUNIX = mnuImportExport.add("mnuOpenUNIX", "&Open UNIX file...");
    forms::Menu& sepImport = mnuImportExport.add("sepImport", "-");
    forms::Menu& mnuMacSave = mnuImportExport.add("mnuMacSave", "Save As M&ac Format...");
    forms::Menu& mnuUNIXsave = mnuImportExport.add("mnuUNIXsave", "&Save As UNIX format...");
    forms::Menu& sepFile2 = mnuFile.add("sepFile2", "-");
    forms::Menu& FilePrint = mnuFile.add("FilePrint", "&Print");
    // Item 0 is a separator, items 1 to 4 the recent files; all hidden until an entry is shown.
    std::array<forms::Menu*, 5> mnuRecentFile = recentFileItems(mnuFile);
    // The initializer of mnuRecentFile has already run here, so its entries are created after
    // FilePrint and before this separator. Moving the array below this line would put the recent
    // files under the separator instead.
    forms::Menu& sepFile3 = mnuFile.add("sepFile3", "-");
    forms::Menu& FileExit = mnuFile.add("FileExit", "E&xit");

    // --- "&Edit"
    forms::Menu& mnuEdit = addMenu("mnuEdit", "&Edit");
    forms::Menu& mnuUndo = mnuEdit.add("mnuUndo", "&Undo");
    forms::Menu& sepEdit1 = mnuEdit.add("sepEdit1", "-");
    // The key name is plain text inside the caption, set off with blanks. Nothing on this line
    // binds Ctrl-X to a command, so changing the text changes only what the user reads.
    forms::Menu& cut = mnuEdit.add("cut", "Cu&t                 Ctrl-X");
    forms::Menu& copy = mnuEdit.add("copy", "&Copy              Ctrl-C");
    forms::Menu& paste = mnuEdit.add("paste", "&Paste             Ctrl-V");
    forms::Menu& mnuSelectAll = mnuEdit.add("mnuSelectAll", "&Select All       Ctrl-A");
    forms::Menu& sepEdit2 = mnuEdit.add("sepEdit2", "-");
    forms::Menu& mnuFind = mnuEdit.add("mnuFind", "&Find...");
    forms::Menu& mnuFindNext = mnuEdit.add("mnuFindNext", "Find &Next");
    forms::Menu& mnuReplace = mnuEdit.add("mnuReplace", "&Replace...");
    forms::Menu& mnuGlobalReplace = mnuEdit.add("mnuGlobalReplace", "&Global Find and Replace...");
    forms::Menu& sepEdit3 = mnuEdit.add("sepEdit3", "-");
    forms::Menu& mnuEditTag = mnuEdit.add("mnuEditTag", "&Edit Tag...");
    forms::Menu& sepEdit4 = mnuEdit.add("sepEdit4", "-");
    forms::Menu& mnuWordWrap = mnuEdit.add("mnuWordWrap", "&Word Wrap");

    // --- "&Insert HTML"
    forms::Menu& mnuInsertHTML = addMenu("mnuInsertHTML", "&Insert HTML");
    // First of the submenus under mnuInsertHTML. An item's place depends on which parent it is
    // added to: the nine items that follow go into HeadElements and leave the order of
    // mnuInsertHTML itself alone.
    forms::Menu& HeadElements = mnuInsertHTML.add("HeadElements", "&Structure Tags");
    forms::Menu& mnuBanner = HeadElements.add("mnuBanner", "&Banner");
    forms::Menu& BASE = HeadElements.add("BASE", "B&ase");
    forms::Menu& BODY = HeadElements.add("BODY", "Bo&dy");
    forms::Menu& head = HeadElements.add("head", "&Head");
    forms::Menu& HTML = HeadElements.add("HTML", "HT&ML");
    forms::Menu& ISINDEX = HeadElements.add("ISINDEX", "&IsIndex");
    forms::Menu& LINK = HeadElements.add("LINK", "&Link");
    forms::Menu& NEXTID = HeadElements.add("NEXTID", "&Nextid");
    forms::Menu& TITLE = HeadElements.add("TITLE", "&Title");
    forms::Menu& ParaTextElements = mnuInsertHTML.add("ParaTextElements", "&Paragraph/Text Element Tags");
    forms::Menu& mnuHeadings = ParaTextElements.add("mnuHeadings", "Hea&dings");
    // One element more than there are headings, so that the index can be the heading's number:
    // heading[1] is the first and heading[6] the last. Loops have to start at 1, because entry 0
    // is not one of the items.
    std::array<forms::Menu*, 7> heading = headingItems(mnuHeadings);   // 1 to 6
    forms::Menu& Address = ParaTextElements.add("Address", "&Address - <ADDRESS>");
    forms::Menu& mnuAlignP = ParaTextElements.add("mnuAlignP", "Align&ed Paragraph - <P ALIGN=>");
    // Center, Left and Right hang under mnuAlignP, not under ParaTextElements, so the aligned
    // paragraph has one item for each alignment.
    forms::Menu& mnuPCenter = mnuAlignP.add("mnuPCenter", "&Center");
    forms::Menu& mnuPLeft = mnuAlignP.add("mnuPLeft", "&Left");
    forms::Menu& mnuPRight = mnuAlignP.add("mnuPRight", "&Right");
    forms::Menu& Blockquote = ParaTextElements.add("Blockquote", "Block&quote - <BLOCKQUOTE>");
    forms::Menu& mnuByline = ParaTextElements.add("mnuByline", "B&yline - <BYLINE>");
    forms::Menu& Comment = ParaTextElements.add("Comment", "&Comment - <!-- -->");
    forms::Menu& HR = ParaTextElements.add("HR", "&Horizontal Rule - <HR>");
    forms::Menu& mnuBR = ParaTextElements.add("mnuBR", "Line &Break - <BR>");
    forms::Menu& Listing = ParaTextElements.add("Listing", "&Listing - <LISTING>");
    forms::Menu& mnuLit = ParaTextElements.add("mnuLit", "Li&teral - <LIT>");
    // A single "&" marks the access key, here c, while a doubled one stands for a literal
    // ampersand. The end of the caption therefore reads "&nbsp;"; with one "&" it would lose the
    // ampersand and mark the n.
    forms::Menu& mnuNBSP = ParaTextElements.add("mnuNBSP", "Non-breaking spa&ce - &&nbsp;");
    forms::Menu& P = ParaTextElements.add("P", "&Paragraph - <P>");
    forms::Menu& Pre = ParaTextElements.add("Pre", "P&reformatted Text - <PRE>");
    forms::Menu& mnuLogicFont = mnuInsertHTML.add("mnuLogicFont", "L&ogical Style Tags");
    forms::Menu& mnuAbbrev = mnuLogicFont.add("mnuAbbrev", "&Abbreviation - <ABBREV>");
    forms::Menu& mnuAcronym = mnuLogicFont.add("mnuAcronym", "Acron&ym - <ACRONYM>");
    forms::Menu& mnuArg = mnuLogicFont.add("mnuArg", "Ar&gument - <ARG>");
    forms::Menu& mnuAuthor = mnuLogicFont.add("mnuAuthor", "A&uthor - <AU>");
    forms::Menu& CITE = mnuLogicFont.add("CITE", "C&itation - <CITE>");
    forms::Menu& mnuCode = mnuLogicFont.add("mnuCode", "&Code - <CODE>");
    forms::Menu& mnuCredit = mnuLogicFont.add("mnuCredit", "C&redit - <CREDIT>");
    forms::Menu& DFN = mnuLogicFont.add("DFN", "D&efining Instance - <DFN>");
    forms::Menu& mnuDeleteText = mnuLogicFont.add("mnuDeleteText", "&Deleted Text - <DEL>");
    forms::Menu& mnuEmphasis = mnuLogicFont.add("mnuEmphasis", "E&mphasis - <EM>");
    forms::Menu& mnuFootNote = mnuLogicFont.add("mnuFootNote", "&Footnote - <FN>");
    forms::Menu& mnuInlineQuote = mnuLogicFont.add("mnuInlineQuote", "Inline &Quote - <Q>");
    forms::Menu& mnuInsertText = mnuLogicFont.add("mnuInsertText", "&Inserted Text - <INS>");
    forms::Menu& mnuKBD = mnuLogicFont.add("mnuKBD", "&Keyboard - <KBD>");
    forms::Menu& mnuPerson = mnuLogicFont.add("mnuPerson", "&Person - <PERSON>");
    forms::Menu& SAMP = mnuLogicFont.add("SAMP", "&Sample - <SAMP>");
    forms::Menu& mnuStrong = mnuLogicFont.add("mnuStrong", "Stron&g Emphasis - <STRONG>");
    forms::Menu& VAR = mnuLogicFont.add("VAR", "&Variable - <VAR>");
    forms::Menu& Styles = mnuInsertHTML.add("Styles", "P&hysical Style Tags");
    forms::Menu& Bold = Styles.add("Bold", "&Bold - <B>");
    forms::Menu& Italic = Styles.add("Italic", "&Italic - <I>");
    forms::Menu& mnuStrikethru = Styles.add("mnuStrikethru", "St&rikethrough - <S>");
    forms::Menu& mnuSUB = Styles.add("mnuSUB", "&Subscript - <SUB>");
    forms::Menu& mnuSUP = Styles.add("mnuSUP", "Su&perscript - <SUP>");
    forms::Menu& TT = Styles.add("TT", "&Typewriter Text - <TT>");
    forms::Menu& Underline = Styles.add("Underline", "&Underline - <U>");
    // The four submenus above were filled in between, but only their own add calls went to
    // mnuInsertHTML. Its order up to here is HeadElements, ParaTextElements, mnuLogicFont, Styles
    // and then this separator.
    forms::Menu& sepInsert1 = mnuInsertHTML.add("sepInsert1", "-");
    forms::Menu& mnuPageProps = mnuInsertHTML.add("mnuPageProps", "Pa&ge Properties...");
    forms::Menu& Hypertext = mnuInsertHTML.add("Hypertext", "H&yperLink...");
    forms::Menu& Graphics = mnuInsertHTML.add("Graphics", "&Image...");
    forms::Menu& Anchor = mnuInsertHTML.add("Anchor", "&Anchor/Bookmark...");
    forms::Menu& mnuChars = mnuInsertHTML.add("mnuChars", "Special &Characters...");
    forms::Menu& mnuembed = mnuInsertHTML.add("mnuembed", "&Embedded Object...");
    forms::Menu& sepInsert2 = mnuInsertHTML.add("sepInsert2", "-");
    forms::Menu& mnuLists = mnuInsertHTML.add("mnuLists", "&Lists");
    forms::Menu& BulletList = mnuLists.add("BulletList", "&Bulleted List...");
    forms::Menu& DescriptList = mnuLists.add("DescriptList", "&Descriptive List...");
    forms::Menu& NumList = mnuLists.add("NumList", "&Numbered List...");
    forms::Menu& mnuListItem = mnuLists.add("mnuListItem", "Li&st Item - <LI>");
    forms::Menu& mnuListCnvrt = mnuLists.add("mnuListCnvrt", "&Convert Text To List...");
    forms::Menu& mnuTable = mnuInsertHTML.add("mnuTable", "&Table");
    // The access keys in this submenu are T, B, R, H, D and V, so one letter picks one item. That
    // is why the key of the next item sits on the B of TABLE: T is taken here. A new item needs a
    // letter outside this set.
    forms::Menu& mnuTableMaker = mnuTable.add("mnuTableMaker", "&Table Maker...");
    forms::Menu& mnuTableTable = mnuTable.add("mnuTableTable", "<TA&BLE></TABLE>");
    forms::Menu& mnuTableRow = mnuTable.add("mnuTableRow", "&Row - <TR>");
    forms::Menu& mnuTableHeader = mnuTable.add("mnuTableHeader", "&Header - <TH>");
    forms::Menu& mnuTableData = mnuTable.add("mnuTableData", "&Data - <TD>");
    forms::Menu& TblCnvrt = mnuTable.add("TblCnvrt", "Con&vert Text to Table...");
    forms::Menu& mnuForm = mnuInsertHTML.add("mnuForm", "&Form Maker...");
    forms::Menu& mnuFrameMaker = mnuInsertHTML.add("mnuFrameMaker", "Frame Ma&ker...");
    forms::Menu& sepInsert3 = mnuInsertHTML.add("sepInsert3", "-");
    forms::Menu& mnuDate = mnuInsertHTML.add("mnuDate", "&Date and Time");

    // --- "Fo&rmat"
    forms::Menu& mnuFormat = addMenu("mnuFormat", "Fo&rmat");
    forms::Menu& mnuFormatChar = mnuFormat.add("mnuFormatChar", "&Character...");

    // --- "&View"
    forms::Menu& mnuView = addMenu("mnuView", "&View");
    forms::Menu& mnuPrefs = mnuView.add("mnuPrefs", "&Preferences...");
    forms::Menu& mnuViewFileProps = mnuView.add("mnuViewFileProps", "&File Properties...");
    forms::Menu& mnuToolbox = mnuView.add("mnuToolbox", "&ToolBox");

    // --- "&HTML Extensions"
    forms::Menu& mnuExtensions = addMenu("mnuExtensions", "&HTML Extensions");
    forms::Menu& mnuBaseFont = mnuExtensions.add("mnuBaseFont", "B&aseFont - <BASEFONT SIZE=>");
    // Sized like the headings array, with one spare element at the front: the items are
    // mnuBfont[1] to mnuBfont[7], and the index is the number itself.
    std::array<forms::Menu*, 8> mnuBfont = baseFontItems(mnuBaseFont);   // 1 to 7
    forms::Menu& mnuCenter = mnuExtensions.add("mnuCenter", "&Center - <CENTER>");
    // Its caption differs from that of the plain rule item in the paragraph submenu only by the
    // three dots, so code should tell the two apart by member or name and not by text.
    forms::Menu& mnuNSHR = mnuExtensions.add("mnuNSHR", "&Horizontal Rule - <HR>...");
    forms::Menu& mnuMailto = mnuExtensions.add("mnuMailto", "&MailTo - <MAILTO>...");
    forms::Menu& mnuUsemap = mnuExtensions.add("mnuUsemap", "&UseMap - Client Side ImageMap");
    // Has the same caption as mnuBR, but this one is a parent: the three Clear items below are
    // added to it. Code that searched by caption could find either.
    forms::Menu& mnuLineBreak = mnuExtensions.add("mnuLineBreak", "Line &Break - <BR>");
    forms::Menu& mnuClearLeftBR = mnuLineBreak.add("mnuClearLeftBR", "Clear = &left");
    forms::Menu& mnuClearRightBR = mnuLineBreak.add("mnuClearRightBR", "Clear = &right");
    forms::Menu& mnuClearAllBR = mnuLineBreak.add("mnuClearAllBR", "Clear = &all");
    forms::Menu& mnuNoBreak = mnuExtensions.add("mnuNoBreak", "&No Break - <NOBR>");
    forms::Menu& mnuWordBreak = mnuExtensions.add("mnuWordBreak", "&Word Break - <WBR>");
    forms::Menu& sep14 = mnuExtensions.add("sep14", "-");
    forms::Menu& mnuIEtags = mnuExtensions.add("mnuIEtags", "&Internet Explorer Tags");
    forms::Menu& mnuBGSound = mnuIEtags.add("mnuBGSound", "&BGSound...");
    forms::Menu& mnuFloatFrame = mnuIEtags.add("mnuFloatFrame", "&Floating Frames...");
    forms::Menu& mnuMarquee = mnuIEtags.add("mnuMarquee", "&Marquee...");
    forms::Menu& sep15 = mnuExtensions.add("sep15", "-");
    forms::Menu& mnuJavaTags = mnuExtensions.add("mnuJavaTags", "&Java Tags");
    forms::Menu& mnuJavaApplet = mnuJavaTags.add("mnuJavaApplet", "Apple&t - <APPLET>...");
    forms::Menu& mnuJavaScript = mnuJavaTags.add("mnuJavaScript", "&JavaScript tags");
    forms::Menu& mnuJavaParam = mnuJavaTags.add("mnuJavaParam", "&Parameter - <PARAM>...");

    // --- "&Tools"
    forms::Menu& mnuTools = addMenu("mnuTools", "&Tools");
    forms::Menu& mnuRepeat = mnuTools.add("mnuRepeat", "Repeat &Last Command");
    forms::Menu& sepTools1 = mnuTools.add("sepTools1", "-");
    forms::Menu& mnuViewBrowser1 = mnuTools.add("mnuViewBrowser1", "View with Browser &1");
    forms::Menu& mnuViewBrowser2 = mnuTools.add("mnuViewBrowser2", "View with Browser &2");
    forms::Menu& mnuGraphicsApp = mnuTools.add("mnuGraphicsApp", "Open &Graphics Application");
    forms::Menu& mnuFtpClient = mnuTools.add("mnuFtpClient", "Open &FTP Client");
    forms::Menu& sepTools2 = mnuTools.add("sepTools2", "-");
    forms::Menu& mnuColorize = mnuTools.add("mnuColorize", "Refresh &Tag Colors");
    forms::Menu& HTMLStrip = mnuTools.add("HTMLStrip", "HTML &Stripper");
    // Conversion is offered here as well as by mnuListCnvrt and TblCnvrt in the insert menu. They
    // are three separate items, so a change such as disabling one has to be repeated for the
    // others.
    forms::Menu& HTMLCnvrt = mnuTools.add("HTMLCnvrt", "Con&vert to HTML List/Table...");
    forms::Menu& mnuSpellCheck = mnuTools.add("mnuSpellCheck", "S&pellCheck...");
    forms::Menu& sepTools3 = mnuTools.add("sepTools3", "-");
    forms::Menu& mnuVerifyLinks = mnuTools.add("mnuVerifyLinks", "&Check Links...");
    forms::Menu& mnuSiteBrannock = mnuTools.add("mnuSiteBrannock", "Site &Brannock Site Manager...");

    // --- "&Window": also lists the open document windows
    forms::Menu& mnuWindow = addMenu("mnuWindow", "&Window");
    forms::Menu& cascademnu = mnuWindow.add("cascademnu", "&Cascade");
    forms::Menu& TileHoriz = mnuWindow.add("TileHoriz", "Tile &Horizontally");
    forms::Menu& TileVert = mnuWindow.add("TileVert", "Tile &Vertically");
    forms::Menu& ArrangeIcon = mnuWindow.add("ArrangeIcon", "&Arrange Icons");
    // Last of the fixed entries created for this menu.
    forms::Menu& mnuCloseAll = mnuWindow.add("mnuCloseAll", "Cl&ose All");

    // --- "&Help"
    forms::Menu& mnuHelp = addMenu("mnuHelp", "&Help");
    forms::Menu& Help = mnuHelp.add("Help", "&Contents...");
    forms::Menu& mnuHowto = mnuHelp.add("mnuHowto", "How to &use Ardentine...");
    forms::Menu& mnuHTMLtagRef = mnuHelp.add("mnuHTMLtagRef", "&HTML Glossary...");
    forms::Menu& mnuUploadToWeb = mnuHelp.add("mnuUploadToWeb", "How to &Upload your page to the Web");
    forms::Menu& sepHelp1 = mnuHelp.add("sepHelp1", "-");
    forms::Menu& mnuWebWiz = mnuHelp.add("mnuWebWiz", "&Beginner Wizard...");
    forms::Menu& mnuTutorial = mnuHelp.add("mnuTutorial", "&Tutorial...");
    forms::Menu& sepHelp2 = mnuHelp.add("sepHelp2", "-");
    forms::Menu& About = mnuHelp.add("About", "&About...");

    // --- the file panel's pop-up menu: hidden, shown only at the mouse
    forms::Menu& mnuRightFileMenu = addMenu("mnuRightFileMenu", "RightFileMenu");
    // This menu is made with the same addMenu call as those of the menu bar, which is why it has
    // to be hidden. It is declared after them, so it is also created last.
    forms::Menu& mnuRightFileOpen = mnuRightFileMenu.add("mnuRightFileOpen", "&Open file(s)...");
    forms::Menu& mnuFileView = mnuRightFileMenu.add("mnuFileView", "&Show");
    // The four choices of what to show are children of mnuFileView. The separator after them is
    // added to mnuRightFileMenu again and so follows "Show" in the pop-up itself.
    forms::Menu& mnuHTMLview = mnuFileView.add("mnuHTMLview", "&HTML Files");
    forms::Menu& mnuImageview = mnuFileView.add("mnuImageview", "&Images");
    forms::Menu& mnuBothview = mnuFileView.add("mnuBothview", "&Both HTML and Images");
    forms::Menu& mnuAllFileview = mnuFileView.add("mnuAllFileview", "&All Files");
    forms::Menu& sepRight1 = mnuRightFileMenu.add("sepRight1", "-");
    forms::Menu& mnuFileCopy = mnuRightFileMenu.add("mnuFileCopy", "&Copy...");
    forms::Menu& mnuFileMove = mnuRightFileMenu.add("mnuFileMove", "Mo&ve...");
    forms::Menu& mnuRename = mnuRightFileMenu.add("mnuRename", "&Rename...");
    forms::Menu& mnuFileDelete = mnuRightFileMenu.add("mnuFileDelete", "&Delete...");
    forms::Menu& sepRight2 = mnuRightFileMenu.add("sepRight2", "-");
    forms::Menu& mnuVerify = mnuRightFileMenu.add("mnuVerify", "Check &Links...");
    forms::Menu& mnuFileProps = mnuRightFileMenu.add("mnuFileProps", "&Properties...");

    // --- handlers of the document window itself
    void Form_Load();
    // Declaring a handler does not connect it to an event. GlobalReplace shows the pattern: its
    // constructor assigns a lambda to onLoad, and the lambda calls Form_Load.
    void Form_Activate();
    void Form_Resize();
    // The argument is a reference, so the handler can pass an answer back: in the Visual Basic
    // convention that these names follow, a nonzero value keeps the window open.
    void Form_Unload(int& cancel);
    void RichTextBox1_Change();
    void RichTextBox1_Click();
    // The key code comes by reference and the shift state by value, so a handler can change the
    // key for its caller but not the modifiers. By the Visual Basic convention, setting it to 0
    // swallows the key.
    void RichTextBox1_KeyDown(int& keyCode, int shift);
    void RichTextBox1_KeyUp(int& keyCode, int shift);
    void RichTextBox1_MouseDown(int button, int shift, int x, int y);
    void RichTextBox1_MouseMove(int button, int shift, int x, int y);
    void RichTextBox1_DragDrop(forms::Control& source, int x, int y);
    void FileClose_Click();
    void FileExit_Click();
    void mnuUndo_Click();
    void cut_Click();
    void copy_Click();
    void paste_Click();
    void mnuSelectAll_Click();
    void mnuWordWrap_Click();
    void mnuDate_Click();
    // Takes an argument, so several menu items can share this one handler by passing different
    // values. HelpTopic_Click is built the same way.
    void Window_Click(int how);
    void mnuCloseAll_Click();
    void mnuFrameMaker_Click();
    void mnuWebWiz_Click();
    void HelpTopic_Click(int topic);
    void Help_Click();
    void About_Click();

    // The slot number in the window's Tag.
    int slot() const;
    // Lays the editor over the inner area.
    void fillInnerArea();
    // Shows "Line: " and the caret's line, with a leading blank when `blank`.
    void showLine(bool blank);

private:
    // Set by Change between a key's press and its release: the line that Change showed stays.
    bool keyChangedText_ = false;
    // The three item builders are static because member initializers call them while the window is
    // half built. Having no `this`, they cannot touch members that are not ready and work only on
    // the parent menu passed in, which must be initialized before the call.
    static std::array<forms::Menu*, 5> recentFileItems(forms::Menu& file);
    // Returns 7 pointers for 6 headings; the size has to match the member it initializes.
    static std::array<forms::Menu*, 7> headingItems(forms::Menu& headings);
    static std::array<forms::Menu*, 8> baseFontItems(forms::Menu& baseFont);
};

} // namespace ui
} // namespace ardentine
