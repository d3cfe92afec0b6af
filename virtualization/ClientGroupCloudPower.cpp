// A client group's cloud VM power management: the two group properties
// (on or off, and the virtual client that controls the cloud) stored and
// committed first, then the media-management procedure that puts the
// group's media servers under power management or takes them out, and the
// registry update of the VMs whose state changed.

#include "Db/Proc/MMIsSelectedVCHasNonPowerManagedProxy.h"
#include "Db/Proc/MMOnAddClientGrpPowerMgmt.h"
#include "Db/Proc/MMOnRemoveClientGrpPowerMgmt.h"
#include "Db/Tbl/APP_ComponentProp.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/ComponentPropertyRows.h"
#include "platform/entity/rows/PowerManagementRows.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KZMMCloudVMInfo.h"
#include "virtualization/VirtualizationHandlers.h"

#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetClientGroupCloudVMManagementInfoReq";
constexpr int kClientGroupComponent = 8, kPowerManagement = 3501, kVirtualClient = 3502, kLongValue = 7;
constexpr int kUpdateFailed = 289, kInsertFailed = 288, kNoTransaction = 290, kLookupFailed = 261;
constexpr int kAuditOperation = 0x5400015D, kClientGroupEntity = 28;
constexpr int kPowerOnText = 0x550005F1, kPowerOffText = 0x550005F0, kControllerText = 0x550005F2;
constexpr int kExcludedHost = 1024;
constexpr int kSetterMode = 1, kWithoutMembers = 3;

constexpr auto kPowerFrame =
    XmlFrame::evGuiConsole(kTag).sets(EVGui::RegisterSubsystem, App::RegisterSubsystem, KzEntities::RegisterSubsystem);

// The group's stored value of a property, `fallback` when it has none.
long storedValue(DBtran* tran, int group, int property, long fallback) {
    std::optional<long long> value;
    if (ComponentPropertyRows::number(tran, {kClientGroupComponent, group, property}, value, nullptr) != 0 || !value)
        return fallback;
    return static_cast<long>(*value);
}

void addHosts(const std::vector<PowerManagementRows::Host>& hosts, std::map<int, int>& snapshot) {
    for (const auto& [host, enabled] : hosts) {
        EvDebug::Debug(kTag, "Cloud VM Management - Registry update : client[%d].", host);
        snapshot[host] = enabled;
    }
}

// The event text a failure's code answers with: its own when it is one.
unsigned long failureMessage(long code) {
    return (code & 0xFF000000) == 0x23000000 ? static_cast<unsigned long>(code) : Msg::GUIMSG_INTERNALERROR;
}

// One run of the setter, after the request decoded.
class PowerSetting {
public:
    PowerSetting(VirtualizationHandlers& manager, XmlCall& call, EVGui::SetClientGroupCloudVMManagementInfoReq& request)
        : m_manager(manager), m_call(call), m_request(request), m_audit(nullptr) {
        m_audit.setGUIAuditOperation(kAuditOperation, static_cast<int>(call.userId));
    }

