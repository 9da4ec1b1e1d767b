#pragma once
// Spell checking with Hunspell and the system dictionaries, plus a user dictionary file (one
// word per line, UTF-8) that can be loaded, added to and saved.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SpellChecker {
public:
    // dictionaryFolder holds "<language>.aff" and "<language>.dic".
    explicit SpellChecker(std::string dictionaryFolder = "/usr/share/hunspell",
                          std::string language = "en_US");
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // False when the dictionary is missing; then check() accepts every word.
    bool available();
    // Languages with a dictionary in the folder ("en_US", ...).
    std::vector<std::string> languages() const;

    bool check(std::string_view word);
    std::vector<std::string> suggest(std::string_view word);

    // Replaces the user words by those of the file (a missing file gives none; false when it
    // exists but cannot be read).
    bool loadUserDictionary(const std::string& path);
    // Adds to the user words (kept, and saved by saveUserDictionary).
    void addWord(std::string_view word);
    // Accepted for this session only.
    void ignoreWord(std::string_view word);
    const std::vector<std::string>& userWords() const { return userWords_; }
    // Writes the user words to the file last loaded (or `path` when given), atomically.
    // Failures raise RuntimeError as writeTextFileAtomic does.
    void saveUserDictionary(const std::string& path = {});

    struct Misspelling {
        std::size_t start = 0;   // byte offset in the text
        std::size_t length = 0;  // bytes
        std::string word;
    };
    // The next word of a text at or after byte `pos` (moved past it); false at the end. The
    // word rule is that of checkText; `checkable` is false for a word with digits.
    static bool nextWord(std::string_view text, std::size_t& pos, Misspelling& word, bool& checkable);

    // The dictionary for a locale such as $LANG ("de_DE.UTF-8" -> "de_DE") when the folder has
    // it, else "en_US".
    static std::string languageFor(const std::string& dictionaryFolder, std::string_view locale);

    // Misspelled words of a text. A word is a run of letters (ASCII or any non-ASCII letter)
    // and apostrophes inside it ("don't"); quotes around it are not part of it. Words with
    // digits are not checked.
    std::vector<Misspelling> checkText(std::string_view text);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> userWords_;
    std::string userFile_;
};

} // namespace platform
