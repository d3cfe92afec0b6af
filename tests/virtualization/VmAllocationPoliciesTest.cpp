/*
 * Sends policy requests as text to onVMAllocationPolicyReq and checks what comes back and what is
 * left behind: the answer, the database rows, the audit and alert records, the log and the
 * messages that reached a scripted media service. The fixture seeds a client group and its two
 * media hosts and points the platform settings at that peer. A test fills a Policy, request()
 * turns it into XML, and send() delivers it as the administrator or as a user without rights. The
 * earlier tests probe single values, while the later ones compare one text for the whole outcome.
 * The last test reads policies and naming tokens back through two other handlers.
 */
#include "msg/App.h"
#include "platform/services/KZMMCloudVMInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/ProvisioningFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace vm_allocation_policies_test {

namespace P = Jov::Record132Fields;

// Client group 3 holds the media servers alpha (5) and beta (6); user 11
// bob holds no rights; the media-management service is a scripted peer
// that accepts every registry update.
class VmAllocationPolicies : public ProvisioningFixture {
protected:
    // Must stay equal to the id given to seedUser in SetUp, which is written there as a plain 11;
    // if they differ, the refusal cases run as a user that was not seeded here.
    static constexpr uint32_t kBob = 11;

    // The base SetUp comes first because the seeding, the SQL and the temporary directory below
    // come from the base fixture. The settings are written last, once the peer has its reply
    // scripted, so that a request sent by a test finds a service ready to answer.
    void SetUp() override {
        ProvisioningFixture::SetUp();
        App::RegisterSubsystem();
        seedUser(11, "Bob", "bob");
        seedClientGroup(3, "cloud-group");
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (3, 5), (3, 6)");
        // Both clients of the group need a media host row, since storing power management changes
        // these rows: a create turns Attribute from 0 to 32768 on hosts 5 and 6 and adds one
        // MMPowerMgmtHost row for each. With one row missing, the counts of two and the expected
        // row texts below no longer hold.
        sql("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled) VALUES (5, 1, 1), (6, 1, 1)");
        // The reply carries the request's message number plus one and a four-byte zero as its
        // body. Tests that want the push to fail override this with media.fail().
        media.on(KZMMCloudVMInfo::kPowerManagementRegistry,
                 {ClientPeer::single(KZMMCloudVMInfo::kPowerManagementRegistry + 1, ClientPeer::be32(0))});
        const std::string file = tempDir().file("platform.ini");
        // The peer's port is known only at run time, so the file is written anew for each test.
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the settings are pointed at the file on the next one. A named stream still open there
        // could leave the file incomplete when it is read.
        std::ofstream(file) << "[ClientMachines]\n"
                            << KZMMCloudVMInfo::kServiceHost << " = 127.0.0.1:" << media.port() << "\n";
        KZPlatformInfo::setSettingsFile(file);
    }
    void TearDown() override {
        // The settings path is set through a static call and so outlives this fixture object. It
        // is replaced before the base teardown, so that later tests in the process do not keep the
        // path of this test's file and port.
        KZPlatformInfo::setSettingsFile("");
        ProvisioningFixture::TearDown();
    }

    // The defaults describe a create that an administrator may make: type 1, datacenter 1, group
    // 3, no destination client. Tests change just the fields that matter to them, and request()
    // decides from the values which entities appear in the XML at all.
    struct Policy {
        // Zero leaves policyId out, as in a create. Updates and deletes of a stored policy need
        // the id read back from App_VmAllocationPolicy.
        int64_t id = 0;
        const char* name = "placement";
        // Type 1 without a destination is handled by its datacenter. Type 14 asks for a
        // destination client by itself, so with destination left at 0 the request fails with an
        // internal error, which two tests rely on. A destination above 0 selects the destination
        // case even with type 1.
        int64_t typeCode = 1;
        int64_t dataCenter = 1;  // -1: no datacenter entity
        int64_t group = 3;
        int64_t destination = 0;  // above 0: the destination-client case
        // Zero leaves pushClientGroup out of the request, and an update then does not touch the
        // group's power management; the value 2 makes it do so. A create pushes without it.
        int64_t push = 0;
    };

