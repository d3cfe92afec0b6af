/*
 * Stores one instance's settings for each vendor through the instance class, runs the lookup of
 * that instance and compares its whole answer with text written out here. Plain seed functions
 * write the settings, tables pair each seed with its expected text, and parameterised tests run
 * every row on the shared fixture. The seed must run first, so that its own writes are not counted
 * among the changes the lookup made. A second table runs some of the same seeds with one database
 * read denied at a time, and a last test adds the log lines for the reads that decide the instance
 * type. Editing a seed therefore means editing the expected text everywhere that seed is used.
 */
#include "msg/Common.h"
#include "platform/base/FXString.h"
#include "platform/entity/EntityConstants.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VendorSettingsFixture.h"
#include "tests/virtualization/EachReadDenied.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace instance_lookup_test {

namespace Account = Common::UserPasswordFields;
using Vs = InstanceTypeVirtualServer;

// Instance 31 of client 5 as a hypervisor or cloud account of one vendor,
// its stored settings written through the instance class, read back by the
// lookup whole.
class InstanceLookupTest : public VendorSettingsFixture {
public:
    using VendorSettingsFixture::memberServers;

protected:
    // The lookup of instance 31 and what it changed, as text.
    static std::string lookupOutcome() {
        // Taken before the lookup, so the seed's rows already belong to the starting state. All
        // the cases expect "rows: none", which means the lookup wrote nothing, not that the tables
        // are empty.
        const RowSnapshot before = RowSnapshot::take();
        // The lookup has a statement of its own because C++ does not fix the order in which
        // function arguments are evaluated. Written inside the call below, it could run after the
        // second snapshot, and a change it made would then go unseen.
        const std::string xml = lookupText();
        // The result is the constant 0, not something the lookup returned. A failed lookup
        // therefore also reads "answer: xml, result 0" and is told apart only by its
        // KZGui_GenericResp element with an errorCode.
        return outcomeText(xmlAnswerText(0, xml), before.changesTo(RowSnapshot::take()));
    }
    // The lookup's answer as text.
    static std::string answerText() { return xmlAnswerText(0, lookupText()); }
};

// One vendor's stored settings and the lookup's whole answer.
struct LookupCase {
    // Shown by PrintTo beside the test's index. It is not part of the googletest name, since the
    // suites are instantiated without a name generator, so it may hold spaces and commas.
    const char* name;
    // Seeds return void because the ASSERT macros of googletest contain a plain return. A failed
    // ASSERT leaves the seed only: the test body goes on to the lookup, so a mismatch in the
    // answer may merely follow from a setter that failed earlier in the output.
    void (*seed)();
    // The whole expected outcome: the answer, the changed rows, the records and the log. Since the
    // full text is compared, a new attribute, a changed attribute order or one more log line fails
    // the case.
    const char* expected;
};
// Found by googletest through the argument's namespace, so it has to stay in the same namespace as
// LookupCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

// Used in three places: the lookup table, the denied table and the test of the type read at the
// end. Another setting stored here must show up in the expected texts of all of them, and another
// read would also lengthen the list of read numbers.
void kubernetes() {
    Vs instance(31);
    // Type 1501 comes back as vsVendor="20". The answer carries the vendor code and not the stored
    // type, which is how a case shows that the type was translated.
    ASSERT_EQ(instance.setInstanceType(1501), 0);
    // These properties are written by key and not through a setter of their own. They come back as
    // endpointUrl, secretName and secretType on the kubernetes element, while hostName stays empty
    // because no host is stored.
    ASSERT_EQ(instance.setProp(K8sInstance::ENDPOINT_URL, "https://k8s.lan:6443"), 0);
    ASSERT_EQ(instance.setProp(K8sInstance::SECRET_NAME, "backup-sa"), 0);
    ASSERT_EQ(instance.setProp(K8sInstance::SECRET_TYPE, "ServiceAccount"), 0);
    // The secret key stays on the server.
    ASSERT_EQ(instance.setProp(K8sInstance::SECRET_KEY, "k8s-secret-key", nullptr, true), 0);
}

// Stores the type alone, to show that the kubernetes element depends on the type and not on its
// properties. It is still answered, with endpointUrl, secretName and secretType all empty.
void kubernetesWithoutProperties() { ASSERT_EQ(Vs(31).setInstanceType(1501), 0); }

