#include "entity/commit/IgnoreOperationRulesItem.h"
#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/entity/media/KZMMmountPath.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/GlobalFilterFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ignore_operation_rules_test {

using Strings = std::vector<std::string>;
constexpr uint32_t kAdmin = 1, kAlice = 10;  // alice manages client 5 only

class IgnoreOperationRulesTest : public GlobalFilterFixture {
protected:
    void SetUp() override {
        GlobalFilterFixture::SetUp();
        Api::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedClient(5, "alpha").host("alpha.lan");
        seedClient(6, "media").host("media.lan");
        sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (6, 2)");
        seedAgent(5, 33).id(1);
        seedInstance(1, "<default>");
        seedBackupSet(21, "defaultBackupSet");
        seedSubclient(5, 33, 1, 21, "docs").id(101);
        peer.on(KZMMmountPath::kPruningControlRequest,
                {ClientPeer::single(KZMMmountPath::kPruningControlReply, ClientPeer::be32(0))});
        peer.publish("media.lan", tempDir().file("platform.ini"));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        GlobalFilterFixture::TearDown();
    }

    static LegacyAnswer legacy(MsgSetIgnoreHJOpwinRulesItem r, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        env->browserSessionId = kOpenSession;
        env.record(r);
        return callLegacy("onMsgSetIgnoreHJOpwinRules", env);
    }
    // The request's answer and its whole outcome: the answer, the rows it
    // changed and its records.
    struct Ran {
        LegacyAnswer answer;
        std::string outcome;
    };
    static Ran ran(MsgSetIgnoreHJOpwinRulesItem r, uint32_t user = kAdmin) {
        const RowSnapshot before = RowSnapshot::take();
        Ran ran{legacy(r, user), ""};
        ran.outcome =
            outcomeText(legacyAnswerText(ran.answer.result, ran.answer.reply), before.changesTo(RowSnapshot::take()));
        return ran;
    }
    static Strings settings() {
        return column(
            "SELECT 'subclient ' || componentNameId || '=' || attrVal FROM APP_SubClientProp WHERE attrName = "
            "'IgnoreHalvornOperationRules' AND modified = 0 UNION ALL SELECT 'client ' || componentNameId || '=' || "
            "attrVal FROM APP_ClientProp WHERE attrName = 'IgnoreHalvornOperationRules' AND modified = 0");
    }
    ClientPeer peer;
};

