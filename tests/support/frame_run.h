// The frame of a clock module run in the test process: a headless Pc typing a key script at a
// set PC instant, in a temporary working directory (current while it lives) with a home place,
// stepped one frame step at a time.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/day_computation.h"
#include "core/formats/file_formats.h"
#include "core/frame.h"
#include "platform/pc.h"
#include "temp_dir.h"

namespace testsupport {

// ziru.dat of a home place (the settings file's stored form) and a switched-off timer.
inline void writeHomePlace(const TempDir& dir, const std::string& settingsLines) {
    dir.write("ziru.dat", settingsLines);
    dir.write("ziru.bis", "\r\n0\r\n0\r\n0\r\n");
}
inline const std::string KOELN_SETTINGS = "Köln\r\n-6.960000\r\n50.940000\r\n1\r\n2\r\n";

inline plat::PcSettings headlessSettings(const std::string& keys, const std::string& clock,
                                         const std::string& snapshot = "") {
    plat::PcSettings s;
    s.video = plat::Video::Headless;
    s.keys = keys;
    s.clock = plat::parseClockSetting(clock, nullptr);
    s.snapshot = snapshot;
    return s;
}

class FrameRun {
public:
    // With Köln as the home place unless settingsLines says otherwise ("" for none: a first run).
    FrameRun(const ziru::ModuleProfile& prof, ziru::Dial& dial, const std::string& keys,
             const std::string& clock = "2026-03-01 14:25:07", const std::optional<std::string>& settingsLines = KOELN_SETTINGS,
             const std::string& snapshotName = "")
        : dir_("frame", TempDir::Current::Yes) {
        if (settingsLines && !settingsLines->empty()) writeHomePlace(dir_, *settingsLines);
        pc_ = std::make_unique<plat::Pc>(
            headlessSettings(keys, clock, snapshotName.empty() ? "" : dir_.file(snapshotName).string()));
        frame_ = std::make_unique<ziru::Frame>(*pc_, prof, dial);
    }

    // Performs steps from `from` until the step `until` is next (not performed); returns it.
    ziru::FrameStep runUntil(ziru::FrameStep until, ziru::FrameStep from = ziru::FrameStep::Start) {
        ziru::FrameStep step = from;
        for (int n = 0; step != until; ++n) {
            if (n > MAX_STEPS) throw std::runtime_error("the frame did not reach the step");
            step = frame_->perform(step);
        }
        return step;
    }
    ziru::FrameStep perform(ziru::FrameStep step) { return frame_->perform(step); }

    // The exit status when the frame ends (plat::ProgramExit) from `from` on.
    int statusAtEnd(ziru::FrameStep from = ziru::FrameStep::Start) {
        try {
            runUntil(ziru::FrameStep::Ended, from);
        } catch (const plat::ProgramExit& e) {
            return e.status;
        }
        return -1;
    }

    ziru::ClockState& state() { return frame_->state(); }
    plat::Pc& pc() { return *pc_; }
    const TempDir& dir() const { return dir_; }

private:
    static constexpr int MAX_STEPS = 100000;
    TempDir dir_;
    std::unique_ptr<plat::Pc> pc_;
    std::unique_ptr<ziru::Frame> frame_;
};

// A dial that draws nothing.
class BlankDial : public ziru::Dial {
public:
    void draw(const ziru::ClockState&, plat::Surface&) override {}
};

// The state as the frame leaves it at its first tick after the start and the keys, with the
// place as the home place, the timer off and the PC clock at the instant (the tick takes exactly
// that instant, not the clock that has run on since).
inline ziru::ClockState startedState(const ziru::ModuleProfile& prof, const ziru::Place& place,
                                     const plat::PcDateTime& at, const std::string& keys = "") {
    BlankDial dial;
    FrameRun run(prof, dial, keys, plat::formatClockSetting(at), ziru::settingsText(place));
    run.runUntil(ziru::FrameStep::Tick);
    ziru::ClockState st = run.state();
    ziru::tick(st, prof, at);
    return st;
}

// The same in a zodiac mode: one other than the profile's start mode is switched to with "s"
// (none: the start mode).
inline ziru::ClockState startedStateInMode(const ziru::ModuleProfile& prof, const ziru::Place& place,
                                           const plat::PcDateTime& at, std::optional<ziru::ZodiacMode> zodiacMode) {
    const bool switched = zodiacMode && *zodiacMode != prof.frame.startZodiacMode;
    return startedState(prof, place, at, switched ? "s" : "");
}

}  // namespace testsupport
