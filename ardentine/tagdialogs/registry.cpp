// The tag dialogs that are part of the program, by the form names the tag commands use.
#include <utility>
#include "ardentine/app.h"
#include "ardentine/tagdialogs/applet.h"
#include "ardentine/tagdialogs/elements.h"
#include "ardentine/tagdialogs/formatchar.h"
#include "ardentine/tagdialogs/hyperlink.h"
#include "ardentine/tagdialogs/linkgraph.h"
#include "ardentine/tagdialogs/lists.h"
#include "ardentine/tagdialogs/specialchars.h"
#include "base/error.h"
#include "ardentine/tagdialogs/tagdialogs.h"

namespace ardentine {

namespace {
// Opens a dialog modally through the App's accessor of its form.
template <auto Accessor>
void showModal(App& app) {
    // Accessor is a template argument, so each form gets a plain function of its own that fits in
    // the table as a TagDialogOpener without capturing anything.
    base::tryStep([&] { (app.*Accessor)().Show(true); });
}
} // namespace

// Returns the opener without calling it. Names must match exactly, case included: "HRForm" is
// found, "hrform" is not.
TagDialogOpener RegisteredTagDialog(std::string_view form) {
    // Built on the first call and kept. The views point at string literals, so they stay valid.
    // BGCOLOR uses ShowPageProperties, which also shows its form modally.
    static const std::pair<std::string_view, TagDialogOpener> dialogs[] = {
        {"LinkGraph", showModal<&App::LinkGraph>},
        {"BGCOLOR", ShowPageProperties},
        {"LINKTEXT", showModal<&App::LINKTEXT>},
        {"UseMap", showModal<&App::UseMap>},
        {"Anchor1", showModal<&App::Anchor1>},
        {"MailToForm", showModal<&App::MailToForm>},
        {"HRForm", showModal<&App::HRForm>},
        {"BGSound", showModal<&App::BGSound>},
        {"Marquee", showModal<&App::Marquee>},
        {"EMBEDITEM", showModal<&App::EMBEDITEM>},
        {"Applet", showModal<&App::Applet>},
        {"Parametr", showModal<&App::Parametr>},
        {"Bulleted", showModal<&App::Bulleted>},
        {"Numbered", showModal<&App::Numbered>},
        {"Descriptive", showModal<&App::Descriptive>},
        {"FormatChar", showModal<&App::FormatChar>},
        {"Vowels", showModal<&App::Vowels>},
        {"TableSizeForm", showModal<&App::TableSizeForm>},
        {"FormElement", showModal<&App::FormElement>},
        {"FormStuff", showModal<&App::FormStuff>},
        {"Float", showModal<&App::Float>},
    };
    // The first match wins, so a second entry with the same name would never be reached.
    for (const auto& [name, open] : dialogs)
        if (name == form) return open;
    // Callers must test for null before calling. Metatags, for one, has no entry, as the
    // properties dialog opens it itself.
    return nullptr;
}

} // namespace ardentine
