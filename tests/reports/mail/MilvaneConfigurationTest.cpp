#include "msg/App.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/MetricsServerPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace milvane_configuration_test {

namespace Mailbox = Jov::MilvaneMailboxInfoFields;

struct MailboxSpec {
    std::string guid, address, password;
    std::vector<unsigned long> clients;
    long long size = 0;
    bool autoIp = false;  // gives automatic IP detection 0
    std::string whiteList{};
};

// Users 1 admin and 10 alice (no rights); mailbox subclient 80 of client 20;
// mail servers 21 (mail1.example) and 22 (mail2.example), each dashboard a
// scripted peer named in [WebSites].
class MilvaneConfigurationTest : public ServerDbTest {
protected:
    static constexpr uint32_t kAdmin = 1, kAlice = 10;

    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        App::RegisterSubsystem();
        Jov::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        seedClient(20, "smtp-archive");
        seedClient(21, "mail1").host("mail1.example");
        seedClient(22, "mail2").host("mail2.example");
        seedInstance(60, "smtp");
        seedBackupSet(70, "defaultBackupSet");
        seedSubclient(20, 137, 60, 70, "mailboxes").id(80);
        const std::string settings = tempDir().file("platform.ini");
        std::ofstream(settings) << "[WebSites]\nmail1.example:1430 = 127.0.0.1:" << first.port()
                                << "\nmail2.example:1430 = 127.0.0.1:" << second.port() << "\n";
        KZPlatformInfo::setSettingsFile(settings);
        for (MetricsServerPeer* peer : {&first, &second}) {
            peer->on("/api/user", {200, R"({"result":"ok"})"});
            peer->on("/api/settings", {200, ""});
        }
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    static Jov::UpdateEmailPolicyAssociationReq update(const std::vector<MailboxSpec>& specs, long long type = 6,
                                                       long long operation = 0) {
        Jov::UpdateEmailPolicyAssociationReq request;
        auto* policy = request.getObjectAccessor<Jov::EmailPolicyAssociation>(
            true, Jov::UpdateEmailPolicyAssociationReqFields::association);
        policy->getObjectAccessor<KzEntities::SubClientEntity>(true, Jov::EmailPolicyAssociationFields::subclient)
            ->setint64(KzEntities::SubClientEntityFields::subclientId, 80);
        if (operation) policy->setint64(Jov::EmailPolicyAssociationFields::storeFirst, operation);
        auto* info =
            policy->getObjectAccessor<Jov::EmailDiscoverInfo>(true, Jov::EmailPolicyAssociationFields::discoverInfo);
        info->setint64(Jov::EmailDiscoverInfoFields::discoverType, type);
        std::vector<Jov::MilvaneMailboxInfo> mailboxes(specs.size());
        for (size_t i = 0; i < specs.size(); ++i) {
            Jov::MilvaneMailboxInfo& mailbox = mailboxes[i];
            const MailboxSpec& spec = specs[i];
            if (!spec.guid.empty())
                mailbox.getObjectAccessor<KzEntities::UserEntity>(true, Mailbox::user)
                    ->setstring(KzEntities::UserEntityFields::userGUID, spec.guid);
            mailbox.setstring(Mailbox::smtpAddress, spec.address);
            mailbox.setstring(Mailbox::fullName, "Full " + spec.address);
            if (!spec.password.empty())
                mailbox.getObjectAccessor<Common::UserPassword>(true, Mailbox::credentials)
                    ->setpstringobject(FkProtectedText{spec.password}, Common::UserPasswordFields::password.pos,
                                       Common::UserPasswordFields::password.num);
            if (spec.size) mailbox.setint64(Mailbox::mailboxSize, spec.size);
            if (spec.autoIp) mailbox.setint64(Mailbox::autoIpDetection, 0);
            if (!spec.whiteList.empty()) mailbox.setstring(Mailbox::whiteListIPs, spec.whiteList);
            std::vector<Jov::MilvaneClient> clients(spec.clients.size());
            for (size_t c = 0; c < clients.size(); ++c)
                clients[c]
                    .getObjectAccessor<KzEntities::ClientEntity>(true, Jov::MilvaneClientFields::client)
                    ->setint64(KzEntities::ClientEntityFields::clientId, spec.clients[c]);
            if (!clients.empty()) mailbox.setlistobject(Mailbox::clients, clients);
        }
        if (!mailboxes.empty()) info->setlistobject(Jov::EmailDiscoverInfoFields::milvaneMailboxes, mailboxes);
        return request;
    }
    XmlAnswer send(const Jov::UpdateEmailPolicyAssociationReq& request, uint32_t user = kAdmin) {
        Envelope envelope;
        envelope.console(user);
        return callXml("updateMilvaneConfiguration", request, envelope);
    }
    static GenericFailure statusOf(const XmlAnswer& answer) {
        auto reply = answer.decode<Jov::EmailAssociationsResp>();
        auto* status = reply.getObjectAccessor<Jov::GenericResp>(false, Jov::EmailAssociationsRespFields::response);
        if (!status) return {0, ""};
        return {status->getint64(Jov::GenericRespFields::errorCode),
                status->getstring(Jov::GenericRespFields::errorMessage)};
    }
    static std::vector<std::string> calls(const MetricsServerPeer& peer) {
        std::vector<std::string> seen;
        for (const MetricsServerRequest& request : peer.received())
            seen.push_back(request.method + " " + request.path + " " + request.body);
        return seen;
    }
    static long long queued(int token) {
        return number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = ?1", {token});
    }

