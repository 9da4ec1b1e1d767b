// tessaly's tag library file: any bytes are read record by record to the end or to a clean
// failure; every record read moves on, and the library keeps one entry per key in any case.
#include "base/error.h"
#include "fuzzing.h"
#include "tessaly/tags/clshtmltag.h"
#include "tessaly/tags/tagfile.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    tessaly::TagFileReader reader(text);
    tessaly::clsScript library;
    std::size_t added = 0;
    // The end of the file ends the loop, a bad number skips the record, and a key already held is
    // refused while the loop goes on.
    while (!reader.atEnd()) {
        const std::size_t before = reader.position();
        tessaly::TagRecord r;
        try {
            reader.readRecord(r);
        } catch (const base::RuntimeError& e) {
            fuzzing::check(e.number == 62, "only the end of the file stops a record");
            break;
        }
        // Without progress here, a record that used no bytes would keep the loop running for ever.
        fuzzing::check(reader.position() > before && reader.position() <= text.size(), "a record moves on");
        std::int64_t colour = 0, version = 0;
        try {
            colour = tessaly::TagNumber(r.color, INT32_MIN, INT32_MAX);
            version = tessaly::TagNumber(r.version, INT16_MIN, INT16_MAX);
        } catch (const base::RuntimeError& e) {
            fuzzing::check(e.number == 13 || e.number == 6, "a bad number is a type mismatch or an overflow");
            // The reader is already past this record, so going on drops it without adding or
            // counting it.
            continue;
        }
        fuzzing::check(colour >= INT32_MIN && colour <= INT32_MAX && version >= INT16_MIN && version <= INT16_MAX,
                       "numbers fit their fields");
        try {
            // The casts lose nothing, since both values were checked against the limits of these
            // types just above.
            library.Add(r.key, r.startTag, r.endTag, r.value, static_cast<std::int32_t>(colour),
                        static_cast<std::int16_t>(version));
            // Reached only when Add did not throw, so keys A, B and A again give 2, which count()
            // has to match after the loop.
            ++added;
        } catch (const base::RuntimeError& e) {
            fuzzing::check(e.number == 457 && library.find(r.key) != nullptr, "only a key already there is refused");
        }
        fuzzing::check(library.find(r.key) != nullptr, "an added key is found");
    }
    fuzzing::check(library.count() == added, "one entry per key");
    return 0;
}
