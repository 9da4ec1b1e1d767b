#pragma once
// A per-user registry: keys under the usual roots, values of type REG_SZ and REG_DWORD, with the
// calls the programs make. The keys live in one store file; a few keys that mean something on
// Linux are answered from Linux:
//  - HKEY_CLASSES_ROOT "http\shell\open\command" (and "https\...") default value: the user's
//    browser, found on PATH from $BROWSER, x-www-browser, sensible-browser or xdg-open, as
//    "\"/usr/bin/x-www-browser\" \"%1\"", unless the store holds a value of its own.
//  - Setting the default value of HKEY_CLASSES_ROOT "htmlfile\shell\<verb>\command" also writes
//    a desktop entry "<program>-edit.desktop" (program = the command's program file name) with
//    Name = the verb key's default text, Exec = the program and %f, MimeType=text/html;, so the
//    program appears in the file manager's "Open With" list for HTML files.
//  - HKEY_LOCAL_MACHINE "System\CurrentControlSet\Services\RemoteAccess" value "Remote Connection":
//    a REG_DWORD, 1 when the system's network information reports the machine online, else 0
//    (also when nothing can tell), unless the store holds a value of its own.
//  - HKEY_CURRENT_USER "Software\VB and VBA Program Settings\<app>\<section>" is the settings
//    store's section (when a SettingsStore is given), so clearing that key clears the section.
// Key paths use "\" and are compared without case; an empty value name is the default value.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SettingsStore;

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;

inline constexpr unsigned long REG_NONE = 0;
inline constexpr unsigned long REG_SZ = 1;
inline constexpr unsigned long REG_DWORD = 4;

inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_ACCESS_DENIED = 5;
inline constexpr long ERROR_INVALID_HANDLE = 6;
inline constexpr long ERROR_INVALID_PARAMETER = 87;
inline constexpr long ERROR_MORE_DATA = 234;
inline constexpr long ERROR_NO_MORE_ITEMS = 259;

inline constexpr unsigned long KEY_ALL_USED = 0x3F;  // query, set, create, enumerate, notify, link
inline constexpr unsigned long REG_CREATED_NEW_KEY = 1;
inline constexpr unsigned long REG_OPENED_EXISTING_KEY = 2;

class Registry {
public:
    struct Options {
        std::string storeFile;       // the store ("<config>/htmlsuite-registry.ini")
        std::string desktopFolder;   // where desktop entries go (~/.local/share/applications)
        SettingsStore* settings = nullptr;  // answers "VB and VBA Program Settings" keys
        // The browser search reads $BROWSER and $PATH; tests give their own instead.
        bool useProcessEnvironment = true;
        std::string browserVariable;  // $BROWSER when useProcessEnvironment is false
        std::string searchPath;       // $PATH when useProcessEnvironment is false
        // The dial-up state asks the system's network information; tests answer "not connected".
        bool askNetworkState = true;
    };
    explicit Registry(Options options);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    static std::string defaultStoreFile();      // $XDG_CONFIG_HOME/htmlsuite-registry.ini
    static std::string defaultDesktopFolder();  // $XDG_DATA_HOME/applications

    // Opens an existing key; result ERROR_FILE_NOT_FOUND when missing, ERROR_INVALID_HANDLE
    // for an unknown root or handle.
    long RegOpenKeyEx(HKEY root, std::string_view subKey, unsigned long access, HKEY& result);
    long RegOpenKey(HKEY root, std::string_view subKey, HKEY& result);
    // Opens the key, creating every missing key on the path.
    long RegCreateKeyEx(HKEY root, std::string_view subKey, HKEY& result,
                        unsigned long* disposition = nullptr);
    // Type and size in bytes (a REG_SZ's size counts its terminating NUL).
    long RegQueryValueEx(HKEY key, std::string_view name, unsigned long& type, unsigned long& size);
    // The value's bytes: a REG_SZ's text with its terminating NUL, a REG_DWORD's four bytes
    // (little-endian).
    long RegQueryValueEx(HKEY key, std::string_view name, std::string& data);
    long RegQueryValueEx(HKEY key, std::string_view name, unsigned long& type, std::string& data);
    // Stores the bytes as given (callers pass a REG_SZ with its NUL, a REG_DWORD as 4 bytes).
    long RegSetValueEx(HKEY key, std::string_view name, unsigned long type, std::string_view data);
    long RegDeleteValue(HKEY key, std::string_view name);
    // Names of the values of a key, by position; ERROR_NO_MORE_ITEMS past the last.
    long RegEnumValue(HKEY key, unsigned long index, std::string& name);
    long RegCloseKey(HKEY key);

    // Conveniences over the calls above.
    // Text of a REG_SZ (without its NUL); "" when missing or not a string.
    std::string readString(HKEY root, std::string_view subKey, std::string_view name);
    void writeString(HKEY root, std::string_view subKey, std::string_view name,
                     std::string_view text);
    // "\HKEY_CURRENT_USER\Software\..." (leading "\" optional) -> root and sub key; false for an
    // unknown root name.
    static bool splitFullPath(std::string_view fullPath, HKEY& root, std::string& subKey);
    // Removes every value of a key given by its full path; false on any failure.
    bool clearKey(std::string_view fullPath);

    // The browser command offered for http when the store has none ("" when nothing found).
    std::string browserCommand() const;
    // Path of the desktop entry last written ("" when none).
    std::string lastDesktopEntry() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
