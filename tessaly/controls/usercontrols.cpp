/*
 * Builds four small controls out of standard ones and keeps their parts in step. Spin ties a text
 * box to a scroll bar, each one's change handler updating the other under a guard flag. The two
 * bevels hold border lines as data and recompute them in move. The credit box is driven by its
 * timer: each tick changes a list of printed lines, which syncLabels then copies onto labels.
 * showUserControls is to be called when a form shows, so that the spins and bevel containers on it
 * are brought up to date.
 */
#include "tessaly/controls/usercontrols.h"

#include <cctype>
#include <cmath>
#include "base/error.h"
#include "base/strings.h"
#include "forms/form.h"
#include "forms/runtime.h"

namespace tessaly::controls {

namespace {
// Never below 1, because the result is used as a divisor in Bevel::move and surfaceHeightPixels.
int twipsPerPixelX(const forms::Control& c) { return std::max(1, c.form().runtime().screen().twipsPerPixelX); }
int twipsPerPixelY(const forms::Control& c) { return std::max(1, c.form().runtime().screen().twipsPerPixelY); }

std::string digits(long n) { return std::to_string(n); }
}

// ---------------------------------------------------------------- Spin

Spin::Spin(forms::Form* form, std::string name, int index)
    : forms::PictureBox(form, std::move(name), index),
      txtSpin(form, "txtSpin"),
      vsbSpin(form, "vsbSpin", true) {
    setBorderStyle(0);
    txtSpin.setContainer(this);
    vsbSpin.setContainer(this);
    vsbSpin.setMin(0);
    vsbSpin.setMax(10);
    vsbSpin.setSmallChange(1);
    vsbSpin.setLargeChange(1);
    vsbSpin.move(0, 0, 180, 288);
    txtSpin.move(0, 0, 1000, 288);
    // The number 0 stands at the bottom of the arrows.
    vsbSpin.setValue(10);
    // Hooked up only after the starting values are set, so building the control runs neither
    // handler.
    txtSpin.onChange = [this] { txtSpin_Change(); };
    vsbSpin.onChange = [this] { vsbSpin_Change(); };
    move(0, 0, 1215, 288);
}

// The range starts at 0, so a negative Max is refused. The number shown is Max minus the position,
// so a new Max changes what a position stands for; Show lines the two up again.
void Spin::setMax(int max) {
    if (max < 0) forms::raise(forms::err::InvalidPropertyValue, "Invalid property value");
    vsbSpin.setMax(max);
    if (vsbSpin.value() > max) vsbSpin.setValue(max);
}

namespace {
// Blanks, an optional sign, then a digit.
bool startsWithNumber(const std::string& text) {
    // " -3x" counts as a number, while "- 3" and ".5" do not, as a digit must follow the sign
    // directly.
    std::string t = base::Trim(text);
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.erase(0, 1);
    return !t.empty() && std::isdigit(static_cast<unsigned char>(t[0]));
}
} // namespace

void Spin::txtSpin_Change() {
    // Setting the arrows and the text below would call this handler and vsbSpin_Change again; the
    // flag makes those calls return at once. Reset clears it even when an exception leaves the
    // function.
    if (normalising_) return;
    normalising_ = true;
    struct Reset { bool& b; ~Reset() { b = false; } } reset{normalising_};
    const std::string text = txtSpin.text();
    holdsNumber_ = startsWithNumber(text);
    // Blank text is left as typed and the arrows stay put, so a user can empty the box before
    // typing a new number. Listeners are still told.
    if (base::Trim(text).empty()) {
        normalising_ = false;
        onChange();
        return;
    }
    long n = 0;
    // With Max 10, "12.7" is floored to 12, cut to 10 and shown as "10" with the arrows at
    // position 0. The limits are applied to the double, so a huge entry cannot overflow the
    // conversion to long.
    base::tryStep([&] {
        double v = std::floor(base::Val(text));
        if (v > Max()) v = Max();
        if (v < 0) v = 0;
        n = static_cast<long>(v);
    });
    base::tryStep([&] { vsbSpin.setValue(Max() - static_cast<int>(n)); });
    base::tryStep([&] { txtSpin.setText(digits(n)); });
    // Cleared before onChange, so a listener that sets a new value has it normalised as well.
    normalising_ = false;
    onChange();
}

void Spin::vsbSpin_Change() {
    if (normalising_) return;
    // With Max 10, position 3 is written as "7".
    txtSpin.setText(digits(Max() - vsbSpin.value()));
}

void Spin::Show() {
    // Moving the arrows makes vsbSpin_Change overwrite the text, so it is saved first. Putting it
    // back lets txtSpin_Change set the arrows to match.
    const std::string kept = txtSpin.text();
    base::tryStep([&] { vsbSpin.setValue(Max()); });
    base::tryStep([&] { txtSpin.setText(kept); });
}

void Spin::move(int left, int top, int width, int height) {
    forms::PictureBox::move(left, top, width, height);
    // A width of 1215 puts the arrows at 1010 and makes the text box 995 wide, leaving a gap of
    // 15.
    base::tryStep([&] { vsbSpin.move(width - 205, 0, vsbSpin.width(), vsbSpin.height()); });
    base::tryStep([&] { txtSpin.move(0, 0, std::max(0, width - 220), txtSpin.height()); });
}

// ---------------------------------------------------------------- BevelContainer

BevelContainer::BevelContainer(forms::Form* form, std::string name, int index)
    : forms::Panel(form, std::move(name), index) {
    setBevelInner(0);
    setBevelOuter(2);
    setBackColor(forms::syscolor::ButtonFace);
    linTop.color = linLeft.color = Highlight3D;
    linRight.color = linBottom.color = ButtonShadow;
    layoutBorder();
}

double BevelContainer::ScaleWidth() const { return width() - twipsPerPixelX(*this); }
double BevelContainer::ScaleHeight() const { return height() - twipsPerPixelY(*this); }

void BevelContainer::setBevelEnabled(bool b) {
    bevelEnabled_ = b;
    showBevel();
}

void BevelContainer::showBevel() {
    for (BorderLine* l : {&linTop, &linLeft, &linRight, &linBottom}) l->visible = bevelEnabled_;
    setBevelOuter(bevelEnabled_ ? 2 : 0);
}

void BevelContainer::layoutBorder() {
    double w = 0, h = 0;
    base::tryStep([&] { w = ScaleWidth(); });
    base::tryStep([&] { h = ScaleHeight(); });
    // One pixel less than ScaleWidth, which is already one pixel less than the width: at 15 twips
    // a pixel, 1500 gives 1485 and then 1470.
    const int right = static_cast<int>(std::lround(w - twipsPerPixelX(*this)));
    const int bottom = static_cast<int>(std::lround(h - twipsPerPixelY(*this)));
    linTop = {0, 0, right, 0, linTop.color, linTop.visible};
    linRight = {right, 0, right, bottom, linRight.color, linRight.visible};
    linBottom = {0, bottom, right, bottom, linBottom.color, linBottom.visible};
    linLeft = {0, 0, 0, bottom, linLeft.color, linLeft.visible};
}

void BevelContainer::move(int left, int top, int width, int height) {
    // Compared before Panel::move stores the new size, after which the two would be equal.
    // onResize listeners therefore still read the old size.
    const bool resized = width != this->width() || height != this->height();
    if (resized) onResize();
    forms::Panel::move(left, top, width, height);
    if (resized) layoutBorder();
}

// ---------------------------------------------------------------- Bevel

Bevel::Bevel(forms::Form* form, std::string name, int index) : forms::Panel(form, std::move(name), index) {
    setBevelInner(0);
    setBevelOuter(1);
    bvlLine[0] = {2, 1, 2, 1, ButtonShadow, true};
    bvlLine[1] = {2, 2, 2, 2, forms::syscolor::ButtonFace, true};
    bvlLine[2] = {2, 3, 2, 3, Highlight3D, true};
    move(0, 0, 1215, 45);
}

void Bevel::move(int left, int top, int width, int height) {
    // Three pixels high whatever the host asks; the lines run to two pixels from the right.
    forms::Panel::move(left, top, width, 45);
    base::tryStep([&] {
        // At 15 twips a pixel, a width of 1215 gives 81 pixels and lines ending at 79.
        int right = width / twipsPerPixelX(*this) - 2;
        for (BorderLine& l : bvlLine) l.x2 = right;
    });
}

// ---------------------------------------------------------------- ScrollingCreditBox

std::vector<std::string> SplitLines(const std::string& text) {
    // The result always has at least one entry: an empty text gives one empty line. A lone LF does
    // not cut.
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find("\r\n", from);
        if (at == std::string::npos) {
            out.push_back(text.substr(from));
            return out;
        }
        out.push_back(text.substr(from, at - from));
        from = at + 2;
    }
}

