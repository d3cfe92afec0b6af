#pragma once
// A fresh server database per test in a temporary folder, with the schema
// and procedure bodies loaded, made the process's server database; and the
// statements and reads the tests run on it.

#include "platform/db/DbSql.h"
#include "platform/db/DbValue.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ServerDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::string& dbPath() const { return m_path; }
    const TempDir& tempDir() const { return m_dir; }

private:
    TempDir m_dir;
    std::string m_path;
};

// On the process's server database; a statement or query that fails fails the test.
void sql(const std::string& statement, const std::vector<DbValue>& params = {});
std::vector<DbRow> rows(const std::string& query, const std::vector<DbValue>& params = {});
// The first row, empty when there is none.
DbRow row(const std::string& query, const std::vector<DbValue>& params = {});
// The first column of every row, as texts.
std::vector<std::string> column(const std::string& query, const std::vector<DbValue>& params = {});
// The first column of the first row as a text; "" when there is no row or it is NULL.
std::string queryText(const std::string& query, const std::vector<DbValue>& params = {});
// The first column of the first row, -1 when there is no row.
long long number(const std::string& query, const std::vector<DbValue>& params = {});
// The number of rows of `table` that `where` selects.
long long count(const std::string& table, const std::string& where = "1");
