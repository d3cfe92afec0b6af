#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/ResponseFile.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/tools/RecoveryAnswers.h"
#include "tools/ToolsHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace quendal_response_files_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

namespace Bean = ResponseFile::ResponseFileBeanFields;
namespace Credentials = ResponseFile::ResponseFileUserCredentialsFields;

const char* const kNotAllowed = "";  // any text of the rights model
const char* const kGenericFailure = "OPERATION FAILED: Please check logs for more details.";

// The stored response file of `time`: its time in a hardware value, and a
// firewall text of its own.
std::string storedBean(long long time) {
    ResponseFile::ResponseFileBean bean;
    bean.getObjectAccessor<ResponseFile::HardwareConfig>(true, Bean::hardwareConfig)
        ->setint64(ResponseFile::HardwareConfigFields::hardwareValue9, time);
    bean.getObjectAccessor<ResponseFile::NetworkConfig>(true, Bean::networkConfig)
        ->getObjectAccessor<ResponseFile::Firewall>(true, ResponseFile::NetworkConfigFields::firewall)
        ->setstring(ResponseFile::FirewallFields::configuration, "as stored");
    std::string xml;
    EXPECT_EQ(bean.serialize(xml, false), 0);
    return xml;
}

// Clients: 5 (Windows, release 16; files of type 33 at 100, 200, 300; a
// firewall port range), 6 (kind 2, release 11; a type-29 file at 500 and a
// type-33 one at 600), 7 (Windows, release 16) and 8 (kind 2, release 16)
// without files. Users: 1 the administrator ("admin-pw" stored), 19 a name
// the restore user's pattern would match, 20 "wba_gui__" ("restore-pw"), 30
// of a directory provider, 31 with a stored text beginning "4", 32 with a
// stored form that does not open, all but 40 (no rights) administrators.
class QuendalResponseFiles : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(2, "cs").os(1).release(16);
        seedClient(5, "alpha").os(1).release(16);
        seedClient(6, "beta").os(2).release(11);
        seedClient(7, "gamma").os(1).release(16);
        seedClient(8, "delta").os(2).release(16);
        for (long long time : {300, 100, 200})
            sql("INSERT INTO APP_QuendalResponseFile (clientId, appType, fileTime, xml) VALUES (5, 33, ?1, ?2)",
                {time, storedBean(time)});
        sql("INSERT INTO APP_QuendalResponseFile (clientId, appType, fileTime, xml) VALUES (6, 29, 500, ?1), "
            "(6, 33, 600, ?2)",
            {storedBean(500), storedBean(600)});
        sql("INSERT INTO APP_FWPortRange (clientId, startPort, endPort) VALUES (5, 8400, 8403)");
        seedUser(1, "Administrator", "admin").password(sealPassword("admin-pw"));
        seedUser(19, "wbaXguiYZ", "pattern").password(sealPassword("other-pw"));
        seedUser(20, "wba_gui__", "wba").password(sealPassword("restore-pw"));
        seedUser(30, "Dora", "COMPANY\\dora").provider(4);
        seedUser(31, "Four", "four").password("4abc");
        seedUser(32, "Broken", "broken").password("1not-a-stored-form");
        seedUser(40, "Nobody", "nobody");
        sql("INSERT INTO UMGroups (id, name, allCapabilities) VALUES (6, 'master', 1)");
        sql("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (30, 6), (31, 6), (32, 6)");
    }

    // The system-state subclient 70 of backup set 40 with a completed backup ending at `end`.
    static void systemStateBackupAt(long long end) {
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet) VALUES (70, 5, 33, 1, 40)");
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, attrType, modified) VALUES "
            "(70, 'System State Subclient', '1', 7, 0)");
        sql("INSERT INTO JMBkpStats (jobId, halvornId, appId, status, servEndDate) VALUES (1, 2, 70, 1, ?1)", {end});
    }

    static KZGui::GetResponseFilesReq pointInTime(long long client, long long time, bool parlowen = false,
                                                  long long selector = 1) {
        KZGui::GetResponseFilesReq request;
        namespace Set = KzEntities::BackupSetEntityFields;
        auto* set =
            request.getObjectAccessor<KzEntities::BackupSetEntity>(true, KZGui::GetResponseFilesReqFields::backupSet);
        set->setint64(Set::clientId, client);
        set->setint64(Set::appTypeId, 33);
        set->setint64(Set::backupSetId, 40);
        request.setint64(KZGui::GetResponseFilesReqFields::appTypeSelector, selector);
        request.setint64(KZGui::GetResponseFilesReqFields::parlowen, parlowen ? 1 : 0);
        request.getObjectAccessor<KzEntities::Record50>(true, KZGui::GetResponseFilesReqFields::time)
            ->setint64(KzEntities::Record50Fields::time, time);
        return request;
    }

    static KZGui::ResponseFileReq exactTime(long long client, long long time) {
        KZGui::ResponseFileReq request;
        request.getObjectAccessor<KzEntities::ClientEntity>(true, KZGui::ResponseFileReqFields::client)
            ->setint64(KzEntities::ClientEntityFields::clientId, client);
        request.setint64(KZGui::ResponseFileReqFields::appTypeSelector, 1);
        request.setint64(KZGui::ResponseFileReqFields::time, time);
        return request;
    }

    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    static std::string text(const FkMessageBase& message) {
        std::string xml;
        EXPECT_EQ(message.serialize(xml, false), 0);
        return xml;
    }

    XmlAnswer call(const char* name, const FkMessageBase& request, uint32_t user = 1) {
        envelope.console(user);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml(name, request, envelope);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }

    // The response file answered: its time (the hardware value), the credentials and the firewall text.
    struct Handed {
        long long time;
        std::string userName;
        std::optional<std::string> password;  // plain, opened from the strong form
        std::string firewall;
    };
    static Handed handed(const XmlAnswer& answer) {
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<KZGui::ResponseFileResp>();
        auto* bean = response.getObjectAccessor<ResponseFile::ResponseFileBean>(
            true, KZGui::ResponseFileRespFields::responseFile);
        Handed out;
        out.time = bean->getObjectAccessor<ResponseFile::HardwareConfig>(true, Bean::hardwareConfig)
                       ->getint64(ResponseFile::HardwareConfigFields::hardwareValue9);
        auto* credentials = bean->getObjectAccessor<ResponseFile::RarazizeInfo>(true, Bean::rarazizeInfo)
                                ->getObjectAccessor<ResponseFile::ResponseFileUserCredentials>(
                                    true, ResponseFile::RarazizeInfoFields::credentials);
        out.userName = credentials->getstring(Credentials::userName);
        if (credentials->isSet(Credentials::password)) {
            const std::string strong = credentials->getstring(Credentials::password);
            EXPECT_EQ(strong.substr(0, 1), "2") << "the strong form";
            std::string plain;
            EXPECT_TRUE(openPassword(strong, plain));
            out.password = plain;
        }
        out.firewall =
            bean->getObjectAccessor<ResponseFile::NetworkConfig>(true, Bean::networkConfig)
                ->getObjectAccessor<ResponseFile::Firewall>(true, ResponseFile::NetworkConfigFields::firewall)
                ->getstring(ResponseFile::FirewallFields::configuration);
        return out;
    }

    Envelope envelope;
};

