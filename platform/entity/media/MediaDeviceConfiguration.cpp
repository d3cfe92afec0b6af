#include "platform/entity/media/MediaDeviceConfiguration.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace MediaDeviceConfiguration {

namespace {

constexpr const char* kTag = "MediaDeviceConfiguration";

// The rows of `sql` on `id`, each made into a record by `make`.
template <class Record, class Make>
int readList(const char* sql, int id, std::vector<Record>& records, Make make) {
    std::vector<DbRow> rows;
    std::string error;
    records.clear();
    if (dbQuery(nullptr, sql, {id}, &rows, &error) != 0) {
        EvDebug::Error(kTag, "Failed to read [%s] for [%d]: %s", sql, id, error.c_str());
        return -1;
    }
    for (const DbRow& row : rows) records.push_back(make(row));
    return 0;
}

int asInt(const DbValue& value) { return static_cast<int>(value.asInt64()); }

// Removes the one record `sql` deletes by `id`.
int removeOne(const char* what, const char* sql, int id) {
    std::string error;
    if (dbExecute(nullptr, sql, {id}, &error) != 0) {
        EvDebug::Error(kTag, "Failed to remove %s [%d]: %s", what, id, error.c_str());
        return -1;
    }
    DbConnection* connection = dbConnection(nullptr, &error);
    if (!connection || connection->changes() == 0) {
        EvDebug::Error(kTag, "No %s [%d] to remove.", what, id);
        return -1;
    }
    return 0;
}

}  // namespace

int deviceControllersOfHost(int hostId, std::vector<MMDeviceControllerRecord>& records) {
    return readList(
        "SELECT DeviceControllerId, DeviceId FROM MMDeviceController WHERE ClientId = ?1 ORDER BY "
        "DeviceControllerId",
        hostId, records, [](const DbRow& row) {
            return MMDeviceControllerRecord{asInt(row[0]), asInt(row[1])};
        });
}

int mountPathsOfDevice(int deviceId, std::vector<MMMountPathRecord>& records) {
    return readList("SELECT MountPathId FROM MMMountPath WHERE DeviceId = ?1 ORDER BY MountPathId", deviceId, records,
                    [](const DbRow& row) { return MMMountPathRecord{asInt(row[0])}; });
}

int drivePoolsOfHost(int hostId, std::vector<MMDrivePoolRecord>& records) {
    return readList("SELECT DrivePoolId FROM MMDrivePool WHERE ClientId = ?1 ORDER BY DrivePoolId", hostId, records,
                    [](const DbRow& row) { return MMDrivePoolRecord{asInt(row[0])}; });
}

int libraryControllersOfHost(int hostId, std::vector<MMLibraryControllerRecord>& records) {
    return readList("SELECT rowid, LibraryId FROM MMLibraryController WHERE ClientId = ?1 ORDER BY rowid", hostId,
                    records, [](const DbRow& row) {
                        return MMLibraryControllerRecord{asInt(row[0]), asInt(row[1])};
                    });
}

int removeDeviceController(int deviceControllerId) {
    return removeOne("device controller", "DELETE FROM MMDeviceController WHERE DeviceControllerId = ?1",
                     deviceControllerId);
}

int removeDevice(int deviceId) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT COUNT(*) FROM MMDeviceController WHERE DeviceId = ?1", {deviceId}, &rows, &error) !=
            0 ||
        rows.empty()) {
        EvDebug::Error(kTag, "Failed to read the controllers of device [%d]: %s", deviceId, error.c_str());
        return -1;
    }
    if (rows.front()[0].asInt64() != 0) {
        EvDebug::Error(kTag, "Device [%d] is still reached through another controller.", deviceId);
        return -1;
    }
    return removeOne("device", "DELETE FROM MMDevice WHERE DeviceId = ?1", deviceId);
}

int deleteDrivePool(int drivePoolId) {
    return removeOne("drive pool", "DELETE FROM MMDrivePool WHERE DrivePoolId = ?1", drivePoolId);
}

int uninstallLibraryController(int libraryControllerId) {
    return removeOne("library controller", "DELETE FROM MMLibraryController WHERE rowid = ?1", libraryControllerId);
}

}  // namespace MediaDeviceConfiguration
