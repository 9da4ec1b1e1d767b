/*
 * Runs a dialog of eight overlaid screens that writes a small HTML page into the active editor,
 * one insert button at a time. Screen holds the current position; the two navigation handlers
 * change it, hide the controls of the screens and then show those of the new one. The insert
 * handlers share two things: the enabled state of the earlier insert buttons, which stepReady
 * reads, and the editor's caret, which carries the insertion point from step to step. The caret
 * moves are fixed distances over text that earlier steps wrote, so the inserted strings and those
 * distances have to change together.
 */
#include "ardentine/tagdialogs/webwizard.h"

#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
constexpr int WebWizardHelp = 70;
// The last value Screen may take; NextButton_Click stops there. It has to match the highest case
// in showScreen, which switches NextButton off.
constexpr int Screens = 8;
constexpr forms::Color Blue = 0xFF0000;   // blue 255, green 0, red 0
// A std::string rather than a literal, so that expressions such as "<HEAD>" + CRLF join strings.
// Its two characters are counted in the caret distances of HeadCommand_Click and
// BodyCommand_Click.
const std::string CRLF = "\r\n";

const char* const ImageFilter =
    "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg";

const char* const WelcomeWords =
    "Welcome to Web Wizard.  The easy way to create simple Web pages.  This will help you understand some of the "
    "basic elements of a Web page and get you on your way to creating pages quickly and effectively.  This is "
    "mainly for beginners.";
const char* const HtmlWords =
    "Every Web page is a plain text file written in HTML, the HyperText Markup Language.  HTML uses tags, words "
    "between the signs < and >, to tell a browser what each part of the page is.  Most tags come in pairs: a start "
    "tag such as <HTML> and an end tag with a slash, such as </HTML>.  The whole page lies between <HTML> and "
    "</HTML>, so these are the first tags of every document.  PRESS THE KEY BELOW TO INSERT THE CODE.";
const char* const HeadWords =
    "Right after <HTML> comes the HEAD of the page, between <HEAD> and </HEAD>.  It holds facts about the page that "
    "are not shown inside the page itself.  The most important is the TITLE, written between <TITLE> and </TITLE>: "
    "the browser shows it in its title bar, and it is the name a bookmark of the page gets.  IN THE BOX BELOW TYPE "
    "THE TITLE OF YOUR DOCUMENT AND THEN CLICK ON THE BUTTON TO INSERT IT.";
const char* const BodyWords =
    "After the HEAD comes the BODY of the page, between <BODY> and </BODY>.  Everything that the reader sees in the "
    "browser window goes inside the BODY: text, links, pictures and tables.  The start tag <BODY> can also carry "
    "the page's colours and background, which you can set later with Page Properties.  Click on the Insert <BODY> "
    "tags button below.";
const char* const SentenceWords = "Type a sentence or paragraph that you would like to appear in your Web page.";
const char* const LinkWords =
    "Hypertext is text that leads somewhere else: a click on it opens another page.  A link is written with the A "
    "tag, whose HREF names the page it leads to, and the words between <A> and </A> are what the reader clicks.  "
    "For example, <A HREF=\"http://www.example.org/birds.html\">bird</A> shows the word bird, and a click on it "
    "opens a page about birds.  Type the hypertext and the address of the page it should open, then click on the "
    "button below to insert it.";
const char* const ImageWords =
    "Pictures are put into a page with the IMG tag.  It has no end tag: its SRC names the picture file, for "
    "example <IMG SRC=\"bird.gif\"> shows the picture bird.gif that lies in the same folder as the page.  GIF and "
    "JPEG pictures show in every browser.  Type the name of your picture or find it with Browse, then click on the "
    "button below to insert it.";
const char* const FinishWords =
    "Congratulations!!!  You have created a simple Web page for yourself.  You have learned the basic elements of a "
    "Web page, and you understand the basic layout of an HTML document.  You can continue working on the document "
    "yourself and view it with your browser to see how it looks!  Have FUN!!";
} // namespace

