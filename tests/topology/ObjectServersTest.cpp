// Object servers: the clients with the object-server package that can still
// become member servers, and the creation of an object server that links
// its member servers.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace object_servers_test {

namespace Entity = KzEntities::ClientEntityFields;
namespace Create = Jov::ObjectServerCreateClientReqFields;

// User ids that requests carry in their envelope. The creation table below relies on their rights:
// kAdmin may create, kDave is refused for want of the install right, and kAlice is the caller of
// the case about a member she may not manage.
constexpr uint32_t kAdmin = 1, kAlice = 10, kDave = 13;

// Pairs code 1 with the formatted message text, so a case can compare code and text together
// against answer.failure().
GenericFailure failureOf(unsigned long message) { return {1, EvEvent().evPrintf(message)}; }

// Seeds a small set of clients and wraps the two requests under test. discover() and create()
// build a request and send it through callXml, so the tests see the decoded XML answer as well as
// the stored rows. A test calls seed() itself, which lets one look at the store before any client
// has the package.
class ObjectServersTest : public RightsFixture {
protected:
    // Clients 5 to 9 have the package; 7 is an object server, 8 serves it,
    // 9 names a parent that no longer exists; 4 lacks the package.
    void seed() {
        // The order of these inserts fixes ids that expected outcomes spell out. Clients end at 9,
        // so the first created object server is client 10.
        seedClient(4, "plain");
        seedClient(5, "m5");
        seedClient(6, "m6");
        seedClient(7, "objsrv");
        seedClient(8, "linked");
        seedClient(9, "orphan");
        // Client 5 gets two package rows, 1129 and 1, and must still be listed once. Client 4 has
        // package 1 alone, so it does not qualify.
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (5, 1129), (6, 1129), (7, 1129), "
            "(8, 1129), (9, 1129), (4, 1), (5, 1)");
        // These three writes take property row ids 1 to 3. That is why the first creation below
        // starts at id=4, and why the stale parent of client 9 shows up as row id=3.
        ClientProperties(7).setObjectServerClient(true);
        ClientProperties(8).setParentObjectServerId(7);
        ClientProperties(9).setParentObjectServerId(77);
    }
    static XmlAnswer discover() {
        Envelope envelope;
        envelope->userId = kAdmin;
        return callXml("discoverObjServerStorageAreas", Jov::ObjectServerDiscoverReq(), envelope);
    }
    // Flattens the answer into "id:name" strings in the order received, so comparing two lists
    // also checks their order. The checks here are EXPECT because a fatal ASSERT cannot be used in
    // a function that returns a value.
    static std::vector<std::string> listed(const XmlAnswer& answer) {
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<Jov::ObjectServerDiscoverResp>();
        std::vector<std::string> names;
        // A null pointer means the answer has no client list, which is treated as no candidates.
        if (auto* clients =
                response.getlistobject<KzEntities::ClientEntity>(Jov::ObjectServerDiscoverRespFields::clients, false))
            for (KzEntities::ClientEntity& client : *clients)
                names.push_back(std::to_string(client.getint64(Entity::clientId)) + ":" +
                                client.getstring(Entity::clientName));
        return names;
    }
    // An empty optional leaves its field out of the request, which differs from sending a default.
    // A missing kind is accepted and handled like kind 0, while a missing member list is refused
    // although an empty one is accepted.
    static XmlAnswer create(const std::string& name, std::optional<long long> kind,
                            const std::optional<std::vector<unsigned long>>& members, uint32_t user = kAdmin) {
        Jov::ObjectServerCreateClientReq request;
        KzEntities::ClientEntity named;
        named.setstring(Entity::clientName, name);
        request.setObjectAccessor(Create::client, named);
        if (kind) request.setint64(Create::kind, *kind);
        if (members) {
            std::vector<KzEntities::ClientEntity> list;
            // Members are sent by id alone, without a name.
            for (unsigned long id : *members) list.emplace_back().setint64(Entity::clientId, id);
            request.setlistobject(Create::memberServers, list);
        }
        Envelope envelope;
        envelope->userId = user;
        return callXml("createObjServerPseudoClientRequest", request, envelope);
    }
};

