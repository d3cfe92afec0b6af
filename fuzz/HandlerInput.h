#pragma once
// One input of the handlers fuzz target: the handler's name and a NUL, a
// byte of flags, then the request XML, or the legacy body after the request
// value (first word, item count, items). The flags: bits 0-1 the caller,
// bit 2 a request of message type 16, bit 3 the handler's legacy form (a name
// may have both). The test harness writes every request it sends in this
// form when APPMGR_REQUEST_CORPUS names a folder (scripts/handler_seeds.py).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

struct HandlerInput {
    static constexpr uint8_t kCallerMask = 3, kNoSessionType = 4, kLegacy = 8;

    std::string name;
    uint8_t flags = 0;
    std::string payload;

    bool legacy() const { return flags & kLegacy; }

    // Who the caller bits name: the user, the user's name and the browser session.
    struct Caller {
        uint32_t userId;
        const char* name;
        uint32_t session;
    };
    const Caller& caller() const {
        static const Caller kCallers[] = {{1, "admin", 1}, {10, "alice", 2}, {1, "admin", 3}, {11, "gone", 0}};
        return kCallers[flags & kCallerMask];
    }

    std::string encode() const { return name + '\0' + static_cast<char>(flags) + payload; }

    // False when `data` holds no name and flags.
    static bool decode(const uint8_t* data, size_t size, HandlerInput& input) {
        const void* end = std::memchr(data, 0, size);
        if (!end) return false;
        const size_t nameLength = static_cast<const uint8_t*>(end) - data;
        if (nameLength + 2 > size) return false;
        input.name.assign(reinterpret_cast<const char*>(data), nameLength);
        input.flags = data[nameLength + 1];
        input.payload.assign(reinterpret_cast<const char*>(data) + nameLength + 2, size - nameLength - 2);
        return true;
    }
};
