// The text tools at scale on the headless runtime: the HTML stripper over a generated 5 MB page
// (the strip alone, and the whole command with the file written), and the spell check of a
// generated 1 MB English text with the real Hunspell through the menu item.
//   build/bench/bench_texttools
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/texttools.h"
#include "forms/testing/driver.h"
#include "bench/benchprogram.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t PageSize = 5 * 1024 * 1024;
constexpr std::size_t EnglishSize = 1024 * 1024;

// A page of headings, paragraphs with entities and links, lists, images and rules.
std::string makePage(std::size_t size) {
    const std::string block =
        "<H2>Section heading</H2>\r\n<P>Some ordinary text of a page, with <B>bold</B> words, an "
        "<A HREF=\"page.htm\">anchor</A> and entities: &quot;Tom &amp; Jerry&quot; &lt;tag&gt; caf&eacute; "
        "Espa&ntilde;a&nbsp;here.</P>\r\n<UL>\r\n<LI>First item\r\n<LI>Second item<BR>with a break\r\n</UL>\r\n"
        "<IMG SRC=\"picture.gif\" ALT=\"A picture\">\r\n<HR>\r\n<CENTER>Centred line</CENTER>\r\n";
    std::string out;
    out.reserve(size + block.size());
    while (out.size() < size) out += block;
    out.resize(size);
    return out;
}

// English words in sentences and lines, all in the dictionary.
std::string makeEnglish(std::size_t size) {
    const char* words[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "and", "then",
                           "runs", "into", "forest", "where", "many", "trees", "grow", "tall", "under", "bright",
                           "summer", "sky", "people", "walk", "along", "river", "every", "morning", "with", "their",
                           "friends", "children", "play", "games", "near", "old", "house", "garden", "flowers", "bloom"};
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(words) - 1);
    std::string out;
    out.reserve(size + 32);
    int inSentence = 0;
    while (out.size() < size) {
        std::string w = words[pick(rng)];
        if (inSentence == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
        out += w;
        if (++inSentence == 12) {
            out += ".\r\n";
            inSentence = 0;
        } else {
            out += ' ';
        }
    }
    return out;
}

// Many distinct words: the stems of the system dictionary's first entries, in lines of twelve.
std::string makeWideEnglish(std::size_t size) {
    std::ifstream dic("/usr/share/hunspell/en_US.dic");
    std::vector<std::string> words;
    std::string line;
    std::getline(dic, line);   // the count
    while (words.size() < 30000 && std::getline(dic, line)) {
        std::string w = line.substr(0, line.find_first_of("/\t "));
        if (!w.empty() && std::isalpha(static_cast<unsigned char>(w[0]))) words.push_back(w);
    }
    std::string out;
    if (words.empty()) return out;
    std::size_t i = 0, inLine = 0;
    while (out.size() < size) {
        out += words[i++ % words.size()];
        out += ++inLine % 12 == 0 ? "\r\n" : " ";
    }
    return out;
}

struct Program : BenchProgram {
    Program() : BenchProgram("ardentine-bench-tools") {
        page = makePage(PageSize);
        english = makeEnglish(EnglishSize);
        wideEnglish = makeWideEnglish(EnglishSize);
        start();
    }
    std::string page, english, wideEnglish;
};

Program& program() {
    static Program p;
    return p;
}

void BM_StripHtml_5MB(benchmark::State& state) {
    Program& p = program();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = ardentine::StripHtml(p.page);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["out_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_StripHtml_5MB)->Unit(benchmark::kMillisecond);

// The menu command: the dialog answered, the stripped file written, the question answered No.
void BM_StripCommand_5MB(benchmark::State& state) {
    Program& p = program();
    ardentine::ui::Form2& doc = p.document();
    doc.RichTextBox1.setText(p.page);
    const std::string out = p.docs + "/stripped.txt";
    for (auto _ : state) {
        p.driver.answerDialog(forms::testing::DialogAnswer::save(out));
        p.driver.answerMsgBox(forms::mb::No);
        doc.Activate();
        p.driver.chooseMenu(doc, "HTMLStrip");
    }
    if (!fs::exists(out)) state.SkipWithError("nothing written");
}
BENCHMARK(BM_StripCommand_5MB)->Unit(benchmark::kMillisecond);

// "S&pellCheck..." over the whole text, through to its completion message. Every word is in the
// dictionary, so no correction dialog comes up (one would fail the run).
void spellCheck(benchmark::State& state, const std::string& text) {
    Program& p = program();
    if (!p.app->services->spell->available() || text.empty()) {
        state.SkipWithError("no en_US dictionary");
        return;
    }
    ardentine::ui::Form2& doc = p.document();
    for (auto _ : state) {
        state.PauseTiming();
        doc.RichTextBox1.setText(text);
        state.ResumeTiming();
        p.driver.answerMsgBox(forms::mb::OK);
        doc.Activate();
        p.driver.chooseMenu(doc, "mnuSpellCheck");
    }
    const std::string& last = p.driver.messages().back().prompt;
    if (last.rfind("Spellcheck complete!", 0) != 0) state.SkipWithError("the check did not complete");
    state.SetLabel(last.substr(last.find('\n') + 1, last.rfind('\n') - last.find('\n') - 1));
}

void BM_SpellCheck_1MB_FortyWords(benchmark::State& state) { spellCheck(state, program().english); }
BENCHMARK(BM_SpellCheck_1MB_FortyWords)->Unit(benchmark::kMillisecond);

void BM_SpellCheck_1MB_DictionaryWords(benchmark::State& state) { spellCheck(state, program().wideEnglish); }
BENCHMARK(BM_SpellCheck_1MB_DictionaryWords)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
