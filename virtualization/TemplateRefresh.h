#pragma once
// The template refresh block an access node's event manager takes (request
// type 15623), sent whole.

#include <cstdint>
#include <string>

struct MsgVSRefreshTemplates {
    char zero[8];
    uint32_t clientId;
    uint32_t instanceId;
    uint32_t flags;
    // Each image id followed by ";", one NUL-terminated text.
    char imageIds[32772];
};
static_assert(sizeof(MsgVSRefreshTemplates) == 32792, "the block is 32,792 bytes");

// What one access node's refresh gave: code 0 with the node's reply text,
// 1 failed, 2 no answer in time, with the failure's text.
struct RefreshOutcome {
    long code = 0;
    std::string text;
};
