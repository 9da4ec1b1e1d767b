#pragma once
// ModResources: the script library stored inside the program (40 JavaScript samples 101-140, 10
// VBScript samples 201-210, 12 page snippets 301-312), read through the temporary file
// "~tmp.tmp" of the program folder, and inserted into the active document.
#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly {

class App;

namespace scripts {
// One stored text resource: 8-bit text with CR LF line ends, zero-padded to a multiple of four.
struct StoredResource {
    int id;
    const unsigned char* bytes;
    std::size_t size;
};
// Made at build time from the sample files.
extern const StoredResource StoredResources[];
extern const int StoredResourceCount;

// The stored bytes of resource `id` of type "TEXT", padding included. Raises error 326 when
// there is no such resource.
std::string_view LoadResData(int id, const std::string& type);
} // namespace scripts

// The first and last ids of the three ranges.
inline constexpr int FirstJavaScript = 101, LastJavaScript = 140;
inline constexpr int FirstVBScript = 201, LastVBScript = 210;
inline constexpr int FirstSnippet = 301, LastSnippet = 312;

// The fixed title of a resource id; any other id gives "".
std::string GetScriptTitle(long id);

// The temporary file a resource passes through: the program folder's "~tmp.tmp".
std::string TempResourceFile(App& app);

// Writes the resource's bytes to the file (replacing it); true when written. A failure closes
// the special-character palette and says so in a message box.
bool SaveResItemToFile(App& app, int id, const std::string& type, const std::string& path);
// The sample's text (without its padding, CR LF line ends) read back from "~tmp.tmp", which is
// left in place; "" after a failure, which has been reported.
std::string GetResourceItemText(App& app, int id);

// A JavaScript or VBScript sample in place of the active document's selection, coloured when
// tag colouring is on. Nothing without a document; failures go on silently.
void InsertScript(App& app, int id);
// A snippet (or any text resource) in place of the selection, never coloured; then "~tmp.tmp"
// is removed. Without a document it says there is no active editor.
void InsertResourceItem(App& app, int id);

} // namespace tessaly
