// Cloud connectors: the pseudo clients of an instance type that the caller
// may see, and the machines with the instance type's packages offered as
// member servers with the object server they serve.

#include "Db/Proc/AppGetCloudAppsPseudoClients.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/MemberServerTexts.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cloud_connector_candidates_test {

constexpr uint32_t kAdmin = 1, kAlice = 10, kDave = 13;

class CloudConnectorCandidatesTest : public RightsFixture {
protected:
    // Member servers: 5 has both packages 1140 and 730 (alice manages it),
    // 6 is of release 15, 7 reports no release and serves object server 30,
    // 8 is a cloud connector, 9's kind does not read, 10 has package 713 and
    // a parent that is gone, 11's parent does not read; 99's package row
    // has no client.
    void seedServers() {
        seedClient(5, "srv5").release(16);
        seedClient(6, "old6").release(15);
        seedClient(7, "none7");
        seedClient(8, "cc8").release(16);
        seedClient(9, "bad9").release(16);
        seedClient(10, "orphan10").release(17);
        seedClient(11, "badparent11").release(16);
        seedClient(30, "objsrv30").release(16);
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 730, 1), (5, 1140, 1), "
            "(6, 730, 1), (7, 730, 1), (8, 730, 1), (9, 730, 1), (10, 713, 1), (11, 730, 1), (99, 730, 1)");
        ClientProperties(7).setParentObjectServerId(30);
        ClientProperties(8).setCloudConnectorClient(true);
        ClientProperties(9).setProperty(ApplProperty("Cloud Connector Client", ApplProperty::kText, "maybe", 0));
        ClientProperties(10).setParentObjectServerId(77);
        ClientProperties(11).setProperty(ApplProperty("Parent Object Server Id", ApplProperty::kText, "x", 0));
    }
    // Cloud-apps agents (134) by instance: 20 and 21 cloud connectors of
    // types 3 and 5, 22 of type 3 but no cloud connector, 23 (type 3)
    // marked deleted, 24's instance marked deleted, 7 (dave's) of type 3.
    void seedPseudoClients() {
        seedClient(7, "cc7");
        seedClient(20, "cc20");
        seedClient(21, "cc21");
        seedClient(22, "plain22");
        seedClient(23, "deleted23");
        seedClient(24, "cc24");
        sql("INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet) VALUES (7, 134, 107, 1), "
            "(20, 134, 120, 1), (20, 134, 120, 2), (21, 134, 121, 1), (22, 134, 122, 1), (23, 134, 123, 1), "
            "(24, 134, 124, 1), (20, 33, 130, 1)");
        const std::pair<int, const char*> types[] = {{107, "3"}, {120, "3"}, {121, "5"}, {122, "3"},
                                                     {123, "3"}, {124, "3"}, {130, "3"}};
        for (const auto& [instance, type] : types)
            sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, 'Cloud Apps Instance Type', 2, ?2, 1, 0)",
                {instance, type});
        for (unsigned long client : {7, 20, 21, 23, 24}) ClientProperties(client).setCloudConnectorClient(true);
        ClientProperties(23).setProperty(ApplProperty("Deleted", ApplProperty::kNumber, "1", 0));
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(124, 'Deleted', 2, '1', 1, 0)");
    }

    static XmlAnswer servers(std::optional<long long> instanceType, uint32_t user = kAdmin) {
        App::CloudConnectorProxyDiscoverReq request;
        if (instanceType) request.setint64(App::CloudConnectorProxyDiscoverReqFields::instanceType, *instanceType);
        Envelope envelope;
        envelope->userId = user;
        return callXml("discoverCloudConnectorServers", request, envelope);
    }
    static std::vector<std::string> listedServers(const XmlAnswer& answer) {
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<App::CloudConnectorProxyDiscoverResp>();
        return memberServerTexts(response.getlistobject<KzEntities::MemberServerEntity>(
            App::CloudConnectorProxyDiscoverRespFields::memberServers, false));
    }

    static XmlAnswer pseudoClients(std::optional<long long> instanceType, uint32_t user, uint32_t headerUser = 0) {
        App::CloudConnectorPseudoDiscoverReq request;
        if (instanceType) request.setint64(App::CloudConnectorPseudoDiscoverReqFields::instanceType, *instanceType);
        if (headerUser) {
            KzEntities::ProcessingInstructionInfo header;
            KzEntities::UserEntity named;
            named.setint64(KzEntities::UserEntityFields::id, headerUser);
            header.setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user, named);
            request.setObjectAccessor(App::CloudConnectorPseudoDiscoverReqFields::header, header);
        }
        Envelope envelope;
        envelope->userId = user;
        return callXml("discoverCloudConnectorPseudoClients", request, envelope);
    }
    static std::vector<std::string> listedPseudoClients(const XmlAnswer& answer) {
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<App::CloudConnectorPseudoDiscoverResp>();
        std::vector<std::string> listed;
        if (auto* clients = response.getlistobject<KzEntities::ClientEntity>(
                App::CloudConnectorPseudoDiscoverRespFields::clients, false))
            for (KzEntities::ClientEntity& client : *clients) listed.push_back(clientText(client));
        return listed;
    }
};

