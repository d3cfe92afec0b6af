#pragma once
// The media manager's power-managed hosts (MMPowerMgmtHost) of client groups.

#include <string>
#include <utility>
#include <vector>

namespace PowerManagementRows {

// A power-managed host: its client id and whether its management is enabled.
using Host = std::pair<int, int>;
// The hosts without `excludedFlags` among the members of the client group.
long hostsOfGroup(long long excludedFlags, int clientGroupId, std::vector<Host>& hosts);
// The hosts without `excludedFlags` among the listed client ids.
long hostsListed(long long excludedFlags, const std::vector<int>& clientIds, std::vector<Host>& hosts);

}  // namespace PowerManagementRows
