#include "platform/base/SharedTextBlock.h"
#include "platform/log/EvDebug.h"
#include "tests/support/ServerDb.h"
#include "virtualization/HandOver.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace hand_over_test {

const HandOverNames& names() { return handOverNames(HandOverOperation::ManualDiscovery); }

class HandOverTest : public ServerDbTest {};

// Run only as the second process of the test below: the reply handled
// there is handed over to the first.
TEST_F(HandOverTest, DISABLED_WriterInAnotherProcess) {
    Interprocess record;
    std::string list = "<EVGui_VMEntitySubclientAssociationList />", error = "an error of the access node";
    EXPECT_TRUE(SynchronizeDataBetweenProcesses("writer", record, names().responseEvent, names().sharedMemory,
                                                names().confirmEvent, &list, &error, nullptr));
    EXPECT_FALSE(record.responseEvent);
    EXPECT_FALSE(record.confirmEvent);
}

TEST_F(HandOverTest, AReplyHandledInAnotherProcessReachesTheRequester) {
    Interprocess record;
    record.responseEvent = std::make_unique<FXNamedEvent>(names().responseEvent, 2);
    ASSERT_TRUE(record.responseEvent->valid());
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    std::string filter = "--gtest_filter=HandOverTest.DISABLED_WriterInAnotherProcess";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self, filter.data(), disabled.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self, nullptr, nullptr, argv, environ), 0);
    EXPECT_EQ(record.responseEvent->WaitForSet(60000), FXNamedEvent::kSignalled);
    std::string list = "kept", error = "kept";
    EXPECT_TRUE(QuerySharedData("reader", record, names().sharedMemory, names().confirmEvent, &list, &error, nullptr));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(list, "<EVGui_VMEntitySubclientAssociationList />");
    EXPECT_EQ(error, "an error of the access node");
    record.responseEvent.reset();
    EXPECT_FALSE(SharedTextBlock::exists(names().sharedMemory));
    EXPECT_FALSE(FXNamedEvent::exists(names().confirmEvent));
    EXPECT_FALSE(FXNamedEvent::exists(names().responseEvent));
}

// A reply after its requester gave up finds no response event: it is dropped
// and leaves no block behind for the next request to read.
TEST_F(HandOverTest, ALateReplyChangesNothing) {
    Interprocess record;
    std::string late = "<late />";
    EvLogCapture log;
    EXPECT_FALSE(SynchronizeDataBetweenProcesses("writer", record, names().responseEvent, names().sharedMemory,
                                                 names().confirmEvent, &late, nullptr, nullptr));
    EXPECT_TRUE(log.contains("the reply is dropped."));
    EXPECT_FALSE(SharedTextBlock::exists(names().sharedMemory));
    std::string next = "the next request's own text";
    EXPECT_TRUE(QuerySharedData("reader", record, names().sharedMemory, names().confirmEvent, &next, nullptr, nullptr));
    EXPECT_EQ(next, "the next request's own text");
    EXPECT_TRUE(log.contains("Error: Failed to open shared memory[Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA]"));
}

// The reader keeps to the block it mapped: a length word that disagrees with
// the size is refused, and a text without its NUL ends at the block's end.
TEST(SharedTextBlock, TheReaderRefusesABlockThatDisagreesWithItsSize) {
    SharedTextBlock block;
    std::string error, text = "abc";
    ASSERT_TRUE(block.write("/appmgr_block_test", {&text, nullptr, &text}, error)) << error;
    std::string first, second;
    long size = 0;
    ASSERT_TRUE(SharedTextBlock::read("/appmgr_block_test", {&first, &second}, error, &size)) << error;
    EXPECT_EQ(size, 28 + 4 + 4);
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(second, "abc");
    EXPECT_FALSE(SharedTextBlock::exists("/appmgr_block_test"));

    // Blocks written by hand: a wrong length word, and a last text without its NUL.
    auto handWritten = [](uint32_t word, const std::string& bytes) {
        const int fd = shm_open("/appmgr_block_test", O_RDWR | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block = std::string(reinterpret_cast<const char*>(&word), 4) + bytes;
        ASSERT_EQ(write(fd, block.data(), block.size()), static_cast<ssize_t>(block.size()));
        close(fd);
    };
    handWritten(100, "abcd");
    first = "kept";
    EXPECT_FALSE(SharedTextBlock::read("/appmgr_block_test", {&first}, error));
    EXPECT_NE(error.find("disagrees with its size"), std::string::npos) << error;
    EXPECT_EQ(first, "kept");
    handWritten(8, "abcd");
    EXPECT_TRUE(SharedTextBlock::read("/appmgr_block_test", {&first, &second}, error)) << error;
    EXPECT_EQ(first, "abcd");
    EXPECT_EQ(second, "");
}

}  // namespace hand_over_test