namespace ui {

forms::FormRef<WebWiz> WebWizRef(App& app) {
    // The lambda keeps a reference to app, so app has to outlive the returned FormRef. Each call
    // of the lambda builds a new WebWiz.
    return forms::FormRef<WebWiz>([&app] { return std::make_unique<WebWiz>(app); });
}

namespace {
// A screen's explanation: a wrapped label over the width of the wizard.
void Explanation(forms::Label& l, const char* text, int height) {
    l.setCaption(text);
    l.setWordWrap(true);
    // The explanations all start at the same place, so two visible at once would cover each other.
    // The tallest, 2100, ends at 900 + 2100 = 3000, just above the controls that begin at 3060;
    // the one for the sentence is only 540 tall because its text box already begins at 1560.
    l.move(240, 900, 7020, height);
}
} // namespace

// Sets up the controls of all screens at once; Form_Load later reduces the view to screen 1.
// Different screens use the same area, so a position only has to be free within its own screen and
// clear of the three buttons at 4080.
WebWiz::WebWiz(App& a) : forms::Form(*a.runtime, "WebWiz"), app(a) {
    DialogLook(*this, "Web Wizard", 7620, 5040);
    Label1.setCaption("Web Wizard!");
    Label1.setFont(forms::Font{"Times New Roman", 24, true, true});
    Label1.setForeColor(Blue);
    Label1.move(240, 120, 7020, 660);
    Explanation(Label2, WelcomeWords, 1500);
    Explanation(Label3, HtmlWords, 2100);
    Explanation(Head, HeadWords, 2100);
    Explanation(BodyLabel, BodyWords, 2100);
    Explanation(TextLabel, SentenceWords, 540);
    Explanation(LinkLabel, LinkWords, 2100);
    Explanation(ImageLabel, ImageWords, 2100);
    Explanation(Finish, FinishWords, 1800);
    Finish.setForeColor(Blue);
    // Screen 2.
    Command4.setCaption("&Insert <HTML> Tag");
    Command4.move(2400, 3120, 2820, 375);
    // Screen 3.
    TitleText.move(240, 3120, 4200, 315);
    HeadCommand.setCaption("&Insert <HEAD> Tag and Title");
    HeadCommand.move(4560, 3090, 2700, 375);
    // Screen 4.
    BodyCommand.setCaption("&Insert <BODY> tags");
    BodyCommand.move(2400, 3120, 2820, 375);
    // Screen 5.
    TextBox.move(240, 1560, 7020, 315);
    TextCommand.setCaption("&Insert Text into Document");
    TextCommand.move(2400, 2040, 2820, 375);
    // Screen 6.
    PlaceLabel(Label5, "Hypertext:", 240, 3105, 1200);
    Link.move(1500, 3060, 2580, 315);
    PlaceLabel(Label4, "Web Site URL:", 240, 3525, 1200);
    LinkSite.move(1500, 3480, 2580, 315);
    LinkCommand.setCaption("&Insert Hypertext Code");
    LinkCommand.move(4440, 3240, 2820, 375);
    // Screen 7.
    ImageText.move(240, 3120, 3600, 315);
    WebWizBrowse.setCaption("&Browse...");
    WebWizBrowse.move(3960, 3090, 1095, 375);
    ImageCommand.setCaption("&Insert Image Code");
    ImageCommand.move(5160, 3090, 2100, 375);
    // Every screen.
    Previous.setCaption("<< &Previous");
    Previous.move(3000, 4080, 1335, 375);
    NextButton.setCaption("&Next >>");
    NextButton.move(4440, 4080, 1335, 375);
    Command1.setCaption("&Exit");
    Command1.setCancel(true);
    Command1.move(5925, 4080, 1335, 375);
    // Follows the order of the screens, and within a screen runs from the input boxes to the
    // insert button. The three buttons shared by the screens come last.
    TabOrder({&Command4, &TitleText, &HeadCommand, &BodyCommand, &TextBox, &TextCommand, &Link, &LinkSite,
              &LinkCommand, &ImageText, &WebWizBrowse, &ImageCommand, &Previous, &NextButton, &Command1});

    // The handlers capture this, so the form has to stay at its address for as long as its
    // controls can raise events.
    onLoad = [this] { Form_Load(); };
    NextButton.onClick = [this] { NextButton_Click(); };
    Previous.onClick = [this] { Previous_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    HeadCommand.onClick = [this] { HeadCommand_Click(); };
    BodyCommand.onClick = [this] { BodyCommand_Click(); };
    TextCommand.onClick = [this] { TextCommand_Click(); };
    LinkCommand.onClick = [this] { LinkCommand_Click(); };
    ImageCommand.onClick = [this] { ImageCommand_Click(); };
    WebWizBrowse.onClick = [this] { WebWizBrowse_Click(); };
    Command1.onClick = [this] { tryStep([&] { Unload(); }); };
}

void WebWiz::Form_Load() {
    FocusEditor(app);
    // Centres it; the wizard leaves EditTagMode as it is.
    StartTagDialog(app, *this, nullptr, WebWizardHelp, true);
    Screen = 1;
    hideScreens();
    showScreen();
    Previous.setEnabled(false);
    // An enabled insert button means that its step is still to be done, so all six start enabled;
    // stepReady depends on this.
    for (forms::CommandButton* b : {&Command4, &HeadCommand, &BodyCommand, &TextCommand, &LinkCommand, &ImageCommand})
        b->setEnabled(true);
    // Slots 1 to 15 of FavoriteUrls are offered and slot 0 is left out. Each entry is added in a
    // tryStep of its own.
    for (int n = 1; n <= 15; ++n)
        tryStep([&] { LinkSite.AddItem(app.settings.FavoriteUrls[static_cast<std::size_t>(n)]); });
    tryStep([&] { LinkSite.setText("http://"); });
}

// Hides whatever belongs to a single screen, without asking which one was showing. Label1,
// Previous, NextButton and Command1 are not in the list and so stay in view. A control added to a
// case of showScreen has to be added here too, or it would remain visible on the other screens.
void WebWiz::hideScreens() {
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Label2, &Label3, &Command4, &Head, &TitleText, &HeadCommand, &BodyLabel, &BodyCommand, &TextLabel,
             &TextBox, &TextCommand, &LinkLabel, &Label5, &Link, &Label4, &LinkSite, &LinkCommand, &ImageLabel,
             &ImageText, &WebWizBrowse, &ImageCommand, &Finish})
        c->setVisible(false);
}

