// The console's array details request through the host's table, on a
// seeded server database: the stored entry's document with its credential
// resolved, and each failure's answer. No password reaches the answer or the
// log.

#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace array_details_test {

namespace I = EVGui::MMSMArrayInfoFields;
namespace N = EVGui::IdNameFields;
namespace C = KzEntities::CredentialEntityFields;

// Two different texts, one stored with the entry itself and one with the credential, so a search
// of the raw answer or of the log shows which of them got out, whatever field or line carries it.
constexpr const char* kStoredPassword = "SEALED-ARRAY-SECRET";
constexpr const char* kCredentialPassword = "SEALED-CREDENTIAL-SECRET";

// Seeds one entry for each credential state: 12 has none, 15 resolves to a credential, and 16
// points to an association that has no row. User 1 is an admin, while user 7 is a viewer with a
// right on entry 15 alone.
class ArrayDetails : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "admin", "admin");
        seedUser(7, "v", "viewer");
        // CredentialId holds the id of an association, not of a credential. Entry 15 goes 15 ->
        // association 30 -> credential 8. Entry 16 names association 31, which is seeded nowhere,
        // and the 0 of entry 12 stands for no credential. SMHostFlags, SMHostOption and Flags of
        // entry 12 are 6, 4 and 64, all different, so a mixed-up column shows in the answer.
        sql("INSERT INTO SMControlHost (ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostName, "
            "SMHostUserName, SMHostPassword, SMHostFlags, SMHostOption, Flags, SMHostDescription, ClientId, "
            "UniqueIdentifier, CredentialId) VALUES "
            "(12, 3, 'NetApp', 'filer & <one> \"a\"', 'filer.example', 'admin', ?1, 6, 4, 64, 'first', 41, 'uuid-12', "
            "0), "
            "(15, 3, 'NetApp', 'filer2', 'filer2.example', '', '3', 0, 0, 0, '', 0, '', 30), "
            "(16, 3, 'NetApp', 'filer3', 'filer3.example', '', '3', 0, 0, 0, '', 0, '', 31)",
            {kStoredPassword});
        sql("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (12, '10.0.0.1', 1), "
            "(12, 'filer.example', 2)");
        // The region is a setting of entry 12 kept as text. The answer has to give it as the
        // number 4.
        sql("INSERT INTO APP_AdvanceSettings (entityId, keyName, value, enabled, deleted, entityType) VALUES "
            "(12, 'Region ID', '4', 1, 0, 153)");
        sql("INSERT INTO APP_Credential (id, name, userName, password) VALUES (8, 'array login', 'svc', ?1)",
            {kCredentialPassword});
        // The association is tied to entry 15 by the type 153 and the entity id, the same pair
        // that the user's right below uses.
        sql("INSERT INTO APP_CredentialAssoc (id, credentialId, entityType, entityId) VALUES (30, 8, 153, 15)");
        sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities) VALUES "
            "(153, 15, 7, 2)");
    }

    // An id of 0 or an empty name leaves its field unset, so a test can ask by id alone, by name
    // alone or by both. Failure texts quote the name that was asked, so what is left out here
    // changes them.
    static EVGui::MMSMGetArrayDetailsReq request(long long id, const std::string& name) {
        EVGui::MMSMGetArrayDetailsReq request;
        FkMessageBase& array = *request.getObjectAccessor(true, EVGui::MMSMGetArrayDetailsReqFields::array);
        if (id) array.setint64(N::id, id);
        if (!name.empty()) array.setstring(N::name, name);
        return request;
    }

    // The user travels in the envelope and not in the request, so the same request can be sent for
    // an admin and for a viewer. Without a user given, the admin asks.
    XmlAnswer ask(const EVGui::MMSMGetArrayDetailsReq& details, uint32_t user = 1) {
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgMMSMGetArrayDetailsReq", details, envelope);
    }

    // The reference points into the response, so the response has to outlive it. The non-const
    // parameter keeps a temporary from being passed, which is why the tests first hold the decoded
    // response in a variable.
    static FkMessageBase& infoOf(EVGui::MMSMGetArrayDetailsResp& response) {
        return *response.getObjectAccessor(true, EVGui::MMSMGetArrayDetailsRespFields::arrayInfo);
    }
};

