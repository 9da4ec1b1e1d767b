#pragma once
// The paged item editor: a list of up to ten items entered one page at a time, with Previous,
// Next and Done on the item page and, where the dialog has one, a settings page before the first
// item. Every field of an item lives in an array of 11 slots; the dialog names its fields (the
// box, how a page is stored) and what is required, the editor does the paging.
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "orvanta/effects/code.h"

namespace orvanta::effects {

inline constexpr const char* SizesRequired = "Applet width and height properties are required.  Please enter them.";
inline constexpr const char* MessageRequired = "You must enter text for your message.";

class PagedItemEditor {
public:
    static constexpr int Slots = 11;
    static constexpr int MaxItems = 10;

    struct Field {
        Box box;
        // The value stored for the box's text (defaults filled in for an empty box).
        std::function<std::string(const std::string&)> store;
    };
    struct Config {
        forms::PictureBox* settings = nullptr;   // none: the item page is shown from the start
        forms::PictureBox* items = nullptr;
        forms::Label* caption = nullptr;
        std::string captionPrefix;               // "Message  " or "Menu item "
        forms::CommandButton* next = nullptr;
        std::vector<Field> fields;               // field 0 is the item's text
        std::vector<Check> required;             // at Next (and at Previous when checkAtPrevious)
        std::vector<Check> requiredAtDone;
        bool checkAtPrevious = false;
        std::vector<Box> emptiedOnMove;          // emptied before an item is loaded
        // Each required check guards the field of its index, and the fields before a failing
        // check stay stored (the pulldown menu keeps an entry's text when its URL is missing).
        bool storeAsChecked = false;
    };

    explicit PagedItemEditor(Config config) : cfg_(std::move(config)) {}

    // The form's load: slots empty, one item page opened, the first page shown.
    void reset();
    // The settings page's Next: both size boxes must hold text (else the message, the focus to the
    // width box, false); then item 1 is on screen.
    bool leaveSettings(Box width, Box height);
    void next();
    void previous();
    // Done's first steps: false when a required field stopped it; else the page is stored.
    bool storeForDone();

    int count() const { return itemCount_; }
    int current() const { return current_; }
    const std::string& value(int field, int item) const { return slots_.at(field).at(item); }

private:
    bool check(const std::vector<Check>& checks);
    bool checkAndStore(const std::vector<Check>& checks);
    void store(bool keepTextWhenEmpty);
    void load(int item);
    void moveTo(int item);
    void setCaption();

    Config cfg_;
    std::vector<std::array<std::string, Slots>> slots_;
    int current_ = 0;
    int itemCount_ = 1;
};

} // namespace orvanta::effects