// Only makes controls visible and never hides one, so hideScreens has to run first. The first and
// last screens also switch off the navigation button that would lead past the end; switching it on
// again is left to the click handlers.
void WebWiz::showScreen() {
    auto show = [](std::initializer_list<forms::Control*> controls) {
        for (forms::Control* c : controls) c->setVisible(true);
    };
    // Called after show, because until then the box is still hidden.
    auto focus = [](forms::Control& box) { tryStep([&] { box.SetFocus(); }); };
    switch (Screen) {
    case 1:
        show({&Label2});
        Previous.setEnabled(false);
        break;
    case 2: show({&Label3, &Command4}); break;
    case 3:
        show({&Head, &TitleText, &HeadCommand});
        focus(TitleText);
        break;
    case 4: show({&BodyLabel, &BodyCommand}); break;
    case 5:
        show({&TextLabel, &TextBox, &TextCommand});
        focus(TextBox);
        break;
    case 6:
        show({&LinkLabel, &Label5, &Link, &Label4, &LinkSite, &LinkCommand});
        focus(Link);
        break;
    case 7: show({&ImageLabel, &ImageText, &WebWizBrowse, &ImageCommand}); break;
    case 8:
        show({&Finish});
        NextButton.setEnabled(false);
        break;
    default: break;
    }
}

void WebWiz::NextButton_Click() {
    if (Screen >= Screens) return;
    ++Screen;
    hideScreens();
    Previous.setEnabled(true);
    showScreen();
}

void WebWiz::Previous_Click() {
    if (Screen <= 1) return;
    --Screen;
    hideScreens();
    // Has to come before showScreen: going from screen 2 to 1, Previous is enabled here and then
    // disabled again by case 1. After showScreen, this line would leave it enabled on the first
    // screen.
    Previous.setEnabled(true);
    NextButton.setEnabled(true);
    showScreen();
}

// Reads the progress from the buttons alone; no other record of the finished steps is kept. The
// first button still enabled ends the loop, so the user gets one message even when several steps
// are open, as when BodyCommand is pressed before both Command4 and HeadCommand.
bool WebWiz::stepReady(std::initializer_list<const forms::CommandButton*> before, const char* message,
                       forms::Control* box) {
    for (const forms::CommandButton* b : before) {
        if (!b->enabled()) continue;
        app.MsgBox(message, forms::mb::OKOnly);
        if (box) tryStep([&] { box->SetFocus(); });
        return false;
    }
    return true;
}

