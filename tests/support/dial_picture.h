// What the dial tests of every module share: places, a clock state set up by the frame's start
// and a tick for a place and a PC instant, checks of text against the same text
// drawn alone, and pictures for people to look at.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/day_computation.h"
#include "core/module_profile.h"
#include "platform/pc_clock.h"
#include "platform/png.h"
#include "platform/surface.h"
#include "frame_run.h"
#include "pixels.h"

namespace dialtest {

using plat::PcDateTime;
using ziru::ClockState;
using ziru::Place;

inline const Place KOELN{"Köln", -6.96f, 50.94f, 1, 2};
inline const Place NORTH_70{"70 Grad Nord", -25.0f, 70.0f, 1, 2};
inline const Place TROMSOE{"Tromsø", -18.96f, 69.65f, 1, 2};

// The state after the module's start at the PC instant with the place as home place, and one
// tick; a zodiacMode other than the profile's start mode is switched to with "s".
inline ClockState stateAt(const Place& place, const PcDateTime& pc, const ziru::ModuleProfile& prof,
                          std::optional<ziru::ZodiacMode> zodiacMode = std::nullopt) {
    return testsupport::startedStateInMode(prof, place, pc, zodiacMode);
}

// The first whole minute of the hours [fromHour, toHour) of the day at which the module's state
// after the tick passes the test (else the last minute tried); the state of that tick is kept
// in *st. The day as it starts at fromHour.
inline PcDateTime firstMinuteWhere(const Place& place, PcDateTime day, int fromHour, int toHour,
                                   const ziru::ModuleProfile& prof,
                                   const std::function<bool(const ClockState&)>& test, ClockState* st) {
    day.hour = static_cast<int16_t>(fromHour);
    day.minute = day.second = 0;
    *st = stateAt(place, day, prof);
    for (int minute = fromHour * 60; minute < toHour * 60; ++minute) {
        day.hour = static_cast<int16_t>(minute / 60);
        day.minute = static_cast<int16_t>(minute % 60);
        ziru::tick(*st, prof, day);
        if (test(*st)) break;
    }
    return day;
}

struct TextStyle {
    int size;
    int horizontal;
    int vertical;
    plat::TextDir dir = plat::TextDir::Horizontal;
    int font = plat::FONT_STROKED;
};

// Share of the pixels of the text, drawn alone in the style at (x, y), that have the colour in s.
inline double textMatch(const plat::Surface& s, int x, int y, std::string_view text, TextStyle style,
                        int colour) {
    plat::Surface ref(s.width(), s.height());
    ref.setColour(15);
    ref.setTextStyle(style.font, style.dir, style.size);
    ref.setTextJustify(style.horizontal, style.vertical);
    ref.text(x, y, text);
    return testsupport::inkShare(ref, 15, s, colour);
}

constexpr int L = plat::JUSTIFY_LEFT, C = plat::JUSTIFY_CENTRE, R = plat::JUSTIFY_RIGHT;
constexpr int B = plat::JUSTIFY_BOTTOM;

// A text counts as shown when nearly all of its ink is there; another text at its place
// leaves much of it missing.
constexpr double SHOWN = 0.97;
constexpr double NOT_SHOWN = 0.8;

using testsupport::countColour;

inline void savePicture(const plat::Surface& s, const std::string& name) {
    std::filesystem::create_directories(ZIRU_TEST_OUTPUT_DIR);
    ASSERT_TRUE(plat::writePng(s, std::string(ZIRU_TEST_OUTPUT_DIR) + "/" + name + ".png"));
}

}  // namespace dialtest
