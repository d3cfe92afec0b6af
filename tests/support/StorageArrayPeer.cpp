#include "tests/support/StorageArrayPeer.h"

#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace {

constexpr uint32_t kMagic = 0x4B5A4652, kAnswerType = 0x0900E002;
constexpr size_t kHeaderSize = 32;

uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
void putLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

bool readExactly(int fd, void* data, size_t length) {
    auto* at = static_cast<unsigned char*>(data);
    while (length) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 10000) != 1) return false;
        const ssize_t got = ::read(fd, at, length);
        if (got <= 0) return false;
        at += got;
        length -= static_cast<size_t>(got);
    }
    return true;
}

bool sendAll(int fd, const std::string& bytes) {
    return ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

void text(std::string& out, const std::string& value) {
    out += value;
    out.push_back('\0');
}

}  // namespace

StorageArrayPeer::StorageArrayPeer() {
    m_port = listenOnLoopback(m_listener, m_stop, "array peer");
    m_thread = std::thread([this] { serve(); });
}

StorageArrayPeer::~StorageArrayPeer() {
    signalStop(m_stop);
    m_thread.join();
    closeLoopback(m_listener, m_stop);
}

void StorageArrayPeer::on(const std::string& vendor, const std::string& call, ArrayPeerAnswer answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script[vendor + "/" + call] = std::move(answer);
}

void StorageArrayPeer::fail(const std::string& vendor, const std::string& call, PeerFailure failure) {
    ArrayPeerAnswer answer;
    answer.failure = failure;
    on(vendor, call, std::move(answer));
}

std::vector<ArrayPeerCall> StorageArrayPeer::calls() const {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_sessionEnded.wait_for(lock, std::chrono::seconds(10), [this] { return !m_inSession; });
    return m_calls;
}

void StorageArrayPeer::publish(const std::vector<std::string>& names, const std::string& settingsFile) const {
    std::ofstream out(settingsFile, std::ios::app);
    out << "[StorageArrays]\n";
    for (const std::string& name : names) out << name << " = 127.0.0.1:" << m_port << "\n";
    out.close();
    KZPlatformInfo::setSettingsFile(settingsFile);
}

void StorageArrayPeer::serve() {
    for (;;) {
        pollfd fds[] = {{m_stop[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 || fds[0].revents) return;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_inSession = true;
        }
        session(fd);
        ::close(fd);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_inSession = false;
        }
        m_sessionEnded.notify_all();
    }
}

// Answers the calls of one connection until it closes or says "Close".
void StorageArrayPeer::session(int fd) {
    for (;;) {
        unsigned char header[kHeaderSize];
        if (!readExactly(fd, header, kHeaderSize) || le32(header) != kMagic) return;
        std::string payload(le32(header + 28), '\0');
        if (!readExactly(fd, payload.data(), payload.size())) return;
        ArrayPeerCall call;
        std::vector<std::string> texts;
        for (size_t at = 0; at < payload.size();) {
            const size_t end = payload.find('\0', at);
            if (end == std::string::npos) break;
            texts.push_back(payload.substr(at, end - at));
            at = end + 1;
        }
        if (texts.size() < 2) return;
        call.vendor = texts[0];
        call.call = texts[1];
        call.arguments.assign(texts.begin() + 2, texts.end());
        ArrayPeerAnswer answer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(call);
            auto scripted = m_script.find(call.vendor + "/" + call.call);
            if (scripted != m_script.end()) answer = scripted->second;
        }
        if (call.call == "Close") return;
        if (answer.failure == PeerFailure::HangUp) return;
        if (answer.failure == PeerFailure::Silence) continue;
        if (answer.failure == PeerFailure::Malformed) {
            if (!sendAll(fd, malformedAnswer())) return;
            continue;
        }
        std::string body;
        text(body, answer.done ? "1" : "0");
        text(body, std::to_string(answer.code));
        text(body, answer.message);
        text(body, std::to_string(answer.records.size()));
        for (const auto& record : answer.records) {
            text(body, std::to_string(record.size()));
            for (const std::string& field : record) text(body, field);
        }
        std::string frame;
        putLe(frame, kMagic, 4);
        putLe(frame, 2, 2);  // a status frame
        putLe(frame, 1, 2);
        putLe(frame, kAnswerType, 4);
        putLe(frame, 0, 8);
        putLe(frame, 0, 4);
        putLe(frame, 0, 4);
        putLe(frame, body.size(), 4);
        frame += body;
        if (!sendAll(fd, frame)) return;
    }
}
