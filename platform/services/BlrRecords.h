#pragma once
// The block-level replication pair store (BlrDB): a replication pair, its
// disks and its recovery settings, kept in the server database (the pair in
// BlrPair, its disks in BlrPairDisk, its properties in BlrPairProp). A BlrDB
// holds no state; make one where it is used. Each call answers success or a
// failure carrying the database's text.

#include "platform/base/CYulError.h"
#include "platform/services/BlrUUID.h"

#include <cstdint>
#include <list>
#include <string>

class BlrDB {
public:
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

    // Endpoint types of a pair's source and destination.
    static constexpr int32_t kVirtualMachineEndpoint = 1;

    struct Pair {
        Pair() { clear(); }
        // Scalars to their defaults (ids -1: a default pair matches every
        // pair as a filter; endpoints of a virtual machine); texts,
        // identifiers and disks stay.
        void clear();

        int32_t pairId;
        int32_t subclientId;
        int32_t destinationClientId;
        int32_t headClientId;
        int32_t tailClientId;
        int32_t sourceEndpointType;
        int32_t destinationEndpointType;
        std::string sourceName;
        std::string destinationName;
        BlrUUID sourceGuid;
        BlrUUID destinationGuid;
        int32_t state;
        int32_t eventId;
        int32_t lagTime;
        int32_t recoveryPointStoreId;
        int32_t pendingState;
        int32_t flags;
        std::string statusMessage;
        std::list<Disk> disks;
        std::string description;
    };

    struct PairProps {
        // The name under which setPairProp stores the time a user started the pair.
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

    // Creates the pair, or updates the one of its id (else the unmarked pair
    // of its subclient and source GUID), with its disks; sets the pair id.
    CYulError createOrUpdatePair(Pair& pair);
    CYulError getPair(int32_t pairId, Pair& pair);
    // Every pair of the filter's subclient, by pair id.
    CYulError getPairs(const Pair& filter, std::list<Pair>& pairs);
    // The stored records of the requested pair ids, in request order; ids
    // the store does not hold are left out.
    CYulError getPairs(const std::list<Pair>& requested, std::list<Pair>& pairs);
    CYulError setPairFlags(int32_t pairId, int32_t flags);
    // Sets the bits of `flags` in the pair's stored flags, in one statement,
    // keeping the bits others set meanwhile.
    CYulError addPairFlags(int32_t pairId, int32_t flags);
    CYulError setPairProps(int32_t pairId, const PairProps& props);
    // Properties never written read as the defaults.
    CYulError getPairProps(int32_t pairId, PairProps& props);
    CYulError setPairProp(int32_t pairId, const std::string& name, const std::string& value);
    // The value of one named property; empty when it was never written.
    CYulError getPairProp(int32_t pairId, const std::string& name, std::string& value);
};
