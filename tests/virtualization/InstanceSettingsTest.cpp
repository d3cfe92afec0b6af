/*
 * Drives the settings request and the lookup of one hypervisor instance through the message router
 * and compares what comes back, what the database keeps and what is logged with exact expected
 * text. The fixture's static helpers build a request, fill in its parts and send it; sending also
 * stores the whole outcome in the shared string lastOutcome, so a test must compare that string
 * before it sends the next settings request. Property rows are versioned, which is why expected
 * texts show an old row gaining a time beside a new row with modified=0. Several tests run their
 * cases as a chain in which one case's stored rows are the next one's starting point, so the order
 * of those tables matters. Others go back to a common start between cases, or rely on a refused
 * request leaving nothing behind.
 */
#include "msg/Common.h"
#include "msg/VirtualServer.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WriteFaults.h"
#include "tests/virtualization/EachReadDenied.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace instance_settings_test {

namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace Account = Common::UserPasswordFields;

// The whole outcome of the last setting request: its answer, changed rows and records.
std::string lastOutcome;

// The hypervisor settings of instance 31 set through the router and read
// back by the lookup.
class InstanceSettingsTest : public VirtualServerFixture {
protected:
    // The base fixture is set up first because the key directory lies under its temporary
    // directory. The environment variable is set before the two subsystems are registered, so it
    // is in place for anything they or the requests read from it.
    void SetUp() override {
        VirtualServerFixture::SetUp();
        // setenv copies its arguments, so passing the c_str() of a temporary string is fine here.
        // The last argument, 1, replaces a value that the process may have inherited.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        Common::RegisterSubsystem();
        VirtualServer::RegisterSubsystem();
    }

    void TearDown() override {
        // The variable belongs to the whole process and names a path of this test's temporary
        // directory, so it is removed before the base fixture tears down. Left set, it would carry
        // over into later tests of the same binary.
        unsetenv("KZ_KEY_DIR");
        VirtualServerFixture::TearDown();
    }

    // A settings request for instance 31 of `vendor` (vCenter flag set).
    static EVGui::SetApplicationPropertyReq request(int vendor = 1) {
        // Builds the smallest request that the router accepts for this instance, and tests add to
        // it the fields they want changed. The accessors take true here because the message is new
        // and the nested objects have to exist before they can be written to.
        EVGui::SetApplicationPropertyReq r;
        auto* prop = r.getObjectAccessor<EVGui::ApplicationProp>(true, EVGui::SetApplicationPropertyReqFields::appProp);
        auto* appId = prop->getObjectAccessor(true, EVGui::ApplicationPropFields::appId);
        // These three ids identify the target and come back in the successful answer as
        // clientId="5" appType="106" instanceId="31". The expected texts contain the numbers
        // literally, so a change here has to be carried into them.
        appId->setint64(EVGui::AppIdFields::clientId, 5);
        appId->setint64(EVGui::AppIdFields::appType, 106);
        appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(kVCenter));
        auto* info = prop->getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo);
        // The vendor is not stored under its own number but as an instance type. The expected rows
        // show the pairs 1 to 101, 2 to 102, 3 to 201, 4 to 301, 9 to 601 and 15 to 103.
        info->setint64(F::vsVendor, vendor);
        // The flag stays 1 whichever vendor is passed, so tests that vary the vendor compare
        // requests that differ in that one number.
        info->setint64(F::isVirtualCenter, 1);
        return r;
    }
    static FkMessageBase& info(EVGui::SetApplicationPropertyReq& r) {
        // Returns a reference into the request itself, so writes through it change the message
        // that will be sent, and it is valid only while that request lives. The parameter is a
        // non-const reference, which keeps a temporary request from being passed.
        return *r.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp)
                    ->getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo);
    }
    // A request for a vCenter that names saved credential `credential` (0: none).
    static EVGui::SetApplicationPropertyReq withCredential(int credential) {
        // Differs from request() even for 0: the credential object is then present and carries id
        // 0, which the tests use to take an association away. A plain request() has no credential
        // object at all.
        EVGui::SetApplicationPropertyReq r = request();
        info(r)
            .getObjectAccessor(true, F::credential)
            ->setint64(KzEntities::CredentialEntityFields::credentialId, credential);
        return r;
    }
    // A null argument leaves its field out of the request, while an empty string sends the field
    // present and empty. EmptyFieldsKeepOrWriteAsTheirRowSays depends on that difference. The
    // record argument picks which account is filled, such as the instance's own or the guest one.
    static void account(EVGui::SetApplicationPropertyReq& r, const FkField& record, const char* user,
                        const char* password, const char* domain = nullptr) {
        FkMessageBase* a = info(r).getObjectAccessor(true, record);
        if (user) a->setstring(Account::userName, user);
        // The second member is 1 for every password set through this helper. The test that needs a
        // password which does not decrypt passes 5 there, so it sets the field directly instead of
        // calling this.
        if (password) a->setpstringobject(Account::password, FkProtectedText{password, 1});
        if (domain) a->setstring(Account::domainName, domain);
    }
    // Sends one settings request as the given user and records everything it did. The returned
    // answer is enough for checks of the result code or failure text; the rows and records are
    // found in lastOutcome.
    static XmlAnswer set(const EVGui::SetApplicationPropertyReq& r, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        // Taken after caller() has prepared the envelope and right before the request, so rows
        // written by the set-up or by caller() do not count as changes of the request.
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
        // The second snapshot is taken here, after the answer. In the text, a row changed in place
        // appears as a "-" line and a "+" line with the same id. Rows are grouped by table and
        // sorted as text, so id=10 stands before id=2. Times are replaced by <time> and encrypted
        // passwords by <sealed#n>, which keeps the text the same from run to run.
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    // Reads the instance's settings back as the default caller. It takes no snapshots and leaves
    // lastOutcome alone, so it can stand between a settings request and later checks of its
    // outcome.
    static EVGui::ApplicationProp lookup(unsigned long backupSet = 0) {
        EVGui::GetApplicationPropertyReq r;
        auto* appId = r.getObjectAccessor(true, EVGui::GetApplicationPropertyReqFields::appId);
        appId->setint64(EVGui::AppIdFields::clientId, 5);
        appId->setint64(EVGui::AppIdFields::appType, 106);
        appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(kVCenter));
        // Zero means that no backup set is asked for, and the field is then left out altogether
        // rather than sent as 0.
        if (backupSet) appId->setint64(EVGui::AppIdFields::backupSetId, static_cast<int64_t>(backupSet));
        Envelope env;
        caller(env);
        XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
        // An expectation does not stop the helper, so the answer is still decoded after a failure.
        // A test that wants an error answer has to call callXml itself, as the broken association
        // check does.
        EXPECT_EQ(answer.result, 0) << answer.xml;
        return answer.decode<EVGui::ApplicationProp>();
    }
    // Gives the current value of one property of instance 31. A changed property keeps its old
    // rows with a time in modified, so the condition modified = 0 is what picks the live one.
    static std::string stored(const std::string& name) {
        const std::vector<std::string> values =
            column("SELECT attrVal FROM APP_InstanceProp WHERE componentNameId = 31 AND modified = 0 AND attrName = '" +
                   name + "'");
        // A property without a live row and a property stored as empty both give "". Where the
        // difference matters, the row lines in lastOutcome tell them apart: an empty value is
        // shown as a row with attrVal= and nothing after it.
        return values.empty() ? "" : values[0];
    }
    // Message ids come out as upper-case hexadecimal without a prefix, so 0x5300067B is returned
    // as "5300067B". An id is repeated for the arguments of its comment, since each of them has
    // its own row, so callers look for an id with has() rather than counting.
    static std::vector<std::string> comments() {
        return column(
            "SELECT printf('%X', commentMessageId) FROM EvAlertComments WHERE commentMessageId <> 0 ORDER BY rowid");
    }
    // Compares whole strings with their case, so the wanted id has to be written just as the
    // queries format it: "550001B7", without 0x and in upper case.
    static bool has(const std::vector<std::string>& ids, const char* id) {
        for (const std::string& one : ids)
            if (one == id) return true;
        return false;
    }
};

