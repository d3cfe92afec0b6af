#pragma once
// The types this folder's handler declarations name.

#include <cstdint>
#include <vector>

namespace Jov {
class ConfigurationPolicy;
class DBBaseInstanceStatus;
class OracleInstanceStatus;
class SAPOracleInstanceStatus;
}  // namespace Jov
namespace Rpt {
class CheckReadinessXmlResp;
}  // namespace Rpt
