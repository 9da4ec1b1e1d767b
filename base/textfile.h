#pragma once
// Whole-file reading and writing of documents. A valid UTF-8 file is taken as it is; any other
// file is decoded as Windows-1252 and written back in it, so every byte round-trips. Line ends
// are never changed.
#include <cstddef>
#include <string>
#include <string_view>

namespace base {

enum class Encoding { Utf8, Windows1252 };

struct TextFile {
    std::string text;  // UTF-8
    Encoding encoding = Encoding::Utf8;
};

// Files above this size are refused rather than read into memory.
inline constexpr std::size_t kDefaultMaxFileSize = 64u * 1024u * 1024u;

// Reads the whole file. Errors (RuntimeError): 53 "File not found" when missing (or a folder on
// the way is missing), 70 "Permission denied", 75 "Path/File access error" for a folder or an
// unreadable special file, 7 "Out of memory" when it is larger than maxBytes.
TextFile readTextFile(const std::string& path, std::size_t maxBytes = kDefaultMaxFileSize);
// The raw bytes, with the same errors.
std::string readFileBytes(const std::string& path, std::size_t maxBytes = kDefaultMaxFileSize);

// Replaces the file atomically: a temporary file in the same folder is written, flushed to disk
// and renamed over the old one, which keeps its permission bits. On any failure the old file is
// untouched and the temporary removed. A symbolic link (even a dangling one) is followed and the
// file it names written. A file with other hard links, or one in a folder where no new file can
// be made, is written in place; should that write fail, its old bytes are written back.
// Failures carry the system's reason in `cause`. Errors: 76 "Path not found" (the folder is missing or is
// not a folder), 70 "Permission denied", 61 "Disk full", 75 "Path/File access error" (the target
// is a folder, or any other failure). A text asked for in Windows-1252 that holds a character
// Windows-1252 cannot hold is written in UTF-8 instead, so nothing the user typed is lost; the
// result is the encoding actually written (the caller's document should remember it).
Encoding writeTextFileAtomic(const std::string& path, std::string_view text, Encoding encoding);
inline Encoding writeTextFileAtomic(const std::string& path, const TextFile& file) {
    return writeTextFileAtomic(path, file.text, file.encoding);
}
// `durable` false leaves the flush to the disk to the caller's one syncFolder() at the end of a
// run over many files, which would otherwise wait twice for every file.
void writeFileBytesAtomic(const std::string& path, std::string_view bytes, bool durable = true);
// Flushes everything written on the file system that holds the folder; false when that failed
// (the writes may not have reached the disk).
bool syncFolder(const std::string& folder);
// Copies a file byte for byte, replacing the target through a temporary file and a rename, so a
// failed copy never leaves half a file and the old target stays whole. A copy onto its own source
// (the same file by any path) leaves it untouched. Errors: 53 the source is missing, 70 it may not
// be read or the target folder not written, 57 a read error, 75 the source or the target is a
// folder or not a regular file, 76 the target folder is missing, 61 the disk is full. `durable` as
// for writeFileBytesAtomic.
void copyFileAtomic(const std::string& source, const std::string& target, bool durable = false);
// Appends UTF-8 text (creating the file), for report files. Same errors as the atomic write.
void appendTextFile(const std::string& path, std::string_view text);

bool isValidUtf8(std::string_view bytes);
// Each byte to its Windows-1252 character; the five undefined bytes 0x81 0x8D 0x8F 0x90 0x9D
// become U+0081 U+008D U+008F U+0090 U+009D.
std::string cp1252ToUtf8(std::string_view bytes);
// The inverse; a character Windows-1252 cannot hold (or invalid UTF-8) becomes `replacement`.
// `lossless` (when given) is set false when that happened.
std::string utf8ToCp1252(std::string_view text, char replacement = '?', bool* lossless = nullptr);
// True when the bytes hold a NUL, the usual sign of a binary file.
bool looksBinary(std::string_view bytes);

} // namespace base
