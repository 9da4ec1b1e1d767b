#pragma once
// ModRTFManipulate: tags coloured blue by rebuilding a document box as RTF, coloured insertion,
// and the pieces of RTF both are made of.
#include <string>

namespace forms { class RichTextBox; }

namespace tessaly {

class App;

// "{\rtf1\ansi\deff0\deftab720{\fonttbl...}" with the editor font as font 2; the group stays open.
std::string RtfHeader(App& app);
// The blue of the tags as the second colour of the table, and the table's closing brace.
std::string TagColorEntry();
// "\plain\f2\fs" + twice the editor size.
std::string PlainEditorFont(App& app);
// The document text as the body of a rebuild: escaped, tags coloured when `highlight`, lines
// joined by the RTF of their own line ends.
std::string RtfBody(App& app, const std::string& text, bool highlight);

// Rebuilds the whole box with its tags blue (or all black when colouring is off), keeping the
// text byte for byte, the selection and the window's changed flag.
void HighlightTags(App& app, forms::RichTextBox& box);
// The text in place of the selection: plain when `highlight` is false, else with its tags blue
// in the box's own font and colour tables.
void InsertHighlightedText(App& app, forms::RichTextBox& box, const std::string& text, bool highlight);
// Colouring while typing: a typed "<" or ">" goes in blue (the key is swallowed, a selection
// replaced); what follows a ">" is typed in black. Nothing when colouring is off.
void ColourTypedTagCharacter(App& app, forms::RichTextBox& box, int& keyAscii);
// Every visible document, when colouring is on.
void HighlightAllEditors(App& app);
// The header of the box's RTF at the caret (the selection is emptied first).
std::string GetSelectionRtfHeader(forms::RichTextBox& box);
// "miEditorFont": the face and size from the font dialog become the editor font, written to the
// template "rtffont.dat" that every document box takes its font from; the open documents are
// reloaded in it (and count as changed). Cancelled or failing, nothing changes.
void ChooseEditorFont(App& app);
// The font-table entry beginning with `prefix` ("{\f2\"), through its ";" and one more character.
std::string ExtractFontEntry(const std::string& rtf, const std::string& prefix);
// The name of a font-table entry: after its first blank, less ";}".
std::string FontNameFromEntry(const std::string& entry);

} // namespace tessaly
