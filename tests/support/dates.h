// Comparing calendar dates in tests.
#pragma once

#include "core/astro/time_angle.h"

namespace testsupport {

inline bool sameDate(const ziru::CalendarDate& a, const ziru::CalendarDate& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

}  // namespace testsupport
