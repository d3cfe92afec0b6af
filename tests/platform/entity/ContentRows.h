#pragma once
// Instances and their stored content, written and read by SQL, for the tests
// of the content caches.

#include "Db/Tbl/APP_InstanceName.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/EntityStore.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ContentRows {

enum Kind { kFiles = 0, kFilters = 1, kLinks = 2 };

inline int insertInstance(const char* name) {
    APP_InstanceName row(nullptr);
    kzstrcpy(row.getDataPtr()->name, name, sizeof row.getDataPtr()->name);
    EXPECT_EQ(row.rowInsert(true), 0);
    return row.getDataPtr()->id;
}

inline void insert(int instanceId, Kind kind, int type, const std::string& path) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr,
                        "INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path, modified) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, 0)",
                        {static_cast<long long>(EntityKind::Instance), instanceId, static_cast<int>(kind), type, path},
                        &error),
              0)
        << error;
}

inline std::vector<DbRow> rows(int instanceId) {
    std::vector<DbRow> rows = ::rows(
        "SELECT contentKind, contentType, path, id FROM APP_EntityContent "
        "WHERE ownerKind = ?1 AND ownerId = ?2 ORDER BY id",
        {static_cast<long long>(EntityKind::Instance), instanceId});
    return rows;
}

// "kind/type/path" of every stored row of the instance, in row order.
inline std::vector<std::string> stored(int instanceId) {
    std::vector<std::string> out;
    for (const DbRow& row : rows(instanceId))
        out.push_back(row[0].asText() + "/" + row[1].asText() + "/" + row[2].asText());
    return out;
}

// The ids of those rows: a write of the content gives them new ones.
inline std::vector<long long> rowIds(int instanceId) {
    std::vector<long long> out;
    for (const DbRow& row : rows(instanceId)) out.push_back(row[3].asInt64());
    return out;
}

}  // namespace ContentRows
