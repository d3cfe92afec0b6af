#include "platform/net/MessageInfo.h"
#include "tests/support/Outcome.h"
#include "tests/support/ProvisioningFixture.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace provisioning_lookups_test {

using Names = std::vector<std::string>;

// The names an answer lists, in order.
Names namesIn(const std::string& xml) {
    Names names;
    const std::regex name("name=\"([^\"]*)\"");
    for (std::sregex_iterator it(xml.begin(), xml.end(), name), end; it != end; ++it) names.push_back((*it)[1]);
    return names;
}

// A list request for the entries of `parent`; `claimedUser` above 0 names a user in field 1.
template <class Request>
std::string listRequest(const FkField& parentField, const FkField& userField, int64_t parent, int64_t claimedUser = 0) {
    Request request;
    request.setint64(parentField, parent);
    if (claimedUser > 0) {
        KzEntities::UserEntity user;
        user.setint64(KzEntities::UserEntityFields::id, claimedUser);
        request.setObjectAccessor(userField, user);
    }
    std::string text;
    EXPECT_EQ(request.serialize(text, false), 0);
    return text;
}

#define KZ_LIST_REQUEST(name, ...) \
    listRequest<Jov::name##Req>(Jov::name##ReqFields::parentId, Jov::name##ReqFields::user, __VA_ARGS__)

class ProvisioningLookups : public ProvisioningFixture {
protected:
    XmlAnswer ask(const char* handler, const std::string& request, uint32_t user = kAdmin) {
        envelope->userId = user;
        return callXmlText(handler, request, envelope);
    }
};

TEST_F(ProvisioningLookups, EachListAnswersTheEntriesOfItsEntityThatTheCallerMaySee) {
    const struct {
        const char* name;
        const char* handler;
        std::string request;
        uint32_t user;
        Names entries;
    } cases[] = {
        {"datacenters of an instance",
         "onGetDataCenterListReq",
         KZ_LIST_REQUEST(GetDataCenterList, 31),
         kAdmin,
         {"dc-a"}},
        {"datacenters in alice's view",
         "onGetDataCenterListReq",
         KZ_LIST_REQUEST(GetDataCenterList, 31),
         kAlice,
         {"dc-a"}},
        {"datacenters outside it, whoever field 1 names",
         "onGetDataCenterListReq",
         KZ_LIST_REQUEST(GetDataCenterList, 32, kAdmin),
         kAlice,
         {}},
        {"current hosts of a datacenter",
         "onGetESXServerListReq",
         KZ_LIST_REQUEST(GetESXServerList, 1),
         kAdmin,
         {"esx-1", "esx-2"}},
        {"datastores of a host",
         "onGetDataStoreListReq",
         KZ_LIST_REQUEST(GetDataStoreList, 11),
         kAdmin,
         {"ds-small", "ds-big"}},
        {"templates of a datacenter",
         "onGetVMTemplateListReq",
         KZ_LIST_REQUEST(GetVMTemplateList, 1),
         kAdmin,
         {"win2019"}},
        {"every instance",
         "onMsgGetInstanceListReq",
         KZ_LIST_REQUEST(GetInstanceList, 0),
         kAdmin,
         {"vcenter-a", "vcenter-b"}},
        {"instances in alice's view, field 1 replaced",
         "onMsgGetInstanceListReq",
         KZ_LIST_REQUEST(GetInstanceList, 0, kAdmin),
         kAlice,
         {"vcenter-a"}},
        {"regions of an instance", "onMsgGetRegionListReq", KZ_LIST_REQUEST(GetRegionList, 32), kAdmin, {"eu-west-1"}},
        {"regions outside alice's view", "onMsgGetRegionListReq", KZ_LIST_REQUEST(GetRegionList, 32), kAlice, {}},
        {"zones",
         "onMsgGetAvailabilityZoneListReq",
         KZ_LIST_REQUEST(GetAvailabilityZoneList, 1),
         kAlice,
         {"us-east-1a"}},
        {"instance types",
         "onMsgGetAmazonVMInstanceTypeListReq",
         KZ_LIST_REQUEST(GetAmazonVMInstanceTypeList, 1),
         kAdmin,
         {"t3.micro"}},
        {"security groups",
         "onMsgGetSecurityGroupListReq",
         KZ_LIST_REQUEST(GetSecurityGroupList, 1),
         kAdmin,
         {"default"}},
        {"host networks", "onMsgGetVMHostNetworkReq", KZ_LIST_REQUEST(GetHostNetworkList, 1), kAdmin, {"vpc-1"}},
        {"key pairs", "onMsgGetKeyPairListReq", KZ_LIST_REQUEST(GetKeyPairList, 1), kAdmin, {"deploy"}},
        {"an empty region", "onMsgGetKeyPairListReq", KZ_LIST_REQUEST(GetKeyPairList, 2), kAdmin, {}},
        {"data stores of a storage cluster",
         "onMsgGetLunstedDatastoreReq",
         KZ_LIST_REQUEST(GetLunstedDataStore, 5),
         kAlice,
         {"pool-a", "pool-b"}},
        {"a cluster outside alice's view",
         "onMsgGetLunstedDatastoreReq",
         KZ_LIST_REQUEST(GetLunstedDataStore, 6),
         kAlice,
         {}},
    };
    for (const auto& c : cases) {
        const XmlAnswer answer = ask(c.handler, c.request, c.user);
        EXPECT_EQ(answer.result, 0) << c.name;
        EXPECT_EQ(answer.xml.rfind("<?xml version='1.0' encoding='utf-8' ?>", 0), 0u) << c.name << answer.xml;
        EXPECT_EQ(namesIn(answer.xml), c.entries) << c.name;
        EXPECT_EQ(answer.xml.find("SEALED"), std::string::npos) << c.name;
    }
}

