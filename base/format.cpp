/*
 * Turns a date and time into text, by a named format or by a pattern such as "h:mm am/pm", on top
 * of small calendar helpers. Format tries the names first, then looks through the whole pattern
 * for a morning/afternoon marker, and finally reads it from left to right. Each recognised piece
 * adds its text and moves the position past itself; other characters are copied. What an "m" means
 * depends on its neighbours, so the scan remembers whether an hour has just been written.
 */
#include "base/format.h"

#include <cstdio>
#include "base/strings.h"

namespace base {

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 has 0 days, which also keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::weekday() const {
    // Sakamoto's method: 0 = Sunday.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day falls at the end of the
    // counted year. For 1 January 2000, y is 1999 and the sum is 1999 + 499 - 19 + 4 + 0 + 1 =
    // 2484; the remainder by 7 is 6, and the result 7 is Saturday.
    int y = month < 3 ? year - 1 : year;
    // An impossible month borrows January's entry so that the table is not read outside its
    // bounds.
    int m = month < 1 || month > 12 ? 1 : month;
    int w = (y + y / 4 - y / 100 + y / 400 + t[m - 1] + day) % 7;
    // The remainder of a negative sum is negative or zero in C++, so it is brought back to 0 to 6.
    if (w < 0) w += 7;
    return w + 1;
}

// Adds the full months before this one: 1 March 2024 gives 1 + 31 + 29 = 61.
int DateTime::dayOfYear() const {
    int n = day;
    for (int m = 1; m < month; ++m) n += daysInMonth(year, m);
    return n;
}

std::string monthName(int month, bool abbreviated) {
    static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12) return {};
    std::string n = names[month - 1];
    return abbreviated ? n.substr(0, 3) : n;
}

std::string weekdayName(int weekday, bool abbreviated) {
    static const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
    if (weekday < 1 || weekday > 7) return {};
    std::string n = names[weekday - 1];
    return abbreviated ? n.substr(0, 3) : n;
}

namespace {

// Pads to at least two digits but does not cut longer numbers; callers that want a two-digit year
// take the remainder by 100 first.
std::string two(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// Hour 0 and hour 12 both become 12, and 13 becomes 1.
int hour12(int h) {
    int r = h % 12;
    return r == 0 ? 12 : r;
}

// 30 December 1899 is day zero of the runtime's dates, so such a value stands for a time without a
// date.
bool isZeroDate(const DateTime& d) { return d.year == 1899 && d.month == 12 && d.day == 30; }
bool isMidnight(const DateTime& d) { return d.hour == 0 && d.minute == 0 && d.second == 0; }

std::string shortDate(const DateTime& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}
std::string longDate(const DateTime& d) {
    return weekdayName(d.weekday()) + ", " + monthName(d.month) + " " + two(d.day) + ", " +
           std::to_string(d.year);
}
std::string longTime(const DateTime& d) {
    return std::to_string(hour12(d.hour)) + ":" + two(d.minute) + ":" + two(d.second) +
           (d.hour < 12 ? " AM" : " PM");
}
std::string generalDate(const DateTime& d) {
    // Tested before midnight, so day zero at midnight gives "12:00:00 AM" and not a date.
    if (isZeroDate(d)) return longTime(d);
    if (isMidnight(d)) return shortDate(d);
    return shortDate(d) + " " + longTime(d);
}

char lower(char c) { return toLowerAscii(c); }

// Counts the same letter in either case from position i. The letter passed in must already be
// lower case, because only the pattern's characters are lowered.
std::size_t runOf(std::string_view p, std::size_t i, char c) {
    std::size_t n = 0;
    while (i + n < p.size() && lower(p[i + n]) == c) ++n;
    return n;
}

// Markers inside quotes or begun by an escaped character do not count, since Format writes those
// as plain text.
bool hasAmPm(std::string_view p) {
    bool quoted = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '"') quoted = !quoted;
        if (quoted) continue;
        if (p[i] == '\\') { ++i; continue; }
        if (startsWithNoCase(p.substr(i), "am/pm") || startsWithNoCase(p.substr(i), "a/p") ||
            startsWithNoCase(p.substr(i), "ampm"))
            return true;
    }
    return false;
}

} // namespace