ScrollingCreditBox::ScrollingCreditBox(forms::Form* form, std::string name, int index)
    : forms::PictureBox(form, std::move(name), index),
      picCredits(form, "picCredits"),
      timScroll(form, "timScroll") {
    setBorderStyle(0);
    picCredits.setContainer(this);
    picCredits.setBorderStyle(0);
    picCredits.setBackColor(static_cast<forms::Color>(0x80000005));
    timScroll.setInterval(1);
    timScroll.setEnabled(false);
    timScroll.onTimer = [this] { timScroll_Timer(); };
    setText(DefaultText);
    setEnabled(false);
    move(0, 0, 3000, 2000);
}

ScrollingCreditBox::~ScrollingCreditBox() = default;

void ScrollingCreditBox::setText(std::string text) {
    // nextLine_ may now lie past the end of a shorter list; timScroll_Timer wraps it before use.
    text_ = std::move(text);
    lines_ = SplitLines(text_);
}

void ScrollingCreditBox::setCreditForeColor(forms::Color c) {
    foreColor_ = c;
    for (auto& l : labels_) l->setForeColor(c);
}

void ScrollingCreditBox::setFont(const forms::Font& f) {
    forms::PictureBox::setFont(f);
    picCredits.setFont(f);
    for (auto& l : labels_) l->setFont(f);
}

