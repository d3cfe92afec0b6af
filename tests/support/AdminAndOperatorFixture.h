#pragma once
// A fresh server database with two users: 1 the administrator and 7 an
// operator without rights of its own.

#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

class AdminAndOperatorFixture : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "admin", "admin");
        seedUser(7, "op", "op");
    }
};
