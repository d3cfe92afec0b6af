#include "tests/support/ClientPeer.h"

#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

namespace {

constexpr uint32_t kMagic = 0x4B5A4652;
constexpr uint16_t kRequestKind = 1;

std::string le(uint64_t value, int bytes) {
    std::string out(static_cast<size_t>(bytes), '\0');
    for (int i = 0; i < bytes; ++i) out[static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
    return out;
}

uint64_t readLe(const unsigned char* p, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

std::string frameHeader(uint32_t messageType, uint32_t flushCode, uint32_t payloadLength) {
    return le(kMagic, 4) + le(kRequestKind, 2) + le(1, 2) + le(messageType, 4) + le(0, 8) + le(flushCode, 4) +
           le(0, 4) + le(payloadLength, 4);
}

bool readExactly(int fd, void* data, size_t length) {
    char* p = static_cast<char*>(data);
    while (length) {
        ssize_t n = ::read(fd, p, length);
        if (n <= 0) return false;
        p += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

void writeAll(int fd, const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return;
        at += static_cast<size_t>(n);
    }
}

}  // namespace

std::string ClientPeer::be32(uint32_t value) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
    return out;
}

std::string ClientPeer::le32(uint32_t value) { return le(value, 4); }

ClientPeer::ClientPeer() {
    m_port = listenOnLoopback(m_listener, m_stop, "client peer");
    m_thread = std::thread([this] { serve(); });
}

ClientPeer::~ClientPeer() {
    signalStop(m_stop);
    m_thread.join();
    closeLoopback(m_listener, m_stop);
}

void ClientPeer::on(uint32_t requestType, std::vector<PeerReply> replies) { onEach(requestType, {std::move(replies)}); }

void ClientPeer::onEach(uint32_t requestType, std::vector<std::vector<PeerReply>> turns) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script[requestType] = std::move(turns);
    m_turn[requestType] = 0;
}

std::vector<PeerMessage> ClientPeer::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::vector<PeerMessage> ClientPeer::receivedAtLeast(size_t count) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_arrived.wait_for(lock, std::chrono::seconds(10), [&] { return m_received.size() >= count; });
    return m_received;
}

void ClientPeer::publish(const std::string& hostName, const std::string& settingsFile) const {
    std::ofstream(settingsFile) << "[ClientMachines]\n" << hostName << " = 127.0.0.1:" << m_port << "\n";
    KZPlatformInfo::setSettingsFile(settingsFile);
}

void ClientPeer::serve() {
    std::vector<int> sessions;
    for (;;) {
        std::vector<pollfd> fds{{m_stop[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        for (int fd : sessions) fds.push_back({fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) break;
        if (fds[0].revents) break;
        if (fds[1].revents & POLLIN) {
            int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) sessions.push_back(fd);
        }
        for (size_t i = 2; i < fds.size(); ++i) {
            if (!fds[i].revents) continue;
            const int fd = fds[i].fd;
            unsigned char header[32];
            PeerMessage message{};
            bool ok = readExactly(fd, header, sizeof header) && readLe(header, 4) == kMagic;
            if (ok) {
                message.messageType = static_cast<uint32_t>(readLe(header + 8, 4));
                message.payload.resize(static_cast<size_t>(readLe(header + 28, 4)));
                ok = readExactly(fd, message.payload.data(), message.payload.size());
            }
            if (ok) {
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_received.push_back(message);
                    m_arrived.notify_all();
                }
                ok = answer(fd, message);
            }
            if (!ok) {
                ::close(fd);
                sessions.erase(std::find(sessions.begin(), sessions.end(), fd));
            }
        }
    }
    for (int fd : sessions) ::close(fd);
}

void ClientPeer::whenReceived(uint32_t requestType, std::function<void()> work) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_work[requestType] = std::move(work);
}

void ClientPeer::answerWith(uint32_t requestType, std::function<std::vector<PeerReply>(const PeerMessage&)> respond) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responders[requestType] = std::move(respond);
}

bool ClientPeer::answer(int fd, const PeerMessage& message) {
    std::vector<PeerReply> replies;
    std::function<void()> work;
    std::function<std::vector<PeerReply>(const PeerMessage&)> respond;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (auto found = m_work.find(message.messageType); found != m_work.end()) work = found->second;
        auto it = m_script.find(message.messageType);
        if (it != m_script.end() && !it->second.empty()) {
            size_t& turn = m_turn[message.messageType];
            replies = it->second[std::min(turn, it->second.size() - 1)];
            ++turn;
        } else if (auto found = m_responders.find(message.messageType); found != m_responders.end())
            respond = found->second;
    }
    if (work) work();
    if (respond) replies = respond(message);
    for (const PeerReply& reply : replies) {
        if (reply.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        if (reply.hangUp) return false;
        if (reply.unframed) {
            writeAll(fd, reply.message);
            continue;
        }
        if (reply.announcedPayload) {
            writeAll(fd, frameHeader(reply.sessionType, reply.responseType, reply.announcedPayload));
            continue;
        }
        writeAll(fd, frameHeader(reply.sessionType, reply.responseType, static_cast<uint32_t>(reply.message.size())) +
                         reply.message);
    }
    return true;
}

PeerReply ClientPeer::hangUp() {
    PeerReply reply;
    reply.hangUp = true;
    return reply;
}

std::vector<PeerReply> ClientPeer::failing(PeerFailure failure) {
    switch (failure) {
    case PeerFailure::HangUp: return {hangUp()};
    case PeerFailure::Silence: return {};
    case PeerFailure::Malformed: {
        PeerReply reply = raw(0, malformedAnswer());
        reply.unframed = true;
        return {reply};
    }
    }
    return {};
}

PeerReply ClientPeer::raw(uint32_t responseType, const std::string& bytes) {
    PeerReply reply;
    reply.responseType = responseType;
    reply.message = bytes;
    return reply;
}

PeerReply ClientPeer::single(uint32_t responseType, const std::string& body) {
    return raw(responseType, be32(responseType) + be32(static_cast<uint32_t>(body.size())) + body);
}

PeerReply ClientPeer::volumeGuid(uint32_t error, uint32_t eventId, const std::string& guid) {
    return single(15520, be32(error) + be32(eventId) + guid + std::string(1, '\0'));
}

PeerReply ClientPeer::chunk(uint32_t responseType, uint32_t innerType, const std::vector<PeerItem>& items) {
    std::string body = std::string(8, '\0') + be32(innerType) + be32(static_cast<uint32_t>(items.size()));
    for (const PeerItem& item : items)
        body += be32(item.id) + be32(static_cast<uint32_t>(item.data.size())) + item.data;
    return single(responseType, body);
}
