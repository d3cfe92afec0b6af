// Native bodies of the VM provisioning checks and the template store: the
// largest free datastore of a host, the names of new VMs, a live mount's
// host and datastore, and a datacenter's template list stored whole.

#include "msg/Jov.h"
#include "platform/serverdb/ServerProcedures.h"

#include <set>
#include <string>
#include <vector>

namespace {

constexpr size_t kVmNameLength = 80;
const char* const kVmNameForbidden = "\\/:*?\"<>|%";

// The request of a body, decoded; false with `error` set when it is not one.
template <class Request>
bool decode(ProcedureCall& call, const char* procedure, Request& request, size_t textArg, std::string* error) {
    if (call.args().size() > textArg && request.unserialize(call.args()[textArg].asText()) == 0) return true;
    *error = std::string(procedure) + ": the input is not its request";
    return false;
}

int maxDataStoreSpace(ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT name, freeSpace FROM App_VMDataStore WHERE hostId = ?1 "
                                "ORDER BY freeSpace DESC, id LIMIT 1",
                                {call.args().empty() ? DbValue(0LL) : call.args()[0]}, &rows)) {
        *error = call.error();
        return status;
    }
    Jov::GetMaxDataStoreDiskSpaceResp response;
    namespace R = Jov::GetMaxDataStoreDiskSpaceRespFields;
    response.setint64(R::freeSpace, rows.empty() ? 0 : rows[0][1].asInt64());
    if (!rows.empty()) response.setstring(R::dataStoreName, rows[0][0].asText());
    return call.answerXml(response, "AppGetMaxDataStoreDiskSpace", error);
}

// A name is refused when empty, too long, holding a character a hypervisor
// refuses, repeated in the request, or already a client's name.
int validateVmNames(ProcedureCall& call, std::string* error) {
    Jov::ValidateVMName request;
    if (!decode(call, "VMP_ValidateVMName", request, 0, error)) return -1;
    namespace V = Jov::ValidateVMNameFields;
    std::vector<std::string> refused;
    std::set<std::string> seen;
    if (const auto* names =
            request.getliststring(V::vmNames.pos, V::vmNames.num, V::vmNames.classKey, V::vmNames.fieldKey, false))
        for (const std::string& name : *names) {
            bool bad = name.empty() || name.size() > kVmNameLength ||
                       name.find_first_of(kVmNameForbidden) != std::string::npos || !seen.insert(name).second;
            if (!bad) {
                std::vector<DbRow> rows;
                if (int status =
                        call.query("SELECT 1 FROM APP_Client WHERE name = ?1 LIMIT 1", {DbValue(name)}, &rows)) {
                    *error = call.error();
                    return status;
                }
                bad = !rows.empty();
            }
            if (bad) refused.push_back(name);
        }
    Jov::ValidateVMName response;
    response.setint64(V::dataCenterId, request.getint64(V::dataCenterId));
    if (!refused.empty()) {
        response.setliststring(refused, V::refusedNames.pos, V::refusedNames.num, V::refusedNames.classKey,
                               V::refusedNames.fieldKey);
        response.setstring(V::errorString, "These VM names cannot be used.");
    }
    response.setint64(V::errorCode, refused.empty() ? 0 : 1);
    return call.answerXml(response, "VMP_ValidateVMName", error);
}

// The caller (argument 1) and the request (2): the host must be current and
// hold the datastore, and the VM must be named.
int validateLiveMount(ProcedureCall& call, std::string* error) {
    Jov::ValidateLiveMountReq request;
    if (!decode(call, "LiveMountValidateRequest", request, 1, error)) return -1;
    namespace Q = Jov::ValidateLiveMountReqFields;
    std::vector<DbRow> rows;
    if (int status =
            call.query("SELECT (SELECT count(*) FROM APP_VMHost WHERE id = ?1 AND "
                       "ifnull(removalTimeStamp, '') IN ('', 0)), "
                       "(SELECT count(*) FROM App_VMDataStore WHERE hostId = ?1 AND name = ?2)",
                       {DbValue(request.getint64(Q::hostId)), DbValue(request.getstring(Q::dataStoreName))}, &rows)) {
        *error = call.error();
        return status;
    }
    std::string refusal;
    if (request.getstring(Q::vmName).empty())
        refusal = "The live mount names no VM.";
    else if (rows[0][0].asInt64() == 0)
        refusal = "The host of the live mount is not known.";
    else if (rows[0][1].asInt64() == 0)
        refusal = "The datastore of the live mount is not on its host.";
    Jov::ValidateLiveMountResp response;
    response.setint64(Jov::ValidateLiveMountRespFields::errorCode, refusal.empty() ? 0 : 1);
    if (!refusal.empty()) response.setstring(Jov::ValidateLiveMountRespFields::errorString, refusal);
    return call.answerXml(response, "LiveMountValidateRequest", error);
}

// One row: 0 and an empty text when stored, else the reason.
int setTemplates(ProcedureCall& call, std::string* error) {
    Jov::SetTemplateListReq request;
    if (!decode(call, "VMP_SetVMTemplates", request, 0, error)) return -1;
    namespace S = Jov::SetTemplateListReqFields;
    namespace I = Jov::ProvisioningItemFields;
    const int64_t dataCenter = request.getint64(S::dataCenterId);
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT 1 FROM App_VMDataCenter WHERE id = ?1", {DbValue(dataCenter)}, &rows)) {
        *error = call.error();
        return status;
    }
    if (rows.empty()) {
        call.result.push_back({DbValue(1LL), DbValue("Datacenter " + std::to_string(dataCenter) + " is not known.")});
        return 0;
    }
    const int stored = call.allOrNothing([&] {
        if (int status = call.execute("DELETE FROM App_VMTemplate WHERE vDataCenterId = ?1", {DbValue(dataCenter)}))
            return status;
        if (auto* templates = request.getlistobject<Jov::ProvisioningItem>(S::templates, false))
            for (const Jov::ProvisioningItem& entry : *templates)
                if (int status = call.execute("INSERT INTO App_VMTemplate (vDataCenterId, name, guestOs, diskSize) "
                                              "VALUES (?1, ?2, ?3, ?4)",
                                              {DbValue(dataCenter), DbValue(entry.getstring(I::name)),
                                               DbValue(entry.getstring(I::detail)), DbValue(entry.getint64(I::size))}))
                    return status;
        return 0;
    });
    if (stored != 0) {
        *error = call.error();
        return stored;
    }
    call.result.push_back({DbValue(0LL), DbValue(std::string())});
    return 0;
}

ServerProcedureRegistration maxSpace("AppGetMaxDataStoreDiskSpace", maxDataStoreSpace);
ServerProcedureRegistration vmNames("VMP_ValidateVMName", validateVmNames);
ServerProcedureRegistration liveMount("LiveMountValidateRequest", validateLiveMount);
ServerProcedureRegistration templates("VMP_SetVMTemplates", setTemplates);

}  // namespace
