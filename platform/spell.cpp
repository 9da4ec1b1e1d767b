/*
 * Checks words against a Hunspell dictionary combined with the caller's own words and a set of
 * ignored ones. The dictionary is opened by the first call that needs it, and every later call
 * shares that handle. Text checking cuts the text into words with nextWord() and passes each
 * checkable one to check(). User words live in a list that is searched directly and saved to file,
 * and are also added to Hunspell, so the two have to change together.
 */
#include "platform/spell.h"

#include <hunspell/hunspell.h>
#include <algorithm>
#include <set>
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"

namespace platform {

struct SpellChecker::Impl {
    std::string folder, language;
    Hunhandle* handle = nullptr;
    bool tried = false;
    bool utf8 = true;  // the dictionary's own encoding
    std::set<std::string> ignored;

    ~Impl() {
        if (handle) Hunspell_destroy(handle);
    }

    // Sets `tried` before the attempt, so a missing dictionary is looked for once per object;
    // files installed later are not noticed. A null result means "no dictionary", and callers must
    // handle it.
    Hunhandle* get() {
        if (!tried) {
            tried = true;
            std::string aff = base::joinPath(folder, language + ".aff");
            std::string dic = base::joinPath(folder, language + ".dic");
            if (base::fileExists(aff) && base::fileExists(dic)) {
                handle = Hunspell_create(aff.c_str(), dic.c_str());
                if (handle) {
                    const char* enc = Hunspell_get_dic_encoding(handle);
                    utf8 = enc && base::equalsNoCase(enc, "UTF-8");
                }
            }
        }
        return handle;
    }

    // Words go to Hunspell in the dictionary's encoding (UTF-8, else a Latin code page).
    std::string toDict(std::string_view w) const { return utf8 ? std::string(w) : base::utf8ToCp1252(w); }
    std::string fromDict(const char* w) const { return utf8 ? std::string(w) : base::cp1252ToUtf8(w); }
};

SpellChecker::SpellChecker(std::string dictionaryFolder, std::string language)
    : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(dictionaryFolder);
    impl_->language = std::move(language);
}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header just
// declares that type.
SpellChecker::~SpellChecker() = default;

bool SpellChecker::available() { return impl_->get() != nullptr; }

std::vector<std::string> SpellChecker::languages() const {
    std::vector<std::string> out;
    // A language counts when both files are there: de_DE.dic without de_DE.aff is left out.
    for (const auto& name : base::listFolder(impl_->folder))
        if (base::extension(name) == ".dic" &&
            base::fileExists(base::joinPath(impl_->folder, base::baseName(name) + ".aff")))
            out.push_back(base::baseName(name));
    return out;
}

bool SpellChecker::check(std::string_view word) {
    if (word.empty()) return true;
    // Ignored and user words are compared byte for byte, so case matters, and they are accepted
    // before the dictionary is opened.
    if (impl_->ignored.count(std::string(word))) return true;
    for (const auto& w : userWords_)
        if (w == word) return true;
    Hunhandle* h = impl_->get();
    if (!h) return true;
    return Hunspell_spell(h, impl_->toDict(word).c_str()) != 0;
}

std::vector<std::string> SpellChecker::suggest(std::string_view word) {
    std::vector<std::string> out;
    Hunhandle* h = impl_->get();
    if (!h || word.empty()) return out;
    char** list = nullptr;
    int n = Hunspell_suggest(h, &list, impl_->toDict(word).c_str());
    // Each suggestion is copied and converted to UTF-8 before Hunspell frees its list.
    for (int i = 0; i < n; ++i) out.push_back(impl_->fromDict(list[i]));
    if (list) Hunspell_free_list(h, &list, n);
    return out;
}

bool SpellChecker::loadUserDictionary(const std::string& path) {
    userFile_ = path;
    Hunhandle* h = impl_->get();
    // The old words must leave Hunspell while userWords_ still lists them; after the clear() below
    // nothing would know which to remove.
    if (h)
        for (const auto& w : userWords_) Hunspell_remove(h, impl_->toDict(w).c_str());
    userWords_.clear();
    std::string text;
    try {
        text = base::readTextFile(path, 16u * 1024u * 1024u).text;
    } catch (const base::RuntimeError& e) {
        // By now the old words are gone and userFile_ names the new path, even when this returns
        // false. A missing file counts as success, so a later save can create it.
        return e.number == base::errnum::FileNotFound;
    }
    for (auto& line : base::splitLines(text)) {
        std::string w = base::Trim(line);
        if (!w.empty()) addWord(w);
    }
    return true;
}