TEST_F(InstanceSettingsTest, AccountIsStoredSealedAndReadBackWithoutItsPassword) {
    // The request has a host and an account but no credential object, so this test covers the path
    // on which the account itself is stored with the instance.
    EVGui::SetApplicationPropertyReq r = request();
    info(r).setstring(F::hostName, "vc.lan");
    account(r, F::account, "operator", "s3cret-pass", "LAB");
    // The capture has to exist before the request is sent, because the search for the clear
    // password further down goes through the lines that it collected.
    EvLogCapture log;
    XmlAnswer answer = set(r);
    // The password is written twice in this one request: row 6 already carries a time and row 7 is
    // the live one. The alert still names the password once. Error [524289] is what reading a
    // property gives when none is stored yet, and the old type is then worded as "Other
    // hypervisor".
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=2 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=101 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=vc.lan created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server User attrType=1 attrVal=operator created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=Virtual Server Domain attrType=1 attrVal=LAB created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=7 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [VMware vCenter]
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware vCenter]\nHost changed to [vc.lan]\nUser changed to [operator]\nPassword changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware vCenter
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=11 sequence=2 text=vc.lan
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=11 sequence=3 text=operator
  eventMessageId=0x4A00003F commentMessageId=0x53000139 argumentType=14 sequence=4
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [VMware vCenter]; Host changed to [vc.lan]; User changed to [operator]; Password changed]
)");
    // A successful settings request answers with the instance's ids; a failed one would answer
    // with a generic response instead. Stopping here avoids a row of follow-up failures that say
    // nothing new.
    ASSERT_NE(answer.xml.find("EVGui_AppId"), std::string::npos) << answer.xml;
    EXPECT_EQ(stored("Virtual Server Host"), "vc.lan");
    EXPECT_EQ(stored("Virtual Server User"), "operator");
    EXPECT_EQ(stored("Virtual Server Domain"), "LAB");
    EXPECT_EQ(stored("Virtual Server Instance Type"), "101");
    // Kept for the end of the test, where the lookup's answer is searched for the encrypted form
    // as well as for the clear text.
    const std::string sealed = stored("Virtual Server Password");
    EXPECT_TRUE(KZPassword::isStoredForm(sealed.c_str())) << sealed;
    std::string plain;
    // A separate instance object reads the password back from the database, which proves that the
    // stored form can still be turned into the password that was sent.
    ASSERT_EQ(InstanceTypeVirtualServer(kVCenter).getVirtualServerPassword(plain, false), 0);
    EXPECT_EQ(plain, "s3cret-pass");
    // This runs after the password has been read back, so the lines logged by that read are
    // searched too and not just those of the settings request.
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find("s3cret-pass"), std::string::npos);
    // A change of the connection: the checkpoint twice (before and after the instance update) and the type.
    const std::vector<std::string> ids = auditedIds();
    // The exact count matters: one checkpoint alone would still satisfy a search with has(), but
    // it would mean that one of the two was lost.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "550001BB"), 2);
    EXPECT_TRUE(has(ids, "550001B7"));

    EVGui::ApplicationProp read = lookup();
    // With false the accessor gives a null pointer when the block is absent, so the pointer is
    // asserted before use. With true, a missing block could not be told from an empty one.
    EVGui::VirtaulServerInstanceInfo* got =
        read.getObjectAccessor<EVGui::VirtaulServerInstanceInfo>(false, EVGui::ApplicationPropFields::vsInstanceInfo);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->getstring(F::hostName), "vc.lan");
    // The vendor number is worked out from the stored type again, here 101 back to 1.
    EXPECT_EQ(got->getint64(F::vsVendor), 1);
    EXPECT_EQ(got->getint64(F::isVirtualCenter), 1);
    EXPECT_EQ(got->getObjectAccessor(true, F::account)->getstring(Account::userName), "operator");
    // The string still holds the clear password from the check above, so the searches that follow
    // depend on serialize() replacing its content.
    EXPECT_EQ(read.serialize(plain), 0);
    // Searching for the first part of the password also catches an answer that contains it
    // shortened.
    EXPECT_EQ(plain.find("s3cret"), std::string::npos);
    EXPECT_EQ(plain.find(sealed), std::string::npos);
}

// What an empty or present field of the request does to a stored value.
TEST_F(InstanceSettingsTest, EmptyFieldsKeepOrWriteAsTheirRowSays) {
    // The first request gives each field a value, so that the second can show which of them an
    // empty value overwrites. The guest account has a user name only, and its password is left out
    // of the request.
    EVGui::SetApplicationPropertyReq first = request();
    info(first).setstring(F::hostName, "vc.lan");
    info(first).setstring(F::description, "lab");
    info(first).setstring(F::vCloudHostName, "cloud.lan");
    account(first, F::account, "operator", "pw-one", "LAB");
    account(first, F::guestAccount, "guest", nullptr);
    ASSERT_EQ(set(first).result, 0);
    // The row ids show the order of writing: host 3, description 4, user 5, domain 6, password 7,
    // vCloud host 8, password again 9 and guest user 10. The second password row comes after the
    // vCloud host and before the guest user.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=10 componentNameId=31 attrName=Guest VM User attrType=1 attrVal=guest created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=101 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=vc.lan created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=UserDescription attrType=1 attrVal=lab created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=Virtual Server User attrType=1 attrVal=operator created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Virtual Server Domain attrType=1 attrVal=LAB created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=8 componentNameId=31 attrName=VCloud Host attrType=1 attrVal=cloud.lan created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [VMware vCenter]
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware vCenter]\nHost changed to [vc.lan]\nDescription changed from [] to [lab]\nUser changed to [operator]\nPassword changed\nHost changed to [cloud.lan]\nUser changed to [guest]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware vCenter
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=11 sequence=2 text=vc.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=3 text=lab
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=11 sequence=4 text=operator
  eventMessageId=0x4A00003F commentMessageId=0x53000139 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=11 sequence=6 text=cloud.lan
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=11 sequence=7 text=guest
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error [524289] returned from getUserDescription (VirtualServer).
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [VMware vCenter]; Host changed to [vc.lan]; Description changed from [] to [lab]; User changed to [operator]; Password changed; Host changed to [cloud.lan]; User changed to [guest]]
)");
    // The encrypted text is read now, so that the loop at the end can show the very same stored
    // value. Encrypting the password anew would give another text, as <sealed#1> and <sealed#2>
    // for one password show.
    const std::string sealed = stored("Virtual Server Password");

    // The vCloud host is left out of this request, while host, description, account and guest user
    // are present but empty. Together the two forms cover both ways in which a field can bring no
    // value.
    EVGui::SetApplicationPropertyReq second = request();
    info(second).setstring(F::hostName, "");
    info(second).setstring(F::description, "");
    account(second, F::account, "", "", "");
    account(second, F::guestAccount, "", nullptr);
    ASSERT_EQ(set(second).result, 0);
    // Two properties change. Row 8 is superseded by the empty row 11 and row 10 by the empty row
    // 12. The rows of the host, description, user, domain and password do not appear at all, which
    // means that they were not rewritten with the same value either.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=10 componentNameId=31 attrName=Guest VM User attrType=1 attrVal=guest created=<time> modified=0 hjpId=0
