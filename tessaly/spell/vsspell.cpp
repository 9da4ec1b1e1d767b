/*
 * Walks one text word by word and stops at each word that neither the user dictionaries nor the
 * engine accept. CheckText and ContinueCheck both go through advance, which leaves its finding in
 * word_, offset_ and result_; the caller may then set a replacement, call AllOccurrences or Apply,
 * and continue from pos_. Verdicts are cached per word, and the cache outlives a single text, as
 * do the ignore and change lists; BeginSession empties all three.
 */
#include "tessaly/spell/vsspell.h"

#include "base/error.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "platform/spell.h"

namespace tessaly::spell {

namespace {
constexpr int SubscriptOutOfRange = 9;
constexpr std::size_t MaxDictionaryBytes = 16u * 1024u * 1024u;
} // namespace

void VSSpell::setUserDictionary(const std::string& path, bool updatable) {
    UserDictionary d;
    d.path = path;
    d.updatable = updatable;
    std::string bytes;
    try {
        bytes = base::readTextFile(path, MaxDictionaryBytes).text;
    } catch (const base::RuntimeError& e) {
        // A missing file still registers an empty dictionary, which AddToDictionary can write
        // later. Any other error leaves the previously loaded list untouched, as d is not stored
        // yet.
        if (e.number != base::errnum::FileNotFound) throw;
    }
    for (const std::string& line : base::splitLines(bytes)) {
        std::string w = base::Trim(line);
        if (!w.empty() && d.index.insert(w).second) d.words.push_back(w);
    }
    verdicts_.clear();
    for (UserDictionary& old : dictionaries_)
        if (old.path == path) {
            // Replaced in its slot, so the dictionary keeps its number.
            old = std::move(d);
            return;
        }
    dictionaries_.push_back(std::move(d));
}

void VSSpell::dropUserDictionary(const std::string& path) {
    std::erase_if(dictionaries_, [&](const UserDictionary& d) { return d.path == path; });
    verdicts_.clear();
}

const VSSpell::UserDictionary& VSSpell::dictionary(int index) const {
    // -1 gives slot 0 and -2 slot 1; zero or a positive index gives a negative slot and raises.
    const int i = -index - 1;
    if (i < 0 || i >= DictionaryCount()) throw base::RuntimeError(SubscriptOutOfRange);
    return dictionaries_[static_cast<std::size_t>(i)];
}

bool VSSpell::DictionaryUpdatable(int index) const { return dictionary(index).updatable; }
std::string VSSpell::DictionaryFileName(int index) const { return dictionary(index).path; }

void VSSpell::AddToDictionary(int index) {
    UserDictionary& d = const_cast<UserDictionary&>(dictionary(index));
    if (word_.empty() || d.index.count(word_)) return;
    std::string bytes;
    for (const std::string& w : d.words) bytes += w + "\n";
    bytes += word_ + "\n";
    // The file first: a word that could not be kept is not taken either.
    base::writeFileBytesAtomic(d.path, bytes);
    d.words.push_back(word_);
    d.index.insert(word_);
    // Overwrites the false that known cached when the check stopped here; otherwise the word would
    // be reported again.
    verdicts_[word_] = true;
}

void VSSpell::BeginSession() {
    ignoreAll_.clear();
    changeAll_.clear();
    verdicts_.clear();
    wordsChecked_ = 0;
}

void VSSpell::SetSilent() { autoSuggest_ = true; }

void VSSpell::CheckText(std::string text) {
    text_ = std::move(text);
    pos_ = 0;
    changed_ = false;
    word_.clear();
    offset_ = 0;
    advance();
}

bool VSSpell::known(const std::string& word) {
    // Tested before the cache, which still holds false for a word from the time it was first
    // reported.
    if (ignoreAll_.count(word)) return true;
    auto it = verdicts_.find(word);
    if (it != verdicts_.end()) return it->second;
    bool ok = false;
    for (const UserDictionary& d : dictionaries_)
        if (d.index.count(word)) ok = true;
    if (!ok) ok = engine_ && engine_->check(word);
    verdicts_.emplace(word, ok);
    return ok;
}

// On to the next word no dictionary knows; words chosen for Change All are replaced on the way.
void VSSpell::advance() {
    hasReplacement_ = false;
    replacement_.clear();
    suggestionsReady_ = false;
    platform::SpellChecker::Misspelling w;
    bool checkable = false;
    while (platform::SpellChecker::nextWord(text_, pos_, w, checkable)) {
        if (!checkable) continue;
        ++wordsChecked_;
        if (auto it = changeAll_.find(w.word); it != changeAll_.end()) {
            text_.replace(w.start, w.length, it->second);
            // Resuming past the replacement keeps it from being checked or changed again: 3
            // characters at 10 replaced by 5 resume at 15.
            pos_ = w.start + it->second.size();
            changed_ = true;
            continue;
        }
        if (known(w.word)) continue;
        word_ = w.word;
        offset_ = w.start;
        suggestedFor_ = word_;
        result_ = code::NotInDictionary;
        return;
    }
    word_.clear();
    offset_ = text_.size();
    result_ = code::Done;
}

int VSSpell::ContinueCheck() {
    advance();
    return result_;
}

void VSSpell::SuggestFor(const std::string& word) {
    suggestedFor_ = word;
    suggestionsReady_ = false;
}

int VSSpell::SuggestionCount() {
    // The engine is asked once per word, on first need; advance and SuggestFor reset the flag.
    if (!suggestionsReady_) {
        suggestions_ = (engine_ && !suggestedFor_.empty()) ? engine_->suggest(suggestedFor_) : std::vector<std::string>{};
        suggestionsReady_ = true;
    }
    return static_cast<int>(suggestions_.size());
}

std::string VSSpell::Suggestion(int i) {
    if (i < 1 || i > SuggestionCount()) throw base::RuntimeError(SubscriptOutOfRange);
    return suggestions_[static_cast<std::size_t>(i - 1)];
}

void VSSpell::CheckWord(const std::string& word) {
    result_ = (!word.empty() && known(word)) ? code::Done : code::NotInDictionary;
}

void VSSpell::Apply() {
    if (!hasReplacement_ || word_.empty() || offset_ + word_.size() > text_.size()) return;
    text_.replace(offset_, word_.size(), replacement_);
    pos_ = offset_ + replacement_.size();
    changed_ = true;
    // The current word now matches what stands in the text at offset_, and a second Apply does
    // nothing until another replacement is set.
    word_ = replacement_;
    hasReplacement_ = false;
}

void VSSpell::AllOccurrences() {
    if (word_.empty()) return;
    // Matching is by exact spelling, so a decision on "teh" does not cover "Teh". The occurrence
    // at hand is left to Apply.
    if (hasReplacement_)
        changeAll_[word_] = replacement_;
    else
        ignoreAll_.insert(word_);
}

} // namespace tessaly::spell
