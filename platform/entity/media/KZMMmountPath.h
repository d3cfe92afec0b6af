#pragma once
// The media library's pruning control: a start/stop request for the data
// pruning of one or more Brankels, sent to each Brankel it concerns over a
// client session (platform/net/CKzNetwork.h): the request's 104 bytes as a
// message of kPruningControlRequest; the Brankel answers one reply of
// kPruningControlReply whose body is its status, a big-endian 32-bit number
// (0: taken).

#include "platform/services/MediaManagementRecords.h"

#include <cstddef>
#include <string>

class KZMMmountPath {
public:
    static constexpr unsigned long kPruningControlRequest = 16300;
    static constexpr unsigned long kPruningControlReply = 16301;

    // The mode names the media library's connection; this one has one.
    explicit KZMMmountPath(int /*mode*/) {}

    // The Brankel the request names, else the Brankels among the clients it
    // lists (a client-group update: each gets the record and the list, in
    // the list's order), else the Brankels of its client group. 0 when each
    // took it; else the first failure's code, with its text in
    // getErrorString() (a Brankel that no client directory entry reaches,
    // no Brankel to send to).
    int performStartStopPruningConfig(const MMStartStopOnGoingPruningReq& request);
    const std::string& getErrorString() const { return m_error; }
    // The last failure's code (0 when none) and its text, cut to `size`.
    void GetLastError(int& code, char* text, size_t size) const;

private:
    int sendTo(unsigned long brankelId, const MMStartStopOnGoingPruningReq& request);

    int fail(int code);

    std::string m_error;
    int m_lastCode = 0;
};