void WebWiz::moveCaret(long long by) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    tryStep([&] {
        // Signed arithmetic lets a backward move go below zero, where it is held at 0: from caret
        // 5, a move of -13 gives -8 and so 0. There is no upper limit here.
        const long long caret = static_cast<long long>(editor->selStart()) + by;
        editor->setSelStart(caret < 0 ? 0 : caret);
    });
}

void WebWiz::insertAtCaret(const std::string& text) {
    // With no active editor nothing is inserted. The later steps count on the caret standing right
    // after the inserted text.
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->setSelText(text); });
}

void WebWiz::Command4_Click() {
    std::string page = "<HTML>";
    // The seven line breaks are the room for the next two steps: two stay above the HEAD, two
    // between HEAD and BODY, and three below the BODY. setText replaces the whole document, which
    // then has 6 + 14 + 7 = 27 characters.
    for (int i = 0; i < 7; ++i) page += CRLF;
    page += "</HTML>";
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->setText(page); });
    Command4.setEnabled(false);
}

void WebWiz::HeadCommand_Click() {
    if (!stepReady({&Command4},
                   "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.",
                   &TitleText))
        return;
    // Counted from the start of the text: 6 characters of <HTML> and two line breaks of 2 each
    // make 10, the start of the third line.
    moveCaret(10);
    insertAtCaret("<HEAD>" + CRLF + "<TITLE> " + TitleText.text() + " </TITLE>" + CRLF + "</HEAD>");
    HeadCommand.setEnabled(false);
}

void WebWiz::BodyCommand_Click() {
    if (!stepReady({&Command4, &HeadCommand},
                   "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the "
                   "BODY tags.",
                   nullptr))
        return;
    // Passes the two line breaks after </HEAD>, 2 x 2 characters, so one empty line separates HEAD
    // and BODY.
    moveCaret(4);
    // The inserted text is 6 + 4 x 2 + 7 = 21 characters long. Going back 13 passes </BODY> (7)
    // and three line breaks (6) and stops at 8, just behind <BODY> and its first line break.
    // Changing the number of line breaks here changes that distance.
    insertAtCaret("<BODY>" + CRLF + CRLF + CRLF + CRLF + "</BODY>");
    // Back to the first empty line inside the BODY.
    moveCaret(-13);
    BodyCommand.setEnabled(false);
}

void WebWiz::TextCommand_Click() {
    // Checking the step just before is enough: BodyCommand can only be disabled once Command4 and
    // HeadCommand are. The link and image steps extend the same chain, through TextCommand and
    // LinkCommand.
    if (!stepReady({&BodyCommand},
                   "Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.",
                   &TextBox))
        return;
    // Goes in where BodyCommand_Click left the caret. The link and then the image follow directly
    // behind the closing <BR><BR>, without a caret move.
    insertAtCaret(TextBox.text() + CRLF + "<BR><BR>");
    TextCommand.setEnabled(false);
}

void WebWiz::LinkCommand_Click() {
    if (!stepReady({&TextCommand},
                   "Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext.",
                   &Link))
        return;
    insertAtCaret("<A HREF=\"" + LinkSite.text() + "\">" + Link.text() + "</A>" + CRLF + "<BR><BR>");
    LinkCommand.setEnabled(false);
}

void WebWiz::ImageCommand_Click() {
    if (!stepReady({&LinkCommand},
                   "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.",
                   &ImageText))
        return;
    insertAtCaret("<IMG SRC=\"" + ImageText.text() + "\"><BR><BR>");
    ImageCommand.setEnabled(false);
}

void WebWiz::WebWizBrowse_Click() {
    const BrowseRule rule{ImageFilter, 2, StartFolder::ImageFolder, BoxGets::RelativePathAndTitle,
                          FolderAfter::Unchanged};
    BrowseIntoBox(app, rule, [&](const std::string& file) { ImageText.setText(file); });
}

} // namespace ui

void ShowWebWizard(App& app) {
    tryStep([&] { app.WebWiz().Show(true); });
}

} // namespace ardentine
