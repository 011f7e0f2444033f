// The day's events against python3-ephem (tests/astro/ephemeris_2023.csv, made by
// tools/make_ephemeris_fixture.py): eight places from 35° south to 70° north, every fourth day
// of 2023, a year near the Moon's major standstill (declinations up to 28°).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/astro/day_events.h"

namespace ziru {
namespace {

// The index k runs through these arrays, the crossings of a Row and the columns of the fixture
// alike. The test takes 0 as the Sun and the last kind as the Moon, so a new kind belongs between
// them, in the same place everywhere.
constexpr int KINDS = 5;   // Sun, twilight 6.5°, 12°, 18°, Moon
const char* const KIND_NAMES[KINDS] = {"Sun", "twilight 6.5", "twilight 12", "twilight 18",
                                       "Moon"};
// A search returns Sun, twilight and Moon together and the test reads only the pair of its kind,
// so the 6.5 for Sun and Moon merely fills the input.
constexpr float KIND_DEPTH[KINDS] = {6.5f, 6.5f, 12.0f, 18.0f, 6.5f};

struct Row {
    std::string place;
    CalendarDate date;
    int16_t zone;
    double lambda, latitude;
    // A day may have no crossing or several, hence a list; an empty one means that the body does
    // not cross.
    std::vector<double> crossings[KINDS][2];   // [kind][0 rise, 1 set], hours of zone time
};

// Reads numbers separated by blanks and stops at the first text that is none; an empty field gives
// an empty list.
std::vector<double> parseTimes(const std::string& field) {
    std::vector<double> v;
    std::istringstream in(field);
    double t;
    while (in >> t) v.push_back(t);
    return v;
}

// A file that cannot be opened gives no rows, which the row count at the start of the test turns
// into a failure.
std::vector<Row> readFixture() {
    std::ifstream file(ZIRU_SOURCE_DIR "/tests/astro/ephemeris_2023.csv");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::istringstream in(line);
        std::string field;
        while (std::getline(in, field, ',')) f.push_back(field);
        // getline yields no field after a final comma, so a day without a moonset would come out
        // one short. Padding to 15 fields keeps the last index, 5 + 2 * 4 + 1 = 14, valid.
        f.resize(5 + 2 * KINDS);
        Row r;
        r.place = f[0];
        int y = 0, m = 0, d = 0;
        std::sscanf(f[1].c_str(), "%d-%d-%d", &y, &m, &d);
        r.date = {static_cast<int16_t>(d), static_cast<int16_t>(m), static_cast<int16_t>(y)};
        r.zone = static_cast<int16_t>(std::stoi(f[2]));
        r.lambda = std::stod(f[3]);
        r.latitude = std::stod(f[4]);
        for (int k = 0; k < KINDS; ++k) {
            for (int j = 0; j < 2; ++j) r.crossings[k][j] = parseTimes(f[5 + 2 * k + j]);
        }
        rows.push_back(r);
    }
    return rows;
}

// A reference crossing that the hourly parabolas cannot resolve: the body leaves its side of
// the threshold for less than this (grazing twilight around midsummer nights, a grazing Moon).
constexpr double GRAZING_HOURS = 0.5;

// Looks for the opposite crossing in the same row: a twilight end at 23.8 h and a begin at 24.1 h
// are 0.3 h apart, so missing either is tolerated.
bool grazing(const Row& r, int kind, int rs, double t) {
    for (double other : r.crossings[kind][1 - rs]) {
        if (std::fabs(other - t) < GRAZING_HOURS) return true;
    }
    return false;
}

// The largest error of one place and kind. The minutes keep their sign, positive when the search
// is late.
struct Worst {
    double minutes = 0.0;
    std::string where;
    int compared = 0;
    int grazingMissed = 0;
};

TEST(Ephemeris, EventsAgreeWithEphem) {
    const std::vector<Row> rows = readFixture();
    // Eight places with some 91 days each give about 730 rows, so a missing or cut fixture stops
    // here instead of passing with nothing compared.
    ASSERT_GT(rows.size(), 700u);
    std::map<std::string, Worst> worst;   // place and kind
    for (const Row& r : rows) {
        const bool polar = std::fabs(r.latitude) > 60.0;
        for (int k = 0; k < KINDS; ++k) {
            const EventSearchInput in{r.date,           r.zone,          r.lambda,
                                      sinDeg(r.latitude), cosDeg(r.latitude), KIND_DEPTH[k],
                                      12.0f};
            const DayEvents ev = dailyEventSearch(in);
            const bool moon = k == KINDS - 1;
            const bool sun = k == 0;
            const float stored[2] = {moon  ? ev.moonRise
                                     : sun ? ev.sunRise
                                           : ev.twilightBegin,
                                     moon  ? ev.moonSet
                                     : sun ? ev.sunSet
                                           : ev.twilightEnd};
            const int16_t flag = moon ? ev.moonFlag : sun ? ev.sunFlag : ev.twilightFlag;
            // The flag covers rise and set together; if just one of them exists, the other holds
            // the bare addition. The cast to float makes the comparison with the stored float
            // exact.
            const float addition =
                static_cast<float>(moon ? MOON_EVENT_ADDITION : SUN_EVENT_ADDITION);
            // At high latitudes the bodies meet the threshold at a flat angle, where a small error
            // in altitude becomes a large one in time.
            const double limit = polar ? (moon ? 25.0 : 3.0) : (moon ? 8.0 : 2.0);   // minutes
            Worst& w = worst[r.place + " " + KIND_NAMES[k]];
            for (int rs = 0; rs < 2; ++rs) {
                const char* what = rs == 0 ? " rise " : " set ";
                const std::string where = r.place + " " + KIND_NAMES[k] + what +
                                          std::to_string(r.date.day) + "." +
                                          std::to_string(r.date.month) + ".";
                const std::vector<double>& ref = r.crossings[k][rs];
                const bool found = flag == EVENTS_FOUND && stored[rs] != addition;
                if (!found) {
                    for (double t : ref) {
                        // Only crossings from 0 to 26 h are demanded of the search.
                        if (t < 0.0 || t > 26.0) continue;
                        if (grazing(r, k, rs, t)) {
                            ++w.grazingMissed;
                        } else {
                            ADD_FAILURE() << where << "missed the crossing at " << t << " h";
                        }
                    }
                    continue;
                }
                // The time as stored (with its fixed addition) and as shown (whole minutes).
                const HourMinute hm = eventHourMinute(stored[rs]);
                const double shown = hm.hour + hm.minute / 60.0;
                // If the search reports an event on a day without a reference crossing, this huge
                // start value survives and fails both limits below.
                double best = 1e9;
                for (double t : ref) {
                    if (std::fabs(stored[rs] - t) < std::fabs(best)) best = stored[rs] - t;
                }
                const double errStored = best * 60.0;
                // Stored minus best is the nearest reference again, so both errors refer to the
                // same crossing. With 6.52 stored, 6.50 as reference and 6:31 shown, they are 1.2
                // and 1.0 minutes.
                const double errShown = (shown - (stored[rs] - best)) * 60.0;
                EXPECT_LE(std::fabs(errStored), limit) << where << "stored " << stored[rs];
                EXPECT_LE(std::fabs(errShown), limit) << where << "shown " << shown;
                ++w.compared;
                const double e = std::max(std::fabs(errStored), std::fabs(errShown));
                if (e > std::fabs(w.minutes)) {
                    w.minutes = std::fabs(errStored) >= std::fabs(errShown) ? errStored : errShown;
                    w.where = where;
                }
            }
        }
    }
    std::printf("largest differences to ephem, minutes (stored or shown time):\n");
    for (const auto& [key, w] : worst) {
        std::printf("  %-26s %+6.2f  %4d compared  %d grazing missed  (%s)\n", key.c_str(),
                    w.minutes, w.compared, w.grazingMissed, w.where.c_str());
    }
}

}  // namespace
}  // namespace ziru
