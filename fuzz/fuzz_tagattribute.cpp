// The one reader of a tag's attributes (the page-properties dialog, the colours of another page
// and Edit Tag) over any tag text and name: it never reads outside the text, the value is a piece
// of it, and a value ends where the reader says it does.
#include <string>
#include "ardentine/tagdialogs/tagkit.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The name stands before the first NUL, the tag text after it; without a NUL the whole input
    // is the tag text, read for "LINK=".
    const std::size_t cut = input.find('\0');
    const std::string name = cut == std::string::npos ? std::string("LINK=") : input.substr(0, cut);
    const std::string tag = cut == std::string::npos ? input : input.substr(cut + 1);
    const std::string value = ardentine::tagkit::GetTagAttribute(tag, name);
    fuzzing::check(value.size() <= tag.size(), "the value is no longer than the text");
    fuzzing::check(value.empty() || tag.find(value) != std::string::npos, "the value is a piece of the text");
    // A bare value ends at ">", so one that holds it stood between quotes.
    fuzzing::check(value.find('>') == std::string::npos || tag.find('"' + value + '"') != std::string::npos,
                   "a value holding \">\" came from between quotes");
    return 0;
}
