#pragma once
// The rights fixture for tables of cases that each start on a fresh
// database: restart() ends the test's database (and what a fixture's
// TearDown ends with it) and sets it up anew.

#include "tests/support/RightsFixture.h"

#include <filesystem>

class FreshCaseFixture : public RightsFixture {
protected:
    void restart() {
        TearDown();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dbPath() + suffix);
        SetUp();
    }
};