TEST_F(QuendalResponseFiles, ChoosesTheLatestFileStrictlyBeforeTheReference) {
    struct Case {
        const char* what;
        long long consoleTime;
        std::optional<long long> systemStateEnd;
        long long chosen;
        const char* changeLine;  // the level-2 line, or null for none
    } cases[] = {
        {"between two files", 250, std::nullopt, 200, nullptr},
        {"equal to a file's time", 200, std::nullopt, 100, nullptr},
        {"no reference: the latest", 0, std::nullopt, 300, nullptr},
        {"the last system-state backup is the reference", 0, 250, 200,
         "Last successful system state backup time is [250]. Changing guitime from [0] to [250]"},
        {"a later console time moves back to the backup", 280, 250, 200,
         "Last successful system state backup time is [250]. Changing guitime from [280] to [250]"},
        {"a backup after the console time is not taken", 220, 250, 200, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM JMBkpStats");
        sql("DELETE FROM APP_SubClientProp");
        sql("DELETE FROM APP_Application");
        if (c.systemStateEnd) systemStateBackupAt(*c.systemStateEnd);
        EvLogCapture log;
        const Handed out = handed(call("onMsgGetResponseFilesReq", pointInTime(5, c.consoleTime)));
        EXPECT_EQ(out.time, c.chosen);
        bool changed = false;
        for (const EvLogLine& line : log.lines())
            if (line.text.find("EvAppMgrGet(24971): -Debug-: Last successful") != std::string::npos) {
                changed = true;
                EXPECT_EQ(line.level, 2);
                if (c.changeLine) {
                    EXPECT_NE(line.text.find(c.changeLine), std::string::npos) << line.text;
                }
            }
        EXPECT_EQ(changed, c.changeLine != nullptr);
    }
}

TEST_F(QuendalResponseFiles, AnUnreadableBackupHistoryKeepsTheConsolesTime) {
    sql("DROP TABLE JMBkpStats");
    EvLogCapture log;
    const Handed out = handed(call("onMsgGetResponseFilesReq", pointInTime(5, 250)));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_ResponseFileResp>
  <responseFile>
    <rarazizeInfo>
      <credentials userName="admin" password="<sealed#1>" />
    </rarazizeInfo>
    <networkConfig>
      <firewall configuration="[client 5]&#10;ports 8400-8403&#10;" />
    </networkConfig>
    <hardwareConfig hardwareValue9="200" />
  </responseFile>
</KZGui_ResponseFileResp>
rows: none
records: none
log:
error KZManageDBForJM::getLastSuccessfulBkpTimeForSysStateBkp: Reading the system-state backups failed: no such table: JMBkpStats
error EvAppMgr::onMsgGetResponseFilesReq: Failed to get the last successful system state backup time
)");
    EXPECT_EQ(out.time, 200);
    EXPECT_TRUE(log.contains("Failed to get the last successful system state backup time"));
    EXPECT_FALSE(log.contains("Changing guitime"));
}

