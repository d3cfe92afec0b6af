#pragma once
// The power management of client groups: the groups' settings
// (APP_ComponentProp) and the media manager's power-managed hosts
// (MMPowerMgmtHost).

#include <optional>
#include <string>
#include <utility>
#include <vector>

class DBtran;

namespace PowerManagementRows {

// The current number value of the component's property; nullopt when none
// is stored. 0 or the database's code.
long componentNumber(int componentType, int componentId, int propertyTypeId, std::optional<long long>& value,
                     DBtran* tran);

// A power-managed host: its client id and whether its management is enabled.
using Host = std::pair<int, int>;
// The hosts without `excludedFlags` among the members of the client group.
long hostsOfGroup(long long excludedFlags, int clientGroupId, std::vector<Host>& hosts);
// The hosts without `excludedFlags` among the listed client ids.
long hostsListed(long long excludedFlags, const std::vector<int>& clientIds, std::vector<Host>& hosts);

}  // namespace PowerManagementRows
