// Native bodies of the VM states that the VM-information refresh records.
// A VM client is a client that APP_VMBackupSet links to a backup set of a
// virtualization instance; the states are client properties of it, each
// written all or nothing:
//   "VM Deleted From Hypervisor"  1 while the last discovery of its instance did not find its GUID
//   "VM Orphaned"                 1 while none of its parent backup sets belongs to a live instance
//   "VM Deconfigured"             1 once it was deleted or orphaned without a backup job of its own
//   "Competitive Protected VM Count" on the virtualization client, the count of its last discovery

#include "platform/msg/FkMessageBase.h"
#include "platform/serverdb/ServerProcedures.h"

#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kEVGuiSet = 13, kManualDiscoverResp = 620;
constexpr int kRecordsPos = 2, kRecordsNum = 2, kGuidPos = 9, kGuidNum = 30;
constexpr int kPropertyType = 9;

constexpr const char* kDeleted = "VM Deleted From Hypervisor";
constexpr const char* kOrphaned = "VM Orphaned";
constexpr const char* kDeconfigured = "VM Deconfigured";
constexpr const char* kCompetitiveCount = "Competitive Protected VM Count";

// A live parent: a backup set of a virtualization instance whose subclients are not all deleted.
constexpr const char* kLiveParent =
    "EXISTS (SELECT 1 FROM APP_Application a WHERE a.backupSet = v.ParentBackupSetId AND a.appTypeId = 106 AND "
    "a.instance > 0 AND (a.subclientStatus & 4) = 0)";

// Sets `name` of client `client` to `value` (a new current row when it differs).
int setClientProperty(ProcedureCall& call, long long client, const char* name, const std::string& value) {
    const long long now = static_cast<long long>(std::time(nullptr));
    const std::string own = " WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0";
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT attrVal FROM APP_ClientProp" + own, {client, name}, &rows)) return rc;
    if (rows.size() == 1 && rows[0][0].asText() == value) return 0;
    if (int rc = call.execute("UPDATE APP_ClientProp SET modified = ?3" + own, {client, name, now})) return rc;
    return call.execute(
        "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
        "VALUES (?1, ?2, ?3, ?4, ?5, 0)",
        {client, name, kPropertyType, value, now});
}

// Ends the current row of `name` of client `client`, when there is one.
int clearClientProperty(ProcedureCall& call, long long client, const char* name) {
    return call.execute(
        "UPDATE APP_ClientProp SET modified = ?3 WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0",
        {client, name, static_cast<long long>(std::time(nullptr))});
}

// Marks each client of `rows` (id, whether the state holds) with `name`, or clears it.
int markClients(ProcedureCall& call, const std::vector<DbRow>& rows, const char* name) {
    for (const DbRow& row : rows) {
        const long long client = row[0].asInt64();
        if (int rc =
                row[1].asInt64() ? setClientProperty(call, client, name, "1") : clearClientProperty(call, client, name))
            return rc;
    }
    return 0;
}

int answer(ProcedureCall& call, int status, std::string* error, long long value) {
    if (status != 0) {
        *error = call.error();
        return status;
    }
    call.result.push_back({DbValue(value)});
    return 0;
}

