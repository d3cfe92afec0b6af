/*
 * Sends requests that change the properties of virtual server instance 31 and checks what is
 * stored, audited, alerted and logged. Helpers in the fixture build the requests and turn the
 * stored texts back into plain lists, so the tests can compare what was asked with what was kept.
 * Several tests run a chain of steps on one database: a step's expected value then depends on the
 * steps before it, and the records are cleared in between so that each step shows its own. The
 * tests with write faults let a chosen write fail and expect that no table has changed. Where a
 * whole outcome is compared, the first row snapshot must follow the seeding and precede the
 * request.
 */
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VendorSettingsFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace instance_last_steps_test {

namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace G = KzEntities::GenericEntityFields;
using Request = EVGui::SetApplicationPropertyReq;

// Vendor numbers as a request carries them, not the stored instance type: a request with vendor 1
// leaves the type property at 100 in the expected rows below.
constexpr int64_t kVMware = 1, kAmazon = 4;

// Pairs builders of requests with readers of the stored result. Both sides use the same plain
// form, such as a negative id for a client group, so a requested list can be compared directly
// with the stored one.
class InstanceLastStepsTest : public VendorSettingsFixture {
protected:
    // One entry of the request's ESX list. The steps below use change 0 for an unchanged server, 1
    // for an added and 2 for a deleted one.
    struct Server {
        int64_t change;
        const char* name;
        const char* password;
    };
    // Builds a VMware request whose ESX list holds the given servers in their order. The user name
    // is the same for each, so the tests tell servers apart by name and password.
    static Request esx(const std::vector<Server>& servers) {
        Request r = request(kVMware);
        std::vector<EVGui::ESXServer> list;
        for (const Server& s : servers) {
            // The reference is good until the list grows again, so it is used within this round of
            // the loop only.
            EVGui::ESXServer& server = list.emplace_back();
            server.setint64(EVGui::ESXServerFields::operation, s.change);
            server.setstring(EVGui::ESXServerFields::serverName, s.name);
            server.setstring(EVGui::ESXServerFields::userName, "root");
            // The request carries the password as plain text with encryption type 1. Once stored,
            // a password that is not empty has type 5, which storedServers() checks.
            server.setpstringobject(EVGui::ESXServerFields::password, {s.password, 1});
        }
        info(r).setlistobject(F::esxServers, list);
        return r;
    }
    // The stored ESX servers: name and plain password.
    static std::vector<std::pair<std::string, std::string>> storedServers() {
        // Reads the stored list back and opens its passwords, so that a test can tell a kept
        // password from a lost one. The order of the stored list is preserved, and the comparisons
        // in the tests depend on it.
        std::wstring text;
        EXPECT_EQ(InstanceTypeVirtualServer(kVCenter).getESXserverBlob(text), 0);
        std::vector<std::pair<std::string, std::string>> servers;
        // An instance without a stored list gives an empty result; an empty text is not handed to
        // the parser, whose failure would fail the test.
        if (text.empty()) return servers;
        EVGui::ESXServerDBList list;
        EXPECT_EQ(list.unserialize(FXString::ToString(text)), 0);
        for (auto& entry : *list.getlistobject<EVGui::ESXServerDB>(EVGui::ESXServerDBListFields::servers, true)) {
            const FkProtectedText& p = entry.getpstringobjectByRef(EVGui::ESXServerDBFields::password);
            std::string plain;
            // An empty password is stored as it is, with encryption type 1, as the row of esx1 in
            // the unreadable-list test shows. The check for type 5 and the decryption therefore
            // apply to a non-empty value only.
            if (!p.value.empty()) {
                EXPECT_EQ(p.encryptionType, 5) << p.value;
                std::vector<char> buffer(p.value.size() + 16);
                // Goes in as the size of the buffer and comes back as the length of the plain
                // text, which the assign below uses.
                unsigned long capacity = buffer.size();
                // Success is a nonzero result here, the reverse of the setters and getters in
                // these tests, which return 0.
                EXPECT_NE(KZPassword().decrypt(p.value.c_str(), buffer.data(), &capacity), 0);
                plain.assign(buffer.data(), capacity);
            }
            servers.emplace_back(entry.getstring(EVGui::ESXServerDBFields::serverName), plain);
        }
        return servers;
    }
    // Access nodes: clients by id, client groups by negative id.
    static Request nodes(int64_t vendor, const std::vector<long>& ids) {
        // Turns signed ids into entities: 8 becomes client 8, and -3 becomes client group 3. An id
        // of 0 would add an entity with neither id set.
        Request r = request(vendor);
        std::vector<KzEntities::GenericEntity> list;
        for (long id : ids) {
            KzEntities::GenericEntity& node = list.emplace_back();
            if (id > 0) node.setint64(G::clientId, id);
            if (id < 0) node.setint64(G::clientGroupId, -id);
        }
        // The list is set even when it has no entries, so a request can carry an explicitly empty
        // list. The step that an empty list keeps the stored nodes relies on this.
        info(r).setlistobject(F::memberServers, list);
        return r;
    }
    // The stored member servers: clients by id, client groups by negative id.
    static std::vector<long> storedMembers() {
        // The counterpart of nodes() for what the instance has stored, in stored order.
        std::wstring text;
        EXPECT_EQ(InstanceTypeVirtualServer(kVCenter).getVSMemberServers(text), 0);
        std::vector<long> ids;
        App::MemberServers servers;
        // No stored text and a text that does not parse both end in an empty result, so a test
        // that expects certain ids fails in either case.
        if (text.empty() || servers.unserialize(FXString::ToString(text)) != 0) return ids;
        for (auto& member : *servers.getlistobject<App::MemberServer>(App::MemberServersFields::servers, true)) {
            FkMessageBase& entity = *member.getObjectAccessor(true, App::MemberServerFields::entity);
            // Gives back the sign convention of nodes(): an entity with a client id yields that
            // id, and one with client group 3 yields -3.
            ids.push_back(entity.isSet(G::clientId) ? static_cast<long>(entity.getint64(G::clientId))
                                                    : -static_cast<long>(entity.getint64(G::clientGroupId)));
        }
        return ids;
    }
    // The request's file-browse server at `field`: client `id` named `name`.
    static void browseServer(Request& r, const FkField& field, int64_t id, const char* name) {
        // The entity is part of r, so the two values set below need no further step to be in the
        // request.
        FkMessageBase* entity = info(r).getObjectAccessor(true, field);
        // The id is what the property row keeps, for example attrVal=8. The row has no name, so an
        // old name in an alert, such as beta for a stored 6, has to be found from the id.
        entity->setint64(KzEntities::BrankelEntityFields::clientId, id);
        entity->setstring(KzEntities::BrankelEntityFields::clientName, name);
    }
    // Instance 31 keeps data on a store of a Pellacor-enabled copy that is not the default.
    static void pellacorCopy() {
        // The SELECT adds one row for each subclient of the instance, so the mark covers the
        // instance whatever its subclients' ids are.
        sql("INSERT INTO APP_PellacorCopySubclient (subclientId, copyId, SIDBStoreId, isDefaultStore) SELECT id, 4, 9, "
            "0 FROM APP_Application WHERE instance = 31");
        // Puts the clients on both sides of the limit named in the log message, SP14: client 9 at
        // 20 may be an access node, while clients 6 and 8 at 12 are too old.
        sql("UPDATE simInstalledPackages SET HighestSP = 20 WHERE ClientId = 9");
        sql("UPDATE simInstalledPackages SET HighestSP = 12 WHERE ClientId IN (6, 8)");
    }
};

// Runs a chain of requests over one stored list and follows which servers and passwords survive.
// Entries marked unchanged carry no password in the request, so the stored list is the one source
// for it.
TEST_F(InstanceLastStepsTest, EsxListIsRewrittenOnlyWhenSomethingChanged) {
    // A request and the list that must be stored after it. The stored list is also the starting
    // point of the next step.
    struct Step {
        const char* what;
        std::vector<Server> request;
        std::vector<std::pair<std::string, std::string>> stored;
    };
    // The second step names esx1 as unchanged and omits esx2; nothing changed, so both stay. The
    // third omits esx2 too but adds esx3, which causes a rewrite: esx1 keeps p1 and esx2 is gone.
    // In the fourth, kinds 7 and 3 take the request's passwords, so p1 gives way to an empty one
    // and p3 to p33. The last step deletes esx3 and keeps esx1 with the empty password it now has.
    const Step steps[] = {
        {"two added", {{1, "esx1", "p1"}, {1, "esx2", "p2"}}, {{"esx1", "p1"}, {"esx2", "p2"}}},
        {"unchanged only, one left out", {{0, "esx1", ""}}, {{"esx1", "p1"}, {"esx2", "p2"}}},
        {"one added: the unchanged keeps its password, the one left out goes",
         {{0, "esx1", ""}, {1, "esx3", "p3"}},
         {{"esx1", "p1"}, {"esx3", "p3"}}},
        {"an unknown kind keeps the request's password",
         {{7, "esx1", ""}, {3, "esx3", "p33"}},
         {{"esx1", ""}, {"esx3", "p33"}}},
        {"deleted", {{0, "esx1", ""}, {2, "esx3", ""}}, {{"esx1", ""}}},
    };
    for (const Step& step : steps) {
        // Cleared per step, so after the loop the recorded audits are those of the last step, the
        // deletion of esx3.
        forgetAuditsAndAlerts();
        // Created before the request and anew for each step, so the search for passwords below
        // covers the lines that this step logs.
        EvLogCapture log;
        ASSERT_EQ(set(esx(step.request)).result, 0) << step.what;
        EXPECT_EQ(storedServers(), step.stored) << step.what;
        // Looks for each password as a substring, so p33 from the fourth step is covered by the
        // search for p3.
        for (const EvLogLine& line : log.lines())
            for (const char* secret : {"p1", "p2", "p3"}) EXPECT_EQ(line.text.find(secret), std::string::npos);
    }
    // The audit names the changed servers; an unknown kind adds none.
    EXPECT_TRUE(has(auditedIds(), "550001B9"));
    // Removes the audit of the deletion, so that the check below sees the next request alone.
    forgetAuditsAndAlerts();
    // The instance type was already stored by the steps above and adds no audit entry either; the
    // empty result is therefore about the unknown kind 7.
    ASSERT_EQ(set(esx({{7, "esx1", ""}})).result, 0);
    EXPECT_TRUE(auditedIds().empty());
}

// A stored list that does not read as one gives an unchanged server no
// password: the list is written again from the request alone.
TEST_F(InstanceLastStepsTest, AStoredEsxListThatDoesNotReadIsWrittenFromTheRequest) {
    // A cut-off text that cannot be parsed as a list. It is put in place directly by the setter,
    // since a request would store a well-formed one.
    ASSERT_EQ(InstanceTypeVirtualServer(kVCenter).setESXserverBlob(L"<ESXServerDBList"), 0);
    forgetAuditsAndAlerts();
    // Taken after the unreadable list was stored, so that list appears in the outcome as an old
    // row being closed and not as an added one.
    const RowSnapshot before = RowSnapshot::take();
    // esx1 is marked unchanged but there is no readable password to carry over, so it is stored
    // with an empty one. esx2 brings its own and is stored sealed.
    const XmlAnswer answer = set(esx({{0, "esx1", ""}, {1, "esx2", "p2"}}));
    // The request succeeds although the log reports the unreadable list. A replaced property is
    // not overwritten: the row with id 2 gets a modified time and a new row with id 4 holds the
    // new list. The audit names esx2 alone, because the unchanged esx1 is no change.
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=2 componentNameId=31 attrName=ESX Server List attrType=1 attrVal=<ESXServerDBList created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=31 attrName=ESX Server List attrType=1 attrVal=<ESXServerDBList created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=ESX Server List attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_ESXServerDBList><servers serverName="esx1" userName="root" password="" password_enc="1" /><servers serverName="esx2" userName="root" password="<sealed#1>" password_enc="5" /></EVGui_ESXServerDBList> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [VMware host]
  messageId=0x550001B8 text=ESX server [esx2] added
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware host]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware host
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error unserializing oldESX Server Blob
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [VMware host]]
)");
    // The expected text above shows a sealed password as a marker, which does not tell what was
    // sealed. Reading it back proves that it is p2.
    EXPECT_EQ(storedServers(), (std::vector<std::pair<std::string, std::string>>{{"esx1", ""}, {"esx2", "p2"}}));
}

