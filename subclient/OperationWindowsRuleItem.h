#pragma once
// One operation-window rule as the legacy protocol carries it (item 7156):
// 5,456 bytes in host byte order, every number unsigned 32-bit, every text
// NUL-terminated. The name texts from `entityName1` on are filled in replies
// only.

#include <cstdint>

struct OperationWindowsRuleItem {
    uint32_t halvornId;
    uint32_t schedulePolicyId;
    uint32_t clientGroupId;
    uint32_t clientId;
    uint32_t appTypeId;  // 1000 with a Halvorn id: a rule of the whole Halvorn
    uint32_t instanceId;
    uint32_t backupsetId;
    uint32_t subclientId;
    uint32_t ruleId;
    uint32_t opType;      // the operations the rule governs, one bit each
    uint32_t daysOfWeek;  // bit d for day d
    uint32_t doNotRunStart;
    uint32_t doNotRunEnd;
    uint32_t startTime;  // seconds after midnight
    uint32_t endTime;
    uint32_t intervalValue;
    uint32_t weeksOfMonth;
    uint32_t firstRuleFlag;
    uint32_t flags;
    char ruleName[1024];
    uint32_t level;  // OperationWindowLevel
    char entityName1[512];
    char entityName2[512];
    char entityName3[1024];
    char entityName4[512];
    char entityName5[256];
    char entityName6[1024];
    char entityName7[256];
    char entityName8[256];
};
static_assert(sizeof(OperationWindowsRuleItem) == 5456, "the record's size on the wire");

// The entity a rule belongs to.
enum OperationWindowLevel : uint32_t {
    kRuleOfHalvorn = 0,
    kRuleOfClientGroup = 1,
    kRuleOfClient = 2,
    kRuleOfAgent = 3,
    kRuleOfInstance = 4,
    kRuleOfBackupSet = 5,
    kRuleOfSubclient = 6,
    kRuleOfSchedulePolicy = 7,
    kRuleOfNoEntity = 8,
};