- APP_InstanceProp id=8 componentNameId=31 attrName=VCloud Host attrType=1 attrVal=cloud.lan created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=10 componentNameId=31 attrName=Guest VM User attrType=1 attrVal=guest created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=11 componentNameId=31 attrName=VCloud Host attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=31 attrName=Guest VM User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=31 attrName=VCloud Host attrType=1 attrVal=cloud.lan created=<time> modified=<time> hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Host changed to []\nUser changed to []
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=11 sequence=2
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Host changed to []; User changed to []]
)");
    // The expected value is a std::string rather than a literal because the encrypted password is
    // known only at run time.
    struct Case {
        const char* property;
        std::string expected;
    };
    // The first five entries are the properties that keep their value when the request's field is
    // empty; the last two are overwritten.
    const Case cases[] = {
        {"Virtual Server Host", "vc.lan"},
        {"UserDescription", "lab"},
        {"Virtual Server User", "operator"},
        {"Virtual Server Domain", "LAB"},
        {"Virtual Server Password", sealed},
        // An empty vCloud host (absent from the request) and a present empty guest user are written.
        {"VCloud Host", ""},
        {"Guest VM User", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(stored(c.property), c.expected) << c.property;
}

// Switches the setting on and then off, and checks for both directions that the alert comment, the
// audit message and the stored value agree.
TEST_F(InstanceSettingsTest, ProxyManagementRecordsItsSwitch) {
    struct Case {
        // The comment is looked for among the alert comments and the audit id among the audited
        // messages. They are two separate records of the same switch with different ids for on and
        // off.
        int64_t enabled;
        const char* comment;
        const char* audit;
    };
    // On comes first, so that off in the second round is a change from a stored 1 and has
    // something to record.
    const Case cases[] = {{1, "5300067B", "230011F9"}, {0, "5300067A", "230011F8"}};
    for (const Case& c : cases) {
        // Without this the second round would still see the ids of the first, and has() could be
        // satisfied by a record that the current request did not write.
        forgetAuditsAndAlerts();
        EVGui::SetApplicationPropertyReq r = request();
        info(r)
            .getObjectAccessor(true, F::autoProxyManagement)
            ->setint64(EVGui::AutoProxyManagementInfoFields::enabled, c.enabled);
        ASSERT_EQ(set(r).result, 0);
        // The comment is searched for and not compared as a list, because the first request also
        // stores the instance type and so adds comments of its own.
        EXPECT_TRUE(has(comments(), c.comment)) << c.enabled;
        EXPECT_TRUE(has(auditedIds(), c.audit)) << c.enabled;
        // The switch is stored as the text "1" or "0", so it is compared as text.
        EXPECT_EQ(stored("Auto Proxy Management"), c.enabled ? "1" : "0");
    }
}

// From credential 3 associated: credential 4 replacing it and no credential
// taking it away, each with each of its reads denied in turn from the same
// stored association.
TEST_F(InstanceSettingsTest, EachDeniedReadOfACredentialChangeAnswersItsOutcomeWhole) {
    // Two credentials are needed: 3 is associated before the cases start and 4 is the one that
    // replaces it. Both belong to user 1, who also sends the requests here.
    sql("INSERT INTO APP_Credential (id, name, userName, ownerUserId) VALUES (3, 'vc-admin', 'admin', 1), "
        "(4, 'other', 'x', 1)");
    // This request also stores the instance type, so the outcomes below show the association and
    // its property changing without a type change beside them.
    ASSERT_EQ(set(withCredential(3)).result, 0);
    // Constructed after credential 3 was associated, so this is the state that restore() brings
    // back. That is why each outcome that removes the association names id=1, however many tries
    // came before it.
    const each_read_denied::KeptTables kept({"APP_CredentialAssoc", "APP_InstanceProp"});
    struct Case {
        const char* name;
        int credential;
        // Many reads fail in the same way, so a text is written once here and referred to by its
        // index.
        std::vector<const char*> outcomes;  // each once
        // The position is the number of the denied read, counted from 0, and the value is an index
        // into outcomes. For the other credential 15 reads are listed: denying read 0 gives
        // outcome 0, reads 5 to 10 give outcome 5, and read 14 gives outcome 9. A read added to or
        // removed from the request shifts this list.
        std::vector<int> each;              // the nth read's outcome
    };
    // The outcomes fall into two kinds. Denying one of the three reads of a name for the audit
    // leaves that name empty, as in "0x550000CA ()", and the change is still made. Denying one of
    // the others mostly ends the request with error code 1 and no changed rows. The exception is
    // outcome 6 of the cleared credential: the answer is a success and the association is gone,
    // but its property keeps its value and no audit is written.
    const Case cases[] = {
        {"another credential",
         4,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
+ APP_CredentialAssoc id=2 credentialId=4 entityType=5 entityId=31
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
+ APP_CredentialAssoc id=2 credentialId=4 entityType=5 entityId=31
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
+ APP_CredentialAssoc id=2 credentialId=4 entityType=5 entityId=31
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Problem fetching properties for jOv. Consult Server Log for details." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Could not get credentialId for credential associationId [1]" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Could not set credentialId[4] for instance[31]" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Could not set credential AssocId[2] for instance[31]" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The instance could not be created." />
rows: none
records: none
)"},
         {0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 6, 7, 8, 9}},
        {"no credential",
         0,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Problem fetching properties for jOv. Consult Server Log for details." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The instance could not be created." />
rows: none
records: none
)"},
         {0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 6, 7}},
    };
    // The replacement has 15 listed reads and the removal 13, because the removal has no new
    // association to store.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built once and sent again for each denied read, so the tries differ in the denied read
        // and in nothing else.
        const EVGui::SetApplicationPropertyReq r = withCredential(c.credential);
        // The first function sends the request and returns the answer's text, and the second puts
        // the kept tables back. The results are then compared by position with the texts chosen
        // through the index list.
        each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(
                                             [&] {
                                                 // The request goes through callXml and not through
                                                 // set(), because changed rows and records are part
                                                 // of what this helper compares. As a result
                                                 // lastOutcome still holds the outcome of the request
                                                 // before the loop. The envelope is built anew for
                                                 // each try.
                                                 Envelope env;
                                                 caller(env);
                                                 const XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
                                                 return xmlAnswerText(answer.result, answer.xml);
                                             },
                                             [&] { kept.restore(); }),
                                         c.outcomes, c.each);
    }
}

