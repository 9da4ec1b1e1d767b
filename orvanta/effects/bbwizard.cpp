/*
 * Walks the user through choosing billboard images, giving each image a URL, direction and target,
 * and setting the applet's size and colour, then writes the animation tag. Page 2 is shown once
 * per image: CurrentImage says whose values are in the boxes, and ImageUrls, ImageDirections and
 * ImageTargets keep them between visits. storeImage copies the boxes into those tables and
 * showStored copies them back, so a step to another image stores first, then moves the index, then
 * shows. Command2_Click joins the tables, indexed like the image rows, into the tag's lists.
 */
#include "base/error.h"
#include "base/strings.h"
#include "orvanta/app.h"
#include "orvanta/core/look.h"
#include "orvanta/effects/animtag.h"
#include "orvanta/effects/layout.h"
#include "orvanta/effects/wizards.h"

namespace orvanta::ui {

using namespace effects;

namespace {
constexpr const char* Guide2 =
    "Set the following URLs and transition directions for each billboard image.  These aren't required settings, "
    "but they will allow the user to link to the specified URL when they click on the image.";
constexpr const char* BackHeading = "Set Billboard Properties";
constexpr const char* TooMany = "The billboard can hold 21 images at most.";

constexpr std::array<ImageWizard::PageText, 3> Pages{{
    {"Choose Billboard Images",
     "Using the File/Directory boxes below, add the images to the Billboard Image list on the left in the order you "
     "want them to appear in your billboard animation.  You can move images in the list using the cut/copy/paste "
     "buttons below."},
    {"Set Billboard  Properties", Guide2},
    {"Set Applet Properties",
     "Set these applet settings for your billboard animation.  The applet width and height properties are required "
     "in order for your billboard to display correctly."},
}};

// A direction, its scroll code and its arrow in ImageList1.
struct Direction { const char* text; const char* code; int picture; };
// The picture number counts from 1 in the order in which the constructor fills ImageList1, so 3 is
// arrow-right.png for left to right. The text is what the user picks; the code is what the tables
// and the tag hold.
constexpr std::array<Direction, 4> Directions{{
    {"From left to right", "scroll(8)", 3},
    {"From right to left", "scroll(4)", 2},
    {"From top to bottom", "scroll(2)", 1},
    {"From bottom to top", "scroll(6)", 4},
}};

// The tables hold 21 positions; nothing reads or writes past them.
bool inTables(int index) { return index >= 0 && index < BBWizard::MaxImages; }
// An index outside the tables reads as an empty string, so callers need no check of their own.
std::string cellOf(const std::array<std::string, BBWizard::MaxImages>& table, int index) {
    return inTables(index) ? table[static_cast<std::size_t>(index)] : std::string();
}
} // namespace

BBWizard::BBWizard(App& a)
    : ImageWizard(a, "BBWizard", "Billboard Wizard", kind::BBWizard, "Billboard Image List:", Pages) {
    // Page 2.
    captioned(Label6, &Picture2, 0, 0, 1200, "Image:");
    Label6.setFont(font("MS Sans Serif", 8.25, true));
    captioned(Label12, &Picture2, 1260, 0, 6540, "");
    place(Frame1, &Picture2, 0, 360, 7800, 1695);
    Frame1.setCaption("URL");
    captioned(Label4, &Frame1, 120, 240, 7560, 435,
              "If you wish your billboard images to link to another Web page when the user clicks on it, then specify the URL of that page below:");
    Label4.setWordWrap(true);
    place(Text2, &Frame1, 120, 690, 7560, 315);
    captioned(Label7, &Frame1, 120, 1110, 4800, 435,
              "Frame to target (type _Blank to have the URL open in a new browser window):");
    Label7.setWordWrap(true);
    place(Combo3, &Frame1, 5040, 1170, 2640, 315);
    place(Frame2, &Picture2, 0, 2160, 7800, 1275);
    Frame2.setCaption("Direction");
    captioned(Label8, &Frame2, 120, 240, 7560, "Specify the direction you want the image to move in:");
    place(Combo1, &Frame2, 120, 600, 3600, 315);
    place(Picture3, &Frame2, 3960, 510, 600, 600);
    Picture3.setBorderStyle(0);
    // Directions refers to these pictures by position, so reordering them means changing its
    // numbers too.
    for (const char* p : {"arrow-down.png", "arrow-left.png", "arrow-right.png", "arrow-up.png"}) ImageList1.add(App::picture(p));
    captioned(Command5, &Picture2, 5040, 4320, 1320, 375, "<< &Previous");
    captioned(Command6, &Picture2, 6480, 4320, 1320, 375, "&Next >>");

    // Page 3.
    captioned(Label9, &Picture5, 0, 45, 5400, 435,
              "Enter the Applet Width in pixels (this is usually the width  of the images in your billboard):");
    Label9.setWordWrap(true);
    place(Text20, &Picture5, 5520, 60, 900, 315);
    captioned(Label10, &Picture5, 6480, 105, 900, "pixels");
    captioned(Label13, &Picture5, 0, 645, 5400, 435,
              "Enter the Applet Height in pixels (this is usually the height of the images in your billboard):");
    Label13.setWordWrap(true);
    place(Text21, &Picture5, 5520, 660, 900, 315);
    captioned(Label14, &Picture5, 6480, 705, 900, "pixels");
    labelled(Label15, "Background Color:", Combo4, &Picture5, 0, 1320, 1560, 3000);
    place(Label16, &Picture5, 4800, 1320, 735, 315);
    makeSelectLabel(Label16);
    labelled(Label17, "Set the applet's Alignment to neighboring text:", Combo2, &Picture5, 0, 1860, 3600, 1995);
    place(Frame3, &Picture5, 0, 2400, 7800, 975);
    Frame3.setCaption("Frame Delay");
    captioned(Label18, &Frame3, 120, 240, 5400, 615,
              "Specify the delay between images for your billboard (in seconds).  The default setting is 1second.");
    Label18.setWordWrap(true);
    place(Text1, &Frame3, 5640, 300, 1200, 315);
    captioned(Command4, &Picture5, 5040, 4320, 1320, 375, "<< &Previous");
    captioned(Command2, &Picture5, 6480, 4320, 1320, 375, "&Done");

    onLoad = [this] { Form_Load(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    // Both events lead to the same handler, so the arrow follows typed text as well as a pick from
    // the list.
    Combo1.onChange = [this] { Combo1_Change(); };
    Combo1.onClick = [this] { Combo1_Change(); };
    wire(ColourPicker{Label16, Box(Combo4), Dialog::Own, ColourText::Rgb});
    Command2.onClick = [this] { Command2_Click(); };
}

void BBWizard::Form_Load() {
    loadImagePage();
    showPage(1);
    for (const Direction& d : Directions) base::tryStep([&] { Combo1.AddItem(d.text); });
    fill(Combo2, Alignments);
    fill(Combo3, Targets);
    Text2.setText("http://");
}

bool BBWizard::roomForImage() {
    // Keeps the rows within the per-image tables: with 20 rows one more is let in, with 21 the
    // message appears and the answer is false.
    if (rows.count() < MaxImages) return true;
    runtime().MsgBox(TooMany);
    return false;
}

void BBWizard::showImageLabels() {
    Label6.setCaption("Image " + base::Str(static_cast<long long>(CurrentImage) + 1) + ":");
    // Page 2 can be open with no images at all, hence the bounds test before the cell is read.
    Label12.setCaption(CurrentImage < rows.count() ? rows.cell(0, CurrentImage) : std::string());
}

// The direction comes back as its code, such as scroll(8), not as the phrase the user picked;
// storeImage and Combo1_Change both allow for that.
void BBWizard::showStored() {
    // A stored "null" shows as the "http://" the box starts with, and stores back as "null".
    const std::string url = cellOf(ImageUrls, CurrentImage);
    Text2.setText(url.empty() || url == "null" || url == "http://" ? std::string("http://") : url);
    Combo1.setText(cellOf(ImageDirections, CurrentImage));
    Combo3.setText(cellOf(ImageTargets, CurrentImage));
}

void BBWizard::storeImage() {
    if (!inTables(CurrentImage)) return;
    const auto at = static_cast<std::size_t>(CurrentImage);
    const std::string& url = Text2.text();
    ImageUrls[at] = url.empty() || url == "http://" ? std::string("null") : url;
    const std::string& direction = Combo1.text();
    // An empty box stores the top-to-bottom code. Text that is none of the four phrases leaves the
    // cell as it was, which is how a code put in the box by showStored survives another pass:
    // scroll(8) matches no phrase, so the cell stays scroll(8).
    if (direction.empty()) ImageDirections[at] = "scroll(2)";
    for (const Direction& d : Directions)
        if (direction == d.text) ImageDirections[at] = d.code;
    ImageTargets[at] = Combo3.text();
}

void BBWizard::Command7_Click() {
    showPage(2);
    CurrentImage = 0;
    // An empty image list still counts as one, so page 2 has a step to show and Next leads from it
    // to page 3.
    ImageCount = rows.count() == 0 ? 1 : rows.count();
    showImageLabels();
}

void BBWizard::Command6_Click() { stepImage(+1); }

void BBWizard::Command5_Click() { stepImage(-1); }

// Leaves the image shown on page 2 for the next (+1) or the one before (-1): past the last one
// is page 3, before the first page 1.
void BBWizard::stepImage(int by) {
    // Must run before the index moves, since it writes to the entry of CurrentImage. With three
    // images, Next on index 2 stores entry 2, makes the index 3 and opens page 3; Previous on
    // index 0 stores entry 0 and returns to page 1.
    storeImage();
    CurrentImage += by;
    if (CurrentImage >= ImageCount) {
        showPage(3);
        return;
    }
    if (CurrentImage < 0) {
        CurrentImage = 0;
        showPage(1);
        return;
    }
    showImageLabels();
    base::tryStep([&] { Text2.SetFocus(); });
    showStored();
}

void BBWizard::Command4_Click() {
    // Going forward to page 3 left CurrentImage at ImageCount, one past the end, so it is set back
    // to the last image before that image's values are shown.
    CurrentImage = ImageCount - 1;
    showPage(2);
    Label11.setCaption(BackHeading);
    showStored();
}

void BBWizard::Combo1_Change() {
    const std::string& text = Combo1.text();
    // Matches phrase and code alike, because showStored puts codes in the box. Other text leaves
    // the last arrow standing.
    for (const Direction& d : Directions)
        if (text == d.text || text == d.code) Picture3.setPicture(ImageList1.picture(d.picture));
}

void BBWizard::Command2_Click() {
    if (rows.count() == 0) {
        runtime().MsgBox("You must enter an image into the Billboard Image List.");
        showPage(1);
        return;
    }
    DoneSpec spec;
    spec.checks = {needAll({Text20, Text21}, AnimationNoSize, &Text20)};
    std::string targets, frames, transitions, urls;
    // One pass builds all four lists, so cell i of each belongs to image i. Empty cells keep their
    // bar: two images with a target only on the second give TARGETS as |_Blank.
    for (int i = 0; i < rows.count(); ++i) {
        const char* bar = i ? "|" : "";
        frames += bar + rows.cell(0, i);
        targets += bar + cellOf(ImageTargets, i);
        transitions += bar + cellOf(ImageDirections, i);
        urls += bar + cellOf(ImageUrls, i);
    }
    // The joined lists are final here, while size, alignment, delay and colour are read when the
    // lines are written. The delay box is in seconds: empty gives 1000, the one-second default,
    // and other text goes through thousandths. CYCLES is fixed at 0, the number the animation
    // wizard's loop box labels Infinite.
    spec.lines = animationTag(
        [this] { return Text20.text(); }, [this] { return Text21.text(); }, [this] { return Combo2.text(); },
        {
            animationParam("TARGETS", fixed(targets)),
            animationParam("FRAMES", fixed(frames)),
            animationParam("PAUSES", [this] { return Text1.text().empty() ? std::string("1000") : thousandths(Text1.text()); }),
            animationParam("TRANSITIONS", fixed(transitions)),
            animationParam("URLS", fixed(urls)),
            animationParam("CYCLES", fixed("0")),
            animationParam("BGCOLORS", valueOf(Combo4, colourValue), ifSet(Combo4)),
        });
    spec.hidden = &Hiddentxt;
    // Worded apart from animationInformation because a billboard has no sound files to mention.
    spec.message = paragraphs(
        "You will need to include the ZoderarEDER28.class file with your Web page in order for this applet to run.",
        "All images, the HTML file with the animation applet HTML code and the ZoderarEDER28.class file MUST reside in "
        "the same directory!");
    spec.classFiles = {AnimationClassFile};
    runDone(spec);
}

} // namespace orvanta::ui
