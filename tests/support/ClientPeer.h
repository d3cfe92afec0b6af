#pragma once
// A scripted client machine on 127.0.0.1 (port 0): it accepts sessions, and
// for each message that arrives answers with the replies scripted for its
// message type. Frames and the XDR form are written here with their own
// code, apart from the library's.

#include "tests/support/PeerFailure.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct PeerReply {
    uint32_t sessionType = 0x0900070B;
    uint32_t responseType = 0;
    std::string message;  // header and body, in wire form
    int delayMs = 0;
    // A frame header that announces this many payload bytes and sends none.
    uint32_t announcedPayload = 0;
    // Closes the session in place of this reply.
    bool hangUp = false;
    // Sends `message` as it stands, without a frame header.
    bool unframed = false;
};

struct PeerItem {
    uint32_t id;
    std::string data;
};

struct PeerMessage {
    uint32_t messageType;
    std::string payload;
};

class ClientPeer {
public:
    ClientPeer();
    ~ClientPeer();
    ClientPeer(const ClientPeer&) = delete;
    ClientPeer& operator=(const ClientPeer&) = delete;

    uint16_t port() const { return m_port; }
    // Answers each message of `requestType` with `replies` (none: silence).
    void on(uint32_t requestType, std::vector<PeerReply> replies);
    // Answers the n-th message of `requestType` with the n-th of `turns`;
    // the last turn answers every later message.
    void onEach(uint32_t requestType, std::vector<std::vector<PeerReply>> turns);
    // Fails each message of `requestType` so.
    void fail(uint32_t requestType, PeerFailure failure) { on(requestType, failing(failure)); }
    // Runs `work` on the peer's thread when a message of `requestType`
    // arrives, before it is answered (what the program did on the client).
    void whenReceived(uint32_t requestType, std::function<void()> work);
    // Answers each message of `requestType` that no script answers with the
    // replies `respond` makes of it (on the peer's thread).
    void answerWith(uint32_t requestType, std::function<std::vector<PeerReply>(const PeerMessage&)> respond);
    // Every message received so far.
    std::vector<PeerMessage> received() const;
    // The messages once `count` have arrived, for messages that get no reply
    // (whatever arrived when none comes within the peer's wait of 10 s).
    std::vector<PeerMessage> receivedAtLeast(size_t count) const;
    // Writes "[ClientMachines] hostName = 127.0.0.1:port" to `settingsFile`
    // and makes it the local settings file.
    void publish(const std::string& hostName, const std::string& settingsFile) const;

    // Chunk (response type 9), last chunk (8) or data message (7).
    static PeerReply chunk(uint32_t responseType, uint32_t innerType, const std::vector<PeerItem>& items);
    // A single reply whose body is `body`, with the 15520 numbers in wire order when given.
    static PeerReply single(uint32_t responseType, const std::string& body);
    static PeerReply volumeGuid(uint32_t error, uint32_t eventId, const std::string& guid);
    // A reply whose message is `bytes` as given.
    static PeerReply raw(uint32_t responseType, const std::string& bytes);
    // The session closed without an answer.
    static PeerReply hangUp();
    // The replies of `failure` (none for silence).
    static std::vector<PeerReply> failing(PeerFailure failure);

    static std::string be32(uint32_t value);
    static std::string le32(uint32_t value);

private:
    void serve();
    // False when the session is to be closed.
    bool answer(int fd, const PeerMessage& message);

    int m_listener = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    std::map<uint32_t, std::vector<std::vector<PeerReply>>> m_script;
    std::map<uint32_t, size_t> m_turn;
    std::map<uint32_t, std::function<void()>> m_work;
    std::map<uint32_t, std::function<std::vector<PeerReply>(const PeerMessage&)>> m_responders;
    std::vector<PeerMessage> m_received;
    int m_stop[2] = {-1, -1};
};
