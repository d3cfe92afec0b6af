#pragma once
// The types this folder's handler declarations name.

#include <cstdint>

class ClientProperties;
class DBtran;
class EvAlertEx;
class EvGuiAudit;
class EvMessageContainer;
namespace EVGui {
class DeDuplicationProperty;
class RightManagementService;
class ThrottleJobOption;
}  // namespace EVGui
