#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <set>

namespace update_agent_lists_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

namespace Agent = EVGui::UpdateAgentInfoFields;
namespace IdName = EVGui::utf8IdNameFields;

// Clients 2 (the central server), 5 alpha, 6 beta, 7 gamma.lab (owned by
// dave) and 8 delta; agents on 5 (id 1, local drive, no share), 7 (id 2,
// share7), 6 (state 2), 8 (deleted) and 2 (the central server's own).
// Clients 6 and 8 take their updates from agent 1; dave sees client 7 alone,
// user 16 no client.
class UpdateAgentLists : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        sql("INSERT INTO APP_Client (id, name, net_hostname, displayName) VALUES (2, 'server', 'server.lan', "
            "'Server'), (5, 'alpha', 'alpha', 'Alpha Box'), (6, 'beta', 'beta', ''), (7, 'gamma.lab', 'gamma', "
            "'Gamma'), (8, 'delta', 'delta', '')");
        sql("INSERT INTO PatchUpdateAgentInfo (id, clientId, isLocalDrive, cachePath, username, passwd, isEnabled, "
            "autoSyncWithOQ, inSyncWithOQ, isDeleted, SWSharePath) VALUES "
            "(1, 5, 1, 'D:\\cache', 'cacheuser', 'stored-secret', 1, 0, 1, 0, ''), "
            "(2, 7, 0, '/cache', 'other', 'stored-other', 0, 1, 0, 0, 'share7'), "
            "(3, 6, 0, '/c6', 'u6', '', 1, 1, 1, 2, ''), (4, 8, 0, '/c8', 'u8', '', 1, 1, 1, 1, ''), "
            "(5, 2, 0, '/central', 'u2', '', 1, 1, 1, 0, '')");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES "
            "(5, 'Failover Remote Cache Sync', '1', 0), (6, 'UPDATE CACHE AGENT ID', '1', 0), "
            "(8, 'UPDATE CACHE AGENT ID', '1', 0), (8, 'Deleted', '1', 0), (7, 'Patch Local Location', '/p7', 0)");
        sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (30, '11.0.0')");
        sql("INSERT INTO PatchUAContentConfig (clientId, releaseId, contentXml) VALUES (5, 30, "
            "'<EVGui_PatchUAContentConfigs><configs clientId=\"5\"/></EVGui_PatchUAContentConfigs>')");
        sql("INSERT INTO PatchMultiCache (clientId, releaseId, osId, highestSP, cuNumber) VALUES (5, 30, 1, '24', "
            "'3')");
    }

    XmlAnswer agentInfo(uint32_t user, long long identitiesOnly) {
        EVGui::GetUpdateAgentInfoReq request;
        request.setint64(EVGui::GetUpdateAgentInfoReqFields::identitiesOnly, identitiesOnly);
        envelope.console(user);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgGetUpdateAgentInfo", request, envelope);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    static std::vector<long long> ids(const std::vector<EVGui::utf8IdName>* list) {
        std::vector<long long> found;
        for (size_t k = 0; list && k < list->size(); ++k) found.push_back((*list)[k].getint64(IdName::id));
        return found;
    }
    static std::string localized(unsigned long messageId) {
        char text[1024] = {};
        EvEvent().evPrintf(messageId, text, sizeof text, 0);
        return text;
    }

    Envelope envelope;
};

