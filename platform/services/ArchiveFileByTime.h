#pragma once
// The archive manager's query of an archive file by time and its answer.

#include <cstdint>

// An archive file as the archive manager names it.
struct ArchiveFileIdMsg_t {
    int64_t archFileId = 0;
    int64_t halvornId = 0;
    int64_t appId = 0;
    int64_t jobId = 0;
    int64_t createdTime = 0;  // Unix seconds
};

// The archive file of a subclient found by its type and time.
struct GetAfileByTimeArgsOQ_t {
    int64_t appId = 0;
    int64_t jobId = 0;     // 0: any job
    int64_t fileType = 0;  // set by the caller: 1 data, 2 index
    int64_t time = 0;      // set by the caller: created at or before (0: any time)
    int64_t value5 = 0;
    int32_t copyId = -1;             // a copy holding the file valid (-1: any copy)
    int32_t ints[4] = {0, 1, 0, 0};  // ints[0]: 1 the newest file, 0 the oldest
};

struct GetAfileByTimeRetOQ_t {
    ArchiveFileIdMsg_t archiveFile;
    int64_t archGroupId = 0;  // the storage policy the file was written to
};
