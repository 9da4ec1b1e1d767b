#pragma once
// A started tessaly with helpers to make documents and files as a user would.
#include <string>
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/tests/fixture.h"

namespace tessaly::testing {

// One letter per byte of a document box: b for the blue of the tags, k for anything else.
inline std::string TagColours(const forms::RichTextBox& box) {
    std::string out;
    for (const auto& s : box.model().spans()) out.append(s.length, s.format.color == 0xFF0000 ? 'b' : 'k');
    return out;
}

class DocumentsTest : public TessalyTest {
protected:
    ui::frmMain* main = nullptr;

    void SetUp() override {
        TessalyTest::SetUp();
        put("General", "QuickStartOnNew", "False");
        put("TipOfTheDay", "ShowTips", "0");
        beforeStart();
        main = &start();
    }
    virtual void beforeStart() {}

    forms::testing::Driver& user() { return driver; }
    bar::CommandBar& bar() { return main->ActiveBar1; }
    // A file in the test's folder.
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string p = tmp.path + "/" + name;
        writeFile(p, bytes);
        return p;
    }
    std::string path(const std::string& name) const { return tmp.path + "/" + name; }
    // File, New.
    ui::frmEditor& newDocument() {
        bar().userChoose("mnuFile", "miNew");
        ui::frmEditor* doc = ActiveDocument(*app);
        EXPECT_NE(doc, nullptr);
        return *doc;
    }
    // File, Open with the path chosen in the dialog.
    ui::frmEditor& openDocument(const std::string& p) {
        driver.answerDialog(forms::testing::DialogAnswer::open(p));
        bar().userChoose("mnuFile", "miOpen");
        ui::frmEditor* doc = ActiveDocument(*app);
        EXPECT_NE(doc, nullptr);
        return *doc;
    }
    std::vector<std::string>& pending() { return app->modDispatch.pendingCalls; }
    std::vector<std::string> recentFiles() {
        std::vector<std::string> r;
        for (const bar::Tool* t : bar().band("miRecentFiles").tools()) r.push_back(t->caption());
        return r;
    }
};

} // namespace tessaly::testing