// Runs the discovery before and after seeding. Of the clients 4 to 9, 4 drops out for lack of the
// package, 7 as an object server and 8 because its parent 7 exists. Client 9 stays, since its
// parent 77 has no row.
TEST_F(ObjectServersTest, CandidatesLeaveOutObjectServersAndLinkedClients) {
    EXPECT_EQ(listed(discover()), std::vector<std::string>{}) << "no client with the package";
    seed();
    EXPECT_EQ(listed(discover()), (std::vector<std::string>{"5:m5", "6:m6", "9:orphan"}));
}

// The list, read per list, answers as the entity store answers client by
// client: a kind or a parent that does not read leaves the client out, a
// parent whose row is gone does not, a package row without a client is left out.
TEST_F(ObjectServersTest, CandidatesAgreeWithTheEntityStoreClientByClient) {
    // Ids 100 to 399 cycle through nine shapes chosen by id % 9, so each shape occurs at least 33
    // times.
    constexpr int kClients = 300;
    // One transaction around the loop groups several hundred writes instead of committing them one
    // by one.
    sql("BEGIN");
    for (int id = 100; id < 100 + kClients; ++id) {
        // Remainder 5 gets a package row but no client row; 104 is the first such id.
        if (id % 9 != 5) seedClient(id, "c" + std::to_string(id));
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (?1, 1129)", {id});
        // Both tables are indexed by id % 9, and nullptr leaves the property unset, which is a
        // different state from a stored "0". Remainder 0 is an object server and 1 has an
        // unreadable kind. Remainders 2 and 6 name the existing parents 100 and 101, 3 names an
        // absent one, 4 an unreadable one and 8 the parent 0. Remainders 3, 7 and 8 are therefore
        // the candidates, beginning with 102, 106 and 107.
        const char* kind[] = {"1", "maybe", nullptr, nullptr, nullptr, nullptr, "0", nullptr, nullptr};
        const char* parent[] = {nullptr, nullptr, "100", "99999", "x", nullptr, "101", nullptr, "0"};
        // Written as raw text properties, because the typed setters used in seed() take a bool or
        // a number and could not store "maybe" or "x".
        if (const char* value = kind[id % 9])
            ClientProperties(id).setProperty(ApplProperty("Object Server Client", ApplProperty::kText, value, 0));
        if (const char* value = parent[id % 9])
            ClientProperties(id).setProperty(ApplProperty("Parent Object Server Id", ApplProperty::kText, value, 0));
    }
    sql("COMMIT");
    // Builds the reference answer through the per-client getters, so the list request is checked
    // against a separate way of reaching the same result.
    std::vector<std::string> expected;
    for (int id = 100; id < 100 + kClients; ++id) {
        KZClient client(id);
        bool objectServer = false;
        // The return code and the flag are judged separately below. kEntityNotFound leaves the
        // client eligible, with the flag at its initial false, while another error leaves the
        // client out.
        const int rc = client.isObjectServerClient(objectServer);
        unsigned long parentId = 0;
        // The operands run left to right: the parent id is read by the third one and used by the
        // fourth. Parent 0 means no parent, and a nonzero parent excludes the client when lookup()
        // returns 0, meaning that the parent exists. For 102 the parent is 99999, lookup() fails
        // and the client is kept.
        if ((rc != 0 && rc != kEntityNotFound) || objectServer ||
            client.getClientProperties().getParentObjectServerId(parentId) != 0 ||
            (parentId != 0 && KZClient(parentId).lookup() == 0))
            continue;
        std::string name;
        client.getName(name);
        expected.push_back(std::to_string(id) + ":" + name);
    }
    // Without this check two empty lists would compare equal and the test would pass without
    // having compared a client.
    EXPECT_FALSE(expected.empty());
    // The reference was collected by ascending id, so the answer has to come in that order too.
    EXPECT_EQ(listed(discover()), expected);
}

