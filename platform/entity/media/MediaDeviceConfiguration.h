#pragma once
// The media manager's device configuration of a media server host (the
// client id of its MMHost row): device controllers (MMDeviceController),
// devices (MMDevice), their mount paths (MMMountPath), drive pools
// (MMDrivePool) and library controllers (MMLibraryController, a controller's
// id is its row id). Lists read without a transaction; removals run on the
// thread's open transaction. Every call answers 0 on success, -1 with a log
// line on failure; a removal of a record that is not there fails.

#include <vector>

struct MMDeviceControllerRecord {
    int deviceControllerId;
    int deviceId;
};
struct MMDrivePoolRecord {
    int drivePoolId;
};
struct MMLibraryControllerRecord {
    int libraryControllerId;
    int libraryId;
};
struct MMMountPathRecord {
    int mountPathId;
};

namespace MediaDeviceConfiguration {

int deviceControllersOfHost(int hostId, std::vector<MMDeviceControllerRecord>& records);
int mountPathsOfDevice(int deviceId, std::vector<MMMountPathRecord>& records);
int drivePoolsOfHost(int hostId, std::vector<MMDrivePoolRecord>& records);
int libraryControllersOfHost(int hostId, std::vector<MMLibraryControllerRecord>& records);

int removeDeviceController(int deviceControllerId);
// Refused while a controller of any host still reaches the device.
int removeDevice(int deviceId);
int deleteDrivePool(int drivePoolId);
int uninstallLibraryController(int libraryControllerId);

}  // namespace MediaDeviceConfiguration
