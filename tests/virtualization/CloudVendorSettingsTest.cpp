/*
 * Tests the settings that belong to one cloud or container vendor of a virtual server instance,
 * through the same request and lookup that a client uses. A test builds a request with the
 * fixture's helpers, sends it with set, and then compares the stored instance properties, the
 * audits and alerts recorded, and in places the log and the lookup's answer. Rows and records stay
 * in the database from one request to the next within a test, so the order of requests matters,
 * and records are forgotten just before the request being measured. The failure tests make a
 * chosen database write fail and expect that no table has changed.
 */
#include "platform/base/FXString.h"
#include "platform/entity/EntityConstants.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VendorSettingsFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cloud_vendor_settings_test {

namespace F = EVGui::VirtaulServerInstanceInfoFields;
using Request = EVGui::SetApplicationPropertyReq;

// Adds one reader to the fixture. It is protected, not private, because TEST_F turns each test
// body into a class derived from this one, and that class must be able to call it.
class CloudVendorSettingsTest : public VendorSettingsFixture {
protected:
    // Reads the password through a new InstanceTypeVirtualServer and not through the request code,
    // so a test sees what the database holds. With false as the second argument the tests get
    // plain text, such as os-pass.
    static std::string password() {
        std::string plain;
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and does not
        // compile in a function that returns a string. After a failed read the test goes on with
        // whatever plain holds.
        EXPECT_EQ(InstanceTypeVirtualServer(kVCenter).getVirtualServerPassword(plain, false), 0);
        return plain;
    }
};

// Each vendor's settings: stored, recorded, and read back by the lookup
// without their secrets.
TEST_F(CloudVendorSettingsTest, EachVendorsSettingsAreStoredAuditedAndReadBack) {
    // One row of the table: what to send for a vendor and what must come of it. The narrow fields
    // name the detail that broke, while the whole text catches an extra row, record or attribute
    // that no narrow field asks about.
    struct Case {
        const char* vendor;
        // The number sent in the request, which comes back as vsVendor in the lookup. The stored
        // instance type is another number: vendor 5 is stored as 401, vendor 7 as 402 and vendor
        // 19 as 1102.
        int64_t vendorValue;
        // Adds the vendor's own object to a request that already carries the vendor number.
        std::function<void(Request&)> fill;
        // Property names with the exact text their rows must hold. A sealed secret is not listed,
        // because its stored text differs from the one sent.
        std::vector<std::pair<const char*, const char*>> properties;
        // A message id that the alert must carry, in hex without the 0x: 53000572 here is
        // commentMessageId=0x53000572 in the whole text.
        const char* comment;
        // The id of the vendor's own audit parameter, written the same way: 5500046B is the line
        // that reads "Azure settings changed".
        const char* audit;
        const char* shown;  // a value the lookup answers
        const char* whole;  // the set's whole outcome and the lookup's answer
    };
    // The order of the cases is part of what they expect. Row ids go on counting after the rows
    // are deleted, so Azure gets ids 2 to 4, Azure V2 gets 5 to 10 and Oracle Cloud starts at 11.
    // A case put in the middle, or a vendor that writes one more row, shifts the ids in the whole
    // text of the cases after it. Rows are listed in text order, which is why id=10 stands before
    // id=5.
    const Case cases[] = {
        {"Azure",
         5,
         [](Request& r) { account(object(r, F::azure), EVGui::AzureInstanceInfoFields::account, "sub-1", "thumb"); },
         {{"Virtual Server User", "sub-1"}},
         "53000572",
         "5500046B",
         "sub-1",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=2 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=401 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server User attrType=1 attrVal=sub-1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Azure]
  messageId=0x5500046B text=Azure settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [Azure]\nSubscription id changed to []\nSubscription password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Azure
  eventMessageId=0x4A00003F commentMessageId=0x53000572 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000573 argumentType=14 sequence=3
lookup:
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="5" isVirtualCenter="1" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <amazon email="" cloudDiscoveryFlags="0" discoveryAmiList="" />
    <azure>
      <account userName="sub-1" />
    </azure>
    <guestAccount userName="" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
)"},
        {"Azure V2",
         7,
         [](Request& r) {
             namespace Az = EVGui::AzureV2InstanceInfoFields;
             // The helper returns a reference into the request, so the calls below fill r itself
             // and nothing has to be put back.
             FkMessageBase& azure = object(r, F::azureV2);
             // This address has no row of its own: it is stored as the Virtual Server Host, and
             // the lookup answers it twice, as the common hostName and as resourceManagerUrl.
             azure.setstring(Az::resourceManagerUrl, "https://management.azure.com");
             azure.setstring(Az::subscriptionId, "sub-2");
             azure.setstring(Az::tenantId, "tenant-2");
             // The application id and its secret travel as an account, so they land in the Virtual
             // Server User and Virtual Server Password rows, the password sealed.
             account(azure, Az::account, "app-2", "app-secret");
         },
         {{"Virtual Server Host", "https://management.azure.com"},
          {"Azure Subscription Id", "sub-2"},
          {"Azure Tenant Id", "tenant-2"},
          {"Virtual Server User", "app-2"}},
         "53000573",
         "5500046B",
         "tenant-2",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=10 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=402 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=https://management.azure.com created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=31 attrName=Azure Subscription Id attrType=1 attrVal=sub-2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=31 attrName=Azure Tenant Id attrType=1 attrVal=tenant-2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=31 attrName=Virtual Server User attrType=1 attrVal=app-2 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Other hypervisor]
  messageId=0x5500046B text=Azure settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [Other hypervisor]\nSubscription id changed to []\nSubscription password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000572 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000573 argumentType=14 sequence=3
lookup:
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="7" isVirtualCenter="1" vCenterPluginRegistered="0" hostName="https://management.azure.com" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <amazon email="" cloudDiscoveryFlags="0" discoveryAmiList="" />
    <azureV2 resourceManagerUrl="https://management.azure.com" subscriptionId="sub-2" tenantId="tenant-2">
      <account userName="app-2" />
    </azureV2>
    <guestAccount userName="" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
)"},
        {"Oracle Cloud",
         13,
         [](Request& r) {
             // The account uses the same user and password rows as Azure and Docker, and just the
             // identity domain needs a row of its own. The lookup repeats the domain as an
             // attribute of oracleCloud and gives the account without its password.
             FkMessageBase& oracle = object(r, F::oracleCloud);
             account(oracle, EVGui::OracleCloudInstanceInfoFields::account, "oc-user", "oc-pass");
             oracle.setstring(EVGui::OracleCloudInstanceInfoFields::identityDomain, "idcs-1");
         },
         {{"Virtual Server User", "oc-user"}, {"Oracle Cloud Identity Domain", "idcs-1"}},
         "53000139",
         "55000573",
         "idcs-1",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=11 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=1101 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=31 attrName=Virtual Server User attrType=1 attrVal=oc-user created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=31 attrName=Oracle Cloud Identity Domain attrType=1 attrVal=idcs-1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Other hypervisor]
  messageId=0x55000573 text=Oracle Cloud settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [Other hypervisor]\nUser changed to []\nPassword changed\nPassword changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000139 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000139 argumentType=14 sequence=4
lookup:
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="13" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <oracleCloud hostName="" identityDomain="idcs-1">
      <account userName="oc-user" />
    </oracleCloud>
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
)"},
        {"Google Cloud",
         16,
         [](Request& r) {
             namespace G = EVGui::GoogleCloudInstanceInfoFields;
             FkMessageBase& google = object(r, F::googleCloud);
             google.setstring(G::projectId, "project-9");
             google.setstring(G::serviceAccountId, "svc@project-9");
             // For this vendor the account's user name is the path of the key file and its
             // password is the password of that key. That is why a new user name is commented as
             // "P12 file path changed" (53000617) and not as a changed user.
             account(google, G::account, "/keys/p12", "p12-pass");
         },
         {{"Google Cloud Project Id", "project-9"},
          {"Google Cloud Service Account Id", "svc@project-9"},
          {"Virtual Server User", "/keys/p12"}},
         "53000617",
         "550005FB",
         "project-9",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=15 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=1301 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=31 attrName=Google Cloud Project Id attrType=1 attrVal=project-9 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=17 componentNameId=31 attrName=Google Cloud Service Account Id attrType=1 attrVal=svc@project-9 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=18 componentNameId=31 attrName=Virtual Server User attrType=1 attrVal=/keys/p12 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=19 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Other hypervisor]
  messageId=0x550005FB text=Google Cloud settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [Other hypervisor]\nP12 file path changed\nPrivate key password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000617 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000616 argumentType=14 sequence=3
