/*
 * Gives the local date and time and the seconds since midnight, and does calendar arithmetic. A
 * fixed moment, when set, replaces the system clock in both readings. Adding seconds turns the
 * date into one count since 1970 and back, so carries over days, months and leap years need no
 * cases of their own.
 */
#include "platform/clock.h"

#include <ctime>

namespace platform {

namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long daysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last, so
    // month lengths follow one formula.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing by 365; for the era's last day,
    // 146096, this gives 145999 / 365 = 399, where dropping the last term would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

} // namespace

base::DateTime addSeconds(const base::DateTime& w, long long seconds) {
    long long total = daysFromCivil(w.year, w.month, w.day) * 86400LL + w.hour * 3600LL +
                      w.minute * 60LL + w.second + seconds;
    // Rounds down, not toward zero, so rest stays within 0 to 86399: a total of -1 gives day -1
    // and rest 86399, 23:59:59 on 1969-12-31.
    long long days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
    long long rest = total - days * 86400;
    base::DateTime out;
    civilFromDays(days, out.year, out.month, out.day);
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest / 60 % 60);
    out.second = static_cast<int>(rest % 60);
    return out;
}

base::DateTime Clock::now() const {
    if (fixed_) return *fixed_;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return base::DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double Clock::timer() const {
    if (fixed_) return fixed_->hour * 3600.0 + fixed_->minute * 60.0 + fixed_->second;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    std::time_t t = ts.tv_sec;
    localtime_r(&t, &tm);
    return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + ts.tv_nsec / 1e9;
}

void Clock::setFixed(const base::DateTime& when) { fixed_ = when; }

void Clock::advanceSeconds(int seconds) {
    if (fixed_) fixed_ = addSeconds(*fixed_, seconds);
}

} // namespace platform
