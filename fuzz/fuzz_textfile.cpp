// The text-file decoder: any bytes read as a document and written back give the same bytes.
#include "base/textfile.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzzing::scratch() + "/page.htm";
    fuzzing::put(path, bytes);
    const base::TextFile file = base::readTextFile(path);
    fuzzing::check(base::isValidUtf8(file.text), "decoded text is UTF-8");
    const std::string back = file.encoding == base::Encoding::Utf8 ? file.text : base::utf8ToCp1252(file.text);
    fuzzing::check(back == bytes, "every byte round-trips");
    bool lossless = true;
    (void)base::utf8ToCp1252(bytes, '?', &lossless);
    return 0;
}
