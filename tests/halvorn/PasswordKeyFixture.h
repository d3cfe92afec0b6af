#pragma once
// The rights world with a password-key folder of its own, in the test's folder.

#include "platform/password/KZPassword.h"
#include "tests/support/RightsFixture.h"

#include <cstdlib>
#include <filesystem>

// The rights world with a password-key folder of its own: what the test
// seals or opens uses the key made there.
class KeyFolderFixture : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        const auto keys = std::filesystem::path(dbPath()).parent_path() / "keys";
        std::filesystem::create_directories(keys);
        setenv("KZ_KEY_DIR", keys.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }
};

// The same with the key made.
class PasswordKeyFixture : public KeyFolderFixture {
protected:
    void SetUp() override {
        KeyFolderFixture::SetUp();
        ASSERT_NE(KZPassword().createEncryptKey(), 0);
    }
};
