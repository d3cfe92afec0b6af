#pragma once
// The update library's statistics of the central server's software cache:
// three space values of its patch directory (the setting
// RarazizePatchDirectory), kept as current properties of the central
// server's client (the client APP_platform lists with platform type 1)
// under the names of KZ_PROP_CACHE_CURRENT_SPACE, KZ_PROP_CACHE_EXPECTED_SPACE
// and KZ_PROP_CACHE_FREE_SPACE, in decimal:
//   current   the bytes of the regular files below the directory
//   expected  the bytes those files take on its file system (their blocks)
//   free      the bytes its file system has free for the server
// Links are not followed.

class KZUpdates {
public:
    static constexpr int kNoPatchDirectory = 0x80010;
    static constexpr int kNoServerClient = 0x80011;

    // Recomputes the three values on the thread's open transaction, if any.
    // The flag is passed as the callers give it and selects nothing here.
    // 0; kNoPatchDirectory when no directory is set or it cannot be walked,
    // kNoServerClient when no client is the central server's, or the
    // settings service's or the database's code; the stored values are then
    // left as they were.
    int UpdateCacheStatistics(bool);
};
