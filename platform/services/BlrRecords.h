#pragma once
// Records of the block-level replication database layer: a replication pair,
// its disks and its recovery settings.

#include <cstdint>
#include <list>
#include <string>

#include "platform/services/BlrUUID.h"

namespace BlrDB {

struct Disk {
    Disk() { clear(); }
    // Scalars to their defaults; texts and identifiers stay.
    void clear();

    int32_t diskNumber;
    std::string sourceName;  // the virtual disk's name, or the source volume
    std::string destinationName;
    BlrUUID sourceGuid;
    BlrUUID destinationGuid;
    int32_t diskFlags;
    std::string kind;  // "File System" for a file-system volume
};

// Bits of Pair::flags.
enum PairFlag : int32_t {
    PAIR_FLAG_FROM_REQUEST = 1,  // built by a handler from a request
    PAIR_FLAG_DELETE = 2,        // marked for deletion
};

struct Pair {
    Pair() { clear(); }
    // Scalars to their defaults (ids -1: a default pair matches every pair
    // as a filter); texts, identifiers and disks stay.
    void clear();

    int32_t pairId;
    int32_t subclientId;
    int32_t destinationClientId;
    int32_t headClientId;
    int32_t tailClientId;
    int32_t requestValue1;
    int32_t requestValue2;
    std::string sourceName;
    std::string destinationName;
    BlrUUID sourceGuid;
    BlrUUID destinationGuid;
    int32_t state1;
    int32_t state2;
    int32_t state3;
    int32_t recoveryPointStoreId;
    int32_t state5;
    int32_t flags;
    std::string stateText1;
    std::list<Disk> disks;
    std::string stateText2;
};

struct PairProps {
    static const char* const USER_START_TIME;

    int64_t firstWord = 0;
    int64_t propertiesTime = 0;  // Unix seconds
    int32_t recoveryType = 1;    // 1 live recovery, 4 granular recovery
    int32_t crashConsistentRpFrequency = 15;
    int32_t appConsistentRpFrequency = 3600;
    int32_t rpIntervalAtRetentionEnd = 21600;
    int32_t mergeRpsOlderThan = 43200;
    int32_t changeJournalRetention = 604800;
    int32_t switchToLiveAfterRpStoreOffline = 900;
    bool offPeakPruneAndMerge = true;
};

}  // namespace BlrDB

// The failover workflow of one pair.
class BlrSvcWorkflow {
public:
    explicit BlrSvcWorkflow(int pairId) : m_pairId(pairId) {}
    int pairId() const { return m_pairId; }

private:
    int m_pairId;
};