TEST_F(InstanceSettingsTest, SavedCredentialIsAssociatedOnceAndOnlyWithTheRight) {
    // Both credentials belong to user 1. The later steps depend on that: this user may associate
    // either of them, while user 10 is refused.
    sql("INSERT INTO APP_Credential (id, name, userName, ownerUserId) VALUES (3, 'vc-admin', 'admin', 1), "
        "(4, 'other', 'x', 1)");
    // Credential 0 on an instance that has no association is not a change of credentials. The
    // request stores the type and nothing else.
    ASSERT_EQ(set(withCredential(0)).result, 0);
    // There is no "Connection or credential settings changed" line here, in contrast to the later
    // steps that change the association. Row 2 is the instance type, so the credential's property
    // gets id 3 in the next step.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=2 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=101 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [VMware vCenter]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware vCenter]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware vCenter
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [VMware vCenter]]
)");
    EXPECT_EQ(number("SELECT count(*) FROM APP_CredentialAssoc"), 0);

    ASSERT_EQ(set(withCredential(3)).result, 0);
    // The association is its own row, and the property holds that row's id, here 1, not the
    // credential's id 3. A credential change writes an audit but no alert. The line about
    // getInstanceType is gone from the log because the type is stored by now.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
)");
    // Remembered so that the repeated request can be shown to keep the same association and not to
    // make a new one for the same credential.
    const std::string association = stored("Virtual Server Credential Assoc Id");
    // An instance's association is found by entity type 5 and the instance id.
    EXPECT_EQ(number("SELECT credentialId FROM APP_CredentialAssoc WHERE entityType = 5 AND entityId = 31"), 3);
    // The same credential a second time has to change nothing: no new row, no superseded property
    // and no audit.
    ASSERT_EQ(set(withCredential(3)).result, 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
)");
    // Together with the count below, this rules out both a new association beside the old one and
    // an old one that was deleted and made again under another id.
    EXPECT_EQ(stored("Virtual Server Credential Assoc Id"), association);
    EXPECT_EQ(number("SELECT count(*) FROM APP_CredentialAssoc"), 1);

    EVGui::ApplicationProp read = lookup();
    // The lookup follows the property to the association and the association to the credential.
    // The accessor takes false for the credential, so a missing one shows up as a null pointer.
    FkMessageBase* credential = read.getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo)
                                    ->getObjectAccessor(false, F::credential);
    ASSERT_NE(credential, nullptr);
    // The name comes from the inserted credential row. The settings request sent just the id, so
    // the name can have come only from the lookup's own reading.
    EXPECT_EQ(credential->getstring(KzEntities::CredentialEntityFields::credentialName), "vc-admin");

    // Another credential replaces the association.
    ASSERT_EQ(set(withCredential(4)).result, 0);
    // The association is replaced by a new row and not updated in place: id 1 goes and id 2 comes.
    // The property is versioned accordingly, from value 1 to value 2.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
+ APP_CredentialAssoc id=2 credentialId=4 entityType=5 entityId=31
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
)");
    EXPECT_EQ(number("SELECT credentialId FROM APP_CredentialAssoc WHERE entityId = 31"), 4);
    // The count makes sure that the old association did not stay behind beside the new one.
    EXPECT_EQ(number("SELECT count(*) FROM APP_CredentialAssoc"), 1);

    // Alice may manage the agent but not use the credential: refused, nothing written.
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (9, 'agents', '2')");
    // The role is bound to user 10, server 2 and client 5. It gives this user the agent but no
    // right on a credential, so the refusal below comes from the credential check and not from the
    // agent's.
    sql("INSERT INTO UMRoleAssociations (roleId, userId, halvornId, clientId) VALUES (9, 10, 2, 5)");
    seedSession(8, 10);
    // The envelope is filled in by hand with the session seeded above, and the answer is read
    // through failure(). This request does not go through set(), so lastOutcome is not changed by
    // it.
    Envelope env;
    env->userId = kAlice;
    env->browserSessionId = 8;
    // It asks for credential 3 while 4 is associated. If the refusal came too late, the
    // association would name 3 afterwards.
    XmlAnswer refused = callXml("onMsgVirtualServer", withCredential(3), env);
    EXPECT_EQ(refused.failure().first, 1);
    // This is the text for a right that was checked and is absent. A right that could not be read
    // gives a different text, which RightsOnTheCredentialNotReadStopsTheRequest's counterpart
    // below expects.
    EXPECT_EQ(refused.failure().second, "userId [10] does not have permission for [218] for credentialId [3]");
    EXPECT_EQ(number("SELECT credentialId FROM APP_CredentialAssoc WHERE entityId = 31"), 4);

    // No credential takes the association away.
    ASSERT_EQ(set(withCredential(0)).result, 0);
    // The association row is deleted, but the property is not: its old version gets a time and a
    // new version holds 0. A later reader therefore finds a stored 0 and not a missing property.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=2 credentialId=4 entityType=5 entityId=31
- APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
)");
    EXPECT_EQ(number("SELECT count(*) FROM APP_CredentialAssoc"), 0);
    // A credential can be associated again after the 0. The new association gets id 3 although the
    // table was empty, and the property goes from 0 to 3.
    ASSERT_EQ(set(withCredential(4)).result, 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_CredentialAssoc id=3 credentialId=4 entityType=5 entityId=31
- APP_InstanceProp id=5 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
)");

    // A lookup whose association no longer resolves answers code 1 and no instance record.
    sql("DELETE FROM APP_CredentialAssoc");
    // Deleting the row directly leaves the property pointing at an association that no longer
    // exists, a state that the requests above do not produce. The request is built by hand because
    // lookup() decodes the answer as settings, and this answer is an error.
    EVGui::GetApplicationPropertyReq r;
    auto* appId = r.getObjectAccessor(true, EVGui::GetApplicationPropertyReqFields::appId);
    appId->setint64(EVGui::AppIdFields::clientId, 5);
    appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(kVCenter));
    Envelope admin;
    caller(admin);
    XmlAnswer broken = callXml("onMsgVirtualServer", r, admin);
    EXPECT_EQ(broken.failure().first, 1);
    // rfind with start position 0 can match only at the beginning, so this is a test for a prefix.
    // The association's id after the bracket is left open.
    EXPECT_EQ(broken.failure().second.rfind("Could not get credentialId for credential associationId [", 0), 0u);
}

// Another saved credential replaces the associated one: the old association
// removed, the new one stored; when the old one cannot be removed the request
// fails with that text and keeps nothing.
TEST_F(InstanceSettingsTest, AnotherSavedCredentialReplacesTheAssociatedOne) {
    // Credential 3 is the one to be replaced and 4 the replacement. Both exist, so the failure in
    // the first try can come only from the injected write error.
    sql("INSERT INTO APP_Credential (id, name, userName, ownerUserId) VALUES (3, 'vc-admin', 'admin', 1), "
        "(4, 'other', 'x', 1)");
    ASSERT_EQ(set(withCredential(3)).result, 0);
    {
        // The first write to the association table during the request fails. The error text names
        // the deletion of association 1, which shows that the old association is removed before
        // the new one is stored. The fault ends with this block, so the same request can succeed
        // afterwards.
        FailingWrite fault("APP_CredentialAssoc", 1);
        set(withCredential(4));
    }
    // No property row is listed either, so the instance still refers to association 1, which still
    // exists.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Could not delete credential associationId [1] for instance[31]" />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
)");
    // The repeated request works from an unchanged state: the expected rows still start from
    // association 1 and property row 3, as if the failed try had not been made.
    ASSERT_EQ(set(withCredential(4)).result, 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
+ APP_CredentialAssoc id=2 credentialId=4 entityType=5 entityId=31
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
)");
}

