#include "platform/settings/KZGlobalParam.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/ProvisioningFixture.h"
#include "tests/virtualization/EachReadDenied.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm_provisioning_requests_test {

using Names = std::vector<std::string>;

class VmProvisioningRequests : public ProvisioningFixture {
protected:
    // The networks the answer lists for `hosts`.
    Names networks(const std::vector<int64_t>& hosts) {
        VQMServer::HostNetworkReq request;
        namespace Q = VQMServer::HostNetworkReqFields;
        request.setlistint64(hosts, Q::hostIds.pos, Q::hostIds.num, Q::hostIds.classKey, Q::hostIds.fieldKey);
        const XmlAnswer answer = call("onMsgGetHostNetworkReq", request);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<VQMServer::HostNetworkResp>();
        namespace R = VQMServer::HostNetworkRespFields;
        const auto* names =
            response.getliststring(R::networks.pos, R::networks.num, R::networks.classKey, R::networks.fieldKey, false);
        return names ? *names : Names{};
    }

    XmlAnswer storeTemplates(int64_t dataCenter, const Names& names, uint32_t user = kAdmin) {
        Jov::SetTemplateListReq request;
        request.setint64(Jov::SetTemplateListReqFields::dataCenterId, dataCenter);
        std::vector<Jov::ProvisioningItem> templates(names.size());
        for (size_t i = 0; i < names.size(); ++i) templates[i].setstring(Jov::ProvisioningItemFields::name, names[i]);
        request.setlistobject(Jov::SetTemplateListReqFields::templates, templates);
        return call("onMsgSetVMTemplateListReq", request, user);
    }

    static long long templates(int64_t dataCenter) {
        return number("SELECT count(*) FROM App_VMTemplate WHERE vDataCenterId = ?1", {DbValue(dataCenter)});
    }
};

TEST_F(VmProvisioningRequests, HostNetworksAreTheSortedIntersectionOverCurrentHosts) {
    const struct {
        std::vector<int64_t> hosts;
        Names common;
    } cases[] = {
        {{11, 12}, {"lan-b"}},
        {{11}, {"lan-a", "lan-b"}},
        {{11, 13}, {"lan-a", "lan-b"}},  // a removed host changes nothing
        {{11, 99}, {"lan-a", "lan-b"}},  // nor one never stored
        {{}, {}},
        {{14, 11}, {}},  // the first host has no networks
    };
    for (const auto& c : cases) EXPECT_EQ(networks(c.hosts), c.common) << c.hosts.size();
}

TEST_F(VmProvisioningRequests, DiscoveryOptionsReadTheTwoSettings) {
    const struct {
        const char* mode;
        const char* createGroup;
        int64_t createField, modeField;
    } cases[] = {{"2", "0", 0, 2}, {"5", "5", 1, 5}, {"x", "1", 1, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(KZGlobalParam().set(VM_CLIENT_DISCOVERY_MODE, c.mode), 0);
        ASSERT_EQ(KZGlobalParam().set(CREATE_ESXSERVER_CLIENTGROUP, c.createGroup), 0);
        envelope->browserSessionId = kOpenSession;
        const XmlAnswer answer = callXmlText("onMsgGetVMDiscoveryOptions", "<Request />", envelope);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<EVGui::GetVMDiscoveryOptionsResp>();
        const auto* options = response.getObjectAccessor<EVGui::VMDiscoveryOptions>(
            false, EVGui::GetVMDiscoveryOptionsRespFields::options);
        ASSERT_NE(options, nullptr) << answer.xml;
        EXPECT_EQ(options->getint64(EVGui::VMDiscoveryOptionsFields::createClientGroup), c.createField) << c.mode;
        EXPECT_EQ(options->getint64(EVGui::VMDiscoveryOptionsFields::discoveryMode), c.modeField) << c.mode;
    }
}

TEST_F(VmProvisioningRequests, DiscoveryOptionsWithoutASettingOrSession) {
    ASSERT_EQ(KZGlobalParam().set(VM_CLIENT_DISCOVERY_MODE, "2"), 0);
    envelope->browserSessionId = kOpenSession;
    const XmlAnswer missing = callXmlText("onMsgGetVMDiscoveryOptions", "<Request />", envelope);
    EXPECT_EQ(missing.result, 0);
    EXPECT_EQ(evGuiFailure(missing), (GenericFailure{1, "Failed to save properties to Halvorn table.\n"}));

    envelope->browserSessionId = kClosedSession;
    const XmlAnswer closed = callXmlText("onMsgGetVMDiscoveryOptions", "<Request />", envelope);
    EXPECT_EQ(closed.result, 0);
    EXPECT_EQ(closed.xml, "<Request />");
}

TEST_F(VmProvisioningRequests, TemplatesAreStoredWholeByTheServersManagers) {
    XmlAnswer stored = storeTemplates(1, {"linux-8", "win2022"});
    EXPECT_EQ(stored.result, 0);
    EXPECT_EQ(stored.failure().first, 0);
    EXPECT_EQ(templates(1), 2);
    EXPECT_EQ(number("SELECT count(*) FROM App_VMTemplate WHERE name = 'win2019'"), 0);  // replaced whole

    // The procedure's own refusal travels in the answer; the read succeeded.
    XmlAnswer unknown = storeTemplates(99, {"orphan"});
    EXPECT_EQ(unknown.result, 0);
    EXPECT_EQ(unknown.failure(), (GenericFailure{1, "Datacenter 99 is not known."}));

    XmlAnswer refused = storeTemplates(1, {}, kAlice);
    EXPECT_EQ(refused.failure().first, -1);
    EXPECT_EQ(templates(1), 2);
}

// The host networks and a template list store, each with its reads denied in
// turn, each run from the same rows: the outcome of each, whole.
TEST_F(VmProvisioningRequests, EachDeniedReadAnswersItsOutcomeWhole) {
    const SavedRows saved;
    const auto networksOf = [this] {
        VQMServer::HostNetworkReq request;
        namespace Q = VQMServer::HostNetworkReqFields;
        request.setlistint64({11, 12}, Q::hostIds.pos, Q::hostIds.num, Q::hostIds.classKey, Q::hostIds.fieldKey);
        const XmlAnswer answer = call("onMsgGetHostNetworkReq", request);
        return xmlAnswerText(answer.result, answer.xml);
    };
    const auto store = [this] {
        const XmlAnswer answer = storeTemplates(1, {"t1", "t2"});
        return xmlAnswerText(answer.result, answer.xml);
    };
    // A host whose rows cannot be read is passed over as one without rows: the other's networks.
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(networksOf),
                                     {
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VQMServer_HostNetworkResp>
  <networks>lan-b</networks>
  <networks>lan-c</networks>
</VQMServer_HostNetworkResp>
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VQMServer_HostNetworkResp>
  <networks>lan-a</networks>
  <networks>lan-b</networks>
</VQMServer_HostNetworkResp>
rows: none
records: none
)o"},
                                     {0, 1});
    // The rights not checked, then the procedure not run: each answers its failure.
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(store, [&] { saved.restore(); }),
                                     {
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)o",
                                         R"o(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="Failed to execute VMP_SetVMTemplates procedure" />
rows: none
records: none
)o"},
                                     {0, 1});
}

}  // namespace vm_provisioning_requests_test
