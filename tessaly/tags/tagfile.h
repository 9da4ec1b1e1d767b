#pragma once
// The tag library file "TYWE1": records of six values (key, start tag, end tag, value, colour,
// version) read the way the file was written, value by value: a value in double quotes is taken
// literally up to the next double quote, anything else runs to the next comma or line end and
// loses its surrounding blanks. Values are separated by commas or line ends (CR LF, LF or CR).
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

struct TagRecord {
    std::string key, startTag, endTag, value;
    // The two numbers as written; TagNumber turns them into numbers.
    std::string color, version;
};

class TagFileReader {
public:
    explicit TagFileReader(std::string_view bytes) : data_(bytes) {}
    // Nothing but blanks and line ends is left.
    bool atEnd() const;
    // Reads the next six values into `record`, each as it comes, so the fields before a failure
    // hold what was read. The file ending first fails with 62 ("Input past end of file").
    void readRecord(TagRecord& record);
    std::size_t position() const { return pos_; }

private:
    std::string readValue();
    std::string_view data_;
    std::size_t pos_ = 0;
};

// A whole number as the file writes one: decimal digits with an optional sign and surrounding
// blanks; an empty value is 0. Anything else fails with 13 ("Type mismatch"), a number out of
// the range [lowest, highest] with 6 ("Overflow").
std::int64_t TagNumber(const std::string& text, std::int64_t lowest, std::int64_t highest);

} // namespace tessaly