TEST_F(QuendalResponseFiles, HandsOutTheCallersCredentialsAndTheFirewallText) {
    const Handed admin = handed(call("onMsgGetResponseFilesReq", pointInTime(5, 250)));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_ResponseFileResp>
  <responseFile>
    <rarazizeInfo>
      <credentials userName="admin" password="<sealed#1>" />
    </rarazizeInfo>
    <networkConfig>
      <firewall configuration="[client 5]&#10;ports 8400-8403&#10;" />
    </networkConfig>
    <hardwareConfig hardwareValue9="200" />
  </responseFile>
</KZGui_ResponseFileResp>
rows: none
records: none
)");
    EXPECT_EQ(admin.userName, "admin");
    EXPECT_EQ(admin.password, std::optional<std::string>("admin-pw"));
    EXPECT_EQ(admin.firewall, "[client 5]\nports 8400-8403\n");

    struct Case {
        const char* what;
        uint32_t user;
        const char* userName;
        std::optional<std::string> password;
    } cases[] = {
        {"a stored text beginning with 4 is taken as it stands", 31, "four", std::string("4abc")},
        {"a directory user has no password", 30, "COMPANY\\dora", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Handed out = handed(call("onMsgGetResponseFilesReq", pointInTime(5, 250), c.user));
        EXPECT_EQ(out.userName, c.userName);
        EXPECT_EQ(out.password, c.password);
    }
}

