/*
 * Runs shared memory segments through creation, lookup and deletion, and checks the thread number
 * that goes with them. A segment is found by its key, and both creating and opening give a mapped
 * address and a handle, with the reason for a failure in an error argument. Segments outlive the
 * process that made them, so each test removes its own.
 */
#include "platform/base/KZSharedMemUtil.h"
#include "platform/thread/KzThread.h"

#include <gtest/gtest.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <thread>

namespace kz_shared_mem_util_test {

// Puts the low 16 bits of the process number in the middle of the key and the salt in the lowest
// byte, so that tests running side by side do not meet. Process 0x1234 with salt 1 gives
// 0x5A123401; a salt must stay below 256.
int testKey(int salt) { return 0x5A000000 | ((getpid() & 0xFFFF) << 8) | salt; }

TEST(KZSharedMemUtilTest, CreateOpenDelete) {
    KZSharedMemUtil util;
    const int key = testKey(1);
    int handle = -1;
    int error = -1;
    char* created = util.createSharedMemory(key, handle, 16, error);
    ASSERT_NE(created, nullptr) << error;
    EXPECT_EQ(error, 0);
    std::memcpy(created, "mailbox", 8);

    EXPECT_EQ(util.createSharedMemory(key, handle, 16, error), nullptr);
    EXPECT_EQ(error, KZSharedMemUtil::kAlreadyExists);

    int opened = -1;
    char* again = util.getSharedMemory(key, error, &opened, 16);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(opened, handle);
    EXPECT_STREQ(again, "mailbox");
    // The segment was created with 16 bytes, so asking for 17 is refused, while the same size
    // opened it above.
    EXPECT_EQ(util.getSharedMemory(key, error, nullptr, 17), nullptr) << "smaller than asked";
    EXPECT_EQ(error, EINVAL);

    EXPECT_TRUE(util.deleteSharedMemory(again, error, opened));
    // The first mapping is separate from the one passed to the deletion and is detached by hand; a
    // removed segment's memory lasts until its last mapping is gone.
    shmdt(created);
    EXPECT_EQ(util.getSharedMemory(key, error), nullptr);
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(util.deleteSharedMemory(nullptr, error, opened));
}

TEST(KZSharedMemUtilTest, RefusesPrivateKeyAndBadSize) {
    KZSharedMemUtil util;
    int handle = 0;
    int error = 0;
    // IPC_PRIVATE makes a new segment at each use, so nobody could find it again by key.
    EXPECT_EQ(util.createSharedMemory(IPC_PRIVATE, handle, 4, error), nullptr);
    EXPECT_EQ(error, EINVAL);
    EXPECT_EQ(util.createSharedMemory(testKey(2), handle, 0, error), nullptr);
    EXPECT_EQ(util.getSharedMemory(IPC_PRIVATE, error), nullptr);
}

TEST(KZSharedMemUtilTest, SegmentsAreOnlyForTheServersUser) {
    const int key = testKey(3);
    const int id = shmget(key, 4, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_GE(id, 0);
    struct shmid_ds status {};
    ASSERT_EQ(shmctl(id, IPC_STAT, &status), 0);
    EXPECT_EQ(status.shm_perm.mode & 0777, 0600u);
    // Only root can give the segment to another user. Root can normally attach in spite of the
    // mode, so EACCES shows that the owner is compared as well.
    if (geteuid() == 0) {
        status.shm_perm.uid = 65534;
        ASSERT_EQ(shmctl(id, IPC_SET, &status), 0);
        KZSharedMemUtil util;
        int error = 0;
        EXPECT_EQ(util.getSharedMemory(key, error), nullptr);
        EXPECT_EQ(error, EACCES);
    }
    shmctl(id, IPC_RMID, nullptr);
}

TEST(KZSharedMemUtilTest, ThreadNumberIsTheKernelTaskId) {
    // On Linux the first thread's task number equals the process number, and other threads have
    // their own.
    EXPECT_EQ(KzThread::getCurrentThreadID(), static_cast<unsigned long>(getpid())) << "main thread";
    unsigned long other = 0;
    std::thread([&] { other = KzThread::getCurrentThreadID(); }).join();
    EXPECT_NE(other, KzThread::getCurrentThreadID());
}

}  // namespace kz_shared_mem_util_test