    // Builds the request text from the inside out: the type, datacenter, group and client entities
    // go into the policy, and the policy into the request. Values that mean "not given" are left
    // out rather than written as zero, so the handler sees a truly absent entity. Passing false
    // for withOperation drops the operation field as well, which is not the same text as sending
    // operation 0.
    static std::string request(int operation, const Policy& p, bool withOperation = true) {
        Jov::Record132 policy;
        policy.setstring(P::name, p.name);
        if (p.id) policy.setint64(P::policyId, p.id);
        KzEntities::Record83 type;
        type.setint64(KzEntities::Record83Fields::typeCode, p.typeCode);
        policy.setObjectAccessor(P::type, type);
        // The datacenter uses -1 for "absent" where the other fields use 0, so a value of 0 here
        // would still be written as an entity with id 0.
        if (p.dataCenter >= 0) {
            KzEntities::Record75 dataCenter;
            dataCenter.setint64(KzEntities::Record75Fields::dataCenterId, p.dataCenter);
            policy.setObjectAccessor(P::dataCenter, dataCenter);
        }
        if (p.group) {
            KzEntities::ClientGroupEntity group;
            group.setint64(KzEntities::ClientGroupEntityFields::clientGroupId, p.group);
            policy.setObjectAccessor(P::clientGroup, group);
        }
        if (p.destination) {
            policy.setint64(P::useDestinationClient, 1);
            KzEntities::ClientEntity client;
            client.setint64(KzEntities::ClientEntityFields::clientId, p.destination);
            // The name is fixed, so it fits destination 6 alone. The expected policyXml and audit
            // details contain this name; a test with another destination would send an id and a
            // name that do not belong together.
            client.setstring(KzEntities::ClientEntityFields::clientName, "beta");
            policy.setObjectAccessor(P::destinationClient, client);
        }
        if (p.push) policy.setint64(P::pushClientGroup, p.push);
        Jov::VMAllocationPolicyReq r;
        if (withOperation) r.setint64(Jov::VMAllocationPolicyReqFields::operation, operation);
        r.setObjectAccessor(Jov::VMAllocationPolicyReqFields::policy, policy);
        std::string text;
        // A non-fatal check, because the ASSERT macros return without a value and so cannot be
        // used in a function that returns a string. If serializing fails, the test is marked
        // failed but the text is still returned and sent.
        EXPECT_EQ(r.serialize(text, false), 0);
        return text;
    }

    // The user is written into the envelope shared by the whole test, so it stays in force until
    // the next send(). A call without a user argument goes back to the administrator, even right
    // after one made as bob.
    XmlAnswer send(const std::string& text, uint32_t user = kAdmin) {
        envelope->userId = user;
        // strncpy fills the rest of the range with zeros, so "bob" written over "admin" leaves no
        // letters of the longer name behind.
        std::strncpy(envelope->userName, user == kAdmin ? "admin" : "bob", sizeof envelope->userName - 1);
        return callXmlText("onVMAllocationPolicyReq", text, envelope);
    }

    // Reads longVal of one property stored for a client group, which is how the tests see whether
    // a push took place: after a create with destination 6, property 3501 holds 1 and 3502 holds
    // 6. With no matching row the result is -1, and the tests use that as the sign that nothing
    // was pushed.
    static long long groupProperty(int group, int property) {
        return number(
            "SELECT longVal FROM APP_ComponentProp WHERE componentType = 8 AND componentId = ?1 AND "
            "propertyTypeId = ?2",
            {DbValue(static_cast<long long>(group)), DbValue(static_cast<long long>(property))});
    }

    ClientPeer media;
};

