// The searches of find and replace against a plain reference: forward, backward and
// replace-all find exactly the matches a byte-by-byte walk finds, with and without case.
#include "ardentine/editor/findreplace.h"
#include "fuzzing.h"

namespace {
// Compares byte by byte and folds only ASCII a to z, so bytes above 127 have to be equal even
// without case. A needle that would run past the end is no match.
bool matchAt(std::string_view hay, std::string_view needle, std::size_t at, bool noCase) {
    if (at + needle.size() > hay.size()) return false;
    for (std::size_t i = 0; i < needle.size(); ++i) {
        char a = hay[at + i], b = needle[i];
        if (noCase) {
            if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
            if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
        }
        if (a != b) return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    namespace ts = ardentine::textsearch;
    fuzzing::Input in(data, size);
    const bool noCase = in.byte() & 1;
    const std::string needle = in.text(6);
    const std::string with = in.text(6);
    const std::string hay = in.rest();
    // An empty needle would match everywhere, and the reference walk below would then add 0 to i
    // and never end.
    if (needle.empty()) return 0;
    const std::size_t from = hay.empty() ? 0 : in.number(hay.size());
    std::size_t expect = ts::npos;
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i)
        if (matchAt(hay, needle, i, noCase)) { expect = i; break; }
    fuzzing::check(ts::forward(hay, needle, from, noCase) == expect, "forward finds the first match");
    if (hay.size() >= needle.size()) {
        // The size test above keeps this unsigned subtraction from wrapping.
        const std::size_t last = hay.size() - needle.size();
        std::size_t back = ts::npos;
        // The decrement sits in the condition so that index 0 is tried without wrapping: with 5
        // bytes and a needle of 2, last is 3 and i runs 3, 2, 1, 0.
        for (std::size_t i = last + 1; i-- > 0;)
            if (matchAt(hay, needle, i, noCase)) { back = i; break; }
        fuzzing::check(ts::backward(hay, needle, last, noCase) == back, "backward finds the last match");
    }
    std::string reference;
    long long count = 0;
    for (std::size_t i = 0; i < hay.size();) {
        if (matchAt(hay, needle, i, noCase)) {
            reference += with;
            // Skipping the whole match keeps matches from overlapping: aaa with aa replaced by b
            // gives ba and a count of 1.
            i += needle.size();
            ++count;
        } else {
            reference += hay[i++];
        }
    }
    std::string text = hay;
    fuzzing::check(ts::replaceForward(text, needle, with, 0, noCase) == count, "replace-all counts every match");
    fuzzing::check(text == reference, "replace-all replaces exactly the matches");
    return 0;
}
