#pragma once
// An event known by name to every process of the server's user: a POSIX
// named semaphore of mode 0600. One Set wakes one WaitForSet.

#include <memory>
#include <string>

class FXNamedEvent {
public:
    static constexpr int kSignalled = 0;
    static constexpr int kTimedOut = 258;
    static constexpr int kFailed = -1;

    // Creates the event of `name` afresh: one left by an earlier holder is
    // removed first, so no stale signal is waiting. The second argument is
    // the thread library's creation value. valid() tells whether it was made.
    FXNamedEvent(const std::string& name, int flags);
    // Closes the event; the one that created it also removes its name.
    ~FXNamedEvent();
    FXNamedEvent(const FXNamedEvent&) = delete;
    FXNamedEvent& operator=(const FXNamedEvent&) = delete;

    // The event of `name` when some process created it, else null.
    static std::unique_ptr<FXNamedEvent> openExisting(const std::string& name);
    static bool exists(const std::string& name);

    bool valid() const { return m_semaphore != nullptr; }
    void Set();
    // kSignalled, kTimedOut after `milliseconds` (negative waits forever), kFailed.
    int WaitForSet(int milliseconds);

private:
    FXNamedEvent() = default;

    std::string m_name;
    void* m_semaphore = nullptr;
    bool m_owner = false;
};
