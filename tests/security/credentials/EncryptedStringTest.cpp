// The encrypted-string request through the handler table.

#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/password/KZPassword.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace encrypted_string_test {

namespace Field = KZGui::GetEncryptedStringFields;

class EncryptedStringTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    static KZGui::GetEncryptedString request(const FkProtectedText& password) {
        KZGui::GetEncryptedString message;
        message.setpstringobject(Field::password, password);
        return message;
    }
    static std::string plainOf(const std::string& stored) {
        char plain[400] = {};
        unsigned long capacity = sizeof plain;
        return KZPassword().decrypt(stored.c_str(), plain, &capacity) ? std::string(plain, capacity) : "(sealed)";
    }

    Envelope envelope;
};

TEST_F(EncryptedStringTest, APasswordComesBackInTheStrongForm) {
    char standard[400] = {};
    unsigned long capacity = sizeof standard;
    ASSERT_NE(KZPassword().encrypt("stored secret", standard, &capacity), 0);
    const std::pair<FkProtectedText, std::string> cases[] = {
        {{"s3cret", 1}, "s3cret"},
        {{"", 1}, ""},
        {{standard, 5}, "stored secret"},
        {{std::string(KZPassword::kMaxShortFormPassword, 'p'), 1}, std::string(KZPassword::kMaxShortFormPassword, 'p')},
    };
    for (const auto& [given, plain] : cases) {
        SCOPED_TRACE(plain.size());
        XmlAnswer answer = callXml("onMsgGetEncryptedString", request(given), envelope);
        EXPECT_EQ(answer.result, 0);
        const FkProtectedText sealed =
            answer.decode<KZGui::GetEncryptedString>().getpstringobjectByRef(Field::password);
        EXPECT_EQ(sealed.encryptionType, 6);
        // The empty password has one stored form of its own.
        EXPECT_EQ(sealed.value.front(), plain.empty() ? KZPassword::kV5 : KZPassword::kStrong);
        EXPECT_EQ(plainOf(sealed.value), plain);
        if (!plain.empty()) {
            EXPECT_EQ(answer.xml.find(plain), std::string::npos);
        }
    }
}

TEST_F(EncryptedStringTest, FailuresAnswerTheConsolesGenericResponse) {
    struct Case {
        const char* what;
        XmlAnswer answer;
        GenericFailure failure;
    };
    const Case cases[] = {
        {"a password beyond the strong form's limit",
         callXml("onMsgGetEncryptedString", request({std::string(KZPassword::kMaxShortFormPassword + 1, 'p'), 1}),
                 envelope),
         {1, "XML Message unserialization failed."}},
        {"a stored form that does not open",
         callXml("onMsgGetEncryptedString", request({"1forged", 5}), envelope),
         {1, "XML Message unserialization failed."}},
        {"a request that does not decode",
         callXmlText("onMsgGetEncryptedString", "<KZGui_GetEncryptedString password=", envelope),
         {1, "XML Message unserialization failed."}},
        {"a message layer that cannot start",
         callWithMessageLayerFailure("onMsgGetEncryptedString", envelope, true).answer,
         {1, "Failed to initialize Browse request. Please check VoVizU.log for more information."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.answer.result, 1);
        EXPECT_EQ(c.answer.failure(), c.failure);
    }
}

// An answer that cannot be encoded leaves nothing: the line names the
// encoding and the code, the handler returns the encoder's code.
TEST_F(EncryptedStringTest, AnAnswerThatCannotBeEncodedLeavesNoText) {
    std::string text;
    ASSERT_EQ(request({"s3cret", 1}).serialize(text, false), 0);
    EvLogCapture log;
    FkMessageTestHooks::failSerialize(true);
    XmlAnswer answer = callXmlText("onMsgGetEncryptedString", text, envelope);
    FkMessageTestHooks::failSerialize(false);
    EXPECT_EQ(answer.result, FkError::SerializeFailed);
    EXPECT_EQ(answer.xml, "");
    const std::vector<EvLogLine> lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const EvLogLine& line) {
        return line.text.rfind("ErrorCode [", 0) == 0 &&
               line.text.find("] returned from serialize.") != std::string::npos;
    }));
    EXPECT_FALSE(log.contains("s3cret"));
}

}  // namespace encrypted_string_test
