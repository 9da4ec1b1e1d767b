/*
 * Shows one tip at a time from the program's settings and remembers where the reader stopped. The
 * built-in texts are only the source: on loading, the form copies them into the settings when the
 * stored count differs from the built-in one, and from then on reads each tip from there by
 * number. Next and Previous move a number that wraps round at both ends and then reload the text.
 * Unloading stores the number after the one shown, so the next opening goes on from there.
 */
#include "tessaly/info/frmtips.h"

#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/dialogs/dialogkit.h"
#include "tessaly/dispatcher/commands.h"

namespace tessaly {

namespace {
// The count, the current number, the check box and the tip texts all live under this section.
// Under another name the stored state would no longer be found, and the tips would start over.
constexpr const char* Section = "TipOfTheDay";
// Kept as text because it is compared with the stored setting as it stands. It must equal the
// number of entries in TipTexts: it becomes the upper end for Next and Previous, while
// CreateRegistryTips writes as many texts as the list holds. The stored texts are renewed only
// when this value changes, so rewording a tip alone does not reach settings already filled.
constexpr const char* TipCount = "33";
// Begins with a line break so that the signature stands on a line of its own under the quotation.
constexpr const char* Signature = "\r\n     - The Tessaly Team";
} // namespace

const std::vector<std::string>& TipTexts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const std::vector<std::string> tips = [] {
        // A std::string, since two plain literals cannot be joined with a plus sign.
        const std::string site = MakerSite;
        const std::string q = "\"";
        // The position in the list gives the number: the first entry becomes Tip1, the last Tip33.
        // Neighbouring literals run together into one text, so only a comma separates two tips;
        // leaving one out would merge them and make the list shorter than TipCount.
        return std::vector<std::string>{
            "All items will align to the left side, unless you use the ALIGN=RIGHT tag (click on the tessaly with "
            "it's handle to the right).",
            "You can use BORDER=0 on images that are links and link color surrounding the image will not appear.",
            "File and folder paths on the Internet have slashes that point forwards '/'.  On your computer, the "
            "slashes point backwards '\\'. VERY IMPORTANT.",
            "You can change the size of your text by using the <FONT SIZE=n> tag, where n is a number from 1 to 7.  "
            "7 being the largest size.",
            "Updates and help can be found on our web site, " + site + ".",
            "You can change the FONT style of text by using the <FONT FACE=> tag.  Use ARIAL and VERDANA to add some "
            "flair to your pages.",
            "It's common courtesy to keep image files below 12 KB so the rest of us don't have to wait for your "
            "images to download.",
            "Both Netscape 4.0+ and Internet Explorer support style sheets.  Style Sheets are to soon replace the "
            "use of TABLES.",
            "You need to make your site known! Submit your URL to all the major search engines: Yahoo!, Altavista, "
            "Infoseek, Excite, Webcrawler.",
            "You can use <HR> to make a separating line across your web page.  Add a width, <HR WIDTH=50%>, to "
            "specify how much of the screen to use.",
            "Frames don't work in all browsers.  Keep Frames a last option when creating your web page.",
            "Keeping all your image filenames (image.gif or image.jpg) lowercase prevents you from making any "
            "mistakes on your web page.",
            "If you need to create an Image Map, you can download Tessaly's Sorvel at: " + site + "/mapper",
            "You shouldn't clutter up your web page with too many Animated Gif's.  It will cause a distraction from "
            "the content of your page.",
            "You'll want to keep the color scheme of your web site the same throughout.  Making one page all red "
            "and the second all purple doesn't make for conformity.",
            "You really should put your e-mail address somewhere on your page so that your visitors can contact "
            "you.  Use the <MAILTO:> tag.",
            "Inserting an image is as easy as clicking TAGS | Image.  Or click the Image button on the right hand "
            "column of the Tessaly.",
            "Many web servers are unix-based and are therefore case sensitive when it comes to file names, "
            "TEST.HTML is not the same as test.html.",
            "You can drag and drop a file from the file browser on the left to open it for editing or insert it into "
            "the current editor.",
            "You can launch your favorite applications from the applications buttons which can be defined in the "
            "Preferences.",
            "You can upload and download files via Velleton FTP.  Click the blue box with the Red Arrow (next to the "
            "blue Tessaly button).",
            q + "We all have to do the Daily Grind" + q + Signature,
            "To test your webpage, click on either of the two External Browser buttons found in the upper right-hand "
            "corner.",
            "To put a Table in your web page, click on the TABLE button (found under Tags/Attributes) or click "
            "TOOLS | Tables.",
            "If you can't figure what you are doing wrong you can try our help file at:  " + site +
                "/editor/learn.html",
            "You can bold your text by simply highlighting it and pressing CTRL-B.",
            "You can underline your text by simply highlighting it and pressing CTRL-U.",
            "You will want to keep the paths of the images correct.  <IMG SRC=" + q + "dog.gif" + q +
                "> [correct] <IMG SRC=" + q + "..\\Desktop\\dog.gif" + q + ">  [wrong].",
            "K.I.S.S.:  Keep it simple stupid.  Too much content scares people away. Manage your site well and "
            "don't put everything on one page.",
            q + "Stand up and walk away from the screen now and then: the page will still be there, and you will see "
                "it better." + q + Signature,
            "If you are tired of looking at Brumble(tm)? Change the background, click Tools | Preferences, and then "
            "Appearance.",
            "Try to keep all your images and .html files in one directory.  This makes your site easier to work on.",
            q + "Never underestimate the power of pure caffeine" + q + Signature,
        };
    }();
    return tips;
}