// Follows the stored access nodes through a rule that refuses older clients. Refused nodes are
// dropped from the list without failing the request, and a list with nothing left to store does
// not replace the stored one.
TEST_F(InstanceLastStepsTest, AccessNodesRefusedByThePellacorRuleAreLeftOut) {
    struct Step {
        const char* what;
        // When set, pellacorCopy() runs just before this step's request. The mark is not taken
        // back, so the steps after it run under the rule as well.
        bool markNow;
        std::vector<long> requested;
        std::vector<long> stored;
        // The complete records of the step, so an empty list means that nothing at all may be
        // recorded.
        std::vector<std::string> audits, alerts;
    };
    // The stored list goes from 8 and group 3, unchanged by the empty request, to client 9 alone
    // once the rule applies, and stays at 9 when both requested nodes are refused. The first step
    // also records the instance type, which is stored then for the first time; later steps do not.
    // Storing nodes where none were is audited as 540001DB and replacing them as 540001DC, each
    // with the old and the new list.
    const Step steps[] = {
        {"nothing marked: every node",
         false,
         {8, -3},
         {8, -3},
         {"540000E5 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)",
          "  550000CE 0 0 0x550000CE (Virtual Server)", "  550000CF 0 0 0x550000CF (vcenter)",
          "  550001B7 0 0 Instance type [VMware host]", "540001DB user 1 entity 0:0",
          "  550000CA 0 0 0x550000CA (alpha)", "  550000CE 0 0 0x550000CE (Virtual Server)",
          "  550000CF 0 0 0x550000CF (vcenter)",
          "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_MemberServers />|<?xml version='1.0' "
          "encoding='UTF-8'?><App_MemberServers><servers><entity clientId=\"8\" /></servers><servers><entity "
          "clientGroupId=\"3\" /></servers></App_MemberServers>] 0x00000000"},
         {"alert 3020 condition 7 user 1 halvorn 2 client 5 agent 106", "  53000137 [Other hypervisor] [VMware host]"}},
        {"an empty list keeps the stored", false, {}, {8, -3}, {}, {}},
        {"the older client and the group with an older client refused",
         true,
         {8, 9, -3},
         {9},
         {"540001DC user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)",
          "  550000CE 0 0 0x550000CE (Virtual Server)", "  550000CF 0 0 0x550000CF (vcenter)",
          "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_MemberServers><servers><entity clientId=\"8\" "
          "/></servers><servers><entity clientGroupId=\"3\" /></servers></App_MemberServers>|<?xml version='1.0' "
          "encoding='UTF-8'?><App_MemberServers><servers><entity clientId=\"9\" /></servers></App_MemberServers>] "
          "0x00000000"},
         {}},
        {"all refused keeps the stored", false, {8, -3}, {9}, {}, {}},
    };
    for (const Step& step : steps) {
        // Has to come before the request, which is judged by the versions set here.
        if (step.markNow) pellacorCopy();
        // Drops the records of the step before, since the comparisons below are with the whole
        // list of audits and alerts.
        forgetRecords();
        EvLogCapture log;
        ASSERT_EQ(set(nodes(kVMware, step.requested)).result, 0) << step.what;
        EXPECT_EQ(storedMembers(), step.stored) << step.what;
        // Nodes were refused if the stored list differs from a requested one that has entries. For
        // a request of 8, 9 and group 3 with 9 stored this is true. The empty request also differs
        // from what is stored, but it asked for nothing, so it is excluded.
        const bool refused = !step.requested.empty() && step.stored != step.requested;
        // Compared with the flag and not merely expected, so the message must also be absent in
        // the steps that refuse nothing. Client 8 is part of both refused requests, which lets one
        // text serve for both.
        EXPECT_EQ(log.contains("Cannot associate Proxy client [8] as it is older than SP14"), refused) << step.what;
        EXPECT_EQ(recordedAudits(), step.audits) << step.what;
        EXPECT_EQ(recordedAlerts(), step.alerts) << step.what;
    }
}

