#pragma once
// The records of the older console's snapshot volume unit and workflow
// requests: the get requests' words after the request value, and the name
// items of a unit and of a workflow.

#include <cstdint>
#include <string>

struct MsgGetSnapshotVolumeUnits {
    uint32_t requestValue[2];
    // detail: 0 names only, 1 full properties (2 or more names no unit and is refused)
    uint32_t halvornId, clientId, appType, detail;
};

struct MsgGetWorkflows {
    uint32_t requestValue[2];
    uint32_t unused, clientId, unusedToo, detail;
};

struct SnapshotVolumeUnitNameItem {
    uint32_t unitId = 0;
    std::string name;
};

struct WorkflowNameItem {
    uint32_t workflowId = 0;
    std::string name;
};

// The detail words of the get requests.
constexpr uint32_t kNamesOnly = 0, kFullProperties = 1;
