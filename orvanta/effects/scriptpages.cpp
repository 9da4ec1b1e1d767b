/*
 * Defines three dialogs that each write a complete HTML page with a script: scrolling status bar
 * text, background colour fades and a password prompt. The constructors lay out the controls, copy
 * the fixed page parts into hidden boxes and connect the buttons. A Done handler collects checks
 * and page lines in a DoneSpec and passes it to runDone. Lines that depend on an entry are
 * functions that read the boxes when called. Several fixed parts stop in the middle of a script,
 * so they fit together only in the order the handlers join them.
 */
#include "orvanta/effects/scriptpages.h"
#include "orvanta/app.h"
#include "orvanta/effects/layout.h"

namespace orvanta::ui {

using namespace effects;

namespace scriptpage {

// All three Done handlers use this text, because each page they write has its own html, head and
// body tags and cannot go inside another document.
const char* const CompleteDocument =
    "The following code is a complete HTML document.\r\n"
    "Do not paste this code into an existing HTML document.\r\n"
    "Use it as an entirely new HTML document.";

// Breaks off inside the body of scrollit_r2l. The Done handler adds the line that sets msg,
// without its semicolon; StatusBarTail opens with that semicolon and closes the function, so the
// three pieces form a valid script only in this order.
const char* const StatusBarHead =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n"
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE>Document Title should be typed here</TITLE>\r\n"
    "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
    "\r\n"
    "<!-- Hide the script from browsers that don't recognize it\r\n"
    "function scrollit_r2l(seed)\r\n"
    "{\r\n";

// Continues the line that opens with the message. The message comes in from the right, one
// character every 100 ms, leaves to the left, and the next round starts 75 ms later.
const char* const StatusBarTail =
    ";\r\n"
    "        var out = \" \";\r\n"
    "        var c   = 1;\r\n"
    "        if (seed > 100) {\r\n"
    "                seed--;\r\n"
    "                var cmd = \"scrollit_r2l(\" + seed + \")\";\r\n"
    "                timerTwo = window.setTimeout(cmd, 100);\r\n"
    "        }\r\n"
    "        else if (seed <= 100 && seed > 0) {\r\n"
    "                for (c = 0 ; c < seed ; c++) {\r\n"
    "                        out += \" \";\r\n"
    "                }\r\n"
    "                out += msg;\r\n"
    "                seed--;\r\n"
    "                var cmd = \"scrollit_r2l(\" + seed + \")\";\r\n"
    "                window.status = out;\r\n"
    "                timerTwo = window.setTimeout(cmd, 100);\r\n"
    "        }\r\n"
    "        else if (seed <= 0) {\r\n"
    "                if (-seed < msg.length) {\r\n"
    "                        out += msg.substring(-seed, msg.length);\r\n"
    "                        seed--;\r\n"
    "                        var cmd = \"scrollit_r2l(\" + seed + \")\";\r\n"
    "                        window.status = out;\r\n"
    "                        timerTwo = window.setTimeout(cmd, 100);\r\n"
    "                }\r\n"
    "                else {\r\n"
    "                        window.status = \" \";\r\n"
    "                        timerTwo = window.setTimeout(\"scrollit_r2l(100)\", 75);\r\n"
    "                }\r\n"
    "        }\r\n"
    "}\r\n"
    "// script finished -->\r\n"
    "</SCRIPT>\r\n"
    "</HEAD>\r\n"
    "\r\n"
    "\r\n"
    "<BODY onLoad=\"scrollit_r2l(99)\">\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "</BODY>\r\n"
    "</HTML>\r\n";

// Ends in its own line end: with no fade block the page shows four empty lines after it.
const char* const FadeTemplate =
    "<html>\r\n"
    "<head>\r\n"
    "<title>Hello!</title>\r\n"
    "<script language=\"JavaScript\">\r\n"
    "<!--\r\n"
    "function makearray(n) {\r\n"
    "        this.length = n;\r\n"
    "        for (var i = 1; i <= n; i++)\r\n"
    "                this[i] = 0;\r\n"
    "        return this;\r\n"
    "}\r\n"
    "\r\n"
    "hexa = new makearray(16);\r\n"
    "for (var i = 0; i < 10; i++)\r\n"
    "        hexa[i] = i;\r\n"
    "hexa[10] = \"a\"; hexa[11] = \"b\"; hexa[12] = \"c\";\r\n"
    "hexa[13] = \"d\"; hexa[14] = \"e\"; hexa[15] = \"f\";\r\n"
    "\r\n"
    "function hex(i) {\r\n"
    "        if (i < 0)\r\n"
    "                return \"00\";\r\n"
    "        else if (i > 255)\r\n"
    "                return \"ff\";\r\n"
    "        else\r\n"
    "                return \"\" + hexa[Math.floor(i / 16)] + hexa[i % 16];\r\n"
    "}\r\n"
    "\r\n"
    "function setbgColor(r, g, b) {\r\n"
    "        var hr = hex(r); var hg = hex(g); var hb = hex(b);\r\n"
    "        document.bgColor = \"#\" + hr + hg + hb;\r\n"
    "}\r\n"
    "\r\n"
    "function fade(sr, sg, sb, er, eg, eb, step) {\r\n"
    "        for (var i = 0; i <= step; i++) {\r\n"
    "                setbgColor(\r\n"
    "                Math.floor(sr * ((step - i) / step) + er * (i / step)),\r\n"
    "                Math.floor(sg * ((step - i) / step) + eg * (i / step)),\r\n"
    "                Math.floor(sb * ((step - i) / step) + eb * (i / step)));\r\n"
    "        }\r\n"
    "}\r\n"
    "\r\n"
    "/* Usage:\r\n"
    " *   fade(inr,ing,inb, outr,outg,outb, step);\r\n"
    " * Examples:\r\n"
    " *   fade(0,0,0, 255,255,255, 255);   from black to white, slowly\r\n"
    " *   fade(255,0,0, 0,0,255, 50);      from red to blue, quickly\r\n"
    " * step 2 is very fast and step 255 is very slow.\r\n"
    " */\r\n";

// Leaves password() open after the tests for an empty and a cancelled prompt (prompt gives null on
// a cancel). It has to end in an if without an else, because the page for different passwords
// continues with an else that attaches to it.
const char* const PasswordHead =
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<script language=\"JavaScript\">\r\n"
    "<!--\r\n"
    "var username = \"\";\r\n"
    "function password() {\t\r\n"
    "passtext = prompt('Please enter password'  ,\"\");\r\n"
    "if (passtext == \"\" ) {history.back(1);}\r\n"
    "if (passtext == null )  {history.back(1);}\r\n";

// The first brace closes password(), which the head opened and Command2_Click filled in. The call
// follows at once, so the prompt comes up while the head is still being read, before the body.
const char* const PasswordTail =
    "  }\r\n"
    "password();\r\n"
    "//-->\r\n"
    "</script>\r\n"
    "</HEAD>\r\n"
    "<BODY>\r\n"
    "<CENTER>\r\n"
    "<H1>WARNING</H1><BR><BR>\r\n"
    "This is a password protected page.   Only Javascript enabled \r\n"
    "browsers can utilize this page.\r\n"
    "</BODY>\r\n"
    "</HTML>\r\n";

// Prepares typed text for a double-quoted JavaScript string: a backslash or double quote gets a
// backslash in front, so it can neither end the string early nor cancel the closing quote. The
// text say "hi" becomes say \"hi\". Line breaks pass through unchanged, so callers have to reject
// them with hasLineBreak first. Single quotes are left alone, unlike in the pulldown menu, whose
// script puts single quotes around the target.
std::string scriptString(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

// A carriage return or a line feed is enough, alone or as a pair; an empty text gives false. The
// test matters because a quoted JavaScript string cannot run across a raw line break.
bool hasLineBreak(std::string_view value) { return value.find_first_of("\r\n") != std::string_view::npos; }

} // namespace scriptpage

namespace {
// A page joined from templates that carry their own line ends.
Line wholePage(std::function<std::string()> page) {
    // The joined parts already end in their own line break, so the line's own end is switched off;
    // otherwise the page would gain one more after its last tag.
    Line l = raw(std::move(page));
    l.lineEnd = false;
    return l;
}

// A hidden box holding one of the page's fixed texts.
void holdTemplate(forms::TextBox& box, const char* text) {
    // The Done handlers build the page from this box and not from the constant, so a change to the
    // box's text changes the page. The line breaks have to survive in it, since a script comment
    // opened with two slashes runs to the end of its line.
    box.setMultiLine(true);
    box.setVisible(false);
    box.setText(text);
}

constexpr const char* NoLineBreakInMessage = "The text to scroll cannot hold a line break.  Please type it on one line.";
constexpr const char* NoLineBreakInPassword =
    "The password and the URL cannot hold a line break.  Please type each on one line.";
constexpr const char* PasswordInTheOpen =
    "Anyone can read the password and the page address in this page's source, so it only keeps casual "
    "visitors out.";

// Label2 shows the first caption from the start and after Option1, the second after Option2.
constexpr const char* Url1Caption = "URL of Web page to display when user types in correct password:";
constexpr const char* Url2Caption = "URL of Web page to display when user types in password:";
constexpr const char* ExampleStart =
    "Example:  Type http://www.example.org/members/welcome.html.  If the protected document is in "
    "the same folder as this page, type just its file name: welcome.html";
constexpr const char* ExampleOne =
    "Example:  Type http://www.example.org/members/welcome.html.  If the protected document is in "
    "the same folder as the HTML document containing this JavaScript code, type just its file name: "
    "welcome.html";
// Describes the address that Command2_Click builds for Option2: the folder, a slash, the typed
// password and .html. Text and code have to change together.
constexpr const char* ExampleMany =
    "Example:  If you want the user typing \"jud\" to go to http://www.example.org/members/jud.html, "
    "type http://www.example.org/members in the box above: the web address of the folder that holds "
    "the password pages.";
} // namespace

// --- Status Bar Scrolling Text

StatusBar::StatusBar(App& a) : EffectDialog(a, "StatusBar", "Status Bar Scrolling Text", kind::StatusBar) {
    move(0, 0, 6675, 3660);
    Label6.setWordWrap(true);
    captioned(Label6, nullptr, 120, 120, 6300, 450,
              "This JavaScript applet allows you to create scrolling text which will appear in the status bar "
              "of your browser.");
    captioned(Label1, nullptr, 120, 690, 6300, "Type the text you wish to scroll in the status bar:");
    place(Text1, nullptr, 120, 960, 6300, 315);
    place(Frame1, nullptr, 120, 1410, 6300, 1275);
    Frame1.setCaption("Example");
    place(Image1, &Frame1, 120, 270, 6060, 900);
    Image1.setPicture(App::picture("statusbar-example.png"));
    makeButtonRow(SSCommand1, Command2, Command1, 2835);
    holdTemplate(Text2, scriptpage::StatusBarHead);
    // The script in the tail counts seed down from 99. At 99 the status text is 100 blanks (the
    // opening one plus 99) and then the message; at 0 it is one blank and the whole message; at -1
    // the message has lost its first character. Once -seed reaches the message's length, the next
    // round starts at 100.
    holdTemplate(Text3, scriptpage::StatusBarTail);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void StatusBar::Form_Load() { placeAndReset(); }

void StatusBar::Command1_Click() {
    DoneSpec spec;
    // scriptString leaves line breaks in, so this check has to stop them before msg is cut in the
    // middle of its string. An empty text passes; the page then scrolls nothing but blanks.
    spec.checks = {Check{[this] { return scriptpage::hasLineBreak(Text1.text()); }, NoLineBreakInMessage, &Text1}};
    // The head ends in its line end and the tail carries the page's last one.
    spec.lines = {wholePage([this] {
        // Only the typed text is escaped. The two templates go in as they are, because their
        // quotes are part of the script.
        return Text2.text() + "        var msg  =\"" + scriptpage::scriptString(Text1.text()) + "\"" + Text3.text();
    })};
    spec.message = scriptpage::CompleteDocument;
    runDone(spec);
}

// --- Fade-in/Fade-out

Fade::Fade(App& a) : EffectDialog(a, "Fade", "Fade-in/Fade-out", kind::Fade) {
    move(0, 0, 6675, 5280);
    Label6.setWordWrap(true);
    captioned(Label6, nullptr, 120, 120, 6300, 450,
              "This Javascript applet creates a fade-in effect when opening your Web page and a fade-out effect "
              "when you close your Web page.");
    // Holds references to the dialog's own controls, so one loop can set up both frames. The
    // entries below are matched by position and many members share the type Label, so two swapped
    // names would still compile and only show up as misplaced controls.
    struct Pair {
        forms::Frame& frame;
        const char* caption;
        int top;
        forms::Label &fromLabel, &intoLabel, &speedLabel, &fast, &slow;
        forms::TextBox &from, &into;
        forms::Label &fromSelect, &intoSelect;
        forms::Slider& slider;
        const char* intoText;
    };
    for (const Pair& p : {Pair{Frame1, "Fade-in", 690, Label1, Label2, Label3, Label10, Label11, Text1, Text2,
                               Label5, Label7, Slider1, "Fade into this color:"},
                          Pair{Frame2, "Fade-out", 2610, Label4, Label12, Label13, Label14, Label15, Text3, Text4,
                               Label8, Label9, Slider2, "Fade out to this color:"}}) {
        // The first frame covers 690 to 2520 (690 + 1830) and the second 2610 to 4440, just above
        // the button row at 4545. A taller frame means moving everything below it.
        place(p.frame, nullptr, 120, p.top, 6300, 1830);
        p.frame.setCaption(p.caption);
        labelled(p.fromLabel, "Fade from this color:", p.from, &p.frame, 120, 300, 2160, 2700);
        place(p.fromSelect, &p.frame, 5160, 300, 735, 315);
        makeSelectLabel(p.fromSelect);
        labelled(p.intoLabel, p.intoText, p.into, &p.frame, 120, 720, 2160, 2700);
        place(p.intoSelect, &p.frame, 5160, 720, 735, 315);
        makeSelectLabel(p.intoSelect);
        captioned(p.speedLabel, &p.frame, 120, 1260, 1455, "Speed of fade:");
        captioned(p.fast, &p.frame, 1620, 1260, 450, "Fast");
        place(p.slider, &p.frame, 2070, 1170, 3300, 435);
        captioned(p.slow, &p.frame, 5430, 1260, 540, "Slow");
        // The value becomes the step of the script's fade function, which divides by it, so the
        // minimum must stay above zero. The loop there runs from 0 to step inclusive: the starting
        // value of 125 sets 126 colours in turn, while 1 sets just the start and end colours.
        p.slider.setMin(1);
        p.slider.setMax(255);
        p.slider.setValue(125);
        p.slider.setTickFrequency(16);
    }
    makeButtonRow(SSCommand1, Command2, Command1, 4545);
    holdTemplate(Text5, scriptpage::FadeTemplate);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    // Each select label fills the box of its own row. The script needs three numbers with commas
    // there, such as 255,0,0, because the text is pasted in as three arguments.
    wire(ColourPicker{Label5, Box(Text1), Dialog::Main});
    wire(ColourPicker{Label7, Box(Text2), Dialog::Main});
    wire(ColourPicker{Label8, Box(Text3), Dialog::Main});
    wire(ColourPicker{Label9, Box(Text4), Dialog::Main});
}

void Fade::Form_Load() { placeAndReset(); }

void Fade::Command1_Click() {
    // Builds a test that is true when the first box is filled and the second is empty. Used in
    // both directions for a pair, it lets a fade through only with both colours or with neither.
    // The boxes are captured by reference, so the test sees their text when it runs; as members of
    // the dialog they outlive this handler.
    const auto onlyFirst = [](forms::TextBox& first, forms::TextBox& second) {
        return [&first, &second] { return !first.text().empty() && second.text().empty(); };
    };
    DoneSpec spec;
    spec.checks = {
        Check{onlyFirst(Text1, Text2), "Please provide a color to fade into."},
        Check{onlyFirst(Text2, Text1), "Please provide a color to fade from."},
        Check{onlyFirst(Text4, Text3), "Please provide a color to fade from."},
        Check{onlyFirst(Text3, Text4), "Please provide a color to fade out to."},
    };
    // A block ends without a line end of its own: the separator after it ends its last line, and
    // a block left out leaves an empty line.
    const auto block = [](const char* name, const forms::TextBox& from, const forms::TextBox& into,
                          const forms::Slider& slider) {
        // With no start colour the block is empty; the checks have by then ruled out an end colour
        // standing alone. With 0,0,0 and 255,255,255 and the slider at 125, the call reads
        // fade(0,0,0, 255,255,255, 125), so each box supplies three of the seven arguments.
        return [name, &from, &into, &slider]() -> std::string {
            if (from.text().empty()) return {};
            return std::string("function ") + name + "() {\r\n        fade(" + from.text() + ", " + into.text() +
                   ", " + std::to_string(slider.value()) + ");\r\n}";
        };
    };
    // The template leaves its script open, so the functions come first, then the call to fadein,
    // then the closing tags. That call depends on Text1 and the onUnLoad attribute on Text3, the
    // same boxes that decide whether the functions are written, so the page never calls one it
    // does not define. fadein runs while the head is read, fadeout when the page is left.
    spec.lines = {
        raw([this] { return Text5.text(); }),
        raw(block("fadein", Text1, Text2, Slider1)),
        raw(block("fadeout", Text3, Text4, Slider2)),
        raw([this] { return Text1.text().empty() ? std::string() : std::string("/* do fadein */\r\nfadein();"); }),
        raw(fixed("// -->")),
        raw(fixed("</script>")),
        raw(fixed("</head>")),
        raw([this] { return std::string("<BODY") + (Text3.text().empty() ? "" : " onUnLoad=\"fadeout()\"") + ">"; }),
        raw(fixed("")),
        raw(fixed("")),
        raw(fixed("</BODY>")),
        lastLine("</HTML>"),
    };
    spec.message = scriptpage::CompleteDocument;
    runDone(spec);
}

// --- Password Protection

Password::Password(App& a) : EffectDialog(a, "Password", "Password Protection", kind::Password) {
    move(0, 0, 6675, 5805);
    place(Frame1, nullptr, 120, 120, 6300, 2010);
    Frame1.setCaption("Password type");
    captioned(Option1, &Frame1, 120, 270, 6060, 800,
              "Have one password that users type to be allowed into a specific Web page.  For example, all users "
              "who type in a password \"walnut\" will be allowed access to a certain Web page specified by you.");
    captioned(Option2, &Frame1, 120, 1110, 6060, 800,
              "Have different passwords that allow users into different Web pages.  For example, a user who "
              "types the password \"jud\" is allowed into the jud.html Web page, and a user who types \"kez\" "
              "will be allowed into the kez.html Web page.");
    labelled(Label1, "Password:", Text1, nullptr, 120, 2280, 975, 2535);
    Label2.setWordWrap(true);
    captioned(Label2, nullptr, 120, 2760, 6300, 255, Url1Caption);
    place(Text2, nullptr, 120, 3030, 6300, 315);
    Label3.setWordWrap(true);
    captioned(Label3, nullptr, 120, 3480, 5085, 1245, ExampleStart);
    place(Image1, nullptr, 5385, 3480, 1035, 1035);
    Image1.setStretch(true);
    Image1.setPicture(App::picture("eff-password.png"));
    // Done is Command2 in this dialog but Command1 in the other two, which is why the last two
    // arguments are swapped here.
    makeButtonRow(SSCommand1, Command1, Command2, 4920);
    holdTemplate(Text3, scriptpage::PasswordHead);
    holdTemplate(Text4, scriptpage::PasswordTail);

    onLoad = [this] { Form_Load(); };
    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Password::Form_Load() {
    placeAndReset();
    // The password box belongs to the single-password type, so it stays hidden until Option1 is
    // clicked.
    Label1.setVisible(false);
    Text1.setVisible(false);
}

// Keeps the password box, the example and the caption in step with the chosen type. Only the
// display changes; Command2_Click asks Option2 itself which script to write.
void Password::Option1_Click() {
    Label1.setVisible(true);
    Text1.setVisible(true);
    Label3.setCaption(ExampleOne);
    Label2.setCaption(Url1Caption);
}

// Hides the password box without emptying it. For this type the visitor's entry names the page to
// open, so Text1 is not written into the script.
void Password::Option2_Click() {
    Label1.setVisible(false);
    Text1.setVisible(false);
    Label3.setCaption(ExampleMany);
    Label2.setCaption(Url2Caption);
}

void Password::Command2_Click() {
    DoneSpec spec;
    // Both texts end up inside quoted strings, so a line break in either would cut the script. No
    // box is given to the check, since it does not tell which of the two failed.
    spec.checks = {Check{[this] {
        return scriptpage::hasLineBreak(Text1.text()) || scriptpage::hasLineBreak(Text2.text());
    }, NoLineBreakInPassword}};
    const std::string& url = Text2.text();
    // Takes one closing slash off, because the Option2 script adds its own: members/ with the
    // entry jud should give members/jud.html and not members//jud.html. The box itself is changed,
    // before runDone, so the page function reads the shortened text. The test for an empty text
    // has to come before back(), which is undefined on an empty string. When the check fails, the
    // entry stays as it was typed.
    if (!url.empty() && url.back() == '/' && !spec.checks[0].fails()) Text2.setText(url.substr(0, url.size() - 1));
    const auto lines = [this] {
        // An escaped copy that hides the outer url inside this function. Text2 is read when the
        // page is built, so the slash is already gone.
        const std::string url = scriptpage::scriptString(Text2.text());
        // With Option2 set, the added else attaches to the head's last if and sends the visitor to
        // the page named by the entry. Otherwise a complete if and else follow, which compare the
        // entry with Text1 and go back when it differs.
        std::string code = Text3.text();
        if (Option2.value())
            code += "  else {window.location = \"" + url + "/\" + passtext + \".html\" ;}\r\n";
        else
            code += "  if (passtext ==\"" + scriptpage::scriptString(Text1.text()) + "\")   {window.location = \"" +
                    url + "\" ;}\r\n else {history.back(1);}\r\n";
        return code + Text4.text();
    };
    spec.lines = {wholePage(lines)};
    spec.message = paragraphs(scriptpage::CompleteDocument, PasswordInTheOpen);
    runDone(spec);
}

} // namespace orvanta::ui
