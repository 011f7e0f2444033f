// The PC clock: the local date and time of the system, or a set start instant that runs on in
// real time (for tests and for handing the clock on to a program that replaces this one).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct PcDateTime {
    int16_t year, month, day, hour, minute, second, hundredths;
};

// An instant of the PC clock: wall-clock milliseconds since 0001-01-01 00:00 (see wallClockMs).
using PcInstant = std::chrono::milliseconds;

// The first instant after t that is a whole number of units (a second, a minute).
constexpr PcInstant nextWhole(PcInstant t, std::chrono::milliseconds unit) { return (t / unit + 1) * unit; }

class PcClock {
public:
    PcClock();                                  // the system's local time
    explicit PcClock(const PcDateTime& start);  // starts at start now and runs on from it
    PcDateTime now() const;
    PcInstant instant() const { return sinceEpoch(); }
    bool isSet() const { return set_; }
    // Time from now to t; 0 once t has come.
    std::chrono::milliseconds until(PcInstant t) const;

private:
    std::chrono::milliseconds sinceEpoch() const;  // wall-clock milliseconds since 0001-01-01 00:00

    bool set_ = false;
    std::chrono::milliseconds start_{0};                // set: the start instant as wall-clock ms
    std::chrono::steady_clock::time_point startedAt_{};  // set: when the clock was started
};

// The Gregorian calendar of the PC clock; month 1..12.
bool isLeapYear(int year);
int daysInMonth(int year, int month);

// Wall-clock arithmetic without time zones or summer time, as a PC's battery clock runs.
// Milliseconds since 0001-01-01 00:00:00 in the proleptic Gregorian calendar.
std::chrono::milliseconds wallClockMs(const PcDateTime& t);
PcDateTime wallClockFromMs(std::chrono::milliseconds ms);

// The ZIRU_CLOCK setting: "YYYY-MM-DD HH:MM:SS", optionally followed by ".hh" (hundredths, as
// written when the clock is handed on); years 1 to 32767, past 9999 with five digits (a set clock
// runs on past 9999 and stands still at the end of 32767). nullopt with *error set on anything else.
std::optional<PcDateTime> parseClockSetting(std::string_view text, std::string* error);
std::string formatClockSetting(const PcDateTime& t);  // "YYYY-MM-DD HH:MM:SS.hh"

}  // namespace plat