TEST_F(UpdateAgentLists, TheAdministratorSeesEveryListedAgentWithItsDetails) {
    const XmlAnswer answer = agentInfo(1, 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetUpdateAgentInfoRsp>
  <agents flags="5" cachePath="D:\\cache" inSyncWithOQ="1" failoverRemoteCacheSync="1" reserved10="0" reserved12="0" swSharePath="" netSharePath="/netalpha/SoftwareShare">
    <client id="5" name="alpha" />
    <account userName="cacheuser" />
    <contentConfigs>
      <configs clientId="5" />
    </contentConfigs>
    <clientEntity clientId="5" clientName="alpha" entityType="3" displayName="Alpha Box" />
  </agents>
  <agents flags="2" cachePath="/cache" inSyncWithOQ="0" failoverRemoteCacheSync="0" reserved10="0" reserved12="0" swSharePath="share7">
    <client id="7" name="gamma" />
    <account userName="other" />
    <contentConfigs />
    <clientEntity clientId="7" clientName="gamma" entityType="3" displayName="Gamma" />
  </agents>
  <candidates patchLocalPath="" networkSharePath="">
    <client id="5" name="alpha" />
  </candidates>
  <candidates patchLocalPath="" networkSharePath="">
    <client id="6" name="beta" />
  </candidates>
  <candidates patchLocalPath="/p7" networkSharePath="share7">
    <client id="7" name="gamma.lab" />
  </candidates>
  <candidates patchLocalPath="" networkSharePath="">
    <client id="2" name="server" />
  </candidates>
</EVGui_GetUpdateAgentInfoRsp>
rows: none
records: none
)");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml.find("stored-"), std::string::npos) << answer.xml;
    auto response = answer.decode<EVGui::GetUpdateAgentInfoRsp>();
    auto* agents = response.getlistobject<EVGui::UpdateAgentInfo>(EVGui::GetUpdateAgentInfoRspFields::agents, false);
    ASSERT_NE(agents, nullptr);
    ASSERT_EQ(agents->size(), 2u);
    const struct {
        long long client;
        const char *name, *displayName;
        long long flags;
        const char *cachePath, *user;
        long long inSync, failover;
        const char *share, *netShare;
        size_t configs;
    } expected[] = {{5, "alpha", "Alpha Box", 5, "D:\\cache", "cacheuser", 1, 1, "", "/netalpha/SoftwareShare", 1},
                    {7, "gamma", "Gamma", 2, "/cache", "other", 0, 0, "share7", nullptr, 0}};
    for (size_t k = 0; k < agents->size(); ++k) {
        EVGui::UpdateAgentInfo& agent = (*agents)[k];
        const auto& e = expected[k];
        auto* identity = agent.getObjectAccessor<EVGui::utf8IdName>(false, Agent::client);
        ASSERT_NE(identity, nullptr);
        EXPECT_EQ(identity->getint64(IdName::id), e.client);
        EXPECT_EQ(identity->getstring(IdName::name), e.name);
        auto* entity = agent.getObjectAccessor<KzEntities::ClientEntity>(false, Agent::clientEntity);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->getint64(KzEntities::ClientEntityFields::clientId), e.client);
        EXPECT_EQ(entity->getstring(KzEntities::ClientEntityFields::clientName), e.name);
        EXPECT_EQ(entity->getint64(KzEntities::ClientEntityFields::entityType), 3);
        EXPECT_EQ(entity->getstring(KzEntities::ClientEntityFields::displayName), e.displayName);
        EXPECT_EQ(agent.getint64(Agent::flags), e.flags);
        EXPECT_EQ(agent.getstring(Agent::cachePath), e.cachePath);
        auto* account = agent.getObjectAccessor<Common::UserPassword>(false, Agent::account);
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->getstring(Common::UserPasswordFields::userName), e.user);
        EXPECT_FALSE(account->isSet(Common::UserPasswordFields::password.pos));
        EXPECT_EQ(agent.getint64(Agent::inSyncWithOQ), e.inSync);
        EXPECT_EQ(agent.getint64(Agent::failoverRemoteCacheSync), e.failover);
        EXPECT_EQ(agent.getstring(Agent::swSharePath), e.share);
        EXPECT_EQ(agent.isSet(Agent::netSharePath.pos), e.netShare != nullptr);
        if (e.netShare) {
            EXPECT_EQ(agent.getstring(Agent::netSharePath), e.netShare);
        }
        EXPECT_TRUE(agent.isSet(Agent::reserved10.pos) && agent.isSet(Agent::reserved12.pos));
        EXPECT_FALSE(agent.isSet(Agent::reserved11.pos) || agent.isSet(Agent::cacheContents.pos));
        auto* configs = agent.getObjectAccessor<EVGui::PatchUAContentConfigs>(false, Agent::contentConfigs);
        ASSERT_NE(configs, nullptr);
        auto* list =
            configs->getlistobject<EVGui::PatchUAContentConfig>(EVGui::PatchUAContentConfigsFields::configs, false);
        EXPECT_EQ(list ? list->size() : 0u, e.configs);
    }
    auto* candidates = response.getlistobject<EVGui::ClientInfo>(EVGui::GetUpdateAgentInfoRspFields::candidates, false);
    ASSERT_NE(candidates, nullptr);
    std::set<long long> candidateIds;
    for (size_t k = 0; k < candidates->size(); ++k) {
        EVGui::ClientInfo& candidate = (*candidates)[k];
        const long long id = candidate.getObjectAccessor<EVGui::utf8IdName>(false, EVGui::ClientInfoFields::client)
                                 ->getint64(IdName::id);
        candidateIds.insert(id);
        if (id == 7) {
            EXPECT_EQ(candidate.getstring(EVGui::ClientInfoFields::patchLocalPath), "/p7");
        }
        if (id == 7) {
            EXPECT_EQ(candidate.getstring(EVGui::ClientInfoFields::networkSharePath), "share7");
        }
    }
    EXPECT_EQ(candidateIds, (std::set<long long>{2, 5, 6, 7}));
}

