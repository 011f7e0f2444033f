// The lock of the lists and the write-back's refusal of a list the reader would not read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/textfile.h"
#include "support/temp_dir.h"
#include "toolbox/list_editor.h"
#include "toolbox/list_files.h"
#include "toolbox/list_records.h"

namespace {

using testsupport::TempDir;

// One holder per working directory, across processes; free again when the holder ends.
TEST(ListLock, OneHolderAtATime) {
    TempDir dir("list-lock", TempDir::Current::Yes);
    {
        const std::optional<toolbox::ListLock> held = toolbox::ListLock::take();
        ASSERT_TRUE(held);
        EXPECT_FALSE(toolbox::ListLock::take()) << "a second take in the same directory";
        const pid_t pid = fork();
        if (pid == 0) _exit(toolbox::ListLock::take() ? 1 : 0);
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process is refused";
    }
    EXPECT_TRUE(toolbox::ListLock::take()) << "free after the holder ends";
}

// A list that would grow beyond what the reader takes is refused, and the old list stays.
TEST(WriteBack, AListTheReaderWouldRefuseIsNotWritten) {
    TempDir dir;
    const std::string path = dir.file("ziru.ort");
    testsupport::writeBytes(path, "Wien -16.37 48.21 1 2\r\n");
    const std::optional<std::string> line =
        toolbox::laidOutRecord(toolbox::ListMode::Places, {"Ab", {"1", "2", "1", "2"}});
    ASSERT_TRUE(line.has_value());
    const size_t records = plat::MAX_TEXT_FILE_BYTES / (line->size() + 2) + 1;  // + CR LF
    const std::vector<std::string> edited(records, *line);
    std::string error;
    EXPECT_FALSE(toolbox::writeBack(path, toolbox::ListMode::Places, edited, &error));
    EXPECT_NE(error.find("zu groß"), std::string::npos) << error;
    EXPECT_EQ(testsupport::readBytes(path), "Wien -16.37 48.21 1 2\r\n");
    const std::vector<std::string> fewer(records / 2, *line);
    EXPECT_TRUE(toolbox::writeBack(path, toolbox::ListMode::Places, fewer, &error)) << error;
    EXPECT_EQ(plat::readTextLines(path)->size(), fewer.size());
}

}  // namespace
