#pragma once
// The types this folder's handler declarations name.

#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class BlrPairInfo;
class DBtran;
class EvAlertEx;
class FkMessageBase;
class KzCriticalSection;
struct MsgVSRefreshTemplates;
struct PluginSyncInfo;
struct RefreshOutcome;
namespace Api {
class AutoFailoverOpReq;
}  // namespace Api
namespace App {
class CloudVMPowerManagementInfo;
class GetVSCountReq;
class SubClientInfo;
class ValidateVSCredentialsReq;
}  // namespace App
namespace BlockReplication {
class SetBlockReplicationInfoReq;
}  // namespace BlockReplication
namespace Common {
class UserPassword;
}  // namespace Common
namespace EVGui {
class GetBrowseImagesReq;
class GetBrowseInventoryReq;
class PreviewInventoryReq;
class SetApplicationPropertyReq;
class SetBlockLevelReplicationRequest;
}  // namespace EVGui
namespace Jov {
class PluginConfigResp;
enum PluginOperation : int;
}  // namespace Jov
namespace KZGui {
class GenericResp;
}  // namespace KZGui
namespace VirtualServer {
class VMSubClientEntity;
}  // namespace VirtualServer
