#pragma once
// Edit Tag: the tag before the caret is found and selected, and for the seven kinds of tag that a
// dialog writes, that dialog opens filled from the tag's attributes; its OK writes the new tag
// over the old one (EditTagMode 1 meanwhile).
#include <cstddef>
#include <string>
#include <string_view>

namespace ardentine {
class App;
namespace ui {
class Form2;
}

namespace edittag {

enum class TagKind { Image, Applet, Parameter, Hyperlink, Body, Font, Rule, Other };

// The kind of a tag by the first characters of its text (after the "<"), upper-cased: "IMG",
// "APPLET", "PARAM", "A HREF" (one blank), "BODY", "FONT", "HR", in this order.
TagKind KindOf(std::string_view tagText);

// The tag before the caret in a document's text.
struct FoundTag {
    // False when no "<" stands before the caret: nothing else is set.
    bool found = false;
    TagKind kind = TagKind::Other;
    // The selection: from the "<" through the tag's ">" (the end of the text when it has none);
    // for a link, through the ">" of the first "</A>" after its start tag when there is one.
    std::size_t start = 0;
    std::size_t length = 0;
    // What is selected less its "<" (the window's EditedTagText).
    std::string tagText;
    // The start tag's text less its "<": the only text attributes are read from.
    std::string startTag;
    // A link's text between its start tag and its "</A>" (empty without "</A>").
    std::string linkText;
};

// Scans back from the character before `caret` for "<" and on from there for ">", within the
// text (a caret past the end counts as at the end).
FoundTag FindEditedTag(std::string_view text, std::size_t caret);

} // namespace edittag

// "&Edit Tag..." on the active document (nothing without one); never shows a message.
void EditTag(App& app);
// The window's GetTagAttribute: the value of `name` (with its "=") in the edited start tag, kept
// in TagAttributeValue.
const std::string& GetTagAttribute(ui::Form2& window, std::string_view startTag, std::string_view name);

// Wires "&Edit Tag..." of a document window.
void wireEditTag(ui::Form2& window);

} // namespace ardentine