lookup:
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="16" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <googleCloud serviceAccountId="svc@project-9" projectId="project-9">
      <account userName="/keys/p12" />
    </googleCloud>
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
)"},
        {"Alibaba Cloud",
         18,
         [](Request& r) {
             // There is no account here. The secret key has its own row, Alibaba Secret Key, so no
             // Virtual Server User or Password row is expected for this case.
             FkMessageBase& alibaba = object(r, F::alibabaCloud);
             alibaba.setstring(EVGui::AlibabaCloudInstanceInfoFields::accessKey, "LTAI-1");
             // The secret is sent as a protected text, a value with a number beside it, and not as
             // a plain string field. What reaches the row is the sealed form.
             alibaba.setpstringobject(EVGui::AlibabaCloudInstanceInfoFields::secretKey, {"ali-secret", 1});
         },
         {{"Alibaba Access Key", "LTAI-1"}},
         "53000619",
         "5500064B",
         "LTAI-1",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=20 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=1401 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=21 componentNameId=31 attrName=Alibaba Access Key attrType=1 attrVal=LTAI-1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=22 componentNameId=31 attrName=Alibaba Secret Key attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Other hypervisor]
  messageId=0x5500064B text=Alibaba Cloud settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [Other hypervisor]\nSecret key changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000619 argumentType=14 sequence=2
lookup:
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="18" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <alibabaCloud accessKey="LTAI-1" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
)"},
        {"Oracle Cloud Infrastructure",
         19,
         [](Request& r) {
             namespace O = EVGui::OracleCloudInfrastructureInstanceInfoFields;
             // Six settings and no account. Five of them are stored as sent and listed below,
             // while the key password is sealed in its own row.
             FkMessageBase& oci = object(r, F::oracleCloudInfrastructure);
             oci.setstring(O::tenancyId, "ocid1.tenancy");
             oci.setstring(O::userId, "ocid1.user");
             oci.setstring(O::fingerPrint, "aa:bb");
             oci.setstring(O::privateKeyFile, "/keys/oci.pem");
             oci.setstring(O::homeRegion, "eu-frankfurt-1");
             // Filled in last here, yet its row (id=28) comes before the home region's (id=29):
             // the order of the writes is set by the code that stores them, not by the order in
             // which a request is filled.
             oci.setpstringobject(O::privateKeyPassword, {"pem-pass", 1});
         },
         {{"OCI Tenancy Id", "ocid1.tenancy"},
          {"OCI User Id", "ocid1.user"},
          {"OCI Finger Print", "aa:bb"},
          {"OCI Private Key File", "/keys/oci.pem"},
          {"OCI Home Region", "eu-frankfurt-1"}},
         "5300061B",
         "5500064F",
         "eu-frankfurt-1",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=23 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=1102 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=24 componentNameId=31 attrName=OCI Tenancy Id attrType=1 attrVal=ocid1.tenancy created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=25 componentNameId=31 attrName=OCI User Id attrType=1 attrVal=ocid1.user created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=26 componentNameId=31 attrName=OCI Finger Print attrType=1 attrVal=aa:bb created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=27 componentNameId=31 attrName=OCI Private Key File attrType=1 attrVal=/keys/oci.pem created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=28 componentNameId=31 attrName=OCI Private Key Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=29 componentNameId=31 attrName=OCI Home Region attrType=1 attrVal=eu-frankfurt-1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Other hypervisor]
  messageId=0x5500064F text=Oracle Cloud Infrastructure settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [Other hypervisor]\nFingerprint changed\nPrivate key file changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x5300061A argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300061B argumentType=14 sequence=3
