// The cloud application lookups: the snapshots of an instance's cloud
// databases, the vendors' regions, the region maps of storage copies (read,
// or written with the central-server right), and a client group's cloud VM
// power management with the cloud controllers. The request text comes in
// `xml` and the answer replaces it; a failure before an answer leaves the
// request text where the handler says so.

#include "Db/Proc/AppGetCloudVendorRegions.h"
#include "Db/Proc/AppGetCopyAppRegionMap.h"
#include "Db/Proc/MMGetCloudControllerListForCloudBZ.h"
#include "Db/Proc/archViewCloudSnaps.h"
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_ComponentProp.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DBtable.h"
#include "platform/db/DbConnection.h"
#include "platform/entity/media/MMMiscDB.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "virtualization/VirtualizationHandlers.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kPowerInfoUnreadable = 261;
constexpr unsigned long kPowerInfoText = 0x3E000040;
constexpr int kClientGroupComponent = 8, kPowerManagement = 3501, kCloudController = 3502, kNotFound = 100;
constexpr int kCloudControllerKind = 28;
// What the procedure's record keeps of a controller's name.
constexpr size_t kControllerNameBytes = sizeof(MMGetCloudControllerListForCloudBZ_t::o_CloudControllerClientName) - 1;

int asInt(int64_t value) { return static_cast<int>(value); }

// The group's long value of `property` (0 when it has none): true, or false
// after a logged database error.
bool groupProperty(const char* tag, int group, int property, int& value) {
    APP_ComponentProp row(nullptr);
    row.setWhere("componentType = %d and componentId = %d and propertyTypeId = %d and modified = 0",
                 kClientGroupComponent, group, property);
    const int status = getOneRow(&row, false, 4, 0);
    if (status == 0 || status == 1004) {
        value = static_cast<int>(row.getDataPtr()->longVal);
        return true;
    }
    if (status == kNotFound) return true;
    EvDebug::Error(tag,
                   ":%s:%d: DB query failed on APP_ComponentProp table, where = {componentId = %d and "
                   "propertyTypeId = '%d'}, retcode = %d.",
                   __FILE__, __LINE__, group, property, status);
    return false;
}

// The media servers that control the power of cloud media servers, each
// made in `list` from its row where the cursor holds it, its id and name as
// the procedure's record holds them; false after a failed read (logged).
bool cloudControllers(const char* tag, int userId, std::vector<KzEntities::ClientEntity>& list) {
    MMGetCloudControllerListForCloudBZ controllers(nullptr);
    controllers.setValues(0, kCloudControllerKind, userId);
    const DbResult* row = nullptr;
    int rc;
    while ((rc = getNextResult(&controllers, &row)) == 0) {
        const char* stored = row->textAt(1);
        const std::string_view name = utf8PrefixWithin(stored ? stored : "", kControllerNameBytes);
        KzEntities::ClientEntity& controller = list.emplace_back();
        controller.reserveFields(2, name.size() + 1);
        controller.setint64(KzEntities::ClientEntityFields::clientId, static_cast<int>(row->int64At(0)));
        controller.setstring(KzEntities::ClientEntityFields::clientName, name);
    }
    if (rc == kNotFound) return true;
    EvDebug::Error(tag, "Failed to get the cloud controllers: [%d] %s", rc, controllers.getErrorStr(rc).c_str());
    return false;
}

// The lookups answer in `xml`; a failure is answered as a generic response of
// its code and text, never with the request text, and a request that does not
// decode logs the line.
constexpr auto kSnapshots =
    XmlFrame::ownCode("int EvAppMgr::onCloudAppsSnapReqest(MessageInfo*, std::string&)", encodeAppGenericAnswer)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withDecode("UnSerialization failed for input message [%s]"))
        .onDecodeFailure({kXmlUnserializeFailed, kUnserializeFailedText});
constexpr auto kRegions =
    XmlFrame::ownCode("int EvAppMgr::onCloudRegionsReqest(std::string&)", encodeAppGenericAnswer).owned().fromHeader();
constexpr auto kPowerInfo =
    XmlFrame::ownCode("bool EvAppMgr::onMsgGetClientgroupCloudVMManagementInfoReq(MessageInfo*, std::string&)",
                      encodeCodeAnswer<EVGui::GenericResp>)
        .sets(EVGui::RegisterSubsystem, App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withDecode("Failed to unserialize the XML[%s]."))
        .onDecodeFailure({kXmlUnserializeFailed, kUnserializeFailedText});