// Access nodes that cannot be stored fail the request, which then writes and
// audits nothing.
TEST_F(InstanceLastStepsTest, AccessNodesNotStoredFailTheRequest) {
    const std::string table = "APP_InstanceProp";
    constexpr int kWrites = 2;  // the instance type and the access nodes
    // With two writes to the table, the last is the access nodes. The instance type has been
    // written by then, so the request fails with a write already done.
    const auto [answer, changes] = changesUnderFault(WriteFault::at(FaultAt::Last, table, kWrites), dbPath(),
                                                     [&] { return set(nodes(kVMware, {8})); });
    // The failure names the setting whose write failed, not the table or the database error.
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "The setting [access nodes] could not be saved."}));
    // No changed table means that the instance type, written before the failure, was rolled back
    // too.
    EXPECT_EQ(changes.tables(), std::vector<std::string>{}) << changes.describe();
    // The same request without a fault must add exactly the two rows. This guards kWrites: if the
    // request came to write more or fewer rows, the last write would no longer be the one this
    // test is about.
    const RowSnapshot before = RowSnapshot::take();
    ASSERT_EQ(set(nodes(kVMware, {8})).result, 0);
    EXPECT_EQ(before.changesTo(RowSnapshot::take()).addedTo(table).size(), static_cast<size_t>(kWrites));
}