namespace ui {

frmTips::frmTips(App& a) : forms::Form(*a.runtime, "frmTips"), app(a) {
    SetUpFixedDialog(*this, "Tip of the Day", 6210, 4230);
    lblTitle.setCaption("Welcome to Tessaly");
    lblTitle.move(120, 120, 4455, 375);
    forms::Font title;
    title.size = 13.5;
    title.bold = true;
    lblTitle.setFont(title);

    pnlTip.move(120, 600, 4455, 2655);
    // The panel and the text box in it share the same white, so the borderless box cannot be told
    // from the panel. The text is set to black as well, to stay readable whatever the system
    // colours are.
    pnlTip.setBackColor(0xFFFFFF);
    pnlTip.setBevelOuter(1);
    imgTip.setContainer(&pnlTip);
    imgTip.move(120, 120, 480, 480);
    lblDidYouKnow.setContainer(&pnlTip);
    lblDidYouKnow.setCaption("Did you know...");
    lblDidYouKnow.move(720, 180, 3495, 300);
    lblDidYouKnow.setBackStyleTransparent(true);
    lblDidYouKnow.setForeColor(0);
    forms::Font heading;
    heading.size = 12;
    heading.bold = true;
    lblDidYouKnow.setFont(heading);
    txtTip.setContainer(&pnlTip);
    txtTip.move(720, 600, 3615, 1935);
    txtTip.setMultiLine(true);
    txtTip.setLocked(true);
    txtTip.setBorderStyle(0);
    txtTip.setBackColor(0xFFFFFF);
    txtTip.setForeColor(0);
    txtTip.setTabIndex(4);

    chkEachTime.setCaption("Show Tip of the Day each time Tessaly starts");
    chkEachTime.move(120, 3375, 4455, 315);
    chkEachTime.setTabIndex(3);
    const struct {
        forms::CommandButton* button;
        const char* caption;
        int top;
    } buttons[] = {{&cmdNext, "&Next Tip", 600}, {&cmdPrevious, "&Previous Tip", 1080},
                   {&cmdClose, "&Close", 1560}, {&cmdWhatsNew, "&What's New", 2040}};
    int tab = 0;
    // The loop gives out tab positions 0 to 3 in the order of the table, which is also the order
    // from top to bottom.
    for (const auto& b : buttons) {
        b.button->setCaption(b.caption);
        b.button->move(4695, b.top, 1335, 375);
        b.button->setTabIndex(tab++);
    }
    cmdClose.setDefault(true);
    cmdClose.setCancel(true);
    cmdWhatsNew.setVisible(false);   // there is nothing to show behind it
    // Takes the hidden button out of position 3, which belongs to the check box, and puts it
    // behind the tip text at 4.
    cmdWhatsNew.setTabIndex(5);
    cmdNext.onClick = [this] { cmdNext_Click(); };
    cmdPrevious.onClick = [this] { cmdPrevious_Click(); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
    onLoad = [this] { Form_Load(); };
    // The position is saved on unloading and not in the Close button's handler, so it also moves
    // on when the window is closed another way.
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmTips::Form_Load() {
    base::tryStep([&] { CenterForm(app, *this); });
    base::tryStep([&] { imgTip.setPicture(app.modMain.gsAppPath + "Brumble.png"); });
    base::tryStep([&] {
        // A missing count reads as empty and also differs, so the first run fills the settings. A
        // stored "30" against "33" rewrites all the texts and sends the reader back to tip 1.
        if (app.GetSetting(Section, "Count", "") != TipCount) CreateRegistryTips();
    });
    // Read only after the refill above, so that a first run already finds 1 and 33 here.
    current_ = static_cast<int>(base::Val(app.GetSetting(Section, "CurrentTip", "1")));
    count_ = static_cast<int>(base::Val(app.GetSetting(Section, "Count", "0")));
    // With no stored tips there is nothing to step through, and Previous would set the number to
    // 0.
    cmdNext.setEnabled(count_ > 0);
    cmdPrevious.setEnabled(count_ > 0);
    // Any number but 0 ticks the box, and a missing setting counts as ticked.
    chkEachTime.setValue(base::Val(app.GetSetting(Section, "ShowTips", "1")) != 0 ? 1 : 0);
    LoadTip();
    base::tryStep([&] { app.runtime->setMousePointer(0); });
}

void frmTips::LoadTip() {
    // If reading fails, the step is given up and the text box keeps what it showed before.
    base::tryStep([&] { txtTip.setText(app.GetSetting(Section, "Tip" + std::to_string(current_), "")); });
}

void frmTips::CreateRegistryTips() {
    app.SaveSetting(Section, "Count", TipCount);
    app.SaveSetting(Section, "CurrentTip", "1");
    const std::vector<std::string>& tips = TipTexts();
    // The list counts from 0 and the stored names from 1, to match the range of current_: tips[0]
    // goes to Tip1 and tips[32] to Tip33.
    for (std::size_t i = 0; i < tips.size(); ++i) app.SaveSetting(Section, "Tip" + std::to_string(i + 1), tips[i]);
}

void frmTips::cmdNext_Click() {
    // Past the last tip it starts again: with 33 tips, 33 + 1 is 34, which is over the count, so 1
    // follows.
    current_ = current_ + 1 > count_ ? 1 : current_ + 1;
    LoadTip();
}

void frmTips::cmdPrevious_Click() {
    // The same wrap the other way: from 1 the step gives 0, so the last tip, 33, follows.
    current_ = current_ - 1 < 1 ? count_ : current_ - 1;
    LoadTip();
}

void frmTips::cmdClose_Click() {
    base::tryStep([&] { app.SaveSetting(Section, "ShowTips", std::to_string(chkEachTime.value() == 1 ? 1 : 0)); });
    Unload();
}

void frmTips::Form_Unload(int&) {
    // Steps on before saving: closing on tip 5 stores 6, and closing on 33 stores 1. With a count
    // of 0 the result is 1, still a valid start.
    current_ = current_ + 1 > count_ ? 1 : current_ + 1;
    base::tryStep([&] { app.SaveSetting(Section, "CurrentTip", std::to_string(current_)); });
    // Only the value 1 is stored as ticked; whatever else the box may hold becomes 0.
    base::tryStep([&] { app.SaveSetting(Section, "ShowTips", std::to_string(chkEachTime.value() == 1 ? 1 : 0)); });
}

} // namespace ui
} // namespace tessaly