// The region maps answer in a RegionMapResponse, a request that does not
// decode too; an answer that cannot be encoded leaves the request text.
constexpr auto kRegionMaps = XmlFrame::unanswered("bool EvAppMgr::callAppCopyRegionMappingSP(std::string&)")
                                 .startsNoLayer()
                                 .decodesOnCall()
                                 .lines(kDefaultLines.withDecode("Unserialize Failed. Input XML[%s]"))
                                 .onDecodeFailure({Msg::GUIMSG_XMLERROR, "XML ERROR"});

// The region-map write needs the right to manage the central server.
bool mayWriteRegionMaps(XmlCall& call, std::string& refusal) {
    if (call.security.canManageRarazize(call.userId, 2) == 1) return true;
    refusal = call.security.getResponseString();
    return false;
}

}  // namespace

int VirtualizationHandlers::onCloudAppsSnapReqest(MessageInfo* info, std::string& xml) {
    const char* tag = kSnapshots.tag;
    EvDebug::DebugLvl(tag, 8, "Received CloudAppsSnapRequest [%s]", xml.c_str());
    App::ArchViewCloudSnapsReq request;
    return static_cast<int>(runXmlFrame(kSnapshots, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = App::ArchViewCloudSnapsReqFields;
        namespace G = KzEntities::GenericEntityFields;
        const KzEntities::GenericEntity* entity =
            request.getObjectAccessor<KzEntities::GenericEntity>(false, Q::entity);
        if (!entity || !entity->isSet(G::instanceId)) {
            EvDebug::Error(tag, "%s", "Instance Id not set.");
            call.text = "Instance Id not set.";
            return Msg::RequiredEntryMissing;
        }
        ArchViewCloudSnaps procedure(nullptr);
        procedure.setValues(asInt(entity->getint64(G::instanceId)), asInt(entity->getint64(G::subclientId)),
                            asInt(request.getint64(Q::value2)), asInt(request.getint64(Q::value3)),
                            asInt(request.getint64(Q::value4)), asInt(request.getint64(Q::value5)),
                            asInt(request.getint64(Q::value6)), request.getstring(Q::text7).c_str(),
                            request.getstring(Q::text11).c_str());
        namespace U = App::ArchViewCloudSnapsRespUnitFields;
        std::vector<App::ArchViewCloudSnapsRespUnit> units;
        int rows = 0, rc;
        while ((rc = getNextRow(&procedure, &rows, -1, 0)) == 0) {
            const ArchViewCloudSnaps_t& row = *procedure.getDataPtr();
            EvDebug::DebugLvl(tag, 8, "RDS Snap Item : %s", row.o_snapShotName);
            App::RDSAttributes attributes;
            const std::string attributesText = row.o_rdsAttributes ? row.o_rdsAttributes : "";
            if (attributes.unserialize(attributesText) != 0) {
                EvDebug::Error(tag, "Failed unserialize rdsAttributes [%s]", attributesText.c_str());
                call.text = kUnserializeFailedText;
                return Msg::GUIMSG_XMLERROR;
            }
            App::ArchViewCloudSnapsRespUnit& unit = units.emplace_back();
            unit.setstring(U::snapShotName, row.o_snapShotName);
            unit.setstring(U::dbName, row.o_dbName);
            unit.setstring(U::dbType, row.o_dbType);
            unit.setint64(U::createTime, row.o_createTime);
            unit.setint64(U::archFileId, row.o_archFileId);
            unit.setint64(U::halvornId, row.o_halvornId);
            unit.setint64(U::copyId, row.o_copyId);
            unit.setint64(U::status, row.o_status);
            unit.setObjectAccessor(U::rdsAttributes, attributes);
        }
        if (rc != kNotFound) {
            call.text = procedure.getErrorStr(rc);
            EvDebug::Error(tag, "Failed to get the snapshot list: [%d] %s", rc, call.text.c_str());
            return rc;
        }
        EvDebug::DebugLvl(tag, 8, "%s", "Fetch snap shot list complete");
        App::ArchViewCloudSnapsResp response;
        response.setlistobject(App::ArchViewCloudSnapsRespFields::snaps, units);
        std::string answer;
        if (int rc = response.serialize(answer, true)) {
            EvDebug::Error(tag, "Serialization failed for input message [%s]", xml.c_str());
            return rc;
        }
        xml = answer;
        EvDebug::DebugLvl(tag, 6, "Response XML [%s]", xml.c_str());
        return 0;
    }));
}

