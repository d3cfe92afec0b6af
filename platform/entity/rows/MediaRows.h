#pragma once
// The media manager's rows: its hosts (MMHost) and NDMP hosts
// (MMNDMPHostInfo), the devices, controllers, mount paths, drive pools and
// data paths they reach, the libraries, the configuration values
// (MMConfigs), the Gluster hosts and move jobs of a host and the ageing rules
// of subclients. Each call runs on `tran` (null: the thread's connection) and
// answers 0 or the database's code, with its text in `error` when one is
// given; a removal by id adds the rows it removed to `changes`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace MediaRows {

// The media server's attribute word (no row when it is none).
long hostAttribute(unsigned long clientId, std::vector<DbRow>& found, std::string* error);
// Sets the bits of `mask` in the media server's attribute word to those of `attribute`.
long setHostAttributeByMask(unsigned long clientId, int attribute, int mask, DBtran* tran, std::string* error);
// The media server: ClientId, MmHostType, MmHostSoftState, MmHostEnabled, OfflineReason, Attribute.
long host(int clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);

// The client's first NDMP host of the operating system type (0 any): host
// name, Login, ListenPort, FirmwareRevision, OSType, CapabilityFlags, Password.
long ndmpHost(int clientId, int osType, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// How many NDMP hosts the client has (one row).
long ndmpHostCount(long long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
struct NdmpLogin {
    long long clientId = 0;
    std::string login, password;
};
long setNdmpLogin(const NdmpLogin& login, DBtran* tran, std::string* error);
long removeNdmpHost(unsigned long clientId, DBtran* tran, std::string* error);

// The mount path: MountPathId, MountPathName, LibraryId.
long mountPath(int mountPathId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The mount paths of the device, by id: MountPathId.
long mountPathsOfDevice(int deviceId, std::vector<DbRow>& found, std::string* error);
// The drive pools of the media server, by id: DrivePoolId.
long drivePoolsOfHost(long long hostClientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
long removeDrivePool(int drivePoolId, int& changes, std::string* error);
long removeDataPaths(long long drivePoolId, DBtran* tran, std::string* error);
// How many data paths the media server hosts (one row).
long dataPathCount(unsigned long hostClientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);

// The device controllers of the media server, by id: DeviceControllerId, DeviceId.
long deviceControllersOfHost(int hostId, std::vector<DbRow>& found, std::string* error);
// How many controllers reach the device (one row).
long deviceControllerCount(int deviceId, std::vector<DbRow>& found, std::string* error);
long removeDeviceController(int deviceControllerId, int& changes, std::string* error);
long removeDevice(int deviceId, int& changes, std::string* error);
// The library controllers of the media server, by id: rowid, LibraryId.
long libraryControllersOfHost(int hostId, std::vector<DbRow>& found, std::string* error);
long removeLibraryController(int libraryControllerId, int& changes, std::string* error);
// Whether the library keeps its media in the cloud (no row when there is no library).
long cloudLibrary(int libraryId, std::vector<DbRow>& found, DBtran* tran, std::string* error);

// The configuration value of the name (no row when none).
long configValue(const std::string& name, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The configuration of the name: name, value, bExposeInGUI, nType, nMin,
// nMax, nConfigSubSystemId, fallBackValueName.
long config(const std::string& name, std::vector<DbRow>& found, DBtran* tran, std::string* error);

// A row when the media server is a Gluster host.
long glusterHost(int hostId, std::vector<DbRow>& found, std::string* error);
// The unfinished move jobs of the kind on the media server, by id: jobId.
long moveJobsOnHost(int hostId, int kind, std::vector<DbRow>& found, std::string* error);

// Records the full cycles the subclient's data is kept, replacing its rule.
long setAgingFullCycles(unsigned long appId, unsigned long halvornId, int fullCycles, DBtran* tran, std::string* error);

}  // namespace MediaRows