// The cases run in order against one store, and later ones build on earlier ones. The three
// creations become clients 10, 11 and 12, and their property rows run on from 4 to 7, 8 to 10 and
// 11 to 15. Moving or inserting a creating case shifts the ids in the expected texts after it.
TEST_F(ObjectServersTest, ACreationLinksItsMemberServers) {
    seed();
    // One request with its complete expected effect: the answer, the row changes, the audit
    // records and the log. A changed row appears as a "-" line with its old content and a "+" line
    // with its new content.
    struct Case {
        const char* what;
        // Kind 0 and an absent kind give application type 124, kind 1 gives 131 and a second
        // subclient, and kind 2 is refused as an invalid type.
        std::optional<long long> kind;
        // No value leaves the list out of the request, whereas an empty vector sends a list
        // without entries. The success branch of the loop dereferences this field, so a case that
        // expects a creation must set it.
        std::optional<std::vector<unsigned long>> members;
        // kDave appears both with no member list and with an empty one. The first is refused for
        // the list and the second for the install right, which pins the order of those two checks.
        uint32_t user;
        GenericFailure failure;  // code 0: created
        // Read for creations alone; the refused cases carry 0 as a filler.
        long long appType;
        // In the kind 1 case client 9 already has parent 77 in property row 3. Linking it to 12
        // does not overwrite that value: row 3 gets a modified time and a new row 15 holds 12.
        std::string outcome;  // the run whole
    } cases[] = {
        {"kind 0", 0, std::vector<unsigned long>{5}, kAdmin, {0, ""}, 124, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_ObjectServerCreateClientResp>
  <client clientId="10" clientName="os1" />
</Jov_ObjectServerCreateClientResp>
rows:
+ APP_Application id=1 clientId=10 appTypeId=124 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Client id=10 name=os1 simOperatingSystemId=3 net_hostname=os1 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=os1
+ APP_ClientProp id=4 componentNameId=10 attrName=Object Server Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=5 componentNameId=10 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=6 componentNameId=10 attrName=Object Server Member Servers attrType=1 attrVal=5\n created=<time> modified=0 hjpId=0
+ APP_ClientProp id=7 componentNameId=5 attrName=Parent Object Server Id attrType=7 attrVal=10 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=defaultInstance refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=10 appTypeId=124 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=10 platformType=4 install_dir=N/A refTime=0
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (os1)
)"},
        {"no kind", std::nullopt, std::vector<unsigned long>{}, kAdmin, {0, ""}, 124, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_ObjectServerCreateClientResp>
  <client clientId="11" clientName="os2" />
</Jov_ObjectServerCreateClientResp>
rows:
+ APP_Application id=2 clientId=11 appTypeId=124 instance=2 backupSet=2 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=2 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Client id=11 name=os2 simOperatingSystemId=3 net_hostname=os2 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=os2
+ APP_ClientProp id=10 componentNameId=11 attrName=Object Server Member Servers attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_ClientProp id=8 componentNameId=11 attrName=Object Server Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=9 componentNameId=11 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=2 name=defaultInstance refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=2 clientId=11 appTypeId=124 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=11 platformType=4 install_dir=N/A refTime=0
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (os2)
)"},
        {"kind 1", 1, std::vector<unsigned long>{6, 9}, kAdmin, {0, ""}, 131, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_ObjectServerCreateClientResp>
  <client clientId="12" clientName="os3" />
</Jov_ObjectServerCreateClientResp>
rows:
+ APP_Application id=3 clientId=12 appTypeId=131 instance=3 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=12 appTypeId=131 instance=3 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Data_Store_default_<time> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=3 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Client id=12 name=os3 simOperatingSystemId=3 net_hostname=os3 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=os3
- APP_ClientProp id=3 componentNameId=9 attrName=Parent Object Server Id attrType=7 attrVal=77 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=11 componentNameId=12 attrName=Object Server Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=12 componentNameId=12 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=13 componentNameId=12 attrName=Object Server Member Servers attrType=1 attrVal=6\n9\n created=<time> modified=0 hjpId=0
+ APP_ClientProp id=14 componentNameId=6 attrName=Parent Object Server Id attrType=7 attrVal=12 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=15 componentNameId=9 attrName=Parent Object Server Id attrType=7 attrVal=12 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=9 attrName=Parent Object Server Id attrType=7 attrVal=77 created=<time> modified=<time> hjpId=0
+ APP_InstanceName id=3 name=defaultInstance refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=3 clientId=12 appTypeId=131 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=12 platformType=4 install_dir=N/A refTime=0
+ APP_SubClientProp id=1 componentNameId=4 attrName=ObjServerDataStoreSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=4 attrName=Parent Subclient Id attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (os3)
)"},
        {"kind 2", 2, std::vector<unsigned long>{}, kAdmin, failureOf(Msg::ObjectServerNotCreated), 0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The object server could not be created." />
rows: none
records: none
log:
error ::createObjServerPseudoClientRequest: Invalid apptype passed , [2]
)"},
        {"no member list", 0, std::nullopt, kDave, failureOf(Msg::ObjectServerNotCreated), 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The object server could not be created." />
rows: none
records: none
log:
error ::createObjServerPseudoClientRequest: Failed as no member servers are passed
)"},
        {"no install right", 0, std::vector<unsigned long>{}, kDave, failureOf(Msg::InstallClientNotAllowed), 0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="You do not have the permission to install clients." />
rows: none
records: none
log:
error ::createObjServerPseudoClientRequest: User [admin] does not have Installation capability.
)"},
        {"a member already linked", 0, std::vector<unsigned long>{8}, kAdmin, failureOf(Msg::ObjectServerNotCreated), 0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The object server could not be created." />
rows: none
records: none
log:
error ::createObjServerPseudoClientRequest: Client [8] cannot become a member server
)"},
        {"a member without the package", 0, std::vector<unsigned long>{4}, kAdmin,
         failureOf(Msg::ObjectServerNotCreated), 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The object server could not be created." />
rows: none
records: none
log:
error ::createObjServerPseudoClientRequest: Client [4] cannot become a member server
)"},
        {"a member the caller may not manage", 0, std::vector<unsigned long>{5}, kAlice,
         failureOf(Msg::ObjectServerNotCreated), 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The object server could not be created." />
rows: none
records: none
log:
error ::createObjServerPseudoClientRequest: Client [5] cannot become a member server
)"},
        {"a name that exists", 0, std::vector<unsigned long>{}, kAdmin, failureOf(Msg::ClientNameExists), 0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="A client with that name already exists." />
rows: none
records: none
log:
error ::createObjServerPseudoClientRequest: Duplicate Client Name: ['m5']
)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The duplicate name case is recognised by its failure text and reuses "m5" from the seed.
        // The other cases take the next number, refused ones included, so the creations must come
        // first to be called os1, os2 and os3 as their expected texts say.
        const std::string name =
            c.failure.second == failureOf(Msg::ClientNameExists).second ? "m5" : "os" + std::to_string(++n);
        const long long before = number("SELECT COUNT(*) FROM APP_Client");
        // Taken right before the request, so that the difference holds this case's changes and
        // nothing from the cases before it.
        const RowSnapshot snapshot = RowSnapshot::take();
        XmlAnswer answer = create(name, c.kind, c.members, c.user);
        // The default data store subclient is named with the time of its creation.
        EXPECT_EQ(std::regex_replace(
                      outcomeText(xmlAnswerText(answer.result, answer.xml), snapshot.changesTo(RowSnapshot::take())),
                      std::regex("_default_1[0-9]{9}"), "_default_<time>"),
                  c.outcome)
            << c.what;
        // A refusal still has result 0, because the failure travels inside the answer as an error
        // code and message. There is no created client to inspect, so the case ends here.
        if (c.failure.first != 0) {
            EXPECT_EQ(answer.failure(), c.failure) << c.what;
            EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client"), before) << c.what;
            continue;
        }
        auto response = answer.decode<Jov::ObjectServerCreateClientResp>();
        auto* client = response.getObjectAccessor<KzEntities::ClientEntity>(
            false, Jov::ObjectServerCreateClientRespFields::client);
        // Fatal, because the pointer is dereferenced next.
        ASSERT_NE(client, nullptr) << c.what << ": " << answer.xml;
        // The id comes from the answer, so the reads below also prove that the answer names the
        // client that was really stored.
        const auto id = static_cast<unsigned long>(client->getint64(Entity::clientId));
        EXPECT_EQ(client->getstring(Entity::clientName), name) << c.what;
        EXPECT_EQ(number("SELECT appTypeId FROM APP_JOVName WHERE clientId = ?1", {static_cast<long long>(id)}),
                  c.appType)
            << c.what;
        // The getter fills a std::list, which is copied to a vector for the comparison. The stored
        // order must match the order in the request.
        std::list<unsigned long> stored;
        ClientProperties(id).getObjServerMemberServers(stored);
        EXPECT_EQ(std::vector<unsigned long>(stored.begin(), stored.end()), *c.members) << c.what;
        // The link is kept on both sides: the object server lists its members, and each member
        // names the object server as its parent. An empty member list skips this loop.
        for (unsigned long member : *c.members) {
            // Starts at 0, which is no created client's id, so a read that leaves it untouched
            // fails the comparison.
            unsigned long parent = 0;
            ClientProperties(member).getParentObjectServerId(parent);
            EXPECT_EQ(parent, id) << c.what << ": member " << member;
        }
    }
    // Clients 5, 6 and 9 were the candidates. The first creation linked 5 to client 10, and the
    // third linked 6 and 9 to client 12.
    EXPECT_EQ(listed(discover()), std::vector<std::string>{}) << "every candidate is linked now";
}

