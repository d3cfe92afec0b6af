#include "platform/base/SharedTextBlock.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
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

HandOverNames names() { return handOverNames(HandOverOperation::ManualDiscovery); }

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
    EXPECT_TRUE(log.contains("Error: Failed to open shared memory[" + names().sharedMemory + "]"));
}

// The names carry the platform focus: a reply handled by a process of
// another installation on the machine does not reach this one's requester.
TEST_F(HandOverTest, AnotherInstallationDoesNotTakeTheReply) {
    const std::string focus = KZPI_Focus::getFocus();
    const auto ofOtherInstallation = [&](HandOverOperation operation) {
        KZPI_Focus::setFocus((focus + "-other").c_str());
        HandOverNames other = handOverNames(operation);
        KZPI_Focus::setFocus(focus.c_str());
        return other;
    };
    Interprocess requester, writer;
    requester.responseEvent = std::make_unique<FXNamedEvent>(names().responseEvent, 2);
    ASSERT_TRUE(requester.responseEvent->valid());
    const HandOverNames other = ofOtherInstallation(HandOverOperation::ManualDiscovery);
    std::string text = "<other />";
    EvLogCapture log;
    EXPECT_FALSE(SynchronizeDataBetweenProcesses("writer", writer, other.responseEvent, other.sharedMemory,
                                                 other.confirmEvent, &text, nullptr, nullptr));
    EXPECT_TRUE(log.contains("the reply is dropped."));
    EXPECT_EQ(requester.responseEvent->WaitForSet(0), FXNamedEvent::kTimedOut);
    for (HandOverOperation operation : {HandOverOperation::ManualDiscovery, HandOverOperation::RestoreDestinations,
                                        HandOverOperation::TemplateRefresh, HandOverOperation::InventoryBrowse,
                                        HandOverOperation::InventoryPreview}) {
        const HandOverNames own = handOverNames(operation), others = ofOtherInstallation(operation);
        EXPECT_NE(own.responseEvent, others.responseEvent);
        EXPECT_NE(own.sharedMemory, others.sharedMemory);
        EXPECT_NE(own.confirmEvent, others.confirmEvent);
    }
}

// The reader keeps to the block it mapped: a length word that disagrees with
// the size is refused, and a text without its NUL ends at the block's end.
TEST(SharedTextBlock, TheReaderRefusesABlockThatDisagreesWithItsSize) {
    // Named for this process: the same program may run beside it.
    const std::string name = "/appmgr_block_test_" + std::to_string(getpid());
    SharedTextBlock block;
    std::string error, text = "abc";
    ASSERT_TRUE(block.write(name, {&text, nullptr, &text}, error)) << error;
    std::string first, second;
    long size = 0;
    ASSERT_TRUE(SharedTextBlock::read(name, {&first, &second}, error, &size)) << error;
    EXPECT_EQ(size, 28 + 4 + 4);
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(second, "abc");
    EXPECT_FALSE(SharedTextBlock::exists(name));

    // Blocks written by hand: a wrong length word, and a last text without its NUL.
    auto handWritten = [&name](uint32_t word, const std::string& bytes) {
        const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block = std::string(reinterpret_cast<const char*>(&word), 4) + bytes;
        ASSERT_EQ(write(fd, block.data(), block.size()), static_cast<ssize_t>(block.size()));
        close(fd);
    };
    handWritten(100, "abcd");
    first = "kept";
    EXPECT_FALSE(SharedTextBlock::read(name, {&first}, error));
    EXPECT_NE(error.find("disagrees with its size"), std::string::npos) << error;
    EXPECT_EQ(first, "kept");
    handWritten(8, "abcd");
    EXPECT_TRUE(SharedTextBlock::read(name, {&first, &second}, error)) << error;
    EXPECT_EQ(first, "abcd");
    EXPECT_EQ(second, "");
}

}  // namespace hand_over_test