// ?1 instance, ?2 the discovery's EVGui_ManualDiscoverResp: each VM client of
// the instance with a GUID is marked deleted when the discovery did not find
// it, and unmarked when it did. retVal 0, or 1 when the answer is not a
// discovery answer (nothing changes).
int setVMDeletionStatus(ProcedureCall& call, std::string* error) {
    FkMessageBase discovery(kEVGuiSet, kManualDiscoverResp);
    if (discovery.unserialize(call.args().at(1).asText()) != 0) return answer(call, 0, error, 1);
    std::set<std::string> found;
    if (auto* records = discovery.getlistobject(kRecordsPos, kRecordsNum, 0, 0, false))
        for (const FkMessageBase& record : *records)
            if (std::string guid = record.getstring(kGuidPos, kGuidNum); !guid.empty()) found.insert(guid);
    std::vector<DbRow> clients;
    int status = call.query(
        "SELECT DISTINCT c.id, c.GUID FROM APP_VMBackupSet v JOIN APP_Client c ON c.id = v.VMClientId "
        "WHERE v.VMClientId > 0 AND c.GUID <> '' AND EXISTS (SELECT 1 FROM APP_Application a WHERE a.backupSet = "
        "v.ParentBackupSetId AND a.appTypeId = 106 AND a.instance = ?1) ORDER BY c.id",
        {call.args().at(0)}, &clients);
    if (status == 0) {
        std::vector<DbRow> marks;
        for (const DbRow& row : clients)
            marks.push_back({row[0], DbValue(static_cast<long long>(found.count(row[1].asText()) == 0))});
        status = call.allOrNothing([&] { return markClients(call, marks, kDeleted); });
    }
    return answer(call, status, error, 0);
}

// ?1 virtualization client, ?2 its competitive protected VM count. o_errorCode
// 0, or 1 when no such client exists.
int setVmCount(ProcedureCall& call, std::string* error) {
    const long long client = call.args().at(0).asInt64();
    std::vector<DbRow> rows;
    int status = call.query("SELECT id FROM APP_Client WHERE id = ?1 AND id > 0", {client}, &rows);
    if (status == 0 && rows.empty()) return answer(call, 0, error, 1);
    if (status == 0)
        status = call.allOrNothing([&] {
            return setClientProperty(call, client, kCompetitiveCount, std::to_string(call.args().at(1).asInt64()));
        });
    return answer(call, status, error, 0);
}

// Marks with `name` the clients of `sql`'s rows (id, whether the state holds),
// all or nothing. retVal 0.
int markQueried(ProcedureCall& call, const std::string& sql, const char* name, std::string* error) {
    std::vector<DbRow> rows;
    int status = call.query(sql, {}, &rows);
    if (status == 0) status = call.allOrNothing([&] { return markClients(call, rows, name); });
    return answer(call, status, error, 0);
}

// Every VM client is marked orphaned while none of its parents is live.
int setStatusForOrphanVMs(ProcedureCall& call, std::string* error) {
    return markQueried(call,
                       std::string("SELECT c.id, NOT EXISTS (SELECT 1 FROM APP_VMBackupSet v WHERE v.VMClientId = c.id "
                                   "AND ") +
                           kLiveParent +
                           ") FROM APP_Client c WHERE c.id > 0 AND c.id IN (SELECT VMClientId FROM APP_VMBackupSet) "
                           "ORDER BY c.id",
                       kOrphaned, error);
}

// A VM client deleted from its hypervisor or orphaned that no backup job of
// its own ever protected is marked deconfigured (the mark stays).
int deconfigureUnprotectedVMs(ProcedureCall& call, std::string* error) {
    return markQueried(
        call,
        "SELECT c.id, 1 FROM APP_Client c WHERE c.id > 0 AND c.id IN (SELECT VMClientId FROM APP_VMBackupSet) "
        "AND EXISTS (SELECT 1 FROM APP_ClientProp p WHERE p.componentNameId = c.id AND p.modified = 0 AND "
        "p.attrName IN ('VM Deleted From Hypervisor', 'VM Orphaned') AND p.attrVal = '1') "
        "AND NOT EXISTS (SELECT 1 FROM APP_Application a JOIN JMBkpStats j ON j.appId = a.id WHERE a.clientId = c.id) "
        "ORDER BY c.id",
        kDeconfigured, error);
}

ServerProcedureRegistration deletionStatus("AppSetVMDeletionStatus", setVMDeletionStatus);
ServerProcedureRegistration vmCount("AppSetVmCount", setVmCount);
ServerProcedureRegistration orphans("AppSetStatusForOrphanVMs", setStatusForOrphanVMs);
ServerProcedureRegistration unprotected("AppDeconfigureUnprotectedVMs", deconfigureUnprotectedVMs);

}  // namespace