    // True when stored, the procedures ran and the answer was written.
    bool run() {
        if (m_tran.startOwned(&m_call.text) != 0) return fail(kNoTransaction);
        m_group =
            static_cast<int>(m_request.getint64(EVGui::SetClientGroupCloudVMManagementInfoReqFields::clientGroupId));
        if (m_call.security.canManageClientGroup(m_call.userId, 0, m_group) != 1) {
            EvDebug::Error(kTag, "User[%ld, %s] does not have Client Group management permission.",
                           static_cast<long>(m_call.userId), m_call.info->userName);
            return refuse(m_call.security.getResponseString());
        }
        m_audit.SetEntityParam(kClientGroupEntity, m_group);
        auto* info = m_request.getObjectAccessor<App::CloudVMPowerManagementInfo>(
            false, EVGui::SetClientGroupCloudVMManagementInfoReqFields::info);
        namespace I = App::CloudVMPowerManagementInfoFields;
        const bool storedOn = storedValue(m_tran, m_group, kPowerManagement, 0) != 0;
        bool newOn = false, changed = false;
        if (info && info->isSet(I::enabled)) {
            newOn = info->getint64(I::enabled) != 0;
            if (int rc = m_manager.checkAndUpdateOrInsertintoAPP_ComponentPropTable(m_tran, m_group, kPowerManagement,
                                                                                    newOn ? 1 : 0))
                return storeFailed(rc);
            changed = newOn != storedOn;
            if (changed) auditText(newOn ? kPowerOnText : kPowerOffText, {});
        }
        const auto* client =
            info ? info->getObjectAccessor<KzEntities::ClientEntity>(false, I::virtualClient) : nullptr;
        if (client && client->isSet(KzEntities::ClientEntityFields::clientId)) {
            const int newClient = static_cast<int>(client->getint64(KzEntities::ClientEntityFields::clientId));
            const int storedClient = static_cast<int>(storedValue(m_tran, m_group, kVirtualClient, 0));
            if (newClient != storedClient || (changed && newOn)) {
                const bool proxyRule = !(info->isSet(I::proxyRule) && info->getint64(I::proxyRule) == 0);
                if (proxyRule && newClient > 0) {
                    SprocWrapper<MMIsSelectedVCHasNonPowerManagedProxy, MMIsSelectedVCHasNonPowerManagedProxy_t> check(
                        kTag, m_tran);
                    check.getCursor()->setValues(newClient);
                    if (int rc = getOneRow(check.getCursor(), false, -1, 0)) {
                        EvDebug::Error(kTag,
                                       "Error: Failed to check for given virtual client[%d] whether has at least one "
                                       "non power managed proxy. Error[%s]",
                                       newClient, check.getCursor()->getErrorStr(rc).c_str());
                        return fail(kLookupFailed);
                    }
                    if (check.getCursor()->getDataPtr()->o_hasNonPowerManagedProxy == 0) {
                        EvDebug::Error(kTag, "%s",
                                       "Selected Virtual Client has proxy(s) which are power managed, at least one "
                                       "proxy should be non power managed.");
                        return refuse(m_call.event.evPrintf(Msg::GUIMSG_POWER_MGMT_VC_HAS_NO_ONLINE_PROXY));
                    }
                }
                if (int rc = m_manager.checkAndUpdateOrInsertintoAPP_ComponentPropTable(m_tran, m_group, kVirtualClient,
                                                                                        newClient))
                    return storeFailed(rc);
                std::string previous;
                if (storedClient > 0) {
                    std::optional<std::string> name;
                    if (ClientRows::name(static_cast<unsigned long>(storedClient), name, m_tran, nullptr)) {
                        EvDebug::Error(kTag, "Failed to get client info for client id [%d].", storedClient);
                        return fail(kLookupFailed);
                    }
                    if (!name)
                        EvDebug::Error(kTag,
                                       "Unable to get client info for client id [%d]. Skipping this failure, since we "
                                       "are doing this for GUI audit report.",
                                       storedClient);
                    else
                        previous = *name;
                }
                auditText(kControllerText, {previous, client->getstring(KzEntities::ClientEntityFields::clientName)});
            }
        }
        if (long committed = m_tran.commitOwned(&m_call.text)) return fail(committed);
        std::map<int, int> before;
        if (changed) m_manager.getPowerManagedClientsListByCG(m_group, before);
        if (long rc = newOn ? addPowerManagement() : removePowerManagement()) return fail(rc);
        if (changed) {
            EvDebug::Error(kTag, "%s", "Power Management reg update1.");
            m_manager.sendPowerManagementRegistryUpdateRequest(m_group, before, kSetterMode);
        }
        if (m_audit.numParam() > 0) m_audit.guiAudit(0);
        m_call.respondGeneric();
        return true;
    }

private:
    long addPowerManagement() {
        SprocWrapper<MMOnAddClientGrpPowerMgmt, MMOnAddClientGrpPowerMgmt_t> procedure(kTag, nullptr);
        procedure.getCursor()->setValues(m_group, 1, "");
        std::string xml;
        if (procedure.getXMLFromCursor(xml, nullptr, false, true) != 0) {
            EvDebug::Error(kTag, "%s", "Failed to set the brankels associated to this client group.");
            return Msg::GUIMSG_DBERROR;
        }
        App::SetClientGroupCloudVMManagementInfoResp result;
        if (result.unserialize(xml) != 0) {
            EvDebug::Error(kTag, "%s", "Failed to serialize the response object into XML.");
            return Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR;
        }
        namespace R = App::SetClientGroupCloudVMManagementInfoRespFields;
        const int64_t code = result.getint64(R::result);
        if (code == 1 || code == 2) {
            EvDebug::Error(kTag, "%s", "Brankel setting was partially successful");
            const auto log = [&](const FkField& field, const char* line) {
                if (const auto* names =
                        result.getliststring(field.pos, field.num, field.classKey, field.fieldKey, false))
                    for (const std::string& name : *names) EvDebug::Error(kTag, line, name.c_str());
            };
            log(R::commonMediaServers, "Power Management setting not applied on [%s] as it is a common Brankel");
            log(R::activeProxies, "Power Management setting not applied on [%s] as it is an active proxy");
            return Msg::GUIMSG_POWER_MGMT_PARTIAL_SET;
        }
        if (code != 0 && code != 100) {
            EvDebug::Error(kTag, "%s", "Power Management setting failed on brankels associated");
            return Msg::GUIMSG_POWER_MGMT_RECONFIG_FAIL;
        }
        return 0;
    }

