/*
 * Runs the client-group cloud power-management request end to end against a seeded database and a
 * scripted media-management peer, then checks the answer, the changed rows, the audits and the
 * registry updates. The fixture seeds the world and builds the switch-on request, and a free
 * function builds the switch-off one. Table-driven tests arrange rows or swap a stored procedure,
 * send the request and compare the whole outcome. One test calls the registry-update sender
 * directly, and the last denies each database read in turn. Arrangement has to come before the
 * message count and row snapshot are taken, because both serve as the baseline for what the
 * request did.
 */
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/services/KZMMCloudVMInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/ProvisioningFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/EachReadDenied.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace client_group_cloud_power_test {

namespace Info = App::CloudVMPowerManagementInfoFields;

// Client group 3 holds the media servers alpha (5) and beta (6); beta is the
// cloud controller whose only proxy is alpha; the media-management service
// is a scripted peer that accepts every registry update.
class ClientGroupCloudPower : public ProvisioningFixture {
public:
    using ProvisioningFixture::kAdmin;
    using ProvisioningFixture::kAlice;

    // The base fixture goes first because everything below writes to what it sets up.
    // APP_ComponentProp and MMPowerMgmtHost get no rows here: the expected texts further down
    // count on new property rows getting id 1 and 2, so seeding a property here would shift them.
    void SetUp() override {
        ProvisioningFixture::SetUp();
        App::RegisterSubsystem();
        seedClientGroup(3, "cloud-group");
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (3, 5), (3, 6)");
        // Both members are enabled media servers. A successful switch-on therefore touches both
        // MMHost rows and adds two MMPowerMgmtHost rows, one for 5 and one for 6.
        sql("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled) VALUES (5, 1, 1), (6, 1, 1)");
        // The entity with clientId 5 inside this XML is what makes alpha a proxy. With a second
        // entity here, power managing alpha alone would no longer leave the controller without a
        // free proxy, and the first case of the table test would lose its refusal.
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(32, 'VS Member Servers', 1, '<App_MemberServers><servers><entity clientId=\"5\"/></servers>"
            "</App_MemberServers>', 0, 0)");
        // The reply's message number is the request's plus one and its payload is a single zero
        // word. It is scripted before the peer is published, so a handler that finds the peer also
        // gets an answer.
        media.on(KZMMCloudVMInfo::kPowerManagementRegistry,
                 {ClientPeer::single(KZMMCloudVMInfo::kPowerManagementRegistry + 1, ClientPeer::be32(0))});
        media.publish(KZMMCloudVMInfo::kServiceHost, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        // The settings path is static state that outlives the test object, while the platform file
        // given to the peer lies in this fixture's temporary directory. It is reset before the
        // base fixture is taken down.
        KZPlatformInfo::setSettingsFile("");
        ProvisioningFixture::TearDown();
    }

    // Power management on for group 3 with beta as its controller; `proxyRule`
    // 0 switches the proxy rule off, none leaves the switch out.
    static EVGui::SetClientGroupCloudVMManagementInfoReq powerOn(std::optional<int> proxyRule) {
        // Static and public so that the case tables at namespace scope can call it without a
        // fixture object.
        App::CloudVMPowerManagementInfo info;
        info.setint64(Info::enabled, 1);
        KzEntities::ClientEntity controller;
        controller.setint64(KzEntities::ClientEntityFields::clientId, 6);
        controller.setstring(KzEntities::ClientEntityFields::clientName, "beta");
        info.setObjectAccessor(Info::virtualClient, controller);
        // Tests whether a value is present, not whether it is non-zero, so 0 is still written. The
        // difference decides the outcome: with the field left out the proxy check runs and can
        // refuse the request, with 0 the same world is accepted.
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
    // Table names are compared as an exact, ordered list, so they are kept in alphabetical order.
    // The three lists mark how far a request got: properties committed, hosts changed as well, and
    // audits written too, which happens here only on success.
    const std::vector<std::string> propertiesOnly{"APP_ComponentProp"},
        propertiesAndHosts{"APP_ComponentProp", "MMHost", "MMPowerMgmtHost"},
        stored{"APP_ComponentProp", "EvGuiAuditParams", "EvGuiAudits", "MMHost", "MMPowerMgmtHost"};
    const auto nothing = [] {};
    // The add procedure answering a result code of 5, or failing to run.
    std::optional<ReplacedProcedure> failing;
    // One row per case. `answer` pairs the error code with its message, and a code of 0 means
    // success. `updates` holds the raw payloads expected at the peer and is empty when nothing may
    // be sent. Arrangements act on the test's own database and are not undone between cases:
    // alpha's row from the first case is still on in the second, so only beta counts as switched
    // on and the payload is 1, 6, 0.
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
             // Property 3501 set to 1 turns management on for group 4, which also holds beta. The
             // request for group 3 then answers a partial failure although its properties and host
             // rows have changed, and it writes no audit and sends no update.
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
             // The procedure itself runs and returns normally; the failure is only in the result
             // field of its XML. Result 5 maps to 0x23000D88, whereas a result of 1, tested
             // further down, maps to 0x23000D87. The replacement lives in `failing` until the next
             // emplace or the end of the test, so a case that needs the real procedure has to
             // stand before this one.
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
             // The emplace first destroys the replacement of the case before, then installs this
             // one.
             failing.emplace("MMOnAddClientGrpPowerMgmt", [](ProcedureCall&, std::string* error) {
                 *error = "the brankels cannot be read";
                 // A non-zero return means the procedure did not run, unlike a failure carried in
                 // its answer. The error text set above does not reach the caller, who gets the
                 // general database message instead.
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
        // The peer is shared by all the cases and its list only grows, so the count before the
        // request marks where this case's messages start.
        const size_t sent = media.received().size();
        XmlAnswer answer;
        // The request runs inside this callable and leaves its answer in the captured variable, so
        // `answer` has a meaning only after run.whole() below. The returned flag tells the fault
        // helper whether the request counts as failed.
        RequestFaults run([&] {
            answer = call("onMsgSetClientGroupCloudVMManagementInfoReq", powerOn(c.proxyRule));
            return answer.result != 0;
        });
        const RequestRun whole = run.whole();
        EXPECT_EQ(evGuiFailure(answer), c.answer);
        // Any non-zero code counts as a failure, the -1 of the proxy refusal included.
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
    // Property 3502 holds the controller's client id, here 5 for alpha, while the request names 6.
    // No 3501 row is stored, so the same request also switches management on.
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, created, "
        "modified) VALUES (8, 3, 3502, 7, 5, 0, 0)");
    EXPECT_EQ(evGuiFailure(call("onMsgSetClientGroupCloudVMManagementInfoReq", powerOn(0))), (GenericFailure{0, ""}));
    // Two messages under one audit: 550005F1 for switching on and 550005F2 for the controller,
    // with the old name before the new. The request carries only beta's name, so alpha's has to
    // come from looking up the stored id 5.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{"5400015D user 1 entity 28:3", "  550005F1 0 0 0x550005F1",
                                                          "  550005F2 0 0 0x550005F2 (alpha, beta)"}));
}

// Power management off for group 3; with `controller`, that controller named.
EVGui::SetClientGroupCloudVMManagementInfoReq powerOff(std::optional<int> controller = std::nullopt) {
    App::CloudVMPowerManagementInfo info;
    // Written explicitly as 0 rather than left out, so the request states the switch.
    info.setint64(Info::enabled, 0);
    // Without a controller the field is absent and a stored 3502 row stays as it is. The name is
    // fixed to beta, so callers pass 6 to keep id and name in step.
    if (controller) {
        KzEntities::ClientEntity client;
        client.setint64(KzEntities::ClientEntityFields::clientId, *controller);
        client.setstring(KzEntities::ClientEntityFields::clientName, "beta");
        info.setObjectAccessor(Info::virtualClient, client);
    }
    EVGui::SetClientGroupCloudVMManagementInfoReq request;
    request.setint64(EVGui::SetClientGroupCloudVMManagementInfoReqFields::clientGroupId, 3);
    request.setObjectAccessor(EVGui::SetClientGroupCloudVMManagementInfoReqFields::info, info);
    return request;
}

// The switch request of a road the table above does not take: what it
// arranges (and holds while the request runs), the request and user, the
// whole outcome and the registry updates sent (the count of clients whose
// power management goes on, their ids, then those whose goes off).
struct RoadCase {
    const char* name;
    // Receives an empty slot owned by the test body. A replacement put there outlasts this call
    // and stays in force while the request runs; one held in a local variable would be gone before
    // the request was sent.
    std::function<void(std::optional<ReplacedProcedure>&)> arrange;
    // A function rather than a ready request, so the message is built when the test runs and not
    // while the table is initialised at program start.
    std::function<EVGui::SetClientGroupCloudVMManagementInfoReq()> request;
    uint32_t user;
    // The answer, the rows removed and added, and the audit records as one text. Values that vary
    // with the clock appear as <time>.
    const char* expected;
    std::vector<std::string> updates;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoadCase. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.name; }

// Group 3 as already switched on: 3501 is 1 and 3502 names beta (6). The parameter is unused and
// is there to fit the signature of `arrange`.
void storedOn(std::optional<ReplacedProcedure>&) {
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, created, "
        "modified) VALUES (8, 3, 3501, 7, 1, 0, 0), (8, 3, 3502, 7, 6, 0, 0)");
    // Only alpha has a managed row, so switching the group off takes one host off and the update
    // reads 0 on, 1 off, id 5.
    sql("INSERT INTO MMPowerMgmtHost (HostId, isEnabled, ClientGroupId) VALUES (5, 1, 3)");
}
ServerProcedures::Native failingToRun() {
    return [](ProcedureCall&, std::string* error) {
        *error = "the brankels cannot be read";
        return 17;
    };
}

