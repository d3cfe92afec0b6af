#include "host/Serve.h"

#include "framework/HostInterface.h"
#include "host/DatabaseFile.h"
#include "host/ExitCodes.h"
#include "host/ServeConnection.h"
#include "host/ServeHolders.h"
#include "host/ServePeer.h"
#include "host/ServeRefusals.h"
#include "host/ServeRequest.h"
#include "host/ServeStrangers.h"
#include "host/ServeWal.h"
#include "platform/db/DbDatabase.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CYulSocket.h"
#include "platform/serverdb/ServerDatabase.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t g_terminating = 0;

void noteTermination(int) { g_terminating = 1; }

// Blocks SIGTERM on this thread, and so on the connection threads it starts,
// and catches it; the mask to wait with, under which it wakes the wait.
sigset_t catchTermination() {
    sigset_t terminate, waiting;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &terminate, &waiting);
    sigdelset(&waiting, SIGTERM);
    struct sigaction action {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    return waiting;
}

// Digits only, 0 to 65535.
bool parsePort(const std::string& text, uint16_t& port) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long value = std::stoul(text);
    if (value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

// A listening socket and its port, or -1 with `error`.
int listenOn(const std::string& endpoint, uint16_t& boundPort, std::string& error) {
    const size_t colon = endpoint.rfind(':');
    sockaddr_in address{};
    address.sin_family = AF_INET;
    uint16_t port = 0;
    if (colon == std::string::npos || inet_pton(AF_INET, endpoint.substr(0, colon).c_str(), &address.sin_addr) != 1 ||
        !parsePort(endpoint.substr(colon + 1), port)) {
        error = "--listen needs ADDRESS:PORT, not '" + endpoint + "'";
        return -1;
    }
    if ((ntohl(address.sin_addr.s_addr) >> 24) != 127) {
        error = "the host listens on loopback addresses (127.x.x.x) only";
        return -1;
    }
    address.sin_port = htons(port);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    int one = 1;
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        error = "cannot listen on " + endpoint + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return -1;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    boundPort = ntohs(address.sin_port);
    return fd;
}

// The token file of one host: a regular file of this user's, opened without
// following a link, or made anew in place of anything else.
int openTokenFile(const std::string& path) {
    const int flags = O_RDWR | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags);
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1 ||
                    status.st_uid != ::geteuid())) {
        ::close(fd);
        fd = -1;
    }
    if (fd >= 0) return fd;
    ::unlink(path.c_str());
    return ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0600);
}

// A fresh token in `path`, readable by this user only, held while the
// process lives (holdTokenFile()).
bool writeToken(const std::string& path, std::string& token, std::string& error) {
    unsigned char bytes[32];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        error = std::string("no random bytes for the token: ") + std::strerror(errno);
        return false;
    }
    static const char kHex[] = "0123456789abcdef";
    token.clear();
    for (unsigned char b : bytes) token += {kHex[b >> 4], kHex[b & 15]};
    const int fd = openTokenFile(path);
    if (fd < 0) {
        error = "cannot write the token file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!holdTokenFile(fd, path, error)) {
        ::close(fd);
        return false;
    }
    const std::string line = token + "\n";
    const bool written = ::ftruncate(fd, 0) == 0 && ::fchmod(fd, 0600) == 0 &&
                         ::pwrite(fd, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size());
    if (!written) {
        error = "cannot write the token file " + path + ": " + std::strerror(errno);
        ::close(fd);
    }
    return written;  // the descriptor of a written token stays open, holding it
}

// Replies go out as they are written: no wait for the peer's acknowledgement
// of the previous segment.
void sendAtOnce(int fd) {
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// The stop at SIGTERM: no new connection or request; the answers being
// written end (up to kServeStopMs), the connections and their database
// connections close, the write-ahead log is emptied, then the process ends
// with no destructor run (a connection thread still answering goes with it).
[[noreturn]] void stop(int listener, ServeWal& wal, ServeHolders& holders, ServeRefusals& refusals) {
    ::close(listener);
    const int waitMs = scaledTimeoutMs(kServeStopMs);
    const bool clean = holders.drain(waitMs);
    if (clean) waitForHandlerThreads();
    std::string error;
    if (!wal.stop(clean ? waitMs : 0, error))
        EvDebug::Error("appmgr-host serve", "the write-ahead log was not emptied at the stop: %s", error.c_str());
    if (clean) DbDatabase::closeConnections();
    refusals.flushAll();
    std::_Exit(kExitOk);
}

}  // namespace

