#pragma once
// The tag library: one clsHtmlTag per entry of the file "TYWE1", kept by clsScript under its key
// (looked up without regard to case), and the insertion an entry makes in a document box.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace forms { class RichTextBox; }

namespace tessaly {

class App;

// The start tags that open a dialog in place of wrapping the selection at once.
inline constexpr const char* FontColorStartTag = "<FONT COLOR=>";
inline constexpr const char* FontFaceStartTag = "<FONT FACE=>";
inline constexpr const char* TagLibraryFile = "TYWE1";

class clsHtmlTag {
public:
    // The key and the three tags are stored in upper case whatever is written.
    const std::string& IndexKey() const { return indexKey_; }
    void setIndexKey(const std::string& s);
    const std::string& StartTag() const { return startTag_; }
    void setStartTag(const std::string& s);
    const std::string& EndTag() const { return endTag_; }
    void setEndTag(const std::string& s);
    // Kept from the file, not used.
    std::string Value;
    std::int32_t Color = 0;
    std::int16_t Version = 0;

    // Wraps the box's selection in the entry's tags (the colour and font entries ask first);
    // the caret lands between the tags when nothing was selected, else the insertion stays
    // selected. `psValue` is not used.
    void InsertTag(App& app, forms::RichTextBox& pctlEditBox, const std::string& psValue = {});

private:
    std::string indexKey_, startTag_, endTag_;
};

class clsScript {
public:
    // A key already present fails with 457, as a keyed collection does.
    void Add(const std::string& key, const std::string& startTag, const std::string& endTag,
             const std::string& value, std::int32_t color, std::int16_t version);
    // The entry of that key in any letter case; a missing key fails with 5.
    clsHtmlTag& HtmlTags(const std::string& key);
    clsHtmlTag* find(const std::string& key);
    std::size_t count() const { return entries_.size(); }
    // The keys as read, in file order.
    const std::vector<std::string>& keys() const { return keys_; }

    // Loads the library file into the entries and the bar's tags combo.
    void ReadScript(App& app);

private:
    std::vector<std::unique_ptr<clsHtmlTag>> entries_;
    std::vector<std::string> keys_;
    std::map<std::string, clsHtmlTag*> byKey_;   // lower-case key
};

// A new library in gScript, read from the file (the old entries go with the old library).
void ReadScript(App& app);

} // namespace tessaly
