// The frame of a clock module: the polling loop and the hotkeys, over one ClockState.
#include "core/frame.h"

#include <cmath>
#include <memory>

#include "core/dialogs.h"
#include "core/formats/installation_files.h"
#include "core/places.h"
#include "core/reminders.h"
#include "core/tables.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/surface.h"

namespace ziru {

namespace {

// Degrees below the horizon of the keys "1", "2" and "3".
constexpr float TWILIGHT_DEPTHS[3] = {6.5f, 12.0f, 18.0f};

int16_t minuteOfDay(int16_t hour, int16_t minute) { return static_cast<int16_t>(hour * 60 + minute); }

CalendarDate pcDate(const plat::PcDateTime& t) { return {t.day, t.month, t.year}; }
float pcTimeOfDay(const plat::PcDateTime& t) {
    return static_cast<float>(t.hour + t.minute / 60.0 + t.second / 3600.0);
}
bool sameDay(const CalendarDate& a, const CalendarDate& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

}  // namespace

plat::PcInstant nextChangeDue(plat::PcInstant now, plat::PcInstant lastTick, SecondsKind seconds,
                              int16_t drawnMinute) {
    using std::chrono::milliseconds;
    if (drawnMinute == MINUTE_NOT_DRAWN) return plat::nextWhole(now, std::chrono::seconds(1));
    const milliseconds unit = seconds != SecondsKind::None ? milliseconds(std::chrono::seconds(1))
                                                           : milliseconds(std::chrono::minutes(1));
    return plat::nextWhole(lastTick, unit);
}

Frame::Frame(plat::Pc& pc, const ModuleProfile& prof, Dial& dial) : pc_(pc), prof_(prof), dial_(dial) {
    dial_.useProfile(prof_);
}

void Frame::run() {
    FrameStep step = FrameStep::Start;
    while (step != FrameStep::Ended) step = perform(step);
}

FrameStep Frame::perform(FrameStep step) {
    switch (step) {
    case FrameStep::Start: return start();
    case FrameStep::Restart: return restart();
    case FrameStep::Recompute: return recompute();
    case FrameStep::DayComputation: return dayComputationStep();
    case FrameStep::KeyCheck: return keyCheck();
    case FrameStep::Tick: return tickStep();
    case FrameStep::Redraw: return redraw();
    case FrameStep::SecondsStep: return secondsStep();
    case FrameStep::Ended: break;
    }
    return FrameStep::Ended;
}

FrameStep Frame::start() {
    graphicsSetUp();
    return FrameStep::Restart;
}

void Frame::graphicsSetUp() {
    pc_.graphicsMode();
    plat::Surface& s = pc_.surface();
    s.setFillStyle(plat::FillPattern::Solid, 0);
    setScreenGeometry(st_, prof_, s.maxX(), s.maxY());
    s.bar(0, 0, s.maxX(), s.maxY());
}

FrameStep Frame::restart() {
    resetSwitches(st_, prof_);
    const plat::PcDateTime now = pc_.clock().now();
    st_.displayDate = pcDate(now);
    followPcDay();
    if (!readSettings(st_)) {
        pc_.console().clear();
        pc_.surface().clear();
        firstRun(st_, pc_, prof_);
        if (!prof_.frame.firstRunStartsAnew) pc_.exit(0);
        pc_.replaceProgram(MODULE_PROGRAM);
        // The new start failed: the settings are written now, so go on with them.
        return FrameStep::Restart;
    }
    st_.restartClockTime = pcTimeOfDay(now);
    lastSecondsMinute_ = -1;
    return FrameStep::Recompute;
}

FrameStep Frame::recompute() {
    for (;;) {
        st_.anniversaryToday = 0;
        st_.drawnMinute = MINUTE_NOT_DRAWN;
        st_.clockTime = st_.restartClockTime;
        st_.zodiacLabel = prof_.dial.zodiacLabels[zodiacModeIndex(st_.zodiacMode)];
        st_.tableDaysLeft = 1;
        if (st_.pendingDateEntry != 1) break;
        if (dateDialog(st_, pc_, prof_)) followsPcDay_ = false;
        if (st_.pendingDateEntry != 1) break;
    }
    while (st_.pendingPlaceEntry == 1) coordinatesDialog(st_, pc_, prof_);
    if (st_.fixedTimeMode == 1) timeOfDayDialog(st_, pc_);
    return FrameStep::DayComputation;
}

FrameStep Frame::dayComputationStep() {
    dayComputation(st_, prof_);
    anniversaryScan(st_, pc_, false);
    dial_.dayValues(st_);
    return FrameStep::KeyCheck;
}

FrameStep Frame::keyCheck() {
    const plat::PcInstant due =
        nextChangeDue(pc_.clock().instant(), lastTick_, prof_.frame.seconds, st_.drawnMinute);
    if (!pc_.keyboard().keyWaitingUntil(due)) {
        if (st_.drawnMinute != MINUTE_NOT_DRAWN) pc_.idle();  // the dial for this state is shown
        return FrameStep::Tick;
    }
    st_.fixedTimeMode = 0;
    st_.lastKey = readWholeKey();
    return dispatch(st_.lastKey);
}

int Frame::readWholeKey() { return pc_.console().getWholeKey(); }

FrameStep Frame::dispatch(int key) {
    // The hotkeys are lower-case letters; with CapsLock on their capitals do the same.
    if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
    switch (key) {
    case 'i': return startToolbox();
    case plat::KEY_ESC: pc_.exit(0);
    case 's':
        st_.zodiacMode = otherZodiacMode(st_.zodiacMode);
        return FrameStep::Recompute;
    case 'm':
        if (prof_.frame.memoryViewedKey) st_.memoryViewed = 1;
        anniversaryScan(st_, pc_, true);
        return FrameStep::Recompute;
    case '+':
    case '-': {
        st_.memoryViewed = 0;
        const DayStepOutcome r = dayStepDialog(st_, pc_, prof_, key == '+');
        if (r == DayStepOutcome::Restart) return FrameStep::Restart;
        if (r == DayStepOutcome::Recompute) followsPcDay_ = false;
        return FrameStep::Recompute;
    }
    case '1': return twilight(0);
    case '2': return twilight(1);
    case '3': return twilight(2);
    case 't':
        st_.memoryViewed = 0;
        if (prof_.frame.ownDateToggle) {
            if (st_.ownDateShown == 1) return FrameStep::Restart;
            st_.ownDateShown = 1;
        }
        st_.pendingDateEntry = 1;
        return FrameStep::Recompute;
    case 'k':
        st_.pendingPlaceEntry = 1;
        return FrameStep::Recompute;
    case 'u':
        st_.fixedTimeMode = 1;
        return FrameStep::Recompute;
    case 'o':
        // Esc in the list keeps the place and the date shown.
        if (placeListDialog(st_, pc_)) {
            st_.dayShifted = 0;
            st_.displayDate = pcDate(pc_.clock().now());
            followPcDay();
        }
        return FrameStep::Recompute;
    case 'x':
        pc_.console().clear();
        timerDialog(st_, pc_);
        return FrameStep::Restart;
    case 'y':
        st_.timerEnabled = st_.timerEnabled != 0 ? 0 : 1;
        return FrameStep::Recompute;
    case 'a':
        periodDialog(st_, pc_, prof_);
        return FrameStep::Recompute;
    case 'd': return table();
    case '*':
        if (!placeListDialog(st_, pc_)) return FrameStep::Recompute;
        writeSettings(st_, pc_);
        return FrameStep::Restart;
    default: return keyWithoutMeaning();
    }
}

FrameStep Frame::twilight(int level) {
    st_.twilightDepth = TWILIGHT_DEPTHS[level];
    if (prof_.dial.twilightLabels) st_.twilightLabel = (*prof_.dial.twilightLabels)[level];
    return FrameStep::Recompute;
}

FrameStep Frame::startToolbox() {
    if (prof_.frame.toolboxClosesGraphics) {
        pc_.textMode();
        pc_.console().clear();
    }
    pc_.replaceProgram(TOOLBOX_PROGRAM);
    // The tool box did not start: say so and go back to the dial.
    if (!prof_.frame.toolboxClosesGraphics) pc_.textMode();
    plat::Console& con = pc_.console();
    con.clear();
    con.printWrapped(std::string("\n Der Werkzeugkasten ") + TOOLBOX_PROGRAM +
                         " fehlt oder startet nicht.\n Weiter mit beliebiger Taste.",
                     1);
    readWholeKey();
    graphicsSetUp();
    return FrameStep::Recompute;
}

FrameStep Frame::keyWithoutMeaning() {
    dial_.hotkeyScreen(pc_.surface());
    const int key = readWholeKey();
    if (key == plat::KEY_ESC) return FrameStep::Restart;
    // The redraw draws the time of the last tick; before the first tick since the recompute
    // (keys typed at once) there is none yet, so the tick comes first.
    return st_.drawnMinute == MINUTE_NOT_DRAWN ? FrameStep::Tick : FrameStep::Redraw;
}

FrameStep Frame::table() {
    std::unique_ptr<TableRun> run = TableRun::begin(st_, pc_, prof_);
    if (!run) {
        graphicsSetUp();
        return FrameStep::Recompute;
    }
    run->writeRows(st_);
    run->finish(pc_);
    return FrameStep::Start;
}

void Frame::followPcDay() {
    followsPcDay_ = true;
    followed_.reset();
}

bool Frame::dayMovedOn(const plat::PcDateTime& now) {
    // The Times module begins the new day as a new instance (seconds step); a typed-in time
    // stands still, so its day is caught up with at the first tick after it.
    if (!followsPcDay_ || prof_.frame.seconds == SecondsKind::Disc || st_.fixedTimeMode == 1) return false;
    // The day the tick moves the PC date to, by whole days as the tick counts them.
    const float hours = clockFromPc(now.hour, now.minute, now.second, st_.civil);
    const FollowedDay d{pcDate(now), stepDays(pcDate(now), static_cast<int>(std::floor(hours / 24.0f)))};
    if (!followed_) {
        followed_ = d;
        return false;
    }
    // Forward only: the summer time of the new day may put the same instant back into the day
    // before, which must not turn the day back and forth.
    auto later = [](const CalendarDate& a, const CalendarDate& b) {
        return mjdFromDate(a, 0.0) > mjdFromDate(b, 0.0);
    };
    if (!later(d.pc, followed_->pc) && !later(d.place, followed_->place)) return false;
    followed_ = {d.pc, later(d.place, followed_->place) ? d.place : followed_->place};
    return true;
}

FrameStep Frame::renewDay(const plat::PcDateTime& now) {
    st_.displayDate = followed_->place;
    // The place's day is set here; the tick only brings the time into the day.
    st_.dayShifted = sameDay(st_.displayDate, pcDate(now)) ? 0 : 1;
    st_.restartClockTime = pcTimeOfDay(now);
    return FrameStep::Recompute;
}

FrameStep Frame::tickStep() {
    lastTick_ = pc_.clock().instant();
    const plat::PcDateTime now = plat::wallClockFromMs(lastTick_);
    if (dayMovedOn(now)) return renewDay(now);
    tick(st_, prof_, now);
    if (st_.currentMinute == st_.drawnMinute) return afterMinute();
    return FrameStep::Redraw;
}

FrameStep Frame::afterMinute() const {
    return prof_.frame.seconds == SecondsKind::None ? FrameStep::KeyCheck : FrameStep::SecondsStep;
}

FrameStep Frame::redraw() {
    dial_.draw(st_, pc_.surface());
    if (st_.timerEnabled == 1) {
        // A missing timer file asks for the timer over the dial: then the dial again.
        if (askForMissingTimer(st_, pc_)) dial_.draw(st_, pc_.surface());
        if (readTimer(st_)) timerDisplay(st_, pc_, prof_);
    }
    pc_.surface().setTextJustify(plat::JUSTIFY_CENTRE, 1);
    st_.drawnMinute = st_.currentMinute;
    // The new dial has no seconds yet: the seconds display draws them at once.
    if (prof_.frame.seconds == SecondsKind::Display) st_.shownSecond = SECOND_NOT_SHOWN;
    return afterMinute();
}

FrameStep Frame::secondsStep() {
    st_.currentSecond = pc_.clock().now().second;
    if (prof_.frame.seconds == SecondsKind::Display) {
        dial_.secondsFigure(st_, pc_.surface(), st_.currentSecond);
        st_.shownSecond = st_.currentSecond;
        return FrameStep::KeyCheck;
    }
    return secondsDisc();
}

FrameStep Frame::secondsDisc() {
    if (st_.currentSecond != st_.shownSecond) {
        plat::Surface& s = pc_.surface();
        dial_.secondsBackground(st_, s);
        if (st_.fixedTimeMode != 1) {
            const int16_t minute = minuteOfDay(st_.currentHour, st_.currentMinute);
            if (minute == 0) {
                dial_.greeting(st_, s);
                // The first pass in 00:00 after a pass before midnight begins the new
                // day, whether or not this loop happened to see 23:59:59 itself.
                if (lastSecondsMinute_ > 0) pc_.replaceProgram(MODULE_PROGRAM);
            }
            lastSecondsMinute_ = minute;
            dial_.secondsFigure(st_, s, st_.shownSecond);
        }
    }
    st_.shownSecond = st_.currentSecond;
    return FrameStep::KeyCheck;
}

void runClockModule(plat::Pc& pc, const ModuleProfile& prof, Dial& dial) {
    Frame frame(pc, prof, dial);
    frame.run();
}

}  // namespace ziru