TEST_F(UpdateAgentLists, WhoAsksAndWhatDecidesTheList) {
    const struct {
        uint32_t user;
        long long identitiesOnly;
        std::vector<long long> agents;
        bool candidates;
        std::set<long long> candidateIds;
    } cases[] = {
        {1, 1, {5, 7}, false, {}},
        {13, 0, {7}, true, {7}},
        {16, 0, {}, true, {}},
    };
    for (const auto& c : cases) {
        const XmlAnswer answer = agentInfo(c.user, c.identitiesOnly);
        auto response = answer.decode<EVGui::GetUpdateAgentInfoRsp>();
        auto* agents =
            response.getlistobject<EVGui::UpdateAgentInfo>(EVGui::GetUpdateAgentInfoRspFields::agents, false);
        std::vector<long long> listed;
        for (size_t k = 0; agents && k < agents->size(); ++k) {
            EVGui::UpdateAgentInfo& agent = (*agents)[k];
            listed.push_back(agent.getObjectAccessor<EVGui::utf8IdName>(false, Agent::client)->getint64(IdName::id));
            if (c.identitiesOnly) {
                for (const FkField& detail :
                     {Agent::cachePath, Agent::account, Agent::inSyncWithOQ, Agent::swSharePath, Agent::contentConfigs})
                    EXPECT_FALSE(agent.isSet(detail.pos)) << detail.num;
            }
        }
        EXPECT_EQ(listed, c.agents) << c.user;
        auto* candidates =
            response.getlistobject<EVGui::ClientInfo>(EVGui::GetUpdateAgentInfoRspFields::candidates, false);
        EXPECT_EQ(candidates != nullptr, c.candidates) << c.user;
        std::set<long long> candidateIds;
        for (size_t k = 0; candidates && k < candidates->size(); ++k)
            candidateIds.insert((*candidates)[k]
                                    .getObjectAccessor<EVGui::utf8IdName>(false, EVGui::ClientInfoFields::client)
                                    ->getint64(IdName::id));
        EXPECT_EQ(candidateIds, c.candidateIds) << c.user;
    }
}