// The association of a saved credential that the request clears: the
// instance's association not stored is logged and the association is
// deleted all the same; the association not deleted is logged and the
// request goes on.
TEST_F(InstanceSettingsTest, AClearedCredentialsFailuresAreLoggedAndTheRequestGoesOn) {
    // One credential is enough here, since the cases only take the association away.
    sql("INSERT INTO APP_Credential (id, name, userName, ownerUserId) VALUES (3, 'vc-admin', 'admin', 1)");
    ASSERT_EQ(set(withCredential(3)).result, 0);
    // The table is the one whose first write fails while the credential is being cleared. The two
    // cases cover the two places that hold the link, the instance's property and the association
    // row.
    const struct Case {
        const char* name;
        const char* table;
        // In the first case the association is gone, the property keeps its value 1 and no audit
        // is written. In the second the property goes to 0 and the audit is written, while the
        // association row stays. Both answers are successes, unlike the replacement of a
        // credential, where a failed deletion ends the request.
        const char* expected;
    } cases[] = {
        {"the instance's association not stored", "APP_InstanceProp", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_CredentialAssoc id=1 credentialId=3 entityType=5 entityId=31
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error returned from [setVirtualServerCredentialAssocId]
)"},
        {"the association not deleted", "APP_CredentialAssoc", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Credential Assoc Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Could not delete credential associationId [1] for instance[31]. Error [19]
)"},
    };
    // Created after credential 3 was associated, so that is the state each case starts from. Both
    // cases need it, since each expects association 1 and property row 3 to be there.
    WorldCopies world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is put back before the fault is armed, so the fault's single failing write is
        // still unused when the request begins.
        world.fresh();
        // Lives until the end of the loop's body, so it is gone before the next case puts the
        // state back.
        FailingWrite fault(c.table, 1);
        set(withCredential(0));
        // The outcome was recorded inside set(), so comparing it while the fault is still armed
        // does not disturb it.
        EXPECT_EQ(lastOutcome, c.expected);
    }
}

// A user's rights on the credential that cannot be read stop the request
// with the permission's text, nothing written.
TEST_F(InstanceSettingsTest, RightsOnTheCredentialNotReadStopTheRequest) {
    // The credential belongs to user 1, but the request is sent by user 10. The rights of that
    // user on the credential therefore have to be looked up.
    sql("INSERT INTO APP_Credential (id, name, userName, ownerUserId) VALUES (3, 'vc-admin', 'admin', 1)");
    // The same role as in the refusal test: it lets user 10 through to the credential check, which
    // is the one that is meant to fail.
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (9, 'agents', '2')");
    sql("INSERT INTO UMRoleAssociations (roleId, userId, halvornId, clientId) VALUES (9, 10, 2, 5)");
    // Session 8 is seeded for user 10 before the request is sent under that user's id.
    seedSession(8, 10);
    // Stays in force until the test ends, which covers the whole request. It acts as if the table
    // of the users' rights on entities were not there.
    const FailingRead broken("UMUserandGroupEntityAssociation", FailingRead::kNoTable);
    set(withCredential(3), kAlice);
    // The text says that the permission could not be read, while a read permission that is absent
    // gives "does not have permission". The rows show that not even the instance type was kept,
    // although the log line about getInstanceType shows that the request had got that far.
    const char* expected = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Could not get permission for [218] for userId [10] on credentialId [3]" />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
)";
    EXPECT_EQ(lastOutcome, expected);
}

// While it lives, every write of the instance property `name` is refused,
// as a constraint of the database would refuse it.
class RefusedInstanceProperty {
public:
    // Creates one trigger for inserts and one for updates, because a new value is inserted as a
    // new row and the row that it replaces is updated with a time. The trigger names are fixed, so
    // two objects of this class cannot exist at the same time on one connection.
    explicit RefusedInstanceProperty(const std::string& name) {
        // RAISE(ABORT) makes SQLite undo the statement and report a constraint error, so the
        // writing code sees an ordinary database failure. The triggers are TEMP: they act only for
        // the connection that created them and are not part of the main database. The WHEN clause
        // lets the other properties through.
        for (const char* event : {"INSERT", "UPDATE"})
            sql(std::string("CREATE TEMP TRIGGER refused_") + event + " BEFORE " + event +
                " ON main.APP_InstanceProp WHEN NEW.attrName = '" + name +
                "' BEGIN SELECT RAISE(ABORT, 'write refused'); END");
    }
    // Drops the two triggers under the names that the constructor gave them, so that the next
    // object can create them again.
    ~RefusedInstanceProperty() {
        for (const char* event : {"INSERT", "UPDATE"}) sql(std::string("DROP TRIGGER temp.refused_") + event);
    }
    // Copying is ruled out because both copies would drop the same triggers: the first destructor
    // would end the refusal early and the second would find nothing to drop.
    RefusedInstanceProperty(const RefusedInstanceProperty&) = delete;
    RefusedInstanceProperty& operator=(const RefusedInstanceProperty&) = delete;
};

// A setting of each group that cannot be stored stops the request there
// with its name, and the request keeps nothing of the groups before it.
TEST_F(InstanceSettingsTest, ASettingOfEachGroupNotStoredKeepsNothing) {
    // One request carries a value for a setting of each group, so that refusing a later one leaves
    // earlier ones already written that have to be taken back.
    EVGui::SetApplicationPropertyReq r = request();
    info(r).setstring(F::hostName, "vc2.lan");
    info(r).setstring(F::description, "lab vCenter");
    info(r).setstring(F::vCloudHostName, "cloud.lan");
    // The accounts have user names but no passwords, so the outcomes are free of password rows and
    // name just the refused setting.
    account(r, F::account, "vc-admin", nullptr);
    account(r, F::guestAccount, "guest", nullptr);
    // The cases follow the order in which the settings are written. The log shows how far a
    // request came: the line about getUserDescription is missing when the host is refused and is
    // present from the description onward.
    const struct {
        // This is the name under which the property is stored. The error text uses a different,
        // shorter name: refusing "VCloud Host" is reported as [vCloud host], and refusing
        // "UserDescription" as [description].
        const char* refused;
        const char* outcome;
    } cases[] = {
        {"Virtual Server Host", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [host] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error returned from [setVirtualServerHost]
)"},
        {"UserDescription", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [description] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error [524289] returned from getUserDescription (VirtualServer).
error setVirtualServerApplicationProps: Error returned from setUserDescription (Virtual Server).
)"},
        {"Virtual Server User", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [user] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error [524289] returned from getUserDescription (VirtualServer).
error setVirtualServerApplicationProps: Error returned from [setVirtualServerUser]
)"},
        {"VCloud Host", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [vCloud host] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error [524289] returned from getUserDescription (VirtualServer).
error setVirtualServerApplicationProps: Error returned from [setVirtualServerVCloudHost]
)"},
        {"Guest VM User", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [guest user] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error [524289] returned from getUserDescription (VirtualServer).
error setVirtualServerApplicationProps: Error returned from [setVirtualMachineGuestUser]
)"},
    };
    // Nothing is put back between the cases, because a refused request leaves no rows. That is
    // itself checked here: getInstanceType still finds no stored type in the last case, which it
    // would not say if an earlier case had kept one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        {
            // The block ends the refusal right after the request. The next case creates triggers
            // with the same names and could not do so while these exist.
            const RefusedInstanceProperty refused(c.refused);
            set(r);
        }
        EXPECT_EQ(lastOutcome, c.outcome);
    }
}

// A new instance name that cannot be stored fails the request before any
// setting is written.
TEST_F(InstanceSettingsTest, AnInstanceNameNotStoredKeepsNothing) {
    // Carries both a new name and a new host, so the outcome can show that the host was not stored
    // either.
    EVGui::SetApplicationPropertyReq r = request();
    // request() has already created this id block, and the name is added to it beside the three
    // ids.
    r.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp)
        ->getObjectAccessor(true, EVGui::ApplicationPropFields::appId)
        ->setstring(EVGui::AppIdFields::instanceName, "vc-renamed");
    info(r).setstring(F::hostName, "vc2.lan");
    // Refuses just the update that would bring in this one name. The name of an existing instance
    // is changed in place, so an update trigger is enough.
    sql("CREATE TEMP TRIGGER refused_name BEFORE UPDATE ON main.APP_InstanceName WHEN NEW.name = 'vc-renamed' "
        "BEGIN SELECT RAISE(ABORT, 'write refused'); END");
    set(r);
    // The trigger is removed before the comparison. The outcome has already been recorded, so
    // nothing is lost by that.
    sql("DROP TRIGGER temp.refused_name");
    // The log holds the one line about the name. The lines about the index flags, which other
    // first requests begin with, are missing, so the name is dealt with before those flags. The
    // code 19 is SQLite's constraint error, which the trigger's ABORT raises.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [instance name] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error setting virtual server instance name, error code - (19)
)");
}