// Asked by id alone, so the name, host and login in the answer can only come from the stored row.
TEST_F(ArrayDetails, AnArrayWithoutCredentialAsStored) {
    EvLogCapture log;
    XmlAnswer answer = ask(request(12, ""));
    ASSERT_EQ(answer.result, 0) << answer.xml;
    auto response = answer.decode<EVGui::MMSMGetArrayDetailsResp>();
    FkMessageBase& info = infoOf(response);
    EXPECT_EQ(info.getObjectAccessor(true, I::vendor)->getstring(N::name), "NetApp");
    // The stored name holds an ampersand, angle brackets and quotes. It comes back unchanged only
    // if the answer escapes it and the decoding undoes that.
    EXPECT_EQ(info.getObjectAccessor(true, I::array)->getstring(N::name), "filer & <one> \"a\"");
    EXPECT_EQ(info.getObjectAccessor(true, I::array)->getint64(N::id), 12);
    EXPECT_EQ(info.getObjectAccessor(true, I::client)->getint64(N::id), 41);
    EXPECT_EQ(info.getstring(I::controlHost), "filer.example");
    FkMessageBase& login = *info.getObjectAccessor(true, I::userPassword);
    EXPECT_EQ(login.getstring(Common::UserPasswordFields::userName), "admin");
    // The user name is answered but the password beside it is empty, although the row stores one.
    EXPECT_EQ(login.getpstringobjectByRef(Common::UserPasswordFields::password).value, "");
    // The type bits are the entry's SMHostFlags, the flags its Flags.
    EXPECT_EQ(info.getint64(I::arrayType), 6);
    EXPECT_EQ(info.getint64(I::flags), 64);
    EXPECT_EQ(info.getstring(I::description), "first");
    EXPECT_EQ(info.getstring(I::uniqueIdentifier), "uuid-12");
    EXPECT_EQ(info.getObjectAccessor(true, I::region)->getint64(KzEntities::RegionEntityFields::regionId), 4);
    auto* aliases = info.getlistobject<Common::ArrayInterface>(I::aliases, false);
    // Stops here on a missing list, since the checks below dereference the pointer.
    ASSERT_NE(aliases, nullptr);
    ASSERT_EQ(aliases->size(), 2u);
    EXPECT_EQ((*aliases)[1].getstring(Common::ArrayInterfaceFields::name), "filer.example");
    FkMessageBase& credential = *info.getObjectAccessor(true, I::credential);
    EXPECT_EQ(credential.getint64(C::credentialId), 0);
    // Without a credential the object is still answered, with id 0. isSet tells a name that was
    // left out from one sent as empty text.
    EXPECT_FALSE(credential.isSet(C::credentialName));
    EXPECT_EQ(answer.xml.find(kStoredPassword), std::string::npos);
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find(kStoredPassword), std::string::npos);
}

TEST_F(ArrayDetails, AStoredCredentialAnswersItsIdAndName) {
    EvLogCapture log;
    // User 7 has no admin role and sees the entry through its association row, so both users must
    // get the same credential.
    for (uint32_t user : {1u, 7u}) {
        SCOPED_TRACE(user);
        XmlAnswer answer = ask(request(0, "filer2"), user);
        ASSERT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<EVGui::MMSMGetArrayDetailsResp>();
        FkMessageBase& credential = *infoOf(response).getObjectAccessor(true, I::credential);
        // This is the credential's own id, 8, not the association id 30 that the entry stores.
        EXPECT_EQ(credential.getint64(C::credentialId), 8);
        EXPECT_EQ(credential.getstring(C::credentialName), "array login");
        EXPECT_EQ(answer.xml.find(kCredentialPassword), std::string::npos);
    }
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find(kCredentialPassword), std::string::npos);
}

TEST_F(ArrayDetails, FailuresAnswerTheGenericResponse) {
    struct Case {
        const char* name;
        EVGui::MMSMGetArrayDetailsReq request;
        uint32_t user;
        long code;
        std::string text;
        const char* logged;  // a line of the log; the answer does not hold it
    };
    // Entry 16 exists, so its two cases fail only at association 31. The texts quote the name as
    // asked: by id alone the brackets are empty, and the last case reads [filer] although entry 12
    // is stored under a longer name. The last two cases share the code -1 and the same wording, so
    // the caller cannot tell a missing array from one it may not see. Only the log holds the
    // reason.
    const Case cases[] = {
        {"an unknown association", request(16, "filer3"), 1, 0x80001,
         "Failed to fetch credential Id from assoc Id [31] for array [filer3]", nullptr},
        {"an unknown association, the array asked by id", request(16, ""), 1, 0x80001,
         "Failed to fetch credential Id from assoc Id [31] for array []", nullptr},
        {"an array that does not exist", request(0, "nosuch"), 1, -1, "Failed to get details for array [nosuch]",
         "The array does not exist."},
        {"an array out of the user's view", request(12, "filer"), 7, -1, "Failed to get details for array [filer]",
         "may not see array [12]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvLogCapture log;
        XmlAnswer answer = ask(c.request, c.user);
        EXPECT_EQ(answer.result, c.code);
        // Code and text are compared as a pair, and the code inside the response must equal the
        // result of the call checked just above.
        EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{c.code, c.text}));
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
            EXPECT_EQ(answer.xml.find(c.logged), std::string::npos);
        }
        EXPECT_TRUE(log.contains("Error in getting array details. Error [" + c.text + "]"));
    }
}

