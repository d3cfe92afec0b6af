#pragma once
// The slots of the connections of appmgr-host serve that presented the
// token. When every slot is taken, a newcomer takes the slot of the holder
// that has gone longest without a request, unless every holder is answering
// one: then the newcomer is refused (the host is busy, which a holder cannot
// fake for long: a request is read within 60 s and then answered). So idle
// holders never keep a new client out. The holder turned away gets a reason
// frame and its reading is shut down; its thread sees the end and leaves.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

class ServeRefusals;

class ServeHolders {
public:
    ServeHolders(int slots, ServeRefusals& refusals);

    // False when every slot is answering a request.
    bool admit(int fd);
    // Around a request: false when the connection was turned away meanwhile
    // (the request is not run). While answers are paused it waits.
    bool beginAnswer(int fd);
    void endAnswer(int fd);
    bool turnedAway(int fd);
    // Before the connection's thread closes `fd`.
    void leave(int fd);
    // Requests answered so far.
    unsigned long long answered() const { return m_answered.load(std::memory_order_relaxed); }
    // At the stop: no further request is run; waits up to `waitMs` for the
    // answers being written, then shuts the reading of every connection down
    // and waits (as long again) until their threads have left. False when
    // one was still answering or had not left in time.
    bool drain(int waitMs);
    // While the write-ahead log is emptied: no request begins until
    // resumeAnswers(); waits up to `waitMs` for the answers being written.
    // False when one was still answering.
    bool pauseAnswers(int waitMs);
    void resumeAnswers();

private:
    using Clock = std::chrono::steady_clock;
    struct Slot {
        Clock::time_point since;  // admission or the end of the last answer
        bool answering = false;
        bool away = false;
    };
    // With m_mutex held.
    bool anyAnswering() const;

    const int m_slots;
    ServeRefusals& m_refusals;
    std::mutex m_mutex;
    std::condition_variable m_changed;  // an answer ended, a holder left or answers resumed
    std::map<int, Slot> m_holders;      // by descriptor
    bool m_draining = false;
    bool m_paused = false;
    std::atomic<unsigned long long> m_answered{0};
};