// Changes the host twice, first without a default group and then with group 12, and counts the
// endpoints stored for that group after each change.
TEST_F(InstanceSettingsTest, VCloudHostChangeUpdatesItsUserGroupOnlyWithAGroup) {
    sql("INSERT INTO UMGroups (id, name) VALUES (12, 'org-users')");
    struct Case {
        // The group id is text because it is handed over as a property value; "0" means that there
        // is no group.
        const char* group;
        long long endpoints;
    };
    // The case without a group comes first. Its expected count of 0 could not be checked after the
    // other case, which leaves an endpoint in the table.
    const Case cases[] = {{"0", 0}, {"12", 1}};
    // Gives each round its own host name, org1.lan and then org2.lan. With the same name twice the
    // second request would not change the host, and the group update belongs to a host change.
    int round = 0;
    for (const Case& c : cases) {
        InstanceTypeVirtualServer instance(kVCenter);
        // The group is stored directly and not through a request, so that the request that follows
        // contains nothing but the host.
        ASSERT_EQ(instance.setProperty(ApplProperty("VCloud Default Group Id", ApplProperty::kNumber, c.group, 0)), 0);
        EVGui::SetApplicationPropertyReq r = request(15);
        info(r).setstring(F::hostName, "org" + std::to_string(++round) + ".lan");
        ASSERT_EQ(set(r).result, 0);
        EXPECT_EQ(number("SELECT count(*) FROM UMUserGroupEndpoints WHERE groupId = 12"), c.endpoints) << c.group;
    }
    // The leading :: is needed because the variable being declared is also called rows and already
    // hides the helper inside its own initializer.
    std::vector<DbRow> rows = ::rows("SELECT sessionUrl FROM UMUserGroupEndpoints WHERE groupId = 12");
    // Checked with an assertion because the next line reads the first row.
    ASSERT_EQ(rows.size(), 1u);
    // The address has the host of the second round, org2.lan. The change to org1.lan was made
    // without a group and left no endpoint.
    EXPECT_EQ(rows[0][0].asText(), "https://org2.lan/api/session");
}

// The user-group update of a host change, whole: only a vCloud instance
// (vendor 15) with a default group updates it, its endpoint stored with both
// addresses; a group the security service does not know logs the failure
// and the request still answers success with the host stored.
TEST_F(InstanceSettingsTest, EachDefaultGroupOfAHostChangeAnswersWhole) {
    // Group 12 is the only one inserted here, so the id 13 used in one of the cases names a group
    // that does not exist.
    sql("INSERT INTO UMGroups (id, name) VALUES (12, 'org-users')");
    struct Case {
        const char* name;
        // 15 is the vendor for which the group is updated. The last case uses vendor 1 with an
        // existing group to show that the group alone is not enough.
        int vendor;
        const char* group;
        const char* outcome;
    };
    // The cases form a chain. Storing the group takes a property row before each request, so ids
    // 2, 5, 7 and 9 are used up and do not appear: the hosts get rows 4, 6, 8 and 11. The first
    // case words both the missing type and type 103 as "Other hypervisor", so its type change
    // seems to go from a name to itself. The last case lists no endpoint row, so the one for
    // org2.lan stays as it was.
    const Case cases[] = {
        {"a vCloud instance without a group", 15, "0", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=103 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=org1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Other hypervisor]
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [Other hypervisor]\nHost changed to [org1.lan]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=11 sequence=2 text=org1.lan
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [Other hypervisor]; Host changed to [org1.lan]]
)"},
        {"a vCloud instance with its group", 15, "12", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=org1.lan created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=org1.lan created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=org2.lan created=<time> modified=0 hjpId=0
+ UMUserGroupEndpoints groupId=12 kind=1 sessionUrl=https://org2.lan/api/session sessionsUrl=https://org2.lan/api/sessions
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Host changed to [org2.lan]
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=11 sequence=1 text=org2.lan
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Host changed to [org2.lan]]
)"},
        {"a group the service does not know", 15, "13", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=6 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=org2.lan created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=org2.lan created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=8 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=org3.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Host changed to [org3.lan]
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=11 sequence=1 text=org3.lan
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error returned by LibConfigSecurityProp::updateUserGroup() for UpdateUserGroupPropertiesRequest
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Host changed to [org3.lan]]
)"},
        {"a vCenter with a group", 1, "12", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=103 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=8 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=org3.lan created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=10 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=101 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=11 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=org4.lan created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=103 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=8 componentNameId=31 attrName=Virtual Server Host attrType=1 attrVal=org3.lan created=<time> modified=<time> hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [VMware vCenter]
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware vCenter]\nHost changed to [org4.lan]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware vCenter
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001BB argumentType=11 sequence=2 text=org4.lan
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [VMware vCenter]; Host changed to [org4.lan]]
)"},
    };
    // The hosts run from org1.lan to org4.lan, so that each case is a real change of the host. The
    // expected texts contain these names and depend on the order of the cases.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstanceTypeVirtualServer instance(kVCenter);
        // This happens before set() takes its first snapshot, so the row of the group's property
        // is not part of the expected changes.
        ASSERT_EQ(instance.setProperty(ApplProperty("VCloud Default Group Id", ApplProperty::kNumber, c.group, 0)), 0);
        EVGui::SetApplicationPropertyReq r = request(c.vendor);
        info(r).setstring(F::hostName, "org" + std::to_string(++round) + ".lan");
        set(r);
        // An expectation and not an assertion, so the later cases still run. A case that leaves
        // other rows than expected will also make the ones after it differ.
        EXPECT_EQ(lastOutcome, c.outcome);
    }
}

