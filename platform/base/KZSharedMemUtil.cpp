#include "platform/base/KZSharedMemUtil.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <cerrno>

namespace {

constexpr int kPrivateMode = 0600;

char* attach(int handle, int& error) {
    void* address = shmat(handle, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        error = errno;
        return nullptr;
    }
    return static_cast<char*>(address);
}

}  // namespace

char* KZSharedMemUtil::createSharedMemory(int key, int& handle, int size, int& error) {
    error = 0;
    if (key == IPC_PRIVATE || size <= 0) {
        error = EINVAL;
        return nullptr;
    }
    const int id = shmget(key, static_cast<std::size_t>(size), IPC_CREAT | IPC_EXCL | kPrivateMode);
    if (id < 0) {
        error = errno == EEXIST ? kAlreadyExists : errno;
        return nullptr;
    }
    char* address = attach(id, error);
    if (!address) {
        shmctl(id, IPC_RMID, nullptr);
        return nullptr;
    }
    handle = id;
    return address;
}

char* KZSharedMemUtil::getSharedMemory(int key, int& error, int* handle, std::size_t minimumSize) {
    error = 0;
    if (key == IPC_PRIVATE) {
        error = EINVAL;
        return nullptr;
    }
    const int id = shmget(key, 0, 0);
    if (id < 0) {
        error = errno;
        return nullptr;
    }
    struct shmid_ds status {};
    if (shmctl(id, IPC_STAT, &status) != 0) {
        error = errno;
        return nullptr;
    }
    if (status.shm_perm.uid != geteuid()) {
        error = EACCES;
        return nullptr;
    }
    if (status.shm_segsz < minimumSize) {
        error = EINVAL;
        return nullptr;
    }
    char* address = attach(id, error);
    if (address && handle) *handle = id;
    return address;
}

bool KZSharedMemUtil::unmapSharedMemory(char* address, int& error) {
    if (!address || shmdt(address) == 0) return true;
    error = errno;
    return false;
}

bool KZSharedMemUtil::deleteSharedMemory(char* address, int& error, int handle) {
    bool ok = unmapSharedMemory(address, error);
    if (shmctl(handle, IPC_RMID, nullptr) != 0) {
        error = errno;
        ok = false;
    }
    return ok;
}