TEST_F(VmAllocationPolicies, ACreatePushesTheGroupsPowerManagementWithTheDestinationAsController) {
    Policy policy;
    policy.destination = 6;
    // Datacenter 7 is given on purpose to differ from the 1 that must be stored. With 1 here, the
    // check on vDataCenterId below could not tell a replaced value from one that was passed
    // through.
    policy.dataCenter = 7;
    const XmlAnswer created = send(request(0, policy));
    ASSERT_EQ(created.result, 0) << created.xml;
    auto answer = created.decode<Jov::VMAllocationPolicyResp>();
    EXPECT_EQ(answer.getint64(Jov::VMAllocationPolicyRespFields::errorCode), 0);
    // The procedure saw datacenter 1, not the caller's 7.
    EXPECT_EQ(number("SELECT vDataCenterId FROM App_VmAllocationPolicy WHERE name = 'placement'"), 1);
    EXPECT_EQ(groupProperty(3, 3501), 1);
    EXPECT_EQ(groupProperty(3, 3502), 6);
    EXPECT_EQ(number("SELECT count(*) FROM MMPowerMgmtHost WHERE isEnabled = 1"), 2);
    const std::vector<PeerMessage> updates = media.receivedAtLeast(1);
    // The exact size matters twice: a second update would satisfy "at least one", and an empty
    // list must stop the test before element 0 is read.
    ASSERT_EQ(updates.size(), 1u);
    // The payload is four 32-bit words: 2, then the clients 5 and 6 of the group, then 0. The
    // order of the ids is part of the comparison.
    EXPECT_EQ(updates[0].payload,
              ClientPeer::be32(2) + ClientPeer::be32(5) + ClientPeer::be32(6) + ClientPeer::be32(0));
    // Two audits are expected, one for the policy and one for the group's power management, the
    // latter on entity type 28 with id 3. The indented lines are its details; the second names the
    // controller and is absent when there is no destination client, as the datacenter case further
    // down shows.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"5400014C user 1 entity 0:0", "5400015D user 1 entity 28:3",
                                        "  550005F1 0 0 0x550005F1", "  550005F2 0 0 0x550005F2 (, beta)"}));
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{}));
}

TEST_F(VmAllocationPolicies, AnUpdatePushesOnlyWhenThePolicyAsksForIt) {
    Policy policy;
    policy.destination = 6;
    ASSERT_EQ(send(request(0, policy)).result, 0);
    policy.id = number("SELECT id FROM App_VmAllocationPolicy");
    // The create has already stored property 3501 as 1. Without clearing it, both updates would
    // find a 1 and the test could not tell which request had written it.
    sql("DELETE FROM APP_ComponentProp");
    ASSERT_EQ(send(request(1, policy)).result, 0);
    EXPECT_EQ(groupProperty(3, 3501), -1);
    policy.push = 2;
    ASSERT_EQ(send(request(1, policy)).result, 0);
    EXPECT_EQ(groupProperty(3, 3501), 1);
}

TEST_F(VmAllocationPolicies, APolicyTheStoreRefusesIsNeitherAuditedNorPushed) {
    Policy policy;
    policy.destination = 6;
    ASSERT_EQ(send(request(0, policy)).result, 0);
    // Both traces of the first create are wiped, the group's properties here and the recorded
    // audits on the next line, so that whatever is found after the second request must come from
    // that request.
    sql("DELETE FROM APP_ComponentProp");
    forgetRecords();
    const XmlAnswer again = send(request(0, policy));
    // A refusal by the store travels in errorCode of a normal response while the call itself
    // returns 0. That differs from a failed write, where the call returns a nonzero result and no
    // XML.
    EXPECT_EQ(again.result, 0);
    auto answer = again.decode<Jov::VMAllocationPolicyResp>();
    EXPECT_EQ(answer.getint64(Jov::VMAllocationPolicyRespFields::errorCode), 1) << "a second policy of the name";
    EXPECT_EQ(number("SELECT count(*) FROM App_VmAllocationPolicy"), 1);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    EXPECT_EQ(groupProperty(3, 3501), -1);
}

TEST_F(VmAllocationPolicies, OperationZeroPushesEvenWithoutAGroup) {
    Policy policy;
    policy.destination = 6;
    // Zero leaves the clientGroup entity out of the request, and the property then lands under
    // component id 0. The lookup below therefore asks for group 0, not 3.
    policy.group = 0;
    ASSERT_EQ(send(request(0, policy)).result, 0);
    EXPECT_EQ(groupProperty(0, 3501), 1);
}

