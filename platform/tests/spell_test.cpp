/*
 * Checks the platform spell checker against the installed English dictionary, and its word
 * splitter and language choice without one. Tests on the Spell fixture use a checker built afresh
 * for each test and are skipped where no dictionary is found. The remaining tests bring their own
 * folder, path or text, so they do not depend on what the machine has installed.
 */
#include "platform/spell.h"

#include <gtest/gtest.h>
#include <algorithm>
#include "tempdir.h"

using platform::SpellChecker;

namespace {
class Spell : public testutil::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // A skip in SetUp keeps the test body from running, so the bodies may count on a working
        // dictionary.
        if (!spell.available()) GTEST_SKIP() << "no en_US dictionary in /usr/share/hunspell";
    }
    SpellChecker spell;
};

std::vector<std::string> words(const std::vector<SpellChecker::Misspelling>& m) {
    std::vector<std::string> out;
    for (const auto& x : m) out.push_back(x.word);
    return out;
}
} // namespace

TEST_F(Spell, FindsMisspelledWordsWithTheirBytePositions) {
    // The contraction, the possessive and the number-led 3rd must pass; quikc starts at byte 4,
    // after "The" and a space.
    const std::string text = "The quikc brown fox doesn't jump over the lazzy dog's 3rd \"tabel\".";
    auto bad = spell.checkText(text);
    ASSERT_EQ(words(bad), (std::vector<std::string>{"quikc", "lazzy", "tabel"}));
    for (const auto& m : bad) EXPECT_EQ(text.substr(m.start, m.length), m.word);
    EXPECT_EQ(bad[0].start, 4u);
    // Positions are bytes: a multi-byte word before the mistake moves it by its byte length.
    spell.addWord("caf\xC3\xA9");
    // The accented letter takes two bytes, so the first word is 5 bytes long and, after the space,
    // wrold starts at 6.
    auto moved = spell.checkText("caf\xC3\xA9 wrold");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].start, 6u);
    EXPECT_EQ(moved[0].word, "wrold");
    EXPECT_TRUE(spell.checkText("'quoted' words, and don\xE2\x80\x99t").empty());
}

TEST_F(Spell, SuggestsCorrections) {
    EXPECT_FALSE(spell.check("recieve"));
    auto s = spell.suggest("recieve");
    EXPECT_NE(std::find(s.begin(), s.end(), "receive"), s.end());
    EXPECT_TRUE(spell.check("receive"));
}

TEST_F(Spell, UserDictionaryIsLoadedExtendedAndSaved) {
    const std::string dic = path("custom.dic");
    // The first line ends in CR LF and a blank line closes the file; neither may survive in the
    // saved text compared below.
    put(dic, "Ardentine\r\nhtmlsuite\n\n");
    ASSERT_TRUE(spell.loadUserDictionary(dic));
    EXPECT_TRUE(spell.checkText("Ardentine and htmlsuite are words").empty());
    EXPECT_FALSE(spell.check("Orvanta"));
    spell.addWord("Orvanta");
    spell.addWord("Orvanta");  // once only
    EXPECT_TRUE(spell.check("Orvanta"));
    spell.saveUserDictionary();
    EXPECT_EQ(get(dic), "Ardentine\nhtmlsuite\nOrvanta\n");

    // Loading another file replaces the user words.
    ASSERT_TRUE(spell.loadUserDictionary(path("none.dic")));  // missing: no words, no failure
    EXPECT_FALSE(spell.check("Orvanta"));
    spell.ignoreWord("Zqxj");
    EXPECT_TRUE(spell.check("Zqxj"));
}

TEST(SpellMissing, AMissingDictionaryAcceptsEverything) {
    SpellChecker none("/no/such/folder", "xx_XX");
    EXPECT_FALSE(none.available());
    EXPECT_TRUE(none.check("qwzx"));
    EXPECT_TRUE(none.checkText("qwzx vbnm").empty());
    EXPECT_TRUE(none.suggest("qwzx").empty());
}

class SpellLanguage : public testutil::TempDirTest {};

TEST_F(SpellLanguage, TheLocaleChoosesAnInstalledDictionaryElseEnglish) {
    put(path("de_DE.aff"), "SET UTF-8\n");
    put(path("de_DE.dic"), "0\n");
    put(path("fr_FR.dic"), "0\n");   // no .aff: not a dictionary
    struct Case { const char* locale; const char* language; };
    const Case cases[] = {
        {"de_DE.UTF-8", "de_DE"}, {"de_DE", "de_DE"},        {"de_DE@euro", "de_DE"},
        {"fr_FR.UTF-8", "en_US"}, {"pt_BR.UTF-8", "en_US"},  {"C", "en_US"},
        {"", "en_US"},            {"../de_DE", "en_US"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpellChecker::languageFor(root.string(), c.locale), c.language) << c.locale;
}

TEST(SpellWords, NextWordWalksTheWordsWithTheirOffsets) {
    const std::string text = "Don't 'quote' x2 caf\xc3\xa9, end";
    std::size_t pos = 0;
    SpellChecker::Misspelling w;
    bool checkable = false;
    std::vector<std::string> seen;
    // A # marks a word the splitter reports as not checkable. Quote marks around a word are left
    // out of it, so the opening mark is byte 6 and quote starts at 7; the accented word at 17
    // fills 5 bytes.
    while (SpellChecker::nextWord(text, pos, w, checkable))
        seen.push_back(w.word + "@" + std::to_string(w.start) + (checkable ? "" : "#"));
    EXPECT_EQ(seen, (std::vector<std::string>{"Don't@0", "quote@7", "x2@14#", "caf\xc3\xa9@17", "end@24"}));
}
