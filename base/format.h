#pragma once
// Date and time formatting as the original runtime's Format with English names and the US
// named formats. The clock itself is in platform (platform/clock.h).
#include <string>
#include <string_view>

namespace base {

struct DateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;

    // 1 = Sunday ... 7 = Saturday, as the runtime's Weekday.
    int weekday() const;
    // 1 for 1 January.
    int dayOfYear() const;
    bool operator==(const DateTime&) const = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// "January" ... "December"; "Sunday" ... "Saturday" (weekday 1..7).
std::string monthName(int month, bool abbreviated = false);
std::string weekdayName(int weekday, bool abbreviated = false);

// Format(date, pattern). Named formats: "General Date" (also an empty pattern: "12/25/1998
// 7:05:09 PM", date only at midnight), "Long Date" ("Friday, December 25, 1998"),
// "Medium Date" ("25-Dec-98"), "Short Date" ("12/25/1998"), "Long Time" ("7:05:09 PM"),
// "Medium Time" ("07:05 PM"), "Short Time" ("19:05"); names compared without case.
// Custom patterns: d dd ddd dddd ddddd dddddd, w, m mm mmm mmmm (m right after h or hh, or
// right before s/ss, is minutes), q, y, yy yyyy, h hh, n nn, s ss, ttttt, c, AM/PM am/pm A/P
// a/p AMPM (these switch h to 12-hour), ":" "/" "-" "," "." blanks as they stand, "\x" and
// "text in quotes" literal. Any other character is copied.
std::string Format(const DateTime& when, std::string_view pattern);

} // namespace base
