#include "platform/base/bstring.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/password/KZPassword.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsPasswords.h"
#include "tests/support/Envelope.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace umds_passwords_test {

class UmdsPasswordsTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        seedSession(7, 1);
        seedSession(8, 1).closed();
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    static std::string stored(const std::string& plain) {
        std::vector<char> out(4104, 0);
        unsigned long capacity = out.size();
        EXPECT_NE(KZPassword().encrypt(plain.c_str(), out.data(), &capacity), 0);
        return out.data();
    }
};

TEST_F(UmdsPasswordsTest, AStoredPasswordDecryptsAndAnythingElseIsABadPassword) {
    struct Case {
        std::wstring stored;
        std::wstring plain;
    } cases[] = {
        {L"", L"Bad Password"},
        {L"plain text", L"Bad Password"},
    };
    const std::string form = stored("s3cret");
    cases[0].stored = std::wstring(form.begin(), form.end());
    cases[0].plain = L"s3cret";
    for (Case& c : cases) {
        EvAppUMDS umds;
        EXPECT_EQ(std::wstring(umds.kzDecryptString(c.stored)), c.plain);
        std::vector<wchar_t> text(c.stored.begin(), c.stored.end());
        text.push_back(L'\0');
        EXPECT_EQ(std::wstring(umds.kzDecryptString(text.data())), c.plain);
        EXPECT_EQ(umds.lastDecryptedPassword(), c.plain);
    }
}

TEST_F(UmdsPasswordsTest, AConsolePasswordIsKeptPlainAndInStoredForm) {
    SealedConsole console;
    Envelope envelope;
    envelope.console(1, 7);
    console.attach(envelope);
    EvAppUMDS umds;
    std::string sealed = console.seal("p@ss");
    EXPECT_FALSE(umds.DecryptAndPrepForStorage(sealed.data(), sealed.size()));  // no envelope yet
    umds.setMinfo(&envelope.info());
    EXPECT_FALSE(umds.DecryptAndPrepForStorage(sealed.data(), 0));
    EXPECT_TRUE(umds.lastDecryptedPassword().empty());

    ASSERT_TRUE(umds.DecryptAndPrepForStorage(sealed.data(), sealed.size()));
    EXPECT_EQ(umds.lastDecryptedPassword(), L"p@ss");
    std::wstring storage = umds.lastStoragePassword();
    EXPECT_NE(storage, L"p@ss");
    EXPECT_EQ(std::wstring(EvAppUMDS().kzDecryptString(storage)), L"p@ss");

    EvLogCapture log;
    std::string forged = "not sealed here";
    EXPECT_FALSE(umds.DecryptAndPrepForStorage(forged.data(), forged.size()));
    EXPECT_EQ(umds.lastDecryptedPassword(), L"2E");
    EXPECT_TRUE(umds.lastStoragePassword().empty());
    EXPECT_TRUE(log.contains("failed to decrypt password recvd from gui"));
}

TEST_F(UmdsPasswordsTest, ATextIsSealedOnlyForAnOpenSession) {
    SealedConsole console;
    Envelope envelope;
    console.attach(envelope);
    struct Case {
        uint32_t session;
        bool sealed;
    } cases[] = {{7, true}, {8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.session);
        envelope.console(1, c.session);
        console.attach(envelope);
        bstring out("untouched");
        EvLogCapture log;
        EXPECT_EQ(UMDSEncryptString(&envelope.info(), "alice", &out), c.sealed);
        EXPECT_EQ(log.contains("Browser session id [8] has been closed."), !c.sealed);
        if (!c.sealed) {
            EXPECT_EQ(out.str(), "untouched");
            continue;
        }
        std::vector<unsigned char> plain;
        ASSERT_TRUE(envelope->secureSocket->DecryptData(out.data(), static_cast<unsigned>(out.size()), plain));
        EXPECT_EQ(std::string(plain.begin(), plain.end()), "alice");
    }
    bstring out("untouched");
    EXPECT_FALSE(UMDSEncryptString(nullptr, "alice", &out));
    EXPECT_EQ(out.str(), "untouched");

    // An open session without a secure connection seals nothing.
    envelope.console(1, 7);
    envelope->secureSocket = nullptr;
    EvLogCapture log;
    EXPECT_FALSE(UMDSEncryptString(&envelope.info(), "alice", &out));
    EXPECT_EQ(out.str(), "untouched");
    EXPECT_TRUE(log.contains("Failed to EncryptData for username"));
}

TEST(UmdsSimpleEncoding, EveryByteIsComplemented) {
    struct Case {
        std::string text, encoded;
    } cases[] = {
        {std::string("\x00\xFF", 2), std::string("\xFF\x00", 2)},
        {"abc", "\x9E\x9D\x9C"},
        {"", ""},
    };
    for (const Case& c : cases) {
        bstring out("old");
        EXPECT_TRUE(UMDSsimpleEncryptString(nullptr, c.text, &out));
        EXPECT_EQ(out.str(), c.encoded);
        bstring back;
        EXPECT_TRUE(UMDSsimpleEncryptString(nullptr, out.str(), &back));
        EXPECT_EQ(back.str(), c.text);
    }
}

}  // namespace umds_passwords_test