// An Amazon instance's access nodes become its client's proxy servers, unless
// they are the stored ones.
TEST_F(InstanceLastStepsTest, AmazonAccessNodesBecomeTheClientsProxyServers) {
    ASSERT_EQ(set(nodes(kAmazon, {8})).result, 0);
    // Looks for the field name only; it is enough to show that a list of clients has been written
    // to client 5.
    EXPECT_NE(property("APP_ClientProp", 5, "Proxy Servers").find("clientId"), std::string::npos);
    // A text that no request would produce. It makes a later write visible, because a rewritten
    // property would no longer read edited.
    ASSERT_EQ(ClientProperties(5).setProxyServers("edited"), 0);
    // The same node again equals the stored one, so the client's proxy servers are left alone and
    // the edited text survives.
    ASSERT_EQ(set(nodes(kAmazon, {8})).result, 0);
    EXPECT_EQ(property("APP_ClientProp", 5, "Proxy Servers"), "edited");
}

// Proxy servers the client cannot store fail the request with their name;
// the access nodes written before them are not kept either.
TEST_F(InstanceLastStepsTest, AmazonProxyServersNotStoredFailTheRequestWhole) {
    // The client property table is written once by this request, so the first write is the proxy
    // servers. The access nodes go to another table and have been written before it.
    const auto [answer, changes] = changesUnderFault(WriteFault::at(FaultAt::First, "APP_ClientProp", 1), dbPath(),
                                                     [&] { return set(nodes(kAmazon, {8})); });
    // No rows and no records remain: the instance type and the access nodes, both stored before
    // the failing write, are undone with it. The log keeps its lines, among them the error number
    // of the failed setter, while the answer names the setting in words.
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), changes), R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [proxy servers] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error [19] returned from setProxyServers
)o");
}

// An empty host in the request does not clear the stored one.
TEST_F(InstanceLastStepsTest, WebPluginHostIsKeptWhenTheRequestGivesNone) {
    // The order matters: the first round stores the host, and the second sends an empty text over
    // it. Both rounds expect plugin.lan.
    for (const char* host : {"plugin.lan", ""}) {
        Request r = request(kVMware);
        info(r).setstring(F::vCenterWebPluginHost, host);
        ASSERT_EQ(set(r).result, 0) << host;
        EXPECT_EQ(stored("vCenter Web Plugin Host"), "plugin.lan") << host;
    }
}

