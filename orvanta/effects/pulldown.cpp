/*
 * Collects menu entries through a PagedItemEditor and writes them as a complete HTML page with a
 * drop-down list and a script that jumps to the chosen entry. The constructor lays out the form
 * and ties Next and Previous to the editor. Done first has the editor check and store the page on
 * screen, then builds the lines from the stored items and the target, and hands them to runDone.
 */
#include "orvanta/effects/pulldown.h"
#include "orvanta/app.h"
#include "orvanta/effects/layout.h"

namespace orvanta::ui {

using namespace effects;

namespace {
constexpr const char* UrlRequired = "You must enter a URL to link to.";

// The target goes inside '...' of the script: a backslash or quote typed there must not end it.
std::string scriptString(const std::string& text) {
    // The extra backslash goes in front, so it's becomes it\'s and one backslash becomes two;
    // other characters pass unchanged.
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '\'') out += '\\';
        out += c;
    }
    return out;
}
} // namespace

// The editor's settings are filled by position. The two fields stand in the order of the Field
// enum, and each list of checks follows the same order, because a check guards the field of its
// own index. The null settings page makes the dialog open on the item page. items is declared
// after the controls, so they exist when it takes their addresses.
Pulldown::Pulldown(App& a)
    : EffectDialog(a, "Pulldown", "Pulldown Menu", kind::Pulldown),
      items({nullptr, &Picture2, &Label6, "Menu item ", &Command6,
             {{Box(Text1), asTyped}, {Box(Text2), asTyped}},
             {needAll({Text1}, "You must enter text for the Pulldown menu item.", &Text1),
              needAll({Text2}, UrlRequired, &Text2)},
             {needAll({Text1}, "You must enter text for a menu item.", &Text1), needAll({Text2}, UrlRequired, &Text2)},
             true,
             {Box(Text1), Box(Text2)},
             true}) {
    move(0, 0, 6660, 4380);
    place(Picture1, nullptr, 120, 120, 6420, 450);
    Picture1.setBorderStyle(0);
    Picture1.setPicture(App::picture("pulldown.png"));
    place(Picture2, nullptr, 0, 660, 6660, 3330);
    place(Frame1, &Picture2, 120, 0, 6420, 2640);
    Frame1.setCaption("Pulldown Menu Items and Link Settings");
    captioned(Label1, &Frame1, 120, 300, 6000, "Text in Pulldown menu item:");
    place(Text1, &Frame1, 120, 570, 6180, 315);
    Label2.setWordWrap(true);
    captioned(Label2, &Frame1, 120, 990, 6180, 420,
              "When user picks from thePulldown menu and clicks the \"Go to\" button, load this Web page (URL):");
    place(Text2, &Frame1, 120, 1440, 6180, 315);
    captioned(Label3, &Frame1, 120, 1890, 6180, "Frame to Target (optional, only one target can be specified):");
    place(Combo1, &Frame1, 120, 2160, 2400, 315);
    makeItemButtonRow(Picture2, Label6, SSCommand1, Command5, Command6, Command1, 2820, 6540);

    onLoad = [this] { Form_Load(); };
    Command6.onClick = [this] { items.next(); };
    Command5.onClick = [this] { items.previous(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Pulldown::Form_Load() {
    placeAndReset();
    items.reset();
    for (const char* t : {"parent", "self", "top"}) Combo1.AddItem(t);
}

void Pulldown::Command1_Click() {
    // Must come first: the loop below reads the stored items, not the boxes, so an entry still on
    // screen would be missing from the page.
    if (!items.storeForDone()) return;
    const std::string target = Combo1.text().empty() ? std::string("self") : Combo1.text();
    const auto line = [](std::string text) { return raw(fixed(std::move(text))); };
    DoneSpec spec;
    // JumpTo finds the list as the first element of the first form, so no other form or control
    // may be placed ahead of the SELECT.
    spec.lines = {
        line("<HTML>"), line("<HEAD>"), line("<SCRIPT LANGUAGE=\"JavaScript\">"), line("<!--"), line(""),
        line("function JumpTo() {"),
        line("     i = document.forms[0].elements[0].selectedIndex;"),
        line("     window.parent.frames['" + scriptString(target) +
             "'].location = document.forms[0].elements[0].options[i].value;"),
        line("     }"), line(""), line("//-->"), line("</SCRIPT>"), line(""), line("</HEAD>"), line(""),
        line("<BODY>"), line(""),
        line("<FORM METHOD=POST ACTION=\"nothing.html\" NAME=\"form1\" onSubmit=\"return false\">"),
        line("    <SELECT WIDTH=30>"),
    };
    for (int k = 0; k < items.count(); ++k)
        spec.lines.push_back(line("          <OPTION VALUE=" + quoted(items.value(ItemUrl, k)) + ">" + items.value(ItemText, k)));
    for (const char* tail : {"    </SELECT>",
                             "  <INPUT TYPE=Submit NAME=\"Submit\" VALUE=\"Go to\" onClick=\"JumpTo()\">",
                             "</FORM>", "", "</BODY>"})
        spec.lines.push_back(line(tail));
    spec.lines.push_back(lastLine("</HTML>"));
    spec.message = "The following code is a complete HTML document.\r\nDo not paste this code into an existing HTML "
                   "document.\r\nUse it as an entirely new HTML document.";
    runDone(spec);
}

} // namespace orvanta::ui