TEST_F(QuendalResponseFiles, ClientsBelowRelease15AreServedByTheSelector) {
    struct Case {
        const char* what;
        long long selector;
        long long chosen;
    } cases[] = {{"selector 0: type 29", 0, 500}, {"selector 1: type 33", 1, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The request names backup set 40 of type 33: below release 15 neither counts.
        const Handed out = handed(call("onMsgGetResponseFilesReq", pointInTime(6, 0, false, c.selector)));
        EXPECT_EQ(out.time, c.chosen);
        EXPECT_EQ(out.firewall, "as stored") << "no firewall rows: the stored configuration stays";
    }
}

// The recovery right is asked of the files served: below release 15 the
// agent of the selector's type, not the backup set the request names.
TEST_F(QuendalResponseFiles, TheRightIsAskedOfTheFilesServed) {
    seedUser(41, "Rhea", "rhea").password("4rhea");
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (7, 'recovery', '5')");
    struct Case {
        const char* what;
        long long client, selector;
        std::vector<long long> covered;  // client, agent, instance, backup set of the grant
        bool allowed;
    } cases[] = {
        {"release 16: the backup set named", 5, 1, {5, 33, 1, 40}, true},
        {"release 11: a grant on the backup set named", 6, 1, {6, 33, 1, 40}, false},
        {"release 11: the agent of the selector", 6, 1, {6, 33, 0, 0}, true},
        {"release 11: another agent", 6, 0, {6, 33, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM UMRoleAssociations");
        sql("INSERT INTO UMRoleAssociations (roleId, userId, halvornId, clientId, appTypeId, instanceId, backupsetId) "
            "VALUES (7, 41, 2, ?1, ?2, ?3, ?4)",
            {c.covered[0], c.covered[1], c.covered[2], c.covered[3]});
        const XmlAnswer answer = call("onMsgGetResponseFilesReq", pointInTime(c.client, 0, false, c.selector), 41);
        if (c.allowed) {
            EXPECT_EQ(handed(answer).userName, "rhea");
        } else {
            EXPECT_EQ(answer.result, 1);
            recovery_answers::expectFailure(answer.failure(), 1, kNotAllowed);
        }
    }
}

TEST_F(QuendalResponseFiles, FailuresAnswerCodeOneWithTheirText) {
    struct Case {
        const char* what;
        KZGui::GetResponseFilesReq request;
        uint32_t user;
        const char* text;
    } cases[] = {
        {"no file, Windows, Quendal", pointInTime(7, 0), 1,
         "System state backup is not available. Please run system state backup to perform Quendal operation"},
        {"no file, Windows, Parlowen", pointInTime(7, 0, true), 1,
         "System state backup is not available. Please run system state backup to perform Parlowen operation"},
        {"no file, kind 2, Quendal", pointInTime(8, 0), 1,
         "Quendal backup is not available. Please run Quendal backup to perform Quendal operation"},
        {"no file, kind 2, Parlowen", pointInTime(8, 0, true), 1,
         "Quendal backup is not available. Please run Quendal backup to perform Parlowen operation"},
        {"no file before the reference", pointInTime(5, 100), 1,
         "System state backup is not available. Please run system state backup to perform Quendal operation"},
        {"a stored form that does not open", pointInTime(5, 250), 32, kGenericFailure},
        {"a caller without the recovery right", pointInTime(5, 250), 40, kNotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlAnswer answer = call("onMsgGetResponseFilesReq", c.request, c.user);
        EXPECT_EQ(answer.result, 1);
        recovery_answers::expectFailure(answer.failure(), 1, c.text);
    }
}

// The file chosen is stored in a form that does not decode: the request
// fails with the decoding's text and hands nothing out.
TEST_F(QuendalResponseFiles, AChosenFileThatDoesNotDecodeFailsTheRequest) {
    sql("INSERT INTO APP_QuendalResponseFile (clientId, appType, fileTime, xml) VALUES (5, 33, 240, 'no bean')");
    call("onMsgGetResponseFilesReq", pointInTime(5, 250));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error EvAppMgr::onMsgGetResponseFilesReq: Error [32514] returned while unserializing KZGui::ResponseFile.
)");
}

TEST_F(QuendalResponseFiles, ParlowenTakesEveryFileOfTheAgent) {
    const Handed out = handed(call("onMsgGetResponseFilesReq", pointInTime(5, 250, true)));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_ResponseFileResp>
  <responseFile>
    <rarazizeInfo>
      <credentials userName="admin" password="<sealed#1>" />
    </rarazizeInfo>
    <networkConfig>
      <firewall configuration="[client 5]&#10;ports 8400-8403&#10;" />
    </networkConfig>
    <hardwareConfig hardwareValue9="200" />
  </responseFile>
</KZGui_ResponseFileResp>
rows: none
records: none
)");
    EXPECT_EQ(out.time, 200);
    WholeApp whole;
    ToolsHandlers& manager = ToolsHandlers::of(whole.app());
    std::list<unsigned long> times{9};
    EXPECT_EQ(manager.getResponseFileTimesForParlowen(5, 33, 40, times), 0);
    EXPECT_EQ(times, (std::list<unsigned long>{100, 200, 300}));
    std::list<unsigned long> none{9};
    EXPECT_EQ(manager.getResponseFileTimesForParlowen(7, 33, 0, none), 0);
    EXPECT_TRUE(none.empty());
}

TEST_F(QuendalResponseFiles, TheExactTimeGoesToTheRestoreUser) {
    const Handed out = handed(call("onMsgResponseFileReq", exactTime(5, 200)));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_ResponseFileResp>
  <responseFile>
    <rarazizeInfo>
      <credentials userName="wba" password="<sealed#1>" />
    </rarazizeInfo>
    <networkConfig>
      <firewall configuration="as stored" />
    </networkConfig>
    <hardwareConfig hardwareValue9="200" />
  </responseFile>
</KZGui_ResponseFileResp>
rows: none
records: none
)");
    EXPECT_EQ(out.time, 200);
    EXPECT_EQ(out.userName, "wba") << "the user named wba_gui__ exactly, not one its pattern matches";
    EXPECT_EQ(out.password, std::optional<std::string>("restore-pw"));
    EXPECT_EQ(out.firewall, "as stored") << "no firewall step";

    struct Case {
        const char* what;
        long long time;
        uint32_t user;
        const char* text;
    } cases[] = {
        {"no file of that time", 250, 1, "The response file of the selected time could not be read."},
        {"a caller without the recovery right", 200, 40, kNotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlAnswer answer = call("onMsgResponseFileReq", exactTime(5, c.time), c.user);
        EXPECT_EQ(answer.result, 1);
        recovery_answers::expectFailure(answer.failure(), 1, c.text);
    }
    sql("DELETE FROM UMUsers WHERE id = 20");
    const XmlAnswer noUser = call("onMsgResponseFileReq", exactTime(5, 200));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="OPERATION FAILED: Please check logs for more details." />
rows: none
records: none
log:
error EvAppMgr::onMsgResponseFileReq: Failed to read user record from database, error [100/no more rows].
)");
    EXPECT_EQ(noUser.failure(), (GenericFailure{1, kGenericFailure}));
}

// An answer that cannot be encoded leaves the text empty after its own line:
// the generic response's names respErr, the response file's does not.
TEST_F(QuendalResponseFiles, EachAnswerLogsItsOwnEncodeLine) {
    const recovery_answers::UnencodedAnswer cases[] = {
        {"a point in time", "onMsgGetResponseFilesReq", text(pointInTime(5, 250)), 1, 0, "] returned from serialize."},
        {"an exact time", "onMsgResponseFileReq", text(exactTime(5, 200)), 1, 0, "] returned from serialize."},
        {"no file of that time", "onMsgResponseFileReq", text(exactTime(5, 250)), 1, 1,
         "] returned from respErr::serialize."},
    };
    for (const auto& c : cases) recovery_answers::expectUnencodedAnswer(c, envelope);
}

TEST_F(QuendalResponseFiles, MessageLayerFailuresAnswerTheirTexts) {
    for (const char* name : {"onMsgGetResponseFilesReq", "onMsgResponseFileReq"}) {
        SCOPED_TRACE(name);
        envelope.console(1);
        const MessageLayerFailure undecodable = callWithMessageLayerFailure(name, envelope, false);
        EXPECT_EQ(undecodable.answer.failure(), (GenericFailure{1, "XML Message unserialization failed."}));
        EXPECT_TRUE(undecodable.logged("Error [", "] returned from unserialize."));
        const MessageLayerFailure notStarted = callWithMessageLayerFailure(name, envelope, true);
        EXPECT_EQ(notStarted.answer.failure().first, 1);
        EXPECT_TRUE(notStarted.logged("Error [", "] returned from CNMessageBase::Initialize."));
    }
}

}  // namespace quendal_response_files_test
