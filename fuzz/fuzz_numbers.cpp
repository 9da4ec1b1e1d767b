// The number and date helpers: any text and any number formats without a fault.
#include <cmath>
#include "base/format.h"
#include "base/strings.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    fuzzing::Input in(data, size);
    const std::string text = in.text(40);
    const double v = base::Val(text);
    (void)base::IsNumeric(text);
    // Infinities and NaN stop here; only finite values go on to the conversions.
    if (std::isfinite(v)) {
        (void)base::Str(v);
        (void)base::CStr(v);
        if (std::fabs(v) < 2e9) (void)base::CInt(std::fmod(v, 32768.0));
        (void)base::Int(v);
        (void)base::Fix(v);
    }
    // number(n) gives 0 to n - 1, so years run from 1900 to 2199 and months from 1 to 12. Once the
    // input is used up it gives 0, which makes 1 January 1900 at midnight.
    base::DateTime when{};
    when.year = 1900 + static_cast<int>(in.number(300));
    when.month = 1 + static_cast<int>(in.number(12));
    // Needs year and month set first, because they decide the highest day allowed.
    when.day = 1 + static_cast<int>(in.number(static_cast<std::size_t>(base::daysInMonth(when.year, when.month))));
    when.hour = static_cast<int>(in.number(24));
    when.minute = static_cast<int>(in.number(60));
    when.second = static_cast<int>(in.number(60));
    (void)base::Format(when, in.rest());
    (void)base::Trim(text);
    (void)base::UCase(text);
    (void)base::utf8Length(text);
    return 0;
}
