#include "host/ServeConnection.h"

#include "host/Serve.h"
#include "host/ServeHolders.h"
#include "host/ServeRefusals.h"
#include "host/ServeRequest.h"
#include "platform/db/DbDatabase.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CYulSocket.h"
#include "platform/net/Frame.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>

namespace {

constexpr FrameDeadlines kRequestDeadlines{kServeIdleMs, 10 * 1000, 60 * 1000};
// What a closing connection may still send, read and dropped so that the
// peer keeps the answers it has not read yet.
constexpr int kLingerMs = 1000;
constexpr size_t kLingerBytes = 1u << 20;

const char* why(FrameReadStatus status) {
    switch (status) {
    case FrameReadStatus::Ok: return "";
    case FrameReadStatus::Closed: return "closed by the peer";
    case FrameReadStatus::TimedOut: return "no frame in time";
    case FrameReadStatus::Malformed: return "not a frame";
    case FrameReadStatus::TooLarge: return "a frame larger than the host accepts";
    case FrameReadStatus::Stalled: return "a frame not finished in time";
    }
    return "";
}

// A read that ended the connection: refused with its reason (unless the peer
// closed or the connection was turned away) and counted.
void endedBy(const CYulSocket& socket, const ServeSite& site, FrameReadStatus read) {
    if (read == FrameReadStatus::Closed || site.holders.turnedAway(socket.getFd())) return;
    refuseServeRequest(socket, FrameHeader{}, why(read));
    site.refusals.note("Closed", why(read));
}

// A request whose handler left a read or a transaction open on the thread's
// connection: its snapshot would keep every checkpoint from emptying the
// write-ahead log while the connection lives.
void noteSnapshotLeft(const std::string& payload) {
    if (DbDatabase::threadHoldsSnapshot())
        EvDebug::Error("appmgr-host serve", "request %s left a read or a transaction open on its connection",
                       payload.c_str());
}

// Requests until the peer stops; a frame that is not one ends the connection.
void serveRequests(const CYulSocket& socket, const ServeSite& site) {
    for (;;) {
        FrameHeader request;
        std::string payload;
        const FrameReadStatus read = readFrame(socket, request, payload, kRequestDeadlines, kMaxServeRequest);
        if (read != FrameReadStatus::Ok) return endedBy(socket, site, read);
        if (request.kind != FrameKind::Request) {
            refuseServeRequest(socket, request, "a frame that is not a request");
            return site.refusals.note("Closed", "a frame that is not a request");
        }
        if (!site.holders.beginAnswer(socket.getFd())) return;
        answerServeRequest(socket, request, payload);
        site.holders.endAnswer(socket.getFd());
        noteSnapshotLeft(payload);
    }
}

}  // namespace

void closeGently(int fd, int lingerMs) {
    ::shutdown(fd, SHUT_WR);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(scaledTimeoutMs(lingerMs));
    char buffer[16384];
    for (size_t dropped = 0; dropped < kLingerBytes;) {
        const long long left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(std::max(0LL, left))) <= 0) break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0) break;
        dropped += static_cast<size_t>(n);
    }
    ::close(fd);
}

void serveConnection(int fd, const ServeSite& site) {
    serveRequests(CYulSocket(fd), site);
    DbDatabase::releaseThreadConnection();
    site.holders.leave(fd);
    closeGently(fd, kLingerMs);
}
