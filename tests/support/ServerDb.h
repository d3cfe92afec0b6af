#pragma once
// A fresh server database per test in a temporary folder, with the schema
// and procedure bodies loaded, made the process's server database.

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

    // Runs a statement on the fixture's database; a failure fails the test.
    static void sql(const std::string& statement, const std::vector<DbValue>& params = {});
    // The first column of the first row of a query, -1 when it has no row.
    static long long number(const std::string& query, const std::vector<DbValue>& params = {});

private:
    TempDir m_dir;
    std::string m_path;
};
