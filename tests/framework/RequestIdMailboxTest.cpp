/*
 * Passes a request id between AppMgrShmUtil objects through a System V shared memory segment, and
 * checks that a read takes the id and removes the segment. The segment's key comes from a file in
 * the temporary folder, which the fixture points to its own directory through a settings file. Two
 * later tests put a foreign or undersized segment under the same key before the mailbox is used,
 * and check that it is refused.
 */
#include "framework/RequestIdMailbox.h"

#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <thread>

class RequestIdMailboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousFile = KZPlatformInfo::settingsFile();
        writeSettings("[Base]\ndOMBRELTEMPDIR = " + m_dir.path().string() + "\n");
    }
    void TearDown() override {
        // Runs while the test's settings still apply, because the key file is looked up in the
        // folder they name.
        AppMgrShmUtil().getAPIRequest();  // removes a segment a failed test left
        KZPlatformInfo::setSettingsFile(m_previousFile);
    }
    void writeSettings(const std::string& text) {
        const std::string file = m_dir.file("platform.ini");
        std::ofstream(file) << text;
        KZPlatformInfo::setSettingsFile(file);
    }

    TempDir m_dir;
    std::string m_previousFile;
};

TEST_F(RequestIdMailboxTest, WriteThenReadOnOneThread) {
    AppMgrShmUtil writer;
    ASSERT_TRUE(writer.setAPIRequest(4711));
    AppMgrShmUtil reader;
    EXPECT_EQ(reader.getAPIRequest(), 4711u);
    EXPECT_EQ(reader.getAPIRequest(), 0u) << "the segment was removed";

    const std::string keyFile = AppMgrShmUtil::keyFilePath();
    // rfind with start 0 can match at the front alone, so this is a prefix test; the part after
    // the last underscore is left open.
    EXPECT_EQ(
        keyFile.rfind(m_dir.path().string() + "/APPMGR_CLOUD_COMM_SHARED_MEMORY_" + std::to_string(getpid()) + "_", 0),
        0u)
        << keyFile;
    struct stat status {};
    ASSERT_EQ(stat(keyFile.c_str(), &status), 0) << "the key file outlives the mailbox";
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(RequestIdMailboxTest, SecondWriteOverwritesAndOnlyLow32BitsTravel) {
    AppMgrShmUtil writer;
    ASSERT_TRUE(writer.setAPIRequest(1));
    AppMgrShmUtil other;
    // 2^32 + 5 is 4294967301, whose low 32 bits are 5.
    ASSERT_TRUE(other.setAPIRequest((1ul << 32) + 5));
    EXPECT_EQ(AppMgrShmUtil().getAPIRequest(), 5u);
}

TEST_F(RequestIdMailboxTest, EachThreadHasItsOwnMailbox) {
    ASSERT_TRUE(AppMgrShmUtil().setAPIRequest(77));
    unsigned long seenElsewhere = 1;
    unsigned long ownOfOther = 0;
    std::thread other([&] {
        seenElsewhere = AppMgrShmUtil().getAPIRequest();
        AppMgrShmUtil().setAPIRequest(88);
        ownOfOther = AppMgrShmUtil().getAPIRequest();
    });
    other.join();
    EXPECT_EQ(seenElsewhere, 0u);
    EXPECT_EQ(ownOfOther, 88u);
    EXPECT_EQ(AppMgrShmUtil().getAPIRequest(), 77u);
}

namespace request_id_mailbox_test {

int mappedSegments() {
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    // Linux lists an attached System V segment in the maps as /SYSV followed by its key, so each
    // such line is one mapping.
    for (std::string line; std::getline(maps, line);) count += line.find("SYSV") != std::string::npos;
    return count;
}

TEST_F(RequestIdMailboxTest, MappingsDoNotPileUp) {
    const int before = mappedSegments();
    AppMgrShmUtil reused;
    // Each round's read removes the segment, so the reused object has to attach to a new one in
    // the next round. It may keep one mapping of its own, hence the limit of before + 1; a leak
    // per round would add some 200.
    for (unsigned long id = 1; id <= 200; ++id) {
        ASSERT_TRUE(AppMgrShmUtil().setAPIRequest(id));
        ASSERT_TRUE(reused.setAPIRequest(id + 1));
        ASSERT_EQ(AppMgrShmUtil().getAPIRequest(), id + 1);
    }
    EXPECT_LE(mappedSegments(), before + 1);
}

TEST_F(RequestIdMailboxTest, ReadWithoutMailboxLogsAndGivesZero) {
    EvLogCapture capture;
    EXPECT_EQ(AppMgrShmUtil().getAPIRequest(), 0u);
    EXPECT_TRUE(capture.contains("to read the AppMgr request id. Error Code ="));
}

TEST_F(RequestIdMailboxTest, MissingFolderFailsAfterTheAttempts) {
    writeSettings("[Base]\ndOMBRELTEMPDIR = " + m_dir.file("missing") + "\n");
    EvLogCapture capture;
    EXPECT_FALSE(AppMgrShmUtil().setAPIRequest(3));
    EXPECT_TRUE(capture.contains("Shared memory key creation failed. -1, 2, 0"));
}

TEST_F(RequestIdMailboxTest, SegmentOfAnotherUserIsNotUsed) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs to hand a segment to another user";
    }
    const std::string keyFile = AppMgrShmUtil::keyFilePath();
    // ftok needs an existing file, since it builds the key from the file's inode and device
    // numbers.
    std::ofstream(keyFile).close();
    // ftok uses the low 8 bits of its second argument, here 0xFA.
    const key_t key = ftok(keyFile.c_str(), 0xFEFA);
    const int id = shmget(key, 4, IPC_CREAT | IPC_EXCL | 0666);
    ASSERT_GE(id, 0);
    struct shmid_ds status {};
    ASSERT_EQ(shmctl(id, IPC_STAT, &status), 0);
    // Mode 0666 lets any user attach, so the mailbox's failure comes from the segment's owner and
    // not from its permissions.
    status.shm_perm.uid = 65534;
    ASSERT_EQ(shmctl(id, IPC_SET, &status), 0);

    EvLogCapture capture;
    EXPECT_FALSE(AppMgrShmUtil().setAPIRequest(9)) << "the identifier was not stored";
    EXPECT_TRUE(capture.contains("Failed to open shared memory"));
    EXPECT_EQ(AppMgrShmUtil().getAPIRequest(), 0u);
    // A System V segment stays until it is removed, and the mailbox has not taken this one.
    shmctl(id, IPC_RMID, nullptr);
}

TEST_F(RequestIdMailboxTest, SegmentTooSmallForTheIdentifierFails) {
    const std::string keyFile = AppMgrShmUtil::keyFilePath();
    std::ofstream(keyFile).close();
    const key_t key = ftok(keyFile.c_str(), 0xFEFA);
    // shmget fails when it asks for more bytes than an existing segment has; the 32-bit id needs 4
    // and this one was made with 1.
    const int id = shmget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_GE(id, 0);

    EvLogCapture capture;
    EXPECT_FALSE(AppMgrShmUtil().setAPIRequest(9));
    EXPECT_TRUE(capture.contains("Failed to open shared memory"));
    shmctl(id, IPC_RMID, nullptr);
}

TEST_F(RequestIdMailboxTest, CloudIdentifierStubsOfTheLoader) {
    EXPECT_EQ(setAppMgrCloudReqID(12), 1);
    EXPECT_EQ(getAppMgrCloudReqID(), 0u);
}

}  // namespace request_id_mailbox_test
