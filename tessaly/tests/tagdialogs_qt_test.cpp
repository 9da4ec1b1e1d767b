// The list, rule, comment and font dialogs in real Qt windows (offscreen), written out as PNG
// files to look at: <build>/tessaly/screens/.
#include <gtest/gtest.h>
#include <filesystem>
#include <QApplication>
#include <QWidget>
#include "forms/qt/backend.h"
#include "tessaly/app.h"
#include "tessaly/dialogs/frmcomment.h"
#include "tessaly/dialogs/frmfont.h"
#include "tessaly/dialogs/frmhorizontalrule.h"
#include "tessaly/dialogs/frmlists.h"
#include "tessaly/tests/qt_fixture.h"

namespace tessaly::testing {
namespace {

// What a screen reader says for a control of a shown window.
std::string spoken(const char* objectName) {
    // Looks only through visible windows, so a control of the same name in a hidden one cannot
    // answer. The first match wins, and a missing control gives a readable text that makes the
    // comparison fail.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            if (auto* w = top->findChild<QWidget*>(objectName)) return w->accessibleName().toStdString();
    return "(not found)";
}

// Starts the application with a fixed setting and a fixed font list, and gives the test shoot() to
// picture and check each dialog under either palette.
class TagDialogScreens : public QtTessalyTest {
protected:
    void SetUp() override {
        QtTessalyTest::SetUp();
        // The setting and the families go in after the base SetUp, which provides app, and before
        // start(), so that start-up already finds them. Fixed families also make a font list index
        // mean the same entry on every machine.
        app->services->settings->SaveSetting(AppName, "General", "QuickStartOnNew", "False");
        app->services->fonts->setFamilies({"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"});
        app->start();
    }
    void TearDown() override {
        // Put back here rather than at the end of the test, so that the dark palette does not stay
        // on when a test stops early.
        forms::qt::setDarkPalette(false);
        QtTessalyTest::TearDown();
    }
    // Grabs the shown dialog and checks that every caption fits and reads well.
    void shoot(forms::Form& form, const std::string& name, bool dark) {
        // Lets pending layout and paint events run, so that the picture shows the values just set.
        forms::qt::processEvents();
        const std::string p = path(name + (dark ? "-dark" : "") + ".png");
        // A failure leaves shoot() only, and the calling test goes on. It has to stop here because
        // file_size below throws when there is no file.
        ASSERT_TRUE(forms::qt::grab(form, p)) << p;
        EXPECT_GT(std::filesystem::file_size(p), 1000u) << p;
        EXPECT_TRUE(forms::qt::clippedCaptions(form).empty())
            << name << ": " << ::testing::PrintToString(forms::qt::clippedCaptions(form));
        // The font sample shows the user's own colour, whatever it reads like.
        std::vector<std::string> poor;
        // The dot and the blank around the name limit the exception to that one control; a longer
        // name that begins the same way is still reported.
        for (const std::string& c : forms::qt::lowContrastCaptions(form))
            if (c.find(".lblSample ") == std::string::npos) poor.push_back(c);
        EXPECT_TRUE(poor.empty()) << name << ": " << ::testing::PrintToString(poor);
    }
};

// Each dialog is unloaded before the next is made, so spoken() has just one of them to search.
TEST_F(TagDialogScreens, TheFourDialogs) {
    for (bool dark : {false, true}) {
        forms::qt::setDarkPalette(dark);   // before the windows are made
        auto& lists = app->runtime->newForm<ui::frmLists>(*app);
        lists.Show();
        lists.optListType(1).setValue(true);
        lists.optItemType(3).setValue(true);
        lists.txtHeader.setText("Steps");
        lists.txtItems.setText("Open the page\r\nWrite the list\r\nSave it");
        shoot(lists, "tessaly-lists", dark);
        EXPECT_EQ(spoken("txtHeader"), "List Header Text:");
        EXPECT_EQ(spoken("txtItems"), "Enter each List Item on a Separate Line:");
        lists.Unload();

        auto& rule = app->runtime->newForm<ui::frmHorizontalRule>(*app);
        rule.Show();
        rule.cboAlignment.setListIndex(2);
        rule.cboWidth.setListIndex(7);
        rule.cboThickness.setListIndex(4);
        shoot(rule, "tessaly-rule", dark);
        EXPECT_EQ(spoken("cboAlignment"), "Alignment:");
        EXPECT_EQ(spoken("cboWidth"), "Width:");
        EXPECT_EQ(spoken("cboThickness"), "Thickness:");
        // Switches from the percent list to the pixel box. Both share one label, so after the
        // events have run the box must be read out under the same name as the list was.
        rule.optAlign(1).setValue(true);
        forms::qt::processEvents();
        EXPECT_EQ(spoken("txtWidth"), "Width:");
        rule.Unload();

        auto& comment = app->runtime->newForm<ui::frmComment>(*app);
        comment.Show();
        comment.txtComment.setText("Written for the spring edition.\r\nCheck the dates.");
        shoot(comment, "tessaly-comment", dark);
        EXPECT_EQ(spoken("txtComment"), "Text for the Comment Tag:");
        comment.Unload();

        auto& font = app->runtime->newForm<ui::frmFont>(*app);
        font.Show();
        font.lstFont.setListIndex(2);
        font.lstFontStyle.setListIndex(2);
        font.lstFontSize.setListIndex(5);
        font.chkUnderline.setValue(1);
        font.lblColor.setBackColor(0x0000C0);
        // The colour was put straight on the label and not chosen with the button, so the preview
        // is run by hand to bring the sample in line.
        font.ShowFontPreview();
        shoot(font, "tessaly-font", dark);
        EXPECT_EQ(spoken("lstFont"), "Font:");
        EXPECT_EQ(spoken("lstFontStyle"), "Font style:");
        EXPECT_EQ(spoken("lstFontSize"), "Size:");
        font.Unload();
    }
}

} // namespace
} // namespace tessaly::testing
