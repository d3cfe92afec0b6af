#pragma once
// Requests of the host's handlers as the statement survey sends them: a fuzz
// seed of the handler's form (fuzz/corpus/handlers/NAME.xml.N or
// NAME.legacy.N) or one of the requests that list the main lists of the
// scaled world whole, each called as the administrator on open browser
// session 7, its reply read from the handler's socket by another thread.

#include "framework/HostInterface.h"
#include "fuzz/HandlerInput.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/MessageInfo.h"

#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#ifndef HANDLER_CORPUS
#define HANDLER_CORPUS "fuzz/corpus/handlers"
#endif

namespace handler_requests {

constexpr uint32_t kAdmin = 1, kSession = 7;

struct Request {
    std::string label;  // what a report names: the seed's file or the request's purpose
    HandlerInput input;
    // Sets what the envelope carries beside the body (lookup options).
    std::function<void(MessageInfo&)> envelope;
    // A lookup's further arguments.
    std::vector<unsigned long> numbers = {};
};

// Occurrences of `marker` in text that comes in pieces, one counted even
// where it spans two pieces.
class MarkerCount {
public:
    explicit MarkerCount(std::string marker) : m_marker(std::move(marker)) {}
    void add(std::string_view piece) {
        if (m_marker.empty()) return;
        // Those that start in what the pieces before left and end in this one.
        const std::string joint = m_tail + std::string(piece.substr(0, m_marker.size() - 1));
        m_found += occurrences(joint);
        m_found += occurrences(piece);
        m_tail += piece.substr(piece.size() - std::min(piece.size(), m_marker.size() - 1));
        m_tail.erase(0, m_tail.size() - std::min(m_tail.size(), m_marker.size() - 1));
    }
    long long found() const { return m_found; }

private:
    long long occurrences(std::string_view text) const {
        long long found = 0;
        for (size_t at = text.find(m_marker); at != std::string_view::npos; at = text.find(m_marker, at + 1)) ++found;
        return found;
    }

    std::string m_marker;
    // The end of the text so far, shorter than the marker.
    std::string m_tail;
    long long m_found = 0;
};

// The handler's end of a socket pair whose far end a thread reads to the
// end, counting the reply's bytes and the occurrences of a marker in them.
class ReplyPeer {
public:
    explicit ReplyPeer(const std::string& marker = "") : m_markers(marker) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_fds) != 0) std::abort();
        m_reader = std::thread([this] {
            char buffer[65536];
            ssize_t got;
            while ((got = ::read(m_fds[1], buffer, sizeof buffer)) > 0) {
                m_bytes += static_cast<size_t>(got);
                m_markers.add(std::string_view(buffer, static_cast<size_t>(got)));
            }
        });
    }
    ~ReplyPeer() {
        if (m_reader.joinable()) finish();
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    ReplyPeer(const ReplyPeer&) = delete;
    ReplyPeer& operator=(const ReplyPeer&) = delete;

    int fd() const { return m_fds[0]; }
    // Ends the handler's side; answers the bytes the peer read.
    size_t finish() {
        ::shutdown(m_fds[0], SHUT_WR);
        m_reader.join();
        return m_bytes;
    }
    // After finish(), the markers the peer read.
    long long markers() const { return m_markers.found(); }

private:
    int m_fds[2];
    size_t m_bytes = 0;
    MarkerCount m_markers;
    std::thread m_reader;
};

// One call of a request's handler, made ready before it runs: its envelope
// and the peer that reads its socket.
class HandlerCall {
public:
    explicit HandlerCall(const Request& request, const std::string& marker = "")
        : m_request(request), m_info(std::make_unique<MessageInfo>()), m_peer(marker), m_marker(marker) {
        static CBaseSecureSocket secure;
        m_info->socket.attach(m_peer.fd());
        m_info->secureSocket = &secure;
        m_info->userId = kAdmin;
        std::snprintf(m_info->userName, sizeof m_info->userName, "admin");
        m_info->browserSessionId = kSession;
        m_info->messageType =
            request.input.flags & HandlerInput::kNoSessionType ? MessageInfo::kNoBrowserSessionType : 0;
        m_info->setRequestValue(MessageInfo::makeRequestValue(0, 1));
        if (request.envelope) request.envelope(*m_info);
        if (request.input.legacy()) {
            const size_t body = std::min(request.input.payload.size(), MessageInfo::kBodySize - 8);
            std::memcpy(m_info->body + 8, request.input.payload.data(), body);
            m_info->bodyLength = static_cast<uint32_t>(8 + body);
        } else {
            m_xml = request.input.payload;
        }
    }
    HandlerCall(const HandlerCall&) = delete;
    HandlerCall& operator=(const HandlerCall&) = delete;

    // Runs the handler once, as the fuzz target does.
    void run() {
        if (!m_request.input.legacy()) {
            long result = 0;
            callXmlHandler(m_request.input.name, m_info.get(), m_xml, result);
        } else {
            callLegacyHandler(m_request.input.name, m_info.get(), m_request.numbers);
        }
    }
    // After run(), waits for the handler's threads and the end of its socket;
    // answers the bytes of its reply (an XML handler's answer and what it
    // sent on the socket).
    size_t finish() {
        waitForHandlerThreads();
        return (m_request.input.legacy() ? 0 : m_xml.size()) + m_peer.finish();
    }
    // After finish(), the marker's occurrences in the reply.
    long long markers() const {
        MarkerCount inAnswer(m_marker);
        if (!m_request.input.legacy()) inAnswer.add(m_xml);
        return inAnswer.found() + m_peer.markers();
    }

private:
    const Request& m_request;
    std::unique_ptr<MessageInfo> m_info;
    ReplyPeer m_peer;
    std::string m_marker;
    std::string m_xml;
};