    MetricsServerPeer first, second;
};

const MailboxSpec kAnn{"g-ann", "ann@corp.example", "ann-pass", {21}, 1024};
const MailboxSpec kBob{"g-bob", "bob@corp.example", "", {21}, 0, true};

TEST_F(MilvaneConfigurationTest, TwoMailboxesArePostedAndTheServerGetsItsRoleOnce) {
    XmlAnswer answer = send(update({kAnn, kBob}));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(statusOf(answer), (GenericFailure{0, ""}));
    EXPECT_EQ(calls(first),
              (std::vector<std::string>{
                  "POST /api/user {\"Guid\":\"g-ann\",\"fullName\":\"Full ann@corp.example\",\"userName\":\"ann\","
                  "\"password\":\"ann-pass\",\"smtpAddress\":\"ann@corp.example\",\"mailboxSize\":\"1024\"}\n",
                  "POST /api/user {\"Guid\":\"g-bob\",\"fullName\":\"Full bob@corp.example\",\"userName\":\"bob\","
                  "\"smtpAddress\":\"bob@corp.example\"}\n",
                  "PUT /api/settings {\"enableAutoIPDetection\":\"0\"}\n"}));
    EXPECT_TRUE(second.received().empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientProp WHERE componentNameId = 21 AND "
                     "attrName = 'Milvane Mail Server Role' AND attrVal = '2' AND modified = 0"),
              1);
    EXPECT_EQ(queued(22), 1);
    EXPECT_EQ(queued(51), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc WHERE subclientId = 80 AND discoverType = 6"), 2);
}

TEST_F(MilvaneConfigurationTest, AWhiteListIsPostedWithItsUser) {
    MailboxSpec listed = kBob;
    listed.autoIp = false;
    listed.whiteList = "10.1.2.3";
    EXPECT_EQ(statusOf(send(update({listed}))), (GenericFailure{0, ""}));
    EXPECT_EQ(calls(first),
              (std::vector<std::string>{
                  "POST /api/user {\"Guid\":\"g-bob\",\"fullName\":\"Full bob@corp.example\",\"userName\":"
                  "\"bob\",\"smtpAddress\":\"bob@corp.example\",\"whiteListIPs\":\"10.1.2.3\"}\n"}));
}

