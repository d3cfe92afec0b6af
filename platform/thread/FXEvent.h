#pragma once
// An event one thread waits on and another sets. Auto-reset: a wait that
// sees the event set clears it.

#include <condition_variable>
#include <mutex>
#include <string>

class FXEvent {
public:
    static constexpr int kSignalled = 0;
    static constexpr int kTimedOut = 258;

    // The argument is the thread library's creation flag; the event starts unset.
    explicit FXEvent(int flags = 0);

    void Set();
    void Reset();
    // kSignalled, or kTimedOut after `milliseconds` (negative waits forever).
    int WaitForSet(int milliseconds);

    // The process's event of `name`, made unset on first use; it lives as
    // long as the process, so every part of the server that names it shares it.
    static FXEvent& Named(const std::string& name);

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};