// The order of the rows gives the generated tests their index. Where the stored controller is 6
// and the request names 6 again, neither a 3502 change nor a 550005F2 message is expected, only
// the switch itself. The user without the right is refused before anything is written, so that
// case expects no rows and no records.
const RoadCase kRoadCases[] = {
    {"power management switched off",
     storedOn,
     [] { return powerOff(); },
     ClientGroupCloudPower::kAdmin,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
- MMPowerMgmtHost HostId=5 isEnabled=1 LastPowerMgmtUpdateTime=0 ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=5 isEnabled=0 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=0 PowerStateTransitTime=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=3 text=0x5400015D
  messageId=0x550005F0 text=0x550005F0
)",
     {ClientPeer::be32(0) + ClientPeer::be32(1) + ClientPeer::be32(5)}},
    {"switched off, the remove procedure answering an error",
     [](std::optional<ReplacedProcedure>& replaced) {
         // The rows are stored first, so there is something to switch off when the replaced
         // procedure is reached.
         storedOn(replaced);
         replaced.emplace("MMOnRemoveClientGrpPowerMgmt", [](ProcedureCall& call, std::string*) {
             // The procedure returns 0, so it ran, but its result row carries code 3 and a
             // message. The answer is the same 587204332 (0x230006EC) as when it fails to run. In
             // both cases 3501 is already stored as 0 while alpha's host row remains on, and no
             // audit or update follows.
             call.result.push_back({DbValue(3), DbValue("the hosts are busy")});
             return 0;
         });
     },
     [] { return powerOff(); },
     ClientGroupCloudPower::kAdmin,
     R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows:
- APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
records: none
)",
     {}},
    {"switched off, the remove procedure failing to run",
     [](std::optional<ReplacedProcedure>& replaced) {
         storedOn(replaced);
         replaced.emplace("MMOnRemoveClientGrpPowerMgmt", failingToRun());
     },
     [] { return powerOff(); },
     ClientGroupCloudPower::kAdmin,
     R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows:
- APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
records: none
)",
     {}},
    {"the proxy check failing to run",
     [](std::optional<ReplacedProcedure>& replaced) {
         // Takes effect because the request leaves the proxy rule out; with a rule of 0 this check
         // would not decide the answer. It runs before the properties are stored, hence the empty
         // row list next to error 261.
         replaced.emplace("MMIsSelectedVCHasNonPowerManagedProxy", failingToRun());
     },
     [] { return ClientGroupCloudPower::powerOn(std::nullopt); },
     ClientGroupCloudPower::kAdmin,
     R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="261" errorMessage="Internal error." />
rows: none
records: none
)",
     {}},
    {"the add procedure answering a partial success",
     [](std::optional<ReplacedProcedure>& replaced) {
         replaced.emplace("MMOnAddClientGrpPowerMgmt", [](ProcedureCall& call, std::string* error) {
             App::SetClientGroupCloudVMManagementInfoResp result;
             // Result 1 gives 587206023, which is 0x23000D87, the code another group's server
             // causes in the table test above. The replacement writes no host rows, so only the
             // two new properties show up.
             result.setint64(App::SetClientGroupCloudVMManagementInfoRespFields::result, 1);
             return call.answerXml(result, "MMOnAddClientGrpPowerMgmt", error);
         });
     },
     [] { return ClientGroupCloudPower::powerOn(0); },
     ClientGroupCloudPower::kAdmin,
     R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="587206023" errorMessage="Power management configuration at client group level was not applied on certain Brankels. Please check logs for further details." />
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=3 propertyTypeId=3502 dataType=7 longVal=6 longlongVal=0 stringVal=NULL created=<time> modified=0
records: none
)",
     {}},
    {"a stored controller that is no client",
     [](std::optional<ReplacedProcedure>&) {
         // Client 77 does not exist, so the audit shows the old name as blank: "(, beta)". With no
         // 3501 row stored, the request adds one with 0, and since management was not on before,
         // no 550005F0 message is expected.
         sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, "
             "created, modified) VALUES (8, 3, 3502, 7, 77, 0, 0)");
     },
     [] { return powerOff(6); },
     ClientGroupCloudPower::kAdmin,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3502 dataType=7 longVal=77 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3502 dataType=7 longVal=6 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=<time> modified=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=3 text=0x5400015D
  messageId=0x550005F2 text=0x550005F2 (, beta)
)",
     {}},
    {"the same controller while switched off",
     storedOn,
     [] { return powerOff(6); },
     ClientGroupCloudPower::kAdmin,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
- MMPowerMgmtHost HostId=5 isEnabled=1 LastPowerMgmtUpdateTime=0 ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=5 isEnabled=0 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=0 PowerStateTransitTime=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=3 text=0x5400015D
  messageId=0x550005F0 text=0x550005F0
)",
     {ClientPeer::be32(0) + ClientPeer::be32(1) + ClientPeer::be32(5)}},
    {"a user who cannot manage the group",
     storedOn,
     [] { return powerOff(); },
     ClientGroupCloudPower::kAlice,
     R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="User [alice] does not have the right to [Client Group Management] on [Client group [3]]" />
rows: none
records: none
)",
     {}},
};