// What a change sends the services, whole as they take it (the lines that
// log it): a vCloud host change's user-group update to the security service
// (the caller, the locale and the fixed flags in its header, the group with
// its flags and both addresses), a vCenter's new account to the instance
// configuration service (the caller and the instance in its header).
TEST_F(InstanceSettingsTest, WhatAChangeSendsTheServicesIsWhole) {
    // The group has to exist for the vCloud case; the vCenter case keeps it too, since both cases
    // run from the same prepared state.
    sql("INSERT INTO UMGroups (id, name) VALUES (12, 'org-users')");
    const struct Case {
        const char* name;
        int vendor;
        // The beginning of the log line that holds the message. It separates the two services'
        // messages from each other and from the remaining log lines, and it ends with the bracket
        // that opens the message.
        const char* head;
        // The message in lines, without the brackets of the log line. The account's password
        // appears as asterisks, because the text compared is the logged form.
        const char* expected;
    } cases[] = {
        {"a vCloud host", 15, "UpdateUserGroupPropertiesRequest XML: [", R"(<?xml version='1.0' encoding='UTF-8'?>
<App_UpdateUserGroupPropertiesRequest>
  <header>
    <user id="1" entityType="13" />
    <locale locale="0" localeType="66" />
    <flags flag4="1" flag6="1" />
  </header>
  <groups flag3="1" flag7="1" flag9="2" flag11="2" flag17="1" flag27="1" flag37="2">
    <userGroup userGroupId="12" />
    <endpoint kind="1" sessionsUrl="https://org.lan/api/sessions" sessionUrl="https://org.lan/api/session" />
  </groups>
</App_UpdateUserGroupPropertiesRequest>
)"},
        {"a vCenter account", 1, "Instance XML: [", R"(<App_UpdateInstancePropertiesRequest>
  <header>
    <user id="1" />
    <flags flag4="1" />
  </header>
  <properties>
    <instance instanceId="31" appTypeId="106" clientId="5" />
    <virtualServer vendor="1">
      <vendorAccount>
        <account userName="svc" password="********" password_enc="1" />
      </vendorAccount>
    </virtualServer>
  </properties>
</App_UpdateInstancePropertiesRequest>
)"},
    };
    // Puts both cases on the same start. Otherwise the second would find the host org.lan already
    // stored by the first and have no host change to make.
    WorldCopies world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.fresh();
        InstanceTypeVirtualServer instance(kVCenter);
        // Group 12 is set for both vendors, so the two cases differ only in the vendor and in
        // which message is looked for.
        ASSERT_EQ(instance.setProperty(ApplProperty("VCloud Default Group Id", ApplProperty::kNumber, "12", 0)), 0);
        EVGui::SetApplicationPropertyReq r = request(c.vendor);
        info(r).setstring(F::hostName, "org.lan");
        // Both cases send a host and an account. For vendor 15 the message examined comes from the
        // host change, and for vendor 1 it comes from the account.
        account(r, F::account, "svc", "secret");
        // Created after the set-up writes, so the lines searched below are those of the one
        // request.
        EvLogCapture log;
        ASSERT_EQ(set(r).result, 0);
        const std::string head = c.head;
        // Messages found are joined together. No matching line leaves this empty and two matching
        // lines give both messages in a row, and either makes the comparison fail.
        std::string sent;
        // A line counts when it starts with the head. The substring then leaves out the head and
        // the closing bracket. For "Instance XML: [<a/>]" the line has 20 characters and the head
        // 15, so 20 - 15 - 1 = 4 characters are taken: "<a/>".
        for (const EvLogLine& line : log.lines())
            if (line.text.rfind(head, 0) == 0)
                sent += xmlLines(line.text.substr(head.size(), line.text.size() - head.size() - 1));
        EXPECT_EQ(sent, c.expected);
    }
}

// Each type change names the old and the new type in its comment and the
// new one in its audit; a Nutanix AHV instance's new account goes to the
// instance configuration service as a vCenter's does.
TEST_F(InstanceSettingsTest, EachTypeChangeNamesBothTypesWhole) {
    // The vendor is sent in the request, and the outcome shows the type stored for it together
    // with the names used in the alert and the audit.
    struct Case {
        int vendor;
        const char* outcome;
    };
    // The cases run on the same instance without going back, so the old type of one is the new
    // type of the case before: Hyper-V is the new name first and the old one next. The first case
    // finds no stored type. Type 601, for vendor 9, is worded as "Other hypervisor". The change
    // back to vendor 1 leaves the user and password of the previous case stored.
    const Case cases[] = {{2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=2 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=102 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Hyper-V]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [Hyper-V]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Hyper-V
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [Hyper-V]]
)"},
                          {3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=2 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=102 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=102 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=201 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Xen]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Hyper-V] to [Xen]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Hyper-V
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Xen
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Hyper-V] to [Xen]]
)"},
                          {4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=201 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=201 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=301 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Amazon]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Xen] to [Amazon]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Xen
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Amazon
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Xen] to [Amazon]]
)"},
                          {9, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=301 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=301 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=601 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Virtual Server User attrType=1 attrVal=nutanix-admin created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=8 componentNameId=31 attrName=Virtual Server Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [Other hypervisor]
  messageId=0x550001BB text=Connection or credential settings changed
  messageId=0x550001BB text=Connection or credential settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Amazon] to [Other hypervisor]\nUser changed to [nutanix-admin]\nPassword changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Amazon
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000138 argumentType=11 sequence=2 text=nutanix-admin
  eventMessageId=0x4A00003F commentMessageId=0x53000139 argumentType=14 sequence=3
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Amazon] to [Other hypervisor]; User changed to [nutanix-admin]; Password changed]
)"},
                          {1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=5 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=601 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=601 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=9 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=101 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [VMware vCenter]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware vCenter]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware vCenter
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [VMware vCenter]]
)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vendor);
        EVGui::SetApplicationPropertyReq r = request(c.vendor);
        // The other vendors are sent without an account, so their outcomes show the type change
        // alone. With the account, the password is again written twice and the connection
        // checkpoint is audited twice, as for vendor 1.
        if (c.vendor == 9) account(r, F::account, "nutanix-admin", "ahv-pass");
        set(r);
        EXPECT_EQ(lastOutcome, c.outcome);
    }
}

// The agent type's two index flags: each written when the request's differs,
// with its comment ("now", then "no longer"); a flag the agent type cannot
// store stops the request with its name and keeps nothing.
TEST_F(InstanceSettingsTest, TheIndexFlagsAreWrittenWhenTheyDiffer) {
    namespace P = EVGui::ApplicationPropFields;
    struct Case {
        const char* name;
        // The two flags belong to the settings as a whole and not to the instance block. They are
        // stored in the agent type's table, APP_JOVProp, and not among the instance's properties.
        int64_t createNewIndex, newIndexOnFailure;
        // Says whether inserts into the agent type's table are refused while the request runs.
        bool refused;
        const char* outcome;
    };
    // The cases build on one another. Setting both flags again writes nothing, and its outcome has
    // no log part at all, since the flags and the type are now found. Clearing the first flag
    // raises an alert but writes no audit. In the last case the first flag is already 0, so the
    // refused insert can only be that of the second.
    const Case cases[] = {
        {"both set", 1, 1, false, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=2 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=101 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=CreateNewIndex attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=NewIndexIfFail attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [VMware vCenter]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=A new index is now created for every backup\nA new index is now created when the old one fails\nInstance type changed from [Other hypervisor] to [VMware vCenter]
  eventMessageId=0x4A00003F commentMessageId=0x530000F7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F7 argumentType=11 sequence=1 text=now
  eventMessageId=0x4A00003F commentMessageId=0x530000F8 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000F8 argumentType=11 sequence=2 text=now
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=3 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=3 text=VMware vCenter
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [A new index is now created for every backup; A new index is now created when the old one fails; Instance type changed from [Other hypervisor] to [VMware vCenter]]
)o"},
        {"both set again", 1, 1, false, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows: none
records: none
)o"},
        {"the first cleared", 0, 1, false, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_JOVProp id=1 componentNameId=1 attrName=CreateNewIndex attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=CreateNewIndex attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=3 componentNameId=1 attrName=CreateNewIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=A new index is no longer created for every backup
  eventMessageId=0x4A00003F commentMessageId=0x530000F7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F7 argumentType=11 sequence=1 text=no longer
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [A new index is no longer created for every backup]
)o"},
        {"the second cleared, its store refusing", 0, 0, true, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [new index if the old one fails] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error returned from [setNewIndexIfFail]
)o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EVGui::SetApplicationPropertyReq r = request();
        auto* prop = r.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp);
        // Both flags are sent in each case, also the unchanged one, so the outcomes show that a
        // flag equal to the stored one is skipped.
        prop->setint64(P::createNewIndex, c.createNewIndex);
        prop->setint64(P::newIndexOnFailure, c.newIndexOnFailure);
        // The trigger has no condition on the property's name; the case data makes sure that only
        // one flag is about to be written. Refusing inserts is enough because a changed value is
        // stored as a new row.
        if (c.refused)
            sql("CREATE TEMP TRIGGER refused_agent BEFORE INSERT ON main.APP_JOVProp "
                "BEGIN SELECT RAISE(ABORT, 'write refused'); END");
        set(r);
        // Removed as soon as the request is over, so that the refusal does not outlive its case.
        if (c.refused) sql("DROP TRIGGER temp.refused_agent");
        EXPECT_EQ(lastOutcome, c.outcome);
    }
}