    long removePowerManagement() {
        MMOnRemoveClientGrpPowerMgmt procedure(nullptr);
        procedure.setValues(m_group, "");
        if (int rc = getOneRow(&procedure, false, -1, 0)) {
            EvDebug::Error(kTag, "Failed to update power management information for cloud BZ's. Reason- [%s].",
                           procedure.getErrorStr(rc).c_str());
            return Msg::GUIMSG_DBERROR;
        }
        if (procedure.getDataPtr()->o_errorCode != 0) {
            const char* reason = procedure.getDataPtr()->o_errorMessage;
            EvDebug::Error(kTag, "Failed to update power management information for cloud BZ's. Reason- [%s].",
                           reason ? reason : "");
            return Msg::GUIMSG_DBERROR;
        }
        return 0;
    }

    void auditText(int messageId, std::initializer_list<std::string> arguments) {
        EvMessageContainer parameter;
        parameter.SetMessageID(messageId, true);
        for (const std::string& argument : arguments) *parameter.GetArguments() << argument;
        m_audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    }

    bool storeFailed(long code) {
        EvDebug::Error(kTag, "%s", "Failed to update APP_ComponentProp table");
        return fail(code);
    }

    bool fail(long code) {
        const std::string text = m_call.event.evPrintf(failureMessage(code));
        EvDebug::Error(kTag, ":%s:%d: %s", __FILE__, __LINE__, text.c_str());
        return answer(code, text);
    }

    bool refuse(const std::string& text) { return answer(-1, text); }

    bool answer(long code, const std::string& text) {
        m_tran.rollback();
        m_call.answerFailure(code, text);
        return false;
    }

    VirtualizationHandlers& m_manager;
    XmlCall& m_call;
    EVGui::SetClientGroupCloudVMManagementInfoReq& m_request;
    EvGuiAudit m_audit;
    FrameTransaction& m_tran = m_call.transaction();
    int m_group = 0;
};

}  // namespace

// The frame decodes the request: one that does not decode is answered as its failure.
bool VirtualizationHandlers::onMsgSetClientGroupCloudVMManagementInfoReq(MessageInfo* info, std::string& xml) {
    EVGui::SetClientGroupCloudVMManagementInfoReq request;
    bool stored = false;
    runXmlFrame(kPowerFrame, info, xml, &request, [&](XmlCall& call) -> long {
        stored = PowerSetting(*this, call, request).run();
        return 0;
    });
    return stored && !xml.empty();
}