// A name holding a character XML does not hold, by reference or as a byte,
// is refused as one that is not UTF-8, as a request that does not decode:
// nothing stored and nothing recorded. A tab, which XML holds, is stored in
// the name.
// A creation with a member server whose client properties cannot be
// written, each in turn: the object server's own mark, its member servers,
// the member's parent.
TEST_F(ObjectServersTest, ACreationWhosePropertiesCannotBeWrittenIsRefused) {
    seed();
    // Each refused write answers the same failure and keeps nothing; its log names the step.
    const std::string kRefused = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The object server could not be created." />
rows: none
records: none
log:
)";
    // One entry per write to APP_ClientProp, in the order the creation performs them: the object
    // server mark, the build, the member list and the member's parent. The first two fail inside
    // createPseudoClient and so log two lines, the last two log one.
    const std::vector<std::string> logs = {
        R"(error EvAppMgr::createPseudoClient: Error [19] updating client data
error ::createObjServerPseudoClientRequest: createPseudoClient failed for client 'os1'
)",
        R"(error EvAppMgr::createPseudoClient: setOmbrelBuild failed with error [write refused].
error ::createObjServerPseudoClientRequest: createPseudoClient failed for client 'os1'
)",
        R"(error ::createObjServerPseudoClientRequest: Unable to set the member servers for the pseudo client
)",
        R"(error ::createObjServerPseudoClientRequest: setParentObjectServerId returned error
)"};
    // Taken after seeding, so restoring returns to the seeded clients rather than to an empty
    // store.
    const SavedRows saved;
    int writes = 0;
    {
        // The position is far beyond the number of writes a creation makes, so nothing fails and
        // the object merely counts.
        const FailingWrite counting("APP_ClientProp", 1000000);
        create("os1", 0, std::vector<unsigned long>{5});
        writes = counting.writes();
    }
    // Fatal, because the loop indexes logs by write number and a larger count would read past its
    // end. It also stops the test when the creation gains or loses a property write and this list
    // has not followed.
    ASSERT_EQ(writes, static_cast<int>(logs.size()));
    for (int nth = 1; nth <= writes; ++nth) {
        // Needed on the first pass as well, since the counting run really created os1 and a second
        // creation under that name would be refused as a duplicate instead.
        saved.restore();
        const RowSnapshot before = RowSnapshot::take();
        // Declared outside the block so that the answer outlives the failing write, which covers
        // the creation alone.
        XmlAnswer answer;
        {
            const FailingWrite failing("APP_ClientProp", nth);
            answer = create("os1", 0, std::vector<unsigned long>{5});
        }
        // The expected "rows: none" shows that earlier steps are undone too. With the fourth write
        // refused, the client and its first three properties had already been written, yet no row
        // may remain.
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  kRefused + logs[static_cast<size_t>(nth - 1)])
            << "write " << nth;
    }
}

