#include "Db/Proc/GetClientsForUA.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/UpdatePatches.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace update_agent_settings_test {

const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);
constexpr uint32_t kAttach = CKzNetwork::kAttachServiceType, kXml = CKzNetwork::kXmlMessageType;

namespace Agent = EVGui::UpdateAgentInfoFields;
namespace Operation = UpdatePatches::SoftwareCacheOperationFields;

std::string localized(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

// Clients 2 (the central server, server.lan, release 30 on OS 7), 5 alpha
// and 6 beta; client group 9. The update service of alpha and of the central
// server is the scripted peer `service`; alice (10) may not manage the server.
class UpdateAgentSettings : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        sql("INSERT INTO APP_Client (id, name, net_hostname, releaseId, simOperatingSystemId) VALUES "
            "(2, 'server', 'server.lan', 30, 7), (5, 'alpha', 'alpha', 30, 1), (6, 'beta', 'beta', 30, 1)");
        sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (30, '11.0.0')");
        settings("");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }
    // The local settings: the peer reached as alpha and server.lan, and `extra`.
    void settings(const std::string& extra) {
        const std::string file = tempDir().file("platform.ini");
        std::ofstream(file) << "[ClientMachines]\nalpha = 127.0.0.1:" << service.port()
                            << "\nserver.lan = 127.0.0.1:" << service.port() << "\n"
                            << extra;
        KZPlatformInfo::setSettingsFile(file);
    }
    void optimalSync(const char* value) { settings(std::string("[UpdateFlags]\nnPerformOptimalSyncup = ") + value); }
    // The service attaches and answers every request with `code` and
    // `messageId`, leaving a field at 0 out as an answer of success may.
    void serviceAnswers(long long code, long long messageId = 0) {
        UpdatePatches::GenericResponse answer;
        if (code != 0) answer.setint64(UpdatePatches::GenericResponseFields::errorCode, code);
        if (messageId != 0) answer.setint64(UpdatePatches::GenericResponseFields::messageId, messageId);
        std::string xml;
        ASSERT_EQ(answer.serialize(xml, true), 0);
        service.on(kAttach, {ClientPeer::single(CKzNetwork::kAttachServiceReplyType, ClientPeer::be32(0))});
        service.on(kXml, {ClientPeer::single(kXml, xml)});
    }
    std::vector<PeerMessage> requestsReceived() const {
        std::vector<PeerMessage> requests;
        for (const PeerMessage& message : service.received())
            if (message.messageType == kXml) requests.push_back(message);
        return requests;
    }

    static EVGui::SetUpdateAgentInfoReq agentRequest(long long client, const std::string& name, long long flags,
                                                     long long operation = 0) {
        EVGui::SetUpdateAgentInfoReq request;
        auto* agent =
            request.getObjectAccessor<EVGui::UpdateAgentInfo>(true, EVGui::SetUpdateAgentInfoReqFields::agent);
        auto* identity = agent->getObjectAccessor<EVGui::utf8IdName>(true, Agent::client);
        identity->setint64(EVGui::utf8IdNameFields::id, client);
        if (!name.empty()) identity->setstring(EVGui::utf8IdNameFields::name, name);
        agent->setint64(Agent::flags, flags);
        agent->setstring(Agent::cachePath, "/cache");
        agent->setint64(Agent::operation, operation);
        return request;
    }
    static EVGui::UpdateAgentInfo& agentOf(EVGui::SetUpdateAgentInfoReq& request) {
        return *request.getObjectAccessor<EVGui::UpdateAgentInfo>(true, EVGui::SetUpdateAgentInfoReqFields::agent);
    }
    static void account(EVGui::SetUpdateAgentInfoReq& request, const std::string& user, const std::string& password) {
        auto* account = agentOf(request).getObjectAccessor<Common::UserPassword>(true, Agent::account);
        account->setstring(Common::UserPasswordFields::userName, user);
        account->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{password, 1});
    }
    // Entities as (id, type): type 0 a client, else a client group.
    using Entities = std::vector<std::pair<long long, int>>;
    static void associations(EVGui::SetUpdateAgentInfoReq& request, const Entities& associate,
                             const Entities& dissociate) {
        auto* lists = request.getObjectAccessor<EVGui::UpdateAgentAssociations>(
            true, EVGui::SetUpdateAgentInfoReqFields::associations);
        const auto entities = [](const Entities& pairs) {
            std::vector<EVGui::utf8IdTypeName> list(pairs.size());
            for (size_t k = 0; k < pairs.size(); ++k) {
                list[k].setint64(EVGui::utf8IdTypeNameFields::id, pairs[k].first);
                list[k].setint64(EVGui::utf8IdTypeNameFields::type, pairs[k].second);
            }
            return list;
        };
        if (!associate.empty())
            lists->setlistobject(EVGui::UpdateAgentAssociationsFields::associate, entities(associate));
        if (!dissociate.empty())
            lists->setlistobject(EVGui::UpdateAgentAssociationsFields::dissociate, entities(dissociate));
    }
    GenericFailure set(const EVGui::SetUpdateAgentInfoReq& request, uint32_t user = 1) {
        envelope.console(user);
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgSetUpdateAgentInfo", request, envelope);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<KZGui::GenericResp>();
        return {response.getint64(KZGui::GenericRespFields::errorCode),
                response.getstring(KZGui::GenericRespFields::errorMessage)};
    }
    static std::string agentRow(int client) {
        const std::vector<std::string> rows = column(
            "SELECT isLocalDrive || ' ' || isEnabled || ' ' || autoSyncWithOQ || ' ' || inSyncWithOQ || ' ' || "
            "packageStatus || ' ' || username || ' [' || SWSharePath || ']' FROM PatchUpdateAgentInfo WHERE "
            "clientId = ?1",
            {client});
        return rows.empty() ? "" : rows[0];
    }
    static long long agentId(int client) {
        return number("SELECT ifnull(max(id), 0) FROM PatchUpdateAgentInfo WHERE clientId = " + std::to_string(client));
    }
    static std::string clientsAgent(int client) {
        const std::vector<std::string> values = column(
            "SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = 'UPDATE CACHE AGENT ID' "
            "AND modified = 0",
            {client});
        return values.empty() ? "" : values[0];
    }
    static long long groupsAgent(int group) {
        return number(
            "SELECT ifnull(max(longVal), -1) FROM APP_ComponentProp WHERE componentType = 8 AND "
            "propertyTypeId = 1300 AND modified = 0 AND componentId = " +
            std::to_string(group));
    }
    ClientPeer service;
    Envelope envelope;
    // The whole outcome of the last store: its answer, changed rows and records.
    std::string lastOutcome;
};