// A last setting that cannot be stored fails the request: the request's
// transaction rolls back, and nothing is commented or audited.
TEST_F(InstanceLastStepsTest, ALastSettingNotStoredFailsTheRequestAndLeavesNothing) {
    namespace B = KzEntities::BrankelEntityFields;
    // One request that touches six settings, so that a fault can strike at the start, in the
    // middle and at the end of the writes.
    Request r = esx({{1, "esx-1.lan", "esx-secret"}});
    FkMessageBase& prop = *r.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp);
    // The data collection method and the SQL login belong to the application properties, while the
    // ESX servers, file-browse server and mount proxy are set on the virtual server info.
    prop.setint64(EVGui::ApplicationPropFields::dataCollectionMethod, 2);
    prop.getObjectAccessor(true, EVGui::ApplicationPropFields::sqlLogin)
        ->setstring(EVGui::SQLLoginCredentialsFields::text1, "inst");
    info(r).getObjectAccessor(true, F::fbrUnixBrankel)->setint64(B::clientId, 8);
    info(r).setliststring(F::snapMountProxy, std::vector<std::string>{"mount-proxy"});
    const std::string table = "APP_InstanceProp";
    // The instance type, the ESX servers, the data collection method, the SQL
    // login, the file-browse server and the mount proxy.
    constexpr int kWrites = 6;
    std::string answers;  // each fault's answer, a line each
    // The faults hit the first, a middle and the last of the six writes, and one run is made
    // against a held lock. Their positions follow from kWrites, so the count and the order of the
    // settings above must match what the handler writes.
    for (const WriteFault& fault : writeFaults(table, kWrites)) {
        SCOPED_TRACE(fault.name);
        // The same request is sent under each fault; the changes are those left behind after the
        // failed request.
        const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return set(r); });
        answers += fault.name + ": " + std::to_string(answer.failure().first) + " " + answer.failure().second + "\n";
        // Checked inside the loop, so the trace names the fault that left something behind. Even
        // the last fault, with five settings written before it, must leave no table changed.
        EXPECT_EQ(changes.tables(), std::vector<std::string>{}) << changes.describe();
    }
    // The three write faults are answered with the name of the setting they struck: instance type
    // first, data collection method in the middle, mount proxy last. The held lock is different:
    // its answer is the database's own text and names no setting.
    EXPECT_EQ(answers, R"o(the first write of APP_InstanceProp: 1 The setting [instance type] could not be saved.
a middle write of APP_InstanceProp: 1 The setting [data collection method] could not be saved.
the last write of APP_InstanceProp: 1 The setting [snapshot mount proxy] could not be saved.
a held lock: 1 database is locked
)o");
    // Without a fault the request succeeds and adds six rows, one for each setting. This confirms
    // both that the failures above came from the faults and that kWrites is the right count.
    const RowSnapshot before = RowSnapshot::take();
    ASSERT_EQ(set(r).result, 0);
    EXPECT_EQ(before.changesTo(RowSnapshot::take()).addedTo(table).size(), static_cast<size_t>(kWrites));
}

TEST_F(InstanceLastStepsTest, DataCollectionAloneAddsACommentButNoAuditRecord) {
    // Stores the instance type beforehand. Otherwise the next request would change it too and
    // produce an audit record, which is what this test expects not to see.
    ASSERT_EQ(set(request(kVMware)).result, 0);
    // Clears what storing the type has recorded, so the exact comparisons below are about the
    // second request.
    forgetAuditsAndAlerts();
    Request r = request(kVMware);
    r.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp)
        ->setint64(EVGui::ApplicationPropFields::dataCollectionMethod, 2);
    ASSERT_EQ(set(r).result, 0);
    EXPECT_EQ(stored("Data Collection Method"), "2");
    // The old value reads 0 although no method had been stored: an unset method is reported as 0.
    // The alert is the place where the change is recorded, since the audits stay empty.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 3020 condition 7 user 1 halvorn 2 client 5 agent 106",
                                                          "  55000306 [0] [2]"}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// Distinguishes two kinds of omission in the SQL login. User and password that are left out keep
// their stored values, while a login missing from the request altogether empties the texts and
// still keeps the account.
TEST_F(InstanceLastStepsTest, SqlLoginKeepsWhatTheRequestLeavesOut) {
    namespace S = EVGui::SQLLoginCredentialsFields;
    namespace A = Common::UserPasswordFields;
    // A null argument leaves the field out of the request, which is not the same as sending it
    // empty.
    auto sqlLogin = [](const char* text1, const char* user, const char* password) {
        Request r = request(kVMware);
        FkMessageBase* login = r.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp)
                                   ->getObjectAccessor(true, EVGui::ApplicationPropFields::sqlLogin);
        if (text1) login->setstring(S::text1, text1);
        // Fetched even when both user and password are null, so the code below can add either one
        // without the other.
        FkMessageBase* account = login->getObjectAccessor(true, S::account);
        if (user) account->setstring(A::userName, user);
        if (password) account->setpstringobject(A::password, {password, 1});
        return r;
    };
    // Reads the stored login, or returns an empty one if nothing is stored. The caller gets its
    // own object, so an earlier state can be kept and compared with a later one.
    auto storedLogin = []() {
        std::wstring text;
        EXPECT_EQ(InstanceTypeVirtualServer(kVCenter).getSQLLoginCredentialsBlob(text), 0);
        EVGui::SQLLoginCredentials login;
        if (!text.empty()) {
            EXPECT_EQ(login.unserialize(FXString::ToString(text)), 0);
        }
        return login;
    };
    ASSERT_EQ(set(sqlLogin("inst", "sa", "sql-secret")).result, 0);
    EVGui::SQLLoginCredentials first = storedLogin();
    // A copy, not a reference, because the sealed value is compared again at the end, after
    // further requests.
    const FkProtectedText sealed = first.getObjectAccessor(true, S::account)->getpstringobjectByRef(A::password);
    EXPECT_EQ(sealed.encryptionType, 5);
    // The password was sent in plain text, so this shows that it was sealed before being stored.
    EXPECT_TRUE(KZPassword::isStoredForm(sealed.value.c_str()));

    // Neither user nor password, and no text changed: nothing written.
    forgetAuditsAndAlerts();
    // The text is the one already stored and the account fields are absent, so there is no
    // difference to write or to comment.
    ASSERT_EQ(set(sqlLogin("inst", nullptr, nullptr)).result, 0);
    EXPECT_TRUE(comments().empty());

    // No record in the request: both texts written empty, the account kept.
    ASSERT_EQ(set(request(kVMware)).result, 0);
    EVGui::SQLLoginCredentials second = storedLogin();
    // The text was inst before; a request without the login record has emptied it.
    EXPECT_EQ(second.getstring(S::text1), "");
    EXPECT_EQ(second.getObjectAccessor(true, S::account)->getstring(A::userName), "sa");
    // Equal in value and encryption type to the password read after the first request: it was
    // neither lost nor replaced by the request without a login.
    EXPECT_EQ(second.getObjectAccessor(true, S::account)->getpstringobjectByRef(A::password), sealed);
}

