// The SLA settings of entities: each kind set through its owner and read
// back by the get, the values carried from entry to entry, the running
// status, the rights of each entry and the requests that get no reply.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/serverdb/ServerProcedures.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace entity_sla_test {

namespace Req = App::SetSLAPropertyReqFields;
namespace Entry = App::EntitySLAPropertyFields;
namespace Entity = KzEntities::GenericEntityFields;

// User 1 is the default for both the session and the request's header. User 16 is the session
// without rights in EachEntryIsCheckedForTheSessionsUser.
constexpr uint32_t kAdmin = 1, kNobody = 16;
// These repeat the ids that SetUp() inserts, and the expected texts below spell them out once
// more, for example as componentNameId=101. A changed id has to be changed in all of these places.
constexpr int64_t kClient = 5, kSubclient = 101, kGroup = 20, kOtherGroup = 21, kPlan = 1;

// One entry: the entity's kind and id, and the fields it sets.
struct SlaEntry {
    // The kinds used below are 1 for the Halvorn, 3 for a client, 7 for a subclient, 28 for a
    // client group and 158 for a plan. Kind 2 belongs to none of the owners: the set skips such an
    // entry and the get returns it as sent.
    int64_t kind;
    int64_t id;
    // An empty optional leaves the field out of the message, which is not the same as sending 0 or
    // an empty text. Exclude 0 switches a stored exclusion off, while an entry without exclude
    // says nothing about it.
    std::optional<int64_t> exclude = std::nullopt;
    std::optional<std::string> reason = std::nullopt;
    // Sent as reEnableInterval. A client group stores it; a plan's 9 reaches the plan's procedure
    // as 0.
    std::optional<int64_t> fieldThree = std::nullopt;
    std::optional<int64_t> days = std::nullopt;
};

// Puts the id into the field that belongs to the kind. Kinds 1 and 2 take the default branch and
// send their type alone, so the 2 in {1, 2} never reaches the handler, and the get answers the
// Halvorn without an id as well. A new kind with an id needs its own case here, or its id is
// dropped without a sign.
App::EntitySLAProperty entryOf(const SlaEntry& wanted) {
    App::EntitySLAProperty entry;
    auto* entity = entry.getObjectAccessor<KzEntities::GenericEntity>(true, Entry::entity);
    entity->setint64(Entity::entityType, wanted.kind);
    switch (wanted.kind) {
    // A client and a subclient also send a name, fixed to the one in the seeded row. A client
    // group sends none, which is why its log lines show an empty Name [].
    case 3: entity->setint64(Entity::clientId, wanted.id), entity->setstring(Entity::clientName, "db01"); break;
    case 7: entity->setint64(Entity::subclientId, wanted.id), entity->setstring(Entity::subclientName, "fs"); break;
    case 28: entity->setint64(Entity::clientGroupId, wanted.id); break;
    case 158: entity->setint64(Entity::planId, wanted.id); break;
    default: break;
    }
    if (wanted.exclude) entry.setint64(Entry::excludeFromSla, *wanted.exclude);
    if (wanted.reason) entry.setstring(Entry::excludeReason, *wanted.reason);
    if (wanted.fieldThree) entry.setint64(Entry::reEnableInterval, *wanted.fieldThree);
    if (wanted.days) entry.setint64(Entry::slaDays, *wanted.days);
    return entry;
}

// Builds the message that both the set and the get take. The header must name a user, since a set
// without one ends with 0xB0005 and no reply, but the rights follow the session's user instead.
// The entries keep their order, which decides what is carried to later entries and what still runs
// after a failure.
App::SetSLAPropertyReq requestOf(const std::vector<SlaEntry>& entries, int64_t headerUser = kAdmin) {
    App::SetSLAPropertyReq request;
    request.getProcessinginstructioninfo(true)
        ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, headerUser);
    std::vector<App::EntitySLAProperty> list;
    for (const SlaEntry& entry : entries) list.push_back(entryOf(entry));
    request.setlistobject(Req::entities, list);
    return request;
}

class EntitySla : public RightsFixture {
protected:
    // The base fixture runs first, as it brings the database and the users with their rights. The
    // rows below form one chain: subclient 101 points to client 5, agent type 29, instance 31 and
    // backup set 41, and each of these has its own row. The test with Alice depends on this chain,
    // because her right on the agents of client 5 is found through it.
    void SetUp() override {
        RightsFixture::SetUp();
        sql("INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'db01', 'db01.example')");
        sql("INSERT INTO APP_ClientGroup (id, name, flag) VALUES (20, 'Web servers', 0), (21, 'Windows', 0)");
        sql("INSERT INTO UMEntityCreators (type1, id1, userId) VALUES (28, 20, 1), (28, 21, 1)");
        sql("INSERT INTO App_Plan (id, name) VALUES (1, 'gold')");
        sql("INSERT INTO APP_jOVType (type, name) VALUES (29, 'Linux File System')");
        sql("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 29)");
        sql("INSERT INTO APP_InstanceName (id, name) VALUES (31, 'fs')");
        sql("INSERT INTO APP_BackupSetName (id, name) VALUES (41, 'fsSet')");
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES "
            "(101, 5, 29, 31, 41, 'fs')");
    }

    // Runs a set in the session of `user`. The header still names the administrator, because
    // requestOf() is called with its default, so a test with another user also shows that the
    // header gives no rights.
    static XmlAnswer set(const std::vector<SlaEntry>& entries, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        return callXml("onMsgSetSLAPropertyReq", requestOf(entries), env);
    }
    // The reply's code (none when it was not set) and text.
    static std::pair<std::optional<int64_t>, std::string> replyOf(const XmlAnswer& answer) {
        // A call that failed leaves no text to decode, so result 0 is expected first. A reply
        // without errorCode comes back as an empty optional, which keeps a request in which no
        // entry set a code apart from one that ended with code 0.
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<App::SetSLAPropertyResp>();
        auto* generic = response.getObjectAccessor<App::GenericResp>(false, App::SetSLAPropertyRespFields::response);
        if (!generic || !generic->isSet(App::GenericRespFields::errorCode)) return {std::nullopt, ""};
        return {generic->getint64(App::GenericRespFields::errorCode),
                generic->getstring(App::GenericRespFields::errorMessage)};
    }
    // The stored settings of each entity as the get answers them.
    static std::vector<App::EntitySLAProperty> read(const std::vector<SlaEntry>& entities) {
        // Asks as the administrator, so that rights do not decide what is read back. The get
        // answers with the same message type it receives, its entries filled in and in the order
        // sent; the tests rely on that order when they index the result. The list is returned as a
        // copy because the response that owns it ends with this function.
        Envelope env;
        env->userId = kAdmin;
        const XmlAnswer answer = callXml("onMsgGetSLAPropertyReq", requestOf(entities), env);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<App::SetSLAPropertyReq>();
        auto* list = response.getlistobject<App::EntitySLAProperty>(Req::entities, true);
        return *list;
    }
    // at() throws on an empty answer, so a missing entry fails the test instead of reading past
    // the list.
    static App::EntitySLAProperty readOne(int64_t kind, int64_t id) { return read({{kind, id}}).at(0); }
};