// A read that fails ends its list quietly: the reply answers success and
// what was gathered, here nothing, as the agents and the candidates (each
// looking up its client's agent) are read whole before they are listed.
TEST_F(UpdateAgentLists, AReadThatFailsAnswersWhatWasGathered) {
    for (const long long fromRowid : {0, 2}) {
        FailingRead broken("PatchUpdateAgentInfo", fromRowid);
        const XmlAnswer answer = agentInfo(1, 0);
        EXPECT_EQ(answer.result, 0) << fromRowid;
        auto response = answer.decode<EVGui::GetUpdateAgentInfoRsp>();
        auto* agents =
            response.getlistobject<EVGui::UpdateAgentInfo>(EVGui::GetUpdateAgentInfoRspFields::agents, false);
        EXPECT_EQ(agents ? agents->size() : 0u, 0u) << fromRowid;
        auto* candidates =
            response.getlistobject<EVGui::ClientInfo>(EVGui::GetUpdateAgentInfoRspFields::candidates, false);
        EXPECT_EQ(candidates ? candidates->size() : 0u, 0u) << fromRowid;
    }
}

// Rights that cannot be read answer a failure, not a list that looks whole
// without the agents they would show; so do the agents' clients and content
// configurations, not records with empty names.
TEST_F(UpdateAgentLists, RightsOrAgentClientsThatCannotBeReadAnswerAFailure) {
    const struct {
        const char* table;
        uint32_t user;
    } cases[] = {{"UMUsers", 1},
                 {"UMUserGroupMembers", 13},
                 {"UMRoleAssociations", 13},
                 {"UMUserandGroupEntityAssociation", 13},
                 {"APP_Client", 1},
                 {"PatchUAContentConfig", 1}};
    for (const auto& c : cases) {
        FailingRead broken(c.table, FailingRead::kNoTable);
        for (const long long identitiesOnly : {0, 1})
            EXPECT_EQ(agentInfo(c.user, identitiesOnly).failure(), (GenericFailure{1, localized(Msg::GUIMSG_DBERROR)}))
                << c.table << " " << identitiesOnly;
    }
}

// A few hundred agents, some whose clients' names need escaping, some with
// a content configuration (one text for many, naming some of them, or no
// document), and as many clients without one: each reply is the one the list answered when it
// built its lists apart and copied them into the reply (its digest), for the
// administrator and for dave, who manages every seventh of them.
TEST_F(UpdateAgentLists, ASeededListIsAnsweredAsBefore) {
    for (int client = 100; client < 400; ++client) {
        const std::string number = std::to_string(client);
        sql("INSERT INTO APP_Client (id, name, net_hostname, displayName) VALUES (?1, ?2, ?3, ?4)",
            {client, "client" + number + (client % 40 == 7 ? " <a & \"b\">" : ""), "host" + number,
             "Client " + number});
        if (client % 2 == 0)
            sql("INSERT INTO PatchUpdateAgentInfo (clientId, isLocalDrive, cachePath, username, isEnabled, "
                "autoSyncWithOQ, inSyncWithOQ, isDeleted, SWSharePath) VALUES (?1, ?2, ?3, 'user', 1, ?2, 1, 0, ?4)",
                {client, client % 3 == 0 ? 1 : 0, "/cache" + number, client % 4 == 0 ? "share" + number : ""});
        if (client % 6 == 0)
            sql("INSERT INTO PatchUAContentConfig (clientId, releaseId, contentXml) VALUES (?1, 30, ?2)",
                {client, client % 30 == 0 ? "not a document"
                                          : "<EVGui_PatchUAContentConfigs><configs clientId=\"102\"/><configs "
                                            "clientId=\"108\"/><configs/>"
                                            "</EVGui_PatchUAContentConfigs>"});
        if (client % 7 == 0)
            sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, "
                "appTypeId, instanceId, backupsetId) VALUES (13, 0, 1, 2, 0, ?1, 0, 0, 0)",
                {client});
    }
    struct Case {
        uint32_t user;
        long long identitiesOnly;
        const char* digest;
    } cases[] = {{1, 0, "0824e3701818718655362aefd13a132e2d3b6aa4685b910b682caf31af3c124c"},
                 {1, 1, "f888a096baf96b84cfb7ff84045059b4fcf935213fc597b2e4b245e933bbfd1a"},
                 {13, 0, "7821353a17e67eebedf6dde04f5dec707168f1fa5b3a015a4731b01bbcf45567"}};
    for (const Case& c : cases) {
        const XmlAnswer answer = agentInfo(c.user, c.identitiesOnly);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest)
            << c.user << " " << c.identitiesOnly << " " << answer.xml.size();
    }
}

