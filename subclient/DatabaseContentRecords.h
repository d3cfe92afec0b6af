#pragma once
// The content entries that the database agents' items collect for the commit:
// fixed-size records copied from their items, each holding its content path
// as a NUL-terminated text at a fixed place, and the RAC stream lists.

#include "platform/base/DatabaseContentRecord.h"
#include "platform/services/SybaseDatabaseItem.h"

#include <cstdint>
#include <list>

using SQLDatabaseItem = DatabaseContentRecord<1296, 16>;
using SQLFFGItem = DatabaseContentRecord<1032, 8>;
using MySqlDatabaseItem = DatabaseContentRecord<88, 24>;
using SybaseIQDataspaceItem = DatabaseContentRecord<216, 16>;
using PostgreSQLDatabaseItem = DatabaseContentRecord<88, 24>;

// The stream entries of a RAC subclient: the entries' first and second
// numbers and their positions in the request (1 for the first).
struct RacStreamLists {
    std::list<uint64_t> first, second, positions;
    void add(uint32_t firstNumber, uint32_t secondNumber) {
        first.push_back(firstNumber);
        second.push_back(secondNumber);
        positions.push_back(first.size());
    }
    void clear() { first.clear(), second.clear(), positions.clear(); }
};
