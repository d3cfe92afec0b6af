#include "platform/entity/rows/MediaRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace MediaRows {

using namespace RowQueries;

long hostAttribute(unsigned long clientId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT Attribute FROM MMHost WHERE ClientId = ?1", {clientId}, found, error);
}

long setHostAttributeByMask(unsigned long clientId, int attribute, int mask, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE MMHost SET Attribute = (Attribute & ~?3) | (?2 & ?3) WHERE ClientId = ?1",
                   {clientId, attribute, mask}, error);
}

long host(int clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT ClientId, MmHostType, MmHostSoftState, MmHostEnabled, OfflineReason, Attribute FROM MMHost "
                "WHERE ClientId = ?1",
                {clientId}, found, error);
}

long ndmpHost(int clientId, int osType, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT ifnull(C.net_hostname, ''), N.Login, N.ListenPort, N.FirmwareRevision, N.OSType, "
                "N.CapabilityFlags, N.Password FROM MMNDMPHostInfo N LEFT JOIN APP_Client C ON C.id = N.ClientId "
                "WHERE N.ClientId = ?1 AND (?2 = 0 OR N.OSType = ?2) ORDER BY N.NDMPHostId LIMIT 1",
                {clientId, osType}, found, error);
}

long ndmpHostCount(long long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT count(*) FROM MMNDMPHostInfo WHERE ClientId = ?1", {clientId}, found, error);
}

long setNdmpLogin(const NdmpLogin& login, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE MMNDMPHostInfo SET Login = ?2, Password = ?3 WHERE ClientId = ?1",
                   {login.clientId, login.login, login.password}, error);
}

long removeNdmpHost(unsigned long clientId, DBtran* tran, std::string* error) {
    return execute(tran, "DELETE FROM MMNDMPHostInfo WHERE ClientId = ?1", {clientId}, error);
}

long mountPath(int mountPathId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT MountPathId, MountPathName, LibraryId FROM MMMountPath WHERE MountPathId = ?1",
                {mountPathId}, found, error);
}

long mountPathsOfDevice(int deviceId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT MountPathId FROM MMMountPath WHERE DeviceId = ?1 ORDER BY MountPathId", {deviceId},
                found, error);
}

long drivePoolsOfHost(long long hostClientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT DrivePoolId FROM MMDrivePool WHERE ClientId = ?1 ORDER BY DrivePoolId", {hostClientId},
                found, error);
}

long removeDrivePool(int drivePoolId, int& changes, std::string* error) {
    return execute(nullptr, "DELETE FROM MMDrivePool WHERE DrivePoolId = ?1", {drivePoolId}, changes, error);
}

long removeDataPaths(long long drivePoolId, DBtran* tran, std::string* error) {
    return execute(tran, "DELETE FROM MMDataPath WHERE DrivePoolId = ?1", {drivePoolId}, error);
}

long dataPathCount(unsigned long hostClientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT count(*) FROM MMDataPath WHERE HostClientId = ?1", {static_cast<long long>(hostClientId)},
                found, error);
}

long deviceControllersOfHost(int hostId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                "SELECT DeviceControllerId, DeviceId FROM MMDeviceController WHERE ClientId = ?1 ORDER BY "
                "DeviceControllerId",
                {hostId}, found, error);
}

long deviceControllerCount(int deviceId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT COUNT(*) FROM MMDeviceController WHERE DeviceId = ?1", {deviceId}, found, error);
}

long removeDeviceController(int deviceControllerId, int& changes, std::string* error) {
    return execute(nullptr, "DELETE FROM MMDeviceController WHERE DeviceControllerId = ?1", {deviceControllerId},
                   changes, error);
}

long removeDevice(int deviceId, int& changes, std::string* error) {
    return execute(nullptr, "DELETE FROM MMDevice WHERE DeviceId = ?1", {deviceId}, changes, error);
}

long libraryControllersOfHost(int hostId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT rowid, LibraryId FROM MMLibraryController WHERE ClientId = ?1 ORDER BY rowid",
                {hostId}, found, error);
}

long removeLibraryController(int libraryControllerId, int& changes, std::string* error) {
    return execute(nullptr, "DELETE FROM MMLibraryController WHERE rowid = ?1", {libraryControllerId}, changes, error);
}

long cloudLibrary(int libraryId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT EXISTS (SELECT 1 FROM MMCloudLibrary C WHERE C.LibraryId = L.LibraryId) FROM MMLibrary L "
                "WHERE L.LibraryId = ?1",
                {libraryId}, found, error);
}

long configValue(const std::string& name, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT value FROM MMConfigs WHERE name = ?1", {name}, found, error);
}

long config(const std::string& name, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT name, value, bExposeInGUI, nType, nMin, nMax, nConfigSubSystemId, fallBackValueName FROM "
                "MMConfigs WHERE name = ?1",
                {name}, found, error);
}

long glusterHost(int hostId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT ClientId FROM MMGlusterHost WHERE ClientId = ?1", {hostId}, found, error);
}

long moveJobsOnHost(int hostId, int kind, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                "SELECT DISTINCT m.jobId FROM MMMoveJobHost m JOIN JMJobInfo j ON j.jobId = m.jobId WHERE "
                "m.ClientId = ?1 AND m.kind = ?2 AND j.state NOT IN (2, 5) ORDER BY m.jobId",
                {hostId, kind}, found, error);
}

long setAgingFullCycles(unsigned long appId, unsigned long halvornId, int fullCycles, DBtran* tran,
                        std::string* error) {
    return execute(tran,
                   "INSERT INTO MMAgingRuleByApp (appId, halvornId, fullCycles) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (appId) DO UPDATE SET halvornId = ?2, fullCycles = ?3",
                   {appId, halvornId, fullCycles}, error);
}

}  // namespace MediaRows
