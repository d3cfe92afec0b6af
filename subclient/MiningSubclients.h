#pragma once
// The rows of a content-mining backup set: the set itself, found or added by
// name under the request's agent, and a mining copy of every suitable source
// subclient of the request's client, each linked to its source.

#include <cstdint>

class EvEvent;
class EvSubClient;
struct MessageInfo;

// False (with a log line) when the set could not be found or added or no
// subclient was copied. A source named by the request (item 9318) on another
// client is copied only when the caller may manage it.
bool createMiningSubclients(EvSubClient& sc, MessageInfo* request, EvEvent& event, int64_t startTime);
