#pragma once
// A fresh server database with a key folder and an encryption key of its own,
// and two users: 1 the administrator (session 7) and 9 a clerk without
// rights (session 9). The settings file is forgotten at the end.

#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <cstdlib>

class AdminAndClerkFixture : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        seedUser(1, "admin", "admin");
        seedUser(9, "clerk", "clerk");
        seedSession(7, 1);
        seedSession(9, 9);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }
};
