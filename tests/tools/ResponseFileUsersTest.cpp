#include "catalogue/messages/Tools.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/ResponseFile.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/password/KZPassword.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/tools/RecoveryAnswers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace response_file_users_test {

namespace Password = Common::UserPasswordFields;

const char* const kGenericFailure = "OPERATION FAILED: Please check logs for more details.";
const long kRefused = Msg::QuendalRightsRefused;

// Users: 1 the administrator, 20 "wba_gui__" with `restorePassword` as its
// stored text, 21 holding Out-of-Place Full Recovery on backup set 40 of
// client 5 (agent 33, instance 1), 40 without rights.
class ResponseFileUsers : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(2, "cs");
        seedClient(5, "alpha");
        seedUser(1, "Administrator", "admin");
        seedUser(20, "wba_gui__", "wba").password(sealPassword("restore-pw"));
        seedUser(21, "Rita", "rita");
        seedUser(40, "Nobody", "nobody");
        sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES "
            "(1, 'Recovery', 0, 0, '5')");
        sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
            "instanceId, backupsetId) VALUES (21, 0, 1, 2, 0, 5, 33, 1, 40)");
    }

    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    XmlAnswer call(const char* name, const std::string& request, uint32_t user = 1) {
        envelope.console(user);
        return callXmlText(name, request, envelope);
    }
    static std::string text(const FkMessageBase& message) {
        std::string xml;
        EXPECT_EQ(message.serialize(xml, false), 0);
        return xml;
    }

    // A restore-file user record as the console sends it: a field of its own beside field 2.
    static std::string restoreFileUser() { return "<ResponseFile_RestoreFileUser f1_1_s=\"console side\"/>"; }

    static std::string capabilityRequest(const char* userName, long long client, long long appType, long long backupSet,
                                         bool withEntity = true) {
        App::CheckQuendalUserCapabilities request;
        if (withEntity) {
            namespace Field = KzEntities::GenericEntityFields;
            auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(
                true, App::CheckQuendalUserCapabilitiesFields::entity);
            entity->setstring(Field::userName, userName);
            if (client) entity->setint64(Field::clientId, client);
            if (appType) entity->setint64(Field::appTypeId, appType);
            if (backupSet) entity->setint64(Field::backupSetId, backupSet);
        }
        return text(request);
    }

    Envelope envelope;
};

TEST_F(ResponseFileUsers, TheLoggedInUsersLoginWhateverTheRequest) {
    for (const char* request : {"<KZGui_GetLoggedInUserInfoReq/>", "not a request at all"}) {
        SCOPED_TRACE(request);
        const XmlAnswer answer = call("onMsgGetLoggedInUserInfoReq", request, 21);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<KZGui::GetLoggedInUserInfoResp>();
        auto* user = response.getObjectAccessor<Common::UserPassword>(true, KZGui::GetLoggedInUserInfoRespFields::user);
        EXPECT_EQ(user->getstring(Password::userName), "rita");
        EXPECT_FALSE(user->isSet(Password::password));
    }
    const XmlAnswer unknown = call("onMsgGetLoggedInUserInfoReq", "", 77);
    EXPECT_EQ(unknown.result, 1);
    EXPECT_EQ(unknown.failure(), (GenericFailure{1, "Failed to fetch loggedin user information"}));
}

