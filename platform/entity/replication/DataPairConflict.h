#pragma once
// A conflict of a new replication pair with a stored one, as the replication
// set's conflict test fills it. Callers clear it to zeros before use.

#include <cstdint>

struct DataPairConflict {
    // 1 in the first record marks it as the one to report; 2 a destination
    // conflict; 3 source and destination on the same volume; 0 when cleared.
    uint64_t kind;
    uint64_t clientId;
    uint64_t repSetId;
    uint64_t pairId;  // 0 when the conflict is not with a stored pair
    char clientName[255];
    char repSetName[256];
    char path[1025];
    uint64_t code;  // 1002: a volume-GUID conflict or error
};
