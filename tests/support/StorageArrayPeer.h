#pragma once
// A scripted storage array on 127.0.0.1 (port 0) that serves every vendor's
// management calls: each call (vendor and call name) is answered with the
// answer scripted for it, or fails as scripted; a call not scripted is
// answered done with no records. Frames are written here with
// their own code, apart from the library's.

#include "tests/support/PeerFailure.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct ArrayPeerAnswer {
    bool done = true;
    int64_t code = 0;
    std::string message;
    std::vector<std::vector<std::string>> records;
    std::optional<PeerFailure> failure = std::nullopt;  // in place of the answer
};

struct ArrayPeerCall {
    std::string vendor, call;
    std::vector<std::string> arguments;
};

class StorageArrayPeer {
public:
    StorageArrayPeer();
    ~StorageArrayPeer();
    StorageArrayPeer(const StorageArrayPeer&) = delete;
    StorageArrayPeer& operator=(const StorageArrayPeer&) = delete;

    void on(const std::string& vendor, const std::string& call, ArrayPeerAnswer answer);
    // Fails each such call so.
    void fail(const std::string& vendor, const std::string& call, PeerFailure failure);
    // Calls received so far, "Close" included: waits (up to 10 s) for the
    // connection in progress to end, since "Close" has no answer.
    std::vector<ArrayPeerCall> calls() const;
    // Adds "[StorageArrays] NAME = 127.0.0.1:port" for each name to
    // `settingsFile` and makes it the local settings file.
    void publish(const std::vector<std::string>& names, const std::string& settingsFile) const;

private:
    void serve();
    void session(int fd);

    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    uint16_t m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_sessionEnded;
    bool m_inSession = false;
    std::map<std::string, ArrayPeerAnswer> m_script;
    std::vector<ArrayPeerCall> m_calls;
};
