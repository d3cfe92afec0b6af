#pragma once
// Plain SQL for the database tests: seeding rows and reading them back
// around the generated classes under test.

#include "platform/db/DbSql.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void exec(const std::string& sql, const std::vector<DbValue>& params = {}) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, sql, params, &error), 0) << error << "\n" << sql;
}

inline std::vector<DbRow> rows(const std::string& sql, const std::vector<DbValue>& params = {}) {
    std::vector<DbRow> result;
    std::string error;
    EXPECT_EQ(dbQuery(nullptr, sql, params, &result, &error), 0) << error << "\n" << sql;
    return result;
}
