/*
 * Checks what a lookup of an instance's properties answers for the private key password of an
 * Oracle Cloud Infrastructure account. A seed function writes the account to instance 31 through
 * its setters, then one fixed lookup message is sent, and the answer, the row changes, the records
 * and the log are compared as a single text. The seed has to run before the first row snapshot, or
 * its own rows would be reported as changes of the lookup. A second test repeats the same lookup
 * with reads denied one after another and matches each run to one of four expected texts.
 */
#include "msg/EVGui.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VendorSettingsFixture.h"
#include "tests/virtualization/EachReadDenied.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace infrastructure_key_password_lookup_test {

using Vs = InstanceTypeVirtualServer;

// Instance 31 of client 5 as an Oracle Cloud Infrastructure account, read
// back by the lookup: its private key password goes out in the form the
// instance stores it (sealed), never in plain text and never into the log.
class KeyPasswordLookupTest : public VendorSettingsFixture {
protected:
    // Names the application by client, type and instance and sets nothing else. The ids must stay
    // in step with the seeds: these write to instance 31, and the expected answers carry clientId
    // 5, appType 106 and instanceId 31.
    static EVGui::GetApplicationPropertyReq lookupRequest() {
        EVGui::GetApplicationPropertyReq r;
        // The pointer leads into r itself, so the ids set through it travel with the request when
        // r is returned.
        auto* appId = r.getObjectAccessor(true, EVGui::GetApplicationPropertyReqFields::appId);
        appId->setint64(EVGui::AppIdFields::clientId, 5);
        appId->setint64(EVGui::AppIdFields::appType, 106);
        appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(kVCenter));
        return r;
    }
    // Builds a new envelope and a new request on each call, so the lookup can be repeated within
    // one test, as the denied reads below need. The caller is put into the envelope before the
    // message is sent with it.
    static XmlAnswer lookup() {
        Envelope env;
        caller(env);
        return callXml("onMsgVirtualServer", lookupRequest(), env);
    }
};

// Stores the account field by field, with a null password meaning that the password setter is not
// called at all. The function returns void because the ASSERT macros leave it with a plain return;
// a failed setter therefore ends this function, and control goes back to the seed that called it.
void account(const char* password) {
    Vs instance(31);
    // The type is stored as 1102, while the expected answers report the instance as vsVendor 19:
    // the stored type and the vendor number in the messages are two different scales.
    ASSERT_EQ(instance.setInstanceType(1102), 0);
    ASSERT_EQ(instance.setOracleCloudInfrastructureTenancyId("tenancy-1"), 0);
    ASSERT_EQ(instance.setOracleCloudInfrastructureUserId("user-2"), 0);
    ASSERT_EQ(instance.setOracleCloudInfrastructureFingerPrint("aa:bb"), 0);
    ASSERT_EQ(instance.setOracleCloudInfrastructurePrivateKeyFileName("/keys/oci.pem"), 0);
    // Skipping the setter is not the same as storing an empty text: no password is written here,
    // and the expected answer still has the password field, empty.
    if (password) {
        // The plain text goes in here; the expected answer shows the sealed marker in its place,
        // so sealing happens on the way into the store and not in the lookup.
        ASSERT_EQ(instance.setOracleCloudInfrastructurePrivateKeyPassword(password), 0);
    }
    ASSERT_EQ(instance.setOracleCloudInfrastructureRegionName("eu-home-1"), 0);
}
// The seeds take no arguments so that they fit the function pointer in PasswordCase.
void withPassword() { account("oci-secret"); }
void withoutPassword() { account(nullptr); }
// A stored value that is no sealed form goes out as it is stored.
void withUnsealedValue() {
    // Seeded without a password first, so the property written next is the one password value the
    // instance has.
    account(nullptr);
    // Written as a bare property under its stored name, past the password setter used in
    // account(). That is how the text reaches the store unsealed, and the expected answer shows it
    // unchanged as legacy-form.
    ASSERT_EQ(Vs(31).setProperty(ApplProperty("OCI Private Key Password", ApplProperty::kText, "legacy-form", 0)), 0);
}

