#pragma once
// Internal to platform: the quoting of names and values in the INI-style files of the settings
// store and the registry store.
#include <string>
#include <string_view>

namespace platform::detail {

// True when the text would not survive as a bare "key=value" part: control characters, blanks
// or tabs at either end, a leading double quote, or (for names) one of `special`.
bool needsQuotes(std::string_view text, std::string_view special = {});
// "..." with \\ \" \n \r \t \xHH escapes.
std::string quote(std::string_view text);
// As quote() when needed, else the text itself.
std::string quoteIfNeeded(std::string_view text, std::string_view special = {});
// Reads a quoted text starting at text[pos] == '"'; pos ends after the closing quote.
// False when it is unfinished or holds an unknown escape.
bool unquote(std::string_view text, std::size_t& pos, std::string& out);
// The whole field: quoted (nothing but blanks may follow) or bare (blanks and tabs trimmed).
bool readField(std::string_view field, std::string& out);
std::string trimBlanksTabs(std::string_view s);

// True when a store file is marked read-only: the user keeps it as it is, so it is never
// written. The first refusal for a file is told on the standard error stream, once.
bool refuseReadOnlyStore(const std::string& file);

} // namespace platform::detail