TEST_F(VmAllocationPolicies, EveryOperationIsChecked) {
    Policy mapped;    // datacenter 1 is served by alpha through instance 31
    Policy unmapped;  // nothing serves datacenter 99: the group's right decides
    unmapped.dataCenter = 99;
    Policy noDestination;  // the destination case without its client
    noDestination.typeCode = 14;
    Policy noDataCenter;  // the datacenter case without its datacenter
    noDataCenter.dataCenter = -1;
    Policy toBeta;  // the destination case: the right on beta decides
    toBeta.destination = 6;
    // Copied after the datacenter was set to 99, so it shares that value. It needs a name of its
    // own because the accepted case before it stores "placement", and a second create of that name
    // would answer errorCode 1 instead of 0.
    Policy unserved = unmapped;  // the administrator holds the group's right
    unserved.name = "unserved";
    // The texts are built while this array is initialized, so the policies above must be complete
    // by then; changing one afterwards would not reach its case.
    const struct {
        const char* name;
        std::string text;
        uint32_t user;
        bool refused;
    } cases[] = {
        {"a delete by a user without rights", request(2, mapped), kBob, true},
        {"no operation by a user without rights", request(0, mapped, false), kBob, true},
        {"a create on a datacenter nobody serves", request(0, unmapped), kBob, true},
        {"a destination client the user may not manage", request(0, toBeta), kBob, true},
        {"the destination case without a client", request(0, noDestination), kAdmin, true},
        {"the datacenter case without a datacenter", request(0, noDataCenter), kAdmin, true},
        {"an administrator on a mapped datacenter", request(0, mapped), kAdmin, false},
        {"an administrator on a datacenter nobody serves", request(0, unserved), kAdmin, false},
    };
    for (const auto& c : cases) {
        const XmlAnswer answer = send(c.text, c.user);
        // The call returns 0 for refused and accepted cases alike. A refusal shows in the generic
        // response instead, with code 0xA0001, which is the 655361 seen in the full texts of the
        // next test.
        EXPECT_EQ(answer.result, 0) << c.name;
        if (c.refused) {
            EXPECT_EQ(answer.failure().first, 0xA0001) << c.name;
            EXPECT_FALSE(answer.failure().second.empty()) << c.name;
        } else {
            EXPECT_EQ(
                answer.decode<Jov::VMAllocationPolicyResp>().getint64(Jov::VMAllocationPolicyRespFields::errorCode), 0)
                << c.name;
        }
    }
    EXPECT_EQ(send(request(0, noDestination)).failure().second, "Internal Error.");
    // One row for each of the two accepted cases, "placement" and "unserved". The six refused
    // cases and the repeated request just above have added none.
    EXPECT_EQ(number("SELECT count(*) FROM App_VmAllocationPolicy"), 2);
}