TEST_F(EntitySla, EachKindIsSetThroughItsOwnerAndReadBack) {
    // One request carries all five kinds, and each is stored through a different owner. The
    // Halvorn's entry sets days only, the others an exclusion. The plan also gets a reason and an
    // interval, which it does not keep.
    const XmlAnswer answer = set({
        {1, 2, std::nullopt, std::nullopt, std::nullopt, 5},
        {28, kGroup, 1, "maintenance", 4, 3},
        {158, kPlan, 1, "ignored", 9},
        {7, kSubclient, 1, "moved"},
        {3, kClient, 1, "retired"},
    });
    EXPECT_EQ(replyOf(answer).first, 0);

    // The indexes below follow this list: 0 the Halvorn, 1 the group, 2 the plan, 3 the subclient,
    // 4 the client and 5 the kind without an owner. Another entity can be added at the end without
    // disturbing them, but not in between.
    const std::vector<App::EntitySLAProperty> stored =
        read({{1, 2}, {28, kGroup}, {158, kPlan}, {7, kSubclient}, {3, kClient}, {2, 9}});
    ASSERT_EQ(stored.size(), 6u);
    EXPECT_EQ(stored[0].getint64(Entry::slaDays), 5);
    EXPECT_EQ(stored[1].getint64(Entry::excludeFromSla), 1);
    EXPECT_EQ(stored[1].getstring(Entry::excludeReason), "maintenance");
    EXPECT_EQ(stored[1].getint64(Entry::reEnableInterval), 4);
    EXPECT_EQ(stored[1].getint64(Entry::slaDays), 3);
    EXPECT_EQ(stored[2].getint64(Entry::excludeFromSla), 1);
    // The entry sent "ignored" as its reason. The plan's procedure is handed an empty one, so the
    // get has nothing to return.
    EXPECT_FALSE(stored[2].isSet(Entry::excludeReason));
    EXPECT_EQ(stored[3].getint64(Entry::excludeFromSla), 1);
    EXPECT_EQ(stored[3].getstring(Entry::excludeReason), "moved");
    EXPECT_EQ(stored[4].getint64(Entry::excludeFromSla), 1);
    EXPECT_EQ(stored[4].getstring(Entry::excludeReason), "retired");
    EXPECT_FALSE(stored[5].isSet(Entry::excludeFromSla)) << "a kind of none of the owners comes back as sent";

    // Sends exclude 0 and nothing else. It replaces the 1 stored above, while the subclient's
    // reason stays, because an entry without a reason does not write that property.
    EXPECT_EQ(replyOf(set({{7, kSubclient, 0}, {3, kClient, 0}, {158, kPlan, 0}})).first, 0);
    EXPECT_EQ(readOne(7, kSubclient).getint64(Entry::excludeFromSla), 0);
    EXPECT_EQ(readOne(7, kSubclient).getstring(Entry::excludeReason), "moved") << "kept: the entry set no reason";
    EXPECT_EQ(readOne(3, kClient).getint64(Entry::excludeFromSla), 0);
    EXPECT_EQ(readOne(158, kPlan).getint64(Entry::excludeFromSla), 0);
}

TEST_F(EntitySla, AFreshEntityReadsNotExcludedAndTheHalvornItsDefaultDays) {
    // Nothing has been set in this test, so these are the defaults: 1 day for the Halvorn,
    // exclusion 0 for the group and the subclient. Tests further down expect the same values after
    // a refused set, where they mean that nothing was stored.
    const std::vector<App::EntitySLAProperty> stored = read({{1, 2}, {28, kGroup}, {7, kSubclient}});
    EXPECT_EQ(stored[0].getint64(Entry::slaDays), 1);
    EXPECT_EQ(stored[1].getint64(Entry::excludeFromSla), 0);
    EXPECT_EQ(stored[2].getint64(Entry::excludeFromSla), 0);
    EXPECT_FALSE(stored[2].isSet(Entry::excludeReason));
}

TEST_F(EntitySla, TheReasonFieldThreeAndDaysCarryToLaterGroups) {
    // Traced through the entries: group 20 brings the reason "first", interval 6 and 2 days. The
    // entry of kind 2 has no owner, yet its reason replaces "first". Group 21 sends only its
    // exclusion and is stored with the latest value of each field: the skipped entry's reason,
    // interval 6 and 2 days.
    EXPECT_EQ(replyOf(set({{28, kGroup, 1, "first", 6, 2}, {2, 9, 1, "skipped kinds carry too"}, {28, kOtherGroup, 1}}))
                  .first,
              0);
    const App::EntitySLAProperty second = readOne(28, kOtherGroup);
    EXPECT_EQ(second.getstring(Entry::excludeReason), "skipped kinds carry too");
    EXPECT_EQ(second.getint64(Entry::reEnableInterval), 6);
    EXPECT_EQ(second.getint64(Entry::slaDays), 2);
}

// The plan's procedure gets the user, the plan, the locale and options with
// an empty reason and interval 0, whatever the entry or an earlier one holds.
TEST_F(EntitySla, APlanIsSentNoReasonAndNoInterval) {
    std::vector<std::string> calls;
    // Declared on its own and captured by reference, because the wrapper is built before
    // registerNative() returns the procedure it replaces. Captured by value, `stored` would still
    // be an empty function and the wrapper could not pass the call on.
    ServerProcedures::Native stored;
    stored = ServerProcedures::registerNative("AppPlanSLAOptionsSetV2", [&](ProcedureCall& call, std::string* error) {
        // Keeps the call as one line with its arguments joined by " | ", then passes it on
        // unchanged, so the plan's row is written as in any other run.
        std::string text;
        for (const DbValue& arg : call.args()) text += (text.empty() ? "" : " | ") + arg.asText();
        calls.push_back(text);
        return stored(call, error);
    });
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = set({{28, kGroup, 0, "carried", 6, 2}, {158, kPlan, 1, "own", 9, 3}});
    // The former procedure is put back before the checks. The wrapper refers to the locals `calls`
    // and `stored`, so if it stayed registered after this test, a later plan entry would use
    // references to objects that no longer exist.
    ServerProcedures::registerNative("AppPlanSLAOptionsSetV2", stored);
    // A line with "-" shows a row as it was, a line with "+" as it is afterwards, and moments are
    // written as <time>. The group's entry has exclusion 0 with 2 days, interval 6 and a reason.
    // Its days are stored, longVal=2, but the interval ends up as 0 and the reason as an empty
    // text. Compare the set of every kind below, where exclusion 1 keeps interval 4 and the reason
    // "maintenance".
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" />
</App_SetSLAPropertyResp>
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3950 dataType=7 longVal=2 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3951 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=3 componentType=8 componentId=20 propertyTypeId=3952 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=4 componentType=8 componentId=20 propertyTypeId=3953 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=5 componentType=8 componentId=20 propertyTypeId=3954 dataType=1 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=6 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ App_PlanProp id=1 componentNameId=1 attrName=Exclude From SLA attrVal=1 modified=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA client group completed for client groupId [20]
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA plan completed for plan [1]
)");
    // Exactly one call is expected, with user 1, plan 1, locale 0 and the options. The plan's own
    // reason and interval 9 do not appear in them, nor do "carried" and 6 from the group before
    // it. Of the entry's settings only the exclusion gets through.
    EXPECT_EQ(calls, (std::vector<std::string>{"1 | 1 | 0 | <?xml version='1.0' encoding='UTF-8'?><Api_SLAOptions "
                                               "reEnableInterval=\"0\" excludeReason=\"\" excludeFromSla=\"1\" />"}));
}