// Two Gluster entries, the first whole with its password, the second a host
// alone; the service token is not answered.
void openShift() {
    namespace G = EVGui::RedHatOpenShiftGlusterCredentialsFields;
    // Type 1502 is answered as vsVendor="21". The denied table uses this seed too, so its expected
    // answer stands twice in the document and both copies have to agree.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(1502), 0);
    // User and host are answered twice, once as the common account and hostName and again inside
    // the redHatOpenShift element. The expected text holds "ocp-admin" and "ocp.lan" in both
    // places.
    ASSERT_EQ(instance.setVirtualServerUser("ocp-admin"), 0);
    ASSERT_EQ(instance.setVirtualServerHost("ocp.lan"), 0);
    ASSERT_EQ(instance.setRedHatOpenShiftServiceToken("service-token"), 0);
    // The entries are not passed to the instance one by one. They are gathered in this message,
    // which is turned into one XML string and stored as a single value, so the list's order is
    // kept: g1.lan is answered before g2.lan.
    EVGui::RedHatOpenShift stored;
    std::vector<EVGui::RedHatOpenShiftGlusterCredentials> entries(2);
    // Only the first entry is asked for its account object. The second is left without one, and
    // its glusterCredentials element accordingly has no account child, whereas the first has one
    // with the user name.
    FkMessageBase* account = entries[0].getObjectAccessor(true, G::account);
    account->setstring(Account::userName, "gluster");
    // Stored with the entry, yet the expected account element shows userName="gluster" and no
    // password attribute. Should the lookup begin to answer it, the comparison of the whole text
    // would fail.
    account->setpstringobject(Account::password, FkProtectedText{"gluster-password", 1});
    entries[0].setstring(G::hostName, "g1.lan");
    // An unset number and an unset text are answered differently. The second entry sets neither
    // and comes back with number="0", but without text4 and text5 attributes.
    entries[0].setint64(G::number, 3);
    entries[0].setstring(G::text4, "volume-a");
    entries[0].setstring(G::text5, "brick-a");
    entries[1].setstring(G::hostName, "g2.lan");
    // Done after both entries are filled, so what the message receives is complete whether it
    // keeps a copy or not. Later lines do not touch the entries again.
    stored.setlistobject(EVGui::RedHatOpenShiftFields::glusterCredentials, entries);
    // The setter takes a wide string, hence the conversion of the serialised message. The lookup
    // has to parse this text again to build its nested elements, so the case covers the way out
    // and the way back.
    ASSERT_EQ(instance.setRedHatOpenShiftGlusterCredentials(FXString::ToWString(stored.getSerializedXMLString(true))),
              0);
}

// A vCloud organisation with its admin account, vCenters, access nodes,
// file-browse media servers, snapshot-mount proxy, SQL login and proxy
// management.
void vCloud() {
    // The fullest of the seeds: nearly every optional element of the answer appears for it. It is
    // also the third denied case, where the two client names read for the Brankel settings add two
    // more reads to the six of the other vendors.
    Vs instance(31);
    // Type 103 is answered as vsVendor="15" with isVirtualCenter="0", although the instance stores
    // a list of vCenters. That flag comes out as 1 for type 101, for example, which shares the
    // tens of this number but not its vendor.
    ASSERT_EQ(instance.setInstanceType(103), 0);
    ASSERT_EQ(instance.setVirtualServerHost("vcloud.lan"), 0);
    ASSERT_EQ(instance.setVirtualServerUser("org-admin"), 0);
    // The organisation's password is stored but has no place in the expected answer: the account
    // element carries userName="org-admin" and nothing else.
    ASSERT_EQ(instance.setVirtualServerPassword("org-password"), 0);
    ASSERT_EQ(instance.setVirtualServerVCloudOrgName("org-one"), 0);
    ASSERT_EQ(instance.setVirtualServerVCloudOrgGuid("org-guid-1"), 0);
    // Despite their names these two setters also serve this vendor. Here they fill an adminAccount
    // element with enableAdminAccount="1" and adminInstanceId="33"; in the amazon case the same
    // pair appears as attributes of the amazon element.
    ASSERT_EQ(instance.setAmazonEnableAdminAccount(true), 0);
    ASSERT_EQ(instance.setAmazonAdminInstanceId(33), 0);
    App::MemberServers vCenters;
    std::vector<App::MemberServer> list(1);
    // Only the client id of the vCenter's entity is set. The message nests it as vCenters,
    // servers, entity, and the answer repeats exactly that nesting with clientId="8", under the
    // vCloud element.
    list[0]
        .getObjectAccessor<KzEntities::GenericEntity>(true, App::MemberServerFields::entity)
        ->setint64(KzEntities::GenericEntityFields::clientId, 8);
    vCenters.setlistobject(App::MemberServersFields::servers, list);
    ASSERT_EQ(instance.setVCenterMemberServers(FXString::ToWString(vCenters.getSerializedXMLString(true))), 0);
    // The sign of a number picks the kind of member: 6 is answered as clientId="6", and -3 as
    // clientGroupId="3" with the sign dropped. The call goes through the test fixture because
    // seeds are free functions and reach the helper by its public using-declaration.
    InstanceLookupTest::memberServers({6, -3});
    // Only the client's number is stored. The answer adds clientName="beta" for 6 and, for the 9
    // set next, clientName="delta"; this seed writes neither name, so the lookup has to fetch them
    // from the clients' own data.
    ASSERT_EQ(instance.setFBRUnixBrankel(6), 0);
    ASSERT_EQ(instance.setFBRWinBrankel(9), 0);
    // Answered as the text of a snapMountProxy element and not as an attribute like most of the
    // other plain values. Without a stored proxy the element is missing, as the next vCloud case
    // shows.
    ASSERT_EQ(instance.setSnapMountProxy("mount-proxy.lan"), 0);
    // Comes back as sqlLogin, which is a child of the answer's root and not of vsInstanceInfo.
    // Like the Gluster list it is stored as one serialised message.
    EVGui::SQLLoginCredentials login;
    login.setstring(EVGui::SQLLoginCredentialsFields::text1, "sql-instance");
    FkMessageBase* account = login.getObjectAccessor(true, EVGui::SQLLoginCredentialsFields::account);
    account->setstring(Account::userName, "sa");
    // Unlike the Gluster password, this one leaves a trace in the answer: password="" with
    // password_enc="1". The text is blanked while the attribute itself stays, so a reader of the
    // answer must not take the empty value for the stored one.
    account->setpstringobject(Account::password, FkProtectedText{"sql-password", 1});
    ASSERT_EQ(instance.setSQLLoginCredentialsBlob(FXString::ToWString(login.getSerializedXMLString(true))), 0);
    // Answered on the root element as dataCollectionMethod="2". The other seeds store no method
    // and their settings are answered with 0 there.
    ASSERT_EQ(instance.setDataCollectionMethod(2), 0);
    // The enabled attribute of autoProxyManagement appears only in the answers for this seed. When
    // the setting was not stored the attribute is left out instead of being answered as 0, while
    // vmAllocationPolicy is always written: 4 here, 0 elsewhere.
    ASSERT_EQ(instance.SetAutoProxyManagement(true), 0);
    ASSERT_EQ(instance.setVMAllocationPolicy(4), 0);
}

