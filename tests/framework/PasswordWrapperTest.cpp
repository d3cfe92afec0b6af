/*
 * Takes passwords through PasswordWrapper: plain text in, stored form out, and back again. One
 * wrapper serves several operations, with init() replacing its input in between, and results come
 * back as pointers into an area that the next operation overwrites. The first character of a
 * stored form tells its kind, and failures show as null.
 */
#include "framework/PasswordWrapper.h"

#include "platform/password/KZPassword.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace password_wrapper_test {

class PasswordWrapperTest : public ::testing::Test {
protected:
    // Points the key folder into this test's own temporary directory before a wrapper is used, so
    // keys are not shared between tests.
    void SetUp() override { setenv("KZ_KEY_DIR", m_dir.file("keys").c_str(), 1); }
    void TearDown() override { unsetenv("KZ_KEY_DIR"); }

    TempDir m_dir;
};

TEST_F(PasswordWrapperTest, EncryptThenDecrypt) {
    PasswordWrapper wrapper("s3cret pass");
    const char* stored = wrapper.encrypt();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored[0], '1');
    EXPECT_EQ(std::strstr(stored, "s3cret"), nullptr);
    // Copied before the wrapper is used again, because decrypt() may overwrite the area that
    // stored points into.
    const std::string kept = stored;

    wrapper.init(kept);
    const char* plain = wrapper.decrypt();
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain, "s3cret pass");
}

TEST_F(PasswordWrapperTest, StrongEncryptIsTheSameCall) {
    PasswordWrapper wrapper("pw");
    const std::string standard = wrapper.encrypt();
    const std::string strong = wrapper.strongEncrypt();
    EXPECT_EQ(standard[0], strong[0]) << "same stored form";
    PasswordWrapper back(strong);
    EXPECT_STREQ(back.decrypt(), "pw");
    PasswordWrapper empty("");
    EXPECT_STREQ(empty.encrypt(), "3");
    EXPECT_STREQ(empty.strongEncrypt(), "3");
}

TEST_F(PasswordWrapperTest, ResultAreaIsReusedByTheNextOperation) {
    PasswordWrapper first("alpha");
    const std::string storedAlpha = first.encrypt();
    PasswordWrapper second("beta");
    const std::string storedBeta = second.encrypt();

    PasswordWrapper wrapper(storedAlpha);
    const char* kept = wrapper.decrypt();
    ASSERT_STREQ(kept, "alpha");
    wrapper.init(storedBeta);
    const char* again = wrapper.decrypt();
    // Compares addresses, not text: the pointer kept from the first decrypt now reads "beta".
    EXPECT_EQ(again, kept);
    EXPECT_STREQ(kept, "beta");
}

TEST_F(PasswordWrapperTest, FailuresGiveNull) {
    PasswordWrapper notStored("not a stored form");
    EXPECT_EQ(notStored.decrypt(), nullptr);
    EXPECT_EQ(notStored.getEncPassword(2), nullptr) << "putEncPwd refuses, getEncPwd is not reached";

    PasswordWrapper wrapper("again");
    std::string stored = wrapper.encrypt();
    // Picks 'B' where the character is already 'A', so the stored text is certain to change.
    stored[stored.size() / 2] = stored[stored.size() / 2] == 'A' ? 'B' : 'A';
    wrapper.init(stored);
    EXPECT_EQ(wrapper.decrypt(), nullptr);
}

TEST_F(PasswordWrapperTest, GetEncPasswordGivesTheRequestedForm) {
    PasswordWrapper wrapper("form change");
    const std::string stored = wrapper.encrypt();
    wrapper.init(stored);
    // The input is already a stored form; asking for form 2 yields another one that still decrypts
    // to the same password.
    const char* strong = wrapper.getEncPassword(2);
    ASSERT_NE(strong, nullptr);
    EXPECT_EQ(strong[0], '2');
    PasswordWrapper back(strong);
    EXPECT_STREQ(back.decrypt(), "form change");
    wrapper.init(stored);
    EXPECT_EQ(wrapper.getEncPassword(7), nullptr);
}

}  // namespace password_wrapper_test
