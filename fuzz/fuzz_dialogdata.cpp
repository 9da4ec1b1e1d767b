// The readers of the special-character and WebTV lists: every line of specchar.dat gives a row
// that is its entity, tabs and the line's own rest, and webtv.dat's lists hold only trimmed,
// non-empty lines of the file, no attribute beginning an earlier one.
#include "base/strings.h"
#include "fuzzing.h"
#include "tessaly/dialogs/dialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : base::splitLines(text)) {
        const auto row = tessaly::SpecCharEntry(line);
        fuzzing::check(row.has_value() == !base::Trim(line).empty(), "only blank lines are skipped");
        if (!row) continue;
        fuzzing::check(row->find("\t\t") != std::string::npos, "every row has its tabs");
        if (line.find('\t') == std::string::npos) {
            // Without tabs of its own, the row's text up to the first tab is the entity.
            const std::string entity = row->substr(0, row->find('\t'));
            fuzzing::check(entity.empty() || entity.back() == ';', "an entity ends in its semicolon");
            fuzzing::check(line.find(entity) != std::string::npos, "the entity comes from the line");
        }
        fuzzing::check(row->size() <= line.size() + 3, "a row is no longer than its line and three tabs");
    }
    const tessaly::WebTVLists lists = tessaly::ReadWebTVText(text);
    for (const std::string& t : lists.tags)
        fuzzing::check(!t.empty() && t[0] == '<' && t == base::Trim(t), "a tag is a trimmed line beginning with <");
    for (std::size_t i = 0; i < lists.attributes.size(); ++i) {
        const std::string& a = lists.attributes[i];
        fuzzing::check(!a.empty() && a[0] != '<' && a == base::Trim(a), "an attribute is a trimmed line");
        for (std::size_t j = 0; j < i; ++j)
            fuzzing::check(!base::startsWithNoCase(lists.attributes[j], a), "no attribute begins an earlier one");
    }
    return 0;
}
