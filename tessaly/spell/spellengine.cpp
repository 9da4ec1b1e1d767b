/*
 * Forwards the Hunspell engine's calls to the platform checker and looks up word-list suggestions
 * in a fixed map, with an empty list for words it lacks.
 */
#include "tessaly/spell/spellengine.h"

#include "platform/spell.h"

namespace tessaly::spell {

bool HunspellEngine::available() { return checker_.available(); }
bool HunspellEngine::check(const std::string& word) { return checker_.check(word); }
std::vector<std::string> HunspellEngine::suggest(const std::string& word) { return checker_.suggest(word); }

std::vector<std::string> WordListEngine::suggest(const std::string& word) {
    auto it = suggestions_.find(word);
    return it == suggestions_.end() ? std::vector<std::string>{} : it->second;
}

} // namespace tessaly::spell
