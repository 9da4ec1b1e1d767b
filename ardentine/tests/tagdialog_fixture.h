#pragma once
// A started program with document window 1 open (blank), for driving the tag dialogs: the
// dialogs open from the document window's menus as a user opens them, and a test fills them in
// inside the modal handler.
#include "fixture.h"

#include <functional>
#include <string>
#include "ardentine/tagdialogs/linkgraph.h"
#include "ardentine/tagdialogs/pageproperties.h"

namespace ardentine::testing {

// Starts a program of a table case in the tag case ("upper" or "lower"), window 1 blank, holding
// `text` with [start, start + length) selected; the editor.
inline forms::RichTextBox& startWithText(Session& s, const char* tagCase, const std::string& text, std::size_t start,
                                         std::size_t length = 0, bool blankNewDoc = true) {
    s.quiet();
    s.store("Miscellaneous", "BlankNewDoc", blankNewDoc ? "1" : "0");
    s.store("Miscellaneous", "ShowPageProps", "0");
    s.store("Miscellaneous", "TagCase", tagCase);
    s.start();
    auto& ed = s.doc(1).RichTextBox1;
    ed.setText(text);
    s.driver.selectText(ed, start, length);
    return ed;
}

class TagDialogTest : public ArdentineTest {
protected:
    void SetUp() override {
        store("Miscellaneous", "BlankNewDoc", "1");
        store("Miscellaneous", "ShowPageProps", "0");
    }
    // Starts in the tag case given ("upper" or "lower").
    App& startIn(const char* tagCase) {
        store("Miscellaneous", "TagCase", tagCase);
        return startQuiet();
    }
    forms::RichTextBox& editor() { return doc(1).RichTextBox1; }
    // The document's text as the program wrote it, then the user's selection.
    void give(const std::string& text, std::size_t start = 0, std::size_t length = 0) {
        editor().setText(text);
        driver.selectText(editor(), start, length);
    }
    void menu(const std::string& item) {
        doc(1).Activate();
        driver.chooseMenu(doc(1), item);
    }
    // "&Image..." with the user's actions inside the dialog.
    void insertImage(std::function<void(ui::LinkGraph&)> user) {
        driver.onModal<ui::LinkGraph>(std::move(user));
        menu("Graphics");
    }
    // "Pa&ge Properties..." with the user's actions inside the dialog.
    void pageProperties(std::function<void(ui::BGCOLOR&)> user) {
        driver.onModal<ui::BGCOLOR>(std::move(user));
        menu("mnuPageProps");
    }
    // The prompts of the message boxes shown so far.
    std::vector<std::string> prompts() const {
        std::vector<std::string> out;
        for (const auto& m : driver.messages()) out.push_back(m.prompt);
        return out;
    }
};

} // namespace ardentine::testing
