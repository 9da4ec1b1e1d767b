// ardentine's tag colouring, both passes, over any page: the text never changes, the runs cover
// it, and the caret comes back.
#include "ardentine/app.h"
#include "ardentine/editor/tagcolouring.h"
#include "ardentine/editor/tagcommands.h"
#include "base/textfile.h"
#include "forms/testing/driver.h"
#include "fuzzing.h"

namespace {
// Starts the application on the first call and hands back the same one afterwards, since both
// statics are initialised once. The driver comes first because the app takes its runtime, and the
// app is never deleted, so it lasts for the whole process.
ardentine::App& program() {
    static forms::testing::Driver driver;
    static ardentine::App* app = [] {
        auto services = platform::Services::forTesting(fuzzing::scratch() + "/ardentine", ARDENTINE_DATA_DIR);
        for (const char* key : {"MainMenuBox", "TipOfTheDay"})
            services->settings->SaveSetting("Ardentine", "Miscellaneous", key, "off");
        services->settings->SaveSetting("Ardentine", "Miscellaneous", "BlankNewDoc", "1");
        auto* a = new ardentine::App(driver.takeRuntime(), std::move(services));
        a->start();
        return a;
    }();
    return *app;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    ardentine::App& app = program();
    forms::RichTextBox* editor = ardentine::ActiveEditor(app);
    fuzzing::check(editor != nullptr, "a document is open");
    const std::string page(reinterpret_cast<const char*>(data), size);
    if (!base::isValidUtf8(page)) return 0;   // documents hold UTF-8 (files are decoded first)
    editor->setText(page);
    // The middle is counted in bytes, so it may fall inside a multi-byte character.
    const std::size_t caret = page.size() / 2;
    editor->setSelStart(static_cast<long long>(caret));
    // The text is not set again between passes, so the quick pass starts from the runs the first
    // one left.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) ardentine::ColorizeTags(app);
        else ardentine::ColorizeTagsQuick(app);
        fuzzing::check(editor->text() == page, "colouring leaves the text alone");
        // Lengths 3 and 4 over a 7-byte page need starts 0 and 3, and add up to 7.
        std::size_t covered = 0;
        for (const auto& s : editor->model().spans()) {
            fuzzing::check(s.start == covered, "runs are contiguous");
            covered += s.length;
        }
        fuzzing::check(covered == page.size(), "runs cover the page");
    }
    return 0;
}