// One state of the stored password and the complete text the lookup must produce for it.
struct PasswordCase {
    const char* name;
    void (*seed)();
    const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PasswordCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const PasswordCase& c, std::ostream* out) { *out << c.name; }

// The three expected texts differ in the privateKeyPassword attribute alone: the sealed marker,
// empty, and legacy-form. The privateKeyPassword_enc attribute is 1 in each, even for the empty
// and the unsealed value, so it does not tell them apart.
const PasswordCase kPasswordCases[] = {
    {"a sealed password", withPassword, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="19" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <oracleCloudInfrastructure tenancyId="tenancy-1" userId="user-2" fingerPrint="aa:bb" privateKeyFile="/keys/oci.pem" homeRegion="eu-home-1" privateKeyPassword="<sealed#1>" privateKeyPassword_enc="1" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)o"},
    {"no password stored: an empty password field", withoutPassword, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="19" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <oracleCloudInfrastructure tenancyId="tenancy-1" userId="user-2" fingerPrint="aa:bb" privateKeyFile="/keys/oci.pem" homeRegion="eu-home-1" privateKeyPassword="" privateKeyPassword_enc="1" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)o"},
    {"a value that is no sealed form, as stored", withUnsealedValue, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="19" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <oracleCloudInfrastructure tenancyId="tenancy-1" userId="user-2" fingerPrint="aa:bb" privateKeyFile="/keys/oci.pem" homeRegion="eu-home-1" privateKeyPassword="legacy-form" privateKeyPassword_enc="1" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)o"},
};

// The parameter is added in this subclass, so the TEST_F below can run on the base fixture without
// one.
class KeyPassword : public KeyPasswordLookupTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(KeyPassword, AnswersTheStoredFormWhole) {
    const PasswordCase& c = GetParam();
    c.seed();
    // Taken after the seed and before the lookup. Together with the second snapshot below it
    // proves that the lookup writes nothing: the expected texts say rows: none.
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = lookup();
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())), c.expected);
}

// The cases run under their index, 0 to 2, in the order of the table; the readable name comes from
// PrintTo.
INSTANTIATE_TEST_SUITE_P(Cases, KeyPassword, ::testing::ValuesIn(kPasswordCases));

// Each read denied in turn: the password comes with the instance's other
// properties, so no run answers the account without it; a denied read of
// the instance or its properties fails the lookup with the database's text.
TEST_F(KeyPasswordLookupTest, AnswersEachDeniedReadWhole) {
    // Seeded once for the whole series of runs. That is enough because a lookup leaves the rows as
    // they are.
    withPassword();
    // The different outcomes, referred to by index below: 0 is the full account, 1 a denied read
    // of the instance name, 2 a failed read of the subclients, 3 a denied read of the instance
    // properties. Unlike the texts above, these end after the records and have no log part.
    const std::vector<const char*> outcomes = {R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="19" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <oracleCloudInfrastructure tenancyId="tenancy-1" userId="user-2" fingerPrint="aa:bb" privateKeyFile="/keys/oci.pem" homeRegion="eu-home-1" privateKeyPassword="<sealed#1>" privateKeyPassword_enc="1" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
)o",
                                               R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="access to APP_InstanceName.id is prohibited" />
rows: none
records: none
)",
                                               R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="reading the subclients of the instance failed" />
rows: none
records: none
)",
                                               R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="access to APP_InstanceProp.id is prohibited" />
rows: none
records: none
)"};
    // The last list gives the outcome of each run in order. The first three denied reads leave the
    // answer complete (0, 0, 0), and the next three fail the lookup in three different ways (1, 2,
    // 3). A read added to or removed from the lookup shifts this list.
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied([] {
                                         const XmlAnswer answer = lookup();
                                         return xmlAnswerText(answer.result, answer.xml);
                                     }),
                                     outcomes, {0, 0, 0, 1, 2, 3});
}

}  // namespace infrastructure_key_password_lookup_test
