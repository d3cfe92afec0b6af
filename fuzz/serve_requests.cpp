// Requests of appmgr-host serve after the token: an arbitrary request frame
// (kind, message type, payload) read and dispatched on the seeded database;
// whatever it is, it is refused or answered, and the answer is finished.
//
// Input: a byte choosing the request kind, message type and frame version,
// then the payload.

#include "fuzz/FuzzDatabase.h"
#include "fuzz/FuzzSession.h"
#include "host/ServeRequest.cpp"  // the host's reader and dispatch, built into the target
#include "platform/net/CYulSocket.h"
#include "platform/net/Frame.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    openFuzzDatabase();
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    FrameHeader frame;
    frame.flushCode = data[0] & 3;
    frame.messageType = data[0] & 4 ? 16 : 0;
    frame.version = data[0] & 8 ? 2 : 1;
    frame.requestValue = data[0] >> 4;
    ServeRequest parsed;
    if (parseServeRequest(payload, frame.version, parsed)) {
        // Every byte is accounted for: the texts, their terminators, the two
        // numbers and a version 2 frame's three numbers and its list.
        const size_t extension = frame.version == 2 ? 12 + 8 * parsed.numbers.size() : 0;
        if (parsed.method.size() + parsed.userName.size() + 10 + extension + parsed.body.size() != payload.size())
            std::abort();
    }
    FuzzSession session;
    answerServeRequest(CYulSocket(session.fd()), frame, payload);
    return 0;
}