// Adds the parameter to the plain fixture by a second base, so the TEST_F cases can go on using
// ClientGroupCloudPower without one.
class ClientGroupCloudPowerRoads : public ClientGroupCloudPower, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(ClientGroupCloudPowerRoads, AnswerTheWholeOutcome) {
    const RoadCase& c = GetParam();
    // Declared ahead of the request and kept to the end of the test, so the replaced procedure is
    // in force for the whole call.
    std::optional<ReplacedProcedure> replaced;
    c.arrange(replaced);
    const size_t sent = media.received().size();
    // Taken after the arrangement; otherwise the rows stored by `arrange` would be reported as
    // changes made by the request.
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = call("onMsgSetClientGroupCloudVMManagementInfoReq", c.request(), c.user);
    EXPECT_EQ(outcomeWithoutLogText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              c.expected);
    const std::vector<PeerMessage> received = media.received();
    std::vector<std::string> updates;
    for (size_t i = sent; i < received.size(); ++i) updates.push_back(received[i].payload);
    EXPECT_EQ(updates, c.updates);
}

// With the default naming each test ends in its index in the table, so inserting a case in the
// middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Cases, ClientGroupCloudPowerRoads, ::testing::ValuesIn(kRoadCases));

// The registry update the client-group handlers send after a group's change:
// group 3 before it held alpha (5, on) and beta (6, on); beta has since left
// the group and gone off, and gamma (8, on, excluded by flag 1024) never
// counts; delta (9, on) has joined. The set (mode 2) and the delete (mode 3) compare the hosts of the
// snapshot (and, when set, the group's members) with it; the power switch
// (mode 1) only the members. What is sent: the count of hosts switched on,
// their ids, then those switched off.
TEST_F(ClientGroupCloudPower, TheRegistryUpdateComparesTheHostsOfTheSnapshot) {
    // Brings the group to its later state: the members are now alpha, gamma and delta. Beta keeps
    // a host row that is off, so a comparison can still see it go from on to off.
    sql("DELETE FROM APP_ClientGroupAssoc WHERE clientId = 6");
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (3, 8), (3, 9)");
    sql("INSERT INTO MMPowerMgmtHost (HostId, isEnabled, ClientGroupId, Flags) VALUES (5, 1, 3, 0), (6, 0, 0, 0), "
        "(8, 1, 3, 1024), (9, 1, 3, 0)");
    struct Case {
        const char* name;
        // Host id to its earlier state, 1 for on and 0 for off. A host missing here but on now
        // counts as switched on, as delta (9) does in the set cases.
        std::map<int, int> before;
        int mode;
        std::vector<std::string> updates;
    };
    const std::string none = ClientPeer::be32(0);
    // In the first case alpha is on before and after and is left out, delta is new and on, beta
    // went from 1 to 0, and gamma is flagged: 1, 9, 1, 6. The delete looks at snapshot hosts only,
    // so delta is not reported there, and gamma stays out although it went from 0 to 1. In the
    // last case beta's change is ignored because it is no longer a member. When neither list has a
    // host, no message is sent at all, not even one with two zero counts.
    const Case cases[] = {
        {"the set, beta left",
         {{5, 1}, {6, 1}},
         2,
         {ClientPeer::be32(1) + ClientPeer::be32(9) + ClientPeer::be32(1) + ClientPeer::be32(6)}},
        {"the set, delta joined on", {{5, 1}}, 2, {ClientPeer::be32(1) + ClientPeer::be32(9) + none}},
        {"the delete", {{5, 1}, {6, 1}, {8, 0}}, 3, {none + ClientPeer::be32(1) + ClientPeer::be32(6)}},
        {"the delete, alpha was off", {{5, 0}}, 3, {ClientPeer::be32(1) + ClientPeer::be32(5) + none}},
        {"the delete of nothing", {}, 3, {}},
        {"the power switch, members only", {{5, 1}, {6, 1}, {9, 1}}, 1, {}},
    };
    VirtualizationHandlers& manager = VirtualizationHandlers::of(WholeApp().app());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t sent = media.received().size();
        const RowSnapshot before = RowSnapshot::take();
        // Returns 0 also when there was nothing to send, so the payloads below are what tells the
        // cases apart.
        EXPECT_EQ(manager.sendPowerManagementRegistryUpdateRequest(3, c.before, c.mode), 0);
        // The sender reads the tables without changing them, which lets all the cases share the
        // rows inserted above.
        EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
        const std::vector<PeerMessage> received = media.received();
        std::vector<std::string> updates;
        for (size_t i = sent; i < received.size(); ++i) updates.push_back(received[i].payload);
        EXPECT_EQ(updates, c.updates);
    }
}