TEST_F(UpdateAgentLists, MessageLayerFailuresAnswerTheGenericReply) {
    envelope.console(1);
    for (const char* name : {"onMsgGetUpdateAgentInfo", "onMsgGetClientListForUA"}) {
        const MessageLayerFailure decode = callWithMessageLayerFailure(name, envelope, false);
        EXPECT_EQ(decode.answer.failure(), (GenericFailure{1, localized(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)}));
        EXPECT_TRUE(decode.logged("Error [", "] returned from unserialize.")) << name;
        const MessageLayerFailure start = callWithMessageLayerFailure(name, envelope, true);
        EXPECT_EQ(start.answer.failure(), (GenericFailure{1, localized(Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR)}));
        EXPECT_TRUE(start.logged("Error [", "] return from FkMessageBase::Initialize.")) << name;
    }
}

TEST_F(UpdateAgentLists, CacheDetailsAnswerTheirOwnReply) {
    const struct {
        long long client;
        long long code;
        size_t contents;
    } cases[] = {{5, 0, 1}, {7, 0, 1}, {0, Msg::RequiredEntryMissing, 0}, {4294967295LL, Msg::RequiredEntryMissing, 0}};
    envelope.console(1);
    for (const auto& c : cases) {
        EVGui::GetUpdateAgentCacheDetailsReq request;
        request.getObjectAccessor<KzEntities::ClientEntity>(true, EVGui::GetUpdateAgentCacheDetailsReqFields::client)
            ->setint64(KzEntities::ClientEntityFields::clientId, c.client);
        const XmlAnswer answer = callXml("onMsgGetUpdateCacheDetails", request, envelope);
        EXPECT_EQ(answer.result, 0) << c.client;
        auto response = answer.decode<EVGui::GetUpdateAgentCacheDetailsRsp>();
        auto* error = response.getObjectAccessor<App::GenericEntityResponse>(
            false, EVGui::GetUpdateAgentCacheDetailsRspFields::error);
        ASSERT_NE(error, nullptr) << answer.xml;
        EXPECT_EQ(error->getint64(App::GenericEntityResponseFields::errorCode), c.code) << c.client;
        EXPECT_EQ(error->getstring(App::GenericEntityResponseFields::errorString),
                  c.code ? localized(Msg::RequiredEntryMissing) : "");
        auto* contents =
            response.getlistobject<EVGui::CacheContents>(EVGui::GetUpdateAgentCacheDetailsRspFields::contents, false);
        EXPECT_EQ(contents ? contents->size() : 0u, c.contents) << c.client;
    }
    EVGui::GetUpdateAgentCacheDetailsReq request;
    request.getObjectAccessor<KzEntities::ClientEntity>(true, EVGui::GetUpdateAgentCacheDetailsReqFields::client)
        ->setint64(KzEntities::ClientEntityFields::clientId, 5);
    auto contents =
        callXml("onMsgGetUpdateCacheDetails", request, envelope)
            .decode<EVGui::GetUpdateAgentCacheDetailsRsp>()
            .getlistobject<EVGui::CacheContents>(EVGui::GetUpdateAgentCacheDetailsRspFields::contents, false)
            ->at(0);
    EXPECT_EQ(contents.getstring(EVGui::CacheContentsFields::release), "11.0.0");
    auto* packs =
        contents.getlistobject<EVGui::SoftwareCacheServicePackDetails>(EVGui::CacheContentsFields::servicePacks, false);
    ASSERT_TRUE(packs && packs->size() == 1u);
    EXPECT_EQ((*packs)[0].getstring(EVGui::SoftwareCacheServicePackDetailsFields::version), "11.0.0.24.3");

    const MessageLayerFailure decode = callWithMessageLayerFailure("onMsgGetUpdateCacheDetails", envelope, false);
    auto failed = decode.answer.decode<EVGui::GetUpdateAgentCacheDetailsRsp>();
    EXPECT_EQ(
        failed.getObjectAccessor<App::GenericEntityResponse>(false, EVGui::GetUpdateAgentCacheDetailsRspFields::error)
            ->getint64(App::GenericEntityResponseFields::errorCode),
        Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
}

TEST_F(UpdateAgentLists, TheClientsOfAnAgent) {
    const struct {
        uint32_t user;
        long long agentClient;
        std::vector<long long> associated, qualified;
    } cases[] = {
        {1, 5, {6}, {7, 2}},                              // 8 is marked deleted
        {1, 7, {}, {5, 6, 2}}, {1, 9, {}, {5, 6, 7, 2}},  // a client without an agent
        {13, 5, {}, {7}},      {16, 5, {}, {}},
    };
    for (const auto& c : cases) {
        EVGui::GetClientListForUAReq request;
        request.getObjectAccessor<EVGui::utf8IdName>(true, EVGui::GetClientListForUAReqFields::client)
            ->setint64(IdName::id, c.agentClient);
        envelope.console(c.user);
        const XmlAnswer answer = callXml("onMsgGetClientListForUA", request, envelope);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<EVGui::GetClientListForUARsp>();
        EXPECT_EQ(ids(response.getlistobject<EVGui::utf8IdName>(EVGui::GetClientListForUARspFields::associatedClients,
                                                                false)),
                  c.associated)
            << c.user << "/" << c.agentClient;
        EXPECT_EQ(
            ids(response.getlistobject<EVGui::utf8IdName>(EVGui::GetClientListForUARspFields::qualifiedClients, false)),
            c.qualified)
            << c.user << "/" << c.agentClient;
    }
}

// Each agent keeps of its stored content configuration the entries that
// name it or no client; one that does not decode gives none; an older
// release's is not read; a failover property that is no number reads 0.
TEST_F(UpdateAgentLists, EachAgentShowsItsOwnContentConfiguration) {
    sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (29, '10.0.0')");
    sql("UPDATE PatchUAContentConfig SET contentXml = '<EVGui_PatchUAContentConfigs><configs clientId=\"5\"/>"
        "<configs clientId=\"9\"/><configs/></EVGui_PatchUAContentConfigs>' WHERE clientId = 5");
    sql("INSERT INTO PatchUAContentConfig (clientId, releaseId, contentXml) VALUES (7, 30, 'not a document'), "
        "(7, 29, '<EVGui_PatchUAContentConfigs><configs clientId=\"7\"/></EVGui_PatchUAContentConfigs>')");
    sql("UPDATE APP_ClientProp SET attrVal = 'on' WHERE componentNameId = 5 AND attrName = 'Failover Remote Cache "
        "Sync'");
    auto response = agentInfo(1, 0).decode<EVGui::GetUpdateAgentInfoRsp>();
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetUpdateAgentInfoRsp>
  <agents flags="5" cachePath="D:\\cache" inSyncWithOQ="1" failoverRemoteCacheSync="0" reserved10="0" reserved12="0" swSharePath="" netSharePath="/netalpha/SoftwareShare">
    <client id="5" name="alpha" />
    <account userName="cacheuser" />
    <contentConfigs>
      <configs clientId="5" />
      <configs />
    </contentConfigs>
    <clientEntity clientId="5" clientName="alpha" entityType="3" displayName="Alpha Box" />
  </agents>
  <agents flags="2" cachePath="/cache" inSyncWithOQ="0" failoverRemoteCacheSync="0" reserved10="0" reserved12="0" swSharePath="share7">
    <client id="7" name="gamma" />
    <account userName="other" />
    <contentConfigs />
    <clientEntity clientId="7" clientName="gamma" entityType="3" displayName="Gamma" />
  </agents>
  <candidates patchLocalPath="" networkSharePath="">
    <client id="5" name="alpha" />
  </candidates>
  <candidates patchLocalPath="" networkSharePath="">
    <client id="6" name="beta" />
  </candidates>
  <candidates patchLocalPath="/p7" networkSharePath="share7">
    <client id="7" name="gamma.lab" />
  </candidates>
  <candidates patchLocalPath="" networkSharePath="">
    <client id="2" name="server" />
  </candidates>
</EVGui_GetUpdateAgentInfoRsp>
rows: none
records: none
log:
error EvAppMgr::onMsgGetUpdateAgentInfo: Failed to unserialize UAContent xml string.
)");
    auto* agents = response.getlistobject<EVGui::UpdateAgentInfo>(EVGui::GetUpdateAgentInfoRspFields::agents, false);
    ASSERT_NE(agents, nullptr);
    ASSERT_EQ(agents->size(), 2u);
    const size_t expected[] = {2, 0};
    for (size_t k = 0; k < agents->size(); ++k) {
        auto* configs = (*agents)[k].getObjectAccessor<EVGui::PatchUAContentConfigs>(false, Agent::contentConfigs);
        ASSERT_NE(configs, nullptr);
        auto* list =
            configs->getlistobject<EVGui::PatchUAContentConfig>(EVGui::PatchUAContentConfigsFields::configs, false);
        EXPECT_EQ(list ? list->size() : 0u, expected[k]) << k;
    }
    EXPECT_EQ((*agents)[0].getint64(Agent::failoverRemoteCacheSync), 0);
}

