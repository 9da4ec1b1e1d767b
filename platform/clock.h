#pragma once
// The wall clock (Now, Time, Timer) in local time; a test fixes it.
#include <optional>
#include "base/format.h"

namespace platform {

class Clock {
public:
    base::DateTime now() const;
    // Seconds since midnight, with fractions (the runtime's Timer).
    double timer() const;
    // From now on now() gives this moment and timer() its seconds since midnight.
    void setFixed(const base::DateTime& when);
    // Moves a fixed clock on (no effect on the real clock).
    void advanceSeconds(int seconds);
    void useRealTime() { fixed_.reset(); }
    bool isFixed() const { return fixed_.has_value(); }

private:
    std::optional<base::DateTime> fixed_;
};

// Adds seconds to a date and time (calendar arithmetic, no time zones).
base::DateTime addSeconds(const base::DateTime& when, long long seconds);

} // namespace platform
