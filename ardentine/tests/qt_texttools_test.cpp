// The Convert dialog and the spelling dialog in real Qt windows (offscreen): a picture of each
// for a person to look at, every control in a widget of its own, and the model and widgets
// agreeing after the user's clicks and typing.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/spellcheck.h"
#include "ardentine/editor/texttools.h"
#include "forms/qt/backend.h"
#include "qt_helpers.h"
#include "scripted_backend.h"

namespace ardentine::testing {
namespace {

// Takes both dialogs through one App, one after the other. Controls are looked up by form name and
// control name, and the Convert part tests both directions: clicks on widgets must change the
// model, and a key given to the model must change the widgets.
TEST(QtTextToolsTest, ConvertAndSpellingDialogsShowTheirTextsAndNames) {
    const std::filesystem::path shots = screenshotFolder();
    const auto tmp = std::filesystem::temp_directory_path() / ("ardentine-qt-tools-" + std::to_string(::getpid()));
    std::filesystem::remove_all(tmp);

    static int argc = 1;
    static char name[] = "ardentine_qt_tests";
    static char* argv[] = {name, nullptr};
    // Windows come from the Qt backend, while message boxes and file dialogs are answered from
    // queues. The queues stay empty here, so an unplanned message box returns Cancel at once and
    // cannot block the run.
    auto scripted = std::make_unique<ScriptedBackend>(forms::qt::makeBackend(argc, argv));
    auto services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
    services->settings->SaveSetting("Ardentine", "Miscellaneous", "MainMenuBox", "off");
    services->settings->SaveSetting("Ardentine", "Miscellaneous", "TipOfTheDay", "off");
    {
        // The inner block ends App's life before tmp is deleted below.
        App app(std::make_unique<forms::Runtime>(std::move(scripted)), std::move(services));
        app.start();
        forms::qt::processEvents();

        // Convert, shown modeless here for its picture.
        ui::Convert& convert = app.Convert();
        convert.Show();
        forms::qt::processEvents();
        const std::string convertShot = (shots / "ardentine-convert.png").string();
        ASSERT_TRUE(forms::qt::grab(convert, convertShot));
        // A rough check that a real picture was written: the file must exist and be larger than
        // 1000 bytes.
        EXPECT_GT(std::filesystem::file_size(convertShot), 1000u);
        struct Named { const char* control; };
        const Named convertNames[] = {
            {"SSOption1"}, {"SSOption2"}, {"SSOption3"},
            {"SSOption4"}, {"Text1"},
            {"Command1"}, {"Command2"}, {"SSCommand1"},
        };
        for (const Named& n : convertNames) {
            QWidget* w = findWidget("Convert", n.control);
            // ASSERT ends the test at a missing widget, because the next line would use a null
            // pointer. A hidden one is only reported and the loop goes on.
            ASSERT_NE(w, nullptr) << n.control;
            EXPECT_TRUE(w->isVisible()) << n.control;
        }
        // The user's click and typing reach the model, and the widgets show what the model holds.
        auto* space = findWidget<QAbstractButton>("Convert", "SSOption1");
        auto* list = findWidget<QAbstractButton>("Convert", "SSOption4");
        // The two options exclude each other. Choosing SSOption4 has to clear SSOption1 in the
        // model, and the first button must then show as unchecked too.
        space->click();
        forms::qt::processEvents();
        EXPECT_TRUE(convert.SSOption1.value());
        list->click();
        forms::qt::processEvents();
        EXPECT_FALSE(convert.SSOption1.value());
        EXPECT_TRUE(convert.SSOption4.value());
        EXPECT_FALSE(space->isChecked());
        // This key goes in on the model's side. Typing a separator of one's own has to clear the
        // chosen option, in the model and in its button, and the line edit must show the ";".
        convert.Text1.userKey(';', 0, ';');
        forms::qt::processEvents();
        EXPECT_FALSE(convert.SSOption4.value());
        EXPECT_FALSE(list->isChecked());
        EXPECT_EQ(findWidget<QLineEdit>("Convert", "Text1")->text().toStdString(), ";");
        convert.Unload();

        // The correction dialog, filled for a word as the spell check fills it.
        ui::frmSpelling& spelling = app.frmSpelling();
        // Prepare fills the dialog with the word and its suggestions before it is shown, so the
        // picture has them.
        spelling.Prepare("hoome", app.services->spell->suggest("hoome"));
        spelling.Show();
        forms::qt::processEvents();
        const std::string spellShot = (shots / "ardentine-spelling.png").string();
        ASSERT_TRUE(forms::qt::grab(spelling, spellShot));
        EXPECT_GT(std::filesystem::file_size(spellShot), 1000u);
        const Named spellNames[] = {
            {"txtWord"}, {"txtChangeTo"}, {"lstSuggestions"},
            {"cmdChange"}, {"cmdChangeAll"}, {"cmdIgnore"},
            {"cmdIgnoreAll"}, {"cmdAdd"}, {"cmdCancel"},
        };
        for (const Named& n : spellNames) {
            QWidget* w = findWidget("frmSpelling", n.control);
            ASSERT_NE(w, nullptr) << n.control;
            EXPECT_TRUE(w->isVisible()) << n.control;
        }
        // Without a working spell service there may be no suggestions, so this part is skipped.
        // With one, a misspelt word must give at least one, and the first is already entered as
        // the replacement. The count is asserted because item(0) of an empty list is null.
        if (app.services->spell->available()) {
            auto* suggestions = findWidget<QListWidget>("frmSpelling", "lstSuggestions");
            ASSERT_GT(suggestions->count(), 0);
            EXPECT_EQ(findWidget<QLineEdit>("frmSpelling", "txtChangeTo")->text(), suggestions->item(0)->text());
        }
        spelling.Unload();
    }
    std::filesystem::remove_all(tmp);
}

} // namespace
} // namespace ardentine::testing
