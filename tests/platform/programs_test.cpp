// Programs and files: splitting command lines without a shell, running programs, looking files
// up in the current directory and along PATH, rename and delete.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "platform/programs.h"
#include "platform/textfile.h"
#include "support/temp_dir.h"

namespace {

using testsupport::TempDir;
using testsupport::writeBytes;
using Words = std::vector<std::string>;

TEST(SplitWords, BlanksAndQuotes) {
    struct Case {
        const char* line;
        Words words;
    } cases[] = {
        {"lpr", {"lpr"}},
        {"  lpr   -P  kueche ", {"lpr", "-P", "kueche"}},
        {"a\tb", {"a", "b"}},
        {"", {}},
        {"   ", {}},
        {"xdg-open \"Mein Ordner/1Jahr.txt\"", {"xdg-open", "Mein Ordner/1Jahr.txt"}},
        {"editor 'it''s'", {"editor", "its"}},
        {"say \"it's\" 'a \"b\"'", {"say", "it's", "a \"b\""}},
        {"a\"b c\"d", {"ab cd"}},
        {"x \"\" y ''", {"x", "", "y", ""}},
        {"open \"unclosed quote", {"open", "unclosed quote"}},
        {"rm -rf $HOME; echo `id` | cat *", {"rm", "-rf", "$HOME;", "echo", "`id`", "|", "cat", "*"}},
        {"back\\ slash", {"back\\", "slash"}},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::splitWords(c.line), c.words) << c.line;
}

TEST(RunProgram, ExitStatusOrMinusOneWhenItCannotStart) {
    EXPECT_EQ(plat::runProgram({"true"}), 0);
    EXPECT_EQ(plat::runProgram({"false"}), 1);
    EXPECT_EQ(plat::runProgram({"sh", "-c", "exit 7"}), 7);
    EXPECT_EQ(plat::runProgram({"sh", "-c", "kill -9 $$"}), 128 + 9);
    EXPECT_EQ(plat::runProgram({"zyklora-no-such-program"}), -1);
    EXPECT_EQ(plat::runProgram({"/nonexistent/dir/editor", "ziru.ort"}), -1);
    EXPECT_EQ(plat::runProgram({}), -1);
    EXPECT_EQ(plat::runProgram({""}), -1);
}

TEST(RunProgram, ArgumentsReachTheProgramUntouched) {
    TempDir dir;
    const std::string out = dir.file("out");
    const std::string tricky = "a b; $(touch " + dir.file("pwned").string() + ") 'q' \"d\" *";
    ASSERT_EQ(plat::runProgram({"sh", "-c", "printf '%s' \"$1\" > \"$2\"", "sh", tricky, out}), 0);
    EXPECT_EQ(testsupport::readBytes(out), tricky);
    EXPECT_FALSE(plat::fileExists(dir.file("pwned")));
}

class InDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(oldCwd_, sizeof oldCwd_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
    }
    void TearDown() override {
        ASSERT_EQ(chdir(oldCwd_), 0);
        setenv("PATH", oldPath_.c_str(), 1);
    }
    TempDir dir_;
    char oldCwd_[4096]{};
    std::string oldPath_;
};

TEST_F(InDirectory, FindFileLooksInTheCurrentDirectoryFirstThenAlongPath) {
    ASSERT_EQ(mkdir("bin1", 0755), 0);
    ASSERT_EQ(mkdir("bin2", 0755), 0);
    writeBytes("bin1/tool", "");
    writeBytes("bin2/tool", "");
    writeBytes("bin2/other", "");
    setenv("PATH", (dir_.path().string() + "/bin1:" + dir_.path().string() + "/bin2").c_str(), 1);
    EXPECT_EQ(plat::findFile("tool"), dir_.path().string() + "/bin1/tool");
    EXPECT_EQ(plat::findFile("other"), dir_.path().string() + "/bin2/other");
    EXPECT_EQ(plat::findFile("missing"), "");
    EXPECT_EQ(plat::findFile(""), "");

    writeBytes("tool", "");
    EXPECT_EQ(plat::findFile("tool"), "tool");  // the current directory wins
    EXPECT_EQ(plat::findFile("bin2/other"), "bin2/other");
    EXPECT_EQ(plat::findFile("bin1/other"), "");
    ASSERT_EQ(mkdir("bin1/sub", 0755), 0);
    EXPECT_EQ(plat::findFile("sub"), "");  // directories are not files

    setenv("PATH", ":/nonexistent", 1);  // an empty entry is the current directory
    ASSERT_TRUE(plat::deleteFile("tool"));
    writeBytes("direvu.exe", "");
    EXPECT_EQ(plat::findFile("direvu.exe"), "direvu.exe");
}

TEST_F(InDirectory, RenameAndDelete) {
    writeBytes("ziru.exe", "zeiten");
    writeBytes("v.ey", "sterne");
    ASSERT_TRUE(plat::renameFile("ziru.exe", "v.ex"));
    ASSERT_TRUE(plat::renameFile("v.ey", "ziru.exe"));
    EXPECT_EQ(testsupport::readBytes("ziru.exe"), "sterne");
    EXPECT_EQ(testsupport::readBytes("v.ex"), "zeiten");
    EXPECT_FALSE(plat::renameFile("v.ey", "v.ez"));
    EXPECT_TRUE(plat::deleteFile("v.ex"));
    EXPECT_FALSE(plat::deleteFile("v.ex"));
    EXPECT_FALSE(plat::fileExists("v.ex"));
}

}  // namespace