// A vCloud organisation with its vCenters and no access nodes of its own.
void vCloudWithoutAccessNodes() {
    // The counterpart of the full vCloud case shows what becomes of settings not stored. Member
    // servers, both Brankel elements, the mount proxy and the SQL login vanish, but adminAccount
    // stays with two zeros and the vCloud element keeps empty organisation attributes.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(103), 0);
    ASSERT_EQ(instance.setVirtualServerHost("vcloud.lan"), 0);
    App::MemberServers vCenters;
    std::vector<App::MemberServer> list(1);
    list[0]
        .getObjectAccessor<KzEntities::GenericEntity>(true, App::MemberServerFields::entity)
        ->setint64(KzEntities::GenericEntityFields::clientId, 8);
    // The vCenters are kept in this seed so that the vCloud element has content of its own. Their
    // client 8 must not turn up as a memberServers element when the instance has no access nodes.
    vCenters.setlistobject(App::MemberServersFields::servers, list);
    ASSERT_EQ(instance.setVCenterMemberServers(FXString::ToWString(vCenters.getSerializedXMLString(true))), 0);
}

// A vCenter with a saved credential, two ESX servers (their passwords never
// answered) and a VM-info property beside one whose name only looks alike.
void vCenterWithCredentialAndServers() {
    // Written straight to the table, since the instance class stores only a reference to a
    // credential. The credential's id 3 differs on purpose from the association's id 1 below, so
    // an answer that mixed up the two would show.
    sql("INSERT INTO APP_Credential (id, name, userName, ownerUserId) VALUES (3, 'vc-admin', 'admin', 1)");
    // Joins the chain: the instance stores association 1, association 1 names credential 3, and
    // the answer gives credentialId="3" with credentialName="vc-admin". The row's entityId is 31,
    // the instance under test.
    sql("INSERT INTO APP_CredentialAssoc (id, credentialId, entityType, entityId) VALUES (1, 3, 5, 31)");
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(101), 0);
    ASSERT_EQ(instance.setVirtualServerHost("vc.lan"), 0);
    // Takes the association's id and not the credential's. The credential's own user name,
    // 'admin', is not carried over to the common account element, which is expected with
    // userName="".
    ASSERT_EQ(instance.setVirtualServerCredentialAssocId(1, nullptr), 0);
    EVGui::ESXServerDBList servers;
    // The second server gets a name only. Both are answered with password="" and password_enc="1",
    // so the answer does not tell whether a password was stored; the empty userName of esx-b does
    // show that its user was not.
    std::vector<EVGui::ESXServerDB> list(2);
    list[0].setstring(EVGui::ESXServerDBFields::serverName, "esx-a");
    list[0].setstring(EVGui::ESXServerDBFields::userName, "root");
    list[0].setpstringobject(EVGui::ESXServerDBFields::password, FkProtectedText{"esx-secret", 1});
    list[1].setstring(EVGui::ESXServerDBFields::serverName, "esx-b");
    servers.setlistobject(EVGui::ESXServerDBListFields::servers, list);
    ASSERT_EQ(instance.setESXserverBlob(FXString::ToWString(servers.getSerializedXMLString(true))), 0);
    // Properties are picked by the start of their name. One match turns vmInfoProperties from an
    // empty attribute, as the other answers have it, into a child element with the name, type and
    // value of the property.
    ASSERT_EQ(instance.setProperty(ApplProperty("VMInfoProp_Owner", ApplProperty::kText, "team-a", 0)), 0);
    // Has to be stored beside the matching one to mean anything: it starts with "VMInfo_" and not
    // "VMInfoProp_", so a looser match would add a second element with the value "not-listed".
    ASSERT_EQ(instance.setProperty(ApplProperty("VMInfo_Owner", ApplProperty::kText, "not-listed", 0)), 0);
}