TEST_F(IgnoreOperationRulesTest, TheFlagIsSetAtTheLevelOfTheRequest) {
    MsgSetIgnoreHJOpwinRulesItem subclient{};
    subclient.halvornId = 2, subclient.clientId = 6, subclient.subclientId = 101, subclient.flag = 1;
    const Ran ofSubclient = ran(subclient);
    EXPECT_EQ(ofSubclient.answer.reply.status(), 1u);
    EXPECT_EQ(ofSubclient.outcome, R"(answer: legacy, result 1
status code 1: 
rows:
+ APP_SubClientProp id=1 componentNameId=101 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AB userId=1 text=0x540001AB
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500055B text=0x5500055B (Default Application Type Name)
  messageId=0x550000CF text=0x550000CF (<default>)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (docs)
alert alertId=3021 clientId=5 appTypeId=33 instanceId=1 backupsetId=21 subclientId=101 comments=0x53000087 (Ignore, Subclient)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Ignore
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Subclient
log:
error EvAlertEx: Alert [3021] condition [0] client [5] agent [33] user [0] [0x53000087 (Ignore, Subclient)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRules: Function completed successfully
)");
    EXPECT_EQ(settings(), Strings{"subclient 101=1"}) << "the subclient only";
    EXPECT_TRUE(peer.received().empty()) << "no push below the client";
    const Strings audit = audits();
    ASSERT_EQ(audit.size(), 1u);
    EXPECT_NE(audit[0].find("[0x550000D3 (docs)]"), std::string::npos) << audit[0];
    EXPECT_NE(audit[0].find("[0x550000CA (alpha)]"), std::string::npos) << "the subclient's own client";

    // The client level pushes whether the flag is set or cleared.
    MsgSetIgnoreHJOpwinRulesItem client{};
    client.halvornId = 2, client.clientId = 6, client.flag = 1;
    const Ran set = ran(client);
    EXPECT_EQ(set.answer.reply.status(), 1u);
    EXPECT_EQ(set.outcome, R"(answer: legacy, result 1
status code 1: 
rows:
+ APP_ClientProp id=1 componentNameId=6 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AB userId=1 text=0x540001AB
alert alertId=3021 comments=0x53000087 (Ignore, client)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Ignore
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=client
log:
error EvAlertEx: Alert [3021] condition [0] client [0] agent [0] user [0] [0x53000087 (Ignore, client)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRules: Function completed successfully
)");
    client.flag = 0;
    const Ran cleared = ran(client);
    EXPECT_EQ(cleared.answer.reply.status(), 1u);
    EXPECT_EQ(cleared.outcome, R"(answer: legacy, result 1
status code 1: 
rows:
- APP_ClientProp id=1 componentNameId=6 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=6 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=2 componentNameId=6 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AC userId=1 text=0x540001AC
alert alertId=3021 comments=0x53000087 (Include, client)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Include
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=client
log:
error EvAlertEx: Alert [3021] condition [0] client [0] agent [0] user [0] [0x53000087 (Include, client)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRules: Function completed successfully
)");
    EXPECT_EQ(settings(), (Strings{"subclient 101=1", "client 6=0"}));
    ASSERT_EQ(peer.received().size(), 2u);
    for (const PeerMessage& m : peer.received()) {
        uint32_t words[26];
        std::memcpy(words, m.payload.data(), sizeof words);
        EXPECT_EQ(words[8], 2u);
        EXPECT_EQ(words[11], 6u);
        EXPECT_EQ(words[24], 1u) << "the ignore-rules indicator";
    }
}

// The instance and agent levels keep the flag on their own entity; a named Halvorn is audited and
// alerted with its id.
TEST_F(IgnoreOperationRulesTest, InstanceAndAgentLevelsOfANamedHalvorn) {
    forgetRecords();
    seedHalvorn(2, "Halvorn One");
    struct Case {
        const char* level;
        MsgSetIgnoreHJOpwinRulesItem request;
        const char* expected;
    };
    Case cases[] = {
        {"instance", {}, R"(answer: legacy, result 1
status code 1: 
rows:
+ APP_InstanceProp id=1 componentNameId=1 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AB userId=1 text=0x540001AB
  messageId=0x550000C9 text=0x550000C9 (Halvorn One)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500055B text=0x5500055B (Default Application Type Name)
  messageId=0x550000CF text=0x550000CF (<default>)
alert alertId=3021 halvornId=2 clientId=5 appTypeId=33 instanceId=1 comments=0x53000087 (Ignore, Instance)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Ignore
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Instance
log:
error EvAlertEx: Alert [3021] condition [0] client [5] agent [33] user [0] [0x53000087 (Ignore, Instance)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRules: Function completed successfully
)"},
        {"agent", {}, R"(answer: legacy, result 1
status code 1: 
rows:
+ APP_JOVProp id=1 componentNameId=1 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AB userId=1 text=0x540001AB
  messageId=0x550000C9 text=0x550000C9 (Halvorn One)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500055B text=0x5500055B (Default Application Type Name)
alert alertId=3021 halvornId=2 clientId=5 appTypeId=33 comments=0x53000087 (Ignore, JOV)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Ignore
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=JOV
log:
error EvAlertEx: Alert [3021] condition [0] client [5] agent [33] user [0] [0x53000087 (Ignore, JOV)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRules: Function completed successfully
)"},
    };
    cases[0].request.halvornId = 2, cases[0].request.clientId = 5, cases[0].request.appTypeId = 33;
    cases[0].request.instanceId = 1, cases[0].request.flag = 1;
    cases[1].request.halvornId = 2, cases[1].request.clientId = 5, cases[1].request.appTypeId = 33;
    cases[1].request.flag = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Ran run = ran(c.request);
        EXPECT_EQ(run.answer.reply.status(), 1u);
        EXPECT_EQ(run.outcome, c.expected);
    }
    EXPECT_TRUE(peer.received().empty()) << "no push below the client";
}

TEST_F(IgnoreOperationRulesTest, ABackupSetWithoutApplicationRowIsAuditedWithoutNames) {
    forgetRecords();
    seedBackupSet(22, "spare");
    MsgSetIgnoreHJOpwinRulesItem set{};
    set.halvornId = 2, set.backupSetId = 22, set.flag = 1;
    const Ran run = ran(set);
    EXPECT_EQ(run.answer.reply.status(), 1u);
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 1
status code 1: 
rows:
- APP_BackupSetName id=22 name=spare refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=22 name=spare refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=22 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AB userId=1 text=0x540001AB
alert alertId=3021 comments=0x53000087 (Ignore, Backupset)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Ignore
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Backupset
log:
error EvAlertEx: Alert [3021] condition [0] client [0] agent [0] user [0] [0x53000087 (Ignore, Backupset)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRules: Function completed successfully
)");
    EXPECT_EQ(audits(), Strings{"540001AB"}) << "no parameters";
    EXPECT_EQ(column("SELECT alertId || ' ' || halvornId || ' ' || backupsetId FROM EvAlerts"), Strings{"3021 0 0"})
        << "no ids";
}

TEST_F(IgnoreOperationRulesTest, RefusalsChangeNothing) {
    forgetRecords();
    MsgSetIgnoreHJOpwinRulesItem agent{};
    agent.halvornId = 2, agent.appTypeId = 33, agent.flag = 1;
    const Ran withoutClient = ran(agent);
    const LegacyAnswer& noClient = withoutClient.answer;
    EXPECT_EQ(noClient.reply.status(), 0u);
    EXPECT_EQ(withoutClient.outcome, R"(answer: legacy, result 0
status code 0: The request names no client.
rows: none
records: none
log:
error EvAppMgr::onMsgSetIgnoreHJOpwinRules: Function failed with error code:[587207194]
)");
    EXPECT_TRUE(audits().empty());

    // alice manages client 5, not the subclient's real client 6 named by its row.
    sql("UPDATE APP_Application SET clientId = 6 WHERE id = 101");
    MsgSetIgnoreHJOpwinRulesItem subclient{};
    subclient.halvornId = 2, subclient.clientId = 5, subclient.subclientId = 101, subclient.flag = 1;
    const Ran alices = ran(subclient, kAlice);
    EXPECT_EQ(alices.answer.reply.status(), 0u);
    EXPECT_EQ(alices.outcome, R"(answer: legacy, result 0
status code 0: User [alice] does not have the right to [Agent Management] on [Client [6] Agent [33] Instance [1] Backup set [21] Subclient [101]]
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=10 comment=User [alice] does not have the right to [Agent Management] on [Client [6] Agent [33] Instance [1] Backup set [21] Subclient [101]]
log:
error EvAppMgr::onMsgSetIgnoreHJOpwinRules: User [alice] does not have the right to [Agent Management] on [Client [6] Agent [33] Instance [1] Backup set [21] Subclient [101]]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [0] user [10] []
)");
    EXPECT_TRUE(settings().empty());
    const Strings raised = alerts();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].rfind("3020/12", 0), 0u) << raised[0];

    Api::IgnoreOperationWindowRulesReq request;
    request.getObjectAccessor<KzEntities::GenericEntity>(true, Api::IgnoreOperationWindowRulesReqFields::entity)
        ->setint64(KzEntities::GenericEntityFields::clientId, 6);
    request.setint64(Api::IgnoreOperationWindowRulesReqFields::flag, 1);
    Envelope env;
    env->userId = kAlice;
    const auto response =
        callXml("onMsgSetIgnoreHJOpwinRulesEx", request, env).decode<Api::IgnoreOperationWindowRulesResp>();
    auto& read = const_cast<Api::IgnoreOperationWindowRulesResp&>(response);
    auto* generic =
        read.getObjectAccessor<Api::GenericResp>(false, Api::IgnoreOperationWindowRulesRespFields::response);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->getint64(Api::GenericRespFields::errorCode), 12);
    EXPECT_TRUE(settings().empty());
}

// An XML request without its entity is one of Halvorn 2 with no client:
// the administrator gets the missing client's code and text, a caller
// without the right is refused on Halvorn 2; nothing is stored or recorded.
TEST_F(IgnoreOperationRulesTest, AnXmlRequestWithoutItsEntityNamesNoClient) {
    const struct {
        uint32_t user;
        std::string expected;
    } cases[] = {{kAdmin, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_IgnoreOperationWindowRulesResp>
  <response errorCode="587207194" errorString="The request names no client." />
</Api_IgnoreOperationWindowRulesResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Input XML For Ignore Operation Window Rules:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesReq flag="1" />].
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesResp><response errorCode="587207194" errorString="The request names no client." /></Api_IgnoreOperationWindowRulesResp>].
)"},
                 {kAlice, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_IgnoreOperationWindowRulesResp>
  <response errorCode="12" errorString="User [alice] does not have the right to [Agent Management] on [Halvorn [2]]" />
</Api_IgnoreOperationWindowRulesResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Input XML For Ignore Operation Window Rules:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesReq flag="1" />].
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesResp><response errorCode="12" errorString="User [alice] does not have the right to [Agent Management] on [Halvorn [2]]" /></Api_IgnoreOperationWindowRulesResp>].
)"}};
    for (const auto& c : cases) {
        Api::IgnoreOperationWindowRulesReq request;
        request.setint64(Api::IgnoreOperationWindowRulesReqFields::flag, 1);
        Envelope env;
        env->userId = c.user;
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgSetIgnoreHJOpwinRulesEx", request, env);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.expected)
            << c.user;
    }
}

