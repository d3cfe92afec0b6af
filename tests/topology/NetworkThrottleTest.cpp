/*
 * Drives the get and the set of the network throttle through callXml and checks both the answer
 * and the rows left in the database. The fixture's address() fills in the owner and settings()
 * builds the standard request; set() reduces an answer to its code and message, while read()
 * decodes one into a response. The tests share the seeded clients and groups and one envelope,
 * whose user decides the rights. Several store a throttle first, because the later step must show
 * that it replaced those rows or left them alone.
 */
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/topology/EachReadDenied.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace network_throttle_test {

namespace Resp = EVGui::GetNetworkThrottleRespFields;
namespace Req = EVGui::SetNetworkThrottleReqFields;
namespace Client = KzEntities::ClientEntityFields;
namespace Group = KzEntities::ClientGroupEntityFields;

// Carries the id and nothing else, so a name found in a later answer was filled in by the handler.
// The id is an int; a number beyond 32 bits needs an entity built by hand, as
// IdsThatNameNoEntityAreRefused does.
KzEntities::ClientEntity client(int id) {
    KzEntities::ClientEntity entity;
    entity.setint64(Client::clientId, id);
    return entity;
}

KzEntities::ClientGroupEntity group(int id) {
    KzEntities::ClientGroupEntity entity;
    entity.setint64(Group::clientGroupId, id);
    return entity;
}

// A schedule the handlers carry whole: two fields no one reads.
EVGui::ThrottleScheduleOptionList schedule() {
    EVGui::ThrottleScheduleOptionList list;
    // The value comes first, then two numbers that pick the field. In message text this line shows
    // as f1_1="3" and the next as f2_2_s="weekdays", which is what the expected XML below looks
    // for.
    list.setint64(3, 1, 1);
    list.setstring("weekdays", 2, 2);
    return list;
}

class NetworkThrottle : public ClientGroupFixture {
protected:
    void SetUp() override {
        ClientGroupFixture::SetUp();
        // User 1 may manage the owners used here; RefusedAndFailedSetsChangeNothing switches the
        // envelope to user 10 to be turned away.
        envelope->userId = 1;
    }

    // The owner: a client when clientId is not 0, else the group.
    template <class Request, class Fields>
    static void address(Request& request, const Fields& clientField, const Fields& groupField, int clientId,
                        int groupId) {
        // Both entities go into the request even when one id is 0, so settings(0, 23, false) sends
        // client 0 together with group 23 and the handler has to pick the owner. The fields are
        // parameters because the get and the set requests have their own.
        request.setObjectAccessor(clientField, client(clientId));
        request.setObjectAccessor(groupField, group(groupId));
    }

    // Gives the raw answer without expecting success, so a refused get can be checked through
    // failure().
    XmlAnswer get(int clientId, int groupId) {
        EVGui::GetNetworkThrottleReq request;
        address(request, EVGui::GetNetworkThrottleReqFields::client, EVGui::GetNetworkThrottleReqFields::clientGroup,
                clientId, groupId);
        return callXml("onMsgGetNetworkThrottle", request, envelope);
    }

    EVGui::GetNetworkThrottleResp read(int clientId, int groupId) {
        XmlAnswer answer = get(clientId, groupId);
        // A non-fatal check, since ASSERT needs a function that returns void; decoding goes on
        // even after a bad result.
        EXPECT_EQ(answer.result, 0) << answer.xml;
        return answer.decode<EVGui::GetNetworkThrottleResp>();
    }

    // Destinations client 3 and 4 and group 21, the schedule, the switch.
    static EVGui::SetNetworkThrottleReq settings(int clientId, int groupId, bool enabled) {
        EVGui::SetNetworkThrottleReq request;
        address(request, Req::client, Req::clientGroup, clientId, groupId);
        // Each destination becomes a row of its own: with group 21 below that makes three
        // APP_NetworkThrottle rows, and the schedule adds one APP_NetworkThrottleOptions row for
        // the owner.
        request.setlistobject(Req::clients, std::vector<KzEntities::ClientEntity>{client(3), client(4)});
        request.setlistobject(Req::clientGroups, std::vector<KzEntities::ClientGroupEntity>{group(21)});
        request.setObjectAccessor(Req::schedule, schedule());
        request.setint64(Req::enabled, enabled ? 1 : 0);
        return request;
    }

    // The handler's result says nothing about success. The outcome is in the generic response,
    // where code 0 with no text means stored and code 1 means refused.
    GenericFailure set(const EVGui::SetNetworkThrottleReq& request) {
        XmlAnswer answer = callXml("onMsgSetNetworkThrottle", request, envelope);
        EXPECT_EQ(answer.result, 0) << "the set returns 0 whatever happens";
        return answer.failure();
    }

    // Counts rows of clients and groups together and ignores their values, so a test learns
    // something only from two counts taken around a set.
    static long long switchRows() {
        return number(
            "SELECT (SELECT COUNT(*) FROM APP_ClientProp WHERE attrName = 'Network Throttle Enabled') + "
            "(SELECT COUNT(*) FROM APP_ClientGroupProp WHERE attrName = 'Network Throttle Enabled')");
    }

    // Sums both tables with no filter on the owner. After a single settings() request on empty
    // tables it gives 3 + 1 = 4.
    static long long throttleRows() {
        return number(
            "SELECT (SELECT COUNT(*) FROM APP_NetworkThrottle) + "
            "(SELECT COUNT(*) FROM APP_NetworkThrottleOptions)");
    }

    Envelope envelope;
};

// A client's throttle set and a group's read back, whole, with each of their
// reads denied in turn.
TEST_F(NetworkThrottle, EachReadDeniedInTurn) {
    // Stored first for two reasons: the group's read further down needs it, and it takes throttle
    // ids 1 to 3 and options id 1, which is why the client's rows are expected from id 4 and
    // options id 2.
    ASSERT_EQ(set(settings(0, 20, true)), (GenericFailure{0, ""}));
    // An entry holds the first and last number of a span of denied reads and the outcome they
    // share; 0 is the run with none denied. Read 1 fails the rights check, reads 2 and 3 fail the
    // set without a text, and neither outcome changes a row.
    each_read_denied::expectEachReadDenied("a client's throttle set",
                                           [this] {
                                               // Calls the handler directly because set() would
                                               // keep only the code and message, and the comparison
                                               // needs the whole XML.
                                               const XmlAnswer answer =
                                                   callXml("onMsgSetNetworkThrottle", settings(5, 0, true), envelope);
                                               return xmlAnswerText(answer.result, answer.xml);
                                           },
                                           {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_NetworkThrottle id=4 clientId=5 clientGroupId=0 forClientId=3 forClientGroupId=0
+ APP_NetworkThrottle id=5 clientId=5 clientGroupId=0 forClientId=4 forClientGroupId=0
+ APP_NetworkThrottle id=6 clientId=5 clientGroupId=0 forClientId=0 forClientGroupId=21
+ APP_NetworkThrottleOptions id=2 clientId=5 clientGroupId=0 NetworkThrottleOptions=<EVGui_ThrottleScheduleOptionList f1_1="3" f2_2_s="weekdays" />
records: none
)"},
                                            {1, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"},
                                            {2, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" />
rows: none
records: none
)"}});
    // A get that loses a read still answers what it has. Reads 3 to 6 leave only the switch, read
    // 7 leaves the lists without the schedule, and losing read 1 or 2 changes nothing in the
    // answer.
    each_read_denied::expectEachReadDenied("a group's throttle read",
                                           [this] {
                                               const XmlAnswer answer = get(0, 20);
                                               return xmlAnswerText(answer.result, answer.xml);
                                           },
                                           {{0, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetNetworkThrottleResp enabled="1">
  <clients clientId="3" clientName="web01" hostName="web01.example" />
  <clients clientId="4" clientName="web02" hostName="web02.example" />
  <clientGroups clientGroupId="21" clientGroupName="Windows" />
  <schedule f1_1="3" f2_2_s="weekdays" />
</EVGui_GetNetworkThrottleResp>
rows: none
records: none
)"},
                                            {3, 6, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetNetworkThrottleResp enabled="1" />
rows: none
records: none
)"},
                                            {7, 7, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetNetworkThrottleResp enabled="1">
  <clients clientId="3" clientName="web01" hostName="web01.example" />
  <clients clientId="4" clientName="web02" hostName="web02.example" />
  <clientGroups clientGroupId="21" clientGroupName="Windows" />
</EVGui_GetNetworkThrottleResp>
rows: none
records: none
)"}});
}

// The message layer's failures log their lines: the get names a failed
// decode as Error, everything else as Errorcode.
TEST_F(NetworkThrottle, MessageLayerFailuresLogTheirLines) {
    // The line is matched by its start and its end only, so the code logged between the brackets
    // is left open.
    const struct {
        const char* handler;
        bool failInitialize;
        const char* lineStart;
        const char* lineEnd;
    } cases[] = {
        {"onMsgGetNetworkThrottle", true, "Errorcode [", "] returned from FkMessageBase::Initialize."},
        {"onMsgGetNetworkThrottle", false, "Error [", "] returned from unserialize."},
        {"onMsgSetNetworkThrottle", true, "Errorcode [", "] returned from FkMessageBase::Initialize."},
        {"onMsgSetNetworkThrottle", false, "Errorcode [", "] returned from unserialize."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + c.lineEnd);
        const MessageLayerFailure failure = callWithMessageLayerFailure(c.handler, envelope, c.failInitialize);
        EXPECT_TRUE(failure.logged(c.lineStart, c.lineEnd));
        // Whichever step fails, the caller still gets a generic response with code 1.
        EXPECT_EQ(failure.answer.failure().first, 1);
    }
}

TEST_F(NetworkThrottle, SetReadsBackForAClientAndAGroup) {
    struct Case {
        const char* what;
        int clientId, groupId;
        // Names both columns, so a row stored with the other owner's id filled in as well would
        // not be counted.
        const char* owner;
    };
    const Case cases[] = {
        {"a client", 5, 0, "clientId = 5 AND clientGroupId = 0"},
        {"client id 0 addresses the group", 0, 23, "clientId = 0 AND clientGroupId = 23"},
    };
    for (const Case& c : cases) {
        // Must run before the first set for this owner: it checks the answer when no switch is
        // stored.
        EXPECT_EQ(read(c.clientId, c.groupId).getint64(Resp::enabled), 1) << c.what << ": on until switched off";
        // Switches off, the opposite of that default, so the 0 read back can only come from a
        // stored value.
        ASSERT_EQ(set(settings(c.clientId, c.groupId, false)), (GenericFailure{0, ""})) << c.what;
        EVGui::GetNetworkThrottleResp response = read(c.clientId, c.groupId);
        EXPECT_EQ(response.getint64(Resp::enabled), 0) << c.what;
        auto* clients = response.getlistobject<KzEntities::ClientEntity>(Resp::clients, false);
        ASSERT_NE(clients, nullptr) << c.what;
        ASSERT_EQ(clients->size(), 2u) << c.what;
        // The request held only the ids 3 and 4, so these names show that the get looks the
        // destinations up.
        EXPECT_EQ((*clients)[0].getstring(Client::clientName), "web01") << c.what;
        EXPECT_EQ((*clients)[1].getstring(Client::hostName), "web02.example") << c.what;
        auto* groups = response.getlistobject<KzEntities::ClientGroupEntity>(Resp::clientGroups, false);
        ASSERT_EQ(groups->size(), 1u) << c.what;
        EXPECT_EQ((*groups)[0].getstring(Group::clientGroupName), "Windows") << c.what;
        auto* stored = response.getObjectAccessor<EVGui::ThrottleScheduleOptionList>(false, Resp::schedule);
        ASSERT_NE(stored, nullptr) << c.what;
        EXPECT_EQ(*stored, schedule()) << c.what;
        const std::string where = std::string(" WHERE ") + c.owner;
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_NetworkThrottle" + where), 3) << c.what;
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_NetworkThrottleOptions" + where), 1) << c.what;

        // Switched on again, the request repeated: the switch is written once more, then not.
        ASSERT_EQ(set(settings(c.clientId, c.groupId, true)), (GenericFailure{0, ""}));
        const long long written = switchRows();
        ASSERT_EQ(set(settings(c.clientId, c.groupId, true)), (GenericFailure{0, ""}));
        EXPECT_EQ(switchRows(), written) << c.what << ": an unchanged switch is not written";
        EXPECT_EQ(read(c.clientId, c.groupId).getint64(Resp::enabled), 1) << c.what;
    }
}

TEST_F(NetworkThrottle, EmptyListsAndNoScheduleStoreAnEmptySchedule) {
    // A full throttle comes first, so the zero rows counted below prove that the second set
    // removed the old destinations.
    ASSERT_EQ(set(settings(5, 0, true)), (GenericFailure{0, ""}));
    // The lists and the schedule are left unset, not set to empty values.
    EVGui::SetNetworkThrottleReq empty;
    address(empty, Req::client, Req::clientGroup, 5, 0);
    empty.setint64(Req::enabled, 1);
    ASSERT_EQ(set(empty), (GenericFailure{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_NetworkThrottle"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_NetworkThrottleOptions WHERE clientId = 5"), 1);
    EVGui::GetNetworkThrottleResp response = read(5, 0);
    auto* stored = response.getObjectAccessor<EVGui::ThrottleScheduleOptionList>(false, Resp::schedule);
    // An empty schedule is stored and comes back as an object. That differs from an owner with no
    // options row, for whom the next test expects the field to be unset.
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, EVGui::ThrottleScheduleOptionList());
    EXPECT_TRUE(response.getlistobject<KzEntities::ClientEntity>(Resp::clients, false)->empty());
}

TEST_F(NetworkThrottle, ReadsThatStopEarlyStillAnswerTheSwitch) {
    struct Case {
        const char* what;
        std::vector<const char*> rows;
        // Tell whether the response has the fields set at all, not whether they hold entries.
        bool lists, schedule;
    };
    // The rows are inserted by hand, as the set stores an options row along with the destinations.
    // In the third case an options row with text exists, yet the schedule is expected unset: the
    // missing client 99 ends the read before it.
    const Case cases[] = {
        {"no options row", {"INSERT INTO APP_NetworkThrottle (clientId, forClientId) VALUES (6, 3)"}, true, false},
        {"an options row without text", {"INSERT INTO APP_NetworkThrottleOptions (clientId) VALUES (6)"}, true, false},
        {"a destination client that is gone",
         {"INSERT INTO APP_NetworkThrottle (clientId, forClientId) VALUES (6, 99)",
          "INSERT INTO APP_NetworkThrottleOptions (clientId, NetworkThrottleOptions) VALUES (6, '<x/>')"},
         false,
         false},
        {"a destination group that is gone",
         {"INSERT INTO APP_NetworkThrottle (clientId, forClientGroupId) VALUES (6, 99)"},
         false,
         false},
    };
    for (const Case& c : cases) {
        // The cases share client 6, so rows left from the previous case would mix with the new
        // ones.
        sql("DELETE FROM APP_NetworkThrottle");
        sql("DELETE FROM APP_NetworkThrottleOptions");
        for (const char* statement : c.rows) sql(statement);
        EVGui::GetNetworkThrottleResp response = read(6, 0);
        EXPECT_EQ(response.getint64(Resp::enabled), 1) << c.what;
        EXPECT_EQ(response.isSet(Resp::clients), c.lists) << c.what;
        // Both lists appear or stay away together. The first case has only a client as
        // destination, and the group list is still set.
        EXPECT_EQ(response.isSet(Resp::clientGroups), c.lists) << c.what;
        EXPECT_EQ(response.isSet(Resp::schedule), c.schedule) << c.what;
    }
}

TEST_F(NetworkThrottle, RefusedAndFailedSetsChangeNothing) {
    ASSERT_EQ(set(settings(5, 0, true)), (GenericFailure{0, ""}));
    // Taken after the good set, so the later comparisons show that the old throttle survived and
    // not merely that nothing was added.
    const long long rows = throttleRows(), switches = switchRows();

    // The second destination fails to insert: the switch goes back with the rows.
    sql("CREATE TRIGGER second_fails BEFORE INSERT ON APP_NetworkThrottle WHEN NEW.forClientId = 4 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Asks for the switch to go off, so that there is a switch change to undo too. Client 3 comes
    // before client 4 in the request, so the failure strikes when part of the work is done.
    EXPECT_EQ(set(settings(5, 0, false)), (GenericFailure{1, ""}));
    EXPECT_EQ(throttleRows(), rows);
    EXPECT_EQ(switchRows(), switches);
    EXPECT_EQ(read(5, 0).getint64(Resp::enabled), 1);
    // The old row for client 3 is back exactly once, neither lost nor doubled by the abandoned
    // insert.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_NetworkThrottle WHERE forClientId = 3"), 1);
    // Without this the last set of the test would fail on client 4 as well.
    sql("DROP TRIGGER second_fails");

    // Neither a client nor a group; a user who may not manage the group.
    const GenericFailure none = set(settings(0, 0, false));
    EXPECT_EQ(none.first, 1);
    EXPECT_NE(none.second, "");
    EXPECT_EQ(get(0, 0).failure().first, 1);
    envelope->userId = 10;
    EXPECT_EQ(set(settings(0, 23, false)).first, 1);
    EXPECT_EQ(throttleRows(), rows);
    EXPECT_EQ(switchRows(), switches);
    // The same user 10 succeeds here, so the refusal above is about group 23 and not about the
    // user as such.
    EXPECT_EQ(set(settings(5, 0, true)), (GenericFailure{0, ""})) << "alice manages client 5";
}

// A stored switch that cannot be read is not taken as unchanged: the set
// answers its failure and writes nothing, and the switch stays off.
TEST_F(NetworkThrottle, ASwitchThatCannotBeReadFailsTheSet) {
    struct Case {
        const char* what;
        int clientId, groupId;
        const char* properties;
    };
    const Case cases[] = {
        {"a client", 5, 0, "APP_ClientProp"},
        {"a group", 0, 23, "APP_ClientGroupProp"},
    };
    for (const Case& c : cases) {
        // Switched off first because on is the answer when nothing is stored. Taking the failed
        // read for that default would make the request for on look unchanged, and the set would
        // wrongly report success.
        ASSERT_EQ(set(settings(c.clientId, c.groupId, false)), (GenericFailure{0, ""})) << c.what;
        const RowSnapshot before = RowSnapshot::take();
        {
            // Breaks the property table only inside this block; the snapshot and the read that
            // follow need it working again.
            const FailingRead broken(c.properties, FailingRead::kNoTable);
            EXPECT_EQ(set(settings(c.clientId, c.groupId, true)), (GenericFailure{1, ""})) << c.what;
        }
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << c.what << "\n" << changes.describe();
        EXPECT_EQ(read(c.clientId, c.groupId).getint64(Resp::enabled), 0) << c.what;
    }
}

// An id that can name no entity, the owner's or a destination's, is refused
// before anything is written.
TEST_F(NetworkThrottle, IdsThatNameNoEntityAreRefused) {
    ASSERT_EQ(set(settings(5, 0, true)), (GenericFailure{0, ""}));
    // This is 2^32 - 1, which turns into -1 when cut to a signed 32-bit number. The id must
    // therefore be judged at its full width.
    constexpr long long kMinusOneIn32Bits = 4294967295LL;
    KzEntities::ClientEntity farClient;
    farClient.setint64(Client::clientId, kMinusOneIn32Bits);
    KzEntities::ClientGroupEntity farGroup;
    farGroup.setint64(Group::clientGroupId, kMinusOneIn32Bits);
    struct Case {
        const char* name;
        EVGui::SetNetworkThrottleReq request;
    };
    // The first two cases start with owner 0 and 0, and the lines below put the far id into one of
    // them. In the destination cases the owner is the valid client 5, so only the destination can
    // cause the refusal.
    Case cases[] = {
        {"the owner client", settings(0, 0, true)},      {"the owner group", settings(0, 0, true)},
        {"a destination client", settings(5, 0, false)}, {"a destination group", settings(5, 0, false)},
        {"the owner client -1", settings(-1, 0, false)},
    };
    cases[0].request.setObjectAccessor(Req::client, farClient);
    cases[1].request.setObjectAccessor(Req::clientGroup, farGroup);
    // The bad id follows a valid one, so a handler that stored destinations as it went would leave
    // a row for client 3 behind.
    cases[2].request.setlistobject(Req::clients, std::vector<KzEntities::ClientEntity>{client(3), farClient});
    cases[3].request.setlistobject(Req::clientGroups, std::vector<KzEntities::ClientGroupEntity>{farGroup});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The destination cases also ask for off while on was requested before, so a switch
        // written too early would show among the changes.
        const RowChanges changes = changesBy([&] { EXPECT_EQ(set(c.request).first, 1); });
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
}

}  // namespace network_throttle_test