TEST_F(UpdateAgentSettings, AnAgentIsStoredChangedAssociatedAndDissociated) {
    EVGui::SetUpdateAgentInfoReq created = agentRequest(5, "alpha", 3);
    account(created, "cacheuser", "plain-secret");
    agentOf(created).setstring(Agent::swSharePath, "share5");
    auto* configs = agentOf(created).getObjectAccessor<EVGui::PatchUAContentConfigs>(true, Agent::contentConfigs);
    std::vector<EVGui::PatchUAContentConfig> list(1);
    list[0].setint64(EVGui::PatchUAContentConfigFields::clientId, 5);
    configs->setlistobject(EVGui::PatchUAContentConfigsFields::configs, list);
    EXPECT_EQ(set(created), (GenericFailure{0, ""}));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=UPDATE CACHE AGENT ID attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ PatchUAContentConfig clientId=5 releaseId=30 contentXml=<EVGui_PatchUAContentConfigs><configs clientId="5" /></EVGui_PatchUAContentConfigs> performOptimalSync=0 modified=<time>
+ PatchUpdateAgentInfo id=1 clientId=5 isLocalDrive=0 cachePath=/cache username=cacheuser passwd=<sealed#1> isEnabled=1 autoSyncWithOQ=1 inSyncWithOQ=1 isDeleted=0 packageStatus=0 SWSharePath=share5
records: none
)");
    EXPECT_TRUE(service.received().empty()) << "a cache that is not on a local drive is never shared";
    EXPECT_EQ(agentRow(5), "0 1 1 1 0 cacheuser [share5]") << "a new agent of an empty central cache is in sync";
    const long long id = agentId(5);
    ASSERT_NE(id, 0);
    EXPECT_EQ(clientsAgent(5), std::to_string(id));
    const std::string stored = column("SELECT passwd FROM PatchUpdateAgentInfo WHERE clientId = 5")[0];
    EXPECT_NE(stored, "plain-secret");
    EXPECT_TRUE(KZPassword::isStoredForm(stored.c_str())) << stored;
    EXPECT_EQ(column("SELECT performOptimalSync || ' ' || releaseId FROM PatchUAContentConfig WHERE clientId = 5"),
              std::vector<std::string>{"0 30"});

    serviceAnswers(0);
    EVGui::SetUpdateAgentInfoReq changed = agentRequest(5, "alpha", 4);
    agentOf(changed).setstring(Agent::swSharePath, "share5");
    associations(changed, {{6, 0}, {9, 1}}, {});
    EXPECT_EQ(set(changed), (GenericFailure{0, ""}));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_ClientProp id=2 componentNameId=6 attrName=UPDATE CACHE AGENT ID attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ComponentProp id=1 componentType=8 componentId=9 propertyTypeId=1300 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