void ScrollingCreditBox::enabledChanged() { timScroll.setEnabled(enabled()); }

int ScrollingCreditBox::surfaceHeightPixels() const { return picCredits.height() / twipsPerPixelY(*this); }

int ScrollingCreditBox::lineHeightPixels() const {
    return std::max(1, static_cast<int>(std::ceil(2 * picCredits.font().size)));
}

void ScrollingCreditBox::move(int left, int top, int width, int height) {
    forms::PictureBox::move(left, top, width, height);
    base::tryStep([&] { picCredits.move(0, 0, width, height); });
    syncLabels();
}

void ScrollingCreditBox::timScroll_Timer() {
    timScroll.setInterval(25);
    // A new line is due after as many one-pixel steps as a line is high. At font size 8 that is 16
    // ticks of movement, then one tick that adds a line and moves nothing.
    if (steps_ >= 2 * picCredits.font().size) {
        // The wrap comes before the index is used. An empty list resets it to 0 and the next test
        // skips the access.
        if (nextLine_ > static_cast<int>(lines_.size()) - 1) nextLine_ = 0;
        if (!lines_.empty()) printed_.push_back({lines_[static_cast<std::size_t>(nextLine_)], surfaceHeightPixels() - 20});
        ++nextLine_;
        steps_ = 0;
    } else {
        // Everything moves one pixel up; what leaves the top is gone.
        for (Printed& p : printed_) --p.y;
        // A line goes once it is wholly above the top: at 16 pixels high, it is dropped at -17.
        const int gone = -lineHeightPixels();
        std::erase_if(printed_, [gone](const Printed& p) { return p.y < gone; });
        ++steps_;
    }
    syncLabels();
}

// The printed lines are shown as labels on the surface, one per line still in sight.
void ScrollingCreditBox::syncLabels() {
    const int tpy = twipsPerPixelY(*this);
    // Labels are reused and their number only grows; those left over are hidden below. One made
    // after the form has loaded must be announced to the backend here.
    while (labels_.size() < printed_.size()) {
        auto label = std::make_unique<forms::Label>(&form(), "lblCredit", static_cast<int>(labels_.size()));
        label->setContainer(&picCredits);
        label->setBackStyleTransparent(true);
        label->setFont(picCredits.font());
        label->setForeColor(foreColor_);
        if (form().loaded()) form().runtime().backend().controlAdded(*label);
        labels_.push_back(std::move(label));
    }
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        forms::Label& l = *labels_[i];
        if (i < printed_.size()) {
            l.setCaption(printed_[i].text);
            l.move(0, printed_[i].y * tpy, picCredits.width(), lineHeightPixels() * tpy);
            l.setVisible(true);
        } else if (l.visible()) {
            l.setVisible(false);
        }
    }
}

void showUserControls(forms::Form& form) {
    // Other kinds of control, Bevel and ScrollingCreditBox among them, are passed over.
    for (forms::Control* c : form.controls()) {
        if (auto* spin = dynamic_cast<Spin*>(c)) spin->Show();
        else if (auto* bevel = dynamic_cast<BevelContainer*>(c)) bevel->Show();
    }
}

} // namespace tessaly::controls
