#pragma once
// The partition clients of a partitioned Db2 instance, as its "Partition
// Clients" text keeps them: "partition,client" entries separated by single
// blanks.

#include <cstdint>
#include <string>
#include <vector>

struct Db2PartitionClient {
    uint32_t clientId;
    uint32_t partition;
};

// The entries in text order; an entry without its comma or an empty one is
// skipped with a log line under `logTag`; a part that is no number reads 0.
std::vector<Db2PartitionClient> db2PartitionClients(const std::string& text, const char* logTag);
