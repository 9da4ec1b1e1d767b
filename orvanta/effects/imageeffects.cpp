/*
 * Offers four image applets in one dialog whose panel changes with the effect picked. The table in
 * rows() describes each effect: its texts, which fields show, the slider range, the class files
 * and the closing message. Picking an effect in Combo1 stores its index in chosen_ and sets up the
 * panel from that row; Done turns the same index into a DoneSpec through doneFor and runs it.
 * Before the first pick chosen_ is negative and Done only shows a message.
 */
#include "orvanta/effects/imageeffects.h"
#include "base/error.h"
#include "base/strings.h"
#include "orvanta/app.h"
#include "orvanta/core/look.h"

namespace orvanta::ui {

using namespace effects;

namespace {

// The values also index rows(), so this enum, the table and the switch in doneFor must change
// together.
enum Effect { EffectFade, EffectCube, EffectRipple, EffectLake };   // in the order of Combo1

// What the second and third fields of the panel are for an effect.
enum class Second { Hidden, Image, Colour, Url };
// Seconds and Frames both use Text4 with the unit text beside it; Target uses the list Combo2 in
// the same place.
enum class Third { Hidden, Seconds, Target, Frames };

// The table fills this struct by position, so a new member needs a value at the same place in all
// four rows.
struct EffectRow {
    const char* name;
    const char* applet;
    std::vector<std::string> classFiles;
    const char* description;
    const char* widthLabel;
    const char* heightLabel;
    const char* fileLabel;
    Second second;
    const char* secondLabel;
    Third third;
    const char* thirdLabel;
    const char* unit;
    bool slider;
    const char* sliderLabel;
    const char* sliderLeft;
    const char* sliderRight;
    // Range, start value and tick spacing of Slider2. They are applied even when slider is false,
    // so a row without a slider still needs a valid range.
    int min, max, value, tick;
    // Shows Picture1 with the three axis sliders.
    bool rotation;
    std::string message;
};

// The caller supplies "file" or "files" with the names: "ripple.class file" gives "You will need
// to include the ripple.class file with your HTML document...".
std::string needs(const char* files) {
    return std::string("You will need to include the ") + files +
           " with your HTML document in order for this applet to run.";
}

// Built on the first call and kept for the rest of the run, so references to its rows stay valid.
const std::array<EffectRow, 4>& rows() {
    static const std::array<EffectRow, 4> table{{
        {"Image Fade", "AnFade.class", {"AnFade.class", "AnFadeb.class"},
         "This applet fades from one image to a second image, pauses, and then fades back to the first.  Then it repeats.",
         "Applet Width:", "Applet Height:", "Image #1 filename:", Second::Image, "Image #2 filename:",
         Third::Seconds, "Pause between fade:", "seconds", true, "Speed of Fade:", "Slow", "Fast", 1, 255, 125, 15,
         false, needs("AnFade.class and AnFadeb.class files")},
        {"Image Cube", "TmapCube.class", {"TmapCube.class", "TmapCubeb.class"},
         "This applet places a 256 x 256 pixel image on each face of a cube and rotates it.  You must use a 256 x 256 pixel image.",
         "Applet Width:", "Applet Height:", "Image filename:", Second::Colour, "Background Color:", Third::Hidden, "",
         "", true, "Size of cube:", "Large", "Small", 70, 250, 70, 10, true,
         paragraphs(needs("TmapCube.class and TmapCubeb.class files"), "Also, your image MUST be 256 x 256 pixels in size.")},
        {"Image Ripple", "ripple.class", {"ripple.class"},
         "This applet ripples the given image (GIFs only) producing waves on the image.", "Image Width:",
         "Image Height:", "Image filename:", Second::Hidden, "", Third::Frames, "Number of frames (speed):",
         "Large number (25) makes slow animation", true, "Size of Ripples (waves):", "Small", "Large", 1, 50, 20, 2,
         false, needs("ripple.class file")},
        {"Lake Reflection", "Lake.class", {"Lake.class"},
         "This applet reflects the given image and animates it as if it were being reflected by a shimmering lake.",
         "Image Width:", "Image Height:", "Image filename:", Second::Url, "URL to link to:", Third::Target,
         "Name of Frame to target:", "", false, "", "", "", 1, 255, 125, 15, false, needs("Lake.class file")},
    }};
    return table;
}

constexpr int PanelWidth = 6135;

} // namespace

ImageEffects::ImageEffects(App& a) : EffectDialog(a, "ImageEffects", "Image Effects", kind::ImageEffects) {
    move(0, 0, 6675, 5820);

    Label1.move(240, 255, 1695, 255);
    Label1.setCaption("Pick an effect:");
    Label1.setFont(font("MS Sans Serif", 9.75, true));
    // A list only: a typed name could leave Done without code for the preview.
    Combo1.setStyle(2);
    Combo1.move(1980, 210, 2415, 315);
    Command1.move(4560, 180, 915, 375);
    Command1.setCaption("&Done");
    Command2.move(5550, 180, 915, 375);
    makeCancelButton(Command2);

    Frame1.move(240, 630, PanelWidth, 930);
    Frame1.setCaption("Description");
    Label2.setContainer(&Frame1);
    Label2.move(120, 300, 5895, 585);
    Label2.setWordWrap(true);

    Picture2.move(240, 1650, PanelWidth, 2580);
    Picture2.setBorderStyle(0);
    // These controls become children of Picture2, so the positions below count from its corner and
    // hiding the panel hides them all.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label7, &Text5, &Label9, &Text6, &Label3, &Text1,
             &Command12, &Label4, &Text2, &Command3, &Label8, &Label5, &Text4, &Combo2, &Label10, &Label15, &Label13,
             &Slider2, &Label14})
        c->setContainer(&Picture2);
    Label7.move(0, 60, 1335, 255);
    Text5.move(1380, 30, 855, 315);
    Label9.move(2640, 60, 1335, 255);
    Text6.move(4020, 30, 855, 315);
    Label3.move(0, 450, 4575, 255);
    Text1.move(0, 705, 4575, 315);
    Command12.move(4680, 675, 1215, 375);
    Command12.setCaption("&Browse...");
    Label4.move(0, 1110, 4575, 255);
    Text2.move(0, 1365, 4575, 315);
    Command3.move(4680, 1335, 1215, 375);
    Command3.setCaption("&Browse...");
    Label8.move(4680, 1365, 1215, 315);
    makeSelectLabel(Label8);
    // The label shares its place with the second browse button, and Combo2 shares one with Text4.
    // Combo1_Click shows at most one of each pair.
    Label8.setVisible(false);
    Label5.move(0, 1800, 2400, 255);
    Text4.move(2520, 1770, 855, 315);
    Combo2.move(2520, 1770, 1695, 315);
    Label10.move(3465, 1785, 2670, 450);
    Label10.setWordWrap(true);
    Label15.move(0, 2250, 2055, 255);
    Label13.move(2100, 2250, 555, 255);
    Slider2.move(2640, 2175, 2655, 405);
    Label14.move(5340, 2250, 555, 255);

    Picture1.setBorderStyle(0);
    Picture1.move(240, 4290, PanelWidth, 990);

    Hiddentxt.setMultiLine(true);
    Hiddentxt.setVisible(false);

    onLoad = [this] { Form_Load(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    // Not wired as a plain picker row, because the click must also keep the colour's three parts
    // for the cube.
    Label8.onClick = [this] { Label8_Click(); };
    // Slots 0 and 1 must match the slots given to the same boxes in doneFor.
    wire(FileBrowser{Command12, Box(Text1), ImageFilter, 0, Dialog::Main});
    wire(FileBrowser{Command3, Box(Text2), ImageFilter, 1, Dialog::Main});
}

// Creates elements 0 to 2 of the label and slider arrays, one row per axis. It must have run
// before doneFor is called for the cube, which reads Slider1(0) to Slider1(2). The result is true
// on every path.
bool ImageEffects::makeRotationPanel() {
    const char* axes[3] = {"X-axis Rotation speed :", "Y-axis Rotation speed:", "Z-axis Rotation speed:"};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 0, 330 and 660; the last slider ends at 975, just inside the panel's
        // height of 990.
        const int top = i * 330;
        forms::Label& name = Label6.load(i);
        name.setContainer(&Picture1);
        name.move(0, top + 45, 2055, 255);
        name.setCaption(axes[i]);
        forms::Label& slow = Label11.load(i);
        slow.setContainer(&Picture1);
        slow.move(2100, top + 45, 555, 255);
        slow.setCaption("Slow");
        forms::Slider& s = Slider1.load(i);
        s.setContainer(&Picture1);
        s.move(2640, top, 2655, 315);
        s.setMin(1);
        s.setMax(75);
        s.setValue(10);
        s.setTickFrequency(5);
        s.setSmallChange(1);
        s.setLargeChange(5);
        forms::Label& fast = Label12.load(i);
        fast.setContainer(&Picture1);
        fast.move(5340, top + 45, 555, 255);
        fast.setCaption("Fast");
    }
    return true;
}

