#pragma once
// One scripted peer standing for every service that XMLHandler reaches (the
// job manager, the task manager, the media manager): it answers each request
// by its message type with what the test scripted, records what it got, and
// fails a request that nothing scripts.

#include "tests/support/ClientPeer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct ServiceRequest {
    uint32_t messageType;
    int userId;
    std::string text;
};

struct ServiceAnswer {
    uint32_t result = 0;  // 0 done, with the reply in `text`; else the reason
    std::string text;
};

class ServicePeer {
public:
    ServicePeer();

    // The client-directory section that makes this peer every service.
    std::string settings() const;
    // Writes `settings()` and `extra` to `settingsFile` and makes it the local settings file.
    void publish(const std::string& settingsFile, const std::string& extra = "") const;

    // Answers each request of `messageType` with what `respond` makes of it.
    void answer(uint32_t messageType, std::function<ServiceAnswer(const ServiceRequest&)> respond);
    // Answers each request of `messageType` with `reply`.
    void reply(uint32_t messageType, const std::string& reply);
    // Fails each request of `messageType` with `result` and `reason`.
    void fail(uint32_t messageType, uint32_t result, const std::string& reason);
    // Fails each request of `messageType` without an answer of the service.
    void fail(uint32_t messageType, PeerFailure failure);

    // The requests received so far, of `messageType` (0: of every type).
    std::vector<ServiceRequest> requests(uint32_t messageType = 0) const;

private:
    using Replies = std::function<std::vector<PeerReply>(const ServiceRequest&)>;
    void script(uint32_t messageType, Replies replies);
    std::vector<PeerReply> respond(const PeerMessage& message);

    ClientPeer m_peer;
    mutable std::mutex m_mutex;
    std::map<uint32_t, Replies> m_script;
    std::vector<ServiceRequest> m_requests;
};
