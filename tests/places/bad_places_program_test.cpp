// Places far outside the Earth's coordinates or civil zones, in ziru.dat and in ziru.ort, through
// the Times program: it must not hang before the first key (each run has a time bound) and
// must end on Esc.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

namespace {

using progtest::runClock;
using progtest::WorkDir;

constexpr int BOUND_SECONDS = 20;

std::string listLine(const std::string& name, const std::string& numbers) {
    std::string line = name;
    line.resize(19, ' ');
    return line + numbers + "\r\n";
}

TEST(BadPlacesProgram, FarOutValuesEndOnEscWithinABound) {
    struct Case {
        const char* what;
        const char* settings;  // ziru.dat
        const char* listNumbers;  // the one entry of ziru.ort
        const char* keys;
    } cases[] = {
        {"longitude 1e20 in ziru.dat", "X\r\n1e20\r\n50\r\n1\r\n2\r\n", "-7.0 50.9 1 2", "{Wait:0.5}{Esc}"},
        {"longitude 1e10 at latitude 89", "X\r\n1e10\r\n89\r\n1\r\n2\r\n", "-7.0 50.9 1 2", "{Wait:0.5}{Esc}"},
        {"longitude 1e20 in a list entry", "Y\r\n-7\r\n50\r\n1\r\n2\r\n", "1e20 50 1 2", "o1{Enter}{Wait:0.5}{Esc}"},
        {"zones -32768 and a list place at 32767", "Y\r\n-7\r\n50\r\n-32768\r\n-32768\r\n", "-7 50 32767 32767",
         "o1{Enter}{Wait:0.5}{Esc}"},
        {"zones -20000 and 20000", "Y\r\n-7\r\n50\r\n-20000\r\n20000\r\n", "-7 50 1 2", "{Wait:0.5}{Esc}"},
    };
    for (const Case& c : cases) {
        WorkDir dir("bad-places");
        dir.installZeiten();
        dir.write("ziru.dat", c.settings);
        dir.timerOff();
        dir.write("ziru.ort", listLine("Ort", c.listNumbers));
        const auto r = runClock(dir, {{"ZIRU_KEYS", c.keys}, {"ZIRU_CLOCK", "2026-07-01 00:30:00"}}, BOUND_SECONDS);
        EXPECT_FALSE(r.timedOut) << c.what;
        EXPECT_EQ(r.status, 0) << c.what;
    }
}

}  // namespace
