#pragma once
// What the download-settings gets report of the central server's own
// software cache: its state, its contents and its space.

#include "msg/EVGui.h"

#include <optional>

// The state of the cache's row: its in-sync mark and its package status
// (packageStatus AND inSyncWithOQ), both 0 without a row (logged under `tag`).
struct ServerCacheState {
    long long inSync = 0;
    long long packageStatus = 0;
};
ServerCacheState readServerCacheState(const char* tag);

// The cache's contents and content configuration, the only fields set.
EVGui::UpdateAgentInfo serverCacheContents();

// The space value `property` names (KZ_PROP_CACHE_*_SPACE), none when no row
// holds it or its text is no decimal number (logged under `tag`).
std::optional<long long> serverCacheSpace(const char* property, const char* tag);
