#pragma once
// The header of the console's instance property request, which the
// dispatcher reads and every instance setter works on.

#include <cstddef>
#include <cstdint>

class EvGuiAudit;

// The longest instance name a request may carry; the setters' instance-name
// buffer holds it with its NUL.
constexpr size_t kInstanceNameMax = 1023;

// The entity of one request: Halvorn (0 becomes 2), client, agent type,
// instance (0: still to be created) and the Oracle selector flag, then the
// text of item 8528.
struct SetInstancePropertiesHeaderItem {
    uint32_t halvornId = 0;
    uint32_t clientId = 0;
    uint32_t appTypeId = 0;
    uint32_t instanceId = 0;
    uint32_t selectorFlag = 0;
    char extraText[2048] = {};
};

// Adds the audit parameters naming the header's client and agent type and the
// instance.
void addInstanceAuditNames(EvGuiAudit& audit, const SetInstancePropertiesHeaderItem& header, const char* instanceName);
