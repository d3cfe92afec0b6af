#pragma once
// The callers of the Halvorn settings' tests, of the rights fixture: the
// administrator, who may manage the Halvorn, and alice, who may not.

#include "tests/support/Envelope.h"

#include <cstdint>
#include <cstdio>

namespace halvorn_caller {

constexpr uint32_t kAdmin = 1, kAlice = 10;

// The envelope's user and the user's name.
inline void asCaller(Envelope& env, uint32_t user) {
    env->userId = user;
    std::snprintf(env->userName, sizeof env->userName, "%s", user == kAdmin ? "admin" : "alice");
}

}  // namespace halvorn_caller