// What the records show of an agent's client is what the client object
// answers, texts longer than the client row's fields included: cut where
// that row cuts them, between two characters.
TEST_F(UpdateAgentLists, TheAgentsClientReadsAsTheClientObjectReadsIt) {
    const std::string wide = "\xC3\xA9";  // two bytes, one character
    const std::string name = std::string(509, 'n') + wide + ".lab";
    const std::string displayName = std::string(508, 'd') + wide + "tail";
    const std::string hostName = std::string(600, 'h');
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "UPDATE APP_Client SET name = ?1, displayName = ?2, net_hostname = ?3 WHERE id = 5",
                        {name, displayName, hostName}, &error),
              0)
        << error;
    KZClient client(5);
    std::string shortName, display, network;
    ASSERT_EQ(client.getShortName(shortName), 0);
    ASSERT_EQ(client.getDisplayName(display), 0);
    ASSERT_EQ(client.getNetworkHostname(network), 0);
    auto response = agentInfo(1, 0).decode<EVGui::GetUpdateAgentInfoRsp>();
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetUpdateAgentInfoRsp>
  <agents flags="5" cachePath="D:\\cache" inSyncWithOQ="1" failoverRemoteCacheSync="1" reserved10="0" reserved12="0" swSharePath="" netSharePath="/nethhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh/SoftwareShare">
    <client id="5" name="nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn" />
    <account userName="cacheuser" />
    <contentConfigs>
      <configs clientId="5" />
    </contentConfigs>
    <clientEntity clientId="5" clientName="nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn" entityType="3" displayName="<sealed#1>\xC3\xA9" />
  </agents>
  <agents flags="2" cachePath="/cache" inSyncWithOQ="0" failoverRemoteCacheSync="0" reserved10="0" reserved12="0" swSharePath="share7">
    <client id="7" name="gamma" />
    <account userName="other" />
    <contentConfigs />
    <clientEntity clientId="7" clientName="gamma" entityType="3" displayName="Gamma" />
  </agents>
  <candidates patchLocalPath="" networkSharePath="">
    <client id="6" name="beta" />
  </candidates>
  <candidates patchLocalPath="/p7" networkSharePath="share7">
    <client id="7" name="gamma.lab" />
  </candidates>
  <candidates patchLocalPath="" networkSharePath="">
    <client id="5" name="nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn" />
  </candidates>
  <candidates patchLocalPath="" networkSharePath="">
    <client id="2" name="server" />
  </candidates>
