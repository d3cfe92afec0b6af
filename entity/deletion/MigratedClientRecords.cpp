#include "entity/deletion/MigratedClientRecords.h"

#include "Db/Tbl/HJMDisabledEntities.h"
#include "Db/Tbl/MMHost.h"
#include "platform/log/EvDebug.h"

namespace {

constexpr int kNoRow = 100, kMoreRows = 1004;
// The audit parameter of a client, as the other audits write it.
constexpr int kClientParameter = 0x550000CA;

}  // namespace

RecordLookup findRecord(int clientId, int type, int value, DBtran* tran) {
    HJMDisabledEntities records(tran);
    records.setWhere("clientId = %d AND entityType = %d AND value = %d", clientId, type, value);
    RecordLookup lookup;
    const int status = getOneRow(&records, false, -1, 0);
    lookup.recorded = status == 0 || status == kMoreRows;
    if (!lookup.recorded && status != kNoRow) {
        lookup.status = status;
        lookup.error = records.getErrorStr(status);
    }
    return lookup;
}

int recordDisabled(int clientId, int type, int value, DBtran* tran, std::string& error) {
    HJMDisabledEntities record(tran);
    *record.getDataPtr() = HJMDisabledEntities_t();
    record.getDataPtr()->clientId = clientId;
    record.getDataPtr()->entityType = type;
    record.getDataPtr()->value = value;
    const int status = record.rowInsert();
    if (status != 0) error = record.getErrorStr(status);
    return status;
}

MediaServerRead readMediaServer(int clientId, bool migratedOnly, DBtran* tran, unsigned isolation, const char* tag,
                                const std::string& clientName) {
    MMHost host(tran);
    if (migratedOnly)
        host.setWhere("clientId = %d AND MMHostSoftState = 0 AND offlineReason = %d", clientId, kOfflineForMigration);
    else
        host.setWhere("clientId = %d", clientId);
    host.setIsolationType(isolation);
    const int status = getOneRow(&host, false, -1, 0);
    MediaServerRead read;
    read.found = status == 0 || status == kMoreRows;
    read.read = read.found || status == kNoRow;
    if (!read.read)
        EvDebug::Debug(tag, "Error. Failed to get Brankel [%s - %d] details from DB, ErrorCode[%d], ErrorMessage[%s].",
                       clientName.c_str(), clientId, status, host.getErrorStr(status).c_str());
    return read;
}

bool markMediaServerOffline(int clientId, unsigned long now, DBtran* tran, const char* tag,
                            const std::string& clientName) {
    MMHost host(tran);
    host.setWhere("clientId = %d", clientId);
    const int status =
        host.rowUpdate("MMHostSoftState = 0, MMHostEnabled = 0, offlineReason = %d, OfflineTimeStamp = %lu",
                       kOfflineForMigration, now);
    if (status == 0) return true;
    EvDebug::Debug(tag, "Error. Failed to mark the Brankel [%s - %d] as offline, ErrorCode[%d], ErrorMessage[%s].",
                   clientName.c_str(), clientId, status, host.getErrorStr(status).c_str());
    return false;
}

bool markMediaServerOnline(int clientId, unsigned long now, const char* tag, const std::string& clientName) {
    MMHost host(nullptr);
    host.setWhere("clientId = %d", clientId);
    const int status =
        host.rowUpdate("MMHostSoftState = 1, MMHostEnabled = 1, offlineReason = %d, OfflineTimeStamp = %lu", 0, now);
    if (status == 0) return true;
    EvDebug::Debug(tag, "Error. Failed to mark the Brankel [%s - %d] as online, ErrorCode[%d], ErrorMessage[%s].",
                   clientName.c_str(), clientId, status, host.getErrorStr(status).c_str());
    return false;
}

EvMessageContainer clientAuditParameter(const std::string& clientName) {
    EvMessageContainer parameter;
    parameter.SetMessageID(kClientParameter, true);
    parameter << clientName.c_str();
    return parameter;
}
