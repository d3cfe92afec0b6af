#pragma once
// One request of appmgr-host serve, after the connection has presented the
// host's token (host/Serve.h describes the frames).
//
// The payload of a request frame:
//   method name, NUL-terminated
//   u32 user id, then the user name, NUL-terminated (the name is not trusted:
//       the envelope gets the login the server database holds for the id)
//   u32 browser session id
//   frame version 2 only (version 1 leaves them 0):
//     u32 requester type (the kind of program that sent the request)
//     u32 lookup options: bit 0 children, 1 properties, 2 storage policies,
//         4 point in time (what the host's --children, --properties,
//         --storage-policies and --point-in-time set)
//     u32 count (at most kMaxServeNumbers), then that many u64: the
//         operation or type id of an XML handler that takes one
//   XML: the request text; legacy: the body after the request value
//        (first word, item count, items; or a fixed request record)
// Numbers are little-endian.

#include <cstdint>
#include <string>
#include <vector>

class CYulSocket;
struct FrameHeader;

constexpr unsigned int kServeXmlRequest = 1;
constexpr unsigned int kServeLegacyRequest = 2;
constexpr unsigned int kMaxServeNumbers = 8;
constexpr unsigned int kServeLookupOptions = 8;

struct ServeRequest {
    std::string method;
    uint32_t userId = 0;
    std::string userName;
    uint32_t session = 0;
    uint32_t requesterType = 0;
    uint32_t lookupOptions = 0;
    std::vector<unsigned long> numbers;
    std::string body;
};

// False when the payload of a request frame of `version` is not a request.
bool parseServeRequest(const std::string& payload, uint16_t version, ServeRequest& request);

// Checks the request (kind, handler, an enabled user of the server database)
// and runs its handler, or refuses it; either way the answer ends with the
// host's End frame.
void answerServeRequest(const CYulSocket& socket, const FrameHeader& frame, const std::string& payload);

// Answers `frame` with a Status frame (status 0, `reason`) and the End frame
// of a refusal.
void refuseServeRequest(const CYulSocket& socket, const FrameHeader& frame, const std::string& reason);
// The bytes of those two frames.
std::string refusalFrames(uint64_t requestValue, const std::string& reason);
// Sends them (request value 0) on `fd` only as far as its buffer takes them
// now: for a connection that is being turned away from another thread.
void refuseWithoutWaiting(int fd, const std::string& reason);
// The End frame closing every answer: `code` 0 handled, 1 refused.
void finishServeAnswer(const CYulSocket& socket, const FrameHeader& frame, uint32_t code);