int VirtualizationHandlers::checkAndUpdateOrInsertintoAPP_ComponentPropTable(DBtran* tran, int clientGroupId,
                                                                             int propertyTypeId, int value) {
    APP_ComponentProp rows(tran);
    rows.setWhere("componentType = %d and componentId = %d and propertyTypeId = %d", kClientGroupComponent,
                  clientGroupId, propertyTypeId);
    const int found = getOneRow(&rows, false, -1, 0);
    if (found == 0 || found == 1004) {
        const int updated = rows.rowUpdate("longVal = %d, modified = 0", value);
        return updated == 0 || updated == 100 ? 0 : kUpdateFailed;
    }
    // Only a missing row is inserted: a failed read is not "no row".
    if (found != 100) return kUpdateFailed;
    APP_ComponentProp insert(tran);
    APP_ComponentProp_t& row = *insert.getDataPtr();
    row.componentType = kClientGroupComponent;
    row.componentId = clientGroupId;
    row.propertyTypeId = propertyTypeId;
    row.dataType = kLongValue;
    row.longVal = value;
    row.created = static_cast<long long>(std::time(nullptr));
    row.modified = 0;
    return insert.rowInsert() == 0 ? 0 : kInsertFailed;
}

int VirtualizationHandlers::getPowerManagedClientsListByCG(int clientGroupId, std::map<int, int>& snapshot) {
    std::vector<PowerManagementRows::Host> hosts;
    PowerManagementRows::hostsOfGroup(kExcludedHost, clientGroupId, hosts);
    addHosts(hosts, snapshot);
    return 0;
}

int VirtualizationHandlers::getPowerManagedClientsListByIdList(std::map<int, int> hosts, std::map<int, int>& snapshot) {
    if (hosts.empty()) return 0;
    std::vector<int> ids;
    for (const auto& [host, unused] : hosts) ids.push_back(host);
    std::vector<PowerManagementRows::Host> found;
    PowerManagementRows::hostsListed(kExcludedHost, ids, found);
    addHosts(found, snapshot);
    return 0;
}

int VirtualizationHandlers::sendPowerManagementRegistryUpdateRequest(int clientGroupId, std::map<int, int> before,
                                                                     int mode) {
    const char* tag = "EvAppMgr::sendPowerManagementRegistryUpdateRequest";
    std::map<int, int> after;
    if (mode != kSetterMode) getPowerManagedClientsListByIdList(before, after);
    if (mode != kWithoutMembers) getPowerManagedClientsListByCG(clientGroupId, after);
    std::vector<uint32_t> enable, disable;
    for (const auto& [host, state] : after) {
        const auto previous = before.find(host);
        if ((previous == before.end() ? 0 : previous->second) == state) {
            EvDebug::Error(tag,
                           "Cloud VM Management - CG[%d] : Warning : Power Management option not changed for this "
                           "VM[%d]. So skipping to send power management registry update request.",
                           clientGroupId, host);
        } else if (state == 1) {
            EvDebug::Debug(tag, "Cloud VM Management - Registry update : Enabling Power Mgmt for the client[%d].",
                           host);
            enable.push_back(static_cast<uint32_t>(host));
        } else {
            EvDebug::Debug(tag, "Cloud VM Management - Registry update : Disabling Power Mgmt for the client[%d].",
                           host);
            disable.push_back(static_cast<uint32_t>(host));
        }
    }
    if (enable.empty() && disable.empty()) {
        EvDebug::Debug(tag,
                       "Cloud VM Management - No clients are affected by this power management operation. So skipping "
                       "to update registry information for power management to the ClientGroup[%d].",
                       clientGroupId);
        return 0;
    }
    MMPowerManagementRegReq request;
    request.enableCount = static_cast<uint32_t>(enable.size());
    request.enableHostIds = enable.data();
    request.disableCount = static_cast<uint32_t>(disable.size());
    request.disableHostIds = disable.data();
    if (KZMMCloudVMInfo(1).AddOrRemoveRegistryKeyForPowerManagement(request) != 0)
        EvDebug::Error(tag,
                       "Cloud VM Management - Warning : Failed to send power management registry update request to "
                       "all the VMs for the ClientGroup[%d].",
                       clientGroupId);
    else
        EvDebug::Debug(tag,
                       "Cloud VM Management - Successfully sent request to update registry information for power "
                       "management to the ClientGroup[%d].",
                       clientGroupId);
    return 0;
}
