#include "platform/entity/stores/ArrayNasClientStore.h"

#include "Db/Tbl/APP_Client.h"
#include "catalogue/messages/Common.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/SnapshotArrayRows.h"
#include "platform/event/EvMessageContainer.h"

#include <vector>

namespace {

// Vendor, NAS type (the NAS code of its clients), client operating system.
struct NasVendor {
    const char* vendorName;
    int nasType;
    int clientOsId;
};
const NasVendor kNasVendors[] = {
    {"NetApp", 2, 16},     {"Dell EMC Isilon", 18, 19}, {"Dell EMC Unity", 33, 0},
    {"Hitachi NAS", 9, 0}, {"Huawei", 32, 0},           {"Dell EMC VNX / Celerra", 1, 0},
};

bool storeFailed(EvMessageContainer& messages, long& clientId) {
    messages.SetMessageID(Msg::ArrayNotConfiguredCheck, true);
    clientId = -1;
    return false;
}

}  // namespace

bool AddNasClientOQ(const ncwAddNasClientV4& record, long& clientId, EvMessageContainer& messages, DBtran* tran) {
    const std::string& hostName = record.clientName;
    const std::string name = record.text3.empty() ? hostName : record.text3;
    std::vector<DbRow> rows;
    std::string error;
    // A name or host name that its column cannot hold makes no client.
    if (name.empty() || name.size() >= sizeof APP_Client_t::name ||
        hostName.size() >= sizeof APP_Client_t::net_hostname || ClientRows::named(name, rows, tran, &error) != 0)
        return storeFailed(messages, clientId);
    if (!rows.empty()) {
        clientId = 0;
        return false;
    }
    KZClient client(2, name, 0, 0);
    client.setNetworkHostName(hostName);
    client.setOperatingSystemId(static_cast<unsigned long>(NasUtil::getClientOsIdFromOsType(record.int1)));
    unsigned long id = 0;
    if (client.update(tran) != 0 || client.getClientId(id, tran) != 0 || id == 0)
        return storeFailed(messages, clientId);
    ClientProperties properties(id);
    if (properties.setNASClient(true, tran) != 0) return storeFailed(messages, clientId);
    clientId = static_cast<long>(id);
    return true;
}

bool SetNASClientVersion(ClientProperties& properties, unsigned long, int nasCode, const std::string& versionText,
                         DBtran* tran, bool, bool, bool) {
    return properties.setNasOSType(nasCode, tran) == 0 && properties.setNASClientVersion(versionText, tran) == 0;
}

int NasUtil::getOsTypeFromArrayEngine(const std::string& vendorName) {
    for (const NasVendor& vendor : kNasVendors)
        if (vendorName == vendor.vendorName) return vendor.nasType;
    return 0;
}

int NasUtil::getClientOsIdFromOsType(int nasType) {
    for (const NasVendor& vendor : kNasVendors)
        if (nasType == vendor.nasType) return vendor.clientOsId;
    return 0;
}

int configureSnapshotArrayRows(unsigned long controlHostId, const std::string& arrayName, unsigned long clientId,
                               std::string& error, unsigned long& arrayId, DBtran* tran) {
    const long long client = static_cast<long long>(clientId), host = static_cast<long long>(controlHostId);
    if (long rc = SnapshotArrayRows::setControlHostClient(tran, host, client, &error)) return static_cast<int>(rc);
    std::vector<DbRow> rows;
    if (long rc = SnapshotArrayRows::arrayOfClient(tran, arrayName, client, rows, &error)) return static_cast<int>(rc);
    if (rows.empty()) {
        if (long rc = SnapshotArrayRows::addArray(tran, client, arrayName, &error)) return static_cast<int>(rc);
        arrayId = static_cast<unsigned long>(dbLastInsertId(tran));
    } else {
        arrayId = static_cast<unsigned long>(rows[0][0].asInt64());
        if (long rc = SnapshotArrayRows::reviveArray(tran, static_cast<long long>(arrayId), client, &error))
            return static_cast<int>(rc);
    }
    const long long array = static_cast<long long>(arrayId);
    if (long rc = SnapshotArrayRows::hostLinks(tran, array, host, rows, &error)) return static_cast<int>(rc);
    return static_cast<int>(rows.empty() ? SnapshotArrayRows::addHostLink(tran, array, host, &error)
                                         : SnapshotArrayRows::reviveHostLink(tran, array, host, &error));
}
