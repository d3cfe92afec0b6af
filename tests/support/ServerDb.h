#pragma once
// A fresh server database per test in a temporary folder, with the schema
// and procedure bodies loaded, made the process's server database.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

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