TEST_F(MilvaneConfigurationTest, AChangedAddressDeletesTheOldUserFirstAndOperationOneDeletes) {
    send(update({kAnn}));
    MailboxSpec renamed = kAnn;
    renamed.address = "anna@corp.example";
    send(update({renamed}));
    std::vector<std::string> seen = calls(first);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1], "DELETE /api/user {\"targetType\":\"userAndItsAddresses\",\"targetValue\":\"ann\"}\n");
    EXPECT_EQ(seen[2].rfind("POST /api/user {\"Guid\":\"g-ann\",\"fullName\":\"Full anna@corp.example\",\"userName\":"
                            "\"anna\"",
                            0),
              0u);
    MailboxSpec noAt{"", "postmaster", "", {22}};
    send(update({renamed, noAt}, 6, 1));
    EXPECT_EQ(calls(first).back(),
              "DELETE /api/user {\"targetType\":\"userAndItsAddresses\",\"targetValue\":\"anna\"}\n");
    EXPECT_EQ(calls(second), (std::vector<std::string>{"DELETE /api/user {\"targetType\":\"userAndItsAddresses\"}\n"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc WHERE subclientId = 80"), 0);
}

// A mailbox sent without its GUID is posted with the one stored for its address.
TEST_F(MilvaneConfigurationTest, AMailboxWithoutItsGuidIsPostedWithTheStoredOne) {
    send(update({kAnn}));
    MailboxSpec unnamed = kAnn;
    unnamed.guid = "";
    send(update({unnamed}));
    const std::vector<std::string> seen = calls(first);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().rfind("POST /api/user {\"Guid\":\"g-ann\",", 0), 0u) << seen.back();
}

TEST_F(MilvaneConfigurationTest, ARefusedRequestIsQueuedWithItsPasswordSealed) {
    first.on("/api/user", {503, "dashboard busy"});
    XmlAnswer answer = send(update({kAnn}));
    EXPECT_EQ(statusOf(answer), (GenericFailure{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 51 AND clientId = 21"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 51 AND details LIKE '%ann-pass%'"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 51 AND details LIKE '%\"password\":\"1%'"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 51 AND details LIKE "
                     "'%\"WebURL\":\"http:\\/\\/mail1.example:1430\\/api\\/user\",\"RequestType\":\"POST\"}%'"),
              1);
}

TEST_F(MilvaneConfigurationTest, TheStoredMailboxKeepsItsPasswordsSealed) {
    Jov::UpdateEmailPolicyAssociationReq request = update({kAnn});
    request
        .getObjectAccessor<Jov::EmailPolicyAssociation>(true, Jov::UpdateEmailPolicyAssociationReqFields::association)
        ->getObjectAccessor<Jov::EmailDiscoverInfo>(true, Jov::EmailPolicyAssociationFields::discoverInfo)
        ->getlistobject<Jov::MilvaneMailboxInfo>(Jov::EmailDiscoverInfoFields::milvaneMailboxes, false)
        ->front()
        .setstring(Mailbox::certificatePassword, "1pfx-pass");  // looks like a stored form, is none
    EXPECT_EQ(statusOf(send(request)), (GenericFailure{0, ""}));
    EXPECT_EQ(calls(first).back(), "PUT /api/settings {\"certPW\":\"1pfx-pass\"}\n");
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc WHERE entry LIKE '%ann-pass%' OR entry LIKE "
                     "'%pfx-pass%'"),
              0);
    std::vector<DbRow> rows = ::rows("SELECT entry FROM APP_EmailPolicyAssoc WHERE entryKey = 'g-ann'");
    ASSERT_EQ(rows.size(), 1u);
    Jov::EmailAssociation stored;
    ASSERT_EQ(stored.unserialize(rows[0][0].asText()), 0);
    auto* mailbox =
        stored.getObjectAccessor<Jov::MilvaneMailboxInfo>(false, Jov::EmailAssociationFields::milvaneMailbox);
    ASSERT_TRUE(mailbox);
    EXPECT_EQ(openPassword(mailbox->getstring(Mailbox::certificatePassword)), "1pfx-pass");
    EXPECT_EQ(openPassword(mailbox->getObjectAccessor<Common::UserPassword>(false, Mailbox::credentials)
                               ->getpstringobjectByRef(Common::UserPasswordFields::password)
                               .value),
              "ann-pass");
}

TEST_F(MilvaneConfigurationTest, WhenDashboardAndQueueBothRefuseTheLastFailingClientAnswers) {
    first.on("/api/user", {503, "mail1 busy"});
    second.on("/api/user", {500, "mail2 broken"});
    FailingWrite queue("APP_WorkQueue", 1);
    MailboxSpec both = kAnn;
    both.clients = {21, 22};
    XmlAnswer answer = send(update({both}));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(statusOf(answer), (GenericFailure{1000, "mail2 broken"}));
}

TEST_F(MilvaneConfigurationTest, OtherDiscoverTypesOnlyUpdateTheAssociations) {
    XmlAnswer answer = send(update({kAnn}, 1));
    EXPECT_EQ(statusOf(answer), (GenericFailure{0, ""}));
    EXPECT_TRUE(first.received().empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientProp WHERE attrName = 'Milvane Mail Server Role'"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue"), 0);
}

TEST_F(MilvaneConfigurationTest, TheRoleIsSetWhenOffOrMissingAndQueuedWhenUnknown) {
    const struct {
        const char* stored;  // null: no row
        const char* after;
        long long queuedItems;
    } cases[] = {{nullptr, "2", 1}, {"0", "2", 1}, {"1", "1", 0}, {"2", "2", 0}, {"7", "7", 1}};
    for (const auto& c : cases) {
        sql("DELETE FROM APP_ClientProp");
        sql("DELETE FROM APP_WorkQueue");
        if (c.stored)
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
                "(21, 'Milvane Mail Server Role', 7, ?1, 1, 0)",
                {std::string(c.stored)});
        send(update({kAnn}));
        EXPECT_EQ(number("SELECT CAST(attrVal AS INTEGER) FROM APP_ClientProp WHERE componentNameId = 21 AND "
                         "attrName = 'Milvane Mail Server Role' AND modified = 0"),
                  std::stoll(c.after))
            << (c.stored ? c.stored : "none");
        EXPECT_EQ(queued(22), c.queuedItems) << (c.stored ? c.stored : "none");
    }
}

