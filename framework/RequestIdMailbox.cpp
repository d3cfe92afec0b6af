#include "framework/RequestIdMailbox.h"

#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/thread/KzThread.h"

#include <fcntl.h>
#include <sys/ipc.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kSetTag = "AppMgrShmUtil::setAPIRequest";
constexpr const char* kGetTag = "AppMgrShmUtil::getAPIRequest";
constexpr int kProjectId = 0xFEFA;
constexpr int kSegmentSize = sizeof(uint32_t);
constexpr int kKeyFileAttempts = 10;

std::string keyFileName() {
    char name[1024] = {};
    std::snprintf(name, sizeof name, "%s_%d_%lu", "APPMGR_CLOUD_COMM_SHARED_MEMORY", static_cast<int>(getpid()),
                  KzThread::getCurrentThreadID());
    return name;
}

void store(char* address, unsigned long requestId) {
    const uint32_t value = static_cast<uint32_t>(requestId);
    std::memset(address, 0, kSegmentSize);
    std::memcpy(address, &value, kSegmentSize);
}

}  // namespace

std::string AppMgrShmUtil::keyFilePath() {
    KZPlatformInfo info;
    info.setFocus(KZPI_Focus::getFocus());
    std::string directory;
    info.getString("Base", "dOMBRELTEMPDIR", directory);
    return directory + "/" + keyFileName();
}

void AppMgrShmUtil::unmap() {
    int ignored = 0;
    unmapSharedMemory(m_address, ignored);
    m_address = nullptr;
}

bool AppMgrShmUtil::setAPIRequest(unsigned long requestId) {
    unmap();
    const std::string path = keyFilePath();
    int fd = -1;
    int error = 0;
    int remaining = kKeyFileAttempts;
    while (remaining > 0) {
        --remaining;
        fd = open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        error = fd < 0 ? errno : 0;
        if (fd >= 0 || error == EEXIST) break;
    }
    if (fd >= 0) close(fd);
    if (fd < 0 && error != EEXIST) {
        EvDebug::Error(kSetTag, "Shared memory key creation failed. %d, %d, %d", fd, error, remaining);
        return false;
    }

    m_key = ftok(path.c_str(), kProjectId);
    if (m_key == -1) {
        EvDebug::Error(kSetTag, "Failed to generate ftok key. %s, %d", path.c_str(), errno);
        return false;
    }

    error = 0;
    m_address = createSharedMemory(m_key, m_handle, kSegmentSize, error);
    if (m_address) {
        store(m_address, requestId);
        return true;
    }
    if (error == kAlreadyExists) {
        m_address = getSharedMemory(m_key, error, &m_handle, kSegmentSize);
        if (m_address) {
            store(m_address, requestId);
            return true;
        }
        EvDebug::Error(kSetTag, "Failed to open shared memory [%s][%u] to read the AppMgr request id. Error Code = %d",
                       keyFileName().c_str(), static_cast<unsigned>(m_key), error);
        return false;
    }
    EvDebug::Error(kSetTag, "Failed to connect to shared memory, %d", error);
    return false;
}

unsigned long AppMgrShmUtil::getAPIRequest() {
    const std::string path = keyFilePath();
    m_key = ftok(path.c_str(), kProjectId);
    int error = m_key == -1 ? errno : 0;
    char* address = m_key == -1 ? nullptr : getSharedMemory(m_key, error, &m_handle, kSegmentSize);
    if (!address) {
        EvDebug::Error(kGetTag, "Failed to open shared memory [%s][%u] to read the AppMgr request id. Error Code = %d",
                       keyFileName().c_str(), static_cast<unsigned>(m_key), error);
        return 0;
    }
    AppMgrShmWrapper mailbox;
    std::memcpy(&mailbox.requestId, address, kSegmentSize);

    error = 0;
    if (!deleteSharedMemory(address, error, m_handle)) {
        EvDebug::Error(kGetTag, "deleteSharedMemory failed, handle=%d, Ptr=%p returnCode = %d", m_handle,
                       static_cast<void*>(address), error);
    }
    m_handle = 0;
    m_address = nullptr;
    return mailbox.requestId;
}

int setAppMgrCloudReqID(unsigned long requestId) { return 1; }

unsigned long getAppMgrCloudReqID() { return 0; }
