#pragma once
// The copy condition the backup catalogue's queries share.

#include <cstdint>
#include <string>

namespace sql_catalogue {

// A data archive file of the backup (the FROM part names it `a`) held by a
// valid, unaged copy that is not transitive, on copy ?4 of the file's own
// storage policy (-1: its default copy); any copy when ?4 is 0.
inline std::string copyHeld(const std::string& files, const std::string& ofBackup) {
    return "(?4 = 0 OR EXISTS (SELECT 1 FROM " + files +
           " JOIN archFileCopy c ON c.archFileId = a.id AND c.halvornId = a.halvornId"
           " JOIN archGroupCopy g ON g.id = c.archCopyId AND g.archGroupId = a.archGroupId WHERE " +
           ofBackup +
           " AND a.fileType = 1 AND c.isValid > 0 AND (c.flags & 256) = 0 AND g.type <> 5"
           " AND (g.copy = ?4 OR (?4 = -1 AND g.id IN (SELECT defaultCopy FROM archGroup)))))";
}

// The copy precedence as the signed 32-bit number it stands for.
inline int64_t precedence(unsigned long value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

}  // namespace sql_catalogue
