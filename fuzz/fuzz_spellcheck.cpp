// tessaly's spell-check component: any user dictionary file and any text, with any sequence of
// decisions. Every word reported lies in the checked copy where it says; a decision always moves
// the check on; the dictionary file written back reads again as the words it holds.
#include "base/error.h"
#include "fuzzing.h"
#include "tessaly/spell/spellengine.h"
#include "tessaly/spell/vsspell.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    fuzzing::Input in(data, size);
    const std::string dictionary = fuzzing::scratch() + "/custom.vtc";
    fuzzing::put(dictionary, in.text(200));
    tessaly::spell::WordListEngine engine({"the", "a", "word", "is"}, {{"teh", {"the", "tea"}}});
    tessaly::spell::VSSpell vs;
    vs.setEngine(&engine);
    try {
        vs.setUserDictionary(dictionary, true);
    } catch (const base::RuntimeError&) {
        fuzzing::broken("a written word list reads");
    }
    vs.BeginSession();
    const std::size_t decisions = in.number(64);
    vs.CheckText(in.rest());
    for (std::size_t i = 0; vs.ResultCode() == tessaly::spell::code::NotInDictionary; ++i) {
        fuzzing::check(i <= vs.Text().size() + 1, "every decision moves the check on");
        const std::string& word = vs.MisspelledWord();
        fuzzing::check(!word.empty() && vs.WordOffset() + word.size() <= vs.Text().size() &&
                           vs.Text().compare(vs.WordOffset(), word.size(), word) == 0,
                       "the word stands where it is said to");
        for (int s = 1; s <= vs.SuggestionCount(); ++s) (void)vs.Suggestion(s);
        switch ((decisions + i) % 5) {
        case 0: break;                                  // Ignore
        case 1: vs.AllOccurrences(); break;             // Ignore All
        case 2:
            vs.setReplacement(word + word);             // Change, to a text holding the word
            vs.Apply();
            break;
        case 3:
            vs.setReplacement("");                      // Change All, to nothing
            vs.AllOccurrences();
            vs.Apply();
            break;
        case 4:
            try {
                vs.AddToDictionary(-1);
            } catch (const base::RuntimeError&) {
            }
            break;
        }
        vs.ContinueCheck();
    }
    fuzzing::check(vs.ResultCode() == tessaly::spell::code::Done, "the check ends done");
    try {
        tessaly::spell::VSSpell again;
        again.setUserDictionary(dictionary, true);
        fuzzing::check(again.DictionaryCount() == 1, "one dictionary");
    } catch (const base::RuntimeError&) {
        fuzzing::broken("the word list written back reads again");
    }
    return 0;
}
