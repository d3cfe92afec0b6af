#include "platform/thread/FXLockableResource.h"

#include <sys/syscall.h>
#include <unistd.h>

void FXLockableResource::SetLockOwner() {
    thread_local const uint32_t id = static_cast<uint32_t>(::syscall(SYS_gettid));
    m_owner = id;
}
