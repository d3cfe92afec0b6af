#include "catalogue/messages/Tools.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace update_agent_deletion_test {

using Answer = std::pair<long long, std::string>;

std::string localized(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

// Clients 5 alpha and 6 beta are update agents (agent rows 1 and 2); client
// 7 takes its updates from alpha's agent, client 8 from beta's; client group
// 9 from alpha's, group 11 from beta's. Both agents hold a content
// configuration and an appliance record. Cache locks live in tempDir/locks.
class UpdateAgentDeletion : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedClient(5, "alpha").host("alpha");
        seedClient(6, "beta").host("beta");
        seedClient(7, "gamma").host("gamma");
        seedClient(8, "delta").host("delta");
        sql("INSERT INTO PatchUpdateAgentInfo (id, clientId, cachePath, isDeleted) VALUES (1, 5, '/c', 0), "
            "(2, 6, '/d', 0)");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(7, 'UPDATE CACHE AGENT ID', 7, '1', 1, 0), (8, 'UPDATE CACHE AGENT ID', 7, '2', 1, 0)");
        seedClientGroup(9, "g9");
        seedClientGroup(11, "g11");
        sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, created, "
            "modified) VALUES (8, 9, 1300, 10, 1, 1, 0), (8, 11, 1300, 10, 2, 1, 0)");
        sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (30, '11.0.0')");
        sql("INSERT INTO PatchUAContentConfig (clientId, releaseId, contentXml) VALUES (5, 30, '<x/>'), (6, 30, "
            "'<y/>')");
        sql("INSERT INTO PatchApplianceOS (clientId, simOperatingSystemId) VALUES (5, 1), (6, 1)");
        locks = tempDir().file("locks");
        std::filesystem::create_directory(locks);
        settings("[UpdateFlags]\nsCacheLockDirectory = " + locks + "\n");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }
    void settings(const std::string& text) {
        const std::string file = tempDir().file("platform.ini");
        std::ofstream(file) << text;
        KZPlatformInfo::setSettingsFile(file);
    }

    Answer confirm(const std::string& cache) {
        EVGui::DeleteSoftwareCacheConfirmReq request;
        request.getObjectAccessor<KzEntities::ClientEntity>(true, EVGui::DeleteSoftwareCacheConfirmReqFields::client)
            ->setstring(KzEntities::ClientEntityFields::clientName, cache);
        envelope.console(1);
        const XmlAnswer answer = callXml("onMsgConfirmUADeleteReq", request, envelope);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<EVGui::GenericResp>();
        return {response.getint64(EVGui::GenericRespFields::errorCode),
                response.getstring(EVGui::GenericRespFields::errorMessage)};
    }
    Answer retire(const std::vector<std::pair<int, std::string>>& agents, uint32_t user = 1) {
        EVGui::SetDeletedUAsReq request;
        std::vector<EVGui::utf8IdName> list(agents.size());
        for (size_t k = 0; k < agents.size(); ++k) {
            list[k].setint64(EVGui::utf8IdNameFields::id, agents[k].first);
            list[k].setstring(EVGui::utf8IdNameFields::name, agents[k].second);
        }
        if (!list.empty()) request.setlistobject(EVGui::SetDeletedUAsReqFields::agents, list);
        envelope.console(user);
        const XmlAnswer answer = callXml("onMsgSetDeletedUA", request, envelope);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<KZGui::GenericResp>();
        return {response.getint64(KZGui::GenericRespFields::errorCode),
                response.getstring(KZGui::GenericRespFields::errorMessage)};
    }
    // What points at the agent of `client`: its row's deleted mark, then the
    // agent ids of client 7 or 8, group 9 or 11, its content configurations
    // and appliance records.
    static std::string state(int client) {
        const int served = client == 5 ? 7 : 8, group = client == 5 ? 9 : 11;
        const std::string id = std::to_string(client);
        return std::to_string(number("SELECT isDeleted FROM PatchUpdateAgentInfo WHERE clientId = " + id)) + " " +
               column(
                   "SELECT attrVal FROM APP_ClientProp WHERE attrName = 'UPDATE CACHE AGENT ID' AND "
                   "modified = 0 AND componentNameId = ?1",
                   {served})
                   .at(0) +
               " " +
               std::to_string(number("SELECT ifnull(max(longVal), -1) FROM APP_ComponentProp WHERE componentType = 8 "
                                     "AND propertyTypeId = 1300 AND modified = 0 AND componentId = " +
                                     std::to_string(group))) +
               " " + std::to_string(number("SELECT count(*) FROM PatchUAContentConfig WHERE clientId = " + id)) + " " +
               std::to_string(number("SELECT count(*) FROM PatchApplianceOS WHERE clientId = " + id));
    }
    std::vector<std::string> lockFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(locks))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::string locks;
    Envelope envelope;
};