int runServe(int argc, char** argv) {
    std::string endpoint = "127.0.0.1:0", db = ServerDatabase::defaultPath();
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--listen" || a == "--db") && i + 1 < argc) {
            (a == "--listen" ? endpoint : db) = argv[++i];
        } else {
            std::fprintf(stderr, "appmgr-host: serve takes [--listen 127.0.0.1:PORT] [--db PATH], not '%s'\n",
                         a.c_str());
            return kExitUsage;
        }
    }
    std::string error, token;
    const auto refused = [&error](int code) {
        std::fprintf(stderr, "appmgr-host: %s\n", error.c_str());
        return code;
    };
    uint16_t port = 0;
    const int listener = listenOn(endpoint, port, error);
    if (listener < 0) return refused(kExitUsage);
    if (openDatabaseToServe(db, error) != 0) return refused(kExitDatabase);
    const std::string tokenPath = tokenFileOf(db);
    if (!holdDatabaseFile(db, tokenPath, error) || !writeToken(tokenPath, token, error)) return refused(kExitFailure);
    std::printf("listening on %s:%u\n", endpoint.substr(0, endpoint.rfind(':')).c_str(), port);
    std::fflush(stdout);
    // Request buffers of 64 KiB and more are mapped apart and go back to the
    // system when freed, so that memory follows the requests being read.
    ::mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    static ServeRefusals refusals(scaledTimeoutMs(kServeRefusalIntervalMs));
    static ServeHolders holders(kMaxServeConnections, refusals);
    static const ServeSite site{holders, refusals};
    ServeStrangers strangers(token, kServeStrangers, scaledTimeoutMs(kServeHelloMs), refusals,
                             [](int fd, const FrameHeader& hello) {
                                 if (!holders.admit(fd)) {
                                     refuseWithoutWaiting(fd, "the host is answering a request on every connection");
                                     refusals.note("Refused", "every connection was answering a request");
                                     return closeGently(fd, 0);
                                 }
                                 finishServeAnswer(CYulSocket(fd), hello, 0);
                                 std::thread(serveConnection, fd, std::cref(site)).detach();
                             });
    const int tickMs = std::max(1, scaledTimeoutMs(1000));
    const sigset_t waiting = catchTermination();
    static ServeWal wal(db, holders, tickMs);
    for (;;) {
        std::vector<pollfd> ready = strangers.waiting();
        ready.push_back({listener, POLLIN, 0});
        const int deadline = strangers.nextDeadlineMs();
        const int waitMs = deadline < 0 ? tickMs : std::min(deadline, tickMs);
        const timespec wait{waitMs / 1000, waitMs % 1000 * 1000000L};
        if (::ppoll(ready.data(), ready.size(), &wait, &waiting) < 0 && errno != EINTR) {
            std::fprintf(stderr, "appmgr-host: poll failed: %s\n", std::strerror(errno));
            return kExitFailure;
        }
        if (g_terminating) stop(listener, wal, holders, refusals);
        const bool arriving = ready.back().revents != 0;
        ready.pop_back();
        strangers.serve(ready);
        refusals.flushDue();
        // A few at a time, the strangers read in between: a client that sent
        // its hello is taken in before a flood behind it can turn it away.
        for (int taken = 0; arriving && taken < 16; ++taken) {
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                sendAtOnce(fd);
                strangers.arrive(fd, servePeer(fd));
                continue;
            }
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            if (errno != EMFILE && errno != ENFILE && errno != ENOBUFS && errno != ENOMEM) {
                std::fprintf(stderr, "appmgr-host: accept failed: %s\n", std::strerror(errno));
                return kExitFailure;
            }
            refusals.note("Refused", std::string("cannot take a connection: ") + std::strerror(errno));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            break;
        }
    }
}