lookup:
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="19" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <oracleCloudInfrastructure tenancyId="ocid1.tenancy" userId="ocid1.user" fingerPrint="aa:bb" privateKeyFile="/keys/oci.pem" homeRegion="eu-frankfurt-1" privateKeyPassword="<sealed#1>" privateKeyPassword_enc="1" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
)"},
        {"Docker",
         11,
         [](Request& r) {
             // The lookup gives a Docker account twice, once as the common account and once inside
             // the docker object, both with the user name alone.
             account(object(r, F::docker), EVGui::DockerInstanceInfoFields::account, "dock", "dock-pass");
         },
         {{"Virtual Server User", "dock"}},
         "53000138",
         "55000574",
         "dock",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=30 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=1001 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=31 componentNameId=31 attrName=Virtual Server User attrType=1 attrVal=dock created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=32 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Other hypervisor]
  messageId=0x55000574 text=Docker settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [Other hypervisor]\nUser changed to []\nPassword changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000139 argumentType=14 sequence=3
lookup:
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="11" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="dock" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <docker hostName="">
      <account userName="dock" />
    </docker>
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
)"},
        {"Red Hat OpenShift",
         21,
         [](Request& r) {
             // The request names no Gluster credentials, yet a row for them is expected that holds
             // an empty list. With the type, the user, the password and the token this makes five
             // rows, ids 33 to 37.
             FkMessageBase& openShift = object(r, F::redHatOpenShift);
             account(openShift, EVGui::RedHatOpenShiftFields::account, "kubeadmin", "os-pass");
             openShift.setstring(EVGui::RedHatOpenShiftFields::serviceToken, "token-1");
         },
         {{"Virtual Server User", "kubeadmin"}, {"Red Hat OpenShift Service Token", "token-1"}},
         "53000600",
         "5500069C",
         "kubeadmin",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=33 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=1502 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=34 componentNameId=31 attrName=Virtual Server User attrType=1 attrVal=kubeadmin created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=35 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=36 componentNameId=31 attrName=Red Hat OpenShift Service Token attrType=1 attrVal=token-1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=37 componentNameId=31 attrName=Red Hat OpenShift Gluster Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_RedHatOpenShift glusterCredentials="" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Other hypervisor]
  messageId=0x5500069C text=Red Hat OpenShift settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [Other hypervisor]\nUser changed to []\nPassword changed\nService token changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000139 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000600 argumentType=14 sequence=4
