/*
 * Holds new connections until they present the token, are refused or close. waiting() lists them
 * for poll(), nextDeadlineMs() gives its timeout, and serve() acts on what poll() reported. The
 * pool owns a descriptor until it is closed or the callback takes it over. All strangers get the
 * same time, so arrival order is also deadline order, and removals keep it.
 */
#include "host/ServeStrangers.h"

#include "host/ServeConnection.h"
#include "host/ServeRefusals.h"
#include "host/ServeRequest.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <map>

ServeStrangers::ServeStrangers(std::string token, size_t capacity, int helloMs, ServeRefusals& refusals,
                               Presented presented)
    : m_token(std::move(token)),
      m_capacity(capacity),
      m_hello(std::chrono::milliseconds(helloMs)),
      m_refusals(refusals),
      m_presented(std::move(presented)) {}

ServeStrangers::~ServeStrangers() {
    for (const Stranger& stranger : m_strangers) ::close(stranger.fd);
}

void ServeStrangers::forget(size_t at) { m_strangers.erase(m_strangers.begin() + static_cast<long>(at)); }

void ServeStrangers::refuse(size_t at, const std::string& reason) {
    const int fd = m_strangers[at].fd;
    refuseWithoutWaiting(fd, reason);  // a stranger's buffer is empty: the frames fit
    closeGently(fd, 0);
    m_refusals.note("Refused", reason);
    // Last, because the reason may live in the stranger that this erases.
    forget(at);
}

void ServeStrangers::arrive(int fd, const std::string& peer) {
    m_strangers.push_back({fd, peer, Clock::now() + m_hello, ServeHello()});
    if (m_strangers.size() <= m_capacity) return;
    std::map<std::string, size_t> byPeer;
    // The newcomer is counted already: with capacity 2 and peers A, B, B, the older B goes. On a
    // tie the peer whose text sorts first loses, which can be the newcomer itself.
    for (const Stranger& stranger : m_strangers) ++byPeer[stranger.peer];
    const auto most = std::max_element(byPeer.begin(), byPeer.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto oldest = std::find_if(m_strangers.begin(), m_strangers.end(),
                                     [&](const Stranger& stranger) { return stranger.peer == most->first; });
    refuse(static_cast<size_t>(oldest - m_strangers.begin()), "too many connections are waiting to present the token");
}

std::vector<pollfd> ServeStrangers::waiting() const {
    std::vector<pollfd> fds;
    for (const Stranger& stranger : m_strangers) fds.push_back({stranger.fd, POLLIN, 0});
    return fds;
}

void ServeStrangers::serve(const std::vector<pollfd>& ready) {
    const Clock::time_point now = Clock::now();
    // `ready` lists the strangers in their order when waiting() made it; each
    // one visited is either kept (the next is at + 1) or forgotten.
    for (size_t at = 0, seen = 0; at < m_strangers.size(); ++seen) {
        Stranger& stranger = m_strangers[at];
        // If the list has shifted since the poll, a stranger whose entry does not match is not
        // read this time.
        const bool hasBytes = seen < ready.size() && ready[seen].fd == stranger.fd && ready[seen].revents != 0;
        switch (hasBytes ? stranger.hello.read(stranger.fd, m_token) : ServeHello::State::Reading) {
        case ServeHello::State::Reading:
            if (now < stranger.deadline) {
                ++at;
                continue;
            }
            refuse(at, "no token presented in time");
            continue;
        case ServeHello::State::Refused: refuse(at, stranger.hello.reason()); continue;
        case ServeHello::State::Closed:
            ::close(stranger.fd);
            m_refusals.note("Refused", "closed before it presented the token");
            forget(at);
            continue;
        case ServeHello::State::Presented: {
            const int fd = stranger.fd;
            const FrameHeader hello = stranger.hello.frame();
            // Erased before the callback runs, so the destructor cannot close a descriptor that
            // was handed over. The reference to the stranger is dead from here, hence the two
            // copies above.
            forget(at);
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            m_presented(fd, hello);
            continue;
        }
        }
    }
}

int ServeStrangers::nextDeadlineMs() const {
    if (m_strangers.empty()) return -1;
    // The cast cuts off part of a millisecond, so one is added below: 0.4 ms left gives 1, not 0,
    // and poll() does not wake just before the deadline.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_strangers.front().deadline - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count() + 1));
}
