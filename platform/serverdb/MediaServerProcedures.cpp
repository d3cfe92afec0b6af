// Native bodies of the power-management procedures of a client group's media
// servers. MMOnAddClientGrpPowerMgmt puts the group's media servers (or those
// among the clients just added to it) under power management and answers an
// App_SetClientGroupCloudVMManagementInfoResp naming the media servers it left
// alone; MMOnRemoveClientGrpPowerMgmt takes them out again.

#include "platform/db/DbIdList.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr int kAppSet = 30, kManagementInfoResp = 2058, kOnAddClients = 2059, kOnRemoveClients = 2060;
constexpr int kPartialSuccess = 1;
constexpr long long kPowerManaged = 0x8000;  // MMHost.Attribute
// A client group's power-management property (APP_ComponentProp).
constexpr long long kClientGroupComponent = 8, kPowerManagementProperty = 3501;

// The clients a text names (its list in field 1), or false when it cannot be read; empty text: none.
bool listedClients(const std::string& text, int messageClass, std::vector<long long>* clients, bool* listed) {
    *listed = !text.empty();
    if (text.empty()) return true;
    FkMessageBase message(kAppSet, messageClass);
    if (message.unserialize(text) != 0) return false;
    if (const std::vector<int64_t>* ids = message.getlistint64(1, 1, 0, 0, false))
        clients->assign(ids->begin(), ids->end());
    return true;
}

// ?1 group, ?2 1, ?3 "" or an App_SetOnAddClientGrpPowerMgmt of the clients just added.
int onAddClientGroupPowerManagement(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 3) {
        *error = "MMOnAddClientGrpPowerMgmt takes a client group, a mode and a client list";
        return -1;
    }
    const long long group = args[0].asInt64();
    std::vector<long long> added;
    bool listed = false;
    if (!listedClients(args[2].asText(), kOnAddClients, &added, &listed)) {
        *error = "MMOnAddClientGrpPowerMgmt: the client list cannot be read";
        return -1;
    }
    // The group's media servers, with whether another group already manages their power.
    std::string sql =
        "SELECT h.ClientId, ifnull(c.name, ''), EXISTS (SELECT 1 FROM APP_ClientGroupAssoc o JOIN APP_ComponentProp p "
        "ON p.componentType = ?2 AND p.componentId = o.clientGroupId AND p.propertyTypeId = ?3 AND p.longVal <> 0 "
        "WHERE o.clientId = h.ClientId AND o.clientGroupId <> ?1) "
        "FROM MMHost h JOIN APP_ClientGroupAssoc a ON a.clientId = h.ClientId AND a.clientGroupId = ?1 "
        "LEFT JOIN APP_Client c ON c.id = h.ClientId";
    if (listed) sql += " WHERE h.ClientId IN (SELECT value FROM json_each(?4))";
    sql += " ORDER BY h.ClientId";
    std::vector<DbRow> hosts;
    int status = call.query(sql, {group, kClientGroupComponent, kPowerManagementProperty, dbIdList(added)}, &hosts);
    if (status != 0) return *error = call.error(), status;
    std::vector<std::string> commonMediaServers;
    for (const DbRow& host : hosts) {
        if (host[2].asInt64() != 0) {
            commonMediaServers.push_back(host[1].asText());
            continue;
        }
        status = call.execute(
            "INSERT INTO MMPowerMgmtHost (HostId, isEnabled, ClientGroupId, LastPowerMgmtUpdateTime) "
            "VALUES (?1, 1, ?2, strftime('%s', 'now')) ON CONFLICT (HostId) DO UPDATE SET isEnabled = 1, "
            "ClientGroupId = excluded.ClientGroupId, LastPowerMgmtUpdateTime = excluded.LastPowerMgmtUpdateTime",
            {host[0], group});
        if (status == 0)
            status = call.execute("UPDATE MMHost SET Attribute = Attribute | ?2 WHERE ClientId = ?1",
                                  {host[0], kPowerManaged});
        if (status != 0) return *error = call.error(), status;
    }
    FkMessageBase response(kAppSet, kManagementInfoResp);
    response.setint64(commonMediaServers.empty() ? 0 : kPartialSuccess, 1, 1);
    response.setliststring(commonMediaServers, 4, 4);
    response.setliststring({}, 5, 5);
    std::string xml;
    if (response.serialize(xml, true) != 0) {
        *error = "MMOnAddClientGrpPowerMgmt: the answer cannot be written";
        return -1;
    }
    call.result.push_back({DbValue(xml)});
    return 0;
}

// ?1 group, ?2 "" (every media server the group manages) or an
// App_SetOnRemoveClientGrpPowerMgmt of the clients just removed.
int onRemoveClientGroupPowerManagement(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 2) {
        *error = "MMOnRemoveClientGrpPowerMgmt takes a client group and a client list";
        return -1;
    }
    std::vector<long long> removed;
    bool listed = false;
    if (!listedClients(args[1].asText(), kOnRemoveClients, &removed, &listed)) {
        call.result.push_back({DbValue(1), DbValue("The list of removed clients cannot be read.")});
        return 0;
    }
    std::string hosts = "SELECT HostId FROM MMPowerMgmtHost WHERE ClientGroupId = ?1";
    if (listed) hosts += " AND HostId IN (SELECT value FROM json_each(?3))";
    std::vector<DbValue> params{args[0], kPowerManaged, dbIdList(removed)};
    int status =
        call.execute("UPDATE MMHost SET Attribute = Attribute & ~?2 WHERE ClientId IN (" + hosts + ")", params);
    if (status == 0)
        status = call.execute(
            "UPDATE MMPowerMgmtHost SET isEnabled = 0, ClientGroupId = 0, ControllerNode = 0, "
            "LastPowerMgmtUpdateTime = strftime('%s', 'now') WHERE HostId IN (" +
                hosts + ")",
            params);
    if (status != 0) return *error = call.error(), status;
    call.result.push_back({DbValue(0), DbValue("")});
    return 0;
}

ServerProcedureRegistration addRegistration("MMOnAddClientGrpPowerMgmt", onAddClientGroupPowerManagement);
ServerProcedureRegistration removeRegistration("MMOnRemoveClientGrpPowerMgmt", onRemoveClientGroupPowerManagement);

}  // namespace
