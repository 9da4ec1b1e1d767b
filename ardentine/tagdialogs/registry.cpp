// The tag dialogs that are part of the program, by the form names the tag commands use.
#include <utility>
#include "ardentine/tagdialogs/linkgraph.h"
#include "ardentine/tagdialogs/tagdialogs.h"

namespace ardentine {

TagDialogOpener RegisteredTagDialog(std::string_view form) {
    static const std::pair<std::string_view, TagDialogOpener> dialogs[] = {
        {"LinkGraph", ShowInsertImage},
        {"BGCOLOR", ShowPageProperties},
    };
    for (const auto& [name, open] : dialogs)
        if (name == form) return open;
    return nullptr;
}

} // namespace ardentine
