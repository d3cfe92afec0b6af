#pragma once
// The client of the storage-provisioning service, which runs as the service
// "StorageProvisioning" of the client directory. Each call is one message
// of type kProvisioningCall: the call's number (64 bits, big-endian), then
// the StorageProvisioning::MMSProvInfo record's text (NUL-terminated); the
// service answers its result (0 done) and the record as it filled it in, or
// the reason of a failure.

namespace StorageProvisioning {
class MMSProvInfo;
}

class KZSProvClientAPI {
public:
    static constexpr const char* kServiceHost = "StorageProvisioning";
    static constexpr unsigned long kProvisioningCall = 0x0900E111;
    static constexpr int kTimeoutSeconds = 120;

    enum Call { GetInfo = 0, CreateLun, DeleteLun, MapLun, UnmapLun, ResizeLun, UpdateInfo, ResolveLunsToUsers };

    // Each gives the record to the service and takes back what it filled
    // in; 1 when the service did it. On a failure the record keeps what it
    // held, with the service's result (or kNotReached) and reason as its
    // error code and text.
    int getSProvInfo(StorageProvisioning::MMSProvInfo& info) { return ask(GetInfo, info); }
    int createLUN(StorageProvisioning::MMSProvInfo& info) { return ask(CreateLun, info); }
    int deleteLUN(StorageProvisioning::MMSProvInfo& info) { return ask(DeleteLun, info); }
    int mapLUN(StorageProvisioning::MMSProvInfo& info) { return ask(MapLun, info); }
    int unmapLUN(StorageProvisioning::MMSProvInfo& info) { return ask(UnmapLun, info); }
    int resizeLUN(StorageProvisioning::MMSProvInfo& info) { return ask(ResizeLun, info); }
    int updateSProvInfo(StorageProvisioning::MMSProvInfo& info) { return ask(UpdateInfo, info); }
    int resolveLunsToUsers(StorageProvisioning::MMSProvInfo& info) { return ask(ResolveLunsToUsers, info); }

private:
    static int ask(Call call, StorageProvisioning::MMSProvInfo& info);
};