lookup:
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="21" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="kubeadmin" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <redHatOpenShift hostName="" glusterCredentials="">
      <account userName="kubeadmin" />
    </redHatOpenShift>
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
)"},
    };
    // One secret for each case above, in the same order. All of them are searched for in every
    // case, so a secret of an earlier vendor that turns up later is caught as well. A new case
    // needs its secret added here, and the text must be one that does not occur in an answer or a
    // log line for another reason.
    const char* secrets[] = {"thumb",      "app-secret", "oc-pass",   "p12-pass",
                             "ali-secret", "pem-pass",   "dock-pass", "os-pass"};
    for (const Case& c : cases) {
        // Each case starts from an instance without properties. With the rows of the previous
        // vendor still there, shared rows such as Virtual Server User would be changed instead of
        // added, and the alert would no longer start from [Other hypervisor]. The 31 is the
        // instance id seen in the expected answers.
        sql("DELETE FROM APP_InstanceProp WHERE componentNameId = 31");
        // Drops what earlier cases recorded, since comments and auditedIds below would otherwise
        // find an id left by another vendor.
        forgetAuditsAndAlerts();
        Request r = request(c.vendorValue);
        c.fill(r);
        // Created before the request and alive to the end of the loop body, so the lines logged by
        // the lookup are searched for secrets too, not just those of the set.
        EvLogCapture log;
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = set(r);
        // Taken straight after the set and before the lookup, so the difference between the two
        // snapshots belongs to the set alone. The log is left out of this text and is checked line
        // by line further down.
        const std::string outcome =
            outcomeWithoutLogText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        // A refused request ends the whole test here, since the rows and records read below would
        // mean nothing.
        ASSERT_EQ(answer.result, 0) << c.vendor << answer.xml;
        for (const auto& [name, value] : c.properties) EXPECT_EQ(stored(name), value) << c.vendor << " " << name;
        EXPECT_TRUE(has(comments(), c.comment)) << c.vendor;
        EXPECT_TRUE(has(auditedIds(), c.audit)) << c.vendor;
        const std::string shown = lookupText();
        // The lookup's text is not part of the outcome, so it gets its own pass of stable names,
        // which puts marks such as <sealed#1> in place of text that is not fixed.
        const std::string whole = outcome + "lookup:\n" + withStableNames(xmlLines(shown));
        EXPECT_EQ(whole, c.whole) << c.vendor;
        // The value is looked for in the answer as it came, before lines are split or names
        // replaced.
        EXPECT_NE(shown.find(c.shown), std::string::npos) << c.vendor << shown;
        for (const char* secret : secrets) {
            EXPECT_EQ(shown.find(secret), std::string::npos) << c.vendor;
            for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
    // The secrets are kept in their stored form and read back as plain text.
    EXPECT_TRUE(KZPassword::isStoredForm(stored("Virtual Server Password").c_str()));
    // Reads what the last case left behind, since rows are deleted at the start of a case and not
    // at its end. A vendor added after Red Hat OpenShift changes the password expected here.
    EXPECT_EQ(password(), "os-pass");
}

// Secrets equal in plain text to the stored ones are not written again, and
// record nothing.
TEST_F(CloudVendorSettingsTest, UnchangedSecretsWriteNothing) {
    // Each case covers a secret that is kept under a property of its own, so the comparison with
    // the stored text is made in three places: an account password, a secret key and a private key
    // password.
    struct Case {
        const char* vendor;
        int64_t vendorValue;
        std::function<void(Request&)> fill;
        const char* property;
        const char* comment;
    };
    // The three cases send the same text, "same", but to different properties. Rows are not
    // deleted between them, and this works because no case finds its property already filled by an
    // earlier one.
    const Case cases[] = {
        {"Docker password", 11,
         [](Request& r) { account(object(r, F::docker), EVGui::DockerInstanceInfoFields::account, "d", "same"); },
         "Virtual Server Password", "53000139"},
        {"Alibaba secret key", 18,
         [](Request& r) {
             object(r, F::alibabaCloud).setpstringobject(EVGui::AlibabaCloudInstanceInfoFields::secretKey, {"same", 1});
         },
         "Alibaba Secret Key", "53000619"},
        {"Oracle Cloud Infrastructure key password", 19,
         [](Request& r) {
             object(r, F::oracleCloudInfrastructure)
                 .setpstringobject(EVGui::OracleCloudInfrastructureInstanceInfoFields::privateKeyPassword, {"same", 1});
         },
         "OCI Private Key Password", "5300061B"},
    };
    for (const Case& c : cases) {
        // The first request stores the secret and sets the vendor. It records changes of its own,
        // which is why the records are forgotten before the second one is sent.
        Request first = request(c.vendorValue);
        c.fill(first);
        ASSERT_EQ(set(first).result, 0) << c.vendor;
        const std::string sealed = stored(c.property);
        // Makes sure that the value to compare with is a sealed one. Without this, a secret stored
        // in clear text would pass the equality checks below.
        ASSERT_TRUE(KZPassword::isStoredForm(sealed.c_str())) << c.vendor << sealed;
        forgetAuditsAndAlerts();
        // Built anew with the same content, so the secret arrives in plain text again while the
        // row holds it sealed. To see that nothing changed, the two must be compared in plain
        // text.
        Request again = request(c.vendorValue);
        c.fill(again);
        ASSERT_EQ(set(again).result, 0) << c.vendor;
        // Compares the sealed text itself, not the password it stands for. The empty list of
        // comments then shows that the equal secret was not reported as a change either.
        EXPECT_EQ(stored(c.property), sealed) << c.vendor;
        EXPECT_TRUE(comments().empty()) << c.vendor;
        // An absent secret keeps the stored one.
        ASSERT_EQ(set(request(c.vendorValue)).result, 0) << c.vendor;
        EXPECT_EQ(stored(c.property), sealed) << c.vendor;
    }
}

// Azure V2 writes a tenant and an application id that the request leaves
// out as empty; without its object the step does not run.
TEST_F(CloudVendorSettingsTest, AzureV2ClearsWhatTheRequestLeavesOut) {
    namespace Az = EVGui::AzureV2InstanceInfoFields;
    // Stores a tenant and a user first, so that an empty value later in the test can only come
    // from clearing them.
    Request full = request(7);
    object(full, F::azureV2).setstring(Az::tenantId, "tenant");
    // Asks for the same object a second time and adds to it: the tenant set on the line above is
    // still there, as the check below shows.
    account(object(full, F::azureV2), Az::account, "app", nullptr);
    ASSERT_EQ(set(full).result, 0);
    // A hard stop, because the two steps that follow compare against this value.
    ASSERT_EQ(stored("Azure Tenant Id"), "tenant");

    // This request names the vendor but carries no azureV2 object, so both stored values must
    // survive.
    ASSERT_EQ(set(request(7)).result, 0);
    EXPECT_EQ(stored("Azure Tenant Id"), "tenant");
    EXPECT_EQ(stored("Virtual Server User"), "app");

    // Here the object is present with one field. That is enough for the step to run, and what the
    // object does not name is written as empty.
    Request bare = request(7);
    object(bare, F::azureV2).setstring(Az::subscriptionId, "sub");
    ASSERT_EQ(set(bare).result, 0);
    // stored also gives an empty text for a property that was never written, as the refused vCloud
    // tenant below shows. This check therefore depends on the one above that saw the tenant
    // stored.
    EXPECT_EQ(stored("Azure Tenant Id"), "");
    EXPECT_EQ(stored("Virtual Server User"), "");
    EXPECT_EQ(stored("Azure Subscription Id"), "sub");
}

// Sends three requests that build on each other: a full one, one with a new name and an empty key,
// and one without the Kubernetes object. The sealed key taken after the first must be found
// unchanged after the other two.
TEST_F(CloudVendorSettingsTest, KubernetesKeepsItsSecretKeyAndAuditsTheSecretNames) {
    namespace K = EVGui::KubernetesInstanceInfoFields;
    // A null argument leaves its field out of the request, while an empty text is sent as a field
    // with no content. The lambda captures nothing, so the fixture helpers it uses must be
    // callable without a test object.
    auto kubernetes = [](const char* url, const char* name, const char* key) {
        Request r = request(20);
        FkMessageBase& k = object(r, F::kubernetes);
        if (url) k.setstring(K::endpointUrl, url);
        if (name) k.setstring(K::secretName, name);
        if (key) k.setstring(K::secretKey, key);
        return r;
    };
    ASSERT_EQ(set(kubernetes("https://k8s:6443", "old-name", "k8s-key")).result, 0);
    // Kept to compare with after each later request. The sealed text is compared, so the key need
    // not be read back in plain text.
    const std::string sealed = stored(K8sInstance::SECRET_KEY);
    EXPECT_TRUE(KZPassword::isStoredForm(sealed.c_str())) << sealed;
    EXPECT_EQ(stored(K8sInstance::ENDPOINT_URL), "https://k8s:6443");

    // An empty key keeps the stored one, yet counts as a change.
    forgetAuditsAndAlerts();
    // Starts after the first request, which carried the key in clear text. What is searched below
    // is the log of the second request, where the key could come just from the stored value.
    EvLogCapture log;
    // The url is sent unchanged, so the name is the one setting with a new value, and the one that
    // the audit below may describe.
    ASSERT_EQ(set(kubernetes("https://k8s:6443", "new-name", "")).result, 0);
    EXPECT_EQ(stored(K8sInstance::SECRET_KEY), sealed);
    EXPECT_EQ(stored(K8sInstance::SECRET_NAME), "new-name");
    // The full list is compared in order: the operation, the three lines that name the client,
    // agent and instance, and a single change with the old and the new name. A line for the url or
    // one that shows the key would fail it.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "540000E5 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Virtual Server)", "  550000CF 0 0 0x550000CF (vcenter)",
                                    "  550006A3 0 0 Kubernetes secret changed from [old-name] to [new-name]"}));
    // The change is audited but raises no alert, unlike the vendor settings in the first test.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{}));
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find("k8s-key"), std::string::npos);

    // An absent object clears the url, name and type.
    ASSERT_EQ(set(request(20)).result, 0);
    EXPECT_EQ(stored(K8sInstance::ENDPOINT_URL), "");
    EXPECT_EQ(stored(K8sInstance::SECRET_NAME), "");
    EXPECT_EQ(stored(K8sInstance::SECRET_KEY), sealed);
}

