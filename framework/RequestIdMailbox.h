#pragma once
// A per-thread mailbox in System V shared memory through which one component
// hands the identifier of the request it serves to code that runs later on
// the same thread. The IPC key comes from a key file named after the process
// and the thread, in the folder of the setting "dOMBRELTEMPDIR" of section
// "Base" (the root folder when the setting is missing).

#include "platform/base/KZSharedMemUtil.h"

#include <cstdint>
#include <string>

class AppMgrShmUtil : public KZSharedMemUtil {
public:
    AppMgrShmUtil() = default;
    AppMgrShmUtil(const AppMgrShmUtil&) = delete;
    AppMgrShmUtil& operator=(const AppMgrShmUtil&) = delete;
    // Unmaps the writer's segment; the segment itself stays for the reader.
    ~AppMgrShmUtil() { unmap(); }

    // Stores the low 32 bits of `requestId`; false when the key file, the key
    // or the segment cannot be had.
    bool setAPIRequest(unsigned long requestId);
    // The stored identifier, 0 when there is none; removes the segment.
    unsigned long getAPIRequest();

    // The key file of the calling thread.
    static std::string keyFilePath();

private:
    void unmap();

    char* m_address = nullptr;
    int m_handle = 0;
    int m_key = 0;
};

struct AppMgrShmWrapper {
    uint32_t requestId = 0;
};

// Exported for the loading modules: the cloud component keeps no identifier.
int setAppMgrCloudReqID(unsigned long requestId);
unsigned long getAppMgrCloudReqID();
