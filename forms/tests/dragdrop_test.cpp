// OLE drags delivered to controls and forms: who takes the drop, the effects within what the
// source allows, and drags that start in the program.
#include <gtest/gtest.h>
#include "forms/testing/driver.h"

namespace forms {
namespace {

namespace fx = dropeffect;

// Target has a drop handler of its own, while Bare has none, so a drop on Bare reaches the form's
// handlers. The two effect fields are read when the handlers run, so a test can change them
// between drags.
struct DropForm : Form {
    explicit DropForm(Runtime& rt) : Form(rt, "frmDrop") {
        // The effect argument is left as it arrives, so the result of a drop here is the effect
        // that was offered: Copy when the source allows it.
        Target.onOLEDataDrop = [this](const DataObject& d, int&, int, int) { log.push_back("Target " + describe(d)); };
        // formEffect is written without regard to what the source allows. Cutting it down to the
        // allowed effects is left to the code under test.
        onOLEDragOver = [this](const DataObject&, int& effect, int, int) { effect = formEffect; };
        onOLEDataDrop = [this](const DataObject& d, int& effect, int, int) {
            log.push_back("Form " + describe(d));
            effect = formEffect;
        };
        Source.setOLEDragMode(1);
        Source.onOLEStartDrag = [this](DataObject& d, int& allowed) {
            d.text = "carried";
            allowed = sourceAllows;
        };
        // The effect is logged as a number: 1 after a copy, 0 when nothing took the drag.
        Source.onOLECompleteDrag = [this](int effect) { log.push_back("Complete " + std::to_string(effect)); };
    }
    static std::string describe(const DataObject& d) {
        std::string s = d.hasText() ? "text:" + *d.text : "no text";
        for (const auto& f : d.files) s += " file:" + f;
        return s;
    }
    TextBox Target{this, "Target"};
    Label Bare{this, "Bare"};
    ListBox Source{this, "Source"};
    int formEffect = fx::Copy;
    int sourceAllows = fx::Copy;
    // Drops and completions share one list, which lets a test check their order.
    std::vector<std::string> log;
};

class DragDrop : public ::testing::Test {
protected:
    testing::Driver user;
    DropForm* form = nullptr;
    void SetUp() override {
        form = &user.runtime().newForm<DropForm>(user.runtime());
        form->Show();
    }
};

TEST_F(DragDrop, AControlTakesItsDropsAndTheRestGoToItsForm) {
    EXPECT_EQ(user.dropData(DataObject::ofText("hello"), form->Target), fx::Copy);
    EXPECT_EQ(user.dropData(DataObject::ofFiles({"/a/b.htm", "/c.gif"}), form->Bare), fx::Copy);
    EXPECT_EQ(form->log, (std::vector<std::string>{"Target text:hello", "Form no text file:/a/b.htm file:/c.gif"}));
}

TEST_F(DragDrop, EffectsStayWithinWhatTheSourceAllows) {
    struct Case { int allowed, formWants, result; };
    const Case cases[] = {
        {fx::Copy | fx::Move, fx::Copy, fx::Copy},
        {fx::Copy | fx::Move, fx::Move, fx::Move},
        {fx::Move, fx::Copy, fx::None},           // the form wants what the source does not give
        {fx::Move, fx::Copy | fx::Move, fx::Move},
        {fx::Copy | fx::Move, fx::None, fx::None},
    };
    for (const Case& c : cases) {
        // Puts both inputs into the failure message, the allowed effects as tens and the wanted
        // ones as units.
        SCOPED_TRACE(c.allowed * 10 + c.formWants);
        form->formEffect = c.formWants;
        // Cleared for each case, so that an empty log below means this drop was refused.
        form->log.clear();
        // Hovering goes over Bare and so through to the form, while the drop is made on the form
        // itself. Both must come to the same effect.
        EXPECT_EQ(user.dragOverData(DataObject::ofText("x"), form->Bare, c.allowed), c.result);
        EXPECT_EQ(user.dropData(DataObject::ofText("x"), *form, c.allowed), c.result);
        // A refused drag is never dropped.
        EXPECT_EQ(form->log.empty(), c.result == fx::None);
    }
    // A target without an Over handler offers copying, or moving when only that is allowed.
    EXPECT_EQ(user.dragOverData(DataObject::ofText("x"), form->Target, fx::Move), fx::Move);
}

TEST_F(DragDrop, ADragStartedInTheProgramCarriesItsDataAndHearsTheOutcome) {
    // The start handler supplies the text, the target logs it, and then the source hears the
    // outcome, which gives the first two log entries.
    EXPECT_EQ(user.oleDrag(form->Source, form->Target), fx::Copy);
    EXPECT_EQ(user.oleDrag(form->Source, *form), fx::Copy);
    // The form now answers None while hovered, so its drop handler is not called and the third
    // drag logs nothing but "Complete 0".
    form->formEffect = fx::None;
    EXPECT_EQ(user.oleDrag(form->Source, *form), fx::None);
    EXPECT_EQ(form->log, (std::vector<std::string>{"Target text:carried", "Complete 1", "Form text:carried",
                                                   "Complete 1", "Complete 0"}));
    // A source that allows nothing starts no drag at all.
    form->sourceAllows = fx::None;
    // With the log emptied, the last check shows that neither a drop nor a completion was
    // reported.
    form->log.clear();
    EXPECT_EQ(user.oleDrag(form->Source, form->Target), fx::None);
    EXPECT_TRUE(form->log.empty());
}

} // namespace
} // namespace forms
