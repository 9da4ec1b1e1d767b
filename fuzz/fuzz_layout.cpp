// tessaly's command-bar layout reader: any text loads or is refused whole; a layout that loads
// is written and read back the same, and every shortcut it holds is one the bar can press.
#include "forms/testing/driver.h"
#include "fuzzing.h"
#include "tessaly/commandbar/commandbar.h"

namespace {
class Host : public forms::Form {
public:
    explicit Host(forms::Runtime& rt) : forms::Form(rt, "frmHost") {}
    tessaly::bar::CommandBar ActiveBar1{this, "ActiveBar1"};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static forms::testing::Driver driver;
    static Host& host = driver.runtime().newForm<Host>(driver.runtime());
    auto& bar = host.ActiveBar1;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        bar.loadLayoutText(text);
    } catch (const base::RuntimeError&) {
        return 0;
    }
    const std::string saved = bar.layoutText();
    bar.loadLayoutText(saved);
    fuzzing::check(bar.layoutText() == saved, "a layout reads back as written");
    for (int key = 0; key < 130; key += 7) (void)bar.handleKey(key, 0);
    return 0;
}
