#pragma once
// The two wizards driven as a user does: the pictures folder of the animation tests, the file
// list to add from, the pick lists, the page shown.
#include <algorithm>
#include "orvanta/effects/wizards.h"
#include "orvanta/tests/anim_fixture.h"

namespace orvanta::testing {

class WizardTest : public AnimTest {
protected:
    template <class W>
    W& showWizard(forms::FormRef<W>& ref) {
        W& w = ref();
        if (!w.visible()) w.Show();
        w.Dir1.setPath(pics);
        return w;
    }
    void add(ui::ImageWizard& w, const std::string& name) {
        const auto& items = w.File1.items();
        const auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        driver.select(w.File1, static_cast<int>(it - items.begin()));
        driver.click(w.Command1);
    }
    void pick(forms::ComboBox& box, const std::string& item) {
        const auto& items = box.items();
        const auto it = std::find(items.begin(), items.end(), item);
        ASSERT_NE(it, items.end()) << item;
        driver.select(box, static_cast<int>(it - items.begin()));
    }
    // The pages shown, 1 for a visible one.
    static std::vector<int> shown(ui::ImageWizard& w) {
        return {w.Picture1.visible(), w.Picture2.visible(), w.Picture5.visible()};
    }
};

} // namespace orvanta::testing
