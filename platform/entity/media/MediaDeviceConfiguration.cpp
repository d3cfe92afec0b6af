#include "platform/entity/media/MediaDeviceConfiguration.h"

#include "platform/entity/rows/MediaRows.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace MediaDeviceConfiguration {

namespace {

constexpr const char* kTag = "MediaDeviceConfiguration";

// What a read of records found.
struct Found {
    std::vector<DbRow> rows;
    std::string error;
};

// The rows found, each made into a record by `make`, unless the read failed
// with `status`; `what` and `id` name them in the log.
template <class Record, class Make>
int recordsOf(long status, const Found& found, const char* what, int id, std::vector<Record>& records, Make make) {
    records.clear();
    if (status != 0) {
        EvDebug::Error(kTag, "Failed to read the %s of [%d]: %s", what, id, found.error.c_str());
        return -1;
    }
    for (const DbRow& row : found.rows) records.push_back(make(row));
    return 0;
}

int asInt(const DbValue& value) { return static_cast<int>(value.asInt64()); }

// Removes the one record `remove` deletes by `id`.
template <class Remove>
int removeOne(const char* what, int id, Remove remove) {
    std::string error;
    int changes = 0;
    if (remove(id, changes, &error) != 0) {
        EvDebug::Error(kTag, "Failed to remove %s [%d]: %s", what, id, error.c_str());
        return -1;
    }
    if (changes == 0) {
        EvDebug::Error(kTag, "No %s [%d] to remove.", what, id);
        return -1;
    }
    return 0;
}

}  // namespace

int deviceControllersOfHost(int hostId, std::vector<MMDeviceControllerRecord>& records) {
    Found found;
    return recordsOf(MediaRows::deviceControllersOfHost(hostId, found.rows, &found.error), found, "device controllers",
                     hostId, records, [](const DbRow& row) {
                         return MMDeviceControllerRecord{asInt(row[0]), asInt(row[1])};
                     });
}

int mountPathsOfDevice(int deviceId, std::vector<MMMountPathRecord>& records) {
    Found found;
    return recordsOf(MediaRows::mountPathsOfDevice(deviceId, found.rows, &found.error), found, "mount paths", deviceId,
                     records, [](const DbRow& row) { return MMMountPathRecord{asInt(row[0])}; });
}

int drivePoolsOfHost(int hostId, std::vector<MMDrivePoolRecord>& records) {
    Found found;
    return recordsOf(MediaRows::drivePoolsOfHost(hostId, found.rows, nullptr, &found.error), found, "drive pools",
                     hostId, records, [](const DbRow& row) { return MMDrivePoolRecord{asInt(row[0])}; });
}

int libraryControllersOfHost(int hostId, std::vector<MMLibraryControllerRecord>& records) {
    Found found;
    return recordsOf(MediaRows::libraryControllersOfHost(hostId, found.rows, &found.error), found,
                     "library controllers", hostId, records, [](const DbRow& row) {
                         return MMLibraryControllerRecord{asInt(row[0]), asInt(row[1])};
                     });
}

int removeDeviceController(int deviceControllerId) {
    return removeOne("device controller", deviceControllerId, MediaRows::removeDeviceController);
}

int removeDevice(int deviceId) {
    std::vector<DbRow> rows;
    std::string error;
    if (MediaRows::deviceControllerCount(deviceId, rows, &error) != 0 || rows.empty()) {
        EvDebug::Error(kTag, "Failed to read the controllers of device [%d]: %s", deviceId, error.c_str());
        return -1;
    }
    if (rows.front()[0].asInt64() != 0) {
        EvDebug::Error(kTag, "Device [%d] is still reached through another controller.", deviceId);
        return -1;
    }
    return removeOne("device", deviceId, MediaRows::removeDevice);
}

int deleteDrivePool(int drivePoolId) { return removeOne("drive pool", drivePoolId, MediaRows::removeDrivePool); }

int uninstallLibraryController(int libraryControllerId) {
    return removeOne("library controller", libraryControllerId, MediaRows::removeLibraryController);
}

}  // namespace MediaDeviceConfiguration
