#pragma once
// The file-replication side of a client machine: tells it what changed in
// its settings, or which snapshot engine to use. One request message on a
// session to the client, answered by one status message:
//   change    client id (32 bits), flags (64 bits), change mask (64 bits), big-endian
//   engine    client id (32 bits), engine type (32 bits), big-endian
//   set       client id (32 bits), replication set id (32 bits), flags (64 bits), big-endian
//   action    client id, replication set id, pair id (0 for the whole set),
//             action (1 start, 2 pause, 3 resume, 4 abort), 32 bits each, big-endian
//   prepare   client id, replication set id, pair id (0 for the whole set),
//             flags, 32 bits each, big-endian
//   answer    response type of the request + 1, XDR message whose body
//             starts with the client's status (32 bits, big-endian; 0 done)

#include "catalogue/messages/Common.h"

#include <cstdint>
#include <string>

class CKzNetwork;

class KZFLRClientApi {
public:
    static constexpr unsigned long kChangeNotification = 0x0900A001;
    static constexpr unsigned long kSetSnapEngine = 0x0900A003;
    static constexpr unsigned long kSetChangeNotification = 0x0900A005;
    static constexpr unsigned long kReplicationAction = 0x0900A007;
    static constexpr unsigned long kPrepareOutOfBandSync = 0x0900A009;
    enum Action : uint32_t { kStart = 1, kPause = 2, kResume = 3, kAbort = 4 };
    // Seconds to connect and to wait for the answer.
    static constexpr int kTimeoutSeconds = 30;
    // Failures of the notification itself: no session, no answer, a broken answer.
    static constexpr int kNotReached = Msg::AgentPropertiesNotSet;
    // The replication actions' failure to reach the client's replication
    // service; a refusal answers the client's status, a message id.
    static constexpr int kReplicationServiceNotReached = Msg::GUIMSG_FLR_FAIL_NOTIFY_CLIENT;

    // A session of its own to the client of `hostName` unless one is given.
    KZFLRClientApi(std::string hostName, unsigned long clientId, CKzNetwork* session = nullptr);

    // 0 when the client took the change, else its status or kNotReached
    // (the reason in lastError()).
    int FLRChangeNotification(uint64_t flags, uint64_t changeMask);
    // 0 when the client switched to the engine of `type` (1 or 0), else as above.
    int FLRSetSnapEngineType(int type);
    // The same for a change of one replication set and its pairs.
    int FLRChangeNotificationAdvanced(unsigned long setId, uint64_t flags);
    // Replication of a whole set, or of one of its pairs, started, paused,
    // resumed or stopped: 0 when the client took it, else as above.
    int FLRStartRepSet(unsigned long setId) { return act(kStart, setId, 0); }
    int FLRStartPair(unsigned long setId, unsigned long pairId) { return act(kStart, setId, pairId); }
    int FLRPauseRepSet(unsigned long setId) { return act(kPause, setId, 0); }
    int FLRPausePair(unsigned long setId, unsigned long pairId) { return act(kPause, setId, pairId); }
    int FLRResumeRepSet(unsigned long setId) { return act(kResume, setId, 0); }
    int FLRResumePair(unsigned long setId, unsigned long pairId) { return act(kResume, setId, pairId); }
    int FLRAbortRepSet(unsigned long setId) { return act(kAbort, setId, 0); }
    int FLRAbortPair(unsigned long setId, unsigned long pairId) { return act(kAbort, setId, pairId); }
    // The client prepares the out-of-band synchronisation of a pair, or of
    // the whole set for pair 0: 0 when it did, else as above.
    int FLRPrepareForOutOfBandSync(unsigned long setId, unsigned long pairId, uint32_t flags);
    const std::string& lastError() const { return m_error; }

private:
    int fail(const std::string& text);
    int act(Action action, unsigned long setId, unsigned long pairId);
    // Sends `message` of `type` and reads the client's status.
    int exchange(unsigned long type, std::string message);

    std::string m_hostName;
    unsigned long m_clientId;
    CKzNetwork* m_session;
    std::string m_error;
};
