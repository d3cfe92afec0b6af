/*
 * Checks getArchFileByTime against four files seeded straight into archFile and archFileCopy.
 * SetUp inserts the rows after the base fixture has prepared the database, and one table-driven
 * test turns each case into an argument record, calls the lookup and compares the status and the
 * record found. The expected ids, times and policies are read off those seeded rows, so a change
 * to the seed changes the table too.
 */
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/services/ArchiveFileByTime.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace archive_file_by_time_test {

// Subclient 60's index files: 1 (job 11, time 100, copy 5 aged), 2 (job 12,
// time 200, copy 5), 3 (job 13, time 300, copy 6); file 4 is a data file.
class ArchiveFileByTimeTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO archFile (id, halvornId, appId, jobId, archGroupId, fileType, cTime) VALUES "
            "(1, 2, 60, 11, 7, 2, 100), (2, 2, 60, 12, 7, 2, 200), (3, 2, 60, 13, 8, 2, 300), "
            "(4, 2, 60, 14, 7, 1, 400)");
        // The 256 in flags sets file 1 apart from the others. Without it the oldest index would be
        // file 1 at time 100, and job 11 would have an answer.
        sql("INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid, flags) VALUES "
            "(1, 2, 5, 1, 256), (2, 2, 5, 1, 0), (3, 2, 6, 1, 0), (4, 2, 5, 1, 0)");
    }
};

TEST_F(ArchiveFileByTimeTest, TheWordsNarrowTheFilesAndTheFirstFlagPicksTheNewestOrTheOldest) {
    const struct {
        const char* name;
        int64_t jobId, fileType, time;
        int32_t copyId, newest;
        int status;
        int64_t fileId, fileTime, policy;
    } cases[] = {
        {"the newest index", 0, 2, 0, -1, 1, 0, 3, 300, 8},
        {"the oldest usable index", 0, 2, 0, -1, 0, 0, 2, 200, 7},
        {"at or before a time", 0, 2, 250, -1, 1, 0, 2, 200, 7},
        {"of one job", 12, 2, 0, -1, 1, 0, 2, 200, 7},
        {"on one copy", 0, 2, 0, 5, 1, 0, 2, 200, 7},
        {"a data file", 0, 1, 0, -1, 1, 0, 4, 400, 7},
        {"only an aged copy", 11, 2, 0, -1, 1, ArchiveManagerOQ::kNoArchiveFile, 0, 0, 0},
    };
    // A zero job or time and a copy of -1 leave that word out of the search. With time 250, file 3
    // at 300 is too late and file 1 is aged, which leaves file 2 at 200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetAfileByTimeArgsOQ_t args;
        args.appId = 60;
        args.jobId = c.jobId;
        args.fileType = c.fileType;
        args.time = c.time;
        args.copyId = c.copyId;
        args.ints[0] = c.newest;
        // A new record for each case keeps file 4 of the data-file case from showing through where
        // the last case expects zeros.
        GetAfileByTimeRetOQ_t found;
        EXPECT_EQ(ArchiveManagerOQ().getArchFileByTime(args, found, nullptr), c.status);
        EXPECT_EQ(found.archiveFile.archFileId, c.fileId);
        EXPECT_EQ(found.archiveFile.createdTime, c.fileTime);
        EXPECT_EQ(found.archGroupId, c.policy);
        if (c.status == 0) {
            EXPECT_EQ(found.archiveFile.appId, 60);
        }
    }
}

}  // namespace archive_file_by_time_test
