#include "host/Serve.h"

#include "host/ExitCodes.h"
#include "host/ServeRequest.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CYulSocket.h"
#include "platform/net/Frame.h"
#include "platform/serverdb/ServerDatabase.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

const char* kTag = "appmgr-host serve";
constexpr FrameDeadlines kHelloDeadlines{10 * 1000, 10 * 1000, 60 * 1000};
constexpr FrameDeadlines kRequestDeadlines{10 * 60 * 1000, 10 * 1000, 60 * 1000};
constexpr uint32_t kMaxHello = 256;
std::atomic<int> g_connections{0};

std::string peerName(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    char text[INET_ADDRSTRLEN] = "?";
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(ntohs(address.sin_port));
}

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

// Compares in time that does not depend on where the texts differ.
bool sameToken(const std::string& given, const std::string& token) {
    unsigned char diff = given.size() == token.size() ? 0 : 1;
    for (size_t i = 0; i < given.size(); ++i) diff |= given[i] ^ token[i % token.size()];
    return diff == 0;
}

// The first frame must present the token; false closes the connection.
bool authenticate(const CYulSocket& socket, const std::string& token, const std::string& peer) {
    FrameHeader hello;
    std::string payload;
    const FrameReadStatus read = readFrame(socket, hello, payload, kHelloDeadlines, kMaxHello);
    if (read != FrameReadStatus::Ok) {
        EvDebug::Error(kTag, "Connection from [%s] closed before it presented the token: %s", peer.c_str(), why(read));
        return false;
    }
    if (hello.kind != FrameKind::Request || hello.flushCode != kServeHello || !sameToken(payload, token)) {
        EvDebug::Error(kTag, "Connection from [%s] refused: it did not present the host's token", peer.c_str());
        refuseServeRequest(socket, hello, "the connection must first present the host's token");
        return false;
    }
    finishServeAnswer(socket, hello, 0);
    return true;
}

void serveConnection(int fd, const std::string& token) {
    CYulSocket socket(fd);
    const std::string peer = peerName(fd);
    if (authenticate(socket, token, peer)) {
        for (;;) {
            FrameHeader request;
            std::string payload;
            const FrameReadStatus read = readFrame(socket, request, payload, kRequestDeadlines, kMaxServeRequest);
            if (read != FrameReadStatus::Ok) {
                if (read != FrameReadStatus::Closed)
                    EvDebug::Error(kTag, "Connection from [%s] closed: %s", peer.c_str(), why(read));
                break;
            }
            if (request.kind != FrameKind::Request) {
                EvDebug::Error(kTag, "Connection from [%s] closed: a frame that is not a request", peer.c_str());
                break;
            }
            answerServeRequest(socket, request, payload);
        }
    }
    socket.close();
    --g_connections;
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
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        error = "cannot listen on " + endpoint + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return -1;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    boundPort = ntohs(address.sin_port);
    return fd;
}

// A fresh token in `path`, readable by this user only.
bool writeToken(const std::string& path, std::string& token, std::string& error) {
    unsigned char bytes[32];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        error = std::string("no random bytes for the token: ") + std::strerror(errno);
        return false;
    }
    static const char kHex[] = "0123456789abcdef";
    token.clear();
    for (unsigned char b : bytes) token += {kHex[b >> 4], kHex[b & 15]};
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const std::string line = token + "\n";
    const bool written = fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (!written) error = "cannot write the token file " + path + ": " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return written;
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
    if (ServerDatabase::openOrCreate(db, &error) != 0) {
        std::fprintf(stderr, "appmgr-host: %s\n", error.c_str());
        return kExitDatabase;
    }
    uint16_t port = 0;
    const int listener = listenOn(endpoint, port, error);
    if (listener < 0) {
        std::fprintf(stderr, "appmgr-host: %s\n", error.c_str());
        return kExitUsage;
    }
    if (!writeToken(db + ".token", token, error)) {
        std::fprintf(stderr, "appmgr-host: %s\n", error.c_str());
        return kExitFailure;
    }
    std::printf("listening on %s:%u\n", endpoint.substr(0, endpoint.rfind(':')).c_str(), port);
    std::fflush(stdout);
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            std::fprintf(stderr, "appmgr-host: accept failed: %s\n", std::strerror(errno));
            return kExitFailure;
        }
        if (g_connections >= kMaxServeConnections) {
            EvDebug::Error(kTag, "Connection from [%s] refused: %d connections are open already", peerName(fd).c_str(),
                           kMaxServeConnections);
            ::close(fd);
            continue;
        }
        ++g_connections;
        std::thread(serveConnection, fd, token).detach();
    }
}
