// Native bodies of the discovered client groups: the host checks of the VMs a
// discovery no longer found, and the refresh of a group's members from its
// stored VM list (component property 3314).

#include "msg/EVGui.h"
#include "msg/VirtualServer.h"
#include "platform/serverdb/ServerProcedures.h"

#include <ctime>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr long long kClientGroupComponent = 8, kVmClients = 3314, kSyncStatus = 3318, kNumberKind = 7;

constexpr char kLiveText[] =
    "SELECT ifnull(stringVal, '') FROM APP_ComponentProp WHERE componentType = ?1 AND componentId = ?2 AND "
    "propertyTypeId = ?3 AND modified = 0 ORDER BY id DESC LIMIT 1";

// The decimal numbers of a comma list, in order; anything else is skipped.
std::vector<long long> idsOf(const std::string& text) {
    std::vector<long long> ids;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos || item.size() > 18) continue;
        ids.push_back(std::stoll(item));
    }
    return ids;
}

int storedVmClients(ProcedureCall& call, long long groupId, std::vector<long long>& ids, std::string* error) {
    std::vector<DbRow> rows;
    if (int status = call.query(kLiveText, {kClientGroupComponent, groupId, kVmClients}, &rows)) {
        *error = call.error();
        return status;
    }
    ids = rows.empty() ? std::vector<long long>() : idsOf(rows[0][0].asText());
    return 0;
}

// ?1 group, ?2 the VM clients found now: one EVGui::PreviewInventoryReq per
// hypervisor instance, listing the group's stored VMs that were not found
// (their GUID and id), as an EVGui::PreviewInventoryBulkReq; VMs without a
// hypervisor backup set cannot be checked and are left out.
int previewInventoryList(ProcedureCall& call, std::string* error) {
    const long long groupId = call.args().at(0).asInt64();
    std::vector<long long> stored;
    if (int status = storedVmClients(call, groupId, stored, error)) return status;
    const std::vector<long long> found = idsOf(call.args().at(1).asText());
    const std::set<long long> present(found.begin(), found.end());
    using Instance = std::tuple<long long, long long, long long>;
    std::map<Instance, std::vector<VirtualServer::VMSubClientEntity>> checks;
    std::set<long long> asked;
    for (long long vm : stored) {
        if (present.count(vm) || !asked.insert(vm).second) continue;
        std::vector<DbRow> rows;
        if (int status = call.query(
                "SELECT a.clientId, a.appTypeId, a.instance, ifnull(c.GUID, '') FROM APP_VMBackupSet v "
                "JOIN APP_Application a ON a.backupSet = v.ParentBackupSetId JOIN APP_Client c ON c.id = v.VMClientId "
                "WHERE v.VMClientId = ?1 ORDER BY a.clientId, a.instance LIMIT 1",
                {vm}, &rows)) {
            *error = call.error();
            return status;
        }
        if (rows.empty()) continue;
        VirtualServer::VMSubClientEntity child;
        child.setstring(VirtualServer::VMSubClientEntityFields::vmGuid, rows[0][3].asText());
        child.setstring(VirtualServer::VMSubClientEntityFields::vmClientId, std::to_string(vm));
        checks[{rows[0][0].asInt64(), rows[0][1].asInt64(), rows[0][2].asInt64()}].push_back(child);
    }
    EVGui::PreviewInventoryBulkReq bulk;
    if (!checks.empty()) {
        std::vector<EVGui::PreviewInventoryReq> requests;
        for (const auto& [instance, vms] : checks) {
            EVGui::PreviewInventoryReq& request = requests.emplace_back();
            auto* appId = request.getObjectAccessor<EVGui::AppId>(true, EVGui::PreviewInventoryReqFields::appId);
            appId->setint64(EVGui::AppIdFields::clientId, std::get<0>(instance));
            appId->setint64(EVGui::AppIdFields::appType, std::get<1>(instance));
            appId->setint64(EVGui::AppIdFields::instanceId, std::get<2>(instance));
            request
                .getObjectAccessor<VirtualServer::VMSubClientEntity>(true, EVGui::PreviewInventoryReqFields::content)
                ->setlistobject(VirtualServer::VMSubClientEntityFields::children, vms);
        }
        bulk.setlistobject(EVGui::PreviewInventoryBulkReqFields::requests, requests);
    }
    std::string text;
    if (bulk.serialize(text, true) != 0) {
        *error = "AppGetPreviewInventoryListReq: the host checks cannot be written";
        return -1;
    }
    call.result.push_back({DbValue(text)});
    return 0;
}

// ?1 group, ?2 synchronisation flag: the group's members become the clients
// of its stored VM list; a synchronisation request (flag 1) is then marked
// done (property 3318 back to 0). Answers error code 0.
int discoverRefresh(ProcedureCall& call, std::string* error) {
    const long long groupId = call.args().at(0).asInt64();
    const bool synchronised = call.args().at(1).asInt64() != 0;
    std::vector<long long> vms;
    if (int status = storedVmClients(call, groupId, vms, error)) return status;
    int status = call.allOrNothing([&] {
        if (int rc = call.execute("DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1", {groupId})) return rc;
        for (long long vm : std::set<long long>(vms.begin(), vms.end()))
            if (int rc = call.execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT ?1, id "
                                      "FROM APP_Client WHERE id = ?2",
                                      {groupId, vm}))
                return rc;
        if (!synchronised) return 0;
        const long long now = static_cast<long long>(std::time(nullptr));
        const std::vector<DbValue> key = {kClientGroupComponent, groupId, kSyncStatus};
        if (int rc = call.execute("UPDATE APP_ComponentProp SET modified = ?4 WHERE componentType = ?1 AND "
                                  "componentId = ?2 AND propertyTypeId = ?3 AND modified = 0 AND longVal <> 0",
                                  {kClientGroupComponent, groupId, kSyncStatus, now}))
            return rc;
        std::vector<DbRow> live;
        if (int rc = call.query("SELECT 1 FROM APP_ComponentProp WHERE componentType = ?1 AND componentId = ?2 AND "
                                "propertyTypeId = ?3 AND modified = 0",
                                key, &live))
            return rc;
        if (!live.empty()) return 0;
        return call.execute(
            "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, "
            "longVal, longlongVal, stringVal, created, modified) VALUES (?1, ?2, ?3, ?4, 0, 0, '', ?5, 0)",
            {kClientGroupComponent, groupId, kSyncStatus, kNumberKind, now});
    });
    if (status != 0) {
        *error = call.error();
        return status;
    }
    call.result.push_back({DbValue(0LL)});
    return 0;
}

ServerProcedureRegistration previewList("AppGetPreviewInventoryListReq", previewInventoryList);
ServerProcedureRegistration discoveredRefresh("AppSCGDiscoverRefresh", discoverRefresh);

}  // namespace