// Each refusal names what the caller lacks a right on (the client that
// serves the datacenter, the group where none does, the destination
// client), a request without the entity it needs is an internal error,
// and a policy the store cannot write answers the store's error: none
// keeps a row or writes a record.
TEST_F(VmAllocationPolicies, EachRefusalAndFailureAnswersItsWholeOutcome) {
    // The same kinds of refusal as in the previous test, but compared as complete text, so an
    // extra row, record or log line also fails. No case is expected to keep a row, and so they can
    // run one after another on the same database without a reset.
    Policy mapped, unmapped, toBeta, noDestination, noDataCenter;
    unmapped.dataCenter = 99;
    toBeta.destination = 6;
    noDestination.typeCode = 14;
    noDataCenter.dataCenter = -1;
    const struct Case {
        const char* name;
        std::string text;
        uint32_t user;
        // Selects the path with an injected write error. That case runs as the administrator,
        // because a user without rights would be turned away before the store is reached.
        bool storeFails;
        const char* expected;
    } cases[] = {
        {"a served datacenter by a user without rights", request(0, mapped), kBob, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="User [bob] does not have the right to [Agent Management] on [Client [5]]" />
rows: none
records: none
log:
error EvAppMgr::onVMAllocationPolicyReq: Failed security check. Error: [User [bob] does not have the right to [Agent Management] on [Client [5]]].
error EvAppMgr::onVMAllocationPolicyReq: User [bob] does not have the right to [Agent Management] on [Client [5]]
)"},
        {"a datacenter nobody serves by a user without rights", request(0, unmapped), kBob, false,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="User [bob] does not have the right to [Client Group Management] on [Client group [3]]" />
rows: none
records: none
log:
error EvAppMgr::onVMAllocationPolicyReq: Failed security check. Error: [User [bob] does not have the right to [Client Group Management] on [Client group [3]]].
error EvAppMgr::onVMAllocationPolicyReq: User [bob] does not have the right to [Client Group Management] on [Client group [3]]
)"},
        {"a destination client the user may not manage", request(0, toBeta), kBob, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="User [bob] does not have the right to [Agent Management] on [Client [6]]" />
rows: none
records: none
log:
error EvAppMgr::onVMAllocationPolicyReq: Failed security check. Error: [User [bob] does not have the right to [Agent Management] on [Client [6]]].
error EvAppMgr::onVMAllocationPolicyReq: User [bob] does not have the right to [Agent Management] on [Client [6]]
)"},
        {"the destination case without a client", request(0, noDestination), kAdmin, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="Internal Error." />
rows: none
records: none
log:
error EvAppMgr::onVMAllocationPolicyReq: Destination hyperv client not set in input request. So throwing error
error EvAppMgr::onVMAllocationPolicyReq: Failed security check. Error: [Internal Error.].
error EvAppMgr::onVMAllocationPolicyReq: Internal Error.
)"},
        {"the datacenter case without a datacenter", request(0, noDataCenter), kAdmin, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="Internal Error." />
rows: none
records: none
log:
error EvAppMgr::onVMAllocationPolicyReq: Failed security check. Error: [Internal Error.].
error EvAppMgr::onVMAllocationPolicyReq: Internal Error.
)"},
        {"a policy the store cannot write", request(0, toBeta), kAdmin, true, R"(answer: xml, result 720898
rows: none
records: none
log:
error EvAppMgr::onVMAllocationPolicyReq: Request for VM Allocation operation completed with error []
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storeFails) {
            // The send is passed as a lambda so that it runs inside the helper while the fault is
            // in force, and the helper returns the answer together with the row changes. The other
            // branch gets the same two parts by taking a snapshot before and after. Both feed
            // outcomeText, so the expected texts share one format.
            const auto [answer, changes] =
                changesUnderFault(WriteFault{"the policy's row", "App_VmAllocationPolicy", 1}, dbPath(),
                                  [&] { return send(c.text, c.user); });
            EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), changes), c.expected);
        } else {
            const RowSnapshot before = RowSnapshot::take();
            const XmlAnswer answer = send(c.text, c.user);
            EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                      c.expected);
        }
    }
    // Neither a refusal nor the failed write may reach the media service. The peer belongs to the
    // fixture object, which is new for each test, so an empty list covers the whole loop.
    EXPECT_TRUE(media.received().empty());
}

