#pragma once
// What the spell-check component asks of a dictionary: is a word known, and what might have been
// meant. The program checks against the platform's Hunspell checker; tests may give it a fixed
// word list instead, so a check does not depend on which dictionary is installed.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform { class SpellChecker; }

namespace tessaly::spell {

class SpellEngine {
public:
    virtual ~SpellEngine() = default;
    // False when there is no dictionary to check against.
    virtual bool available() = 0;
    virtual bool check(const std::string& word) = 0;
    virtual std::vector<std::string> suggest(const std::string& word) = 0;
};

// The platform's checker (Hunspell with the dictionary of the user's language, else en_US).
class HunspellEngine : public SpellEngine {
public:
    explicit HunspellEngine(platform::SpellChecker& checker) : checker_(checker) {}
    bool available() override;
    bool check(const std::string& word) override;
    std::vector<std::string> suggest(const std::string& word) override;
private:
    platform::SpellChecker& checker_;
};

// A fixed list of known words (compared exactly) with fixed suggestions for some others.
class WordListEngine : public SpellEngine {
public:
    WordListEngine(std::set<std::string> words, std::map<std::string, std::vector<std::string>> suggestions = {})
        : words_(std::move(words)), suggestions_(std::move(suggestions)) {}
    bool available() override { return true; }
    bool check(const std::string& word) override { return words_.count(word) != 0; }
    std::vector<std::string> suggest(const std::string& word) override;
private:
    std::set<std::string> words_;
    std::map<std::string, std::vector<std::string>> suggestions_;
};

} // namespace tessaly::spell
