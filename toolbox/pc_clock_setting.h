// Menu keys u and d: the PC's time and date, typed in the console and set by the system's own
// facility (ZIRU_SET_CLOCK, default "timedatectl set-time"), started with an argument vector
// whose last word is "HH:MM:SS" for a time, "YYYY-MM-DD HH:MM:SS" (the time of day as it is)
// for a date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {
class Pc;
}

namespace toolbox {

inline constexpr const char* SET_CLOCK_SETTING = "ZIRU_SET_CLOCK";
inline constexpr const char* DEFAULT_SET_CLOCK = "timedatectl set-time";

// The dates the date entry takes, as the PC's date command did.
inline constexpr int FIRST_YEAR = 1980, LAST_YEAR = 2099;

// A typed time of day "H", "H:MM" or "H:MM:SS" (24-hour) as "HH:MM:SS"; nullopt when it is none.
std::optional<std::string> normalisedTime(std::string_view typed);
// A typed date "T.M.JJJJ" or "T.M.JJ" (also with "-" or "/"; JJ 80 to 99 is 19JJ, else 20JJ) as
// "YYYY-MM-DD"; nullopt when it is no calendar date from FIRST_YEAR to LAST_YEAR.
std::optional<std::string> normalisedDate(std::string_view typed);

// The screens of keys u and d. Enter alone keeps the clock; a refusal is reported with a key.
void setPcTime(plat::Pc& pc);
void setPcDate(plat::Pc& pc);

}  // namespace toolbox