// A Gluster entry without a password (3#6 0) takes the password of the
// stored entry of its host and user; the stored list holds no clear text.
TEST_F(CloudVendorSettingsTest, GlusterEntriesKeepTheirStoredPasswords) {
    namespace G = EVGui::RedHatOpenShiftGlusterCredentialsFields;
    // One Gluster node of a request. An empty password means that the entry brings none and may
    // take the stored one.
    struct Entry {
        const char* host;
        const char* user;
        const char* password;
        int64_t number;
    };
    auto openShift = [](const std::vector<Entry>& entries) {
        Request r = request(21);
        std::vector<EVGui::RedHatOpenShiftGlusterCredentials> list;
        for (const Entry& e : entries) {
            // The reference is good until the next emplace_back, which may move the elements, so
            // an entry is filled completely within its own turn of the loop.
            EVGui::RedHatOpenShiftGlusterCredentials& entry = list.emplace_back();
            entry.setstring(G::hostName, e.host);
            entry.setint64(G::number, e.number);
            account(entry, G::account, e.user, e.password);
        }
        // Handed over after the loop, when the list is complete.
        object(r, F::redHatOpenShift).setlistobject(EVGui::RedHatOpenShiftFields::glusterCredentials, list);
        return r;
    };
    // Reads the credentials back from the database: the stored text is parsed as a RedHatOpenShift
    // object, and the passwords are returned in plain text in the order of the list. An entry
    // without a password gives an empty text, so the result has one element for each stored entry
    // and can be compared as a whole.
    auto storedPasswords = []() {
        std::wstring text;
        // EXPECT is used throughout this lambda, since it returns a vector and a gtest ASSERT
        // would not compile in it.
        EXPECT_EQ(InstanceTypeVirtualServer(kVCenter).getRedHatOpenShiftGlusterCredentials(text), 0);
        EVGui::RedHatOpenShift list;
        EXPECT_EQ(list.unserialize(FXString::ToString(text)), 0);
        std::vector<std::string> passwords;
        for (auto& entry : *list.getlistobject<EVGui::RedHatOpenShiftGlusterCredentials>(
                 EVGui::RedHatOpenShiftFields::glusterCredentials, true)) {
            const FkProtectedText& p =
                entry.getObjectAccessor(true, G::account)->getpstringobjectByRef(Common::UserPasswordFields::password);
            std::string plain;
            // An empty password is not sealed, so the two checks on the stored form apply just to
            // entries that have one.
            if (!p.value.empty()) {
                EXPECT_EQ(p.encryptionType, 5);
                EXPECT_TRUE(KZPassword::isStoredForm(p.value.c_str()));
                // The buffer is the length of the sealed text plus 16 bytes of room for the plain
                // text.
                std::vector<char> buffer(p.value.size() + 16);
                // Goes in as the size of the buffer and comes back as the length of the plain
                // text, which the assign below uses. No closing null is needed for that.
                unsigned long capacity = buffer.size();
                // decrypt reports success with a non-zero value, the reverse of the calls around
                // it, which return 0 when they succeed.
                EXPECT_NE(KZPassword().decrypt(p.value.c_str(), buffer.data(), &capacity), 0);
                plain.assign(buffer.data(), capacity);
            }
            passwords.push_back(plain);
        }
        return passwords;
    };
    // Stores two entries for the same user on different hosts, so the next request can tell a
    // match on the host from a match on the user.
    ASSERT_EQ(set(openShift({{"g1", "root", "first", 0}, {"g2", "root", "second", 0}})).result, 0);
    EXPECT_EQ(storedPasswords(), (std::vector<std::string>{"first", "second"}));

    // Four entries without passwords, of which just the first gets one back. It has host g1, user
    // root and number 0, so it takes "first". The second has the same host and user but number 1
    // and stays empty. The third has the right host but the user admin, and the fourth the right
    // user but a host that was not stored. "second" is gone, because the list sent replaces the
    // stored one.
    ASSERT_EQ(
        set(openShift({{"g1", "root", "", 0}, {"g1", "root", "", 1}, {"g2", "admin", "", 0}, {"g3", "root", "", 0}}))
            .result,
        0);
    EXPECT_EQ(storedPasswords(), (std::vector<std::string>{"first", "", "", ""}));

    // An absent list empties the stored one.
    ASSERT_EQ(set(request(21)).result, 0);
    // The helper also expects the stored text to parse, so clearing must leave a valid empty list
    // behind, like the row expected for OpenShift in the first test.
    EXPECT_TRUE(storedPasswords().empty());
}

