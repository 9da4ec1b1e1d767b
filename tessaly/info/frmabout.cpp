/*
 * Builds the About window and the text of its credits. The constructor lays out the controls and
 * wires their clicks, while Form_Load fills in what can change between builds or may fail to load:
 * picture, captions, version and credits. CreditsText joins a fixed table of entries into one
 * string for the scrolling box and needs no form. Both the link and the button end by unloading
 * the window.
 */
#include "tessaly/info/frmabout.h"

#include <initializer_list>
#include <vector>
#include "base/error.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/dialogs/dialogkit.h"
#include "tessaly/dispatcher/commands.h"
#include "tessaly/browser/browser.h"

namespace tessaly {

namespace {

constexpr const char* CrLf = "\r\n";
constexpr const char* MakerName = "The Tessaly Team";
constexpr const char* MakerEmail = "tessaly@example.org";
constexpr const char* LegalLine = "Copyright (C) The Tessaly Team";

// One entry of the credits: its lines, each shown after four blanks.
using Entry = std::vector<const char*>;

} // namespace

std::string CreditsText() {
    const std::vector<Entry> entries = {
        {"Dana Whitcombe", "    Concept , Design, Research & Development"},
        {"Rowan Achterberg", "    Chief Programmer and Design"},
        {"Imke Solberg", "    Help Files, Research & Development"},
        {"    Tessaly Users", "    Ideas & Suggestions"},
        {"Special thanks to Ada Quill, Bram Oakes", "and Cora Lindqvist.",
         "    It takes great patience and helps tremendously."},
        {"    Brumble ", "Drawn by Pell Marrow"},
        {"    Animated Gifs and Backgrounds Provided by Lanternfish Design"},
        {"    CGI Scripts Provided by The Open Script Shelf:", "https://scripts.example.net"},
        {"    Spell Checking Components licensed from", "Hunspell, with the dictionaries installed on this system"},
    };
    std::string text = std::string("    CREDITS:") + CrLf + std::string(72, '=') + CrLf;
    // Ends the current line and adds one of five blanks, which shows as an empty line between two
    // entries.
    const std::string spacer = std::string(CrLf) + "     " + CrLf;
    for (const Entry& entry : entries) {
        std::size_t n = 0;
        for (const char* line : entry) {
            text += std::string("    ") + line;
            // n counts the lines written for this entry, so a plain line break follows all but the
            // last, which gets the spacer. An entry of one line gets the spacer at once.
            text += ++n == entry.size() ? spacer : CrLf;
        }
    }
    return text + spacer;
}

namespace ui {

frmAbout::frmAbout(App& a) : forms::Form(*a.runtime, "frmAbout"), app(a) {
    SetUpFixedDialog(*this, std::string("About ") + ProductName, 7725, 6300);
    // Without a control box there is no close button in the title bar, so the window is left
    // through Cool or the link.
    controlBox = false;

    pnlHeader.move(120, 120, 7395, 1815);
    pnlHeader.setBevelOuter(1);
    imgIcon.setContainer(&pnlHeader);
    imgIcon.move(150, 150, 480, 480);
    imgIcon.setToolTipText("Hello");
    const struct {
        forms::Label* label;
        int top, height;
    } rows[] = {{&lblProduct, 90, 420}, {&lblCompany, 540, 240}, {&lblCopyright, 780, 240},
                {&lblVersion, 1020, 240}, {&lblEmail, 1260, 240}};
    // Positions count from the container's corner, so the container is set first. The rows below
    // the product name touch: 540 + 240 is 780, and the last ends at 1500, where lblURL begins. A
    // taller row means moving all those under it.
    for (const auto& r : rows) {
        r.label->setContainer(&pnlHeader);
        r.label->move(810, r.top, 6375, r.height);
    }
    forms::Font product;
    product.size = 13.5;
    product.bold = true;
    lblProduct.setFont(product);
    lblURL.setContainer(&pnlHeader);
    lblURL.move(810, 1500, 6375, 255);
    lblURL.setForeColor(0xFF0000);   // blue: a link
    forms::Font link;
    link.underline = true;
    lblURL.setFont(link);
    lblURL.setMousePointer(99);
    lblURL.onClick = [this] { lblURL_Click(); };

    ScrollingCreditBox1.move(120, 2055, 7395, 2655);
    forms::Font credits;
    credits.name = "Arial";
    credits.size = 9.75;
    ScrollingCreditBox1.setFont(credits);

    pnlLegal.move(120, 4830, 6015, 975);
    pnlLegal.setBevelOuter(1);
    lblLegal.setContainer(&pnlLegal);
    lblLegal.move(90, 60, 5835, 855);
    lblLegal.setWordWrap(true);
    lblLegal.setCaption(
        "This program is protected by copyright law. You may use and share it as its licence allows; the "
        "samples and scripts it carries are yours to adapt for your own pages.");

    cmdCool.setCaption("&Cool");
    cmdCool.move(6375, 5355, 1140, 450);
    // Default and cancel together let Enter and Esc both close the window.
    cmdCool.setDefault(true);
    cmdCool.setCancel(true);
    cmdCool.setToolTipText("Hello");
    cmdCool.onClick = [this] { cmdCool_Click(); };
    onLoad = [this] { Form_Load(); };
}

void frmAbout::Form_Load() {
    // Each step that may fail is tried on its own, so a missing picture still leaves the captions
    // and credits to be filled in.
    base::tryStep([&] { CenterForm(app, *this); });
    base::tryStep([&] { imgIcon.setPicture(app.modMain.gsAppPath + "Brumble.png"); });
    lblProduct.setCaption(ProductName);
    lblCompany.setCaption(MakerName);
    lblCopyright.setCaption(LegalLine);
    // The minor number is not padded: 4 and 5 give "Version 4.5", not "4.05".
    lblVersion.setCaption("Version " + std::to_string(VersionMajor) + "." + std::to_string(VersionMinor));
    lblEmail.setCaption(MakerEmail);
    lblURL.setCaption(MakerSite);
    base::tryStep([&] { ScrollingCreditBox1.setText(CreditsText()); });
    base::tryStep([&] { ScrollingCreditBox1.setEnabled(true); });
}

void frmAbout::lblURL_Click() {
    // A failure to open the page is caught here, so the window closes either way.
    base::tryStep([&] { ShellOpenDocument(app, MakerSite); });
    Unload();
}

void frmAbout::cmdCool_Click() { Unload(); }

} // namespace ui
} // namespace tessaly
