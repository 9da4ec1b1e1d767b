#include "tessaly/spell/frmspelling.h"

#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/utilities.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/spell/frmspellpop.h"
#include "tessaly/spell/spellengine.h"

namespace tessaly {

namespace {

constexpr std::size_t npos = std::string::npos;

int message(App& app, const std::string& prompt, int buttons, const std::string& title) {
    unloadSpecChar(app);
    return app.runtime->MsgBox(prompt, buttons, title);
}

void inform(App& app, const std::string& prompt) { message(app, prompt, forms::mb::Information, SpellTitle); }

// The position of `what` at or after `from`, without case.
std::size_t findNoCase(const std::string& text, std::string_view what, std::size_t from) {
    const std::size_t at = base::InStr(from + 1, text, what, true);
    return at == 0 ? npos : at - 1;
}

spell::SpellEngine& engineOf(App& app) {
    if (!app.modSpellCheck.engine)
        app.modSpellCheck.engine = std::make_shared<spell::HunspellEngine>(*app.services->spell);
    return *app.modSpellCheck.engine;
}

} // namespace

namespace ui {

frmSpelling::frmSpelling(App& a) : forms::Form(*a.runtime, "frmSpelling"), app(a) {}

void frmSpelling::SpellCheck(forms::RichTextBox& editor) {
    spell::SpellEngine& engine = engineOf(app);
    VSSpell1.setEngine(&engine);
    app.modSpellCheck.gSpeller = &VSSpell1;
    // A check against no dictionary would pass every page: say so rather than "complete".
    bool available = false;
    base::tryStep([&] { available = engine.available(); });
    if (!available) {
        message(app, NoDictionary, forms::mb::Exclamation, SpellTitle);
        return;
    }
    const std::string userDictionary = app.modMain.gsAppPath + UserDictionaryFile;
    base::tryStep([&] {
        if (PathExists(userDictionary))
            VSSpell1.setUserDictionary(userDictionary, true);
        else
            VSSpell1.dropUserDictionary(userDictionary);   // removed since the last check
    });
    VSSpell1.BeginSession();

    std::size_t start = editor.selStart();
    const std::size_t length = editor.selLength();
    const bool selection = length != 0;
    if (!selection) start = 0;
    // The end of a selection moves with every change of length before it.
    std::size_t selectionEnd = start + length;
    auto regionEnd = [&] { return selection ? selectionEnd : editor.text().size(); };
    auto moveEnd = [&](std::size_t at, std::ptrdiff_t by) {
        if (selection && at < selectionEnd) selectionEnd = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(selectionEnd) + by);
    };
    // The run to the end of the text, then the last message.
    auto lastRun = [&](std::size_t from) {
        const bool checked = CheckTextRun(app, editor, from, editor.text().size());
        inform(app, checked ? SpellComplete : SpellCanceled);
    };

    std::size_t pos = start;
    for (;;) {
        if (pos >= regionEnd()) {
            inform(app, SpellComplete);
            return;
        }
        const std::string& text = editor.text();
        const std::size_t lt = text.find('<', pos);
        const std::size_t gt = text.find('>', pos);
        if (lt == npos && gt == npos) {
            lastRun(pos);
            return;
        }
        if (gt != npos && (lt == npos || gt < lt)) {
            base::tryStep([&] {
                editor.setSelStart(static_cast<long long>(gt));
                editor.setSelLength(1);
            });
            const int a = message(app, ImbalancedQuestion, forms::mb::Question | forms::mb::YesNo, ImbalancedTitle);
            if (a != forms::mb::Yes) {
                inform(app, SpellImbalancedCanceled);
                return;
            }
            base::tryStep([&] { editor.setSelText(""); });
            moveEnd(gt, -1);
            continue;
        }
        if (gt == npos) {
            lastRun(lt + 1);
            return;
        }
        if (lt > pos) {
            const std::size_t before = editor.text().size();
            std::size_t runEnd = lt;
            if (!CheckTextRun(app, editor, pos, lt, &runEnd)) {
                inform(app, SpellCanceled);
                return;
            }
            moveEnd(pos, static_cast<std::ptrdiff_t>(editor.text().size()) - static_cast<std::ptrdiff_t>(before));
            // The run may have changed length: the tag is looked for again from its start.
            const std::size_t again = editor.text().find('<', pos);
            if (again == npos) {
                inform(app, SpellComplete);
                return;
            }
            pos = again;
            continue;
        }
        if (base::startsWithNoCase(std::string_view(text).substr(lt), "<SCRIPT")) {
            const std::size_t close = findNoCase(text, "</SCRIPT>", lt);
            if (close == npos) {
                // The rest of the page is script.
                inform(app, SpellComplete);
                return;
            }
            pos = close + 9;
            continue;
        }
        pos = gt + 1;
    }
}

} // namespace ui

bool CheckTextRun(App& app, forms::RichTextBox& editor, std::size_t runStart, std::size_t runEnd, std::size_t* newEnd) {
    spell::VSSpell& vs = *app.modSpellCheck.gSpeller;
    std::size_t runLength = runEnd - runStart;
    // A failing talk with the component shows its text and the run goes on.
    auto step = [&app](const std::function<void()>& statement) {
        base::RuntimeError failure(0, std::string());
        if (base::tryStep(statement, failure)) return true;
        message(app, failure.description, forms::mb::OKOnly, {});
        return false;
    };
    // The component's corrected copy back into the editor, when it differs.
    auto writeBack = [&] {
        if (!vs.TextChanged()) return;
        const std::string& checked = vs.Text();
        if (editor.text().compare(runStart, runLength, checked) == 0) return;
        editor.setSelStart(static_cast<long long>(runStart));
        editor.setSelLength(static_cast<long long>(runLength));
        editor.setSelText(checked);
        runLength = checked.size();
    };

    int result = spell::code::Done;
    step([&] {
        vs.SetSilent();
        vs.CheckText(editor.text().substr(runStart, runLength));
        result = vs.ResultCode();
    });
    while (result <= 0) {
        if (result == spell::code::Done) break;
        if (result == -1 || result == -2) {
            // Change All may have changed the copy before this word.
            step(writeBack);
            step([&] {
                editor.setSelStart(static_cast<long long>(runStart + vs.WordOffset()));
                editor.setSelLength(static_cast<long long>(vs.MisspelledWord().size()));
            });
            app.runtime->DoEvents();
            step([&] { ShowSpellPopup(app); });
            result = vs.ResultCode();
            if (result > 0 || result == spell::code::Cancelled) break;
            step(writeBack);
        }
        // A component that cannot go on ends the run rather than asking again and again.
        if (!step([&] { result = vs.ContinueCheck(); }) || app.aborted) break;
    }
    // What Change All replaced after the last question is kept too.
    step(writeBack);
    if (newEnd) *newEnd = runStart + runLength;
    return result != spell::code::Cancelled;
}

void SpellCheck(App& app) {
    if (forms::RichTextBox* editor = ActiveEditor(app)) app.frmSpelling().SpellCheck(*editor);
}

} // namespace tessaly
