/*
 * Leads the user through three pages, for images, animation properties and applet settings, and
 * writes the animation tag at the end. The constructor lays out pages 2 and 3 and wires the
 * buttons; Form_Load fills the lists and opens page 1. Apart from a chosen sound file, which is
 * registered at once, the answers stay in their controls until Command2_Click turns them into a
 * DoneSpec and passes it to runDone.
 */
#include "base/error.h"
#include "base/paths.h"
#include "orvanta/app.h"
#include "orvanta/core/look.h"
#include "orvanta/core/preview.h"
#include "orvanta/effects/animation.h"
#include "orvanta/effects/animtag.h"
#include "orvanta/effects/layout.h"
#include "orvanta/effects/wizards.h"

namespace orvanta::ui {

using namespace effects;

namespace {

// An empty URL box, or one still reading the "http://" it starts with, links nowhere.
std::string urlValue(std::string_view text) {
    return text.empty() || text == "http://" ? std::string("null") : std::string(text);
}
} // namespace

constexpr std::array<ImageWizard::PageText, 3> Pages{{
    {"Choose Animation Images",
     "Using the File/Directory boxes below, add the images to the Animation Image list on the left in the order you "
     "want them to appear in your animation.  You can move images in the list using the cut/copy/paste buttons below."},
    {"Set Animation Properties",
     "Set the following properties for your animation.  These aren't required settings, but they will help to "
     "enhance the animation."},
    {"Set Applet Properties",
     "Set these applet settings for your animation.  The applet width and height properties are required in order "
     "for your animation to display correctly."},
}};

AnimWizard::AnimWizard(App& a)
    : ImageWizard(a, "AnimWizard", "Animation Wizard", kind::AnimWizard, "Animation Image List:", Pages) {
    // Page 2.
    place(Frame1, &Picture2, 0, 0, 7800, 975);
    Frame1.setCaption("Frame Delay");
    captioned(Label4, &Frame1, 120, 240, 5400, 615,
              "Specify the delay between frames for your animation (in milliseconds).  The default setting is 100ms.");
    Label4.setWordWrap(true);
    place(Text1, &Frame1, 5640, 300, 1200, 315);
    place(Frame2, &Picture2, 0, 1080, 7800, 1695);
    Frame2.setCaption("URL");
    captioned(Label6, &Frame2, 120, 240, 7560, 435,
              "If you wish your animation to link to another Web page when the user clicks on it, then specify the URL of that page below:");
    Label6.setWordWrap(true);
    place(Text2, &Frame2, 120, 690, 7560, 315);
    captioned(Label7, &Frame2, 120, 1110, 4800, 435,
              "Frame to target (type _Blank to have the URL open in a new browser window):");
    Label7.setWordWrap(true);
    place(Combo2, &Frame2, 5040, 1170, 2640, 315);
    place(Frame3, &Picture2, 0, 2880, 7800, 1215);
    Frame3.setCaption("Sounds");
    captioned(Label8, &Frame3, 120, 240, 7560, 435,
              "If you want the animation to play a sound file when it runs, specify the sound file below (AU format only):");
    Label8.setWordWrap(true);
    place(Text3, &Frame3, 120, 720, 5160, 315);
    captioned(Command3, &Frame3, 5400, 690, 1215, 375, "&Browse...");
    captioned(Command5, &Picture2, 5040, 4320, 1320, 375, "<< &Previous");
    captioned(Command6, &Picture2, 6480, 4320, 1320, 375, "&Next >>");

    // Page 3.
    captioned(Label9, &Picture5, 0, 45, 5400, 435,
              "Enter the Applet Width in pixels (this is usually the width of the images in your animation):");
    Label9.setWordWrap(true);
    place(Text20, &Picture5, 5520, 60, 900, 315);
    captioned(Label10, &Picture5, 6480, 105, 900, "pixels");
    captioned(Label12, &Picture5, 0, 645, 5400, 435,
              "Enter the Applet Height in pixels (this is usually the height of the images in your animation):");
    Label12.setWordWrap(true);
    place(Text21, &Picture5, 5520, 660, 900, 315);
    captioned(Label14, &Picture5, 6480, 705, 900, "pixels");
    labelled(Label15, "Background Color:", Combo4, &Picture5, 0, 1320, 1560, 3000);
    place(Label13, &Picture5, 4800, 1320, 735, 315);
    makeSelectLabel(Label13);
    labelled(Label16, "Set the applet's Alignment to neighboring text:", Combo1, &Picture5, 0, 1860, 3600, 1995);
    captioned(Label17, &Picture5, 0, 2400, 5400, 435,
              "Enter the number of times you want the animation to loop.  You can specify \"Infinite\" to make your animation keep running.");
    Label17.setWordWrap(true);
    place(Combo3, &Picture5, 5520, 2460, 1995, 315);
    captioned(Command4, &Picture5, 5040, 4320, 1320, 375, "<< &Previous");
    captioned(Command2, &Picture5, 6480, 4320, 1320, 375, "&Done");

    onLoad = [this] { Form_Load(); };
    // The page buttons switch pages and check nothing, so an empty image list or a missing size
    // comes up no earlier than Done.
    Command7.onClick = [this] { showPage(2); };
    Command5.onClick = [this] { showPage(1); };
    Command6.onClick = [this] { showPage(3); };
    Command4.onClick = [this] { showPage(2); };
    Command3.onClick = [this] { Command3_Click(); };
    wire(ColourPicker{Label13, Box(Combo4), Dialog::Own, ColourText::Rgb});
    Command2.onClick = [this] { Command2_Click(); };
}

void AnimWizard::Form_Load() {
    loadImagePage();
    fill(Combo1, Alignments);
    fill(Combo2, Targets);
    fill(Combo3, Loops);
    fillColours(Combo4, ColourLayout::Dashed);
    // Starts the loop box on an entry instead of leaving it blank, as the CYCLES line is
    // conditional on this box.
    base::tryStep([&] { Combo3.setText("0 - Infinite"); });
    // This start text counts as no link; urlValue writes it as null.
    Text2.setText("http://");
    showPage(1);
}

void AnimWizard::Command3_Click() {
    const auto chosen = chooseFile(CommonDialog1, SoundFilter);
    // When no file was chosen, the earlier sound name stays in the box and nothing is added to the
    // handoff.
    if (!chosen) return;
    // The box gets the name that goes into the tag, and the handoff gets the path under that same
    // name, so both must come from one choice.
    Text3.setText(chosen->name);
    app.handoff.addUserFile(chosen->name, chosen->path);
}

void AnimWizard::Command2_Click() {
    // Tested ahead of the DoneSpec because the remedy is on another page: the user is taken back
    // to the image list and no tag is built.
    if (rows.count() == 0) {
        runtime().MsgBox(AnimationNoImages);
        showPage(1);
        return;
    }
    DoneSpec spec;
    spec.checks = {needAll({Text20, Text21}, AnimationNoSize, &Text20)};
    // The row count and frame names are taken now, whereas the text boxes are read by lambdas when
    // the lines are written. The four empty lists give empty columns, and only frames is used.
    const int frames = rows.count();
    const std::string names = frameColumns(rows.column(0), {}, {}, {}, {}).frames;
    // Pause, transition, URL and target are single values for the whole animation, not one per
    // frame. An empty delay box is written as 100, the default named on page 2.
    spec.lines = animationTag(
        [this] { return Text20.text(); }, [this] { return Text21.text(); }, [this] { return Combo1.text(); },
        {
            animationParam("FRAMES", fixed(names)),
            animationParam("PAUSES", [this] { return Text1.text().empty() ? std::string("100") : Text1.text(); }),
            animationParam("SOUNDS",
                           [this, frames] {
                               // Only the first frame carries the sound and each further one gets
                               // null, so SOUNDS has as many cells as FRAMES: beep.au with three
                               // frames gives beep.au|null|null.
                               std::string s = Text3.text();
                               for (int i = 1; i < frames; ++i) s += "|null";
                               return s;
                           },
                           ifSet(Text3)),
            animationParam("TRANSITIONS", fixed("overwrite")),
            animationParam("URLS", valueOf(Text2, urlValue)),
            animationParam("TARGETS", valueOf(Combo2), ifSet(Combo2)),
            animationParam("CYCLES", valueOf(Combo3, loopValue), ifSet(Combo3)),
            animationParam("BGCOLORS", valueOf(Combo4, colourValue), ifSet(Combo4)),
        });
    spec.hidden = &Hiddentxt;
    spec.message = animationInformation();
    spec.classFiles = {AnimationClassFile};
    // The spec's lines hold lambdas that capture this, so the wizard and its boxes must still
    // exist whenever they run.
    runDone(spec);
}

} // namespace orvanta::ui
