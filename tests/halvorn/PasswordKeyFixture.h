#pragma once
// The rights world with a password key of its own, in the test's folder.

#include "platform/password/KZPassword.h"
#include "tests/support/RightsFixture.h"

#include <cstdlib>
#include <filesystem>

class PasswordKeyFixture : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        const auto keys = std::filesystem::path(dbPath()).parent_path() / "keys";
        std::filesystem::create_directories(keys);
        setenv("KZ_KEY_DIR", keys.c_str(), 1);
        ASSERT_NE(KZPassword().createEncryptKey(), 0);
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }
};