TEST_F(UpdateAgentDeletion, RetiredAgentsPointNowhereAndTheirRowsStay) {
    EXPECT_EQ(state(5), "0 1 1 1 1");
    EXPECT_EQ(state(6), "0 2 2 1 1");
    EXPECT_EQ(retire({{5, "alpha"}, {6, "beta"}}), (Answer{0, ""}));
    EXPECT_EQ(state(5), "1 0 0 0 0");
    EXPECT_EQ(state(6), "1 0 0 0 0");
    EXPECT_EQ(number("SELECT count(*) FROM PatchUpdateAgentInfo"), 2);
}

// Group 12 took its updates from alpha's agent before it moved to beta's: its
// retired row still names alpha's, its live row beta's.
TEST_F(UpdateAgentDeletion, AGroupThatMovedToAnotherAgentKeepsIt) {
    seedClientGroup(12, "g12");
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, created, "
        "modified) VALUES (8, 12, 1300, 10, 1, 1, 5), (8, 12, 1300, 10, 2, 5, 0)");
    EXPECT_EQ(retire({{5, "alpha"}}), (Answer{0, ""}));
    EXPECT_EQ(column("SELECT longVal || '/' || modified FROM APP_ComponentProp WHERE componentId = 12 ORDER BY id", {}),
              (std::vector<std::string>{"1/5", "2/0"}));
    EXPECT_EQ(state(5), "1 0 0 0 0");
}

TEST_F(UpdateAgentDeletion, AFailedMarkStopsAtThatAgentAndKeepsTheEarlierOnes) {
    FailingWrite fault("PatchUpdateAgentInfo", 2);
    EXPECT_EQ(retire({{5, "alpha"}, {6, "beta"}}), (Answer{1, "Failed to delete the update agent [beta]."}));
    EXPECT_EQ(state(5), "1 0 0 0 0");
    EXPECT_EQ(state(6), "0 2 2 1 1");
}

TEST_F(UpdateAgentDeletion, RefusalsAndEmptyListsChangeNothing) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> agents;
        uint32_t user;
        long long code;
        bool securityText;
    };
    const Case cases[] = {
        {"an empty list", {}, 1, 1, false},
        {"a user who may not manage the server", {{5, "alpha"}}, 10, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = retire(c.agents, c.user);
        EXPECT_EQ(answer.first, c.code);
        EXPECT_EQ(answer.second.empty(), !c.securityText);
        EXPECT_EQ(state(5), "0 1 1 1 1");
    }
}

TEST_F(UpdateAgentDeletion, ConfirmationTakesTheLockOnlyForTheCheck) {
    const Answer locked{1, localized(Msg::SoftwareCacheLocked)};
    EXPECT_EQ(confirm("alpha"), (Answer{0, ""}));
    EXPECT_TRUE(lockFiles().empty());

    // An update job holds beta's cache.
    std::string held;
    ASSERT_EQ(CKZPatchesUpdateDBServer().getLockOnRemoteSwCache(QU_LOCK_CACHE_DELETE, "beta", held, 77),
              CKZPatchesUpdateDBServer::kLockTaken);
    EXPECT_EQ(confirm("beta"), locked);
    EXPECT_EQ(lockFiles(), std::vector<std::string>{"lock-2-beta.lock"});
    std::ifstream in(held);
    std::string pid, holder;
    in >> pid >> holder;
    EXPECT_EQ(holder, "77");

    // No folder set: the lock cannot be made.
    settings("");
    EXPECT_EQ(confirm("alpha"), locked);
}

TEST_F(UpdateAgentDeletion, LockNamesStayInTheLockFolder) {
    for (const std::string name : {"../escape", "a/b", "..", "x y"}) {
        SCOPED_TRACE(name);
        std::string path;
        ASSERT_EQ(CKZPatchesUpdateDBServer().getLockOnRemoteSwCache(QU_LOCK_CACHE_DELETE, name, path, 0),
                  CKZPatchesUpdateDBServer::kLockTaken);
        EXPECT_EQ(std::filesystem::path(path).parent_path().string(), locks);
        std::filesystem::remove(path);
    }
    std::string path;
    CKZPatchesUpdateDBServer().getLockOnRemoteSwCache(QU_LOCK_CACHE_DELETE, "../escape", path, 0);
    EXPECT_EQ(std::filesystem::path(path).filename().string(), "lock-2-%2E%2E%2Fescape.lock");
}

}  // namespace update_agent_deletion_test