// The XML request sets the flag at the level of its entity, of Halvorn 2
// when the entity names none: a subclient, an instance, an agent and a
// client, each field of the entity read.
TEST_F(IgnoreOperationRulesTest, AnXmlRequestSetsTheFlagOfItsEntity) {
    namespace G = KzEntities::GenericEntityFields;
    forgetRecords();
    seedHalvorn(2, "Halvorn One");
    using Fields = std::vector<std::pair<const FkField*, int64_t>>;
    const Fields subclient = {
        {&G::clientId, 5}, {&G::appTypeId, 33}, {&G::instanceId, 1}, {&G::backupSetId, 21}, {&G::subclientId, 101}};
    const struct {
        const char* what;
        Fields entity;
        int64_t flag;
        std::string expected;
    } cases[] = {
        {"a subclient of Halvorn 2",
         [&] {
             Fields named = subclient;
             named.insert(named.begin(), {&G::halvornId, 2});
             return named;
         }(),
         1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_IgnoreOperationWindowRulesResp>
  <response errorCode="0" />
</Api_IgnoreOperationWindowRulesResp>
rows:
+ APP_SubClientProp id=1 componentNameId=101 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AB userId=1 text=0x540001AB
  messageId=0x550000C9 text=0x550000C9 (Halvorn One)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500055B text=0x5500055B (Default Application Type Name)
  messageId=0x550000CF text=0x550000CF (<default>)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (docs)
alert alertId=3021 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=21 subclientId=101 comments=0x53000087 (Ignore, Subclient)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Ignore
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Subclient
log:
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Input XML For Ignore Operation Window Rules:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesReq flag="1"><entity halvornId="2" subclientId="101" backupSetId="21" instanceId="1" appTypeId="33" clientId="5" /></Api_IgnoreOperationWindowRulesReq>].
error EvAlertEx: Alert [3021] condition [0] client [5] agent [33] user [0] [0x53000087 (Ignore, Subclient)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesResp><response errorCode="0" /></Api_IgnoreOperationWindowRulesResp>].
)"},
        {"the same subclient without its Halvorn, cleared", subclient, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_IgnoreOperationWindowRulesResp>
  <response errorCode="0" />
</Api_IgnoreOperationWindowRulesResp>
rows:
- APP_SubClientProp id=1 componentNameId=101 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=101 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=101 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AC userId=1 text=0x540001AC
  messageId=0x550000C9 text=0x550000C9 (Halvorn One)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500055B text=0x5500055B (Default Application Type Name)
  messageId=0x550000CF text=0x550000CF (<default>)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (docs)
alert alertId=3021 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=21 subclientId=101 comments=0x53000087 (Include, Subclient)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Include
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Subclient
log:
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Input XML For Ignore Operation Window Rules:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesReq flag="0"><entity subclientId="101" backupSetId="21" instanceId="1" appTypeId="33" clientId="5" /></Api_IgnoreOperationWindowRulesReq>].
error EvAlertEx: Alert [3021] condition [0] client [5] agent [33] user [0] [0x53000087 (Include, Subclient)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesResp><response errorCode="0" /></Api_IgnoreOperationWindowRulesResp>].
)"},
        {"an instance", {{&G::clientId, 5}, {&G::appTypeId, 33}, {&G::instanceId, 1}}, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_IgnoreOperationWindowRulesResp>
  <response errorCode="0" />
</Api_IgnoreOperationWindowRulesResp>
rows:
+ APP_InstanceProp id=1 componentNameId=1 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AB userId=1 text=0x540001AB
  messageId=0x550000C9 text=0x550000C9 (Halvorn One)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500055B text=0x5500055B (Default Application Type Name)
  messageId=0x550000CF text=0x550000CF (<default>)
alert alertId=3021 halvornId=2 clientId=5 appTypeId=33 instanceId=1 comments=0x53000087 (Ignore, Instance)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Ignore
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Instance
log:
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Input XML For Ignore Operation Window Rules:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesReq flag="1"><entity instanceId="1" appTypeId="33" clientId="5" /></Api_IgnoreOperationWindowRulesReq>].
error EvAlertEx: Alert [3021] condition [0] client [5] agent [33] user [0] [0x53000087 (Ignore, Instance)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesResp><response errorCode="0" /></Api_IgnoreOperationWindowRulesResp>].
)"},
        {"an agent", {{&G::clientId, 5}, {&G::appTypeId, 33}}, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_IgnoreOperationWindowRulesResp>
  <response errorCode="0" />
</Api_IgnoreOperationWindowRulesResp>
rows:
+ APP_JOVProp id=1 componentNameId=1 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AB userId=1 text=0x540001AB
  messageId=0x550000C9 text=0x550000C9 (Halvorn One)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500055B text=0x5500055B (Default Application Type Name)
alert alertId=3021 halvornId=2 clientId=5 appTypeId=33 comments=0x53000087 (Ignore, JOV)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Ignore
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=JOV
log:
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Input XML For Ignore Operation Window Rules:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesReq flag="1"><entity appTypeId="33" clientId="5" /></Api_IgnoreOperationWindowRulesReq>].
error EvAlertEx: Alert [3021] condition [0] client [5] agent [33] user [0] [0x53000087 (Ignore, JOV)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesResp><response errorCode="0" /></Api_IgnoreOperationWindowRulesResp>].
)"},
        {"a backup set",
         {{&G::clientId, 5}, {&G::appTypeId, 33}, {&G::instanceId, 1}, {&G::backupSetId, 21}},
         1,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_IgnoreOperationWindowRulesResp>
  <response errorCode="0" />
</Api_IgnoreOperationWindowRulesResp>
rows:
- APP_BackupSetName id=21 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=21 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=21 attrName=IgnoreHalvornOperationRules attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540001AB userId=1 text=0x540001AB
  messageId=0x550000C9 text=0x550000C9 (Halvorn One)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500055B text=0x5500055B (Default Application Type Name)
  messageId=0x550000CF text=0x550000CF (<default>)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
alert alertId=3021 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=21 comments=0x53000087 (Ignore, Backupset)
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Ignore
  eventMessageId=0x4A00003F commentMessageId=0x53000087 argumentType=11 sequence=1 text=Backupset
log:
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Input XML For Ignore Operation Window Rules:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesReq flag="1"><entity backupSetId="21" instanceId="1" appTypeId="33" clientId="5" /></Api_IgnoreOperationWindowRulesReq>].
error EvAlertEx: Alert [3021] condition [0] client [5] agent [33] user [0] [0x53000087 (Ignore, Backupset)]
error EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_IgnoreOperationWindowRulesResp><response errorCode="0" /></Api_IgnoreOperationWindowRulesResp>].
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Api::IgnoreOperationWindowRulesReq request;
        auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(
            true, Api::IgnoreOperationWindowRulesReqFields::entity);
        for (const auto& [field, value] : c.entity) entity->setint64(*field, value);
        request.setint64(Api::IgnoreOperationWindowRulesReqFields::flag, c.flag);
        Envelope env;
        env->userId = kAdmin;
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgSetIgnoreHJOpwinRulesEx", request, env);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.expected);
    }
}

}  // namespace ignore_operation_rules_test