// Each field of the SQL login changed alone is recorded by its own message
// with the old and the new value (the password by name only), and the
// record is stored again with the rest as it was.
TEST_F(InstanceLastStepsTest, EachSqlLoginFieldChangedAloneIsRecordedWhole) {
    namespace S = EVGui::SQLLoginCredentialsFields;
    namespace A = Common::UserPasswordFields;
    // One request to change the SQL login and its complete outcome. The cases build on each other,
    // so their order cannot be changed without changing the expected rows.
    struct Case {
        const char* name;
        // The two texts are given in each case. User and password may be null, which leaves them
        // out of the request.
        const char *text1, *text2, *user, *password;
        const char* outcome;
    };
    // Each case starts from the row that the case before it added, which shows in the ids: 3, 4,
    // 5, 6 and 7. The old row gets a modified time and a new one carries the login with the one
    // field changed. The messages are 55000307 for the second text, 55000308 for the first,
    // 55000309 for the user and 5500030A for the password. An audit record appears in the first
    // case alone, where the instance type is stored too. The sealed marker changes from 1 to 2
    // only when the password is replaced.
    const Case cases[] = {
        {"the first login", "inst", "srv", "sa", "sql-secret", R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=2 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst" text2="srv"><account userName="sa" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [VMware host]
  messageId=0x55000307 text=SQL login setting changed from [] to [srv]
  messageId=0x55000308 text=SQL login setting changed from [] to [inst]
  messageId=0x55000309 text=SQL login user changed from [] to [sa]
  messageId=0x5500030A text=SQL login password changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware host]\nSQL login setting changed from [] to [srv]\nSQL login setting changed from [] to [inst]\nSQL login user changed from [] to [sa]\nSQL login password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware host
  eventMessageId=0x4A00003F commentMessageId=0x55000307 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000307 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000307 argumentType=11 sequence=2 text=srv
  eventMessageId=0x4A00003F commentMessageId=0x55000308 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x55000308 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x55000308 argumentType=11 sequence=3 text=inst
  eventMessageId=0x4A00003F commentMessageId=0x55000309 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x55000309 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x55000309 argumentType=11 sequence=4 text=sa
  eventMessageId=0x4A00003F commentMessageId=0x5500030A argumentType=14 sequence=5
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [VMware host]; SQL login setting changed from [] to [srv]; SQL login setting changed from [] to [inst]; SQL login user changed from [] to [sa]; SQL login password changed]
)o"},
        {"the second text", "inst", "srv2", nullptr, nullptr, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=3 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst" text2="srv"><account userName="sa" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst" text2="srv"><account userName="sa" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst" text2="srv2"><account userName="sa" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=SQL login setting changed from [srv] to [srv2]
  eventMessageId=0x4A00003F commentMessageId=0x55000307 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000307 argumentType=11 sequence=1 text=srv
  eventMessageId=0x4A00003F commentMessageId=0x55000307 argumentType=11 sequence=1 text=srv2
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [SQL login setting changed from [srv] to [srv2]]
)o"},
        {"the first text", "inst2", "srv2", nullptr, nullptr, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=4 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst" text2="srv2"><account userName="sa" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst" text2="srv2"><account userName="sa" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst2" text2="srv2"><account userName="sa" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=SQL login setting changed from [inst] to [inst2]
  eventMessageId=0x4A00003F commentMessageId=0x55000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000308 argumentType=11 sequence=1 text=inst
  eventMessageId=0x4A00003F commentMessageId=0x55000308 argumentType=11 sequence=1 text=inst2
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [SQL login setting changed from [inst] to [inst2]]
)o"},
        {"the user", "inst2", "srv2", "dba", nullptr, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=5 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst2" text2="srv2"><account userName="sa" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst2" text2="srv2"><account userName="sa" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst2" text2="srv2"><account userName="dba" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=SQL login user changed from [sa] to [dba]
  eventMessageId=0x4A00003F commentMessageId=0x55000309 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000309 argumentType=11 sequence=1 text=sa
  eventMessageId=0x4A00003F commentMessageId=0x55000309 argumentType=11 sequence=1 text=dba
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [SQL login user changed from [sa] to [dba]]
)o"},
        {"the password", "inst2", "srv2", nullptr, "new-secret", R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=6 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst2" text2="srv2"><account userName="dba" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst2" text2="srv2"><account userName="dba" password="<sealed#1>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=7 componentNameId=31 attrName=SQL Login Credentials attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_SQLLoginCredentials text1="inst2" text2="srv2"><account userName="dba" password="<sealed#2>" password_enc="5" /></EVGui_SQLLoginCredentials> created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=SQL login password changed
  eventMessageId=0x4A00003F commentMessageId=0x5500030A argumentType=14 sequence=1
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [SQL login password changed]
)o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Request r = request(kVMware);
        FkMessageBase* login = r.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp)
                                   ->getObjectAccessor(true, EVGui::ApplicationPropFields::sqlLogin);
        // Both texts are sent even when they are not the field under test. A text left out would
        // be written empty, as the test before shows for a missing login, and the case would then
        // change two fields.
        login->setstring(S::text1, c.text1);
        login->setstring(S::text2, c.text2);
        FkMessageBase* account = login->getObjectAccessor(true, S::account);
        // Left out when null, so the stored user stays. In the second case, for example, the user
        // remains sa.
        if (c.user) account->setstring(A::userName, c.user);
        if (c.password) account->setpstringobject(A::password, {c.password, 1});
        // Records and rows are both reset to the state before this request; otherwise a case would
        // also report the changes of the ones before it.
        forgetAuditsAndAlerts();
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = set(r);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// Checks that values equal to the stored ones are not written again, for the file-browse servers
// by client id and for the mount proxy by name without regard to case.
TEST_F(InstanceLastStepsTest, BrowseServersAndMountProxiesWriteRealChangesOnly) {
    namespace B = KzEntities::BrankelEntityFields;
    // A negative id leaves the client id out of the request and sends the name alone. That differs
    // from an id of 0, which is sent as a value.
    auto browse = [](const FkField& field, int64_t id, const char* name) {
        Request r = request(kVMware);
        FkMessageBase* server = info(r).getObjectAccessor(true, field);
        if (id >= 0) server->setint64(B::clientId, id);
        server->setstring(B::clientName, name);
        return r;
    };
    ASSERT_EQ(set(browse(F::fbrUnixBrankel, 8, "gamma")).result, 0);
    EXPECT_EQ(stored("FBR Unix MediaAgent"), "8");
    EXPECT_TRUE(has(comments(), "550006FD"));
    forgetAuditsAndAlerts();
    // The stored client again: no change, hence no comment.
    ASSERT_EQ(set(browse(F::fbrUnixBrankel, 8, "gamma")).result, 0);
    // A server without a client id is treated as not given, so the stored 8 remains. The empty
    // comments below cover this request and the one before it together.
    ASSERT_EQ(set(browse(F::fbrUnixBrankel, -1, "")).result, 0);
    EXPECT_EQ(stored("FBR Unix MediaAgent"), "8");
    EXPECT_TRUE(comments().empty());
    // The Windows server has a property of its own, so it is stored beside the Unix one and does
    // not replace it.
    ASSERT_EQ(set(browse(F::fbrWindowsBrankel, 9, "delta")).result, 0);
    EXPECT_EQ(stored("FBR Windows MediaAgent"), "9");

    auto proxies = [](std::vector<std::string> names) {
        Request r = request(kVMware);
        info(r).setliststring(F::snapMountProxy, names);
        return r;
    };
    ASSERT_EQ(set(proxies({"Proxy-A"})).result, 0);
    forgetAuditsAndAlerts();
    // Differs from the stored name in case only. It counts as the same proxy, and the stored
    // spelling Proxy-A is kept.
    ASSERT_EQ(set(proxies({"proxy-a"})).result, 0);
    EXPECT_EQ(stored("Snap Mount Proxy"), "Proxy-A");
    EXPECT_TRUE(comments().empty());
    // The names share one property, so the last one that differs remains. Here proxy-b replaces
    // Proxy-A, proxy-c replaces proxy-b, and PROXY-C equals the proxy-c just stored and changes
    // nothing.
    ASSERT_EQ(set(proxies({"proxy-b", "proxy-c", "PROXY-C"})).result, 0);
    EXPECT_EQ(stored("Snap Mount Proxy"), "proxy-c");
}