// A password that does not decrypt fails the account push to the
// configuration service, of a vCenter and of a Nutanix AHV: the request
// answers code 1, writes nothing and logs the vendor's line.
TEST_F(InstanceSettingsTest, FailedInstanceUpdateRollsTheRequestBack) {
    // Vendors 1 and 9 send a new account to the configuration service, and each logs a failure in
    // its own words, which is the one difference between the two expected texts.
    const struct Case {
        int vendor;
        const char* outcome;
    } cases[] = {
        {1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The instance could not be created." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error while unserializing VMWare instance update response [<App_UpdateInstancePropertiesRequest />]
)"},
        {9, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The instance could not be created." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error while unserializing Nutanix AHV instance update response [<App_UpdateInstancePropertiesRequest />]
)"},
    };
    // No state is put back between the cases. The second still expects the line that no type is
    // stored, which holds only if the first request kept nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vendor);
        EVGui::SetApplicationPropertyReq r = request(c.vendor);
        // A host that could be stored without trouble goes along with the password, so that there
        // is something to be taken back.
        info(r).setstring(F::hostName, "new-vc.lan");
        // The field is set directly because account() would pass 1 as the second member, and this
        // value goes with 5.
        info(r).getObjectAccessor(true, F::account)->setpstringobject(Account::password, FkProtectedText{"2broken", 5});
        XmlAnswer answer = set(r);
        EXPECT_EQ(answer.failure().first, 1);
        // stored() also gives "" for an empty value. The "rows: none" in the outcome compared next
        // settles that no row was written at all.
        EXPECT_EQ(stored("Virtual Server Host"), "");
        EXPECT_EQ(lastOutcome, c.outcome);
    }
}

TEST_F(InstanceSettingsTest, LookupReadsVendorBlocksListsAndVmProperties) {
    // The properties are stored directly, without a settings request, so the test can check how
    // the lookup reads them independently of how requests write them.
    InstanceTypeVirtualServer instance(kVCenter);
    // The server list is kept as one text property that holds a serialized message, so it is built
    // as a message here and serialized when the property is added.
    EVGui::ESXServerDBList servers;
    std::vector<EVGui::ESXServerDB> entries;
    for (const char* name : {"esx1", "esx2", "esx3"}) {
        // The entries have a name and a user but no password, and the lookup is expected to return
        // an empty password for each of them.
        EVGui::ESXServerDB entry;
        entry.setstring(EVGui::ESXServerDBFields::serverName, name);
        entry.setstring(EVGui::ESXServerDBFields::userName, "root");
        entries.push_back(entry);
    }
    servers.setlistobject(EVGui::ESXServerDBListFields::servers, entries);
    PropertiesList props;
    // Type 402 is read back as vendor 7, and it is this type that brings in the tenant's block and
    // leaves out the account.
    props.add(ApplProperty("Virtual Server Instance Type", ApplProperty::kNumber, "402", 0));
    props.add(ApplProperty("Azure Tenant Id", ApplProperty::kText, "tenant-7", 0));
    props.add(ApplProperty("ESX Server List", ApplProperty::kText, servers.getSerializedXMLString(true), 0));
    // This property and the next one differ in the case of their prefix. Only the first is
    // expected among the VM properties, so the prefix is matched with its case.
    props.add(ApplProperty("VMInfoProp_Owner", ApplProperty::kText, "team-a", 0));
    props.add(ApplProperty("vminfoprop_lower", ApplProperty::kText, "no", 0));
    ASSERT_EQ(instance.setProperties(props), 0);
    // Two member servers, which the lookup returns as a list of two entities.
    memberServers({6, 9});

    EVGui::ApplicationProp read = lookup();
    // The accessor takes true here, so there is no null pointer to check. A missing block would
    // show up in the vendor check that follows.
    auto* got =
        read.getObjectAccessor<EVGui::VirtaulServerInstanceInfo>(true, EVGui::ApplicationPropFields::vsInstanceInfo);
    EXPECT_EQ(got->getint64(F::vsVendor), 7);
    EXPECT_EQ(got->getint64(F::isVirtualCenter), 1);
    EXPECT_EQ(got->getObjectAccessor(true, F::azureV2)->getstring(EVGui::AzureV2InstanceInfoFields::tenantId),
              "tenant-7");
    // Checked with isSet() and not through the accessor with true, which would not tell a missing
    // account from an empty one.
    EXPECT_FALSE(got->isSet(F::account)) << "no instance user for Azure V2";
    // With false a missing list gives a null pointer. The pointer is asserted first and the size
    // after it, so the loop runs over exactly the three servers that were stored.
    auto* esx = got->getlistobject<EVGui::ESXServer>(F::esxServers, false);
    ASSERT_NE(esx, nullptr);
    ASSERT_EQ(esx->size(), 3u);
    for (EVGui::ESXServer& server : *esx) {
        // The stored entries had no operation, and the returned ones are expected to show 0 for
        // it.
        EXPECT_EQ(server.getint64(EVGui::ESXServerFields::operation), 0);
        EXPECT_TRUE(server.getpstringobjectByRef(EVGui::ESXServerFields::password).value.empty());
    }
    auto* members = got->getlistobject<KzEntities::GenericEntity>(F::memberServers, false);
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->size(), 2u);
    auto* attributes = got->getlistobject<App::AttributeInfo>(F::vmInfoProperties, false);
    ASSERT_NE(attributes, nullptr);
    // An assertion, because front() on an empty list would be undefined. The size of 1 is also
    // what proves that the lower-case property was left out.
    ASSERT_EQ(attributes->size(), 1u);
    EXPECT_EQ(attributes->front().getstring(App::AttributeInfoFields::name), "VMInfoProp_Owner");
}

TEST_F(InstanceSettingsTest, LookupOfAVmBackupSetAnswersItsParent) {
    // Backup set 77 is the child that the lookup will ask for, and the row below links it to its
    // parent set 41 and to VM client 9.
    seedBackupSet(77, "vm-set");
    sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId, ChildBackupSetId) VALUES (9, 41, 77)");
    // The VM's own client is 9, so the client 5 expected in the answer shows that the ids returned
    // are not those of the VM.
    EVGui::ApplicationProp parent = lookup(77);
    auto* appId = parent.getObjectAccessor(true, EVGui::ApplicationPropFields::appId);
    EXPECT_EQ(appId->getint64(EVGui::AppIdFields::clientId), 5);
    EXPECT_EQ(appId->getint64(EVGui::AppIdFields::instanceId), 31);
    // Started after the first lookup, so the message searched for at the end can come only from
    // the second one.
    EvLogCapture log;
    // Set 78 has no parent row. The lookup does not fail for that: lookup() itself expects result
    // 0, the answer names instance 31 and the missing parent is reported in the log.
    EVGui::ApplicationProp fallback = lookup(78);
    EXPECT_EQ(
        fallback.getObjectAccessor(true, EVGui::ApplicationPropFields::appId)->getint64(EVGui::AppIdFields::instanceId),
        31);
    EXPECT_TRUE(log.contains("Could not get parent instance details for VM backupset[78]"));
}

}  // namespace instance_settings_test
