// The log-monitoring analytics clouds: their nodes, and a new cloud with its
// nodes.

#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <string>
#include <vector>

namespace log_monitoring_clouds_test {

namespace Client = KzEntities::ClientEntityFields;

constexpr uint32_t kAdmin = 1, kNobody = 16;

class LogMonitoringClouds : public SearchCloudFixture {
protected:
    static long long addLogCloud(const std::string& name, const std::list<unsigned long>& nodes) {
        return addCloud(name, nodes, false, ContentIndexEngine::kLogMonitoringKind);
    }

    // "client cloud" of the listed nodes.
    static std::vector<std::string> nodes(uint32_t user = kAdmin) {
        Envelope envelope;
        envelope.console(user);
        XmlAnswer answer = callXml("getLMEnabledNodes", EVGui::GetLMCloudNodeReq(), envelope);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<EVGui::GetLMCloudNodeResp>();
        std::vector<std::string> listed;
        if (auto* list =
                response.getlistobject<KzEntities::ClientEntity>(EVGui::GetLMCloudNodeRespFields::nodes, false))
            for (KzEntities::ClientEntity& node : *list)
                listed.push_back(std::to_string(node.getint64(Client::clientId)) + " " +
                                 node.getstring(Client::clientName));
        return listed;
    }

    static XmlAnswer create(const std::string& name, const std::vector<long long>& clients, uint32_t user = kAdmin) {
        EVGui::LMCreateCloudReq request;
        request.setstring(EVGui::LMCreateCloudReqFields::cloudName, name);
        std::vector<KzEntities::ClientEntity> entities;
        for (long long id : clients) {
            KzEntities::ClientEntity entity;
            entity.setint64(Client::clientId, id);
            entities.push_back(entity);
        }
        if (!clients.empty()) request.setlistobject(EVGui::LMCreateCloudReqFields::nodes, entities);
        Envelope envelope;
        envelope.console(user);
        return callXml("createLMAnalyticsCloud", request, envelope);
    }

    static std::vector<std::string> clouds() {
        return column(
            "SELECT stringVal FROM APP_ComponentProp WHERE componentType = 1 AND propertyTypeId = 1 AND "
            "modified = 0 ORDER BY id");
    }
};

TEST_F(LogMonitoringClouds, NodesCarryTheNameOfTheirCloudInReadingOrder) {
    addLogCloud("A", {7, 8});
    addCloud("Plain", {9});
    addLogCloud("B", {21, 22});
    EXPECT_EQ(nodes(), (std::vector<std::string>{"7 A", "8 A", "21 B", "22 B"}));
}

TEST_F(LogMonitoringClouds, CloudWhoseMarkIsNoLongerCurrentIsNotListed) {
    const long long a = addLogCloud("A", {7});
    addLogCloud("B", {8});
    sql("UPDATE APP_ComponentProp SET modified = 1 WHERE componentId = ?1 AND propertyTypeId = 1014", {a});
    EXPECT_EQ(nodes(), (std::vector<std::string>{"8 B"}));
}

TEST_F(LogMonitoringClouds, NodeThatLeftItsCloudIsNotListed) {
    const long long a = addLogCloud("A", {7, 8});
    ContentIndexEngine engine(static_cast<unsigned long long>(a));
    std::string error;
    ASSERT_EQ(engine.delCloudClient(7, error, nullptr), 0) << error;
    EXPECT_EQ(nodes(), (std::vector<std::string>{"8 A"}));
}

TEST_F(LogMonitoringClouds, NodesThatCannotBeReadAnswerTheFailure) {
    addLogCloud("A", {7});
    sql("ALTER TABLE APP_ComponentProp RENAME TO ComponentRows");
    Envelope envelope;
    envelope.console(kAdmin);
    XmlAnswer answer = callXml("getLMEnabledNodes", EVGui::GetLMCloudNodeReq(), envelope);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "Failed to get Log Monitoring Analytics node."}));
}

TEST_F(LogMonitoringClouds, CreatedCloudsNodesAreListed) {
    struct Case {
        std::string name;
        std::vector<long long> clients;
        long result;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"Logs", {7, 8}, 0, {"7 Logs", "8 Logs"}},
        {"Empty", {}, 0, {"7 Logs", "8 Logs"}},
        // A client without a client row refuses the assignment: the cloud stays.
        {"Broken", {9, 99}, 0, {"7 Logs", "8 Logs"}},
    };
    for (const Case& c : cases) {
        const XmlAnswer answer = create(c.name, c.clients);
        if (c.name == "Broken") {
            EXPECT_NE(answer.result, 0);
            EXPECT_EQ(answer.failure().first, answer.result);
            EXPECT_EQ(answer.failure().second, "");
        } else {
            EXPECT_EQ(answer.result, c.result) << c.name;
            EXPECT_EQ(answer.failure(), (GenericFailure{0, ""})) << c.name;
        }
        EXPECT_EQ(nodes(), c.listed) << c.name;
    }
    EXPECT_EQ(clouds(), (std::vector<std::string>{"Logs", "Empty", "Broken"}));
    EXPECT_EQ(column("SELECT count(*) FROM APP_ComponentProp WHERE propertyTypeId = 1014 AND stringVal = 'LM 1.0'"),
              (std::vector<std::string>{"3"}));
}

TEST_F(LogMonitoringClouds, NameInUseIsNotCreated) {
    addLogCloud("Logs", {});
    const XmlAnswer answer = create("logs", {7});
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "Failed to create Log Monitoring Analytics cloud."}));
    EXPECT_EQ(clouds(), (std::vector<std::string>{"Logs"}));
}

TEST_F(LogMonitoringClouds, CallerWithoutTheCapabilitySeesNothingAndCreatesNothing) {
    addLogCloud("A", {7});
    EXPECT_TRUE(nodes(kNobody).empty());
    const XmlAnswer answer = create("Logs", {8}, kNobody);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.failure().first, 1);
    EXPECT_FALSE(answer.failure().second.empty());
    EXPECT_EQ(clouds(), (std::vector<std::string>{"A"}));
}

}  // namespace log_monitoring_clouds_test
