#include "host/Serve.h"

#include "framework/HostInterface.h"
#include "platform/net/Frame.h"
#include "platform/net/MessageInfo.h"
#include "platform/net/sendResponse.h"
#include "platform/serverdb/ServerDatabase.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kMaxConnections = 32;
constexpr int kIdleTimeoutMs = 10 * 60 * 1000;
std::atomic<int> g_connections{0};

struct PayloadReader {
    const std::string& bytes;
    size_t at = 0;

    bool text(std::string& out) {
        const size_t end = bytes.find('\0', at);
        if (end == std::string::npos) return false;
        out.assign(bytes, at, end - at);
        at = end + 1;
        return true;
    }
    bool u32(uint32_t& out) {
        if (bytes.size() - at < 4) return false;
        std::memcpy(&out, bytes.data() + at, 4);
        at += 4;
        return true;
    }
    std::string rest() const { return bytes.substr(at); }
};

void finish(const CYulSocket& socket, const FrameHeader& request, uint32_t code) {
    FrameHeader done;
    done.kind = FrameKind::End;
    done.requestValue = request.requestValue;
    done.flushCode = code;
    writeFrame(socket, done, nullptr, 0);
}

void refuse(const CYulSocket& socket, const FrameHeader& request, const std::string& reason) {
    sendResponse(static_cast<long long>(request.requestValue), &socket, 0, reason.c_str(), nullptr);
    finish(socket, request, 1);
}

void answer(const CYulSocket& socket, const FrameHeader& request, const std::string& payload) {
    const bool xml = request.flushCode == kServeXmlRequest;
    if (!xml && request.flushCode != kServeLegacyRequest) return refuse(socket, request, "unknown request kind");
    PayloadReader reader{payload};
    std::string method, userName;
    uint32_t userId = 0, session = 0;
    if (!reader.text(method) || !reader.u32(userId) || !reader.text(userName) || !reader.u32(session))
        return refuse(socket, request, "malformed request payload");
    if (checkHandler(method, xml ? HandlerKind::Xml : HandlerKind::Legacy) != CallStatus::Done)
        return refuse(socket, request, "no " + std::string(xml ? "XML" : "legacy") + " request handler named '" +
                                           method + "'");
    auto info = std::make_unique<MessageInfo>();
    info->socket = socket;
    info->userId = userId;
    std::snprintf(info->userName, sizeof info->userName, "%s", userName.c_str());
    info->browserSessionId = session;
    info->messageType = request.messageType;
    info->setRequestValue(request.requestValue);
    if (xml) {
        std::string text = reader.rest();
        long result = 0;
        callXmlHandler(method, info.get(), text, result);
        sendResponse(static_cast<long long>(request.requestValue), &socket, static_cast<unsigned long>(result),
                     text.c_str(), nullptr);
    } else {
        const std::string body = reader.rest();
        if (body.size() > MessageInfo::kBodySize - 8) return refuse(socket, request, "the body does not fit the envelope");
        std::memcpy(info->body + 8, body.data(), body.size());
        info->bodyLength = static_cast<uint32_t>(8 + body.size());
        callLegacyHandler(method, info.get());
    }
    finish(socket, request, 0);
}

void serveConnection(int fd) {
    CYulSocket socket(fd);
    for (;;) {
        FrameHeader request;
        std::string payload;
        if (readFrame(socket, request, payload, kIdleTimeoutMs) != FrameReadStatus::Ok)
            break;
        if (request.kind != FrameKind::Request) break;
        answer(socket, request, payload);
    }
    socket.close();
    --g_connections;
}

int listenOn(const std::string& endpoint, std::string& error) {
    const size_t colon = endpoint.rfind(':');
    sockaddr_in address{};
    address.sin_family = AF_INET;
    char* end = nullptr;
    const long port = colon == std::string::npos ? -1 : std::strtol(endpoint.c_str() + colon + 1, &end, 10);
    if (colon == std::string::npos || inet_pton(AF_INET, endpoint.substr(0, colon).c_str(), &address.sin_addr) != 1 ||
        !end || *end || port < 0 || port > 65535) {
        error = "--listen needs ADDRESS:PORT, not '" + endpoint + "'";
        return -1;
    }
    if ((ntohl(address.sin_addr.s_addr) >> 24) != 127) {
        error = "the host listens on loopback addresses (127.x.x.x) only";
        return -1;
    }
    address.sin_port = htons(static_cast<uint16_t>(port));
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        error = "cannot listen on " + endpoint + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return -1;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    std::printf("listening on %s:%u\n", endpoint.substr(0, colon).c_str(), ntohs(address.sin_port));
    std::fflush(stdout);
    return fd;
}

}  // namespace

int runServe(int argc, char** argv) {
    std::string endpoint, db;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--listen" || a == "--db") && i + 1 < argc) {
            (a == "--listen" ? endpoint : db) = argv[++i];
        } else {
            std::fprintf(stderr, "appmgr-host: serve takes --listen 127.0.0.1:PORT [--db PATH], not '%s'\n", a.c_str());
            return 2;
        }
    }
    if (endpoint.empty()) {
        std::fprintf(stderr, "appmgr-host: serve needs --listen 127.0.0.1:PORT\n");
        return 2;
    }
    std::string error;
    if (ServerDatabase::openOrCreate(db.empty() ? ServerDatabase::defaultPath() : db, &error) != 0) {
        std::fprintf(stderr, "appmgr-host: cannot open the server database: %s\n", error.c_str());
        return 2;
    }
    const int listener = listenOn(endpoint, error);
    if (listener < 0) {
        std::fprintf(stderr, "appmgr-host: %s\n", error.c_str());
        return 2;
    }
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            std::fprintf(stderr, "appmgr-host: accept failed: %s\n", std::strerror(errno));
            return 1;
        }
        if (g_connections >= kMaxConnections) {
            ::close(fd);
            continue;
        }
        ++g_connections;
        std::thread(serveConnection, fd).detach();
    }
}
