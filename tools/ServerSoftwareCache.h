#pragma once
// What the download-settings gets report of the central server's own
// software cache: its state, its contents and its space.

#include "msg/EVGui.h"

#include <optional>

// Counts, while it lives, the reads of the download-settings get on this
// thread that failed and were answered as missing values: a set that
// compares with the get's answer fails when one did.
class FailedDownloadReads {
public:
    FailedDownloadReads();
    ~FailedDownloadReads();
    FailedDownloadReads(const FailedDownloadReads&) = delete;
    FailedDownloadReads& operator=(const FailedDownloadReads&) = delete;
    int count() const { return m_count; }
    // Counted by the innermost one alive, if any.
    static void note();

private:
    FailedDownloadReads* m_outer;
    int m_count = 0;
};

// The state of the cache's row: its in-sync mark and its package status
// (packageStatus AND inSyncWithOQ), both 0 without a row (logged under `tag`;
// a read that failed is noted).
struct ServerCacheState {
    long long inSync = 0;
    long long packageStatus = 0;
};
ServerCacheState readServerCacheState(const char* tag);

// The cache's contents and content configuration, the only fields set.
EVGui::UpdateAgentInfo serverCacheContents();

// The space value `property` names (KZ_PROP_CACHE_*_SPACE), none when no row
// holds it, its read failed (noted) or its text is no decimal number (logged
// under `tag`).
std::optional<long long> serverCacheSpace(const char* property, const char* tag);