// A vendor's audit parameter follows a change of a common setting too.
TEST_F(CloudVendorSettingsTest, VendorAuditFollowsACommonChange) {
    Request r = request(11);
    // Sets the host in the common part of the request. No docker object is added, so the vendor's
    // own settings are not named at all.
    info(r).setstring(F::hostName, "docker.lan");
    ASSERT_EQ(set(r).result, 0);
    EXPECT_TRUE(has(auditedIds(), "55000574"));
    forgetAuditsAndAlerts();
    // The same request again changes nothing, so the vendor's parameter must be missing. It
    // follows a change of value, not the mere presence of a field in the request.
    ASSERT_EQ(set(r).result, 0);
    EXPECT_FALSE(has(auditedIds(), "55000574"));
}

// A vCloud instance's vCenters: stored when they change, their difference
// audited under the kind of change.
TEST_F(CloudVendorSettingsTest, VCloudVCentersAreStoredAndAuditedByTheirDifference) {
    // Builds a vCloud request whose vCenters are member servers known by their client ids alone.
    // The nesting is filled from the inside out: each entity, then the list, then the vCenters
    // object inside vCloud.
    auto vCloud = [](std::vector<long> clients) {
        Request r = request(15);
        std::vector<App::MemberServer> list;
        for (long client : clients)
            list.emplace_back()
                .getObjectAccessor(true, App::MemberServerFields::entity)
                ->setint64(KzEntities::GenericEntityFields::clientId, client);
        App::MemberServers servers;
        servers.setlistobject(App::MemberServersFields::servers, list);
        object(r, F::vCloud).setObjectAccessor(App::VCloudInstanceInfoFields::vCenters, servers);
        return r;
    };
    // One request in a series, with the client ids it sends and the full list of audits it must
    // leave.
    struct Case {
        const char* what;
        std::vector<long> clients;
        std::vector<std::string> audits;  // the first request also sets the instance type
    };
    // The cases are steps and must run in this order, because the second one starts from what the
    // first has stored. From nothing to {8} is recorded under 540001DB, and from {8} to {8, 9}
    // under 540001DC. The last line of each audit holds the old and the new list, parted by a bar.
    // The second step has no 540000E5 audit, since the instance type is already set by then.
    const Case cases[] = {
        {"added",
         {8},
         {"540000E5 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)",
          "  550000CE 0 0 0x550000CE (Virtual Server)", "  550000CF 0 0 0x550000CF (vcenter)",
          "  550001B7 0 0 Instance type [Other hypervisor]", "540001DB user 1 entity 0:0",
          "  550000CA 0 0 0x550000CA (alpha)", "  550000CE 0 0 0x550000CE (Virtual Server)",
          "  550000CF 0 0 0x550000CF (vcenter)",
          "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_MemberServers />|<?xml version='1.0' "
          "encoding='UTF-8'?><App_MemberServers><servers><entity clientId=\"8\" /></servers></App_MemberServers>] "
          "0x00000000"}},
        {"changed",
         {8, 9},
         {"540001DC user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)",
          "  550000CE 0 0 0x550000CE (Virtual Server)", "  550000CF 0 0 0x550000CF (vcenter)",
          "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_MemberServers><servers><entity clientId=\"8\" "
          "/></servers></App_MemberServers>|<?xml version='1.0' encoding='UTF-8'?><App_MemberServers><servers><entity "
          "clientId=\"8\" /></servers><servers><entity clientId=\"9\" /></servers></App_MemberServers>] 0x00000000"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the records but leaves the rows, which the next step needs as its old value.
        forgetAuditsAndAlerts();
        ASSERT_EQ(set(vCloud(c.clients)).result, 0);
        std::wstring storedText;
        ASSERT_EQ(InstanceTypeVirtualServer(kVCenter).getVCenterMemberServers(storedText), 0);
        App::MemberServers servers;
        ASSERT_EQ(servers.unserialize(FXString::ToString(storedText)), 0);
        // Compares just the number of servers. Which clients they are is checked by the audit
        // text, where their ids are written out.
        EXPECT_EQ(servers.getlistobject<App::MemberServer>(App::MemberServersFields::servers, true)->size(),
                  c.clients.size());
        EXPECT_EQ(recordedAudits(), c.audits);
    }
}

// vCenters that are not stored are not audited: their write failed, or a
// later step refused the request and rolled it back.
TEST_F(CloudVendorSettingsTest, VCloudVCentersNotStoredAreNotAudited) {
    namespace Admin = EVGui::AdminAccountInfoFields;
    // The same request is used three times: with a failing write, with an addition that gets it
    // refused, and as it is. The last run shows that the first two failed for the reasons given to
    // them and left nothing behind.
    Request r = request(15);
    std::vector<App::MemberServer> list(1);
    list[0]
        .getObjectAccessor(true, App::MemberServerFields::entity)
        ->setint64(KzEntities::GenericEntityFields::clientId, 8);
    App::MemberServers servers;
    servers.setlistobject(App::MemberServersFields::servers, list);
    object(r, F::vCloud).setObjectAccessor(App::VCloudInstanceInfoFields::vCenters, servers);
    const std::string table = "APP_InstanceProp";
    constexpr int kWrites = 2;  // the instance type and the vCenters
    // The last of two writes is the one for the vCenters, so the instance type has already been
    // written when the fault strikes.
    const WriteFault fault = WriteFault::at(FaultAt::Last, table, kWrites);
    const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return set(r); });
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "The setting [vCenters] could not be saved."}));
    // An empty list of changed tables covers both halves of the rule: the instance type is rolled
    // back and no record is kept.
    EXPECT_EQ(changes.tables(), std::vector<std::string>{}) << changes.describe();

    // A copy, so that r stays without an admin account for the final run.
    Request refused = r;
    object(refused, F::adminAccount).setint64(Admin::enableAdminAccount, 1);
    object(refused, F::adminAccount).setint64(Admin::adminInstanceId, static_cast<int64_t>(kOtherInstance));
    // Makes the instance under test the admin instance of another one. Such an instance may not
    // switch its own admin account on, and this is what gets the request refused. It has to be set
    // before the records are forgotten, so that it cannot add to what is checked.
    ASSERT_EQ(InstanceTypeVirtualServer(kOtherInstance).setAmazonAdminInstanceId(kVCenter), 0);
    forgetAuditsAndAlerts();
    EXPECT_EQ(set(refused).failure().first, 1);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    forgetAuditsAndAlerts();
    // Taken after the link to the other instance was written, so that row is not counted among
    // those added by the request.
    const RowSnapshot before = RowSnapshot::take();
    ASSERT_EQ(set(r).result, 0);
    // Ties kWrites to what the request really does. If storing a vCloud request comes to need
    // another row, this fails and tells that the fault above no longer strikes the vCenters.
    EXPECT_EQ(before.changesTo(RowSnapshot::take()).addedTo(table).size(), static_cast<size_t>(kWrites));
    // The old list in the last line is empty and the operation is 540001DB, as for a first store.
    // This would not be so if one of the failed attempts had left its vCenters behind.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "540000E5 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Virtual Server)", "  550000CF 0 0 0x550000CF (vcenter)",
                                    "  550001B7 0 0 Instance type [Other hypervisor]", "540001DB user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)", "  550000CE 0 0 0x550000CE (Virtual Server)",
                                    "  550000CF 0 0 0x550000CF (vcenter)",
                                    "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_MemberServers />|<?xml "
                                    "version='1.0' encoding='UTF-8'?><App_MemberServers><servers><entity "
                                    "clientId=\"8\" /></servers></App_MemberServers>] 0x00000000"}));
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 3020 condition 7 user 1 halvorn 2 client 5 agent 106",
                                                          "  53000137 [Other hypervisor] [Other hypervisor]"}));
}

