#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/services/KZMMCloudVMInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/ProvisioningFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace client_group_cloud_power_test {

namespace Info = App::CloudVMPowerManagementInfoFields;

// Client group 3 holds the media servers alpha (5) and beta (6); beta is the
// cloud controller whose only proxy is alpha; the media-management service
// is a scripted peer that accepts every registry update.
class ClientGroupCloudPower : public ProvisioningFixture {
protected:
    void SetUp() override {
        ProvisioningFixture::SetUp();
        App::RegisterSubsystem();
        seedClientGroup(3, "cloud-group");
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (3, 5), (3, 6)");
        sql("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled) VALUES (5, 1, 1), (6, 1, 1)");
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(32, 'VS Member Servers', 1, '<App_MemberServers><servers><entity clientId=\"5\"/></servers>"
            "</App_MemberServers>', 0, 0)");
        media.on(KZMMCloudVMInfo::kPowerManagementRegistry,
                 {ClientPeer::single(KZMMCloudVMInfo::kPowerManagementRegistry + 1, ClientPeer::be32(0))});
        media.publish(KZMMCloudVMInfo::kServiceHost, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ProvisioningFixture::TearDown();
    }

    // Power management on for group 3 with beta as its controller; `proxyRule`
    // 0 switches the proxy rule off, none leaves the switch out.
    static EVGui::SetClientGroupCloudVMManagementInfoReq powerOn(std::optional<int> proxyRule) {
        App::CloudVMPowerManagementInfo info;
        info.setint64(Info::enabled, 1);
        KzEntities::ClientEntity controller;
        controller.setint64(KzEntities::ClientEntityFields::clientId, 6);
        controller.setstring(KzEntities::ClientEntityFields::clientName, "beta");
        info.setObjectAccessor(Info::virtualClient, controller);
        if (proxyRule) info.setint64(Info::proxyRule, *proxyRule);
        EVGui::SetClientGroupCloudVMManagementInfoReq request;
        request.setint64(EVGui::SetClientGroupCloudVMManagementInfoReqFields::clientGroupId, 3);
        request.setObjectAccessor(EVGui::SetClientGroupCloudVMManagementInfoReqFields::info, info);
        return request;
    }

    ClientPeer media;
};

// The answer, the tables a run leaves changed (the properties stay stored
// when the media-management procedure fails after their commit) and the
// registry update sent, each run on a fresh copy of the world as the case
// leaves it.
TEST_F(ClientGroupCloudPower, TheControllersProxiesAndTheProceduresAnswer) {
    const std::vector<std::string> propertiesOnly{"APP_ComponentProp"},
        propertiesAndHosts{"APP_ComponentProp", "MMHost", "MMPowerMgmtHost"},
        stored{"APP_ComponentProp", "EvGuiAuditParams", "EvGuiAudits", "MMHost", "MMPowerMgmtHost"};
    const auto nothing = [] {};
    // The add procedure answering a result code of 5, or failing to run.
    std::optional<ReplacedProcedure> failing;
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::optional<int> proxyRule;
        GenericFailure answer;
        std::vector<std::string> changed;
        std::vector<std::string> updates;
    } cases[] = {
        {"the controller's only proxy power managed",
         [] { sql("INSERT INTO MMPowerMgmtHost (HostId, isEnabled, ClientGroupId) VALUES (5, 1, 0)"); },
         std::nullopt,
         {-1, "Selected Cloud Controller should have at least one non power managed proxy."},
         {},
         {}},
        {"the proxy rule switched off",
         nothing,
         0,
         {0, ""},
         stored,
         {ClientPeer::be32(1) + ClientPeer::be32(6) + ClientPeer::be32(0)}},
        {"a media server that another group manages",
         [] {
             seedClientGroup(4, "other-group");
             sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (4, 6)");
             sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, "
                 "created, modified) VALUES (8, 4, 3501, 7, 1, 0, 0)");
         },
         0,
         {0x23000D87,
          "Power management configuration at client group level was not applied on certain Brankels. Please check "
          "logs for further details."},
         propertiesAndHosts,
         {}},
        {"the add procedure answering a failure",
         [&] {
             failing.emplace("MMOnAddClientGrpPowerMgmt", [](ProcedureCall& call, std::string* error) {
                 App::SetClientGroupCloudVMManagementInfoResp result;
                 result.setint64(App::SetClientGroupCloudVMManagementInfoRespFields::result, 5);
                 return call.answerXml(result, "MMOnAddClientGrpPowerMgmt", error);
             });
         },
         0,
         {0x23000D88, "Power management re-configuration failed on associated brankels"},
         propertiesOnly,
         {}},
        {"the add procedure failing to run",
         [&] {
             failing.emplace("MMOnAddClientGrpPowerMgmt", [](ProcedureCall&, std::string* error) {
                 *error = "the brankels cannot be read";
                 return 17;
             });
         },
         0,
         {0x230006EC, "DB error: please refer to logs for more details."},
         propertiesOnly,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const size_t sent = media.received().size();
        XmlAnswer answer;
        RequestFaults run([&] {
            answer = call("onMsgSetClientGroupCloudVMManagementInfoReq", powerOn(c.proxyRule));
            return answer.result != 0;
        });
        const RequestRun whole = run.whole();
        EXPECT_EQ(evGuiFailure(answer), c.answer);
        EXPECT_EQ(whole.failed, c.answer.first != 0);
        EXPECT_EQ(whole.changes.tables(), c.changed) << whole.changes.describe();
        const std::vector<PeerMessage> received = media.received();
        std::vector<std::string> updates;
        for (size_t i = sent; i < received.size(); ++i) updates.push_back(received[i].payload);
        EXPECT_EQ(updates, c.updates);
    }
}

// A new controller is audited with the one it replaces.
TEST_F(ClientGroupCloudPower, AChangedControllerIsAuditedWithTheOneItReplaces) {
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, created, "
        "modified) VALUES (8, 3, 3502, 7, 5, 0, 0)");
    EXPECT_EQ(evGuiFailure(call("onMsgSetClientGroupCloudVMManagementInfoReq", powerOn(0))), (GenericFailure{0, ""}));
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{"5400015D user 1 entity 28:3", "  550005F1 0 0 0x550005F1",
                                                          "  550005F2 0 0 0x550005F2 (alpha, beta)"}));
}

}  // namespace client_group_cloud_power_test