// The details of an entry with its credential and of one with its region and
// aliases, whole, with each of their reads denied in turn: a read that fails
// answers the generic response and no details.
TEST_F(ArrayDetails, EachReadDeniedInTurn) {
    // Builds a function that sends a new request at each call, as the check runs it once per
    // denied read. The inner lambda copies id and name because the outer one's parameters are gone
    // by the time it runs.
    const auto asked = [this](long long id, const char* name) {
        return [this, id, name] {
            const XmlAnswer answer = ask(request(id, name));
            return xmlAnswerText(answer.result, answer.xml);
        };
    };
    // Each row is a range of denied reads and the answer they give; 0 stands for none denied.
    // Reads 1 to 4 fetch the entry, read 5 turns association 30 into a credential id, and read 6
    // fetches the name. The text for read 6 can already quote credential 8. A read added to the
    // request moves these ranges.
    each_read_denied::expectEachReadDenied("an entry with its credential", asked(0, "filer2"),
                                           {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_MMSMGetArrayDetailsResp>
  <arrayInfo controlHost="filer2.example" arrayType="0" description="" flags="0" aliases="" uniqueIdentifier="">
    <vendor id="3" name="NetApp" />
    <array id="15" name="filer2" />
    <client id="0" />
    <userPassword userName="" />
    <credential credentialId="8" credentialName="array login" />
  </arrayInfo>
</EVGui_MMSMGetArrayDetailsResp>
rows: none
records: none
)"},
                                            {1, 4, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Failed to get details for array [filer2]" />
rows: none
records: none
)"},
                                            {5, 5, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Failed to fetch credential Id from assoc Id [30] for array [filer2]" />
rows: none
records: none
)"},
                                            {6, 6, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Failed to fetch credential name from credential Id [8] for array [filer2]" />
rows: none
records: none
)"}});
    // With CredentialId 0 there are no reads 5 and 6, so four denied reads cover the request. The
    // name in the failure text is empty because the entry is asked by id.
    each_read_denied::expectEachReadDenied("an entry with its region and aliases", asked(12, ""),
                                           {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_MMSMGetArrayDetailsResp>
  <arrayInfo controlHost="filer.example" arrayType="6" description="first" flags="64" uniqueIdentifier="uuid-12">
    <vendor id="3" name="NetApp" />
    <array id="12" name="filer &amp; &lt;one&gt; &quot;a&quot;" />
    <client id="41" />
    <userPassword userName="admin" />
    <aliases type="1" name="10.0.0.1" />
    <aliases type="2" name="filer.example" />
    <credential credentialId="0" />
    <region regionId="4" />
  </arrayInfo>
</EVGui_MMSMGetArrayDetailsResp>
rows: none
records: none
)"},
                                            {1, 4, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Failed to get details for array []" />
rows: none
records: none
)"}});
}

TEST_F(ArrayDetails, ATextThatIsNoRequestFailsBeforeTheDatabase) {
    Envelope envelope;
    envelope->userId = 1;
    EvLogCapture log;
    // The text is well-formed XML but its root is another message's, so it is refused while being
    // decoded.
    XmlAnswer answer = callXmlText("onMsgMMSMGetArrayDetailsReq", "<EVGui_MMSMSetArrayDetailsReq/>", envelope);
    EXPECT_EQ(answer.result, 0xB0002);
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{0xB0002, "XML Message unserilization failed"}));
    // The lookup's own failure line is missing from the log, which shows that the request ended
    // before the lookup.
    EXPECT_FALSE(log.contains("Failed to get details for array"));
}

TEST_F(ArrayDetails, AFailedCommitReplacesTheDetailsByTheGenericResponse) {
    EvLogCapture log;
    XmlAnswer answer;
    {
        // Commits are refused only while this object lives. The block ends before the answer is
        // examined.
        FailingCommit refused;
        answer = ask(request(12, ""));
    }
    // The exact code is left open. What counts is that it is not 0, that the response repeats it
    // and that a text comes with it.
    EXPECT_NE(answer.result, 0);
    const GenericFailure failure = answer.failureAs<EVGui::GenericResp>();
    EXPECT_EQ(failure.first, answer.result);
    EXPECT_FALSE(failure.second.empty());
    // The details were read before the commit failed, so the stored host would appear here if the
    // finished document were still sent.
    EXPECT_EQ(answer.xml.find("filer.example"), std::string::npos) << answer.xml;
    EXPECT_TRUE(log.contains("Error in getting array details. Error [" + failure.second + "]"));
    EXPECT_FALSE(log.contains("returned from GetArrayDetails"));
}

TEST_F(ArrayDetails, ADatabaseThatCannotBeOpenedForTheRequestIsAnswered) {
    // The lock is held until the test body ends, so the request meets it from start to finish, and
    // it is gone again before TearDown.
    auto lock = std::make_unique<HeldDatabaseLock>(dbPath());
    XmlAnswer answer = ask(request(12, ""));
    EXPECT_NE(answer.result, 0);
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>().first, answer.result);
}

}  // namespace array_details_test
