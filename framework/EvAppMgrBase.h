#pragma once
// What every handler class shares: the reply, the request's lookup context and
// the framework's own members (the framework folder's *Methods.inc files).
// Each handler folder's class derives from it virtually, so that EvAppMgr,
// which derives from them all, holds it once.

#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class BinaryBuffer;
class ClientProperties;
class CYulError;
class DBtable;
class DBtran;
class BlrPairInfo;
class EvAlertEx;
class EvGuiAudit;
class EvMessageContainer;
class FkMessageBase;
class _ClassDef;
class KzCriticalSection;
class KzcBucket;
namespace Kzc {
enum CIPHER : int;
}  // namespace Kzc

enum KZActivityType : unsigned long;
enum eOstrandSurveyStatus : int;
struct PluginSyncInfo;
struct MsgCDRData;
struct MsgVSRefreshTemplates;
struct RefreshOutcome;
class XmlMessageHandler;
struct XmlCall;
class SeenKeys;
struct DataPairConflict;
namespace Api {
class GetSQLRestoreOptionsRequest;
class SQLDbDevicesItem;
class AutoFailoverOpReq;
}  // namespace Api
struct SIM_TimeZoneInfo_t;
namespace App {
enum ListOperationType : int;
class CloudVMPowerManagementInfo;
class GenericEntityResponse;
class GenericResp;
class GetVSCountReq;
class Office365ServiceAccount;
class PerformClientGroupReq;
class PerformClientGroupResp;
class RegistryKeyInfo;
class SCGRuleGroup;
class SQLDatabaseInfo;
class SQLFileGroupInfo;
class SQLFileInfo;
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
class ClientFileInfo;
class DeDuplicationProperty;
class Fk2CellRegReq;
class Fk2RemoveCellRegReq;
class GetBrowseImagesReq;
class GetBrowseInventoryReq;
class PreviewInventoryReq;
class RegistryKeyInfo;
class RightManagementService;
class ROMSPropResp;
class SetBlockLevelReplicationRequest;
class SetPrintConfigurationReq;
class SetApplicationPropertyReq;
class ThrottleJobOption;
}  // namespace EVGui
namespace Jov {
class ConfigurationPolicy;
class DBBaseInstanceStatus;
class EmailAssociation;
class EmailDiscoverInfo;
class EmailDiscoverReq;
class EmailDiscoverResp;
class GetEmailPolicyAssociationReq;
class OracleInstanceStatus;
class PluginConfigResp;
class SAPOracleInstanceStatus;
class SetEmailPolicyAssociationReq;
enum PluginOperation : int;
}  // namespace Jov
namespace KZGui {
class GenericResp;
enum MetricServiceMsgType : int;
}  // namespace KZGui
namespace KZInstallManager {
class Components;
}  // namespace KZInstallManager
namespace KzEntities {
class ProcessingInstructionInfo;
enum EntityType : int;
}  // namespace KzEntities
namespace MediaManager {
class CanDDBMoveRunReq;
}  // namespace MediaManager
namespace Rpt {
class CheckReadinessXmlResp;
}  // namespace Rpt
namespace SQLjOV {
class GetSQLDatabasesDevicesReq;
class GetSQLDatabasesDevicesRsp;
}  // namespace SQLjOV
namespace TMMsg {
class SqlLinkedServer;
}  // namespace TMMsg
namespace UpdatePatches {
class BinaryV11;
}  // namespace UpdatePatches
namespace VQMGui {
class SubclientSRMProperties;
}  // namespace VQMGui
namespace VirtualServer {
class VMSubClientEntity;
}  // namespace VirtualServer

class EvAppMgrBase : public EvReturnData {
public:
    EvAppMgrBase();
    ~EvAppMgrBase() override;

    // Subclient context that the subclient look-ups hand to addFilter.
    uint64_t lookupHalvornId = 0;
    uint64_t lookupSubclientPolicyId = 0;
    int32_t lookupSubclientPolicyAppType = 0;
    // Message id of the failure a handler is about to report.
    uint64_t m_errorMessageId = 0;

#include "EvAppMgrBaseMethods.inc"
};
