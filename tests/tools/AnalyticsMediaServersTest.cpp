#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace analytics_media_servers_test {

namespace Request = TMMsg::BrankelListReqFields;

// Media servers on clients 5 (roles 0x3, type 1), 6 (roles 0x1, type 2) and
// 8 (disabled); client 9 is no media server. Client group 30 holds 6.
// Ron (30) sees client 5 only.
class AnalyticsMediaServersTest : public RightsFixture {
protected:
    static constexpr uint32_t kAdmin = 1, kRon = 30;

    void SetUp() override {
        RightsFixture::SetUp();
        TMMsg::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        KZGui::RegisterSubsystem();
        seedClient(5, "ma5").host("ma5.lab");
        seedClient(6, "ma6").host("ma6.lab");
        seedClient(8, "ma8").host("ma8.lab");
        seedClient(9, "fs9").host("fs9.lab");
        sql("INSERT INTO MMHost (ClientId, MmHostType, MmHostEnabled, RolesBitMask) VALUES (5, 1, 1, 3), "
            "(6, 2, 1, 1), (8, 1, 0, 3)");
        seedUser(30, "Ron", "ron");
        sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
            "instanceId, backupsetId) VALUES (30, 0, 1, 2, 0, 5, 0, 0, 0)");
        seedClientGroup(30, "analytics");
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (30, 6)");
    }

    static XmlAnswer ask(uint32_t user, long long hostType, long long roles, long long group) {
        TMMsg::BrankelListReq request;
        if (hostType) request.setint64(Request::hostType, hostType);
        if (roles) request.setint64(Request::roles, roles);
        if (group)
            request.getObjectAccessor<KzEntities::ClientGroupEntity>(true, Request::clientGroup)
                ->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, group);
        Envelope envelope;
        envelope.console(user);
        return callXml("onMsgGetAnalyticsBZ", request, envelope);
    }
    static std::vector<std::string> names(const XmlAnswer& answer) {
        auto response = answer.decode<TMMsg::BrankelListResp>();
        std::vector<std::string> found;
        if (auto* servers =
                response.getlistobject<KzEntities::ClientEntity>(TMMsg::BrankelListRespFields::mediaServers, false))
            for (const auto& server : *servers)
                found.push_back(server.getstring(KzEntities::ClientEntityFields::clientName));
        return found;
    }
};

TEST_F(AnalyticsMediaServersTest, EnabledMediaServersInTheCallersViewMatchingTheRequest) {
    const struct {
        const char* name;
        uint32_t user;
        long long hostType, roles, group;
        std::vector<std::string> servers;
    } cases[] = {
        {"every enabled one", kAdmin, 0, 0, 0, {"ma5", "ma6"}},
        {"by roles", kAdmin, 0, 2, 0, {"ma5"}},
        {"by type", kAdmin, 2, 0, 0, {"ma6"}},
        {"by client group", kAdmin, 0, 0, 30, {"ma6"}},
        {"in the user's view", kRon, 0, 0, 0, {"ma5"}},
        {"none left", kRon, 0, 0, 30, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = ask(c.user, c.hostType, c.roles, c.group);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(names(answer), c.servers);
    }
}

TEST_F(AnalyticsMediaServersTest, FailuresAnswerTheGenericResponseWithTheirCodeAfterTheirLines) {
    const struct {
        const char* name;
        bool failInitialize;
        const char* request;
        const char* dropped;
        long code;
        const char* text;
        const char* line;
    } cases[] = {
        {"message layer", true, "<TMMsg_BrankelListReq />", nullptr, 0xB0001, "XML Message initilization failed",
         "TMMsg::BrankelListReq::Initialize() failed."},
        {"undecodable", false, "<TMMsg_BrankelListReq", nullptr, 0xB0002, "XML Message unserilization failed",
         "TMMsg::BrankelListReq::unserialize() failed."},
        {"database", false, "<TMMsg_BrankelListReq />", "MMHost", -1, "no such table: MMHost",
         "Failed to get Brankel & client list. Error [-1:no such table: MMHost]"},
    };
    Envelope envelope;
    envelope.console(kAdmin);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dropped) sql(std::string("ALTER TABLE ") + c.dropped + " RENAME TO dropped");
        FkMessageTestHooks::failInitialize(c.failInitialize);
        EvLogCapture capture;
        const XmlAnswer answer = callXmlText("onMsgGetAnalyticsBZ", c.request, envelope);
        FkMessageTestHooks::failInitialize(false);
        if (c.dropped) sql(std::string("ALTER TABLE dropped RENAME TO ") + c.dropped);
        EXPECT_EQ(answer.result, c.code);
        EXPECT_EQ(answer.failureAs<KZGui::GenericResp>(), (GenericFailure{c.code, c.text}));
        EXPECT_TRUE(capture.contains(c.line));
        EXPECT_TRUE(capture.contains(std::string("Error fetching brankel list. Error [") + c.text + "]"));
    }
}

}  // namespace analytics_media_servers_test