TEST_F(EntitySla, TheRunningStatusAndTheCodesOfTheReply) {
    struct Case {
        const char* name;
        std::vector<SlaEntry> entries;
        // Empty when the reply must come without an errorCode, which differs from code 0.
        std::optional<int64_t> code;
        // What the get shows for subclient 101 afterwards. It tells whether that entry ran, which
        // the code alone cannot, since the first failure stays in the reply even when later
        // entries succeed.
        int64_t subclientExcluded;
    };
    // Subclient 999 has no row and fails with 0x80001, the 524289 of the reply texts below. After
    // such a failure a further subclient is skipped and a client ends the request. A client group
    // in between clears that state, so the subclient after it is stored, but the reply keeps the
    // first code. A failed Halvorn entry sets the code and holds nothing up.
    const Case cases[] = {
        {"an empty list sets no code", {}, std::nullopt, 0},
        {"a kind of no owner is skipped", {{2, 9, 1}}, std::nullopt, 0},
        {"Halvorn days 0: its code 1 stays, later entries run", {{1, 2, 0, {}, {}, 0}, {7, kSubclient, 1}}, 1, 1},
        {"a subclient after a failed subclient is skipped", {{7, 999, 1}, {7, kSubclient, 1}}, 0x80001, 0},
        {"a client after a failed subclient ends the request, the first failure answered",
         {{7, 999, 1}, {3, kClient, 1}},
         0x80001,
         0},
        {"a group between clears the running status: the later subclient runs, the failure stays",
         {{7, 999, 1}, {28, kGroup, 1}, {7, kSubclient, 1}},
         0x80001,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks look at subclient 101, so an exclusion left by one case would pass for the
        // result of the next. The group's rows may stay, because no check here reads them.
        sql("DELETE FROM APP_SubClientProp");
        EXPECT_EQ(replyOf(set(c.entries)).first, c.code);
        EXPECT_EQ(readOne(7, kSubclient).getint64(Entry::excludeFromSla), c.subclientExcluded);
    }
    // The only client entry in these cases stands behind a failed subclient, so client 5 must
    // still have no exclusion after all of them.
    EXPECT_EQ(readOne(3, kClient).getint64(Entry::excludeFromSla), 0);
}

// Days 0 reach the Halvorn setter, which refuses them; days below 0 refuse the
// whole request before any entry runs (DaysBelowZeroOrWiderThan32BitsStoreNothing).
TEST_F(EntitySla, HalvornDaysBelowOneAreRefusedByTheHalvornSetter) {
    EXPECT_EQ(replyOf(set({{1, 2, {}, {}, {}, 0}})).first, 1);
    // The refused 0 has not replaced the default of 1 day.
    EXPECT_EQ(readOne(1, 2).getint64(Entry::slaDays), 1);
    // A failing Halvorn step is not hidden by the success of the entries after it.
    EXPECT_EQ(replyOf(set({{1, 2, {}, {}, {}, 0}, {28, kGroup, 1}, {3, kClient, 1}})).first, 1);
    EXPECT_EQ(readOne(3, kClient).getint64(Entry::excludeFromSla), 1) << "the later entries still apply";
}

// Subclient and client entries store their own reason only, never one an
// earlier entry carried.
TEST_F(EntitySla, ASubclientOrClientStoresOnlyItsOwnReason) {
    // In the first request the group's reason stands before two entries without one; in the second
    // the subclient's own reason stands before the client. A client group in such a place would
    // take over the earlier text, as the test of the carried values shows.
    const std::vector<SlaEntry> entries[] = {
        {{28, kGroup, 1, "group's"}, {7, kSubclient, 1}, {3, kClient, 1}},
        {{7, kSubclient, 1, "own"}, {3, kClient, 1}},
    };
    for (const std::vector<SlaEntry>& request : entries) {
        // Both tables are emptied because an entry without a reason leaves a stored one in place.
        // A reason from an earlier request would then look as if it had been carried.
        sql("DELETE FROM APP_SubClientProp");
        sql("DELETE FROM APP_ClientProp");
        EXPECT_EQ(replyOf(set(request)).first, 0);
        const App::EntitySLAProperty subclient = readOne(7, kSubclient), client = readOne(3, kClient);
        EXPECT_EQ(subclient.getint64(Entry::excludeFromSla), 1);
        // Only the second request begins with a subclient, and that one brings "own". In the first
        // the front entry is the group, so the subclient must have no reason set.
        EXPECT_EQ(subclient.isSet(Entry::excludeReason) ? subclient.getstring(Entry::excludeReason) : "none",
                  request.front().kind == 7 ? "own" : "none");
        EXPECT_EQ(client.getint64(Entry::excludeFromSla), 1);
        EXPECT_FALSE(client.isSet(Entry::excludeReason)) << client.getstring(Entry::excludeReason);
    }
}

// A message layer that cannot start applies nothing and says so in the reply.
TEST_F(EntitySla, AMessageLayerThatCannotStartAppliesNothing) {
    // Encoded before the hook is set, so that the failure can meet only the handler. The hook is
    // off again before the reply is decoded and the settings are read back, as both steps should
    // find a working message layer.
    const std::string request = requestOf({{7, kSubclient, 1}, {3, kClient, 1}}).getSerializedXMLString();
    Envelope env;
    env->userId = kAdmin;
    EvLogCapture log;
    FkMessageTestHooks::failInitialize(true);
    const XmlAnswer answer = callXmlText("onMsgSetSLAPropertyReq", request, env);
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(answer.result, 0);
    // This failure is answered: result 0, with code 1 and a text in the reply. A request that does
    // not decode is treated differently and gets 0xB0002 with no text.
    EXPECT_EQ(replyOf(answer), (std::pair<std::optional<int64_t>, std::string>{
                                   1,
                                   "Failed to initialize Browse request. Please check VoVizU.log for more "
                                   "information."}));
    EXPECT_TRUE(log.contains("returned from FkMessageBase::Initialize."));
    EXPECT_EQ(readOne(7, kSubclient).getint64(Entry::excludeFromSla), 0);
    EXPECT_EQ(readOne(3, kClient).getint64(Entry::excludeFromSla), 0);
}

// Every encoding failing: a Halvorn's or a client's sub-request that cannot
// be written returns its status without a reply; a client group's, a plan's
// or a subclient's stops the request with that status in the reply, which
// then cannot be written either (no text, result 0). The client entry after
// it never runs. A client's reason, stored before its encoding, stays; a
// subclient's service keeps its reason only with the update it never got.
TEST_F(EntitySla, EachKindsSubRequestThatCannotBeWritten) {
    // A plan's options and a subclient's request log the same line.
    const char* optionsNotWritten = R"(answer: xml, result 0
rows: none
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Error [32517] during formation of XML for updating subclient Include/Exclude from SLA.
error EvAppMgr::onMsgSetSLAPropertyReq: ErrorCode [32517] returned from respErr::serialize.
)";
    struct Case {
        const char* name;
        // The first of the two entries sent; the second is the same client entry in each case.
        SlaEntry entry;
        const char* outcome;
    };
    // 32517 is the status of the failed encoding. Where it is the result of the call, the handler
    // returned at once. Where the result is 0, it went on to write the reply and logged a second
    // line because that failed too. The client's case leaves a row behind and stands last, so the
    // cases before it run without any clean-up.
    const Case cases[] = {
        {"a Halvorn", {1, 2, std::nullopt, std::nullopt, std::nullopt, 5}, R"(answer: xml, result 32517
rows: none
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Error [32517] during formation of XML for updating halvorn sla days 
)"},
        {"a client group", {28, kGroup, 1, "moved"}, R"(answer: xml, result 0
rows: none
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Error [32517] during formation of XML for updating clientGroup Include/Exclude from SLA for clientGroup Id [20] Name [].
error EvAppMgr::onMsgSetSLAPropertyReq: ErrorCode [32517] returned from respErr::serialize.
)"},
        {"a plan", {158, kPlan, 1}, optionsNotWritten},
        {"a subclient", {7, kSubclient, 1, "moved"}, optionsNotWritten},
        {"a client", {3, kClient, 1, "retired"}, R"(answer: xml, result 32517
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=ExcludeFromSLAReason attrType=1 attrVal=retired created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Error [32517] during formation of XML for updating client Include/Exclude from SLA.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made into text while encoding still works. If the client entry at the end ran, its own
        // encoding would fail and log the client's line; that line is missing from the first four
        // outcomes.
        const std::string request = requestOf({c.entry, {3, kClient, 1}}).getSerializedXMLString();
        Envelope env;
        env->userId = kAdmin;
        forgetRecords();
        // Taken after the records are cleared and before the hook is set, so the outcome holds the
        // changes of this one call.
        const RowSnapshot before = RowSnapshot::take();
        FkMessageTestHooks::failSerialize(true);
        const XmlAnswer answer = callXmlText("onMsgSetSLAPropertyReq", request, env);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A failed get answers its status and no text, never the request as its answer.
TEST_F(EntitySla, AFailedGetLeavesNoText) {
    const std::string request = requestOf({{7, kSubclient}}).getSerializedXMLString();
    Envelope env;
    env->userId = kAdmin;
    // Dropped after the request has been encoded. The request itself is valid, so the failure
    // comes from reading the subclient's settings and not from decoding. The empty text matters
    // because the get answers with the type of its request: an echoed request would look like an
    // entity without settings.
    sql("DROP TABLE APP_SubClientProp");
    const XmlAnswer failed = callXmlText("onMsgGetSLAPropertyReq", request, env);
    EXPECT_NE(failed.result, 0);
    EXPECT_EQ(failed.xml, "");
}

// The get starts no message layer: a layer that cannot start does not stop it.
TEST_F(EntitySla, TheGetNeedsNoMessageLayer) {
    const std::string request = requestOf({{7, kSubclient}}).getSerializedXMLString();
    Envelope env;
    env->userId = kAdmin;
    FkMessageTestHooks::failInitialize(true);
    const XmlAnswer answer = callXmlText("onMsgGetSLAPropertyReq", request, env);
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(answer.result, 0);
    // The request was sent without excludeFromSla, so finding it with 0 shows that the handler
    // filled the entry in and did not just return it.
    EXPECT_NE(answer.xml.find("excludeFromSla=\"0\""), std::string::npos) << answer.xml;
}

// Days no window holds refuse the whole request before any entry runs, as a
// request that does not decode: the client's exclusion before them stays unset.
TEST_F(EntitySla, DaysBelowZeroOrWiderThan32BitsStoreNothing) {
    // -1 is one below the range. 4294967295 is the highest unsigned 32-bit value and would turn
    // into -1 if it were cut to a signed one. 2147483648 is one above the highest value that a
    // signed 32-bit number holds.
    for (const int64_t days : {-1LL, 4294967295LL, 2147483648LL}) {
        SCOPED_TRACE(days);
        for (const int64_t kind : {1, 28}) {
            // The client's entry is valid and stands first, so it would be stored if the days were
            // checked only when their own entry is reached. Kind 1 goes with id 2 and kind 28 with
            // group 20. Three values for two kinds make six requests, each refused with the result
            // of a text that does not decode.
            const XmlAnswer answer = set({{3, kClient, 1}, {kind, kind == 1 ? 2 : kGroup, 1, {}, {}, days}});
            EXPECT_EQ(answer.result, 0xB0002);
            EXPECT_EQ(answer.xml, "");
        }
    }
    // Read after all six requests, so a single one that stored something would show up as a
    // changed default.
    const std::vector<App::EntitySLAProperty> stored = read({{1, 2}, {28, kGroup}, {3, kClient}});
    EXPECT_EQ(stored[0].getint64(Entry::slaDays), 1);
    EXPECT_EQ(stored[1].getint64(Entry::excludeFromSla), 0);
    EXPECT_EQ(stored[2].getint64(Entry::excludeFromSla), 0);
    // Fixes the upper limit from the other side: 2147483647 is accepted, and 2147483648 was
    // refused above.
    EXPECT_EQ(replyOf(set({{28, kGroup, 1, {}, {}, 2147483647LL}})).first, 0) << "the widest window";
}

// A client's reason is a property of 2,048 characters: a longer one refuses
// the whole request before any entry runs, as the days above do, never cut.
// A subclient's and a client group's reason are texts of any length.
TEST_F(EntitySla, AClientsReasonOverItsColumnStoresNothing) {
    // 2049 characters are one over the limit and 2048 are exactly at it. The 70000 are also more
    // than a 16-bit length could count, and the same text is used further down for the kinds
    // without a limit.
    const std::string wide(70000, 'r'), longest(2048, 'c');
    for (const std::string& reason : {std::string(2049, 'c'), wide}) {
        SCOPED_TRACE(reason.size());
        XmlAnswer answer;
        // The subclient's entry is valid and comes before the client's, so an empty set of changes
        // shows that the length was checked before any entry ran. `answer` is declared outside the
        // lambda because changesBy() returns the changed rows and not the result of the call.
        const RowChanges changes = changesBy([&] {
            answer = set({{7, kSubclient, 1, "moved"}, {3, kClient, 1, reason}});
        });
        EXPECT_EQ(answer.result, 0xB0002);
        EXPECT_EQ(answer.xml, "");
        // A failure message could contain the stored reason of 70000 characters, so the
        // description is cut to 2000.
        EXPECT_TRUE(changes.empty()) << changes.describe().substr(0, 2000);
    }
    // The 70000 characters that a client refuses are accepted for the subclient and the group in
    // the same request, and the get returns them in full.
    EXPECT_EQ(replyOf(set({{3, kClient, 1, longest}, {7, kSubclient, 1, wide}, {28, kGroup, 1, wide}})).first, 0);
    const std::vector<App::EntitySLAProperty> stored = read({{3, kClient}, {7, kSubclient}, {28, kGroup}});
    EXPECT_EQ(stored[0].getstring(Entry::excludeReason), longest);
    EXPECT_EQ(stored[1].getstring(Entry::excludeReason), wide);
    EXPECT_EQ(stored[2].getstring(Entry::excludeReason), wide);
}

TEST_F(EntitySla, EachEntryIsCheckedForTheSessionsUser) {
    // One valid entry of each kind. They are sent in separate requests, so that no entry is
    // skipped or stopped because an earlier one was refused.
    const SlaEntry entries[] = {
        {1, 2, {}, {}, {}, 4}, {28, kGroup, 1}, {158, kPlan, 1}, {7, kSubclient, 1}, {3, kClient, 1},
    };
    for (const SlaEntry& entry : entries) {
        SCOPED_TRACE(entry.kind);
        // The header names the administrator; the session is a user without rights.
        Envelope env;
        env->userId = kNobody;
        const XmlAnswer answer = callXml("onMsgSetSLAPropertyReq", requestOf({entry}, kAdmin), env);
        const auto [code, text] = replyOf(answer);
        // -1 with a text is the answer to a missing right. Had the handler gone by the header, the
        // entries would be accepted, because the administrator may change each of these kinds.
        EXPECT_EQ(code, -1);
        EXPECT_FALSE(text.empty());
    }
    const std::vector<App::EntitySLAProperty> stored =
        read({{1, 2}, {28, kGroup}, {158, kPlan}, {7, kSubclient}, {3, kClient}});
    EXPECT_EQ(stored[0].getint64(Entry::slaDays), 1);
    // Starts at 1 because the Halvorn at index 0 is judged by its days: 4 were sent and the
    // default of 1 has to remain.
    for (size_t i = 1; i < stored.size(); ++i) EXPECT_EQ(stored[i].getint64(Entry::excludeFromSla), 0) << i;
}

// Alice manages the agents of client 5 only: its subclient's entity is
// found through the subclient's own ids, the other kinds are refused.
TEST_F(EntitySla, AnAgentManagerOfTheClientSetsOnlyItsEntities) {
    struct Case {
        SlaEntry entry;
        const char* outcome;
    };
    // The two accepted entries store one row each, the refused ones none. The plan's refusal names
    // the Halvorn [2], so that right is asked there and not on the plan itself. The client's reply
    // has an empty errorMessage while the subclient's has none, and since whole texts are
    // compared, the handler is held to both forms.
    const Case cases[] = {
        {{7, kSubclient, 1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=1 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
)"},
        {{3, kClient, 1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" errorMessage="" />
</App_SetSLAPropertyResp>
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
        {{28, kGroup, 1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="-1" errorMessage="User [alice] does not have the right to [Client Group Management] on [Client group [20]]" />
</App_SetSLAPropertyResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: User [10] may not make this request: User [alice] does not have the right to [Client Group Management] on [Client group [20]]
)"},
        {{158, kPlan, 1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="-1" errorMessage="User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]" />
</App_SetSLAPropertyResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: User [10] may not make this request: User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.kind);
        forgetRecords();
        // Taken anew for each case, so the row stored for the subclient is not reported again as a
        // change of the client's case. User 10 of the next call is Alice, who comes from
        // RightsFixture.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = set({c.entry}, 10);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

TEST_F(EntitySla, RequestsThatGetNoReply) {
    Envelope env;
    env->userId = kAdmin;
    EvLogCapture log;
    // The tag is cut off before its end. Such a request gets 0xB0002 and no text, unlike a missing
    // right, which gives result 0 and a reply that explains it. The log has to quote the received
    // text.
    const XmlAnswer undecodable = callXmlText("onMsgSetSLAPropertyReq", "<App_SetSLAPropertyReq", env);
    EXPECT_EQ(undecodable.result, 0xB0002);
    EXPECT_EQ(undecodable.xml, "");
    EXPECT_TRUE(log.contains("Failed to unserialize the XML[<App_SetSLAPropertyReq]."));

    // Built by hand because requestOf() always names a user in the header. The administrator's
    // session in `env` does not stand in for that user: the call ends with 0xB0005 and the
    // client's exclusion is not stored.
    App::SetSLAPropertyReq anonymous;
    anonymous.setlistobject(Req::entities, std::vector<App::EntitySLAProperty>{entryOf({3, kClient, 1})});
    const XmlAnswer noUser = callXml("onMsgSetSLAPropertyReq", anonymous, env);
    EXPECT_EQ(noUser.result, 0xB0005);
    EXPECT_EQ(noUser.xml, "");
    EXPECT_EQ(readOne(3, kClient).getint64(Entry::excludeFromSla), 0);
}

TEST_F(EntitySla, ThePropertyServicesRefuseOtherContent) {
    // Both services are called directly here, without the message handlers. This first request
    // names subclient 101 but holds no setting for it, so there is no exclusion to apply.
    App::UpdateSubClientPropertiesRequest subclient;
    subclient
        .getObjectAccessor<App::SubClientInfo>(true, App::UpdateSubClientPropertiesRequestFields::subClientProperties)
        ->getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity)
        ->setint64(KzEntities::SubClientEntityFields::subclientId, kSubclient);
    std::string text = subclient.getSerializedXMLString();
    LibConfigSubClientProp subclients(nullptr);
    EXPECT_NE(subclients.handleSubClientPropertiesRequest(text, nullptr), 0);
    EXPECT_NE(subclients.getErrorMessage().find("SLA exclusion"), std::string::npos);

    App::SetClientPropertiesRequest client;
    // contentIndexingEnabled is a client property other than the exclusion. The service must
    // refuse it with a status and a text that names what it does take; a request that was quietly
    // ignored would look like a success to the caller.
    client.getObjectAccessor<App::ClientInfo>(true, App::SetClientPropertiesRequestFields::clientInfo)
        ->getObjectAccessor<App::Record136>(true, App::ClientInfoFields::clientProperties)
        ->setint64(App::Record136Fields::contentIndexingEnabled, 1);
    text = client.getSerializedXMLString();
    LibConfigAppClientProp clients(0, nullptr);
    EXPECT_NE(clients.setClientProperties(text, nullptr, 0, nullptr), 0);
    EXPECT_NE(clients.getErrorMessage().find("SLA exclusion"), std::string::npos);
}

// A run's whole outcome: its answer, the rows it changed and its records,
// with the rows of `unreadable` (when named) not readable.
std::string outcomeOf(const std::function<XmlAnswer()>& run, const char* unreadable) {
    // Records are cleared and the rows are noted before the run, so what came earlier, such as a
    // reset or a preparing set, does not count. A null `unreadable` leaves every table readable.
    forgetRecords();
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer answer;
    {
        // The fault ends with this block and so before the second snapshot. That snapshot reads
        // rows as well, and with the table still unreadable it could not show what the run had
        // left in it.
        std::optional<FailingRead> broken;
        if (unreadable) broken.emplace(unreadable, FailingRead::kNoTable);
        answer = run();
    }
    return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
}

// A set of every kind and the get of them, whole, then with the table that
// each kind is read from or stored in unreadable: the answer, the rows and
// the records of each.
TEST_F(EntitySla, ASetAndAGetOfEveryKindWholeAndWithATableUnreadable) {
    // The order is part of what is tested: when an entry stops the request, the rows of the
    // entries behind it are missing from the outcome.
    const std::vector<SlaEntry> entries = {
        {1, 2, std::nullopt, std::nullopt, std::nullopt, 5},
        {28, kGroup, 1, "maintenance", 4, 3},
        {158, kPlan, 1, "ignored", 9},
        {7, kSubclient, 1, "moved"},
        {3, kClient, 1, "retired"},
    };
    // Asks for the same five entities in the same order, but sends no settings, so the values in
    // the expected answer come from the tables.
    const auto get = [] {
        Envelope env;
        env->userId = kAdmin;
        return callXml("onMsgGetSLAPropertyReq",
                       requestOf({{1, 2}, {28, kGroup}, {158, kPlan}, {7, kSubclient}, {3, kClient}}), env);
    };
    // What a set changes, as the fixture left it.
    const auto reset = [] {
        // The rows are deleted but their numbering goes on, so the ids in the expected texts
        // depend on the order of the cases. The first set gives the group's properties the ids 1
        // to 6, the set that prepares the whole get takes 7 to 12, and the next case begins at 13.
        // Adding, removing or moving a case shifts the ids in the ones after it.
        for (const char* table :
             {"APP_ClientProp", "APP_ComponentProp", "APP_HalvornSetting", "APP_SubClientProp", "App_PlanProp"})
            sql(std::string("DELETE FROM ") + table);
        // A set changes the group's row in place and does not insert one, so deleting is not
        // enough. Without this the next outcome would lack the "-" line with the original values.
        sql("UPDATE APP_ClientGroup SET description = NULL, userId = 0, modified = 0, origHJId = 0 WHERE id = 20");
    };
    struct Case {
        const char* name;
        // True for a get, whose settings are stored by a separate set beforehand.
        bool isGet;
        const char* unreadable;
        // One text for the whole run: the answer, the changed rows, the audit and event records
        // and the log. When a get fails, the expected answer has result -1 and no XML, not even
        // for the entities whose tables could still be read.
        const char* outcome;
    };
    // The rows show how far a set got. Without the Halvorn's settings the code is 1, yet the other
    // four kinds are stored. Without the groups or their properties the request ends after the
    // Halvorn, without the plans after the group, and without the subclients after the plan. An
    // unreadable APP_Client already stops it at the group, because reading a group fails without
    // that table. An unreadable APP_ClientProp costs only the client's own rows, and the reply
    // says that the client does not exist.
    const Case cases[] = {
        {"the set", false, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" errorMessage="" />
</App_SetSLAPropertyResp>
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientProp id=1 componentNameId=5 attrName=ExcludeFromSLAReason attrType=1 attrVal=retired created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=5 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3950 dataType=7 longVal=3 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3951 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=3 componentType=8 componentId=20 propertyTypeId=3952 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=4 componentType=8 componentId=20 propertyTypeId=3953 dataType=7 longVal=4 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=5 componentType=8 componentId=20 propertyTypeId=3954 dataType=1 longVal=0 longlongVal=0 stringVal=maintenance created=<time> modified=0
+ APP_ComponentProp id=6 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_HalvornSetting id=1 halvornId=2 name=SLAInterval position=0 value=5 created=<time> modified=0
+ APP_SubClientProp id=1 componentNameId=101 attrName=ExcludeFromSLAReason attrType=1 attrVal=moved created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ App_PlanProp id=1 componentNameId=1 attrName=Exclude From SLA attrVal=1 modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
event severity=1 messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA client group completed for client groupId [20]
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA plan completed for plan [1]
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
)"},
        {"the get", true, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_SetSLAPropertyReq>
  <entities slaDays="5">
    <entity entityType="1" />
  </entities>
  <entities excludeFromSla="1" reEnableInterval="4" excludeReason="maintenance" slaDays="3">
    <entity entityType="28" clientGroupId="20" />
  </entities>
  <entities excludeFromSla="1">
    <entity entityType="158" planId="1" />
  </entities>
  <entities excludeFromSla="1" excludeReason="moved">
    <entity entityType="7" subclientId="101" subclientName="fs" />
  </entities>
  <entities excludeFromSla="1" excludeReason="retired">
    <entity entityType="3" clientId="5" clientName="db01" />
  </entities>
</App_SetSLAPropertyReq>
rows: none
records: none
)"},
        {"a set without the Halvorn's settings", false, "APP_HalvornSetting", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="1" />
</App_SetSLAPropertyResp>
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientProp id=5 componentNameId=5 attrName=ExcludeFromSLAReason attrType=1 attrVal=retired created=<time> modified=0 hjpId=0
+ APP_ClientProp id=6 componentNameId=5 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ComponentProp id=13 componentType=8 componentId=20 propertyTypeId=3950 dataType=7 longVal=3 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=14 componentType=8 componentId=20 propertyTypeId=3951 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=15 componentType=8 componentId=20 propertyTypeId=3952 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=16 componentType=8 componentId=20 propertyTypeId=3953 dataType=7 longVal=4 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=17 componentType=8 componentId=20 propertyTypeId=3954 dataType=1 longVal=0 longlongVal=0 stringVal=maintenance created=<time> modified=0
+ APP_ComponentProp id=18 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_SubClientProp id=5 componentNameId=101 attrName=ExcludeFromSLAReason attrType=1 attrVal=moved created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ App_PlanProp id=3 componentNameId=1 attrName=Exclude From SLA attrVal=1 modified=0
records: none
log:
error EvAppMgr::onMsgSetHalvornLevelSLAReq: Error [1] returned while getting current halvorn level SLA
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA client group completed for client groupId [20]
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA plan completed for plan [1]
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
)"},
        {"a set without the groups", false, "APP_ClientGroup", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="587203847" />
</App_SetSLAPropertyResp>
rows:
+ APP_HalvornSetting id=3 halvornId=2 name=SLAInterval position=0 value=5 created=<time> modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
event severity=1 messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
log:
error getCLientGroupPropertiesXMLFromDB: Could not get client group Properties from DB. Error returned = [-1]
error EvAppMgr::performClientGroupRequest: Could not read client group [20] before its update
error EvAppMgr::onMsgSetSLAPropertyReq: Error [Failed to get [the client group information] for [client group] with error [OPERATION FAILED: Please check logs for more details.].] in processing update client group request for Id [20] Name []. 
)"},
        {"a set without the groups' properties", false, "APP_ComponentProp", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="587203847" />
</App_SetSLAPropertyResp>
rows:
+ APP_HalvornSetting id=4 halvornId=2 name=SLAInterval position=0 value=5 created=<time> modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
event severity=1 messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
log:
error getCLientGroupPropertiesXMLFromDB: Could not get the SQL Server settings of client group [20]. Error returned = [1]
error EvAppMgr::performClientGroupRequest: Could not read client group [20] before its update
error EvAppMgr::onMsgSetSLAPropertyReq: Error [Failed to get [the client group information] for [client group] with error [OPERATION FAILED: Please check logs for more details.].] in processing update client group request for Id [20] Name []. 
)"},
        {"a set without the plans", false, "App_Plan", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="-1" />
</App_SetSLAPropertyResp>
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=19 componentType=8 componentId=20 propertyTypeId=3950 dataType=7 longVal=3 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=20 componentType=8 componentId=20 propertyTypeId=3951 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=21 componentType=8 componentId=20 propertyTypeId=3952 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=22 componentType=8 componentId=20 propertyTypeId=3953 dataType=7 longVal=4 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=23 componentType=8 componentId=20 propertyTypeId=3954 dataType=1 longVal=0 longlongVal=0 stringVal=maintenance created=<time> modified=0
+ APP_ComponentProp id=24 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_HalvornSetting id=5 halvornId=2 name=SLAInterval position=0 value=5 created=<time> modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
event severity=1 messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA client group completed for client groupId [20]
)"},
        {"a set without the plans' properties", false, "App_PlanProp", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="-1" />
</App_SetSLAPropertyResp>
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=25 componentType=8 componentId=20 propertyTypeId=3950 dataType=7 longVal=3 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=26 componentType=8 componentId=20 propertyTypeId=3951 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=27 componentType=8 componentId=20 propertyTypeId=3952 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=28 componentType=8 componentId=20 propertyTypeId=3953 dataType=7 longVal=4 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=29 componentType=8 componentId=20 propertyTypeId=3954 dataType=1 longVal=0 longlongVal=0 stringVal=maintenance created=<time> modified=0
+ APP_ComponentProp id=30 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_HalvornSetting id=6 halvornId=2 name=SLAInterval position=0 value=5 created=<time> modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
event severity=1 messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA client group completed for client groupId [20]
)"},
        {"a set without the subclients", false, "APP_Application", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="524289" />
</App_SetSLAPropertyResp>
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=31 componentType=8 componentId=20 propertyTypeId=3950 dataType=7 longVal=3 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=32 componentType=8 componentId=20 propertyTypeId=3951 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=33 componentType=8 componentId=20 propertyTypeId=3952 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=34 componentType=8 componentId=20 propertyTypeId=3953 dataType=7 longVal=4 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=35 componentType=8 componentId=20 propertyTypeId=3954 dataType=1 longVal=0 longlongVal=0 stringVal=maintenance created=<time> modified=0
+ APP_ComponentProp id=36 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_HalvornSetting id=7 halvornId=2 name=SLAInterval position=0 value=5 created=<time> modified=0
+ App_PlanProp id=4 componentNameId=1 attrName=Exclude From SLA attrVal=1 modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
event severity=1 messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA client group completed for client groupId [20]
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA plan completed for plan [1]
error EvAppMgr::onMsgSetSLAPropertyReq: Error for subclientId [101] while inserting Exclude from SLA reason
error EvAppMgr::onMsgSetSLAPropertyReq: App::SetClientPropertiesResponse unserialize() failed.
)"},
        {"a set without the subclients' properties", false, "APP_SubClientProp", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="524289" />
</App_SetSLAPropertyResp>
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=37 componentType=8 componentId=20 propertyTypeId=3950 dataType=7 longVal=3 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=38 componentType=8 componentId=20 propertyTypeId=3951 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=39 componentType=8 componentId=20 propertyTypeId=3952 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=40 componentType=8 componentId=20 propertyTypeId=3953 dataType=7 longVal=4 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=41 componentType=8 componentId=20 propertyTypeId=3954 dataType=1 longVal=0 longlongVal=0 stringVal=maintenance created=<time> modified=0
+ APP_ComponentProp id=42 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_HalvornSetting id=8 halvornId=2 name=SLAInterval position=0 value=5 created=<time> modified=0
+ App_PlanProp id=5 componentNameId=1 attrName=Exclude From SLA attrVal=1 modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
event severity=1 messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA client group completed for client groupId [20]
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA plan completed for plan [1]
error EvAppMgr::onMsgSetSLAPropertyReq: Error for subclientId [101] while inserting Exclude from SLA reason
error EvAppMgr::onMsgSetSLAPropertyReq: App::SetClientPropertiesResponse unserialize() failed.
)"},
        {"a set without the clients", false, "APP_Client", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="587203847" />
</App_SetSLAPropertyResp>
rows:
+ APP_HalvornSetting id=9 halvornId=2 name=SLAInterval position=0 value=5 created=<time> modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
event severity=1 messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
log:
error getCLientGroupPropertiesXMLFromDB: Could not get client group Properties from DB. Error returned = [-1]
error EvAppMgr::performClientGroupRequest: Could not read client group [20] before its update
error EvAppMgr::onMsgSetSLAPropertyReq: Error [Failed to get [the client group information] for [client group] with error [OPERATION FAILED: Please check logs for more details.].] in processing update client group request for Id [20] Name []. 
)"},
        {"a set without the clients' properties", false, "APP_ClientProp", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="524289" errorMessage="Client [5] does not exist." />
</App_SetSLAPropertyResp>
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=43 componentType=8 componentId=20 propertyTypeId=3950 dataType=7 longVal=3 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=44 componentType=8 componentId=20 propertyTypeId=3951 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=45 componentType=8 componentId=20 propertyTypeId=3952 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=46 componentType=8 componentId=20 propertyTypeId=3953 dataType=7 longVal=4 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=47 componentType=8 componentId=20 propertyTypeId=3954 dataType=1 longVal=0 longlongVal=0 stringVal=maintenance created=<time> modified=0
+ APP_ComponentProp id=48 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_HalvornSetting id=10 halvornId=2 name=SLAInterval position=0 value=5 created=<time> modified=0
+ APP_SubClientProp id=7 componentNameId=101 attrName=ExcludeFromSLAReason attrType=1 attrVal=moved created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ App_PlanProp id=6 componentNameId=1 attrName=Exclude From SLA attrVal=1 modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
event severity=1 messageId=0x23000B8B text=Halvorn level SLA intervel changed from [1] to [5]
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA client group completed for client groupId [20]
error EvAppMgr::onMsgSetSLAPropertyReq: Include/Exclude SLA plan completed for plan [1]
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
error EvAppMgr::onMsgSetSLAPropertyReq: Error for clientId [5] while inserting Exclude from SLA reason
)"},
        {"a get without the Halvorn's settings", true, "APP_HalvornSetting", R"(answer: xml, result -1
rows: none
records: none
log:
error EvAppMgr::onMsgGetSLAPropertyReq: Get SLA Configuration is failed to get response error [-1]
)"},
        {"a get without the groups' properties", true, "APP_ComponentProp", R"(answer: xml, result -1
rows: none
records: none
log:
error EvAppMgr::onMsgGetSLAPropertyReq: Get SLA Configuration is failed to get response error [-1]
)"},
        {"a get without the plans' properties", true, "App_PlanProp", R"(answer: xml, result -1
rows: none
records: none
log:
error EvAppMgr::onMsgGetSLAPropertyReq: Get SLA Configuration is failed to get response error [-1]
)"},
        {"a get without the subclients' properties", true, "APP_SubClientProp", R"(answer: xml, result -1
rows: none
records: none
log:
error EvAppMgr::onMsgGetSLAPropertyReq: Get SLA Configuration is failed to get response error [-1]
)"},
        {"a get without the clients' properties", true, "APP_ClientProp", R"(answer: xml, result -1
rows: none
records: none
log:
error EvAppMgr::onMsgGetSLAPropertyReq: Get SLA Configuration is failed to get response error [-1]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        // A get needs stored settings, so a full set runs first with every table readable. It lies
        // outside outcomeOf(), so its rows are not counted and the get's outcome can say "rows:
        // none".
        if (c.isGet) {
            EXPECT_EQ(replyOf(set(entries)).first, 0);
        }
        // The two lambdas have different types, which a conditional expression cannot join.
        // Wrapping the first in std::function gives the second a type to convert to.
        EXPECT_EQ(outcomeOf(
                      c.isGet ? std::function<XmlAnswer()>(get) : [&] { return set(entries); }, c.unreadable),
                  c.outcome);
    }
}

// A subclient's and a client's entry, each alone, with each read of the set
// failing in turn: the answer, the rows and the records of each run.
TEST_F(EntitySla, EachReadOfASubclientOrClientSetFailingIsAnsweredWhole) {
    // Each case sends a single subclient or client entry, and the expected outcomes have rows in
    // these two tables only.
    const auto reset = [] {
        for (const char* table : {"APP_ClientProp", "APP_SubClientProp"}) sql(std::string("DELETE FROM ") + table);
    };
    // Hides the function of the same name within this test. It takes no table, because the fault
    // here is a single denied read, which the caller puts inside `run`.
    const auto outcomeOf = [](const std::function<XmlAnswer()>& run) {
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer a = run();
        return outcomeText(xmlAnswerText(a.result, a.xml), before.changesTo(RowSnapshot::take()));
    };
    struct Case {
        const char* name;
        SlaEntry entry;
        // The entry at index n - 1 belongs to the run in which read n was denied.
        std::vector<std::string> outcomes;  // each read failing, from the first
    };
    // With reads 1 to 4 of the subclient denied, the set still succeeds in full. Read 5 belongs to
    // the rights check and gives -1 without a row. Reads 6 to 8 cost the reason, which is logged,
    // while the exclusion is stored with code 0. Reads 9 to 11 leave the reason's row alone and
    // answer 524289 twice, then 23. The client's seven begin at the rights check and go the same
    // way: one refused, three without the reason, three with nothing but the reason.
    const Case cases[] = {
        {"a subclient",
         {7, kSubclient, 1, "moved"},
         {
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=3 componentNameId=101 attrName=ExcludeFromSLAReason attrType=1 attrVal=moved created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=5 componentNameId=101 attrName=ExcludeFromSLAReason attrType=1 attrVal=moved created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=7 componentNameId=101 attrName=ExcludeFromSLAReason attrType=1 attrVal=moved created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=10 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=101 attrName=ExcludeFromSLAReason attrType=1 attrVal=moved created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="-1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
</App_SetSLAPropertyResp>
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetSLAPropertyReq: User [1] may not make this request: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=11 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Error for subclientId [101] while inserting Exclude from SLA reason
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=12 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Error for subclientId [101] while inserting Exclude from SLA reason
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=13 componentNameId=101 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Error for subclientId [101] while inserting Exclude from SLA reason
error EvAppMgr::onMsgSetSLAPropertyReq: Update to Subclient properties completed successfully.
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="524289" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=14 componentNameId=101 attrName=ExcludeFromSLAReason attrType=1 attrVal=moved created=<time> modified=0 hjpId=0
records: none
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="524289" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=15 componentNameId=101 attrName=ExcludeFromSLAReason attrType=1 attrVal=moved created=<time> modified=0 hjpId=0
records: none
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="23" />
</App_SetSLAPropertyResp>
rows:
+ APP_SubClientProp id=16 componentNameId=101 attrName=ExcludeFromSLAReason attrType=1 attrVal=moved created=<time> modified=0 hjpId=0
records: none
)",
         }},
        {"a client",
         {3, kClient, 1, "retired"},
         {
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="-1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
</App_SetSLAPropertyResp>
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canManageClient] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetSLAPropertyReq: User [1] may not make this request: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" errorMessage="" />
</App_SetSLAPropertyResp>
rows:
+ APP_ClientProp id=3 componentNameId=5 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Error for clientId [5] while inserting Exclude from SLA reason
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" errorMessage="" />
</App_SetSLAPropertyResp>
rows:
+ APP_ClientProp id=4 componentNameId=5 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Error for clientId [5] while inserting Exclude from SLA reason
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="0" errorMessage="" />
</App_SetSLAPropertyResp>
rows:
+ APP_ClientProp id=5 componentNameId=5 attrName=ExcludeFromSLA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSLAPropertyReq: Error for clientId [5] while inserting Exclude from SLA reason
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="524289" errorMessage="Client [5] does not exist." />
</App_SetSLAPropertyResp>
rows:
+ APP_ClientProp id=6 componentNameId=5 attrName=ExcludeFromSLAReason attrType=1 attrVal=retired created=<time> modified=0 hjpId=0
records: none
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="524289" errorMessage="Client [5] does not exist." />
</App_SetSLAPropertyResp>
rows:
+ APP_ClientProp id=7 componentNameId=5 attrName=ExcludeFromSLAReason attrType=1 attrVal=retired created=<time> modified=0 hjpId=0
records: none
)",
             R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="23" errorMessage="access to APP_ClientProp.attrType is prohibited" />
</App_SetSLAPropertyResp>
rows:
+ APP_ClientProp id=8 componentNameId=5 attrName=ExcludeFromSLAReason attrType=1 attrVal=retired created=<time> modified=0 hjpId=0
records: none
)",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sends only this case's entry, so the reads counted below belong to that entry and the
        // request around it.
        const auto run = [&] { return set({c.entry}); };
        int reads = 0;
        {
            // The counting run stores rows too and uses up the ids 1 and 2, so the ids in the
            // outcomes begin at 3. They go on growing through the loop despite the reset. The
            // changed rows are listed in the order of their text, which is why id=10 stands above
            // id=9 in the subclient's fourth outcome.
            reset();
            // The loop below numbers the reads from 1, so 0 matches none of them: this run goes
            // through undisturbed and only counts. The count is fetched while the object still
            // exists.
            const DeniedRead counted(0);
            run();
            reads = counted.reads();
        }
        std::vector<std::string> outcomes;
        for (int n = 1; n <= reads; ++n) {
            // The rows of the previous run must go first. A stored exclusion or reason would
            // otherwise be updated or left as it is, and the outcome would no longer show new
            // rows.
            reset();
            outcomes.push_back(outcomeOf([&] {
                // Exists only during the run. It is gone when the second snapshot is taken, whose
                // reads must be neither denied nor counted.
                const DeniedRead denied(n);
                return run();
            }));
        }
        // Comparing whole vectors also fixes the number of reads. If the handler makes one read
        // more, a further outcome appears and the ones after it move, so the expected list has to
        // change together with the handler.
        EXPECT_EQ(outcomes, c.outcomes);
    }
}

// Each kind's owner with its first write refused: the answer carries the
// owner's failure and nothing is kept.
TEST_F(EntitySla, EachOwnerWithItsFirstWriteRefused) {
    struct Case {
        const char* name;
        // The subclient's and the client's entries bring no reason. A reason is stored first and
        // as a row of its own, so the first write would be the reason's, and the denied reads
        // above show that losing a reason is logged and does not fail the entry.
        SlaEntry entry;
        std::string outcome;
    };
    // 19 is the status of the refused write. The group, the subclient and the client pass it on in
    // the reply, while the Halvorn's setter logs it and answers 1, and the plan answers -1. Only
    // the client's reply contains the text "write refused"; for the group that text goes to the
    // log.
    const Case cases[] = {
        {"a Halvorn", {1, 2, std::nullopt, std::nullopt, std::nullopt, 5}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="1" />
</App_SetSLAPropertyResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetHalvornLevelSLAReq: Error [19] returned while setting halvorn SLA interval
)"},
        {"a client group", {28, kGroup, 1, std::nullopt, 4, 3}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="19" />
</App_SetSLAPropertyResp>
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: Error. Failed to update clientGroup [Web servers]. DB error during updating. Error [19]
error EvAppMgr::onMsgSetSLAPropertyReq: Error [write refused] in processing update client group request for Id [20] Name []. 
)"},
        {"a plan", {158, kPlan, 1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="-1" />
</App_SetSLAPropertyResp>
rows: none
records: none
)"},
        {"a subclient", {7, kSubclient, 1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="19" />
</App_SetSLAPropertyResp>
rows: none
records: none
)"},
        {"a client", {3, kClient, 1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="19" errorMessage="write refused" />
</App_SetSLAPropertyResp>
rows: none
records: none
)"},
    };
    // No reset is needed between the cases, since each of them must leave the rows as they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            // The fault is limited to this block, so the comparison and the next case run without
            // it. `answer` is declared outside in order to outlive the block.
            const FailingWrite refused("", 1);
            answer = set({c.entry});
        }
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// An owner whose commit is refused: a subclient's service failing stops the
// request with its status in the reply, a client's returns it without one.
TEST_F(EntitySla, EachOwnerWithItsCommitRefused) {
    struct Case {
        const char* name;
        // Sent together with a client entry behind it, which shows whether the handler goes on
        // after the owner's failure.
        SlaEntry entry;
        const char* outcome;
    };
    // The Halvorn's failed commit is logged and the client's entry still runs; its commit fails
    // too, so the call ends with result 19 and no reply. The group, the plan and the subclient
    // stop the request with result 0 and the codes 19, -1 and 19 in the reply, and no client line
    // appears in their logs. In the client's case the first entry already ends the call, so one
    // failed commit is logged and not two.
    const Case cases[] = {
        {"a Halvorn", {1, 2, std::nullopt, std::nullopt, std::nullopt, 5}, R"(answer: xml, result 19
rows: none
records: none
log:
error KZHalvorn: commit failed: constraint failed
error EvAppMgr::onMsgSetHalvornLevelSLAReq: Error [19] returned while setting halvorn SLA interval
error LibConfigApp: commit failed: constraint failed
error EvAppMgr::onMsgSetSLAPropertyReq: Error [19] during client update phase.
)"},
        {"a client group", {28, kGroup, 1, std::nullopt, 4, 3}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="19" />
</App_SetSLAPropertyResp>
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: commit failed: constraint failed
error EvAppMgr::SetClientGroup: Error. Failed to commit transaction for clientgroup merge. ErrorCode [19]
error EvAppMgr::onMsgSetSLAPropertyReq: Error [] in processing update client group request for Id [20] Name []. 
)"},
        {"a plan", {158, kPlan, 1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="-1" />
</App_SetSLAPropertyResp>
rows: none
records: none
)"},
        {"a subclient", {7, kSubclient, 1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SetSLAPropertyResp>
  <response errorCode="19" />
</App_SetSLAPropertyResp>
rows: none
records: none
log:
error LibConfigApp: commit failed: constraint failed
error EvAppMgr::onMsgSetSLAPropertyReq: Error [19] during subclient update phase.
)"},
        {"a client", {3, kClient, 1}, R"(answer: xml, result 19
rows: none
records: none
log:
error LibConfigApp: commit failed: constraint failed
error EvAppMgr::onMsgSetSLAPropertyReq: Error [19] during client update phase.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            // Refuses each commit while it exists, not just the first: the Halvorn's case logs two
            // of them.
            const FailingCommit refused;
            answer = set({c.entry, {3, kClient, 1}});
        }
        // "rows: none" in each outcome means that the writes made before the refused commit were
        // undone. The records are empty as well, so the Halvorn's audit entry, which a successful
        // change leaves, does not appear for one that was not kept.
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

}  // namespace entity_sla_test
