#include "platform/thread/FXLockableResource.h"

#include <sys/syscall.h>
#include <unistd.h>

void FXLockableResource::SetLockOwner() {
    m_owner = static_cast<uint32_t>(::syscall(SYS_gettid));
}
