// Edit Tag's scan over any document text and caret: the tag found lies inside the text, begins
// with its "<", and the texts it hands on (the edited tag, the start tag, a link's text) are the
// pieces of the document they name; the attribute words of the start tag are read inside it.
#include <algorithm>
#include <string>
#include "ardentine/tagdialogs/edittag.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/strings.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    fuzzing::Input in(data, size);
    const std::size_t caret = in.number(70000);
    const std::string text = in.rest();
    const auto t = ardentine::edittag::FindEditedTag(text, caret);
    if (!t.found) {
        // Nothing before the caret is a "<".
        const std::size_t before = std::min(caret, text.size());
        fuzzing::check(text.substr(0, before).find('<') == std::string::npos, "a \"<\" before the caret was missed");
        return 0;
    }
    fuzzing::check(t.start < text.size() && t.length >= 1 && t.length <= text.size() - t.start, "inside the text");
    fuzzing::check(text[t.start] == '<', "the selection begins with its \"<\"");
    fuzzing::check(t.start < std::max<std::size_t>(caret, 1), "the tag begins before the caret");
    fuzzing::check(t.tagText == text.substr(t.start + 1, t.length - 1), "the edited tag is what is selected");
    fuzzing::check(t.tagText.compare(0, t.startTag.size(), t.startTag) == 0, "the start tag begins the edited tag");
    fuzzing::check(t.linkText.size() <= t.tagText.size(), "the link text lies in the element");
    fuzzing::check(t.kind == ardentine::edittag::KindOf(t.startTag), "the kind is the start tag's");
    for (const char* word : {"CONTROLS", "ISMAP", "NOSHADE"})
        if (ardentine::tagkit::HasTagWord(t.startTag, word))
            fuzzing::check(base::UCase(t.startTag).find(word) != std::string::npos, "a word found is in the start tag");
    const std::string src = ardentine::tagkit::GetTagAttribute(t.startTag, "SRC=");
    fuzzing::check(src.empty() || t.startTag.find(src) != std::string::npos, "a value is a piece of the start tag");
    return 0;
}