void ImageEffects::Form_Load() {
    placeAndReset();
    for (const EffectRow& r : rows()) Combo1.AddItem(r.name);
    fill(Combo2, Targets);
    // Both panels stay hidden until an effect is picked, since their captions and fields depend on
    // it.
    Picture1.setVisible(false);
    Picture2.setVisible(false);
    Label2.setCaption("Select an image effect from the pull-down box above.");
    // Done is enabled even without an effect; Command1_Click answers that case itself.
    Command1.setEnabled(true);
}

void ImageEffects::Combo1_Click() {
    // Set while Command1_Click puts the list back on the chosen effect; running on would empty the
    // boxes just before Done reads them.
    if (restoring_) return;
    const int effect = Combo1.listIndex();
    // An index of -1 (nothing selected) leaves the panel and chosen_ as they were.
    if (effect < 0 || effect >= static_cast<int>(rows().size())) return;
    chosen_ = effect;
    const EffectRow& r = rows()[static_cast<std::size_t>(effect)];
    // A file browsed for another effect does not stay behind.
    app.handoff.clearFileSlots();

    Picture2.setVisible(true);
    // Shows everything first; the row then hides what its effect does not use, so nothing stays
    // hidden from the effect before.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label4, &Label5, &Label15, &Label13, &Label14,
             &Command3, &Label10, &Text2, &Text4, &Combo2, &Slider2})
        c->setVisible(true);
    // Picking the same effect again also empties the boxes. With Text2 empty, the cube's
    // background falls back to 192 for each part, whatever colour was picked earlier.
    for (forms::TextBox* t : {&Text1, &Text2, &Text5, &Text6, &Text4}) t->setText("");
    Label7.setCaption("Applet Width:");
    Label9.setCaption("Applet Height:");
    // The slider is widened before the row's own range is set. Going straight from the ripple's 1
    // to 50 to the cube's 70 to 250 would put the minimum above the maximum for a moment.
    Slider2.setMin(1);
    Slider2.setMax(255);
    Slider2.setValue(125);

    Label2.setCaption(r.description);
    Label7.setCaption(r.widthLabel);
    Label9.setCaption(r.heightLabel);
    Label3.setCaption(r.fileLabel);
    Label4.setVisible(r.second != Second::Hidden);
    Label4.setCaption(r.secondLabel);
    Text2.setVisible(r.second != Second::Hidden);
    // An image gets the browse button and a colour gets the "Select" label; a URL gets neither and
    // is typed.
    Command3.setVisible(r.second == Second::Image);
    Label8.setVisible(r.second == Second::Colour);
    Label5.setVisible(r.third != Third::Hidden);
    Label5.setCaption(r.thirdLabel);
    Text4.setVisible(r.third == Third::Seconds || r.third == Third::Frames);
    Label10.setVisible(r.third == Third::Seconds || r.third == Third::Frames);
    Label10.setCaption(r.unit);
    Combo2.setVisible(r.third == Third::Target);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label15, &Label13, &Slider2, &Label14})
        c->setVisible(r.slider);
    Label15.setCaption(r.sliderLabel);
    Label13.setCaption(r.sliderLeft);
    Label14.setCaption(r.sliderRight);
    Slider2.setMin(r.min);
    Slider2.setMax(r.max);
    Slider2.setValue(r.value);
    Slider2.setTickFrequency(r.tick);
    Picture1.setVisible(r.rotation);

    // Comes last, because Text5 cannot take the focus while its panel is hidden.
    base::tryStep([&] { Text5.SetFocus(); });
}

