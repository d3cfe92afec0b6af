#pragma once
// The users of the array request tests, on a fresh server database: 1 the
// administrator, 7 without rights, 8 with Array Management on the array
// entry 40 (an entity association of type 153 holding permission 50).

#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <cstdint>

class ArrayUsersFixture : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        seedUser(8, "arrays", "arrays");
        sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities) VALUES "
            "(153, 40, 8, ?1)",
            {int64_t{1} << 50});
    }
};
