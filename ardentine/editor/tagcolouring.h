#pragma once
// Tag colouring of the active editor: only the formatting changes, never the text, so the
// document's modified flag stays as it was.
namespace ardentine {
class App;

// Colours the whole text by the colour settings: tags (table tags apart), quoted values inside
// tags and comments; or makes it plain when ColorTagsOn is 0. The caret comes back to where it
// was, with nothing selected.
void ColorizeTags(App& app);
// Colours every tag and its quoted values in fixed colours, whatever the settings say; the caret
// goes to the start of the text.
void ColorizeTagsQuick(App& app);

} // namespace ardentine