TEST_F(ProvisioningLookups, ChecksAnswerTheirProceduresVerdict) {
    Jov::GetMaxDataStoreDiskSpaceReq space;
    space.setint64(Jov::GetMaxDataStoreDiskSpaceReqFields::hostId, 11);
    auto largest = call("onGetMaxDataStoreDiskSpaceReq", space).decode<Jov::GetMaxDataStoreDiskSpaceResp>();
    EXPECT_EQ(largest.getint64(Jov::GetMaxDataStoreDiskSpaceRespFields::freeSpace), 500);
    EXPECT_EQ(largest.getstring(Jov::GetMaxDataStoreDiskSpaceRespFields::dataStoreName), "ds-big");

    namespace V = Jov::ValidateVMNameFields;
    Jov::ValidateVMName names;
    names.setliststring({"new-vm", "alpha", "bad/name", "new-vm", "ok-2"}, V::vmNames.pos, V::vmNames.num,
                        V::vmNames.classKey, V::vmNames.fieldKey);
    auto verdict = call("onGetValidateVMNameReq", names).decode<Jov::ValidateVMName>();
    EXPECT_EQ(verdict.getint64(V::errorCode), 1);
    const auto* refused = verdict.getliststring(V::refusedNames.pos, V::refusedNames.num, V::refusedNames.classKey,
                                                V::refusedNames.fieldKey, false);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(*refused, (Names{"alpha", "bad/name", "new-vm"}));

    namespace L = Jov::ValidateLiveMountReqFields;
    const struct {
        int64_t host;
        const char* dataStore;
        int64_t code;
    } mounts[] = {{11, "ds-big", 0}, {13, "ds-big", 1}, {11, "ds-missing", 1}};
    for (const auto& m : mounts) {
        Jov::ValidateLiveMountReq mount;
        mount.setstring(L::vmName, "restored");
        mount.setint64(L::hostId, m.host);
        mount.setstring(L::dataStoreName, m.dataStore);
        auto answer = call("onMsgValidateLiveMountReq", mount).decode<Jov::ValidateLiveMountResp>();
        EXPECT_EQ(answer.getint64(Jov::ValidateLiveMountRespFields::errorCode), m.code) << m.host << m.dataStore;
    }
}

TEST_F(ProvisioningLookups, FailuresAnswerInTheirFamilysStyle) {
    // A procedure that fails: the hypervisor tables are gone.
    sql("DROP TABLE APP_VMHost");
    sql("DROP TABLE App_VMDataStore");
    sql("DROP TABLE App_VMAvailabilityZone");
    const XmlAnswer hosts = ask("onGetESXServerListReq", KZ_LIST_REQUEST(GetESXServerList, 1));
    EXPECT_NE(hosts.result, 0);
    EXPECT_NE(hosts.result, 0xB0002);
    EXPECT_TRUE(hosts.xml.empty());
    // A checked answer that is empty does not decode.
    const XmlAnswer stores = ask("onGetDataStoreListReq", KZ_LIST_REQUEST(GetDataStoreList, 11));
    EXPECT_EQ(stores.result, 0xB0002);
    EXPECT_TRUE(stores.xml.empty());
    const XmlAnswer zones = ask("onMsgGetAvailabilityZoneListReq", KZ_LIST_REQUEST(GetAvailabilityZoneList, 1));
    EXPECT_EQ(zones.result, 1);
    EXPECT_EQ(evGuiFailure(zones),
              (GenericFailure{1,
                              "Error returned while getting the Avilability Zone List. Please check VoVizu Log for "
                              "more details"}));

    const XmlAnswer garbled = callXmlText("onGetDataCenterListReq", "<Jov_GetDataCenterListReq", envelope);
    EXPECT_EQ(garbled.result, 0xB0002);
    EXPECT_TRUE(garbled.xml.empty());
    const XmlAnswer garbledCloud = callXmlText("onMsgGetRegionListReq", "<Jov_GetRegionListReq", envelope);
    EXPECT_EQ(garbledCloud.result, 1);
    EXPECT_EQ(evGuiFailure(garbledCloud).first, 1);
}

// The naming tokens are those of every locale (0) and of the caller's: the
// top 16 bits of its request value, never its sequence number below them.
TEST_F(ProvisioningLookups, TheNamingTokensAreThoseOfTheCallersLocale) {
    sql("INSERT INTO App_VMNamingToken (localeId, token, description) VALUES (0, '$CLIENT$', 'client'), "
        "(9, '$OTHER$', 'locale 9'), (41, '$SEQUENCE$', 'locale 41')");
    const struct Case {
        uint16_t locale;
        const char* expected;
    } cases[] = {{0, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<Jov_GetVMPolicyTokenResp>
  <tokens id="1" name="$CLIENT$" detail="client" />
</Jov_GetVMPolicyTokenResp>
rows: none
records: none
)"},
                 {9, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<Jov_GetVMPolicyTokenResp>
  <tokens id="1" name="$CLIENT$" detail="client" />
  <tokens id="2" name="$OTHER$" detail="locale 9" />
</Jov_GetVMPolicyTokenResp>
rows: none
records: none
)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        envelope->setRequestValue(MessageInfo::makeRequestValue(c.locale, 41));
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = ask("onGetVMPolicyTokenReq", "<Request />");
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.expected);
    }
}

#undef KZ_LIST_REQUEST

}  // namespace provisioning_lookups_test