// A saved credential whose association is not stored: the lookup fails
// with the association's text and answers no settings.
void credentialWithoutAssociation() {
    // No row is inserted for association 7, unlike the vCenter seed, which inserts both rows
    // first. A dangling reference fails the whole lookup, so even the type and the other common
    // settings are missing from the answer.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(101), 0);
    // The number returns in the error message as "associationId [7]", which shows that the failure
    // names the stored reference. The three usual log lines are expected as well.
    ASSERT_EQ(instance.setVirtualServerCredentialAssocId(7, nullptr), 0);
}

// A type the vendor table does not know: no vendor code, the common settings.
void unknownType() {
    // An unknown type is not a failure of the lookup. The answer simply lacks the vsVendor and
    // isVirtualCenter attributes, keeps host and user, and the log gains the line "Unknown
    // Instance Type[4242] from DB" before the last one.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(4242), 0);
    ASSERT_EQ(instance.setVirtualServerHost("odd.lan"), 0);
    ASSERT_EQ(instance.setVirtualServerUser("odd-user"), 0);
}

// The cloud accounts' settings, each vendor's block of its own: the access
// keys without their secrets, the infrastructure's private key password in
// its stored form.
void amazon() {
    // Type 301 is answered as vsVendor="4" with isVirtualCenter="1". For this vendor the common
    // account element is missing altogether, and the vendor's own element carries the access
    // details in its place.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(301), 0);
    // Answered twice, as the common hostName and as the host attribute of the amazon element.
    ASSERT_EQ(instance.setVirtualServerHost("ec2.region.lan"), 0);
    ASSERT_EQ(instance.setAmazonAccessKey("AKIA-KEY"), 0);
    // Stored so that its absence can be checked. The amazon element is expected with
    // accessKey="AKIA-KEY" and without any attribute for the secret; the Alibaba case does the
    // same with its own pair of keys.
    ASSERT_EQ(instance.setAmazonSecretKey("amazon-secret"), 0);
    ASSERT_EQ(instance.setAmazonUseIamRole(true), 0);
    ASSERT_EQ(instance.setAmazonEnableAdminAccount(true), 0);
    ASSERT_EQ(instance.setAmazonAdminInstanceId(44), 0);
    ASSERT_EQ(instance.setAmazonEmail("ops@corp.lan"), 0);
    ASSERT_EQ(instance.setCloudDiscoveryFlags(64), 0);
    // The list is opaque text for the lookup: it comes back as "ami-1;ami-2;" with the closing
    // semicolon still in place, neither split nor trimmed.
    ASSERT_EQ(instance.setCloudDiscoveryAMIList("ami-1;ami-2;"), 0);
}
void azure() {
    // Type 401 is answered as vsVendor="5". The answer also holds an amazon element, here with an
    // empty email, zero discovery flags and an empty list, because those three are answered for
    // the Azure types too; keys and host are not.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(401), 0);
    // The user name moves into the azure element's account, and no common account element is
    // expected beside it. The host, by contrast, stays in the common hostName only.
    ASSERT_EQ(instance.setVirtualServerUser("subscription-1"), 0);
    ASSERT_EQ(instance.setVirtualServerHost("azure.lan"), 0);
}
template <int kType>
void azureV2() {
    // One seed serves types 402 and 403, which differ in the answer only by vsVendor, 7 and 17.
    // The type is a template argument so that each instantiation is an ordinary function, which
    // the table's plain function pointer can hold without a bound value.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(kType), 0);
    ASSERT_EQ(instance.setVirtualServerUser("application-1"), 0);
    // Returned both as the common hostName and as resourceManagerUrl in the azureV2 element. The
    // user name is answered only once, in the account nested there.
    ASSERT_EQ(instance.setVirtualServerHost("https://management.lan"), 0);
    ASSERT_EQ(instance.setAzureSubscriptionId("subscription-2"), 0);
    ASSERT_EQ(instance.setAzureTenantId("tenant-3"), 0);
}
void domainVendor() {
    // Type 901 is answered as vsVendor="12" and has no element of its own. Its extra setting
    // appears as domainName="CORP" on the common account; the other cases store no domain and
    // their account elements lack that attribute.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(901), 0);
    ASSERT_EQ(instance.setVirtualServerUser("operator"), 0);
    ASSERT_EQ(instance.setVirtualServerDomain("CORP"), 0);
}
void docker() {
    // Type 1001 is answered as vsVendor="11". User and host are kept in the common part and
    // repeated in the docker element, the same doubling as for OpenShift.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(1001), 0);
    ASSERT_EQ(instance.setVirtualServerUser("docker-user"), 0);
    ASSERT_EQ(instance.setVirtualServerHost("docker.lan"), 0);
}
void oracleCloud() {
    // Type 1101 is answered as vsVendor="13". The host is repeated in the oracleCloud element,
    // while the user is answered only there, with no common account element.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(1101), 0);
    ASSERT_EQ(instance.setVirtualServerUser("oc-user"), 0);
    ASSERT_EQ(instance.setVirtualServerHost("oc.lan"), 0);
    ASSERT_EQ(instance.setOracleCloudIdentityDomain("identity-a"), 0);
}
void oracleCloudInfrastructure() {
    // Type 1102 is answered as vsVendor="19", a different element from type 1101. Host and user
    // are not stored, so the common hostName is empty, and the common account element, missing for
    // type 1101, is present with an empty name.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(1102), 0);
    ASSERT_EQ(instance.setOracleCloudInfrastructureTenancyId("tenancy-1"), 0);
    ASSERT_EQ(instance.setOracleCloudInfrastructureUserId("user-2"), 0);
    ASSERT_EQ(instance.setOracleCloudInfrastructureFingerPrint("aa:bb"), 0);
    // Several names change on the way out: the file name is answered as privateKeyFile and the
    // region stored below as homeRegion. The path is only stored and returned as text.
    ASSERT_EQ(instance.setOracleCloudInfrastructurePrivateKeyFileName("/keys/oci.pem"), 0);
    // The one password here whose answer is not blank. The expected privateKeyPassword is the mark
    // sealed#1 in angle brackets with privateKeyPassword_enc="1", so the clear text "oci-secret"
    // must not appear in the answer.
    ASSERT_EQ(instance.setOracleCloudInfrastructurePrivateKeyPassword("oci-secret"), 0);
    ASSERT_EQ(instance.setOracleCloudInfrastructureRegionName("eu-home-1"), 0);
}
void googleCloud() {
    // Type 1301 is answered as vsVendor="16". The user name stands in the googleCloud element's
    // account, with no common account element, next to the service account and project ids.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(1301), 0);
    ASSERT_EQ(instance.setVirtualServerUser("gc-user"), 0);
    ASSERT_EQ(instance.setGoogleCloudProjectId("project-7"), 0);
    ASSERT_EQ(instance.setGoogleCloudServiceAccountId("sa-8"), 0);
}
void alibabaCloud() {
    // Type 1401 is answered as vsVendor="18". With neither host nor user stored, the alibabaCloud
    // element and its single accessKey attribute are all that sets this answer apart from the
    // common settings.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(1401), 0);
    ASSERT_EQ(instance.setAlibabaAccessKey("LTAI-KEY"), 0);
    ASSERT_EQ(instance.setAlibabaSecretKey("alibaba-secret"), 0);
}
// A type and its host only: the vendor code and the common settings.
template <int kType>
void typeOnly() {
    // Serves eight rows of the table. The vendor code cannot be worked out from the type's number:
    // 701 gives 10, 801 gives 14 and 1201 gives 8, so each pair needs its own row. All eight
    // answers agree in everything else.
    Vs instance(31);
    ASSERT_EQ(instance.setInstanceType(kType), 0);
    ASSERT_EQ(instance.setVirtualServerHost("host.lan"), 0);
}

