#pragma once
// The types this folder's handler declarations name.

#include <vector>

struct DataPairConflict;
class DBtran;
class EvMessageContainer;
struct MsgCDRData;
struct XmlCall;
namespace App {
class GenericResp;
class PerformClientGroupReq;
class PerformClientGroupResp;
class RegistryKeyInfo;
class SCGRuleGroup;
}  // namespace App
namespace EVGui {
class RegistryKeyInfo;
}  // namespace EVGui
