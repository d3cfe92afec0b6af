#pragma once
// The connections of appmgr-host serve that have not presented the token,
// in a pool of their own, apart from the token holders' slots, read by the
// accepting thread without blocking. A stranger arriving at a full pool
// turns away the oldest stranger of the peer that holds the most (the local
// user owning the far socket, else its address: host/ServePeer.h);
// a stranger that has not presented the token within its deadline is
// refused. Either way it gets a reason frame before it is closed.

#include "host/ServeHello.h"

#include <poll.h>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class ServeRefusals;

class ServeStrangers {
public:
    using Clock = std::chrono::steady_clock;
    // `presented` takes a connection that presented the token (made blocking)
    // and its hello.
    using Presented = std::function<void(int fd, const FrameHeader& hello)>;
    ServeStrangers(std::string token, size_t capacity, int helloMs, ServeRefusals& refusals, Presented presented);
    ~ServeStrangers();

    // Takes a new connection (a non-blocking socket) from `peer`.
    void arrive(int fd, const std::string& peer);
    // One entry per stranger, for poll().
    std::vector<pollfd> waiting() const;
    // Reads the strangers that `ready` (what waiting() gave, as poll() left
    // it) says have bytes or an end, and refuses those past their deadline.
    void serve(const std::vector<pollfd>& ready);
    // Milliseconds until the next deadline (-1: none).
    int nextDeadlineMs() const;

private:
    struct Stranger {
        int fd;
        std::string peer;
        Clock::time_point deadline;
        ServeHello hello;
    };
    void refuse(size_t at, const std::string& reason);
    void forget(size_t at);

    const std::string m_token;
    const size_t m_capacity;
    const Clock::duration m_hello;
    ServeRefusals& m_refusals;
    Presented m_presented;
    std::vector<Stranger> m_strangers;  // oldest first
};