// Expected texts are raw strings, so spaces, quotes and the final line break count and lines must
// not be indented to match the code. Most later rows use the delimiter o, which ends the text only
// at a closing parenthesis followed by o and a quote. Each log starts with two errors about the
// index settings, which do not stop the lookup: successful answers still give createNewIndex="0"
// and newIndexOnFailure="1". The line about the user description ends each log too.
const LookupCase kLookupCases[] = {
    {"a credential association not stored", credentialWithoutAssociation, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Could not get credentialId for credential associationId [7]" />
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)"},
    {"kubernetes", kubernetes, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="20" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
    <kubernetes endpointUrl="https://k8s.lan:6443" secretName="backup-sa" secretType="ServiceAccount" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)"},
    {"kubernetes without its properties", kubernetesWithoutProperties, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="20" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
    <kubernetes endpointUrl="" secretName="" secretType="" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)"},
    {"red hat openshift", openShift, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="21" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="ocp.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="ocp-admin" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <redHatOpenShift hostName="ocp.lan">
      <account userName="ocp-admin" />
      <glusterCredentials hostName="g1.lan" number="3" text4="volume-a" text5="brick-a">
        <account userName="gluster" />
      </glusterCredentials>
      <glusterCredentials hostName="g2.lan" number="0" />
    </redHatOpenShift>
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)"},
    {"vcloud", vCloud, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="2">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="15" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="vcloud.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="org-admin" />
    <vCloudAccount userName="" />
    <memberServers clientId="6" />
    <memberServers clientGroupId="3" />
    <fbrUnixBrankel clientId="6" clientName="beta" />
    <fbrWindowsBrankel clientId="9" clientName="delta" />
    <snapMountProxy>mount-proxy.lan</snapMountProxy>
    <guestAccount userName="" />
    <vCloud organizationName="org-one" organizationGuid="org-guid-1">
      <vCenters>
        <servers>
          <entity clientId="8" />
        </servers>
      </vCenters>
    </vCloud>
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement enabled="1" vmAllocationPolicy="4" />
    <adminAccount enableAdminAccount="1" adminInstanceId="33" />
  </vsInstanceInfo>
  <sqlLogin text1="sql-instance">
    <account userName="sa" password="" password_enc="1" />
  </sqlLogin>
</EVGui_ApplicationProp>
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)"},
    {"vcloud without access nodes", vCloudWithoutAccessNodes, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="15" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="vcloud.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <vCloud organizationName="" organizationGuid="">
      <vCenters>
        <servers>
          <entity clientId="8" />
        </servers>
      </vCenters>
    </vCloud>
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
    <adminAccount enableAdminAccount="0" adminInstanceId="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)"},
    {"a vCenter with a saved credential, ESX servers and a VM-info property", vCenterWithCredentialAndServers,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="1" isVirtualCenter="1" vCenterPluginRegistered="0" hostName="vc.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="">
    <account userName="" />
    <vCloudAccount userName="" />
    <esxServers operation="0" serverName="esx-a" userName="root" password="" password_enc="1" />
    <esxServers operation="0" serverName="esx-b" userName="" password="" password_enc="1" />
    <guestAccount userName="" />
    <vmInfoProperties name="VMInfoProp_Owner" type="1" value="team-a" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <credential credentialId="3" credentialName="vc-admin" />
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)"},
    {"unknown type", unknownType, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vCenterPluginRegistered="0" hostName="odd.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="odd-user" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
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
error getVirtualServerApplicationProps: Unknown Instance Type[4242] from DB
error getVirtualServerApplicationProps: Problems fetching Virtual Server user description.
)"},
    {"amazon", amazon, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="4" isVirtualCenter="1" vCenterPluginRegistered="0" hostName="ec2.region.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <amazon accessKey="AKIA-KEY" email="ops@corp.lan" cloudDiscoveryFlags="64" discoveryAmiList="ami-1;ami-2;" host="ec2.region.lan" useIamRole="1" enableAdminAccount="1" adminInstanceId="44" />
    <guestAccount userName="" />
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
    {"azure", azure, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="5" isVirtualCenter="1" vCenterPluginRegistered="0" hostName="azure.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <amazon email="" cloudDiscoveryFlags="0" discoveryAmiList="" />
    <azure>
      <account userName="subscription-1" />
    </azure>
    <guestAccount userName="" />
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
    {"azure v2", azureV2<402>, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="7" isVirtualCenter="1" vCenterPluginRegistered="0" hostName="https://management.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <amazon email="" cloudDiscoveryFlags="0" discoveryAmiList="" />
    <azureV2 resourceManagerUrl="https://management.lan" subscriptionId="subscription-2" tenantId="tenant-3">
      <account userName="application-1" />
    </azureV2>
    <guestAccount userName="" />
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
    {"azure v2, second type", azureV2<403>, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="17" isVirtualCenter="1" vCenterPluginRegistered="0" hostName="https://management.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <amazon email="" cloudDiscoveryFlags="0" discoveryAmiList="" />
    <azureV2 resourceManagerUrl="https://management.lan" subscriptionId="subscription-2" tenantId="tenant-3">
      <account userName="application-1" />
    </azureV2>
    <guestAccount userName="" />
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
    {"a vendor with a domain", domainVendor, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="12" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="operator" domainName="CORP" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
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
    {"docker", docker, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="11" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="docker.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="docker-user" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <docker hostName="docker.lan">
      <account userName="docker-user" />
    </docker>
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
    {"oracle cloud", oracleCloud, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="13" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="oc.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <oracleCloud hostName="oc.lan" identityDomain="identity-a">
      <account userName="oc-user" />
    </oracleCloud>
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
    {"oracle cloud infrastructure", oracleCloudInfrastructure, R"o(answer: xml, result 0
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
    {"google cloud", googleCloud, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="16" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <googleCloud serviceAccountId="sa-8" projectId="project-7">
      <account userName="gc-user" />
    </googleCloud>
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
    {"alibaba cloud", alibabaCloud, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="18" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <alibabaCloud accessKey="LTAI-KEY" />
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
    {"a VMware host", typeOnly<100>, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="1" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="host.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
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
    {"the default vendor", typeOnly<102>, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="2" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="host.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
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
    {"xen", typeOnly<201>, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="3" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="host.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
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
    {"vendor 6", typeOnly<501>, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="6" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="host.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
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
    {"nutanix", typeOnly<601>, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="9" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="host.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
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
    {"vendor 10", typeOnly<701>, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="10" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="host.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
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
    {"vendor 14", typeOnly<801>, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="14" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="host.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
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
    {"vendor 8", typeOnly<1201>, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="8" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="host.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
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

// Joins the database fixture with the table's row type. It has its own name because googletest
// does not allow TEST_P on the plain fixture, which the TEST_F at the end uses directly.
class Lookup : public InstanceLookupTest, public ::testing::WithParamInterface<LookupCase> {};

// Runs once for each row, each time on a new fixture object, as googletest does for every test.
TEST_P(Lookup, AnswersTheStoredSettingsWhole) {
    const LookupCase& c = GetParam();
    // Called from the body and not from the set-up, so that the fixture has finished preparing the
    // instance by then and the first snapshot, taken inside lookupOutcome, comes after the seed.
    c.seed();
    // One comparison covers answer, rows, records and log. The left side is a std::string, so the
    // texts are compared and not the pointers.
    EXPECT_EQ(lookupOutcome(), c.expected);
}

// Tests are numbered by their place in the table, so a row inserted in the middle shifts the
// numbers of those after it, which matters to anyone who filters by name. Adding at the end keeps
// them.
INSTANTIATE_TEST_SUITE_P(Cases, Lookup, ::testing::ValuesIn(kLookupCases));

// The lookup with each of its reads denied in turn, for the vendors whose
// settings it reads from properties of their own.
struct DeniedCase {
    // Printed for a failing case only. The three names equal those of the matching rows in the
    // lookup table, but nothing links the two tables by name.
    const char* name;
    // The same functions as in the lookup table. They run with all reads allowed; the denial
    // concerns only the lookup that follows.
    void (*seed)();
    // Texts without a log section, because many reads share one outcome and would otherwise differ
    // by their log lines. By convention the first entry, number 0, is the undisturbed answer.
    std::vector<const char*> outcomes;  // each once
    // One entry for each read of the lookup, in the order the reads happen, holding an index into
    // outcomes. With {0, 0, 0, 1, 2, 3} the first three reads can fail without changing the
    // answer, the fourth gives outcomes[1], the fifth outcomes[2] and the sixth outcomes[3]. If
    // the lookup reads more often, fewer times or in another order, this list has to follow.
    std::vector<int> each;              // the nth read's outcome
};
// An overload for this row type, needed for the same reason as the one above: googletest would
// otherwise print the struct byte by byte, vectors included.
void PrintTo(const DeniedCase& c, std::ostream* out) { *out << c.name; }

// The instance's own rows, its subclients (its client) and its properties
// denied: the lookup fails with the database's text.
constexpr const char* kInstanceDenied = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="access to APP_InstanceName.id is prohibited" />
rows: none
records: none
)";
// The one denial whose message names no table or column: the lookup answers a sentence of its own
// about the subclients. All three vendors meet it at their fifth read.
constexpr const char* kSubclientsDenied = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="reading the subclients of the instance failed" />
rows: none
records: none
)";
// Met at the sixth read, when the instance's properties are fetched. Losing them fails the lookup
// completely instead of answering empty settings, so a caller cannot mistake an unread property
// for one that was never stored.
constexpr const char* kPropertiesDenied = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="access to APP_InstanceProp.id is prohibited" />
rows: none
records: none
)";

// The first text of each case is the same vendor's answer from the lookup table without its log,
// so a change to one has to be made in the other. vCloud has eight reads: the seventh and eighth
// fetch the client names, and denying one only empties that name. Denied read 7 leaves
// clientName="" for client 6 and still "delta" for client 9; read 8 does the reverse.
const DeniedCase kDeniedCases[] = {
    {"kubernetes",
     kubernetes,
     {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="20" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement vmAllocationPolicy="0" />
    <kubernetes endpointUrl="https://k8s.lan:6443" secretName="backup-sa" secretType="ServiceAccount" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
)",
      kInstanceDenied, kSubclientsDenied, kPropertiesDenied},
     {0, 0, 0, 1, 2, 3}},
    {"red hat openshift",
     openShift,
     {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="0">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="21" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="ocp.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="ocp-admin" />
    <vCloudAccount userName="" />
    <guestAccount userName="" />
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <redHatOpenShift hostName="ocp.lan">
      <account userName="ocp-admin" />
      <glusterCredentials hostName="g1.lan" number="3" text4="volume-a" text5="brick-a">
        <account userName="gluster" />
      </glusterCredentials>
      <glusterCredentials hostName="g2.lan" number="0" />
    </redHatOpenShift>
    <autoProxyManagement vmAllocationPolicy="0" />
  </vsInstanceInfo>
</EVGui_ApplicationProp>
rows: none
records: none
)",
      kInstanceDenied, kSubclientsDenied, kPropertiesDenied},
     {0, 0, 0, 1, 2, 3}},
    {"vcloud",
     vCloud,
     {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="2">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="15" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="vcloud.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="org-admin" />
    <vCloudAccount userName="" />
    <memberServers clientId="6" />
    <memberServers clientGroupId="3" />
    <fbrUnixBrankel clientId="6" clientName="beta" />
    <fbrWindowsBrankel clientId="9" clientName="delta" />
    <snapMountProxy>mount-proxy.lan</snapMountProxy>
    <guestAccount userName="" />
    <vCloud organizationName="org-one" organizationGuid="org-guid-1">
      <vCenters>
        <servers>
          <entity clientId="8" />
        </servers>
      </vCenters>
    </vCloud>
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement enabled="1" vmAllocationPolicy="4" />
    <adminAccount enableAdminAccount="1" adminInstanceId="33" />
  </vsInstanceInfo>
  <sqlLogin text1="sql-instance">
    <account userName="sa" password="" password_enc="1" />
  </sqlLogin>
</EVGui_ApplicationProp>
rows: none
records: none
)",
      kInstanceDenied, kSubclientsDenied, kPropertiesDenied,
      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="2">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="15" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="vcloud.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="org-admin" />
    <vCloudAccount userName="" />
    <memberServers clientId="6" />
    <memberServers clientGroupId="3" />
    <fbrUnixBrankel clientId="6" clientName="" />
    <fbrWindowsBrankel clientId="9" clientName="delta" />
    <snapMountProxy>mount-proxy.lan</snapMountProxy>
    <guestAccount userName="" />
    <vCloud organizationName="org-one" organizationGuid="org-guid-1">
      <vCenters>
        <servers>
          <entity clientId="8" />
        </servers>
      </vCenters>
    </vCloud>
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement enabled="1" vmAllocationPolicy="4" />
    <adminAccount enableAdminAccount="1" adminInstanceId="33" />
  </vsInstanceInfo>
  <sqlLogin text1="sql-instance">
    <account userName="sa" password="" password_enc="1" />
  </sqlLogin>
</EVGui_ApplicationProp>
rows: none
records: none
)",
      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ApplicationProp createNewIndex="0" newIndexOnFailure="1" dataCollectionMethod="2">
  <appId clientId="5" appType="106" instanceId="31" />
  <vsInstanceInfo vsVendor="15" isVirtualCenter="0" vCenterPluginRegistered="0" hostName="vcloud.lan" vCloudHostName="" createClientsForAllVms="0" vCenterWebPluginHost="" vmInfoProperties="">
    <account userName="org-admin" />
    <vCloudAccount userName="" />
    <memberServers clientId="6" />
    <memberServers clientGroupId="3" />
    <fbrUnixBrankel clientId="6" clientName="beta" />
    <fbrWindowsBrankel clientId="9" clientName="" />
    <snapMountProxy>mount-proxy.lan</snapMountProxy>
    <guestAccount userName="" />
    <vCloud organizationName="org-one" organizationGuid="org-guid-1">
      <vCenters>
        <servers>
          <entity clientId="8" />
        </servers>
      </vCenters>
    </vCloud>
    <sshKey useSshKey="0" keyFilePath="" />
    <applicationAccount userName="" />
    <autoProxyManagement enabled="1" vmAllocationPolicy="4" />
    <adminAccount enableAdminAccount="1" adminInstanceId="33" />
  </vsInstanceInfo>
  <sqlLogin text1="sql-instance">
    <account userName="sa" password="" password_enc="1" />
  </sqlLogin>
</EVGui_ApplicationProp>
rows: none
records: none
)"},
     {0, 0, 0, 1, 2, 3, 4, 5}},
};

// A separate class is needed because a parameterised fixture has exactly one parameter type, and
// these rows are DeniedCase and not LookupCase.
class DeniedLookup : public InstanceLookupTest, public ::testing::WithParamInterface<DeniedCase> {};

// Covers partial failures: for every single read it pins down whether the lookup goes on, answers
// a blank or fails as a whole.
TEST_P(DeniedLookup, AnswersEachFailureWhole) {
    const DeniedCase& c = GetParam();
    // Seeded once for all the denied runs of this case. That works because the lookup changes no
    // rows, so each run finds the same stored settings.
    c.seed();
    // Hands over answerText itself, not its result, because the lookup has to be run afresh for
    // each denied read. lookupOutcome would not fit here: it also takes two row snapshots, and
    // those are not part of the lookup whose reads are numbered. The results are then matched
    // against the outcomes by way of the index list.
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(answerText), c.outcomes, c.each);
}

// May reuse the prefix "Cases" because the suite's name follows it in the full test name, which
// keeps these tests apart from those of Lookup.
INSTANTIATE_TEST_SUITE_P(Cases, DeniedLookup, ::testing::ValuesIn(kDeniedCases));

// The instance's rows not read fail the lookup at its type, with the line
// that names the read's code.
TEST_F(InstanceLookupTest, TheInstancesRowsNotReadLogTheTypeRead) {
    // Stored once for the three runs below. Any vendor of the denied table reaches the same three
    // failures at the same read numbers; this one has the shortest seed.
    kubernetes();
    // Repeats the three failures of the denied table, this time with the log. The answers equal
    // the shared denied texts, and what is new is the last line, which blames getInstanceType. It
    // replaces the line about the user description, which shows that the lookup stopped at the
    // type.
    const struct Case {
        // Counted from 1, so 4, 5 and 6 are the fourth to sixth entries of the kubernetes index
        // list, those with the values 1, 2 and 3. If reads are added before the type is fetched,
        // both places move together.
        int read;
        // The code in the last log line depends on the read: 23 when the instance's rows or its
        // subclients are denied, but -1 when its properties are. The number is therefore part of
        // what each text checks.
        const char* expected;
    } cases[] = {
        {4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="access to APP_InstanceName.id is prohibited" />
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Error [23] returned from getInstanceType
)"},
        {5, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="reading the subclients of the instance failed" />
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Error [23] returned from getInstanceType
)"},
        {6, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="access to APP_InstanceProp.id is prohibited" />
rows: none
records: none
log:
error getVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex
error getVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail
error getVirtualServerApplicationProps: Error [-1] returned from getInstanceType
)"},
    };
    // EXPECT does not end the test, so a mismatch at one read still lets the remaining ones run
    // and be reported.
    for (const Case& c : cases) {
        // Adds the read's number to any failure inside the loop. The three cases share one source
        // line below, and without this the output would not say directly which of them failed.
        SCOPED_TRACE(c.read);
        // The second function shapes the result as text, here outcomeText, which brings in the log
        // that the denied table leaves out. Only the outcome member of what comes back is
        // compared.
        EXPECT_EQ(runWithReadDenied(c.read, answerText, outcomeText).outcome, c.expected);
    }
}

}  // namespace instance_lookup_test
