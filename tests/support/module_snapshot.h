// A clock module run headless in a fresh working directory with a home place and a set PC
// clock, its last screen read back as a surface for the dial checks and kept in the test
// output for people to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/astro/civil_time.h"
#include "platform/pc_clock.h"
#include "platform/surface.h"
#include "support/program_run.h"

namespace progtest {

// The snapshot as a surface.
inline plat::Surface surfaceOf(const Picture& pic) {
    plat::Surface s(pic.width, pic.height);
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) s.putPixel(x, y, pic.at(x, y));
    }
    return s;
}

// The instant in the form ZIRU_CLOCK takes.
inline std::string clockSetting(const plat::PcDateTime& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

// Copies the snapshot into the test output as <prefix><name>.png and reads it back.
inline plat::Surface keptSnapshot(const std::string& snapshot, const std::string& name) {
    const Picture pic = readPicture(snapshot);
    EXPECT_TRUE(pic.ok) << name;
    if (!pic.ok) return plat::Surface();
    std::filesystem::create_directories(ZIRU_TEST_OUTPUT_DIR);
    std::filesystem::copy_file(snapshot, std::string(ZIRU_TEST_OUTPUT_DIR) + "/" + name + ".png",
                               std::filesystem::copy_options::overwrite_existing);
    return surfaceOf(pic);
}

// Runs the module program (a file of the build) as ziru.exe with the place as home place at
// the PC instant with the keys; expects status 0 and returns its last screen, kept under the
// name in the test output.
inline plat::Surface runModule(const std::string& program, const ziru::Place& place,
                               const plat::PcDateTime& at, const std::string& keys, const std::string& name) {
    WorkDir dir("dial");
    dir.installModule(program);
    dir.copyData("ziru.ort");
    dir.homePlace(place.name, place.longitude, place.latitude, place.zoneJanuary, place.zoneJune);
    const std::string snapshot = dir.file("screen.png").string();
    const RunResult r =
        runClock(dir, {{"ZIRU_CLOCK", clockSetting(at)}, {"ZIRU_KEYS", keys}, {"ZIRU_SNAPSHOT", snapshot}});
    EXPECT_FALSE(r.timedOut) << name;
    EXPECT_EQ(r.status, 0) << name;
    return keptSnapshot(snapshot, name);
}

}  // namespace progtest
