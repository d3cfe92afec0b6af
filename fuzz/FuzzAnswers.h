#pragma once
// Peers for the fuzz targets that read answers: a loopback listener named in
// the local settings as each of its hosts, and a client machine or service
// on it that answers every request message with the status message of one
// body (its status, big-endian, then the rest), the body the input gives,
// or one set for its message type. An XML message is answered with one.

#include "fuzz/FuzzDatabase.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/CYulSocket.h"
#include "platform/net/Frame.h"
#include "platform/settings/KZPlatformInfo.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// A listening loopback socket, named in the local settings as each of
// `hosts`.
inline int fuzzLoopbackListener(std::initializer_list<const char*> hosts) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(s, 8) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    const std::string settings = fuzzFolder() + "/platform.ini";
    std::ofstream out(settings);
    out << "[ClientMachines]\n";
    for (const char* host : hosts) out << host << " = 127.0.0.1:" << ntohs(address.sin_port) << "\n";
    out.close();
    KZPlatformInfo::setSettingsFile(settings);
    return s;
}

class FuzzAnswers {
public:
    // Starts the listener once per process, named as `hosts`.
    static FuzzAnswers& start(std::initializer_list<const char*> hosts) {
        static FuzzAnswers answers(hosts);
        return answers;
    }

    // The body of every answer from now on.
    void answerWith(const uint8_t* data, size_t size) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_body.assign(reinterpret_cast<const char*>(data), size);
    }

    static std::string be32(uint32_t value) {
        return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                static_cast<char>(value)};
    }

    // The body of every answer to a request of `messageType`, whatever the input.
    void answer(uint32_t messageType, const std::string& body) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_fixed[messageType] = body;
    }

private:
    explicit FuzzAnswers(std::initializer_list<const char*> hosts) {
        const int s = fuzzLoopbackListener(hosts);
        std::thread([this, s] {
            for (;;)
                if (const int fd = ::accept4(s, nullptr, nullptr, SOCK_CLOEXEC); fd >= 0) answerSession(fd);
        }).detach();
    }

    // Answers each request of one session until the asker closes it.
    void answerSession(int fd) {
        CYulSocket session(fd);
        FrameHeader header;
        std::string payload;
        while (readFrame(session, header, payload, -1) == FrameReadStatus::Ok) {
            std::string body;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                const auto fixed = m_fixed.find(header.messageType);
                body = fixed == m_fixed.end() ? m_body : fixed->second;
            }
            FrameHeader reply;
            reply.messageType = CKzNetwork::kClientReplyType;
            reply.flushCode =
                header.messageType == CKzNetwork::kXmlMessageType ? header.messageType : header.messageType + 1;
            const std::string message = be32(reply.flushCode) + be32(static_cast<uint32_t>(body.size())) + body;
            writeFrame(session, reply, message.data(), static_cast<uint32_t>(message.size()));
        }
        session.close();
    }

    std::mutex m_lock;
    std::string m_body;
    std::map<uint32_t, std::string> m_fixed;
};