- PatchUpdateAgentInfo id=1 clientId=5 isLocalDrive=0 cachePath=/cache username=cacheuser passwd=<sealed#1> isEnabled=1 autoSyncWithOQ=1 inSyncWithOQ=1 isDeleted=0 packageStatus=0 SWSharePath=share5
+ PatchUpdateAgentInfo id=1 clientId=5 isLocalDrive=1 cachePath=/cache username= passwd= isEnabled=0 autoSyncWithOQ=0 inSyncWithOQ=0 isDeleted=0 packageStatus=3 SWSharePath=share5
records: none
)");
    EXPECT_EQ(agentId(5), id) << "a later store changes the same row";
    EXPECT_EQ(agentRow(5), "1 0 0 0 3  [share5]") << "an association in optimal-sync mode marks the cache invalid";
    EXPECT_EQ(clientsAgent(6), std::to_string(id));
    EXPECT_EQ(groupsAgent(9), id);
    const std::vector<PeerMessage> shared = requestsReceived();
    ASSERT_EQ(shared.size(), 1u);
    UpdatePatches::ShareSoftwareCache share;
    ASSERT_EQ(share.unserialize(shared[0].payload), 0) << shared[0].payload;
    EXPECT_EQ(share.getstring(UpdatePatches::ShareSoftwareCacheFields::shareName), "share5");
    EXPECT_EQ(share.getstring(UpdatePatches::ShareSoftwareCacheFields::cacheFolder), "/cache");
    EXPECT_EQ(service.received()[0].payload.find("UpdateService"), service.received()[0].payload.size() - 14);

    EVGui::SetUpdateAgentInfoReq dissociated = agentRequest(5, "alpha", 0);
    associations(dissociated, {}, {{6, 0}, {9, 1}});
    EXPECT_EQ(set(dissociated), (GenericFailure{0, ""}));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_ClientProp id=2 componentNameId=6 attrName=UPDATE CACHE AGENT ID attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=6 attrName=UPDATE CACHE AGENT ID attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=3 componentNameId=6 attrName=UPDATE CACHE AGENT ID attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_ComponentProp id=1 componentType=8 componentId=9 propertyTypeId=1300 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=9 propertyTypeId=1300 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=<time>
+ APP_ComponentProp id=2 componentType=8 componentId=9 propertyTypeId=1300 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
- PatchUpdateAgentInfo id=1 clientId=5 isLocalDrive=1 cachePath=/cache username= passwd= isEnabled=0 autoSyncWithOQ=0 inSyncWithOQ=0 isDeleted=0 packageStatus=3 SWSharePath=share5
+ PatchUpdateAgentInfo id=1 clientId=5 isLocalDrive=0 cachePath=/cache username= passwd= isEnabled=0 autoSyncWithOQ=0 inSyncWithOQ=0 isDeleted=0 packageStatus=3 SWSharePath=
records: none
)");
    EXPECT_EQ(clientsAgent(6), "0");
    EXPECT_EQ(groupsAgent(9), 0);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "storing raises no alert";
}

