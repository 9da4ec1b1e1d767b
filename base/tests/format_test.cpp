/*
 * Checks the date formatting and calendar arithmetic of base against fixed expected values. One
 * table drives Format: a row holds a moment, a pattern and the exact text wanted, and a failing
 * row prints its pattern. The second test pins the weekday numbers, day of year, month lengths and
 * names that such patterns also show.
 */
#include "base/format.h"

#include <gtest/gtest.h>

using namespace base;

TEST(Format, DatePatternsAndNamedFormats) {
    const DateTime evening{1998, 12, 25, 19, 5, 9};
    const DateTime morning{2024, 3, 7, 0, 30, 0};
    struct Case { DateTime when; const char* pattern; const char* text; };
    // The letter m is read by its place: after h or before s it means minutes, so "h:mm" gives
    // 7:05, while in "d/m/yy" it is month 12. "q y w" gives 4 359 6: fourth quarter, day 365 - 6,
    // Friday.
    const Case cases[] = {
        {evening, "mmmm dd, yyyy ", "December 25, 1998 "},
        {morning, "mmmm dd, yyyy", "March 07, 2024"},
        {evening, "h:mm AM/PM", "7:05 PM"},
        {morning, "h:mm AM/PM", "12:30 AM"},
        {DateTime{2024, 3, 7, 12, 0, 0}, "h:mm am/pm", "12:00 pm"},
        {evening, "hh:nn:ss", "19:05:09"},
        {evening, "h:m:s", "19:5:9"},
        {evening, "d/m/yy", "25/12/98"},
        {morning, "ddd dddd d", "Thu Thursday 7"},
        {evening, "mmm", "Dec"},
        {evening, "mm:ss", "05:09"},  // minutes before seconds
        {evening, "hh \"o'clock\"", "19 o'clock"},
        {evening, "\\h h", "h 19"},
        {evening, "A/P a/p", "P p"},
        {evening, "yyyy-mm-dd", "1998-12-25"},
        {evening, "q y w", "4 359 6"},
        {evening, "Long Date", "Friday, December 25, 1998"},
        {evening, "Short Date", "12/25/1998"},
        {evening, "Medium Date", "25-Dec-98"},
        {evening, "Long Time", "7:05:09 PM"},
        {evening, "Medium Time", "07:05 PM"},
        {evening, "Short Time", "19:05"},
        {evening, "general date", "12/25/1998 7:05:09 PM"},
        {DateTime{1998, 12, 25, 0, 0, 0}, "General Date", "12/25/1998"},
        {evening, "", "12/25/1998 7:05:09 PM"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.when, c.pattern), c.text) << c.pattern;
}

TEST(Format, Calendar) {
    // Weekdays count from Sunday as 1, which makes Saturday 7.
    EXPECT_EQ((DateTime{1998, 12, 25}).weekday(), 6);  // Friday
    EXPECT_EQ((DateTime{2000, 1, 1}).weekday(), 7);    // Saturday
    EXPECT_EQ((DateTime{2024, 2, 29}).weekday(), 5);   // Thursday
    EXPECT_EQ((DateTime{2024, 12, 31}).dayOfYear(), 366);
    // 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(monthName(9), "September");
    EXPECT_EQ(weekdayName(1, true), "Sun");
}
