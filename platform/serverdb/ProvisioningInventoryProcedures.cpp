// Native bodies of the provisioning inventory lists: each takes its request
// as XML and answers its response class's XML, the entries of the entity the
// request names (field 2) read from the inventory tables (the data stores of
// a distributed storage cluster among them). The lists whose
// request carries the caller (field 1) keep the entries of the clients in
// the caller's view. A key pair's content is never listed.

#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct InventoryList {
    const char* procedure;
    std::unique_ptr<FkMessageBase> (*request)();
    std::unique_ptr<FkMessageBase> (*response)();
    FkField user;
    FkField parent;
    FkField items;
    // id, name, parent id, detail, size of the entries of ?1, in order; the
    // client column follows when the list keeps the caller's view.
    const char* select;
    const char* clientColumn;
    const char* order;
};

template <class M>
std::unique_ptr<FkMessageBase> make() {
    return std::make_unique<M>();
}

#define KZ_LIST(procedure, name, select, clientColumn, order)                                         \
    InventoryList {                                                                                   \
        procedure, make<Jov::name##Req>, make<Jov::name##Resp>, Jov::name##ReqFields::user,           \
            Jov::name##ReqFields::parentId, Jov::name##RespFields::items, select, clientColumn, order \
    }

// The client of an instance, for the lists of what belongs to one.
#define KZ_INSTANCE_CLIENT(instance) \
    "(SELECT A.clientId FROM APP_Application A WHERE A.instance = " instance " LIMIT 1)"

const InventoryList kLists[] = {
    KZ_LIST("AppGetDataCenterList", GetDataCenterList,
            "SELECT D.id, D.name, M.instanceId, '', 0 FROM App_VMDataCenterMap M "
            "JOIN App_VMDataCenter D ON D.id = M.vDataCenterId WHERE M.instanceId = ?1",
            KZ_INSTANCE_CLIENT("M.instanceId"), " ORDER BY D.id"),
    KZ_LIST("AppGetESXServerList", GetESXServerList,
            "SELECT id, name, vDataCenterId, uniqueName, 0 FROM APP_VMHost WHERE vDataCenterId = ?1 "
            "AND ifnull(removalTimeStamp, '') IN ('', 0)",
            nullptr, " ORDER BY id"),
    KZ_LIST("AppGetDataStoreList", GetDataStoreList,
            "SELECT id, name, hostId, '', freeSpace FROM App_VMDataStore WHERE hostId = ?1", nullptr, " ORDER BY id"),
    KZ_LIST("AppGetVMTemplateList", GetVMTemplateList,
            "SELECT id, name, vDataCenterId, guestOs, diskSize FROM App_VMTemplate WHERE vDataCenterId = ?1", nullptr,
            " ORDER BY id"),
    KZ_LIST("AppGetVMInstanceList", GetInstanceList,
            "SELECT DISTINCT I.id, I.name, A.clientId, '', 0 FROM APP_Application A "
            "JOIN APP_InstanceName I ON I.id = A.instance WHERE A.appTypeId = 106 AND (?1 = 0 OR A.clientId = ?1)",
            "A.clientId", " ORDER BY I.id"),
    KZ_LIST("AppGetVMRegionList", GetRegionList,
            "SELECT R.id, R.name, R.instanceId, '', 0 FROM App_VMRegion R WHERE R.instanceId = ?1",
            KZ_INSTANCE_CLIENT("R.instanceId"), " ORDER BY R.id"),
    KZ_LIST("AppGetVMAvailabilityZone", GetAvailabilityZoneList,
            "SELECT id, name, regionId, '', 0 FROM App_VMAvailabilityZone WHERE regionId = ?1", nullptr,
            " ORDER BY id"),
    KZ_LIST("AppGetVMInstanceTypeList", GetAmazonVMInstanceTypeList,
            "SELECT id, name, regionId, description, 0 FROM App_VMInstanceType WHERE regionId = ?1", nullptr,
            " ORDER BY id"),
    KZ_LIST("AppGetVMSecurityGroup", GetSecurityGroupList,
            "SELECT id, name, regionId, '', 0 FROM App_VMSecurityGroup WHERE regionId = ?1", nullptr, " ORDER BY id"),
    KZ_LIST("AppGetVMHostNetworkList", GetHostNetworkList,
            "SELECT id, name, regionId, '', 0 FROM App_VMHostNetwork WHERE regionId = ?1", nullptr, " ORDER BY id"),
    KZ_LIST("AppGetVMKeyPair", GetKeyPairList,
            "SELECT id, name, regionId, '', 0 FROM App_VMKeyPair WHERE regionId = ?1", nullptr, " ORDER BY id"),
    KZ_LIST("GetLunstedDatastoreInfo", GetLunstedDataStore,
            "SELECT D.id, D.name, D.clusterId, '', D.freeSpace FROM App_LunstedDataStore D "
            "WHERE D.clusterId = ?1",
            "D.clusterId", " ORDER BY D.id"),
};

#undef KZ_LIST
#undef KZ_INSTANCE_CLIENT

int answerList(const InventoryList& list, ProcedureCall& call, std::string* error) {
    const std::string prefix = std::string(list.procedure) + ": ";
    std::unique_ptr<FkMessageBase> request = list.request();
    if (call.args().empty() || request->unserialize(call.args()[0].asText()) != 0) {
        *error = prefix + "the input is not its request";
        return -1;
    }
    std::vector<DbValue> params{DbValue(request->getint64(list.parent))};
    std::string sql = list.select;
    if (list.clientColumn) {
        const FkMessageBase* user = request->getObjectAccessor(false, list.user);
        ListRights rights(user ? user->getint64(KzEntities::UserEntityFields::id) : 0, true);
        if (long rc = rights.read(error)) return static_cast<int>(rc);
        sql += rights.restriction(list.clientColumn, &params);
    }
    sql += list.order;
    std::vector<DbRow> rows;
    if (int status = call.query(sql, params, &rows)) {
        *error = call.error();
        return status;
    }
    std::vector<Jov::ProvisioningItem> items(rows.size());
    namespace I = Jov::ProvisioningItemFields;
    for (size_t i = 0; i < rows.size(); ++i) {
        items[i].setint64(I::id, rows[i][0].asInt64());
        items[i].setstring(I::name, rows[i][1].asText());
        items[i].setint64(I::parentId, rows[i][2].asInt64());
        if (!rows[i][3].asText().empty()) items[i].setstring(I::detail, rows[i][3].asText());
        if (rows[i][4].asInt64() != 0) items[i].setint64(I::size, rows[i][4].asInt64());
    }
    std::unique_ptr<FkMessageBase> response = list.response();
    response->setlistobject(items, list.items.pos, list.items.num, list.items.classKey, list.items.fieldKey);
    return call.answerXml(*response, list.procedure, error);
}

const bool kRegistered = [] {
    for (const InventoryList& list : kLists)
        ServerProcedures::registerNative(
            list.procedure, [&list](ProcedureCall& call, std::string* error) { return answerList(list, call, error); });
    return true;
}();

}  // namespace
