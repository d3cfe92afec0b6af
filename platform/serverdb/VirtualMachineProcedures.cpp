// Native body of the VM-to-physical-machine map: the physical machines
// behind a virtual client, as an App_VMToPMResp.

#include "platform/msg/FkMessageBase.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr int kAppSet = 30, kVMToPMReq = 523, kVMToPMResp = 524;
constexpr int kEntitySet = 18, kClientEntity = 4;

// ?1 an App_VMToPMReq naming the virtual client (field 1, a client entity
// whose field 0 is its id): field 1 of the answer lists the client entities
// (id and name) of the machines that APP_VMToPMMap or the client's current
// "Physical Client Id" property give, in id order; none leaves it unset.
int getVMToPMMap(ProcedureCall& call, std::string* error) {
    FkMessageBase request(kAppSet, kVMToPMReq);
    if (request.unserialize(call.args().at(0).asText()) != 0) {
        *error = "AppGetVMToPMMap: the input is not an App_VMToPMReq";
        return -1;
    }
    const FkMessageBase* client = request.getObjectAccessor(false, 1, 1);
    const long long vm = client ? client->getint64(0, 0) : 0;
    std::vector<DbRow> rows;
    int status = call.query(
        "SELECT c.id, c.name FROM APP_Client c WHERE c.id IN ("
        "SELECT PMClientId FROM APP_VMToPMMap WHERE VMClientId = ?1 UNION "
        "SELECT CAST(attrVal AS INTEGER) FROM APP_ClientProp WHERE componentNameId = ?1 AND "
        "attrName = 'Physical Client Id' AND modified = 0) AND c.id > 0 ORDER BY c.id",
        {DbValue(vm)}, &rows);
    if (status != 0) {
        *error = call.error();
        return status;
    }
    FkMessageBase response(kAppSet, kVMToPMResp);
    if (!rows.empty()) {
        std::vector<FkMessageBase> machines;
        for (const DbRow& row : rows) {
            FkMessageBase machine(kEntitySet, kClientEntity);
            machine.setint64(row[0].asInt64(), 0, 0);
            machine.setstring(row[1].asText(), 1, 1);
            machines.push_back(machine);
        }
        response.setlistobject(machines, 1, 1);
    }
    std::string xml;
    if (response.serialize(xml, true) != 0) {
        *error = "AppGetVMToPMMap: the answer cannot be written";
        return -1;
    }
    call.result.push_back({DbValue(xml)});
    return 0;
}

ServerProcedureRegistration vmToPm("AppGetVMToPMMap", getVMToPMMap);

}  // namespace
