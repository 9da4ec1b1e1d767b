#pragma once
// The spell-check component the program hosts on its hidden form: it checks one text at a time
// word by word and stops at each word no dictionary knows, with a result code the program reads
// and writes. Its dictionaries are the engine (the system dictionary) and the user dictionaries
// loaded from word-list files (one word per line, UTF-8), numbered -1, -2... as the program
// addresses them. "Ignore All" and "Change All" decisions hold until the next BeginSession.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "tessaly/spell/spellengine.h"

namespace tessaly::spell {

// Result codes.
namespace code {
inline constexpr int Done = 0;           // nothing (more) to report; also "known word"
inline constexpr int NotInDictionary = -1;
inline constexpr int Cancelled = -3;
}

class VSSpell {
public:
    // The dictionary behind the component; it must outlive every check.
    void setEngine(SpellEngine* engine) { engine_ = engine; }
    SpellEngine* engine() const { return engine_; }

    // --- user dictionaries
    // Loads (or loads again) a word-list file. A missing file holds no words yet; one that
    // cannot be read raises RuntimeError.
    void setUserDictionary(const std::string& path, bool updatable);
    void dropUserDictionary(const std::string& path);
    int DictionaryCount() const { return static_cast<int>(dictionaries_.size()); }
    // `index` is -1 for the first user dictionary, -2 for the second...
    bool DictionaryUpdatable(int index) const;
    std::string DictionaryFileName(int index) const;
    // Adds the current word and writes the file at once (atomically); failures raise.
    void AddToDictionary(int index);

    // --- a check
    // Forgets the decisions of the last check (ignore all, change all).
    void BeginSession();
    // The four settings that keep the component from showing anything of its own.
    void SetSilent();
    // Checks this text from its start; the result code tells the first finding.
    void CheckText(std::string text);
    int ResultCode() const { return result_; }
    void setResultCode(int c) { result_ = c; }
    const std::string& MisspelledWord() const { return word_; }
    std::size_t WordOffset() const { return offset_; }
    // Resumes after the current word and returns the next result code.
    int ContinueCheck();
    bool TextChanged() const { return changed_; }
    const std::string& Text() const { return text_; }

    // --- suggestions
    bool AutoSuggest() const { return autoSuggest_; }
    void SuggestFor(const std::string& word);
    int SuggestionCount();
    std::string Suggestion(int i);          // from 1

    // --- decisions
    // Sets the result code: 0 when the word is known, else NotInDictionary.
    void CheckWord(const std::string& word);
    void setReplacement(std::string r) { replacement_ = std::move(r); hasReplacement_ = true; }
    // Puts the replacement in place of the current word.
    void Apply();
    // Every later occurrence of the current word is ignored, or replaced when a replacement is set.
    void AllOccurrences();

    // Words looked up in the dictionaries during the last check.
    long WordsChecked() const { return wordsChecked_; }

private:
    struct UserDictionary {
        std::string path;
        bool updatable = false;
        std::vector<std::string> words;
        std::unordered_set<std::string> index;
    };
    bool known(const std::string& word);
    void advance();
    const UserDictionary& dictionary(int index) const;

    SpellEngine* engine_ = nullptr;
    std::vector<UserDictionary> dictionaries_;
    std::unordered_map<std::string, bool> verdicts_;
    std::unordered_set<std::string> ignoreAll_;
    std::unordered_map<std::string, std::string> changeAll_;
    std::string text_;
    std::size_t pos_ = 0;
    std::string word_;
    std::size_t offset_ = 0;
    int result_ = code::Done;
    bool changed_ = false;
    bool autoSuggest_ = true;
    std::string replacement_;
    bool hasReplacement_ = false;
    std::string suggestedFor_;
    bool suggestionsReady_ = false;
    std::vector<std::string> suggestions_;
    long wordsChecked_ = 0;
};

} // namespace tessaly::spell