</EVGui_GetUpdateAgentInfoRsp>
rows: none
records: none
)");
    auto* agents = response.getlistobject<EVGui::UpdateAgentInfo>(EVGui::GetUpdateAgentInfoRspFields::agents, false);
    ASSERT_NE(agents, nullptr);
    ASSERT_FALSE(agents->empty());
    EVGui::UpdateAgentInfo& agent = agents->front();
    auto* identity = agent.getObjectAccessor<EVGui::utf8IdName>(false, Agent::client);
    ASSERT_NE(identity, nullptr);
    EXPECT_EQ(identity->getstring(IdName::name), shortName);
    auto* entity = agent.getObjectAccessor<KzEntities::ClientEntity>(false, Agent::clientEntity);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->getstring(KzEntities::ClientEntityFields::clientName), shortName);
    EXPECT_EQ(entity->getstring(KzEntities::ClientEntityFields::displayName), display);
    EXPECT_EQ(agent.getstring(Agent::netSharePath), "/net" + network + "/SoftwareShare");
}

TEST_F(UpdateAgentLists, AgentsAndCandidatesAreListedAsTheirRecordsHoldThem) {
    // Texts cut between two characters within their record's field (255
    // bytes an agent's, 255 a candidate's name, 1,024 its paths), numbers to
    // their 32 bits.
    const std::string wide = "\xC3\xA9";  // two bytes, one character
    sql("UPDATE PatchUpdateAgentInfo SET cachePath = ?1, username = ?2, SWSharePath = ?3, isEnabled = 4294967296, "
        "autoSyncWithOQ = 4294967297, inSyncWithOQ = 4294967298 WHERE id = 2",
        {std::string(254, 'c') + wide + "x", std::string(300, 'u'), std::string(253, 's') + wide});
    sql("UPDATE APP_Client SET name = ?1 WHERE id = 7", {std::string(254, 'g') + wide});
    sql("UPDATE APP_ClientProp SET attrVal = ?1 WHERE componentNameId = 7 AND attrName = 'Patch Local Location'",
        {std::string(1023, 'p') + wide});
    const std::string name = std::string(254, 'g') + wide, share = std::string(253, 's') + wide;
    EXPECT_EQ(agentInfo(13, 0).xml,
              "<?xml version='1.0' encoding='UTF-8'?><EVGui_GetUpdateAgentInfoRsp><agents flags=\"2\" cachePath=\"" +
                  std::string(254, 'c') +
                  "\" inSyncWithOQ=\"2\" failoverRemoteCacheSync=\"0\" reserved10=\"0\" reserved12=\"0\" "
                  "swSharePath=\"" +
                  share + "\"><client id=\"7\" name=\"" + name + "\" /><account userName=\"" + std::string(255, 'u') +
                  "\" /><contentConfigs /><clientEntity clientId=\"7\" clientName=\"" + name +
                  "\" entityType=\"3\" displayName=\"Gamma\" /></agents><candidates patchLocalPath=\"" +
                  std::string(1023, 'p') + "\" networkSharePath=\"" + share + "\"><client id=\"7\" name=\"" +
                  std::string(254, 'g') + "\" /></candidates></EVGui_GetUpdateAgentInfoRsp>");
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetUpdateAgentInfoRsp>
  <agents flags="2" cachePath="<sealed#1>" inSyncWithOQ="2" failoverRemoteCacheSync="0" reserved10="0" reserved12="0" swSharePath="sssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss\xC3\xA9">
    <client id="7" name="gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg\xC3\xA9" />
    <account userName="uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu" />
    <contentConfigs />
    <clientEntity clientId="7" clientName="gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg\xC3\xA9" entityType="3" displayName="Gamma" />
  </agents>
  <candidates patchLocalPath="ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp" networkSharePath="sssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss\xC3\xA9">
    <client id="7" name="gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg" />
  </candidates>
</EVGui_GetUpdateAgentInfoRsp>
rows: none
records: none
)");
}

}  // namespace update_agent_lists_test