TEST_F(ResponseFileUsers, TheRestoreUserWithItsStrongPassword) {
    struct Case {
        const char* what;
        std::string stored;
        const char* plain;
    } cases[] = {
        {"a stored form is opened first", sealPassword("restore-pw"), "restore-pw"},
        {"any other text is taken as it stands", "4abc", "4abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("UPDATE UMUsers SET password = ?1 WHERE id = 20", {c.stored});
        EvLogCapture log;
        const XmlAnswer answer = call("RestoreFileUserReq", restoreFileUser());
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<ResponseFile::RestoreFileUser>();
        EXPECT_EQ(response.getstring(1, 1), "console side") << "the console's own fields come back";
        auto* user = response.getObjectAccessor<Common::UserPassword>(true, ResponseFile::RestoreFileUserFields::user);
        EXPECT_EQ(user->getstring(Password::userName), "wba_gui__");
        const FkProtectedText password = user->getpstringobject(Password::password.pos, Password::password.num);
        EXPECT_EQ(password.encryptionType, 6);
        EXPECT_EQ(password.value.substr(0, 1), "2");
        EXPECT_EQ(openPassword(password.value), c.plain);
        EXPECT_FALSE(log.contains(password.value)) << "no password in the log";
        EXPECT_TRUE(log.contains("Response : ["));
    }
}

TEST_F(ResponseFileUsers, RestoreUserFailuresAnswerCodeOne) {
    struct Case {
        const char* what;
        const char* setUp;
        std::string request;
        uint32_t user;
        const char* text;  // empty: the rights model's
    } cases[] = {
        {"a stored form that does not open", "UPDATE UMUsers SET password = '2forged' WHERE id = 20", restoreFileUser(),
         1, kGenericFailure},
        {"no restore user", "DELETE FROM UMUsers WHERE id = 20", restoreFileUser(), 1, kGenericFailure},
        {"a request that does not decode", "UPDATE UMUsers SET enabled = 1 WHERE id = 0", "<KZGui_Nothing/>", 1,
         "XML Message unserialization failed."},
        {"a caller without the recovery right", "UPDATE UMUsers SET enabled = 1 WHERE id = 0", restoreFileUser(), 40,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql(c.setUp);
        EvLogCapture log;
        const XmlAnswer answer = call("RestoreFileUserReq", c.request, c.user);
        EXPECT_EQ(answer.result, 1);
        recovery_answers::expectFailure(answer.failure(), 1, c.text);
        EXPECT_TRUE(log.contains("Response : [" + answer.xml + "]")) << "the failure's answer is logged too";
    }
}

// An answer that cannot be encoded leaves the text empty after its own line:
// the generic response's names respErr, the response's does not.
TEST_F(ResponseFileUsers, EachAnswerLogsItsOwnEncodeLine) {
    const recovery_answers::UnencodedAnswer cases[] = {
        {"the login", "onMsgGetLoggedInUserInfoReq", "", 21, 0, "] returned from serialize."},
        {"an unknown caller", "onMsgGetLoggedInUserInfoReq", "", 77, 1, "] returned from respErr::serialize."},
        {"the restore user", "RestoreFileUserReq", restoreFileUser(), 1, 0, "] returned from serialize."},
        {"a refused caller", "RestoreFileUserReq", restoreFileUser(), 40, 1, "] returned from respErr::serialize."},
    };
    for (const auto& c : cases) recovery_answers::expectUnencodedAnswer(c, envelope);
}

TEST_F(ResponseFileUsers, CapabilityCheckAnswersTheDecision) {
    struct Case {
        const char* what;
        std::string request;
        long code;
        const char* text;  // empty: the rights model's refusal
    } cases[] = {
        {"the administrator", capabilityRequest("Administrator", 5, 33, 40), 0, "User has rights for quendal"},
        {"a role on the backup set", capabilityRequest("Rita", 5, 33, 40), 0, "User has rights for quendal"},
        {"the role does not reach another set", capabilityRequest("Rita", 5, 33, 41), kRefused, ""},
        {"no client, type or set: the Halvorn is asked", capabilityRequest("Rita", 0, 0, 0), kRefused, ""},
        {"a user without rights", capabilityRequest("Nobody", 5, 33, 40), kRefused, ""},
        {"an unknown user", capabilityRequest("Ghost", 5, 33, 40), kRefused, "User [Ghost] is not known"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlAnswer answer = call("onMsgCheckQuendalUserCapabilities", c.request, 40);
        EXPECT_EQ(answer.result, 0) << "0 whenever the request decoded";
        recovery_answers::expectFailure(answer.failureAs<App::GenericResp>(), c.code, c.text);
    }
    const XmlAnswer noEntity = call("onMsgCheckQuendalUserCapabilities", capabilityRequest("", 0, 0, 0, false), 40);
    EXPECT_EQ(noEntity.result, 0);
    EXPECT_EQ(noEntity.failureAs<App::GenericResp>(), (GenericFailure{kRefused, ""})) << "refused, nothing asked";
    const XmlAnswer undecodable = call("onMsgCheckQuendalUserCapabilities", "<App_Nothing/>");
    const GenericFailure failure = undecodable.failureAs<App::GenericResp>();
    EXPECT_NE(failure.first, 0);
    EXPECT_EQ(undecodable.result, failure.first) << "the decoder's code";
    EXPECT_EQ(failure.second, "XML Message unserialization failed.");
}

// A message layer that cannot start stops the check: its own code and text,
// the line without its final full stop, no decision asked.
TEST_F(ResponseFileUsers, CapabilityCheckStopsAtAMessageLayerThatCannotStart) {
    envelope.console(1);
    EvLogCapture log;
    FkMessageTestHooks::failInitialize(true);
    const XmlAnswer answer =
        callXmlText("onMsgCheckQuendalUserCapabilities", capabilityRequest("Administrator", 5, 33, 40), envelope);
    FkMessageTestHooks::failInitialize(false);
    const GenericFailure failure = answer.failureAs<App::GenericResp>();
    EXPECT_NE(failure.first, 0);
    EXPECT_EQ(answer.result, failure.first) << "the message layer's code";
    EXPECT_EQ(failure.second, "Failed to initialize Browse request. Please check VoVizU.log for more information.");
    bool line = false;
    for (const EvLogLine& logged : log.lines())
        if (logged.text.find("] returned from CNMessageBase::Initialize") != std::string::npos) {
            line = true;
            EXPECT_EQ(logged.text.back(), 'e') << "no final full stop: " << logged.text;
        }
    EXPECT_TRUE(line);
}

}  // namespace response_file_users_test