TEST_F(ObjectServersTest, ANameWithACharacterXmlDoesNotHoldIsRefused) {
    seed();
    // Serialises a valid request with a placeholder and then puts the raw name into the XML text.
    // Setting the name directly would not do, since a serializer has to escape the ampersand and
    // "&#1;" would arrive as plain text.
    const auto requestNamed = [](const std::string& name) {
        Jov::ObjectServerCreateClientReq request;
        KzEntities::ClientEntity named;
        named.setstring(Entity::clientName, "NAME");
        request.setObjectAccessor(Create::client, named);
        request.setint64(Create::kind, 0);
        // An empty list is sent because a request without one is refused for that reason, which
        // would hide the effect of the name.
        request.setlistobject(Create::memberServers, std::vector<KzEntities::ClientEntity>{});
        std::string xml;
        EXPECT_EQ(request.serialize(xml), 0);
        // Replaces the first "NAME", so the placeholder must not occur earlier in the XML. If it
        // is missing, find() returns npos and replace() throws std::out_of_range.
        return xml.replace(xml.find("NAME"), 4, name);
    };
    // In the first name the byte C3 opens a two-byte UTF-8 sequence, but "(" is no continuation
    // byte. The tab is written as a reference because an XML parser turns a literal tab in an
    // attribute value into a space.
    const struct {
        const char* what;
        std::string name;
        std::string stored;  // empty: refused
    } cases[] = {
        {"a name that is not UTF-8", "x\xC3(", ""},      {"a control character by reference", "x&#1;y", ""},
        {"a control character as a byte", "x\x01y", ""}, {"a NUL by reference", "x&#0;y", ""},
        {"U+FFFF by reference", "x&#xFFFF;", ""},        {"a tab by reference", "x&#9;y", "x\ty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what earlier steps recorded, so that the empty lists expected below speak for
        // this case alone.
        forgetRecords();
        Envelope envelope;
        envelope->userId = kAdmin;
        XmlAnswer answer;
        // The lambda hands the answer out by reference, because changesBy() returns the row
        // changes.
        const RowChanges changes = changesBy(
            [&] { answer = callXmlText("createObjServerPseudoClientRequest", requestNamed(c.name), envelope); });
        EXPECT_EQ(answer.result, 0);
        if (c.stored.empty()) {
            // This is the decoding failure, not the creation's own message, so the request was
            // turned away before an object server was attempted.
            EXPECT_EQ(answer.failure(), (GenericFailure{1, "XML Message unserialization failed."}));
            EXPECT_TRUE(changes.empty()) << changes.describe();
            EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
            EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
            EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
            continue;
        }
        auto response = answer.decode<Jov::ObjectServerCreateClientResp>();
        auto* client = response.getObjectAccessor<KzEntities::ClientEntity>(
            false, Jov::ObjectServerCreateClientRespFields::client);
        ASSERT_NE(client, nullptr) << answer.xml;
        EXPECT_EQ(client->getstring(Entity::clientName), c.stored);
        // The name is bound as a parameter, so the row must hold the actual tab character, and
        // exactly one client may have it.
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client WHERE name = ?1", {c.stored}), 1);
    }
}

}  // namespace object_servers_test