int VirtualizationHandlers::onCloudRegionsReqest(std::string& xml) {
    EvDebug::DebugLvl(kRegions.tag, 8, "Calling AppGetCloudVendorRegions [%s]", xml.c_str());
    return static_cast<int>(runXmlFrame(kRegions, nullptr, xml, nullptr, [&](XmlCall& call) -> long {
        SprocWrapper<AppGetCloudVendorRegions, AppGetCloudVendorRegions_t> procedure(call.frame.tag, call.tran);
        procedure.getCursor()->setValues(xml.c_str());
        std::string answer;
        if (int rc = procedure.getXMLFromCursor(answer, nullptr, false, true)) {
            EvDebug::Error(call.frame.tag, "%s", "Failed to get region list");
            call.text = "Failed to get region list";
            return rc;
        }
        xml = answer;
        return 0;
    }));
}

bool VirtualizationHandlers::getCopyAppRegionMap(int subclientId, int copyId, int, std::string& xml) {
    const char* tag = "bool EvAppMgr::getCopyAppRegionMap(int, int, int, std::string&)";
    (void)copyId;
    EvDebug::DebugLvl(tag, 6, "Calling AppGetCopyAppRegionMapProc, Input [%s]", xml.c_str());
    SprocWrapper<AppGetCopyAppRegionMap, AppGetCopyAppRegionMap_t> procedure(tag, nullptr);
    procedure.getCursor()->setValues(subclientId);
    std::string answer;
    if (int rc = procedure.getXMLFromCursor(answer, nullptr, false, true)) {
        EvDebug::Error(tag, "Failed to get region Map. Error Code[%d]", rc);
        return false;
    }
    xml = answer;
    return true;
}

bool VirtualizationHandlers::callAppCopyRegionMappingSP(MessageInfo* info, std::string& xml) {
    const char* tag = kRegionMaps.tag;
    App::RegionMapRequest request;
    return runXmlFrame(kRegionMaps, info, xml, &request, [&](XmlCall& call) -> long {
               long code = 0;
               std::string text;
               namespace Q = App::RegionMapRequestFields;
               if (long failed = call.decode()) {
                   code = failed;
                   text = call.text;
               } else if (!request.isSet(Q::operationType)) {
                   EvDebug::Error(tag, "Error: OpType is not set in the input XML [%s]", xml.c_str());
                   code = Msg::RequiredEntryMissing;
                   text = "Invalid data provided. Failed to set copy app region map.";
               } else if (request.getint64(Q::operationType) == 1) {
                   const auto* subclient = request.getObjectAccessor<KzEntities::SubClientEntity>(false, Q::subclient);
                   const auto* copy = request.getObjectAccessor<KzEntities::StoragePolicyCopyEntity>(false, Q::copy);
                   const int subclientId =
                       subclient ? asInt(subclient->getint64(KzEntities::SubClientEntityFields::subclientId)) : 0;
                   const int copyId =
                       copy ? asInt(copy->getint64(KzEntities::StoragePolicyCopyEntityFields::copyId)) : 0;
                   const int value5 = asInt(request.getint64(Q::value5));
                   if (subclientId == 0 && copyId == 0 && value5 == 0) {
                       EvDebug::Error(tag, "Error: subclientId and/or copyId are not set in the input XML [%s]",
                                      xml.c_str());
                       code = Msg::RequiredEntryMissing;
                       text = "Invalid data provided. Failed to get copy app region map.";
                   } else if (getCopyAppRegionMap(subclientId, copyId, value5, xml)) {
                       return 0;
                   } else {
                       code = Msg::GUIMSG_INTERNALERROR;
                       text = "Failed to get copy app region map.";
                   }
               } else if (!mayWriteRegionMaps(call, text)) {
                   EvDebug::Error(tag, "The caller may not change region maps: %s", text.c_str());
                   code = Msg::GUIMSG_INTERNALERROR;
               } else {
                   auto* maps = request.getlistobject<App::RegionMap>(Q::regionMaps, false);
                   for (App::RegionMap& map : maps ? *maps : std::vector<App::RegionMap>{}) {
                       const auto* copy = map.getObjectAccessor<KzEntities::StoragePolicyCopyEntity>(
                           false, App::RegionMapFields::copy);
                       if (!copy || !copy->isSet(KzEntities::StoragePolicyCopyEntityFields::copyId)) continue;
                       std::string stored;
                       if (map.serialize(stored, true) != 0) {
                           EvDebug::Error(tag, "%s", "Error: Failed to serialize the RegionMap");
                           code = Msg::GUIMSG_XMLERROR;
                           text = "XML Error.";
                           break;
                       }
                       if (!setCopyAppRegionMap(
                               asInt(copy->getint64(KzEntities::StoragePolicyCopyEntityFields::copyId)), stored)) {
                           code = Msg::GUIMSG_INTERNALERROR;
                           text = "Failed to set copy app region map.";
                           break;
                       }
                   }
               }
               App::RegionMapResponse response;
               setNestedAppGenericResponse(response, App::RegionMapResponseFields::response, code, text);
               std::string answer;
               if (response.serialize(answer, true) != 0) {
                   EvDebug::Error(tag, "%s",
                                  code == 0 && text.empty() ? "Failed to serialize RegionMapResponse without errors."
                                                            : "Failed to serialize RegionMapResponse with error.");
                   return kXmlSerializeFailed;
               }
               xml = answer;
               return 0;
           }) == 0;
}

