// The rich-text model under random sequences of edits, selections, formatting and undo: after
// every step its runs cover the text in order, the selection lies inside it, and the line
// queries agree with a count of the text's own line ends.
#include "forms/richtext.h"
#include "fuzzing.h"

namespace {

// Aborts through check at the first contradiction in the model. It takes the model as const, so it
// can run after any step without disturbing the sequence.
void checkModel(const forms::RichText& m) {
    const auto& runs = m.runs();
    const std::size_t n = m.length();
    fuzzing::check(!runs.empty() && runs.front().start == 0, "runs start at 0");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        fuzzing::check(runs[i].format < m.formats().size(), "a run names a known format");
        if (i > 0) fuzzing::check(runs[i].start > runs[i - 1].start, "runs ascend");
        // An empty text still has one run, at 0, which is the one case where a start may equal the
        // length.
        fuzzing::check(runs[i].start < n || (n == 0 && i == 0), "runs start inside the text");
    }
    fuzzing::check(m.selStart() + m.selLength() <= n, "the selection lies inside the text");
    long breaks = 0;
    const std::string& t = m.text();
    for (std::size_t i = 0; i < n; ++i) {
        if (t[i] == '\r') {
            ++breaks;
            // A \r\n pair is one line end, so its second byte is skipped: a\r\nb\rc has 2 breaks
            // and 3 lines.
            if (i + 1 < n && t[i + 1] == '\n') ++i;
        } else if (t[i] == '\n') {
            ++breaks;
        }
    }
    fuzzing::check(m.lineCount() == breaks + 1, "line count follows the line ends");
    fuzzing::check(m.lineFromChar(n) == breaks, "the end lies on the last line");
    fuzzing::check(m.lineIndex(0) == 0, "line 0 starts at 0");
    std::size_t spanned = 0;
    for (const auto& s : m.spans()) {
        fuzzing::check(s.start == spanned, "spans are contiguous");
        spanned += s.length;
    }
    fuzzing::check(spanned == n, "spans cover the text");
}

} // namespace

// The input works as a small program: a first text, then one byte per step choosing the operation
// and further bytes for its arguments. Bytes read past the end count as 0, so a step cut short
// still runs.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    fuzzing::Input in(data, size);
    forms::RichText m;
    m.setText(in.text(24));
    checkModel(m);
    for (int step = 0; step < 64 && in.more(); ++step) {
        const std::size_t n = m.length();
        switch (in.byte() % 9) {
        // The limit n + 2 lets n + 1 through, one past the end, so the model has to keep the
        // selection inside by itself.
        case 0: m.setSelStart(static_cast<long long>(in.number(n + 2))); break;
        case 1: m.setSelLength(static_cast<long long>(in.number(n + 2))); break;
        case 2: m.replaceSelection(in.text(8), in.byte() & 1); break;
        case 3: {
            // p goes up to n and the length up to n - p, so the range may touch the end but does
            // not pass it.
            const std::size_t p = in.number(n + 1);
            m.replaceRange(p, in.number(n - p + 1), in.text(8));
            break;
        }
        case 4: {
            const std::size_t p = in.number(n + 1);
            m.setColor(p, in.number(n - p + 1), in.byte());
            break;
        }
        case 5: {
            const std::size_t p = in.number(n + 1);
            const unsigned what = in.byte();
            m.changeFormat(p, in.number(n - p + 1), [&](forms::CharFormat& f) {
                // The bits of one byte choose the format: 53 sets bold, clears italic and names
                // Face3.
                f.bold = what & 1;
                f.italic = what & 2;
                if (what & 4) f.fontName = "Face" + std::to_string(what >> 4);
            });
            break;
        }
        case 6: m.undo(); break;
        case 7: (void)m.find(in.text(4), static_cast<long long>(in.number(n + 1)), -1, static_cast<int>(in.byte() % 16)); break;
        case 8: {
            std::vector<forms::RichText::Span> spans;
            std::size_t at = 0;
            while (at < n) {
                // At least 1 and at most n - at, so the loop moves on and ends exactly at n: with
                // n 5, for example, lengths 3 and 2.
                const std::size_t len = 1 + in.number(n - at);
                forms::CharFormat f;
                f.color = in.byte();
                spans.push_back({at, len, f});
                at += len;
            }
            m.setSpans(spans);
            break;
        }
        }
        checkModel(m);
    }
    return 0;
}
