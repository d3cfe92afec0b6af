#pragma once
// The file-group and file records of the SQL Server pages (items 15265 and
// 15264) as the agent library lists them; a page adds its owner fields.

#include "agents/sqlserver/SqlPageRecord.h"
#include "platform/services/DatabaseAgentRecords.h"

#include <cstddef>
#include <cstdint>

namespace sql_records {

constexpr size_t kNameWidth = 1024;
constexpr size_t kFileGroupRecordSize = 1288, kFileGroupNameOffset = 8;
constexpr size_t kFileRecordSize = 2324, kFileFirstTextOffset = 20, kFileSecondTextOffset = 1044;

// The group's number at 0 and its name at 8.
inline SqlPageRecord fileGroupRecord(const SqlFileGroup& group) {
    SqlPageRecord record(kFileGroupRecordSize);
    record.number(0, static_cast<uint32_t>(group.fileGroupId))
        .text(kFileGroupNameOffset, kNameWidth, group.fileGroupName);
    return record;
}

// The file's four numbers from 0, its physical name at 20 and its logical name at 1044.
inline SqlPageRecord fileRecord(const SqlDbFile& file) {
    SqlPageRecord record(kFileRecordSize);
    for (size_t i = 0; i < 4; ++i) record.number(i * 4, static_cast<uint32_t>(file.values[i]));
    record.text(kFileFirstTextOffset, kNameWidth, file.physicalName)
        .text(kFileSecondTextOffset, kNameWidth, file.logicalName);
    return record;
}

}  // namespace sql_records
