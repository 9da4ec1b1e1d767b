#pragma once
// The program's own small controls, placed on its forms like any other control: Spin (a
// whole-number box with arrows), BevelContainer (a container with a raised one-pixel border),
// Bevel (an etched separator) and ScrollingCreditBox (lines of text scrolling up without end).
// Each is built from standard controls so every backend shows it.
#include <memory>
#include <string>
#include <vector>
#include "forms/controls.h"
#include "forms/event.h"

namespace tessaly::controls {

// System colours the borders are drawn in.
inline constexpr forms::Color ButtonShadow = static_cast<forms::Color>(0x80000010);
inline constexpr forms::Color Highlight3D = static_cast<forms::Color>(0x80000014);

// One line of a border, in the control's own coordinates (twips for BevelContainer, pixels for
// Bevel).
struct BorderLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    forms::Color color = 0;
    bool visible = true;
};

// A whole number from 0 to Max in a text box, with up and down arrows. The arrows are a scroll
// bar turned upside down: its top (position 0) stands for Max.
class Spin : public forms::PictureBox {
public:
    Spin(forms::Form* form, std::string name, int index = -1);

    forms::TextBox txtSpin;
    forms::ScrollBar vsbSpin;

    int Max() const { return vsbSpin.max(); }
    void setMax(int max);
    const std::string& Value() const { return txtSpin.text(); }
    void setValue(const std::string& value) { txtSpin.setText(value); }
    // Whether the text last typed or set held a number before it was normalised (an empty or a
    // lettered text is shown as it is or as "0", but holds none).
    bool HoldsNumber() const { return holdsNumber_; }
    // Raised once after every change of the text, when it is normalised.
    forms::Event<> onChange;

    // The host form is being shown: the arrows are brought in line with the text.
    void Show();
    void move(int left, int top, int width, int height) override;

private:
    void txtSpin_Change();
    void vsbSpin_Change();
    bool normalising_ = false;
    bool holdsNumber_ = true;
};

// A container that draws a raised one-pixel border around the controls placed in it.
class BevelContainer : public forms::Panel {
public:
    BevelContainer(forms::Form* form, std::string name, int index = -1);

    bool BevelEnabled() const { return bevelEnabled_; }
    void setBevelEnabled(bool b);
    // Inner size less one pixel, in twips; a value written is only kept.
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleWidth(double v) { storedWidth_ = v; }
    void setScaleHeight(double v) { storedHeight_ = v; }
    double storedScaleWidth() const { return storedWidth_; }
    double storedScaleHeight() const { return storedHeight_; }

    BorderLine linTop, linLeft, linRight, linBottom;
    // Raised at the start of every resize, before the border is laid out.
    forms::Event<> onResize;

    // Shown or repainted: the border follows BevelEnabled.
    void Show() { showBevel(); }
    void move(int left, int top, int width, int height) override;

private:
    void layoutBorder();
    void showBevel();
    bool bevelEnabled_ = true;
    double storedWidth_ = 0, storedHeight_ = 0;
};

// An etched horizontal line, 45 twips high.
class Bevel : public forms::Panel {
public:
    Bevel(forms::Form* form, std::string name, int index = -1);
    BorderLine bvlLine[3];
    void move(int left, int top, int width, int height) override;
};

// Lines of text that scroll upward without end, one pixel per tick.
class ScrollingCreditBox : public forms::PictureBox {
public:
    static constexpr const char* DefaultText =
        "Scrolling Items:\r\nAssign your scrolling items to the text property";

    ScrollingCreditBox(forms::Form* form, std::string name, int index = -1);
    ~ScrollingCreditBox() override;

    forms::PictureBox picCredits;
    forms::Timer timScroll;

    const std::string& Text() const { return text_; }
    // Rebuilds the line list; where the scrolling stands is kept.
    void setText(std::string text);
    forms::Color creditBackColor() const { return picCredits.backColor(); }
    void setCreditBackColor(forms::Color c) { picCredits.setBackColor(c); }
    forms::Color creditForeColor() const { return foreColor_; }
    void setCreditForeColor(forms::Color c);
    void setFont(const forms::Font& f) override;
    const std::string& Picture() const { return picCredits.picture(); }
    void setPicture(std::string p) { picCredits.setPicture(std::move(p)); }
    // Enabled runs or stops the scrolling.

    // --- what the surface holds, for tests and views
    struct Printed {
        std::string text;
        int y;   // pixels from the top of the surface
    };
    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<Printed>& printed() const { return printed_; }
    int nextLine() const { return nextLine_; }
    int stepCount() const { return steps_; }
    int surfaceHeightPixels() const;

    void move(int left, int top, int width, int height) override;
    void timScroll_Timer();

protected:
    void enabledChanged() override;

private:
    void syncLabels();
    int lineHeightPixels() const;
    std::string text_;
    std::vector<std::string> lines_;
    std::vector<Printed> printed_;
    int nextLine_ = 0;
    int steps_ = 0;
    forms::Color foreColor_ = static_cast<forms::Color>(0x80000008);
    std::vector<std::unique_ptr<forms::Label>> labels_;
};

// The line list of a credit text: cut at every CR LF; the piece after the last one is always
// the last line.
std::vector<std::string> SplitLines(const std::string& text);

// Tells the user controls of a form that it is being shown (Spin lines up its arrows, bevel
// containers show their borders). Forms call it when they show.
void showUserControls(forms::Form& form);

} // namespace tessaly::controls