std::string Format(const DateTime& d, std::string_view pattern) {
    if (pattern.empty() || equalsNoCase(pattern, "General Date")) return generalDate(d);
    if (equalsNoCase(pattern, "Long Date")) return longDate(d);
    if (equalsNoCase(pattern, "Medium Date"))
        return two(d.day) + "-" + monthName(d.month, true) + "-" + two(d.year % 100);
    if (equalsNoCase(pattern, "Short Date")) return shortDate(d);
    if (equalsNoCase(pattern, "Long Time")) return longTime(d);
    if (equalsNoCase(pattern, "Medium Time"))
        return two(hour12(d.hour)) + ":" + two(d.minute) + (d.hour < 12 ? " AM" : " PM");
    if (equalsNoCase(pattern, "Short Time")) return two(d.hour) + ":" + two(d.minute);

    // Needed before the scan because the marker usually follows the hour. At 15:05 "h:mm am/pm"
    // gives "3:05 pm"; without the marker the hour would be 15.
    const bool twelve = hasAmPm(pattern);
    std::string out;
    bool afterHour = false;  // an "m" right after h/hh means minutes
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        char lc = lower(c);
        std::string_view rest = pattern.substr(i);
        if (c == '"') {
            std::size_t end = pattern.find('"', i + 1);
            // An unclosed quote takes in the rest of the pattern, and the position then lies past
            // the end, which stops the loop.
            if (end == std::string_view::npos) end = pattern.size();
            out += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            // A backslash at the very end writes nothing.
            if (i + 1 < pattern.size()) out += pattern[i + 1];
            i += 2;
            continue;
        }
        if (startsWithNoCase(rest, "am/pm")) {
            // The case of the marker's first letter decides the case of the result.
            bool upper = rest[0] == 'A';
            out += d.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
            i += 5;
            continue;
        }
        if (startsWithNoCase(rest, "a/p")) {
            bool upper = rest[0] == 'A';
            out += d.hour < 12 ? (upper ? "A" : "a") : (upper ? "P" : "p");
            i += 3;
            continue;
        }
        if (startsWithNoCase(rest, "ampm")) {
            out += d.hour < 12 ? "AM" : "PM";
            i += 4;
            continue;
        }
        if (startsWithNoCase(rest, "ttttt")) {
            out += longTime(d);
            i += 5;
            continue;
        }
        // For a pattern letter the run is at least 1, as the letter at i counts itself, so the
        // position moves on. Other characters get 0 and reach the default branch.
        std::size_t n = lc == 'd' || lc == 'm' || lc == 'y' || lc == 'h' || lc == 'n' || lc == 's' ||
                                lc == 'w' || lc == 'q' || lc == 'c'
                            ? runOf(pattern, i, lc)
                            : 0;
        switch (lc) {
        case 'd':
            if (n >= 6) { out += longDate(d); n = 6; }
            else if (n == 5) out += shortDate(d);
            else if (n == 4) out += weekdayName(d.weekday());
            else if (n == 3) out += weekdayName(d.weekday(), true);
            else if (n == 2) out += two(d.day);
            else out += std::to_string(d.day);
            i += n;
            afterHour = false;
            continue;
        case 'm': {
            if (n > 4) n = 4;
            // minutes right after an hour, or right before seconds (":ss")
            std::size_t j = i + n;
            while (j < pattern.size() && (pattern[j] == ':' || pattern[j] == ' ')) ++j;
            // At least one separator must stand between: in "mm:ss" the "mm" means minutes, in
            // "mm/dd" it is the month.
            bool beforeSeconds = j > i + n && j < pattern.size() && lower(pattern[j]) == 's';
            // Three or more letters are a month name even right after an hour.
            if (n <= 2 && (afterHour || beforeSeconds)) {
                out += n == 2 ? two(d.minute) : std::to_string(d.minute);
            } else if (n == 4) out += monthName(d.month);
            else if (n == 3) out += monthName(d.month, true);
            else if (n == 2) out += two(d.month);
            else out += std::to_string(d.month);
            i += n;
            afterHour = false;
            continue;
        }
        case 'y':
            // Four or more letters write the full year, two the last two digits, and a single one
            // the day of the year.
            if (n >= 4) { out += std::to_string(d.year); n = 4; }
            else if (n >= 2) { out += two(d.year % 100); n = 2; }
            else out += std::to_string(d.dayOfYear());
            i += n;
            afterHour = false;
            continue;
        case 'h': {
            if (n > 2) n = 2;
            int h = twelve ? hour12(d.hour) : d.hour;
            out += n == 2 ? two(h) : std::to_string(h);
            i += n;
            afterHour = true;
            continue;
        }
        case 'n':
            if (n > 2) n = 2;
            out += n == 2 ? two(d.minute) : std::to_string(d.minute);
            i += n;
            afterHour = false;
            continue;
        case 's':
            if (n > 2) n = 2;
            out += n == 2 ? two(d.second) : std::to_string(d.second);
            i += n;
            afterHour = false;
            continue;
        case 'w':
            if (n >= 2) {
                // week of the year, weeks starting on Sunday, 1 January in week 1
                DateTime jan1{d.year, 1, 1, 0, 0, 0};
                // In 2000, 1 January is a Saturday (7): (1 + 7 - 2) / 7 + 1 = 1. The Sunday after
                // it gives (2 + 7 - 2) / 7 + 1 = 2.
                out += std::to_string((d.dayOfYear() + jan1.weekday() - 2) / 7 + 1);
                n = 2;
            } else {
                out += std::to_string(d.weekday());
            }
            i += n;
            afterHour = false;
            continue;
        case 'q':
            // Whole-number division groups the months by three: March gives 1, April 2.
            out += std::to_string((d.month - 1) / 3 + 1);
            i += 1;
            continue;
        case 'c':
            out += generalDate(d);
            i += 1;
            continue;
        default:
            break;
        }
        // Separators keep "afterHour" so "h:mm" means minutes.
        if (!(c == ':' || c == ' ')) afterHour = false;
        out += c;
        ++i;
    }
    return out;
}

} // namespace base