// A vCloud tenant linked to an admin instance keeps the organisation and no
// access nodes of its own; an instance that is itself an admin instance may
// not switch its admin account on, and the request writes nothing.
TEST_F(CloudVendorSettingsTest, VCloudTenantLinksToItsAdminInstance) {
    namespace Admin = EVGui::AdminAccountInfoFields;
    // Builds a request that touches three areas at once: the admin account, the vCloud
    // organisation and the common host name. A refusal can then be checked in each of them.
    auto tenant = [](int64_t enable, int64_t adminInstance) {
        Request r = request(15);
        object(r, F::adminAccount).setint64(Admin::enableAdminAccount, enable);
        object(r, F::adminAccount).setint64(Admin::adminInstanceId, adminInstance);
        object(r, F::vCloud).setstring(App::VCloudInstanceInfoFields::organizationName, "org-1");
        object(r, F::vCloud).setstring(App::VCloudInstanceInfoFields::organizationGuid, "guid-1");
        info(r).setstring(F::hostName, "vcloud.lan");
        return r;
    };
    InstanceTypeVirtualServer other(kOtherInstance);
    // With the other instance pointing at kVCenter, kVCenter is itself an admin instance, and
    // switching its admin account on must be refused.
    ASSERT_EQ(other.setAmazonAdminInstanceId(kVCenter), 0);
    XmlAnswer refused = set(tenant(1, static_cast<int64_t>(kOtherInstance)));
    EXPECT_EQ(refused.failure().first, 1);
    // One property from each area of the request. None was stored before, so an empty text here
    // means that the refused request wrote none of them.
    EXPECT_EQ(stored("Enable Admin Account"), "");
    EXPECT_EQ(stored("VCloud Organization Name"), "");
    EXPECT_EQ(stored("Virtual Server Host"), "");

    // Setting the link to 0 takes away the reason for the refusal, and the same request is then
    // accepted.
    ASSERT_EQ(other.setAmazonAdminInstanceId(0), 0);
    // Gives the instance access nodes beforehand. Without them, finding none at the end would
    // prove nothing.
    memberServers({6, 9});
    ASSERT_EQ(set(tenant(1, static_cast<int64_t>(kOtherInstance))).result, 0);
    EXPECT_EQ(stored("Enable Admin Account"), "1");
    // The 33 is the id of kOtherInstance, which the request named as the admin instance.
    EXPECT_EQ(stored("Admin Instance Id"), "33");
    EXPECT_EQ(stored("VCloud Organization Name"), "org-1");
    EXPECT_EQ(stored("VCloud Organization Guid"), "guid-1");
    std::wstring members;
    ASSERT_EQ(InstanceTypeVirtualServer(kVCenter).getVSMemberServers(members), 0);
    // Each member server in the stored text would carry a clientId attribute, so its absence means
    // that the list has no entries left.
    EXPECT_EQ(members.find(L"clientId"), std::wstring::npos);
}