TEST_F(UpdateAgentSettings, TheOptimalSyncSettingDecidesWhetherAnAssociationInvalidatesTheCache) {
    const struct {
        const char* name;
        const char* setting;  // null: absent
        const char* row;
        const char* storedSetting;
    } cases[] = {
        {"absent", nullptr, "0 1 0 0 3  []", "0"},
        {"present and 0", "0", "0 1 0 1 0  []", "0"},
        {"present and 2", "2", "0 1 0 0 3  []", "2"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM PatchUpdateAgentInfo");
        sql("INSERT INTO PatchUpdateAgentInfo (clientId, isEnabled, inSyncWithOQ) VALUES (5, 1, 1)");
        if (c.setting)
            optimalSync(c.setting);
        else
            settings("");
        EVGui::SetUpdateAgentInfoReq request = agentRequest(5, "alpha", 1);
        associations(request, {{6, 0}}, {});
        EXPECT_EQ(set(request), (GenericFailure{0, ""})) << c.name;
        EXPECT_EQ(agentRow(5), c.row) << c.name;
        EXPECT_EQ(column("SELECT performOptimalSync FROM PatchUAContentConfig WHERE clientId = 5"),
                  std::vector<std::string>{})
            << "a document that names no client stores nothing: " << c.name;
        EVGui::SetUpdateAgentInfoReq named = agentRequest(5, "alpha", 1);
        std::vector<EVGui::PatchUAContentConfig> list(1);
        list[0].setint64(EVGui::PatchUAContentConfigFields::clientId, 5);
        agentOf(named)
            .getObjectAccessor<EVGui::PatchUAContentConfigs>(true, Agent::contentConfigs)
            ->setlistobject(EVGui::PatchUAContentConfigsFields::configs, list);
        EXPECT_EQ(set(named), (GenericFailure{0, ""})) << c.name;
        EXPECT_EQ(column("SELECT performOptimalSync FROM PatchUAContentConfig WHERE clientId = 5"),
                  std::vector<std::string>{c.storedSetting})
            << c.name;
        sql("DELETE FROM PatchUAContentConfig");
    }
}

TEST_F(UpdateAgentSettings, ANewAgentIsInSyncOnlyWhileTheCentralCacheHoldsNothing) {
    const struct {
        const char* name;
        const char* centralRow;
        const char* row;
    } cases[] = {
        {"an empty central cache", nullptr, "0 1 0 1 0  []"},
        {"the central cache holds the server's release", "(2, 30, 7, '24')", "0 1 0 0 0  []"},
        {"the central cache holds another release only", "(2, 29, 7, '24')", "0 1 0 1 0  []"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM PatchUpdateAgentInfo");
        sql("DELETE FROM PatchMultiCache");
        if (c.centralRow)
            sql(std::string("INSERT INTO PatchMultiCache (clientId, releaseId, osId, highestSP) VALUES ") +
                c.centralRow);
        EXPECT_EQ(set(agentRequest(5, "alpha", 1)), (GenericFailure{0, ""})) << c.name;
        EXPECT_EQ(agentRow(5), c.row) << c.name;
        sql("UPDATE PatchUpdateAgentInfo SET inSyncWithOQ = 0");
        EXPECT_EQ(set(agentRequest(5, "alpha", 1)), (GenericFailure{0, ""})) << c.name;
        EXPECT_EQ(agentRow(5), "0 1 0 0 0  []") << "a changed agent keeps its mark: " << c.name;
    }
}

// The agent, its content configuration, its in-sync mark and its
// associations are stored together: a failed write, a held lock or a kill
// leaves none of them.
TEST_F(UpdateAgentSettings, AStoreIsWholeOrNothing) {
    EVGui::SetUpdateAgentInfoReq request = agentRequest(5, "alpha", 1);
    associations(request, {{6, 0}, {9, 1}}, {});
    RequestFaults faults([&] { return set(request).first != 0; });
    const RequestRun whole = expectWholeOrNothing(faults);
    EXPECT_EQ(whole.changes.addedTo("PatchUpdateAgentInfo").size(), 1u);
    // The first write of each table it writes, failing, leaves nothing either.
    for (const std::string& table : whole.changes.tables()) {
        if (isRecordsTable(table)) continue;
        const RequestRun failed = faults.under(WriteFault::at(FaultAt::First, table, 1));
        EXPECT_TRUE(failed.failed) << table;
        EXPECT_EQ(failed.changes.tables(), std::vector<std::string>{}) << table;
    }

    // The in-sync mark of the new agent, its second write of the agent's row;
    // the store ends its transaction itself rather than leave it to the frame.
    {
        FailingWrite mark("PatchUpdateAgentInfo", 2);
        EvLogCapture log;
        EXPECT_EQ(set(agentRequest(5, "alpha", 1)), (GenericFailure{1, localized(Msg::GUIMSG_GENERIC_FAILURE)}));
        EXPECT_FALSE(log.contains("own transaction left open"));
    }
    EXPECT_EQ(agentRow(5), "");
    EXPECT_EQ(number("SELECT COUNT(*) FROM PatchUAContentConfig"), 0);

    // A central cache that cannot be read leaves the new agent's mark unknown: not stored.
    sql("DROP TABLE PatchMultiCache");
    EXPECT_EQ(set(agentRequest(5, "alpha", 1)), (GenericFailure{1, localized(Msg::GUIMSG_GENERIC_FAILURE)}));
    EXPECT_EQ(agentRow(5), "");
}

TEST_F(UpdateAgentSettings, AFailedShareStoresTheAgentWithoutAShareName) {
    const struct {
        const char* name;
        std::vector<PeerReply> attach;
        long long answerCode;
    } cases[] = {
        {"no update service",
         {ClientPeer::single(CKzNetwork::kAttachServiceReplyType, ClientPeer::be32(2) + "none")},
         0},
        {"the service refuses the share",
         {ClientPeer::single(CKzNetwork::kAttachServiceReplyType, ClientPeer::be32(0))},
         5},
    };
    for (const auto& c : cases) {
        serviceAnswers(c.answerCode);
        service.on(kAttach, c.attach);
        EVGui::SetUpdateAgentInfoReq request = agentRequest(5, "alpha", 5);
        agentOf(request).setstring(Agent::swSharePath, "share5");
        EXPECT_EQ(set(request), (GenericFailure{0, ""})) << c.name;
        EXPECT_EQ(agentRow(5), "1 1 0 1 0  []") << c.name;
        sql("DELETE FROM PatchUpdateAgentInfo");
    }
    std::ofstream(tempDir().file("unlisted.ini")) << "[ClientMachines]\n";
    KZPlatformInfo::setSettingsFile(tempDir().file("unlisted.ini"));
    EVGui::SetUpdateAgentInfoReq unlisted = agentRequest(5, "alpha", 4);
    agentOf(unlisted).setstring(Agent::swSharePath, "share5");
    EXPECT_EQ(set(unlisted), (GenericFailure{0, ""})) << "a client the directory does not list";
    EXPECT_EQ(agentRow(5), "1 0 0 1 0  []");
}

TEST_F(UpdateAgentSettings, OperationsRunOnTheUpdateServiceAndAreAlerted) {
    const std::string notReached = localized(Msg::UpdateServiceNotReached);
    const struct {
        const char* name;
        long long client, operation;
        const char* clientName;
        bool peer;
        long long serviceCode, messageId;
        GenericFailure expected;
        std::vector<std::string> alerts;
    } cases[] = {
        {"delete on alpha",
         5,
         1,
         "alpha",
         true,
         0,
         0,
         {0, ""},
         {
             "alert 1020 condition 7 user 1",
             "  53000607",
         }},
        {"sync with a message",
         5,
         2,
         "alpha",
         true,
         0,
         Msg::RequiredEntryMissing,
         {0, localized(Msg::RequiredEntryMissing)},
         {
             "alert 1020 condition 7 user 1",
             "  53000608",
         }},
        {"test of the central cache, no name",
         2,
         3,
         "",
         true,
         0,
         0,
         {0, ""},
         {
             "alert 1020 condition 7 user 1",
             "  5300060A",
         }},
        {"information sync",
         5,
         4,
         "alpha",
         true,
         0,
         0,
         {0, ""},
         {
             "alert 1020 condition 7 user 1",
             "  53000609",
         }},
        {"a failed operation is still alerted",
         5,
         2,
         "alpha",
         true,
         7,
         Msg::GUIMSG_GENERIC_FAILURE,
         {1, localized(Msg::GUIMSG_GENERIC_FAILURE)},
         {
             "alert 1020 condition 7 user 1",
             "  53000608",
         }},
        {"a refusal without a message",
         5,
         3,
         "alpha",
         true,
         7,
         0,
         {1, ""},
         {
             "alert 1020 condition 7 user 1",
             "  5300060A",
         }},
        {"no update service",
         5,
         2,
         "alpha",
         false,
         0,
         0,
         {1, notReached},
         {
             "alert 1020 condition 7 user 1",
             "  53000608",
         }},
        {"operation 5", 5, 5, "alpha", true, 0, 0, {1, ""}, {}},
        {"operation 1 beyond 32 bits", 5, (1LL << 32) + 1, "alpha", true, 0, 0, {1, ""}, {}},
        {"neither a name nor client 2", 5, 2, "", true, 0, 0, {1, ""}, {}},
    };
    for (const auto& c : cases) {
        forgetRecords();
        if (c.peer)
            serviceAnswers(c.serviceCode, c.messageId);
        else
            service.on(kAttach, {ClientPeer::single(CKzNetwork::kAttachServiceReplyType, ClientPeer::be32(3) + "no")});
        const size_t before = requestsReceived().size();
        EVGui::SetUpdateAgentInfoReq request = agentRequest(c.client, c.clientName, 0, c.operation);
        agentOf(request).setint64(Agent::option1, 9);
        request.setliststring(EVGui::SetUpdateAgentInfoReqFields::items, {"SP10/a.pkg", "b"});
        EXPECT_EQ(set(request), c.expected) << c.name;
        EXPECT_EQ(recordedAlerts(), c.alerts) << c.name;
        const std::vector<PeerMessage> sent = requestsReceived();
        if (c.alerts.empty() || !c.peer) {
            EXPECT_EQ(sent.size(), before) << c.name;
            continue;
        }
        ASSERT_EQ(sent.size(), before + 1) << c.name;
        UpdatePatches::SoftwareCacheOperation operation;
        ASSERT_EQ(operation.unserialize(sent.back().payload), 0) << sent.back().payload;
        EXPECT_EQ(operation.getint64(Operation::clientId), c.client) << c.name;
        EXPECT_EQ(operation.getint64(Operation::operation), c.operation) << c.name;
        EXPECT_EQ(operation.getstring(Operation::clientName), c.clientName) << c.name;
        EXPECT_EQ(operation.getint64(Operation::option1), 1) << c.name;
        EXPECT_EQ(operation.getint64(Operation::option2), 0) << c.name;
        EXPECT_EQ(operation.getstring(Operation::cachePath), "/cache") << c.name;
        const std::vector<std::string>* items = operation.getliststring(Operation::items, false);
        const std::vector<std::string> handed = items ? *items : std::vector<std::string>();
        const std::vector<std::string> expected =
            c.operation == 1 ? std::vector<std::string>{"SP10/a.pkg", "b"} : std::vector<std::string>();
        EXPECT_EQ(handed, expected) << "only the delete hands over the items: " << c.name;
    }
}

TEST_F(UpdateAgentSettings, ADeleteOfAnItemOutsideTheCacheIsRefusedBeforeAnythingIsSent) {
    serviceAnswers(0);
    for (const char* item : {"/etc/passwd", "..", "SP10/../../x", "a\\..\\b", "C:\\cache", "\\\\server\\share", ""}) {
        EVGui::SetUpdateAgentInfoReq request = agentRequest(5, "alpha", 0, 1);
        request.setliststring(EVGui::SetUpdateAgentInfoReqFields::items, {"fine/x", item});
        EXPECT_EQ(set(request), (GenericFailure{1, localized(Msg::SoftwareCacheItemRefused)})) << item;
    }
    EXPECT_TRUE(service.received().empty());
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EVGui::SetUpdateAgentInfoReq dotted = agentRequest(5, "alpha", 0, 1);
    dotted.setliststring(EVGui::SetUpdateAgentInfoReqFields::items, {"..a/b..", "./c"});
    EXPECT_EQ(set(dotted), (GenericFailure{0, ""}));
}

TEST_F(UpdateAgentSettings, ACallerWhoMayNotManageTheServerChangesNothingAndContactsNobody) {
    serviceAnswers(0);
    EVGui::SetUpdateAgentInfoReq request = agentRequest(5, "alpha", 4);
    agentOf(request).setstring(Agent::swSharePath, "share5");
    associations(request, {{6, 0}}, {});
    const GenericFailure refused = set(request, 10);
    EXPECT_EQ(refused.first, 1);
    EXPECT_NE(refused.second, "");
    EXPECT_EQ(set(agentRequest(5, "alpha", 0, 2), 10).first, 1);
    EXPECT_TRUE(service.received().empty());
    EXPECT_EQ(agentRow(5), "");
    EXPECT_EQ(clientsAgent(6), "");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

TEST_F(UpdateAgentSettings, AnIdThatNamesNoEntityIsRefusedBeforeAnythingIsStoredOrSent) {
    serviceAnswers(0);
    const GenericFailure malformed{1, localized(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)};
    for (const long long id : {-1LL, 4294967295LL, 2147483648LL}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(set(agentRequest(id, "alpha", 1)), malformed);
        EXPECT_EQ(set(agentRequest(id, "alpha", 0, 2)), malformed) << "an operation on the cache";
        for (const bool associated : {true, false}) {
            EVGui::SetUpdateAgentInfoReq request = agentRequest(5, "alpha", 1);
            const Entities entities = {{6, 0}, {id, 0}};
            associations(request, associated ? entities : Entities{}, associated ? Entities{} : entities);
            EXPECT_EQ(set(request), malformed) << (associated ? "associated" : "dissociated");
        }
    }
    EXPECT_TRUE(service.received().empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM PatchUpdateAgentInfo"), 0);
    EXPECT_EQ(clientsAgent(6), "");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// A request takes a password of up to 4,103 characters; the agent's row
// keeps its stored form, sealed, in a column of 510: the longest password a
// store keeps is shorter. An operation hands the request's longest on.
TEST_F(UpdateAgentSettings, APasswordLongerThanTheRowTakesIsRefusedNeverCut) {
    serviceAnswers(0);
    const std::string wideStoredForm = "The password's stored form is longer than 510 characters.";
    const struct {
        const char* name;
        long long operation;
        size_t length;
        GenericFailure answer;
        size_t storedLength;  // of the row's password; 0 for no row
    } cases[] = {
        {"the longest password a row keeps", 0, 353, {0, ""}, 509},
        {"one more character", 0, 354, {1, wideStoredForm}, 0},
        {"the longest password of a request", 0, 4103, {1, wideStoredForm}, 0},
        {"a password longer than a request takes", 0, 4104, {1, localized(Msg::UpdateAgentPasswordTooLong)}, 0},
        {"the longest password of a request, to an operation", 3, 4103, {0, ""}, 0},
        {"a password longer than a request takes, to an operation",
         3,
         4104,
         {1, localized(Msg::UpdateAgentPasswordTooLong)},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM PatchUpdateAgentInfo");
        const size_t sentBefore = requestsReceived().size();
        EVGui::SetUpdateAgentInfoReq request = agentRequest(5, "alpha", 1, c.operation);
        const std::string password(c.length, 'p');
        account(request, "u", password);
        EXPECT_EQ(set(request), c.answer);
        const std::vector<std::string> stored = column("SELECT passwd FROM PatchUpdateAgentInfo");
        EXPECT_EQ(stored.size(), c.storedLength == 0 ? 0u : 1u);
        if (!stored.empty()) {
            EXPECT_EQ(stored[0].size(), c.storedLength);
            EXPECT_EQ(openPassword(stored[0]), password);
        }
        const std::vector<PeerMessage> sent = requestsReceived();
        ASSERT_EQ(sent.size(), sentBefore + (c.operation != 0 && c.answer.first == 0 ? 1 : 0));
        if (sent.size() == sentBefore) continue;
        UpdatePatches::SoftwareCacheOperation operation;
        ASSERT_EQ(operation.unserialize(sent.back().payload), 0);
        EXPECT_EQ(openPassword(operation.getObjectAccessor<Common::UserPassword>(true, Operation::credentials)
                                   ->getpstringobjectByRef(Common::UserPasswordFields::password)
                                   .value),
                  password);
    }
}

// The texts of the agent's row are held to its columns (510 characters):
// a longer one is refused before the share is asked for or a row written.
TEST_F(UpdateAgentSettings, ATextLongerThanItsColumnIsRefusedBeforeAnythingIsStoredOrSent) {
    serviceAnswers(0);
    const std::string longest(510, 'x'), tooLong(511, 'x');
    const auto withTexts = [](const std::string& cachePath, const std::string& user, const std::string& share) {
        EVGui::SetUpdateAgentInfoReq request = agentRequest(5, "alpha", 5);
        agentOf(request).setstring(Agent::cachePath, cachePath);
        agentOf(request).setstring(Agent::swSharePath, share);
        account(request, user, "secret");
        return request;
    };
    const struct {
        const char* name;
        EVGui::SetUpdateAgentInfoReq request;
        std::string text;
    } cases[] = {
        {"a cache path", withTexts(tooLong, "u", "share5"), "The cache path is longer than 510 characters."},
        {"a user name", withTexts("/cache", tooLong, "share5"), "The user name is longer than 510 characters."},
        {"a share name", withTexts("/cache", "u", tooLong), "The share name is longer than 510 characters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GenericFailure answer;
        const RowChanges changes = changesBy([&] { answer = set(c.request); });
        EXPECT_EQ(answer, (GenericFailure{1, c.text}));
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
    EXPECT_TRUE(service.received().empty());
    EXPECT_EQ(set(withTexts(longest, longest, "")), (GenericFailure{0, ""}));
    EXPECT_EQ(column("SELECT cachePath || ' ' || username FROM PatchUpdateAgentInfo"),
              std::vector<std::string>{longest + " " + longest});
}

// The update library's and the settings' members beneath the request.
TEST_F(UpdateAgentSettings, TheMembersBeneathStoreWhatTheirReadersRead) {
    sql("INSERT INTO PatchUpdateAgentInfo (id, clientId, isDeleted, inSyncWithOQ, packageStatus) VALUES "
        "(4, 5, 0, 1, 1), (8, 6, 1, 1, 1)");
    EXPECT_EQ(ClientProperties(6).setUpdateCacheAgentId(4), 0);
    EXPECT_EQ(ClientProperties(5).setUpdateCacheAgentId(4), 0);
    GetClientsForUA clients(nullptr);
    clients.setValues(4);
    std::vector<int> served;
    int count = 0;
    while (getNextRow(&clients, &count, -1, 0) == 0) served.push_back(clients.getDataPtr()->oclientId);
    EXPECT_EQ(served, (std::vector<int>{5, 6})) << "the clients' agent is what GetClientsForUA reads";
    CKZPatchesUpdateDBServer updates;
    EXPECT_EQ(updates.SetUpdateAgentCacheStatus(5, 0, 3, true, false), 0);
    EXPECT_EQ(updates.SetUpdateAgentCacheStatus(6, 0, 3, true, true), 0);
    EXPECT_EQ(column("SELECT inSyncWithOQ || ' ' || packageStatus FROM PatchUpdateAgentInfo ORDER BY id"),
              (std::vector<std::string>{"0 1", "1 1"}))
        << "a deleted agent's row is left alone";
    ClientGroupUpdateAgent group(7);
    EXPECT_EQ(group.getClientGroupId(), 7u);
    EXPECT_EQ(group.setClientGroupUA(4, nullptr), 0);
    EXPECT_EQ(groupsAgent(7), 4);
    EXPECT_EQ(group.setClientGroupUA(0, nullptr), 0);
    EXPECT_EQ(groupsAgent(7), 0);
    settings("[Base]\nsHostName = central.lan\n");
    char host[5120] = {};
    EXPECT_NE(KZPI_Rarazizer().getRarazizeHostName(host, sizeof host), 0);
    EXPECT_STREQ(host, "central.lan");
}

}  // namespace update_agent_settings_test
