// The committed pictures (the icon under data/icons, the README's snapshots under
// docs/pictures) are exactly what scripts/make-pictures.sh makes from this build.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/programs.h"
#include "support/temp_dir.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

// Runs the picture script into a scratch directory and compares the result with the source tree,
// first by the set of PNG names and then byte by byte. A script that fails ends the test before
// anything is compared.
const fs::path SOURCE = ZIRU_SOURCE_DIR;
const fs::path BUILD = fs::path(ZIRU_BIN_DIR).parent_path();
constexpr const char* PICTURE_DIRS[] = {"data/icons", "docs/pictures"};

std::set<std::string> pictures(const fs::path& root) {
    std::set<std::string> names;
    for (const char* dir : PICTURE_DIRS) {
        // A missing directory counts as holding no pictures; iterating over it would throw instead
        // of letting the set comparison report the difference.
        if (!fs::is_directory(root / dir)) continue;
        for (const auto& e : fs::directory_iterator(root / dir)) {
            if (e.path().extension() == ".png") names.insert((fs::path(dir) / e.path().filename()).string());
        }
    }
    return names;
}

TEST(Pictures, TheCommittedPicturesAreWhatTheScriptMakes) {
    progtest::WorkDir out("pictures");
    ASSERT_EQ(plat::runProgram({"bash", (SOURCE / "scripts/make-pictures.sh").string(), BUILD.string(),
                                out.path().string()}),
              0);
    const std::set<std::string> made = pictures(out.path());
    EXPECT_EQ(pictures(SOURCE), made) << "the set of pictures differs; make them again with scripts/make-pictures.sh";
    for (const std::string& name : made) {
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message, which
        // EXPECT_EQ would print.
        EXPECT_TRUE(testsupport::readBytes(SOURCE / name) == testsupport::readBytes(out.path() / name))
            << name << " differs from what the script makes; make the pictures again with scripts/make-pictures.sh";
    }
}

}  // namespace
