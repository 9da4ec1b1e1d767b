#pragma once
// "Frame Ma&ker..." as a user takes it: the frames skeleton in a new window, then the chooser;
// what the builders behind it write is the text that appears at the skeleton's caret.
#include "tagdialog_fixture.h"

#include <functional>
#include <string>
#include "ardentine/builders/framemaker.h"
#include "ardentine/builders/frametemplates.h"
#include "ardentine/editor/tagcommands.h"

namespace ardentine::testing {

class FramesFixture : public TagDialogTest {
protected:
    std::string before;
    std::size_t caret = 0;

    // The chooser opens on the new frames document; `chooser` acts in it (the undo copy is set to
    // "older" first, so a test sees whether one was taken). The text written at the caret.
    std::string throughChooser(const std::function<void(ui::Frames&)>& chooser) {
        driver.onModal<ui::Frames>([this, chooser](ui::Frames& f) {
            forms::RichTextBox* ed = ActiveEditor(*app);
            before = ed->text();
            caret = ed->selStart();
            EXPECT_EQ(ed->selLength(), 0u);
            app->tagCommands.UndoText = "older";
            chooser(f);
        });
        menu("mnuFrameMaker");
        const std::string after = ActiveEditor(*app)->text();
        const std::size_t tail = before.size() - caret;
        if (after.size() < before.size() || after.compare(0, caret, before, 0, caret) != 0 ||
            after.compare(after.size() - tail, tail, before, caret, tail) != 0)
            return "<the document changed elsewhere>";
        return after.substr(caret, after.size() - before.size());
    }
};

} // namespace ardentine::testing
