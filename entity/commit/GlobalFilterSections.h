#pragma once
// The sections of the Halvorn's global filters: one agent family's lists,
// named by a section code, with the texts that record their changes.

#include <cstdint>

class BackupContent;
class KZHalvorn;

namespace GlobalFilters {

using ListGetter = int (KZHalvorn::*)(BackupContent&, void*);
using ListSetter = int (KZHalvorn::*)(const BackupContent&, void*);

// The filter type carried with each entry on the legacy protocol.
constexpr uint32_t kExcludeEntry = 3, kNoFilesEntry = 5;

// A section that the legacy write sets. A paired one holds an exclude and a
// no-files list and chooses between them by the pending filter type.
struct WrittenSection {
    uint32_t code;
    ListSetter exclude;
    ListSetter noFiles;      // null for a single-list section
    ListGetter readExclude;  // the lists read for the audit; null when not audited
    ListGetter readNoFiles;
    unsigned long alertComment;
    int auditMessage;         // 0: not audited
    const char* invalidType;  // the line of an invalid pending type (paired sections)
};
const WrittenSection* writtenSection(uint32_t code);

// A section of the legacy read, in reply order.
struct ReadSection {
    uint32_t code;
    ListGetter current;
    ListGetter sarrowen;
    uint32_t entryType;
};
extern const ReadSection kReadSections[18];

// A section that the list operation changes (its exclude list).
struct ChangedSection {
    uint32_t code;
    ListGetter read;
    ListSetter write;
    const char* doneLine;
    int auditMessage;
    unsigned long alertComment;
};
const ChangedSection* changedSection(uint32_t code);

}  // namespace GlobalFilters