void SpellChecker::addWord(std::string_view word) {
    std::string w(word);
    // Duplicates stop here, which also collapses repeated lines of a loaded file. Without a
    // dictionary the word still counts, because check() searches userWords_ itself.
    if (w.empty() || std::find(userWords_.begin(), userWords_.end(), w) != userWords_.end()) return;
    userWords_.push_back(w);
    if (Hunhandle* h = impl_->get()) Hunspell_add(h, impl_->toDict(w).c_str());
}

void SpellChecker::ignoreWord(std::string_view word) { impl_->ignored.insert(std::string(word)); }

void SpellChecker::saveUserDictionary(const std::string& path) {
    std::string target = path.empty() ? userFile_ : path;
    if (target.empty()) throw base::RuntimeError(base::errnum::PathNotFound);
    std::string text;
    for (const auto& w : userWords_) text += w + "\n";
    base::writeFileBytesAtomic(target, text);
    // Changed after the write, so a save that throws leaves the earlier file as the default
    // target.
    if (!path.empty()) userFile_ = path;
}

namespace {

// U+2019 lies in the excluded 0x2000 block, so the curly apostrophe gets into words through
// isApostrophe() instead.
bool isLetter(char32_t cp) {
    if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z')) return true;
    if (cp < 0xC0) return false;
    if (cp == 0xD7 || cp == 0xF7) return false;              // multiplication, division
    if (cp >= 0x2000 && cp <= 0x2BFF) return false;          // punctuation, symbols, arrows
    if (cp >= 0x3000 && cp <= 0x303F) return false;          // CJK punctuation
    if (cp >= 0xFE00 && cp <= 0xFE6F) return false;          // variation selectors, small forms
    if (cp >= 0xFF00 && cp <= 0xFF20) return false;          // full-width punctuation
    if (cp == 0xFFFD || cp >= 0x1F000) return false;         // replacement, emoji
    return true;
}

bool isApostrophe(char32_t cp) { return cp == '\'' || cp == 0x2019; }
bool isDigit(char32_t cp) { return cp >= '0' && cp <= '9'; }

} // namespace

// Takes a whole run first, then trims the apostrophes at its ends. In "say 'don't'" a call with
// pos 4 takes bytes 4 to 10, trims one quote from each side and returns start 5, length 5, with
// pos at 11.
bool SpellChecker::nextWord(std::string_view text, std::size_t& pos, Misspelling& word, bool& checkable) {
    while (pos < text.size()) {
        std::size_t start = pos;
        char32_t cp = base::utf8Next(text, pos);
        if (!(isLetter(cp) || isDigit(cp) || isApostrophe(cp))) continue;
        // A run of letters, digits and apostrophes.
        std::size_t end = pos;
        bool digits = isDigit(cp);
        while (end < text.size()) {
            // Decoding moves a copy, so the character that ends the run is not consumed.
            std::size_t next = end;
            char32_t c = base::utf8Next(text, next);
            if (!(isLetter(c) || isDigit(c) || isApostrophe(c))) break;
            digits = digits || isDigit(c);
            end = next;
        }
        pos = end;
        // Quotes around the word are not part of it.
        std::size_t ws = start, we = end;
        while (ws < we) {
            std::size_t n = ws;
            if (!isApostrophe(base::utf8Next(text, n))) break;
            ws = n;
        }
        while (we > ws) {
            // Steps back by a whole character, since a curly apostrophe takes three bytes in
            // UTF-8.
            std::size_t b = base::utf8CharStart(text, we - 1);
            std::size_t n = b;
            if (!isApostrophe(base::utf8Next(text, n))) break;
            we = b;
        }
        // A run of nothing but apostrophes is empty after trimming, so the search goes on behind
        // it.
        if (ws == we) continue;
        word.start = ws;
        word.length = we - ws;
        word.word.assign(text.substr(ws, we - ws));
        checkable = !digits;
        return true;
    }
    return false;
}

std::string SpellChecker::languageFor(const std::string& dictionaryFolder, std::string_view locale) {
    // "de_DE.UTF-8@euro" -> "de_DE"
    std::string lang(locale.substr(0, locale.find_first_of(".@")));
    // A slash would let the locale point into another folder. "C.UTF-8" is cut to "C" and so gives
    // the fallback, which is returned without looking for its files.
    if (!lang.empty() && lang != "C" && lang != "POSIX" && lang.find('/') == std::string::npos &&
        base::fileExists(base::joinPath(dictionaryFolder, lang + ".aff")) &&
        base::fileExists(base::joinPath(dictionaryFolder, lang + ".dic")))
        return lang;
    return "en_US";
}

std::vector<SpellChecker::Misspelling> SpellChecker::checkText(std::string_view text) {
    std::vector<Misspelling> out;
    std::size_t pos = 0;
    Misspelling word;
    bool checkable = false;
    while (nextWord(text, pos, word, checkable))
        if (checkable && !check(word.word)) out.push_back(word);
    return out;
}

} // namespace platform