// Stored associations that cannot be read fail the update before any
// mailbox is posted.
TEST_F(MilvaneConfigurationTest, StoredAssociationsThatCannotBeReadPostNothing) {
    const FailingRead unreadable("APP_EmailPolicyAssoc", FailingRead::kNoTable);
    const XmlAnswer answer = send(update({kAnn}));
    EXPECT_EQ(statusOf(answer), (GenericFailure{-1, ""}));
    EXPECT_TRUE(first.received().empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue"), 0);
}

// A caller without the right on the subclient, and any caller naming a
// subclient that does not exist, change nothing.
TEST_F(MilvaneConfigurationTest, ACallerWithoutTheRightOnTheSubclientChangesNothing) {
    Jov::UpdateEmailPolicyAssociationReq unknown = update({kAnn});
    unknown
        .getObjectAccessor<Jov::EmailPolicyAssociation>(true, Jov::UpdateEmailPolicyAssociationReqFields::association)
        ->getObjectAccessor<KzEntities::SubClientEntity>(true, Jov::EmailPolicyAssociationFields::subclient)
        ->setint64(KzEntities::SubClientEntityFields::subclientId, 99);
    const struct {
        const char* what;
        Jov::UpdateEmailPolicyAssociationReq request;
        uint32_t user;
    } cases[] = {{"a caller without the right", update({kAnn}), kAlice}, {"an unknown subclient", unknown, kAdmin}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        XmlAnswer answer = send(c.request, c.user);
        EXPECT_NE(statusOf(answer).first, 0);
        EXPECT_TRUE(first.received().empty());
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc"), 0);
    }
}

// The right is the subclient's own: a caller who manages its client posts the
// mailbox, one who manages another client is refused with nothing sent.
TEST_F(MilvaneConfigurationTest, TheRightIsCheckedOnTheSubclientsOwnClient) {
    seedUser(12, "Carol", "carol");
    seedUser(13, "Dave", "dave");
    sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) "
        "VALUES (1, 'Agent Admin', 0, 0, '2')");
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
        "instanceId, backupsetId) VALUES (12, 0, 1, 2, 0, 20, 0, 0, 0), (13, 0, 1, 2, 0, 21, 0, 0, 0)");
    const struct {
        uint32_t user;
        const char* outcome;
        std::vector<std::string> posted;
    } cases[] = {
        {13,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="1" errorMessage="User [dave] does not have the right to [Agent Management] on [Client [20] Agent [137] Instance [60] Backup set [70] Subclient [80]]" />
</Jov_EmailAssociationsResp>
rows: none
records: none
log:
error long int EvAppMgr::updateMilvaneConfiguration(MessageInfo*, std::string&): User [dave] does not have the right to [Agent Management] on [Client [20] Agent [137] Instance [60] Backup set [70] Subclient [80]]
)",
         {}},
        {12,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="0" />
</Jov_EmailAssociationsResp>
rows:
+ APP_ClientProp id=1 componentNameId=21 attrName=Milvane Mail Server Role attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_EmailPolicyAssoc id=1 subclientId=80 discoverType=6 kind=5 entryKey=g-ann entry=<Jov_EmailAssociation><milvaneMailbox fullName="Full ann@corp.example" smtpAddress="ann@corp.example" mailboxSize="1024"><clients><client clientId="21" /></clients><credentials password="<sealed#1>" password_enc="5" /><user userGUID="g-ann" /></milvaneMailbox></Jov_EmailAssociation>
+ APP_WorkQueue id=1 token=22 clientId=21 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_AdvancedClientProperties mailServerRole="2" /> flags=0 queued=<time>
records: none
)",
         {"POST /api/user {\"Guid\":\"g-ann\",\"fullName\":\"Full ann@corp.example\",\"userName\":\"ann\","
          "\"password\":\"ann-pass\",\"smtpAddress\":\"ann@corp.example\",\"mailboxSize\":\"1024\"}\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = send(update({kAnn}), c.user);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(calls(first), c.posted);
    }
}

}  // namespace milvane_configuration_test