// A cloud key that cannot be stored fails the request: the request's
// transaction rolls back what the settings before it wrote, and nothing is
// commented or audited.
TEST_F(CloudVendorSettingsTest, ASettingNotStoredFailsTheRequestAndLeavesNothing) {
    namespace Az = EVGui::AzureV2InstanceInfoFields;
    // The local variable has the same name as the fixture's function and hides it, so the call has
    // to be written with the class name.
    Request request = VendorSettingsFixture::request(7);
    FkMessageBase& azure = object(request, F::azureV2);
    azure.setstring(Az::resourceManagerUrl, "https://management.azure.com");
    azure.setstring(Az::subscriptionId, "sub-2");
    azure.setstring(Az::tenantId, "tenant-2");
    account(azure, Az::account, "app-2", "app-secret");
    const std::string table = "APP_InstanceProp";
    constexpr int kWrites = 6;  // the instance type, the host, the two ids, the user and its password
    std::string answers;        // each fault's answer, a line each
    // Runs the same request under four faults: the first, a middle and the last write failing, and
    // a lock held on the database.
    for (const WriteFault& fault : writeFaults(table, kWrites)) {
        SCOPED_TRACE(fault.name);
        // The request goes through set once for each fault and once more at the end, and it must
        // have the same content each time for the count of six to hold.
        const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return set(request); });
        // Collects code and message for one comparison at the end, so a mismatch shows the answers
        // to all the faults together.
        answers += fault.name + ": " + std::to_string(answer.failure().first) + " " + answer.failure().second + "\n";
        EXPECT_EQ(changes.tables(), std::vector<std::string>{}) << changes.describe();
    }
    // The messages show where each fault struck. The writes go in the order type, host,
    // subscription id, tenant id, user, password, as the row ids 5 to 10 of Azure V2 show in the
    // first test. The first is thus the instance type, the middle one the third of six, and the
    // last the password. Under a held lock the answer is the database's own message and names no
    // setting.
    EXPECT_EQ(answers, R"o(the first write of APP_InstanceProp: 1 The setting [instance type] could not be saved.
a middle write of APP_InstanceProp: 1 The setting [subscription id] could not be saved.
the last write of APP_InstanceProp: 1 The setting [password] could not be saved.
a held lock: 1 database is locked
)o");
    const RowSnapshot before = RowSnapshot::take();
    // Without a fault the same request is stored in full, and the number of rows added confirms
    // the count that the faults were placed by.
    ASSERT_EQ(set(request).result, 0);
    EXPECT_EQ(before.changesTo(RowSnapshot::take()).addedTo(table).size(), static_cast<size_t>(kWrites));
}

// The last write of a Kubernetes or a Red Hat OpenShift request failing (the
// secret type, the Gluster credentials): the request fails with the
// setting's name and keeps nothing.
TEST_F(CloudVendorSettingsTest, AVendorsLastSettingNotStoredFailsTheRequestWhole) {
    namespace K = EVGui::KubernetesInstanceInfoFields;
    namespace G = EVGui::RedHatOpenShiftGlusterCredentialsFields;
    Request kubernetes = request(20);
    FkMessageBase& k = object(kubernetes, F::kubernetes);
    k.setstring(K::endpointUrl, "https://k8s:6443");
    k.setstring(K::secretName, "backup-sa");
    k.setstring(K::secretKey, "k8s-key");
    // The type is the setting written last for Kubernetes, so its name is the one expected in the
    // failure.
    k.setstring(K::secretType, "ServiceAccount");
    Request openShift = request(21);
    // One complete entry with a password, so that a real list is being written when the fault
    // strikes.
    std::vector<EVGui::RedHatOpenShiftGlusterCredentials> list(1);
    list[0].setstring(G::hostName, "g1.lan");
    list[0].setint64(G::number, 1);
    account(list[0], G::account, "gluster", "gluster-password");
    object(openShift, F::redHatOpenShift).setlistobject(EVGui::RedHatOpenShiftFields::glusterCredentials, list);
    struct Case {
        const char* name;
        // A reference to the requests built above, not a copy. They live to the end of the test
        // and so outlast the table.
        const Request& request;
        // The call itself still returns 0 when a setting cannot be stored. The failure is told
        // inside the answer, by errorCode 1 and the name of the setting, so both are part of the
        // expected text.
        const char* expected;
    };
    const Case cases[] = {
        {"kubernetes", kubernetes, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [K8s Secret Type] could not be saved." />
rows: none
records: none
)"},
        {"red hat openshift", openShift, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [Gluster credentials] could not be saved." />
rows: none
records: none
)"},
    };
    const std::string table = "APP_InstanceProp";
    WorldCopies world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from an untouched state, so that each setting is a new row and the rows added
        // equal the writes made.
        world.fresh();
        const RowSnapshot before = RowSnapshot::take();
        ASSERT_EQ(set(c.request).result, 0);
        // Counts the writes in a run without a fault instead of fixing the number, so the last
        // write is still the one hit when a vendor gains a setting.
        const int writes = static_cast<int>(before.changesTo(RowSnapshot::take()).addedTo(table).size());
        // The counting run has stored everything, and the same request sent on top of it would
        // find its values already there. A fresh state makes the faulted run repeat the same
        // writes.
        world.fresh();
        const auto [answer, changes] =
            changesUnderFault(WriteFault::at(FaultAt::Last, table, writes), dbPath(), [&] { return set(c.request); });
        // One text covers the answer, the rows and the records, so "rows: none" and "records:
        // none" show that the earlier writes were undone along with the last.
        EXPECT_EQ(outcomeWithoutLogText(xmlAnswerText(answer.result, answer.xml), changes), c.expected);
    }
}

}  // namespace cloud_vendor_settings_test