// A create stores the policy, audits it and stores the group's power
// management with its controller: the destination client, whose request
// names datacenter 1 when it names none, or none in the datacenter case;
// a push the media service refuses is a warning only, the group's power
// management not stored fails the request (the stored policy stays).
TEST_F(VmAllocationPolicies, ACreateOfEachCaseIsStoredAuditedAndPushedWhole) {
    Policy toBeta, mapped;
    toBeta.destination = 6;
    // The request carries no datacenter entity, yet the stored row and its policyXml are expected
    // to name datacenter 1.
    toBeta.dataCenter = -1;
    const struct Case {
        const char* name;
        Policy policy;
        bool pushRefused;
        const char* refusedTable;  // a table whose first write fails
        // A changed row is listed twice, with a minus as it was and a plus as it is now; for
        // MMHost the two differ in Attribute, 0 against 32768. Times are written as a fixed word,
        // so the text is the same on every run.
        const char* expected;
    } cases[] = {
        {"the destination case without a datacenter", toBeta, false, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<Jov_VMAllocationPolicyResp errorCode="0" policyId="1" />
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=3 propertyTypeId=3502 dataType=7 longVal=6 longlongVal=0 stringVal=NULL created=<time> modified=0
+ App_VmAllocationPolicy id=1 vDataCenterId=1 alive=1 flags=0 name=placement clientGroupId=3 destinationClientId=6 policyXml=<Jov_Record132 name="placement" policyId="1" useDestinationClient="1"><type typeCode="1" /><dataCenter dataCenterId="1" /><clientGroup clientGroupId="3" /><destinationClient clientId="6" clientName="beta" /></Jov_Record132>
- MMHost ClientId=5 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- MMHost ClientId=6 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=5 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32768 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=6 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32768 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMPowerMgmtHost HostId=5 isEnabled=1 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=6 isEnabled=1 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
records:
audit operation=0x5400014C userId=1 text=0x5400014C
audit operation=0x5400015D userId=1 entityType=28 entityId=3 text=0x5400015D
  messageId=0x550005F1 text=0x550005F1
  messageId=0x550005F2 text=0x550005F2 (, beta)
log:
error EvAppMgr::onMsgSetClientGroupCloudVMManagementInfoReq: Power Management reg update1.
)"},
        {"the datacenter case", mapped, false, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<Jov_VMAllocationPolicyResp errorCode="0" policyId="1" />
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
+ App_VmAllocationPolicy id=1 vDataCenterId=1 alive=1 flags=0 name=placement clientGroupId=3 destinationClientId=0 policyXml=<Jov_Record132 name="placement" policyId="1"><type typeCode="1" /><dataCenter dataCenterId="1" /><clientGroup clientGroupId="3" /></Jov_Record132>
- MMHost ClientId=5 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- MMHost ClientId=6 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=5 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32768 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=6 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32768 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMPowerMgmtHost HostId=5 isEnabled=1 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=6 isEnabled=1 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
records:
audit operation=0x5400014C userId=1 text=0x5400014C
audit operation=0x5400015D userId=1 entityType=28 entityId=3 text=0x5400015D
  messageId=0x550005F1 text=0x550005F1
log:
error EvAppMgr::onMsgSetClientGroupCloudVMManagementInfoReq: Power Management reg update1.
)"},
        {"a push the media service refuses", toBeta, true, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<Jov_VMAllocationPolicyResp errorCode="0" policyId="1" />
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=3 propertyTypeId=3502 dataType=7 longVal=6 longlongVal=0 stringVal=NULL created=<time> modified=0
+ App_VmAllocationPolicy id=1 vDataCenterId=1 alive=1 flags=0 name=placement clientGroupId=3 destinationClientId=6 policyXml=<Jov_Record132 name="placement" policyId="1" useDestinationClient="1"><type typeCode="1" /><dataCenter dataCenterId="1" /><clientGroup clientGroupId="3" /><destinationClient clientId="6" clientName="beta" /></Jov_Record132>
- MMHost ClientId=5 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- MMHost ClientId=6 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=5 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32768 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=6 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32768 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMPowerMgmtHost HostId=5 isEnabled=1 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=6 isEnabled=1 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
records:
audit operation=0x5400014C userId=1 text=0x5400014C
audit operation=0x5400015D userId=1 entityType=28 entityId=3 text=0x5400015D
  messageId=0x550005F1 text=0x550005F1
  messageId=0x550005F2 text=0x550005F2 (, beta)
log:
error EvAppMgr::onMsgSetClientGroupCloudVMManagementInfoReq: Power Management reg update1.
error EvAppMgr::sendPowerManagementRegistryUpdateRequest: Cloud VM Management - Warning : Failed to send power management registry update request to all the VMs for the ClientGroup[3].
)"},
        {"the group's power management not stored", toBeta, false, "APP_ComponentProp", R"(answer: xml, result 1
<?xml version='1.0' encoding='utf-8' ?>
<Jov_VMAllocationPolicyResp errorCode="0" policyId="1" />
rows:
+ App_VmAllocationPolicy id=1 vDataCenterId=1 alive=1 flags=0 name=placement clientGroupId=3 destinationClientId=6 policyXml=<Jov_Record132 name="placement" policyId="1" useDestinationClient="1"><type typeCode="1" /><dataCenter dataCenterId="1" /><clientGroup clientGroupId="3" /><destinationClient clientId="6" clientName="beta" /></Jov_Record132>
records:
audit operation=0x5400014C userId=1 text=0x5400014C
log:
error EvAppMgr::onMsgSetClientGroupCloudVMManagementInfoReq: Failed to update APP_ComponentProp table
error EvAppMgr::onMsgSetClientGroupCloudVMManagementInfoReq: :<src>/virtualization/ClientGroupCloudPower.cpp: Internal error.
error EvAppMgr::onVMAllocationPolicyReq: Failed to set Cloud VM info for Client Group
)"},
    };
    WorldCopies world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects policyId 1 and row ids counted from 1, which holds only when nothing
        // from an earlier case is left. The snapshot must be taken after this call, or the
        // difference would include the reset itself.
        world.fresh();
        // The expected rows and records equal those of the first case and the answer is still
        // errorCode 0; the one difference is an added warning in the log. The properties are thus
        // kept even when the media service did not take the update.
        if (c.pushRefused) media.fail(KZMMCloudVMInfo::kPowerManagementRegistry, PeerFailure::HangUp);
        const RowSnapshot before = RowSnapshot::take();
        std::optional<FailingWrite> refused;
        // Failing the property table lets the policy be stored and audited first. The call then
        // returns 1 although the XML still says errorCode 0 with policyId 1, and there is no power
        // management audit and no host row change.
        if (c.refusedTable) refused.emplace(c.refusedTable, 1);
        const XmlAnswer answer = send(request(0, c.policy));
        // The fault object is destroyed as soon as the send is done, before the second snapshot is
        // taken and before the next case starts.
        refused.reset();
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.expected);
    }
}