void ImageEffects::Label8_Click() {
    // Cancelling leaves the three parts alone. Red sits in the lowest byte, so colour 65535 (hex
    // FFFF) gives red 255, green 255 and blue 0.
    if (auto colour = pickColour(cubeColour_)) {
        const Rgb parts = split(*colour);
        CubeRed = parts.red;
        CubeGreen = parts.green;
        CubeBlue = parts.blue;
    }
}

// Builds the checks, files and code lines for one effect; the index must be 0 to 3, as it is used
// on the table unchecked. Most lines hold lambdas that read the controls when they are called, so
// the spec must not outlive the dialog.
effects::DoneSpec ImageEffects::doneFor(int effect) {
    const EffectRow& r = rows()[static_cast<std::size_t>(effect)];
    DoneSpec spec;
    spec.checks.push_back(needAll({Text5, Text6}, "Please input values for applet width and height.", &Text5));
    spec.message = r.message;
    spec.classFiles = r.classFiles;
    spec.hidden = &Hiddentxt;
    spec.files.push_back({Box(Text1), 0});
    // The optional last argument is the condition for the line; without it the line has none.
    const auto lower = [](std::string name, std::function<std::string()> value, std::function<bool()> when = {}) {
        return paramLine(Shape::Lower, std::move(name), std::move(value), std::move(when));
    };
    const auto image = lower("image", valueOf(Text1), ifSet(Text1));
    const auto img = raw([this] { return "<IMG SRC=" + quoted(Text1.text()) + ">"; });
    // applet is copied as a pointer to a string literal from the table, so it stays valid after
    // this function returns.
    const auto start = raw([this, applet = r.applet] { return startTagQuotedSize(applet, Text5.text(), Text6.text()); });
    switch (effect) {
    case EffectFade: {
        spec.checks.push_back(warnUnlessAll({Text1, Text2}, "Please input values for image #1 and image #2."));
        // Both image lines depend on both names, so a single name does not give a lone image1 or
        // image2.
        const auto both = [this] { return !Text1.text().empty() && !Text2.text().empty(); };
        spec.files.push_back({Box(Text2), 1});
        // A blank pause box gives "1500" as it stands; a filled one goes through thousandths, as
        // the panel asks for seconds.
        spec.lines = {start,
                      lower("image1", valueOf(Text1), both),
                      lower("image2", valueOf(Text2), both),
                      lower("res", fixed("1")),
                      lower("pause", [this] { return Text4.text().empty() ? std::string("1500") : thousandths(Text4.text()); }),
                      lower("speed", valueOf(Slider2)),
                      img,
                      raw(fixed(EndTag))};
        break;
    }
    case EffectCube: {
        spec.checks.push_back(warnUnlessAll({Text1}, "Please input image name."));
        // The kept colour, not the typed text: a colour typed by hand has no parts to take.
        const auto part = [this](const int& value) {
            // value refers to the dialog's own CubeRed, CubeGreen or CubeBlue, not to a local
            // copy, so the lambda may be called after doneFor has returned and then reads the
            // current colour.
            return [this, &value] { return Text2.text().empty() ? std::string("192") : std::to_string(value); };
        };
        // The slider value goes out as "distance", so its low end, 70, is the one marked "Large"
        // and 250 the one marked "Small". The rotation lines follow the order of the axis rows: 0
        // is x, 1 is y and 2 is z.
        spec.lines = {start,
                      image,
                      lower("res", fixed("1")),
                      lower("backr", part(CubeRed)),
                      lower("backg", part(CubeGreen)),
                      lower("backb", part(CubeBlue)),
                      lower("distance", valueOf(Slider2)),
                      lower("rotx", valueOf(Slider1(0))),
                      lower("roty", valueOf(Slider1(1))),
                      lower("rotz", valueOf(Slider1(2))),
                      raw([] { return param(Shape::Lower, "clearback", "YES") + " "; }),
                      img,
                      raw(fixed(EndTag))};
        break;
    }
    case EffectLake: {
        spec.checks.push_back(warnUnlessAll({Text1}, "Please input image name."));
        // The reflection doubles the image.
        const auto lakeStart = raw([this] {
            // The height is twice the typed number less 10: 200 gives 390. The width is passed on
            // as typed.
            return "<APPLET CODE=Lake.class WIDTH=" + quoted(Text5.text()) +
                   " HEIGHT=" + quoted(base::CStr(2 * base::Val(Text6.text()) - 10)) + ">";
        });
        // The link and the target frame are both optional, and each line depends on its own box
        // alone.
        spec.lines = {lakeStart,
                      image,
                      lower("href", valueOf(Text2), ifSet(Text2)),
                      lower("target", valueOf(Combo2), ifSet(Combo2)),
                      img,
                      raw(fixed(EndTag))};
        break;
    }
    case EffectRipple: {
        spec.checks.push_back(warnUnlessAll({Text1}, "Please input image name."));
        // A blank frame count becomes "15"; the slider supplies the period, from 1 to 50.
        spec.lines = {start,
                      image,
                      lower("period", valueOf(Slider2)),
                      lower("frames", [this] { return Text4.text().empty() ? std::string("15") : Text4.text(); }),
                      img,
                      raw(fixed(EndTag))};
        break;
    }
    }
    return spec;
}

void ImageEffects::Command1_Click() {
    if (chosen_ < 0) {
        // No effect chosen yet: the panels are hidden and the size boxes empty.
        runtime().MsgBox("Please input values for applet width and height.");
        return;
    }
    // The code is built for chosen_, whose panel the user filled in, so the list is brought back
    // to that effect if it shows another.
    if (Combo1.listIndex() != chosen_) {
        restoring_ = true;
        base::tryStep([&] { Combo1.setListIndex(chosen_); });
        // Must be cleared again, or Combo1_Click would ignore every later pick.
        restoring_ = false;
    }
    runDone(doneFor(chosen_));
}

} // namespace orvanta::ui
