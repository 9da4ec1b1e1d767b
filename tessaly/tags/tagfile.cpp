/*
 * Reads values one at a time, six to a record, by moving a single position through bytes that the
 * reader does not own and the caller must keep alive. Line ends separate values, not records, so a
 * record may span lines. Its two numbers stay text until TagNumber converts them.
 */
#include "tessaly/tags/tagfile.h"

#include "base/error.h"

namespace tessaly {

namespace {
bool blank(char c) { return c == ' ' || c == '\t'; }
bool lineEnd(char c) { return c == '\r' || c == '\n'; }
} // namespace

// Looks ahead without moving the position; a comma left over counts as data.
bool TagFileReader::atEnd() const {
    for (std::size_t i = pos_; i < data_.size(); ++i)
        if (!blank(data_[i]) && !lineEnd(data_[i])) return false;
    return true;
}

std::string TagFileReader::readValue() {
    while (pos_ < data_.size() && blank(data_[pos_])) ++pos_;
    // Only blanks were skipped, so an empty line is read as an empty value.
    if (pos_ >= data_.size()) throw base::RuntimeError(62, "Input past end of file");
    std::string value;
    if (data_[pos_] == '"') {
        const std::size_t close = data_.find('"', pos_ + 1);
        // With no closing quote the value takes the rest of the data.
        const std::size_t end = close == std::string_view::npos ? data_.size() : close;
        value.assign(data_.substr(pos_ + 1, end - pos_ - 1));
        pos_ = close == std::string_view::npos ? data_.size() : close + 1;
        // What stands between the closing quote and the separator is passed over.
        while (pos_ < data_.size() && data_[pos_] != ',' && !lineEnd(data_[pos_])) ++pos_;
    } else {
        const std::size_t from = pos_;
        while (pos_ < data_.size() && data_[pos_] != ',' && !lineEnd(data_[pos_])) ++pos_;
        value.assign(data_.substr(from, pos_ - from));
        while (!value.empty() && blank(value.back())) value.pop_back();
    }
    if (pos_ < data_.size()) {
        if (data_[pos_] == ',') ++pos_;
        else if (data_[pos_] == '\r') pos_ += (pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n') ? 2 : 1;
        else ++pos_;
    }
    return value;
}

void TagFileReader::readRecord(TagRecord& r) {
    r.key = readValue();
    r.startTag = readValue();
    r.endTag = readValue();
    r.value = readValue();
    r.color = readValue();
    r.version = readValue();
}

std::int64_t TagNumber(const std::string& text, std::int64_t lowest, std::int64_t highest) {
    std::size_t i = 0, n = text.size();
    while (i < n && blank(text[i])) ++i;
    while (n > i && blank(text[n - 1])) --n;
    if (i == n) return 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n) throw base::RuntimeError(13, "Type mismatch");
    std::int64_t value = 0;
    // Only noted, not thrown at once, so "99999999999x" is still a type mismatch.
    bool overflow = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw base::RuntimeError(13, "Type mismatch");
        if (!overflow) {
            value = value * 10 + (c - '0');
            // The extra 1 lets "-32768" through when highest is 32767, as its sign is applied
            // later. The second limit keeps the product within 64 bits.
            if (value > highest + 1 || value > (std::int64_t{1} << 40)) overflow = true;
        }
    }
    if (negative) value = -value;
    if (overflow || value < lowest || value > highest) throw base::RuntimeError(base::errnum::Overflow, "Overflow");
    return value;
}

} // namespace tessaly