// On a stored policy each operation is audited as itself (an update that
// asks for no push, a delete); an operation the store does not know is
// its refusal, audited as none; none but a create pushes.
TEST_F(VmAllocationPolicies, EachOperationOnAStoredPolicyIsAuditedAsItself) {
    Policy policy;
    policy.destination = 6;
    ASSERT_EQ(send(request(0, policy)).result, 0);
    policy.id = number("SELECT id FROM App_VmAllocationPolicy");
    forgetRecords();
    // The create above has already pushed once, so the final check compares against this count
    // rather than against zero.
    const size_t pushes = media.received().size();
    // Operation 1 sends the policy exactly as it is stored, so it is audited although no row
    // differs. Operation 2 removes the row, and 7 is answered with errorCode 1 and a text naming
    // the number.
    const struct Case {
        int operation;
        const char* expected;
    } cases[] = {{1, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<Jov_VMAllocationPolicyResp errorCode="0" policyId="1" />
rows: none
records:
audit operation=0x5400014E userId=1 text=0x5400014E
)"},
                 {2, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<Jov_VMAllocationPolicyResp errorCode="0" policyId="1" />
rows:
- App_VmAllocationPolicy id=1 vDataCenterId=1 alive=1 flags=0 name=placement clientGroupId=3 destinationClientId=6 policyXml=<Jov_Record132 name="placement" policyId="1" useDestinationClient="1"><type typeCode="1" /><dataCenter dataCenterId="1" /><clientGroup clientGroupId="3" /><destinationClient clientId="6" clientName="beta" /></Jov_Record132>
records:
audit operation=0x5400014D userId=1 text=0x5400014D
)"},
                 {7, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<Jov_VMAllocationPolicyResp errorCode="1" errorString="Operation 7 is not known." />
rows: none
records: none
)"}};
    // Made after the create, so that the copies contain the stored policy: the delete case expects
    // the row with id 1 to vanish from its fresh world.
    WorldCopies world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        world.fresh();
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = send(request(c.operation, policy));
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.expected);
    }
    EXPECT_EQ(media.received().size(), pushes);
}

TEST_F(VmAllocationPolicies, PoliciesAndTokensAreRead) {
    Policy policy;
    policy.destination = 6;
    ASSERT_EQ(send(request(0, policy)).result, 0);
    Jov::GetVMPolicyReq get;
    get.setint64(Jov::GetVMPolicyReqFields::clientGroupId, 3);
    const XmlAnswer policies = call("onGetVMPolicyReq", get);
    EXPECT_EQ(policies.result, 0);
    auto listed = policies.decode<Jov::GetVMPolicyResp>();
    const auto* list = listed.getlistobject<Jov::Record132>(Jov::GetVMPolicyRespFields::policies, false);
    // Both checks are fatal because the pointer is dereferenced below: a missing list, or one of
    // another length, must end the test here.
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].getstring(P::name), "placement");

    // One token is stored for locale 0 and one for locale 9. The request names no locale, and the
    // answer must hold the first and leave out the second, so a handler that returned the whole
    // table would fail.
    sql("INSERT INTO App_VMNamingToken (localeId, token, description) VALUES (0, '$CLIENT$', 'client'), "
        "(9, '$OTHER$', 'another locale')");
    const XmlAnswer tokens = callXmlText("onGetVMPolicyTokenReq", "<Request />", envelope);
    EXPECT_EQ(tokens.result, 0);
    EXPECT_NE(tokens.xml.find("$CLIENT$"), std::string::npos);
    EXPECT_EQ(tokens.xml.find("$OTHER$"), std::string::npos);
}

}  // namespace vm_allocation_policies_test
