#pragma once
// The values of the request items that the older SQL Server agent's setters
// read: 32-bit numbers, texts within their item, command lines and sealed
// texts.

#include "platform/event/EvExternal.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <cstring>
#include <string>

struct MessageInfo;

namespace sql_setter_items {

// The item's first four bytes as a number; a shorter item gives what it holds.
inline uint32_t numberOf(const char* value, unsigned length) {
    uint32_t number = 0;
    std::memcpy(&number, value, length < sizeof number ? length : sizeof number);
    return number;
}

// The text up to its NUL, never beyond the item.
inline std::string textOf(const char* value, unsigned length) { return std::string(value, strnlen(value, length)); }

// A command line of a command item (4 bytes, then the text), and whether it came.
struct Command {
    std::string text;
    bool came = false;
};
inline Command commandOf(const char* value, unsigned length) {
    return {length > 4 ? textOf(value + 4, length - 4) : std::string(), true};
}

// The clear text of a sealed item of `kind` (EvExternal::kPassword,
// kText, ...) into `field`, every other copy wiped; false, `field` left as
// it was, when it does not decrypt.
inline bool decryptInto(const MessageInfo* info, const char* value, unsigned length, int kind, std::string& field) {
    std::string clear;
    char stored[4104] = {};
    unsigned long capacity = sizeof stored;
    const bool done =
        kind == EvExternal::kPassword
            ? EvExternal(0).decryptAndPrepForStorage(info, value, length, kind, clear, nullptr, &capacity, stored) == 1
            : EvExternal(0).decryptAndPrepForStorage(info, value, length, kind, clear) == 1;
    OPENSSL_cleanse(stored, sizeof stored);
    if (done) {
        OPENSSL_cleanse(field.data(), field.size());
        field.swap(clear);
    }
    OPENSSL_cleanse(clear.data(), clear.size());
    return done;
}

}  // namespace sql_setter_items