// The file-browse servers and the mount proxies over stored ones, each
// request on a copy of an instance already of type VMware host: what it
// stores, audits and comments, whole.
TEST_F(InstanceLastStepsTest, BrowseServersAndMountProxiesAnswerTheirWholeOutcome) {
    // Stores the instance type before the copies are made, so the cases start with it in place and
    // their outcomes show the servers and proxies alone. One case deletes it again on purpose.
    ASSERT_EQ(set(request(kVMware)).result, 0);
    // A case is a stored state, a request and the whole outcome. Both functions are plain
    // pointers, so the lambdas in the table cannot capture anything.
    struct Case {
        const char* name;
        // Seeds the state to be changed; it runs before the snapshot, so its rows do not count as
        // changes.
        void (*stored)();
        void (*ask)(Request&);
        const char* expected;
    };
    // A first value adds a row with id 3. Where a value was seeded, that seed has id 3: its row is
    // closed with a modified time and the new value gets id 4. A changed server is recorded in an
    // alert with the old and new names, and no audit record is made for it alone.
    const Case cases[] = {
        {"a Unix server where none was", [] {}, [](Request& r) { browseServer(r, F::fbrUnixBrankel, 8, "gamma"); },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=3 componentNameId=31 attrName=FBR Unix MediaAgent attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Unix file-browse server changed from [] to [gamma]
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=1 text=Unix
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=1 text=gamma
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Unix file-browse server changed from [] to [gamma]]
)"},
        {"a Unix server in the place of another",
         [] { ASSERT_EQ(InstanceTypeVirtualServer(kVCenter).setFBRUnixBrankel(6), 0); },
         [](Request& r) { browseServer(r, F::fbrUnixBrankel, 8, "gamma"); }, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=3 componentNameId=31 attrName=FBR Unix MediaAgent attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=FBR Unix MediaAgent attrType=7 attrVal=6 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=FBR Unix MediaAgent attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Unix file-browse server changed from [beta] to [gamma]
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=1 text=Unix
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=1 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=1 text=gamma
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Unix file-browse server changed from [beta] to [gamma]]
)"},
        {"a Windows server in the place of another",
         [] { ASSERT_EQ(InstanceTypeVirtualServer(kVCenter).setFBRWinBrankel(9), 0); },
         [](Request& r) { browseServer(r, F::fbrWindowsBrankel, 6, "beta"); }, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=3 componentNameId=31 attrName=FBR Windows MediaAgent attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=FBR Windows MediaAgent attrType=7 attrVal=9 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=FBR Windows MediaAgent attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Windows file-browse server changed from [delta] to [beta]
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=1 text=Windows
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=1 text=delta
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=1 text=beta
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Windows file-browse server changed from [delta] to [beta]]
)"},
        {"a Unix server beside a changed instance type: its audit entry goes with the record",
         [] {
             // Seeded first, so it takes id 3; the request then adds the instance type with id 4
             // and the Unix server with id 5.
             ASSERT_EQ(InstanceTypeVirtualServer(kVCenter).setFBRUnixBrankel(6), 0);
             // With the type gone, the request counts as changing it from Other hypervisor to
             // VMware host. That change makes an audit record, and the file-browse message is
             // added to that same record, while in the cases above it appears in the alert alone.
             sql("DELETE FROM APP_InstanceProp WHERE componentNameId = 31 AND attrName = 'Virtual Server Instance "
                 "Type'");
         },
         [](Request& r) { browseServer(r, F::fbrUnixBrankel, 8, "gamma"); }, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=3 componentNameId=31 attrName=FBR Unix MediaAgent attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=FBR Unix MediaAgent attrType=7 attrVal=6 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=FBR Unix MediaAgent attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [VMware host]
  messageId=0x550006FD text=Unix file-browse server changed from [beta] to [gamma]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware host]\nUnix file-browse server changed from [beta] to [gamma]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware host
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=2 text=Unix
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=2 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x550006FD argumentType=11 sequence=2 text=gamma
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [VMware host]; Unix file-browse server changed from [beta] to [gamma]]
)"},
        {"the stored server again", [] { ASSERT_EQ(InstanceTypeVirtualServer(kVCenter).setFBRUnixBrankel(8), 0); },
         [](Request& r) { browseServer(r, F::fbrUnixBrankel, 8, "gamma"); }, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
)"},
        {"no server over none stores 0", [] {},
         [](Request& r) {
             // An id of 0 is a given value and is stored, unlike the missing id in the test
             // before. Nothing is recorded, because there was no server before and there is none
             // after.
             browseServer(r, F::fbrUnixBrankel, 0, "");
             browseServer(r, F::fbrWindowsBrankel, 0, "");
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=3 componentNameId=31 attrName=FBR Unix MediaAgent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=FBR Windows MediaAgent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
)"},
        {"mount proxies: each compared with the one before",
         [] { ASSERT_EQ(InstanceTypeVirtualServer(kVCenter).setSnapMountProxy("Proxy-A"), 0); },
         [](Request& r) {
             // With Proxy-A stored, proxy-a is the same name in another case and is skipped,
             // proxy-c is a change, and PROXY-C matches the proxy-c just stored. One new row and
             // one alert message result.
             info(r).setliststring(F::snapMountProxy, std::vector<std::string>{"proxy-a", "proxy-c", "PROXY-C"});
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_InstanceProp id=3 componentNameId=31 attrName=Snap Mount Proxy attrType=1 attrVal=Proxy-A created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Snap Mount Proxy attrType=1 attrVal=Proxy-A created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Snap Mount Proxy attrType=1 attrVal=proxy-c created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Snapshot mount proxy changed from [Proxy-A] to [proxy-c]
  eventMessageId=0x4A00003F commentMessageId=0x5500046C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500046C argumentType=11 sequence=1 text=Proxy-A
  eventMessageId=0x4A00003F commentMessageId=0x5500046C argumentType=11 sequence=1 text=proxy-c
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Snapshot mount proxy changed from [Proxy-A] to [proxy-c]]
)"},
    };
    // Declared after the instance type was stored, so that the copies handed to the cases contain
    // it.
    WorldCopies world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case the common starting state. Without it the row ids and the old values
        // would depend on the cases that ran earlier.
        world.fresh();
        c.stored();
        Request r = request(kVMware);
        c.ask(r);
        // Placed between the seed and the request: earlier, the seeded rows would be reported as
        // added, and later, the request's own rows would be missed.
        const RowSnapshot before = RowSnapshot::take();
        Envelope env;
        caller(env);
        const XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
        // The second snapshot is taken while the arguments are evaluated, after the answer has
        // come back, so the comparison covers what the request wrote.
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.expected);
    }
}

}  // namespace instance_last_steps_test