// Power management switched on with the proxy rule, and switched off again,
// each with each of its reads denied in turn, from the same stored state
// each time.
TEST_F(ClientGroupCloudPower, EachDeniedReadAnswersItsOutcomeWhole) {
    // Holds the state from before any case. The three tables are the ones whose rows the expected
    // outcomes change; a case that altered another table would carry that change over into later
    // runs.
    const each_read_denied::KeptTables kept({"APP_ComponentProp", "MMHost", "MMPowerMgmtHost"});
    struct Case {
        const char* name;
        // A plain function pointer is enough, as storedOn and a lambda without captures both
        // convert to it.
        void (*arrange)(std::optional<ReplacedProcedure>&);
        std::function<EVGui::SetClientGroupCloudVMManagementInfoReq()> request;
        std::vector<const char*> outcomes;  // each once
        // Indexes into `outcomes`, one per read in the order the request makes them. An extra,
        // missing or reordered read in the handler therefore calls for a change here.
        std::vector<int> each;              // the nth read's outcome
    };
    // Switching on makes ten reads. Denying the first gives outcome 0, the failed rights check;
    // denying the second gives outcome 1, full success; denying the ninth gives outcome 4, a
    // database error after the properties were stored. Switching off makes five: denying the
    // second still succeeds but leaves no audit record, and denying the fourth or fifth gives the
    // complete outcome with its audit.
    const Case cases[] = {
        {"switched on",
         [](std::optional<ReplacedProcedure>&) {},
         [] { return powerOn(std::nullopt); },
         {R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=3 propertyTypeId=3502 dataType=7 longVal=6 longlongVal=0 stringVal=NULL created=<time> modified=0
- MMHost ClientId=5 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- MMHost ClientId=6 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=5 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32768 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=6 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32768 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMPowerMgmtHost HostId=5 isEnabled=1 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=6 isEnabled=1 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=3 text=0x5400015D
  messageId=0x550005F1 text=0x550005F1
  messageId=0x550005F2 text=0x550005F2 (, beta)
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="289" errorMessage="Internal error." />
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="261" errorMessage="Internal error." />
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=3 propertyTypeId=3502 dataType=7 longVal=6 longlongVal=0 stringVal=NULL created=<time> modified=0
records: none
)"},
         {0, 1, 2, 1, 3, 3, 2, 1, 4, 1}},
        {"switched off",
         storedOn,
         [] { return powerOff(); },
         {R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
- MMPowerMgmtHost HostId=5 isEnabled=1 LastPowerMgmtUpdateTime=0 ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=5 isEnabled=0 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=0 PowerStateTransitTime=0
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="289" errorMessage="Internal error." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=3 propertyTypeId=3501 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
- MMPowerMgmtHost HostId=5 isEnabled=1 LastPowerMgmtUpdateTime=0 ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=3 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=5 isEnabled=0 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=0 PowerStateTransitTime=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=3 text=0x5400015D
  messageId=0x550005F0 text=0x550005F0
)"},
         {0, 1, 2, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case arranged and changed, so switching off starts from the
        // seeded tables and not from the result of switching on.
        kept.restore();
        std::optional<ReplacedProcedure> replaced;
        c.arrange(replaced);
        // Taken after the arrangement, because the runs below return to this state. Going back to
        // `kept` instead would drop the rows of storedOn, and the later switch-off runs would find
        // nothing switched on.
        const each_read_denied::KeptTables arranged({"APP_ComponentProp", "MMHost", "MMPowerMgmtHost"});
        // The first callable sends the request once and returns its answer as text; the second
        // puts the arranged rows back, so each denied read meets the same stored state. The
        // outcomes are then matched through the index list.
        each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(
                                             [&] {
                                                 const XmlAnswer answer =
                                                     call("onMsgSetClientGroupCloudVMManagementInfoReq", c.request());
                                                 return xmlAnswerText(answer.result, answer.xml);
                                             },
                                             [&] { arranged.restore(); }),
                                         c.outcomes, c.each);
    }
}

}  // namespace client_group_cloud_power_test
