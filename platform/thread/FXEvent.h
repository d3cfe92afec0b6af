#pragma once
// An event one thread waits on and another sets. Auto-reset: a wait that
// sees the event set clears it.

#include <condition_variable>
#include <mutex>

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

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};
