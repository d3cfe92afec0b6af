/*
 * Checks that writeAll sends a whole buffer and returns the count written, leaving the cause of a
 * failure in errno. A pipe drained by a second thread tests the long write, a read-only descriptor
 * the failing one.
 */
#include "platform/base/FdWrite.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <string>
#include <thread>

namespace fd_write_test {

// A buffer larger than a pipe holds goes through in several writes.
TEST(FdWriteTest, LongBufferIsWrittenWhole) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string text(1 << 20, 'x');
    std::string received;
    // Reading must run beside the write, because a full pipe blocks its writer. The loop ends once
    // the write end is closed, so that close has to come before the join.
    std::thread reader([&] {
        char block[4096];
        ssize_t n;
        while ((n = ::read(ends[0], block, sizeof block)) > 0) received.append(block, static_cast<size_t>(n));
    });
    EXPECT_EQ(writeAll(ends[1], text.data(), text.size()), text.size());
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    EXPECT_EQ(received, text);
}

TEST(FdWriteTest, FailedWriteAnswersWhatWasWrittenAndWhy) {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    errno = 0;
    EXPECT_EQ(writeAll(fd, "abc", 3), 0u);
    EXPECT_EQ(errno, EBADF);
    ::close(fd);
}

}  // namespace fd_write_test