// The handler's form as its seeds name it.
inline std::string formOf(const HandlerName& handler) {
    return handler.kind == HandlerKind::Legacy ? ".legacy." : ".xml.";
}

// The seed in `file` of the corpus folder `corpus`, false when there is none.
inline bool readSeed(const std::string& corpus, const std::string& file, Request& request) {
    std::ifstream in(corpus + "/" + file, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    request = Request{file, {}, nullptr};
    return HandlerInput::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), request.input);
}

// The seed `file` of the tree's corpus; a missing one ends the process.
inline Request seed(const std::string& file) {
    Request request;
    if (!readSeed(HANDLER_CORPUS, file, request)) {
        std::fprintf(stderr, "no seed %s in %s\n", file.c_str(), HANDLER_CORPUS);
        std::exit(1);
    }
    return request;
}

// Every seed of the handler's form, or an empty request when it has none.
inline std::vector<Request> seedsOf(const HandlerName& handler, const std::string& corpus) {
    std::vector<Request> requests;
    for (int n = 0;; ++n) {
        const std::string file = handler.name + formOf(handler) + std::to_string(n);
        if (!std::filesystem::exists(corpus + "/" + file)) break;
        Request request;
        if (readSeed(corpus, file, request)) requests.push_back(std::move(request));
    }
    if (requests.empty()) {
        const uint8_t flags = handler.kind == HandlerKind::Legacy ? HandlerInput::kLegacy : 0;
        requests.push_back({"(no seed)", {handler.name, flags, ""}, nullptr});
    }
    return requests;
}

inline std::string words(std::initializer_list<uint32_t> values) {
    std::string record;
    for (uint32_t value : values) record.append(reinterpret_cast<const char*>(&value), sizeof value);
    return record;
}

inline Request legacyRequest(const char* label, const char* name, std::string record,
                             std::function<void(MessageInfo&)> envelope = nullptr) {
    return {label, {name, HandlerInput::kLegacy, std::move(record)}, std::move(envelope)};
}

inline Request lookupRequest(const char* label, const char* name, std::vector<unsigned long> numbers) {
    return {label, {name, HandlerInput::kLegacy, ""}, nullptr, std::move(numbers)};
}

inline Request xmlRequest(const char* label, const char* name, const char* xml) {
    return {label, {name, 0, xml}, nullptr};
}

// Requests that list the main lists of the world whole.
inline std::vector<Request> wholeListRequests() {
    const auto full = [](MessageInfo& info) { info.lookupOptions[1] = 1; };
    return {
        legacyRequest("every client", "onMsgGetClients", words({0, 0, 0, 0, 0, 0, 0, 0})),
        legacyRequest("subclients of 5/81/95/85, full", "onMsgGetSubClients", words({0, 2, 5, 81, 95, 85, 0, 0, 0, 0}),
                      full),
        legacyRequest("subclients of 5/81/95/85", "onMsgGetSubClients", words({0, 2, 5, 81, 95, 85, 0, 0, 0, 0})),
        legacyRequest("subclients of 5/80/11/21, full", "onMsgGetSubClients", words({0, 2, 5, 80, 11, 21, 0, 0, 0, 0}),
                      full),
        legacyRequest("subclients of 5/80/11/21", "onMsgGetSubClients", words({0, 2, 5, 80, 11, 21, 0, 0, 0, 0})),
        legacyRequest("backup sets of 11/84/1", "onMsgGetBackupSets", words({0, 0, 11, 84, 1, 0, 0})),
        lookupRequest("lookup: instances of 5/80", "lookupInstances", {2, 5, 80, 0, 0, 0}),
        lookupRequest("lookup: backup sets of 11/84/1", "lookupBackupSets", {2, 11, 84, 1, 0, 0}),
        legacyRequest("pairs of set 20", "onMsgGetReplicationPairs", words({0, 84, 20, 0})),
        legacyRequest("sets of client 11", "onMsgGetReplicationSets", words({11, 84, 0, 0})),
        xmlRequest("group 20 with its members", "manageClientGroup",
                   "<App_PerformClientGroupReq operationType=\"0\"><clientGroupInfo><clientGroup "
                   "clientGroupId=\"20\" /></clientGroupInfo></App_PerformClientGroupReq>"),
        xmlRequest("VM content of 5/106/31/41", "onMsgVirtualServer",
                   "<EVGui_GetBackupsetPropertyReq><appId clientId=\"5\" appType=\"106\" instanceId=\"31\" "
                   "backupSetId=\"41\" /></EVGui_GetBackupsetPropertyReq>"),
        xmlRequest("every firewalled group", "onMsgGetFireWalledClientGroupList", "<Request />"),
        xmlRequest("DMZ proxies", "onMsgGetFWProxyClientsForTppm",
                   "<App_GetFirewallProxyClientsForTppmReq proxyKinds=\"1\" />"),
    };
}

// The whole list labelled `label`; an unknown label ends the process.
inline Request wholeList(const std::string& label) {
    for (Request& request : wholeListRequests())
        if (request.label == label) return std::move(request);
    std::fprintf(stderr, "no whole list %s\n", label.c_str());
    std::exit(1);
}

}  // namespace handler_requests
