#pragma once
// The animation editor driven as a user does: a folder of pictures to add from, documents to
// open, the rows read back as one text each, Done with its save question.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "base/paths.h"
#include "orvanta/effects/animation.h"
#include "orvanta/effects/credits.h"
#include "orvanta/tests/effects_fixture.h"

namespace orvanta::testing {

namespace mb = forms::mb;

// <PARAM NAME=n VALUE="v">, the animation applet's line.
inline std::string animParam(const std::string& name, const std::string& value) {
    return "<PARAM NAME=" + name + " VALUE=\"" + value + "\">";
}

class AnimTest : public EffectTest {
protected:
    std::string pics;

    void SetUp() override {
        EffectTest::SetUp();
        pics = tmp.path + "/pics";
        std::filesystem::create_directories(pics);
        for (const char* n : {"a.gif", "b.gif", "c.gif", "d.jpg", "e.gif", "x.gif"}) write(pics + "/" + n, "GIF89a");
        write(pics + "/notes.txt", "not a picture");
    }

    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    ui::Anim& editor() {
        ui::Anim& d = app->Anim();
        if (!d.visible()) d.Show();
        d.Dir1.setPath(pics);
        return d;
    }

    // Picks the file in the file list and presses Add.
    void add(ui::Anim& d, const std::string& name) {
        const auto& items = d.File1.items();
        const auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        driver.select(d.File1, static_cast<int>(it - items.begin()));
        driver.click(d.Command1);
    }

    // Opens a document through the File menu (the animation counts as saved, so nothing is asked).
    void open(ui::Anim& d, const std::string& path) {
        driver.answerDialog(forms::testing::DialogAnswer::open(path));
        driver.chooseMenu(d, "mnuFileOpen");
    }
    std::string document(const std::string& name, const std::string& text) {
        const std::string path = tmp.path + "/" + name;
        write(path, text);
        return path;
    }

    // Each row as "name/pause/transition/URL/sound"; the five lists must stay equal in length.
    std::vector<std::string> rows(ui::Anim& d) {
        const int n = d.List1.listCount();
        for (forms::ListBox* l : {&d.List3, &d.List4, &d.List5, &d.List6}) EXPECT_EQ(l->listCount(), n);
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
            out.push_back(d.List1.list(i) + "/" + d.List3.list(i) + "/" + d.List4.list(i) + "/" + d.List5.list(i) + "/" +
                          d.List6.list(i));
        return out;
    }
    // The selected row, the same in all five lists.
    int selection(ui::Anim& d) {
        for (forms::ListBox* l : {&d.List3, &d.List4, &d.List5, &d.List6}) EXPECT_EQ(l->listIndex(), d.List1.listIndex());
        return d.List1.listIndex();
    }

    // Done: the save question (when `question` is not 0) answered with it, and OK to the
    // information message; `preview` tells whether the preview must open.
    void done(ui::Anim& d, int question, bool preview) {
        if (question) driver.answerMsgBox(question);
        if (preview) driver.answerMsgBox(mb::OK);
        bool shown = false;
        if (preview)
            driver.onModal<ui::Preview>([&](ui::Preview& p) {
                shown = true;
                p.userClose();
            });
        const std::size_t before = driver.messages().size();
        driver.click(d.Command2);
        EXPECT_EQ(shown, preview);
        prompts.clear();
        for (std::size_t i = before; i < driver.messages().size(); ++i) prompts.push_back(driver.messages()[i].prompt);
    }

    static std::vector<std::string> head(const std::string& width, const std::string& height) {
        return {"<APPLET CODE=ZoderarEDER28 WIDTH=" + width + " HEIGHT=" + height + ">",
                animParam("COPYRIGHT", effects::AnimationCopyright), animParam("DOCUMENTATION", effects::AnimationDocumentation),
                animParam("SOUNDACTIVATIONS", "auto")};
    }

    static constexpr const char* SaveQuestion =
        "Do you want to save this animation as a file?\r\nBy saving as a file you can later edit your animation.";
    static constexpr const char* Information =
        "You will need to include the ZoderarEDER28.class file with your Web page in order for this applet to run.\r\n\r\n"
        "All images, sound files, the HTML file with the animation applet HTML code and the ZoderarEDER28.class file "
        "MUST reside in the same directory!";
};

} // namespace orvanta::testing
