#pragma once
// modTags: the entry of every tag command, the monikers that are no library entries, the badge
// and the pixel size of an image file.
#include <string>

namespace tessaly {

class App;

// The main window's InsertTag: with a document active, a special moniker is dealt with, any
// other is the library entry of that key on the active document. A moniker that is neither
// fails (RuntimeError) to the caller.
void InsertTag(App& app, const std::string& sTagMoniker);
// The tags combo's Enter: the library entry of that key itself, without the special monikers.
void InsertLibraryTag(App& app, const std::string& key);
// Deals with the monikers that are no library entries (raw tag text, dialogs, a colour value,
// the page snippets); false when it dealt with it, true when the library is to be used.
bool gbDealWithNonTag(App& app, const std::string& moniker);
// The badge: a centred link to the program's page with its picture, into the active document.
void gInsertTessaly(App& app);
// "WIDTH=\"w\" HEIGHT=\"h\"" read from a GIF's screen size or a JPEG's frame size at its usual
// place; 0 and 0 for a file that cannot be read.
std::string GetImageSizeAttributes(const std::string& path);

// The badge's two addresses.
std::string BadgePageAddress();
std::string BadgePictureAddress();

} // namespace tessaly
