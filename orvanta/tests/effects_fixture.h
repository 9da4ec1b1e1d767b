#pragma once
// Effect dialogs driven as a user does: open one, fill it in, press Done, answer its messages,
// and see what the preview shows.
#include <string>
#include <vector>
#include "orvanta/core/look.h"
#include "orvanta/tests/fixture.h"

namespace orvanta::testing {

using forms::testing::DialogAnswer;

class EffectTest : public OrvantaTest {
protected:
    // Presses Done, answering `messages` message boxes with OK. When `preview` is set the preview
    // must open; its banner and code box are kept and its close box closes it.
    void pressDone(forms::CommandButton& done, int messages, bool preview = true) {
        for (int i = 0; i < messages; ++i) driver.answerMsgBox(forms::mb::OK);
        bool shown = false;
        if (preview)
            driver.onModal<ui::Preview>([&](ui::Preview& p) {
                shown = true;
                banner = p.Label3.caption();
                codeBox = p.Text1.text();
                p.userClose();
            });
        const std::size_t before = driver.messages().size();
        driver.click(done);
        EXPECT_EQ(shown, preview);
        prompts.clear();
        for (std::size_t i = before; i < driver.messages().size(); ++i) {
            prompts.push_back(driver.messages()[i].prompt);
            EXPECT_EQ(driver.messages()[i].title, "Orvanta 4.0");
        }
        EXPECT_EQ(prompts.size(), static_cast<std::size_t>(messages));
    }

    // The generated code, one entry per line (the line ends must all be CR LF).
    std::vector<std::string> codeLines() const {
        const std::string& code = app->handoff.AppletCode;
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < code.size()) {
            std::size_t end = code.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << "code does not end in CR LF: " << code;
                lines.push_back(code.substr(start));
                break;
            }
            lines.push_back(code.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    std::string banner, codeBox;
    std::vector<std::string> prompts;
};

} // namespace orvanta::testing