TEST_F(CloudConnectorCandidatesTest, MemberServersByInstanceType) {
    EXPECT_EQ(listedServers(servers(std::nullopt)), std::vector<std::string>{}) << "an empty selection";
    seedServers();
    const struct Case {
        const char* what;
        std::optional<long long> instanceType;
        uint32_t user;
        std::vector<std::string> listed;
    } cases[] = {
        {"none: package 730", std::nullopt, kAdmin, {"5:srv5", "7:none7>30:objsrv30"}},
        {"3: package 1140", 3, kAdmin, {"5:srv5"}},
        {"5: both packages, a row each", 5, kAdmin, {"5:srv5", "5:srv5", "7:none7>30:objsrv30"}},
        {"25 as 5", 25, kAdmin, {"5:srv5", "5:srv5", "7:none7>30:objsrv30"}},
        {"8: package 713, its parent gone", 8, kAdmin, {"10:orphan10"}},
        {"another type: package 730", 99, kAdmin, {"5:srv5", "7:none7>30:objsrv30"}},
        {"a user who manages client 5 only", 5, kAlice, {"5:srv5", "5:srv5"}},
        {"user 0 manages nothing", 5, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(listedServers(servers(c.instanceType, c.user)), c.listed) << c.what;
}

// Package rows that cannot be read, as the statement starts or from the
// third on, answer the failure, never the rows read before it.
TEST_F(CloudConnectorCandidatesTest, PackageRowsThatCannotBeReadAnswerTheFailure) {
    seedServers();
    for (const long long failingFrom : {FailingRead::kNoTable, 3LL}) {
        FailingRead broken("simInstalledPackages", failingFrom);
        EvLogCapture log;
        const XmlAnswer answer = servers(5);
        EXPECT_EQ(answer.result, 1) << failingFrom;
        EXPECT_EQ(answer.failure(), (GenericFailure{1, EvEvent().evPrintf(Msg::PackageRowsNotRead)})) << failingFrom;
        EXPECT_TRUE(log.contains("Failed to get package Table . Error [")) << failingFrom;
    }
}

TEST_F(CloudConnectorCandidatesTest, PseudoClientsTheCallerMaySee) {
    seedPseudoClients();
    const struct Case {
        const char* what;
        std::optional<long long> instanceType;
        uint32_t user, headerUser;
        std::vector<std::string> listed;
        GenericFailure failure;  // code 0: listed
    } cases[] = {
        {"type 3", 3, kAdmin, 0, {"7:cc7", "20:cc20"}, {0, ""}},
        {"type 5", 5, kAdmin, 0, {"21:cc21"}, {0, ""}},
        {"type 8: none", 8, kAdmin, 0, {}, {0, ""}},
        {"a user who sees client 7 only", 3, kDave, 0, {"7:cc7"}, {0, ""}},
        {"no instance type", std::nullopt, kAdmin, 0, {}, {1, ""}},
        {"no user", 3, 0, 0, {}, {1, ""}},
        {"a header user never used", 3, 0, kAdmin, {}, {1, ""}},
    };
    for (const Case& c : cases) {
        const XmlAnswer answer = pseudoClients(c.instanceType, c.user, c.headerUser);
        if (c.failure.first != 0) {
            EXPECT_EQ(answer.result, 1) << c.what;
            EXPECT_EQ(answer.failure(), c.failure) << c.what;
            continue;
        }
        EXPECT_EQ(listedPseudoClients(answer), c.listed) << c.what;
    }
}

// The flags the discovery passes leave out the clients and the cloud-apps
// instances marked deleted; without them the procedure lists those too.
TEST_F(CloudConnectorCandidatesTest, TheFlagsLeaveOutWhatIsMarkedDeleted) {
    seedPseudoClients();
    const struct Case {
        long long flags;
        std::vector<int> clients;
    } cases[] = {
        {0x280000, {7, 20, 22}},
        {0x80000, {7, 20, 22, 24}},
        {0x200000, {7, 20, 22, 23}},
        {0, {7, 20, 22, 23, 24}},
    };
    for (const Case& c : cases) {
        AppGetCloudAppsPseudoClients procedure(nullptr);
        procedure.setValues(3, static_cast<int>(kAdmin), c.flags);
        std::vector<int> clients;
        int rc = 0;
        while ((rc = getNextRow(&procedure, nullptr, 0, 0)) == 0) clients.push_back(procedure.getDataPtr()->Client_id);
        EXPECT_EQ(rc, 100) << c.flags;
        EXPECT_EQ(clients, c.clients) << c.flags;
    }
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(122, 'Cloud Apps Instance Type', 2, 'three', 1, 0)");
    AppGetCloudAppsPseudoClients procedure(nullptr);
    procedure.setValues(3, static_cast<int>(kAdmin), 0x280000);
    EXPECT_NE(getNextRow(&procedure, nullptr, 0, 0), 0) << "a stored type that is no number fails the call";
}

// A procedure that fails answers the failure, not an empty or shorter list.
TEST_F(CloudConnectorCandidatesTest, AFailedProcedureAnswersTheFailure) {
    seedPseudoClients();
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(122, 'Cloud Apps Instance Type', 2, 'three', 1, 0)");
    const XmlAnswer answer = pseudoClients(3, kAdmin);
    EXPECT_EQ(answer.result, 1) << answer.xml;
    EXPECT_EQ(answer.failure(), (GenericFailure{1, EvEvent().evPrintf(Msg::GUIMSG_DBERROR)}));
}

TEST_F(CloudConnectorCandidatesTest, TheClientsKind) {
    seedServers();
    const struct Case {
        unsigned long client;
        int status;
        bool flag;
    } cases[] = {
        {5, kEntityOk, false}, {8, kEntityOk, true}, {9, kEntityBadValue, false}, {99, kEntityNotFound, false}};
    for (const Case& c : cases) {
        bool flag = false;
        EXPECT_EQ(KZClient(c.client).isCloudConnectorClient(flag), c.status) << c.client;
        EXPECT_EQ(flag, c.flag) << c.client;
    }
}

}  // namespace cloud_connector_candidates_test
