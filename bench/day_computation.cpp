// The day computation: civil time, the three event searches and the derived values, for one
// day and for the 366 consecutive days of a one-year table.
#include <benchmark/benchmark.h>

#include "core/astro/civil_time.h"
#include "core/astro/day_events.h"

namespace {

using namespace ziru;

// East longitudes are negative: local mean time subtracts longitude / 15, so -7 puts it 28 minutes
// ahead of UT.
const Place KOELN{"Köln", -7.0f, 50.93f, 1, 2};

DerivedDayValues computeDay(const CalendarDate& date) {
    const double mjd = mjdFromDate(date, 0.0);
    const MjdDate md = dateFromMjd(mjd);
    // 21 June gives 112; 1 January 2024 gives -60. The zeros leave the list place inactive, so
    // KOELN's own zones apply.
    const CivilTimeInput ci{md.date, md.weekdayIndex,
                            static_cast<int16_t>(mjd - mjdFromDate(1, 3, md.date.year, 0.0)),
                            &KOELN, 0, 0, 0};
    const CivilTime ct = civilTimeOfDay(ci);
    // Needs the zone already settled: on 21 June 2000 the offset is 2, so 12 h civil time becomes
    // about 10.47 h local mean time for the Moon's threshold.
    const EventSearchInput in{md.date,           ct.zoneOffset,
                              ct.longitude,      sinDeg(KOELN.latitude),
                              cosDeg(KOELN.latitude), 6.5f,
                              localMeanTimeOf(12.0f, ct)};
    return deriveDayValues(dailyEventSearch(in), md.date, ct.lmtShift);
}

void BM_OneDay(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeDay({21, 6, 2000}));
    }
}
BENCHMARK(BM_OneDay)->Unit(benchmark::kMicrosecond);

void BM_Year366Days(benchmark::State& state) {
    for (auto _ : state) {
        CalendarDate date{1, 1, 2024};
        for (int i = 0; i < 366; ++i) {
            benchmark::DoNotOptimize(computeDay(date));
            // Stepping through the MJD carries month and year ends, 29 February included.
            date = dateFromMjd(mjdFromDate(date, 0.0) + 1.0).date;
        }
    }
}
BENCHMARK(BM_Year366Days)->Unit(benchmark::kMillisecond);

}  // namespace
