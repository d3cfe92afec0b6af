#include "platform/thread/FXNamedEvent.h"

#include <fcntl.h>
#include <semaphore.h>
#include <cerrno>
#include <ctime>

namespace {

std::string semaphoreName(const std::string& name) { return name.empty() || name[0] != '/' ? "/" + name : name; }

sem_t* handle(void* semaphore) { return static_cast<sem_t*>(semaphore); }

}  // namespace

FXNamedEvent::FXNamedEvent(const std::string& name, int flags) : m_name(semaphoreName(name)) {
    (void)flags;
    sem_unlink(m_name.c_str());
    sem_t* made = sem_open(m_name.c_str(), O_CREAT | O_EXCL, 0600, 0);
    if (made != SEM_FAILED) {
        m_semaphore = made;
        m_owner = true;
    }
}

FXNamedEvent::~FXNamedEvent() {
    if (!m_semaphore) return;
    sem_close(handle(m_semaphore));
    if (m_owner) sem_unlink(m_name.c_str());
}

std::unique_ptr<FXNamedEvent> FXNamedEvent::openExisting(const std::string& name) {
    std::unique_ptr<FXNamedEvent> event(new FXNamedEvent());
    event->m_name = semaphoreName(name);
    sem_t* opened = sem_open(event->m_name.c_str(), 0);
    if (opened == SEM_FAILED) return nullptr;
    event->m_semaphore = opened;
    return event;
}

bool FXNamedEvent::exists(const std::string& name) { return openExisting(name) != nullptr; }

void FXNamedEvent::Set() {
    if (m_semaphore) sem_post(handle(m_semaphore));
}

int FXNamedEvent::WaitForSet(int milliseconds) {
    if (!m_semaphore) return kFailed;
    if (milliseconds < 0) {
        while (sem_wait(handle(m_semaphore)) != 0)
            if (errno != EINTR) return kFailed;
        return kSignalled;
    }
    timespec until{};
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += milliseconds / 1000;
    until.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
    if (until.tv_nsec >= 1000000000L) {
        until.tv_sec += 1;
        until.tv_nsec -= 1000000000L;
    }
    while (sem_timedwait(handle(m_semaphore), &until) != 0) {
        if (errno == ETIMEDOUT) return kTimedOut;
        if (errno != EINTR) return kFailed;
    }
    return kSignalled;
}