bool VirtualizationHandlers::GetCloudVMPowerManagementInfoForCG(int clientGroupId,
                                                                App::CloudVMPowerManagementInfo& info) {
    const char* tag = "bool EvAppMgr::GetCloudVMPowerManagementInfoForCG(MM_int, App::CloudVMPowerManagementInfo&)";
    namespace P = App::CloudVMPowerManagementInfoFields;
    if (MMMiscDB::isPowerManagementFeatureEnabled() == 0) {
        info.setint64(P::featureEnabled, 0);
        return true;
    }
    info.setint64(P::featureEnabled, 1);
    int powerManaged = 0, controllerId = 0;
    if (!groupProperty(tag, clientGroupId, kPowerManagement, powerManaged) ||
        !groupProperty(tag, clientGroupId, kCloudController, controllerId))
        return false;
    std::string controllerName;
    if (controllerId > 0) {
        APP_Client client(nullptr);
        client.setWhere("id = %d", controllerId);
        const int status = getOneRow(&client, false, -1, 0);
        if (status == 0) {
            controllerName = client.getDataPtr()->name;
        } else if (status == kNotFound) {
            EvDebug::Error(tag, ":%s:%d: Cloud Controller[%d] does not exists ", __FILE__, __LINE__, controllerId);
            controllerId = 0;
        } else {
            EvDebug::Error(tag,
                           ":%s:%d: DB query failed on App_Client table, where = {id = %d}, retcode = %d, Reason - %s.",
                           __FILE__, __LINE__, controllerId, status, client.getErrorStr(status).c_str());
            return false;
        }
    }
    KzEntities::ClientEntity controller;
    controller.setint64(KzEntities::ClientEntityFields::clientId, controllerId);
    controller.setstring(KzEntities::ClientEntityFields::clientName, controllerName);
    info.setObjectAccessor(P::virtualClient, controller);
    info.setint64(P::enabled, powerManaged == 1 ? 1 : 0);
    info.setint64(P::applied, 1);
    return true;
}

bool VirtualizationHandlers::onMsgGetClientgroupCloudVMManagementInfoReq(MessageInfo* info, std::string& xml) {
    EVGui::GetClientGroupCloudVMManagementInfoReq request;
    return runXmlFrame(kPowerInfo, info, xml, &request, [&](XmlCall& call) -> long {
               namespace R = EVGui::GetClientGroupCloudVMManagementInfoRespFields;
               std::string answer;
               EVGui::GetClientGroupCloudVMManagementInfoResp response;
               int encoded = 0;
               if (GetCloudVMPowerManagementInfoForCG(
                       static_cast<int>(
                           request.getint64(EVGui::GetClientGroupCloudVMManagementInfoReqFields::clientGroupId)),
                       *response.getObjectAccessor<App::CloudVMPowerManagementInfo>(true, R::info)) &&
                   cloudControllers(call.frame.tag, static_cast<int>(call.userId),
                                    *response.getlistobject<KzEntities::ClientEntity>(R::cloudControllers, true))) {
                   encoded = response.serialize(answer, true);
               } else {
                   call.event << std::string(call.info->userName);
                   encoded = encodeCodeAnswer<EVGui::GenericResp>(kPowerInfoUnreadable,
                                                                  call.event.evPrintf(kPowerInfoText), answer);
               }
               if (encoded != 0) {
                   EvDebug::Error(call.frame.tag, "%s", "Failed to serialize the response object into XML.");
                   xml.clear();
                   return 1;
               }
               xml = std::move(answer);
               return 0;
           }) == 0;
}
