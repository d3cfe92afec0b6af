// The operation-window rules that apply to an entity, in the legacy form
// (rule records) and the XML form (rules merged into windows).

#include "catalogue/messages/Common.h"
#include "entity/browse/ClientOsTests.h"
#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/stores/OperationWindowRule.h"
#include "subclient/OperationWindowsRuleItem.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/HandlerHarness.h"

#include <cstring>
#include <string>
#include <vector>

namespace operation_window_rules_test {

// kZone and kRule are the ids of items inside a legacy reply, while kRulesReply is the messageType
// of the reply's first frame, so the two kinds of number are compared against different fields.
constexpr uint32_t kZone = 2626, kRule = 7156, kRulesReply = 7154;
// An interval stored with this mask lists no weeks in the XML form, the same as one stored with 0;
// see the first two intervals of "three" in TheIntervalsOfARuleMergeIntoOneWindow.
constexpr unsigned long kEveryWeek = 0xFFFFFFFF;

// Body of a legacy request, sent as raw bytes, so the order and width of the fields are the wire
// layout. It is eleven 32-bit words, 44 bytes; AShortLegacyBodyIsRefused sends ten. Tests fill it
// by position: {{}, 2, 40, 0, 5, 80, 11, 21, 31, 0} is Halvorn 2, schedule policy 40, no group,
// client 5, agent 80, instance 11, backup set 21, subclient 31, own level.
struct Record {
    uint32_t requestValue[2];
    uint32_t halvornId, schedulePolicyId, clientGroupId, clientId, appTypeId, instanceId, backupsetId, subclientId,
        allLevels;
};

namespace E = KzEntities::GenericEntityFields;
namespace W = Api::OperationWindowFields;
namespace D = Api::DayAndTimeFields;

// Stores five rules, each at a different level, before each test. The tests rely on their order
// and on their interval counts (3, 1, 1, 1, 1), so another rule or interval here changes the
// expected sizes, name lists and digests below.
class OperationWindowRules : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        sql("INSERT INTO APP_ClientGroup (id, name) VALUES (15, 'fifteen')");
        // Ties company 3 to client group 15. That link lets a request for company 3 find the rule
        // "group", and lets that rule's window name provider 3 as its company.
        sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, modified) VALUES "
            "(3, 'Associated Smart Client Group', '15', 0)");
        // Three intervals under one rule: the legacy form answers them as three records, the XML
        // form as one window. They differ in what they leave open: days 0 and 1 with the
        // every-week mask, no days and no weeks at all, then day 6 with week bits 0 and 5.
        m_three = store({5, 33, 0, 0, 0, 0, 0}, "three", (1 << 0) | (1 << 20) | (1 << 21),
                        {{0b11, 0, 60, kEveryWeek}, {0, 3600, 7200, 0}, {0b1000000, 100, 200, 0b100001}}, true, true);
        // Client 2 with agent type 1000 is how a rule of the Halvorn itself is stored: lookups
        // report it with halvornId 2, clientId 0 and level 0. It is the one disabled rule of the
        // five, which gives its records flags 0.
        m_halvorn = store({2, 1000, 0, 0, 0, 0, 0}, "halvorn", 2, {{1, 0, 60, kEveryWeek}}, false, false);
        m_subclient = store({5, 80, 11, 21, 31, 0, 0}, "sub", 4, {{2, 0, 60, kEveryWeek}}, false, true);
        m_policy = store({0, 0, 0, 0, 0, 0, 40}, "policy", 8, {{4, 0, 60, kEveryWeek}}, false, true);
        m_group = store({0, 0, 0, 0, 0, 15, 0}, "group", 16, {{8, 0, 60, kEveryWeek}}, false, true);
    }

    struct Interval {
        unsigned long days, start, end, weeks;
    };
    // Stores a rule through the rule store: its id.
    static unsigned long store(std::vector<unsigned long> ids, std::string name, unsigned long operations,
                               std::vector<Interval> intervals, bool doNotSubmit, bool enabled) {
        // The rule store takes intervals as parallel lists, so each pass of the loop must add one
        // number to every list; entry n of all five together makes interval n.
        OperationWindowRule::Numbers days, starts, ends, values, weeks;
        for (const Interval& i : intervals) {
            days.push_back(i.days), starts.push_back(i.start), ends.push_back(i.end), values.push_back(0);
            weeks.push_back(i.weeks);
        }
        unsigned long id = 0;
        OperationWindowRule rules;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The id comes back through the id argument. The 1000 is the rule's start
        // date, which the XML form gives back as startDate.
        EXPECT_EQ(rules.setOpRule(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], operations, days, 1000, 2000, starts,
                                  ends, values, weeks, doNotSubmit, name, id, enabled, nullptr, ids[6]),
                  0)
            << rules.getErrorString();
        return id;
    }

    // Sends the record as the administrator from a console and returns the whole reply, from which
    // records() picks the rules and a test can read the zone item or the status.
    static LegacyAnswer legacy(const Record& record) {
        Envelope envelope;
        envelope.console(kAdmin);
        envelope->messageType = MessageInfo::kNoBrowserSessionType;
        envelope.record(record);
        return callLegacy("onMsgGetOperationWindowsRules", envelope);
    }
    // Keeps the order of the reply, on which the tests that index into the result depend. Items
    // with other ids, such as the zone, are passed over.
    static std::vector<OperationWindowsRuleItem> records(const LegacyAnswer& answer) {
        std::vector<OperationWindowsRuleItem> found;
        for (const ReplyItem& item : answer.reply.items())
            if (item.id == kRule) {
                EXPECT_EQ(item.data.size(), sizeof(OperationWindowsRuleItem));
                OperationWindowsRuleItem record{};
                // The copy is bounded by the smaller of both sizes, so an item of the wrong length
                // fails the check above without reading or writing past an end; a short one leaves
                // the rest of the zeroed record at 0.
                std::memcpy(&record, item.data.data(), std::min(item.data.size(), sizeof record));
                found.push_back(record);
            }
        return found;
    }

    // The caller's id is put in two places, the request's processing instruction and the envelope.
    // Returns the answer undecoded, for the tests that compare its exact text.
    static XmlAnswer xmlAnswer(uint32_t user, const KzEntities::GenericEntity& entity, int64_t ruleId = 0) {
        Api::GetOperationWindowReq request;
        KzEntities::UserEntity caller;
        caller.setint64(KzEntities::UserEntityFields::id, user);
        request.getProcessinginstructioninfo(true)->setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user,
                                                                      caller);
        request.setObjectAccessor(Api::GetOperationWindowReqFields::entity, entity);
        // A rule id of 0 means no rule was asked for by id, and the field is then left out of the
        // request instead of being sent as 0.
        if (ruleId) request.setint64(Api::GetOperationWindowReqFields::ruleId, ruleId);
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgGetOperationWindowsRulesEx", request, envelope);
    }
    static Api::GetOperationWindowResp xml(uint32_t user, const KzEntities::GenericEntity& entity, int64_t ruleId = 0) {
        return xmlAnswer(user, entity, ruleId).decode<Api::GetOperationWindowResp>();
    }
    // An answer without a response element gives code -1, so it cannot pass for a success, whose
    // code is 0.
    static std::pair<int64_t, std::string> status(Api::GetOperationWindowResp& response) {
        auto* generic =
            response.getObjectAccessor<Api::GenericResp>(false, Api::GetOperationWindowRespFields::response);
        if (!generic) return {-1, ""};
        return {generic->getint64(Api::GenericRespFields::errorCode),
                generic->getstring(Api::GenericRespFields::errorString)};
    }
    // A missing list and an empty one both come back as an empty vector. Tests that must tell them
    // apart look at the answer's text instead.
    static std::vector<Api::OperationWindow> windows(Api::GetOperationWindowResp& response) {
        auto* list = response.getlistobject<Api::OperationWindow>(Api::GetOperationWindowRespFields::windows, false);
        return list ? *list : std::vector<Api::OperationWindow>{};
    }
    static std::vector<std::string> names(Api::GetOperationWindowResp& response) {
        std::vector<std::string> found;
        for (Api::OperationWindow& window : windows(response)) found.push_back(window.getstring(W::name));
        return found;
    }

    // Ids the rule store gave out in SetUp. Tests compare against these members because the
    // numbers are not chosen here.
    unsigned long m_three = 0, m_halvorn = 0, m_subclient = 0, m_policy = 0, m_group = 0;
};

// Asks both forms about the same entity, which has a rule at its subclient and another at its
// schedule policy: the legacy form answers "sub", the XML form "policy".
TEST_F(OperationWindowRules, TheLegacyFormTakesTheSubclientBeforeTheSchedulePolicy) {
    const LegacyAnswer answer = legacy({{}, 2, 40, 0, 5, 80, 11, 21, 31, 0});
    EXPECT_EQ(answer.reply.frames.front().messageType, kRulesReply);
    const std::vector<OperationWindowsRuleItem> found = records(answer);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_STREQ(found[0].ruleName, "sub");
    EXPECT_EQ(found[0].ruleId, m_subclient);
    EXPECT_EQ(found[0].subclientId, 31u);
    // The rule "sub" was stored with no policy, so the 40 here is the request's own id handed
    // back.
    EXPECT_EQ(found[0].schedulePolicyId, 40u);
    EXPECT_EQ(found[0].level, 6u);
    // Two bits are packed in flags: 2 for an enabled rule and 1 for an entity that ignores the
    // Halvorn's rules. Here the sum is 2 + 0.
    EXPECT_EQ(found[0].flags, 2u) << "enabled; the subclient does not ignore the Halvorn's rules";
    // Entity names are filled in when all levels are asked for; this request has allLevels 0, so
    // even the subclient's name stays empty.
    EXPECT_STREQ(found[0].entityName8, "");

    KzEntities::GenericEntity entity;
    // The first pair spells out its type because the element type of the list cannot be deduced
    // from the bare braces after it.
    for (auto [field, id] : {std::pair{&E::schedulePolicyId, 40},
                             {&E::clientId, 5},
                             {&E::appTypeId, 80},
                             {&E::instanceId, 11},
                             {&E::backupSetId, 21},
                             {&E::subclientId, 31}})
        entity.setint64(*field, id);
    Api::GetOperationWindowResp response = xml(kAdmin, entity);
    EXPECT_EQ(names(response), std::vector<std::string>{"policy"});
}

// Without a rule the legacy form still sends one record, with rule id 0 and an empty name, so that
// the client's ignore flag has somewhere to travel.
TEST_F(OperationWindowRules, AClientWithoutRulesGetsItsZoneAndOneEmptyRecord) {
    ClientProperties client(6);
    ASSERT_EQ(client.setClientTimeZone("(GMT-05:00)-300:Eastern", nullptr), 0);
    ASSERT_EQ(client.setIgnoreHalvornOperationRules(true, nullptr), 0);
    const LegacyAnswer answer = legacy({{}, 2, 0, 0, 6, 0, 0, 0, 0, 0});
    std::string label;
    // An array and not a literal, since formatTimezone is given a modifiable buffer. The expected
    // label comes from the same stored text that was set on the client.
    char stored[] = "(GMT-05:00)-300:Eastern";
    formatTimezone(stored, label);
    // The zone item starts with eight zero bytes and the label follows them without a terminator.
    // The length is given to std::string explicitly because a zero byte would otherwise end the
    // text.
    EXPECT_EQ(answer.reply.item(kZone).data, std::string(8, '\0') + label);
    const std::vector<OperationWindowsRuleItem> found = records(answer);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].clientId, 6u);
    EXPECT_EQ(found[0].halvornId, 2u);
    EXPECT_EQ(found[0].ruleId, 0u);
    EXPECT_STREQ(found[0].ruleName, "");
    // Only the ignore bit: with no rule found there is nothing enabled to add 2.
    EXPECT_EQ(found[0].flags, 1u);
}

// Asks twice at the Halvorn's level, differing in allLevels alone: with 1 the rules of all five
// levels come back with entity names, with 0 just the Halvorn's own rule without them.
TEST_F(OperationWindowRules, TheHalvornLevelNamesEachRulesEntityOnlyWithAllLevels) {
    const std::vector<OperationWindowsRuleItem> all = records(legacy({{}, 2, 0, 0, 0, 0, 0, 0, 0, 1}));
    ASSERT_EQ(all.size(), 7u) << "one record per interval of the five rules";
    EXPECT_STREQ(all[0].ruleName, "three");
    EXPECT_EQ(all[0].clientId, 5u);
    EXPECT_EQ(all[0].appTypeId, 33u);
    EXPECT_STREQ(all[0].entityName4, "alpha");
    EXPECT_EQ(all[0].opType, (1u << 0) | (1u << 20) | (1u << 21));
    // "three" was stored with doNotSubmit set, which the record carries as firstRuleFlag.
    EXPECT_EQ(all[0].firstRuleFlag, 1u);
    EXPECT_EQ(all[1].startTime, 3600u);
    // The legacy record keeps the weeks as the stored mask, 0b100001 = 33. The XML form splits the
    // same mask into the entries 1 and 32.
    EXPECT_EQ(all[2].weeksOfMonth, 0b100001u);
    EXPECT_STREQ(all[3].ruleName, "halvorn");
    EXPECT_EQ(all[3].appTypeId, 1000u);
    EXPECT_EQ(all[3].flags, 0u) << "disabled";
    // Records 0 to 2 belong to "three", 3 to "halvorn", 4 to "sub" and 5 to "policy", which leaves
    // 6 for "group".
    EXPECT_EQ(all[6].clientGroupId, 15u);
    EXPECT_STREQ(all[6].entityName3, "fifteen");

    const std::vector<OperationWindowsRuleItem> own = records(legacy({{}, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(own.size(), 1u);
    EXPECT_STREQ(own[0].ruleName, "halvorn");
    EXPECT_EQ(own[0].appTypeId, 1000u);
    EXPECT_STREQ(own[0].entityName1, "");
}

// The ignore flag of a legacy lookup comes from the entity of the level it
// is asked at: a backup set's or an instance's flag alone, not the other's.
TEST_F(OperationWindowRules, TheIgnoreFlagIsThatOfTheRequestsLevel) {
    // The two requests differ in the backup set alone, 21 or 0: the lowest id that is not 0 sets
    // the level. No rule is stored at either level; "sub" lies below them and "three" belongs to
    // agent 33, not 80.
    const Record atBackupSet{{}, 2, 0, 0, 5, 80, 11, 21, 0, 0}, atInstance{{}, 2, 0, 0, 5, 80, 11, 0, 0, 0};
    const struct {
        const char* what;
        bool backupSetIgnores, instanceIgnores;
        Record record;
        uint32_t flags;
    } cases[] = {
        {"the backup set ignores, asked at the backup set", true, false, atBackupSet, 1},
        {"the instance ignores, asked at the backup set", false, true, atBackupSet, 0},
        {"the instance ignores, asked at the instance", false, true, atInstance, 1},
        {"the backup set ignores, asked at the instance", true, false, atInstance, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BackupSet backupSet(21);
        Instance instance(11);
        ASSERT_EQ(backupSet.lookup(), 0);
        ASSERT_EQ(instance.lookup(), 0);
        // Both flags are written on each pass, including the false one, because the stored values
        // of the pass before are still there. Leaving out the false would let the first case's
        // backup set flag leak into the second.
        ASSERT_EQ(backupSet.setIgnoreHalvornOperationRules(c.backupSetIgnores), 0);
        ASSERT_EQ(instance.setIgnoreHalvornOperationRules(c.instanceIgnores), 0);
        ASSERT_EQ(backupSet.update(), 0);
        ASSERT_EQ(instance.update(), 0);
        const std::vector<OperationWindowsRuleItem> found = records(legacy(c.record));
        ASSERT_EQ(found.size(), 1u) << "no rule of these levels: the empty record";
        EXPECT_EQ(found[0].flags, c.flags);
        EXPECT_EQ(found[0].backupsetId, c.record.backupsetId);
        EXPECT_EQ(found[0].ruleId, 0u);
    }
}

// Every level's rule names its own entity whole in a Halvorn-wide lookup of
// every level: its ids and the eight names.
TEST_F(OperationWindowRules, EachRuleOfEveryLevelNamesItsEntityWhole) {
    // The fixture rules name policy 40 and subclient 31 by id. These two rows give those ids the
    // names "nightly" and "logs" that the expected lines contain.
    sql("INSERT INTO TM_Task (taskId, taskName) VALUES (40, 'nightly')");
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES "
        "(31, 5, 80, 11, 21, 'logs')");
    std::vector<std::string> entities;
    // Flattens each record into one line: rule name, eight ids, the level, then the eight names in
    // brackets. A wrong field then shows in the failure text beside its neighbours.
    for (const OperationWindowsRuleItem& r : records(legacy({{}, 2, 0, 0, 0, 0, 0, 0, 0, 1}))) {
        std::string line = std::string(r.ruleName) + ":";
        for (uint32_t id : {r.halvornId, r.schedulePolicyId, r.clientGroupId, r.clientId, r.appTypeId, r.instanceId,
                            r.backupsetId, r.subclientId, r.level})
            line += " " + std::to_string(id);
        for (const char* name : {r.entityName1, r.entityName2, r.entityName3, r.entityName4, r.entityName5,
                                 r.entityName6, r.entityName7, r.entityName8})
            line += std::string(" [") + name + "]";
        entities.push_back(line);
    }
    // Repeated once per interval below. The lines hold no times, so the three records of this rule
    // read the same.
    const std::string three = "three: 2 0 0 5 33 0 0 0 3 [Halvorn One] [] [] [alpha] [Windows File System] [] [] []";
    EXPECT_EQ(entities,
              (std::vector<std::string>{
                  three, three, three, "halvorn: 2 0 0 0 1000 0 0 0 0 [Halvorn One] [] [] [] [] [] [] []",
                  "sub: 2 0 0 5 80 11 21 31 6 [Halvorn One] [] [] [alpha] [Oracle RAC] [rac-one] [defaultBackupSet] "
                  "[logs]",
                  "policy: 2 40 0 0 0 0 0 0 7 [Halvorn One] [nightly] [] [] [] [] [] []",
                  "group: 2 0 15 0 0 0 0 0 1 [Halvorn One] [] [fifteen] [] [] [] [] []"}));
}

// Three hundred rules more at every level, some of several intervals, a
// Halvorn-wide lookup of every level and a client's own: the legacy replies
// and the XML ones are those the lists answered when they read every rule
// before the first was sent or merged (their digests).
TEST_F(OperationWindowRules, ASeededListAnswersAsBefore) {
    // The entity goes round by i % 3: client 5 with agent 33, the Halvorn, group 15. Each gets a
    // hundred rules, of one, two and three intervals in turn, so 600 intervals come on top of the
    // fixture's seven.
    for (unsigned long i = 0; i < 300; ++i) {
        std::vector<unsigned long> ids = i % 3 == 0   ? std::vector<unsigned long>{5, 33, 0, 0, 0, 0, 0}
                                         : i % 3 == 1 ? std::vector<unsigned long>{2, 1000, 0, 0, 0, 0, 0}
                                                      : std::vector<unsigned long>{0, 0, 0, 0, 0, 15, 0};
        std::vector<Interval> intervals;
        // For i = 5 there are three intervals, on day bits 1, 2 and 3, from 300 to 330, with week
        // masks 0, 1 and 2. The highest shift is 2 + 3 = 5, inside the seven days of a week.
        for (unsigned long k = 0; k <= i % 3; ++k) intervals.push_back({1ul << (k + i % 4), 60 * i, 60 * i + 30, k});
        // Names such as "rule 3 <&>" hold characters that XML has to escape. The operation moves
        // through bits 0 to 21, odd rules may be submitted, and each fifth rule is disabled.
        store(ids, "rule " + std::to_string(i) + (i % 40 == 3 ? " <&>" : ""), 1ul << (i % 22), intervals, i % 2 == 0,
              i % 5 != 0);
    }
    struct Case {
        Record record;
        const char* digest;
    } cases[] = {
        {{{}, 2, 0, 0, 0, 0, 0, 0, 0, 1}, "af5af2eaa3f7f80529cd12bc94066f3e2e3f4d62b381568a85d30fc374880179"},
        {{{}, 2, 0, 0, 5, 33, 0, 0, 0, 0}, "5063a666e7e8cbe360251b79c415eaf290bb11719a2e13bfaabcbe95864b44b3"}};
    for (const Case& c : cases) {
        const LegacyAnswer answer = legacy(c.record);
        std::string items;
        // The digest covers the id and bytes of each item in reply order, the zone included, so a
        // moved record or one changed byte alters it. Changing the seeded rules or the record
        // layout does so too.
        for (const ReplyItem& item : answer.reply.items())
            items += std::to_string(item.id) + ":" + Kzc::bin2hex(item.data) + "\n";
        // Guards against a digest of a nearly empty answer. The client's own list is the tighter
        // case: a hundred seeded intervals and the three of "three", 103 records.
        EXPECT_GT(records(answer).size(), 100u);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(items)), c.digest) << "client " << c.record.clientId;
    }

    // The XML form of every rule of the Halvorn and of the client's own: the
    // answer's text and the text of its windows decoded and written again.
    KzEntities::GenericEntity halvorn, client;
    // The entity named halvorn keeps no ids at all, which is how the XML form is asked for the
    // rules of every level; client 5 with agent 33 narrows it to that agent's own.
    client.setint64(E::clientId, 5);
    client.setint64(E::appTypeId, 33);
    struct XmlCase {
        const KzEntities::GenericEntity* entity;
        const char* digest;
    } xmlCases[] = {{&halvorn, "3d249e7e3588f1ad5bc2644043c676d48a4afd7480a4c662c26c8a30a747fc37"},
                    {&client, "4e4a7385e342c3941c08459cc256114af5f603e5f75a5ea1715701ebf2c690a6"}};
    for (const XmlCase& c : xmlCases) {
        const XmlAnswer answer = xmlAnswer(kAdmin, *c.entity);
        Api::GetOperationWindowResp response = answer.decode<Api::GetOperationWindowResp>();
        EXPECT_GT(windows(response).size(), 100u);
        // Both texts are held to the same digest: the decoded answer, written again, must match
        // the received text byte for byte.
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(response.getSerializedXMLString())), c.digest);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest);
    }
}

// A list without windows is written with the list present and empty; a
// refusal without it.
TEST_F(OperationWindowRules, TheAnswersWithoutWindowsKeepTheirText) {
    // No rule is stored for client 77, so the administrator gets a success with windows="" and the
    // other caller a refusal in which that attribute does not occur.
    KzEntities::GenericEntity withoutRules;
    withoutRules.setint64(E::clientId, 77);
    withoutRules.setint64(E::appTypeId, 33);
    const struct {
        uint32_t user;
        const KzEntities::GenericEntity* entity;
        const char* text;
    } cases[] = {{kAdmin, &withoutRules,
                  "<?xml version='1.0' encoding='UTF-8'?><Api_GetOperationWindowResp windows=\"\"><response "
                  "errorCode=\"0\" /></Api_GetOperationWindowResp>"},
                 {kAlice, &withoutRules,
                  "<?xml version='1.0' encoding='UTF-8'?><Api_GetOperationWindowResp><response errorCode=\"12\" "
                  "errorString=\"Generic error occured.\" /></Api_GetOperationWindowResp>"}};
    for (const auto& c : cases) EXPECT_EQ(xmlAnswer(c.user, *c.entity).xml, c.text) << c.user;
}

// Every number of a stored row reaches its field of the record, the 64-bit
// ones cut to 32 bits; a client-level lookup names the request's ids and no
// entity names.
TEST_F(OperationWindowRules, EachNumberOfARowReachesItsRecordField) {
    // Two rows share rule id 905, as two intervals of one rule. They are inserted directly because
    // store() cannot choose the id and always passes 0 as the interval's value. The oversized
    // numbers show the cut: (1 << 32) + 7 arrives as 7, and the operation mask (1 << 32) | 8 as 8.
    for (auto [utilization, start] : {std::pair<int64_t, int64_t>{40, 3600}, {(1LL << 32) + 7, 9000}})
        sql("INSERT INTO APP_OpWindowRule (id, clientId, appTypeId, opType, daysOfWeek, startTime, endTime, enable, "
            "description, utilization, startDate, endDate, weekOfTheMonth, doNotSubmitJob) VALUES (905, 77, 33, ?1, 5, "
            "?2, ?3, 1, 'metered', ?4, 1700000000, 1800000000, 2, 1)",
            {(1LL << 32) | 8, start, start + 600, utilization});
    const LegacyAnswer answer = legacy({{}, 2, 0, 0, 77, 33, 0, 0, 0, 0});
    std::vector<uint32_t> ids;
    for (const ReplyItem& item : answer.reply.items()) ids.push_back(item.id);
    // The zone comes before the rule records, and one is sent even though the client has none set.
    EXPECT_EQ(ids, (std::vector<uint32_t>{kZone, kRule, kRule}));
    EXPECT_EQ(answer.reply.item(kZone).data, std::string(8, '\0') + "GMT-00:00:00: ") << "a client without a zone";
    const std::vector<OperationWindowsRuleItem> found = records(answer);
    ASSERT_EQ(found.size(), 2u);
    const struct { uint32_t start, utilization; } expected[] = {{3600, 40}, {9000, 7}};
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        // Starts zeroed so that fields not named below are expected to be 0 or empty, the entity
        // names among them.
        OperationWindowsRuleItem want{};
        want.halvornId = 2;
        want.clientId = 77;
        want.appTypeId = 33;
        want.ruleId = 905;
        want.opType = 8;
        want.daysOfWeek = 5;
        want.doNotRunStart = 1700000000;
        want.doNotRunEnd = 1800000000;
        want.startTime = expected[i].start;
        want.endTime = expected[i].start + 600;
        want.intervalValue = expected[i].utilization;
        want.weeksOfMonth = 2;
        want.firstRuleFlag = 1;
        want.flags = 2;
        std::strcpy(want.ruleName, "metered");
        want.level = kRuleOfAgent;
        // Compares whole records byte by byte, so the space after the terminator of ruleName must
        // be zero in the reply too.
        EXPECT_EQ(std::memcmp(&found[i], &want, sizeof want), 0)
            << found[i].startTime << " " << found[i].intervalValue << " " << found[i].opType << " " << found[i].level;
    }
}

TEST_F(OperationWindowRules, AShortLegacyBodyIsRefused) {
    Envelope envelope;
    envelope.console(kAdmin);
    envelope->messageType = MessageInfo::kNoBrowserSessionType;
    // Ten words make 40 bytes, one word short of Record. All are zero, so the length is what sets
    // this body apart.
    const uint32_t eight[10] = {};
    envelope.record(eight);
    const LegacyAnswer answer = callLegacy("onMsgGetOperationWindowsRules", envelope);
    ASSERT_TRUE(answer.reply.hasStatus());
    // The refusal is a reply that carries a status, and the value of that status is 0; its
    // presence is the sign, not its number.
    EXPECT_EQ(answer.reply.status(), 0u);
}

TEST_F(OperationWindowRules, TheIntervalsOfARuleMergeIntoOneWindow) {
    Api::GetOperationWindowResp response = xml(kAdmin, KzEntities::GenericEntity());
    EXPECT_EQ(status(response), (std::pair<int64_t, std::string>{0, ""}));
    EXPECT_EQ(names(response), (std::vector<std::string>{"three", "halvorn", "sub", "policy", "group"}));
    std::vector<Api::OperationWindow> found = windows(response);
    ASSERT_EQ(found.size(), 5u);
    Api::OperationWindow& three = found[0];
    EXPECT_EQ(three.getint64(W::ruleId), static_cast<int64_t>(m_three));
    // Operations are listed as bit values: bit 0 as 1 and bit 20 as 1048576. Bit 21, also stored
    // in this rule's mask, is not among them.
    EXPECT_EQ(*three.getlistint64(W::operations, true), (std::vector<int64_t>{1, 1048576}));
    EXPECT_EQ(three.getint64(W::secondRuleFlag), 1);
    EXPECT_EQ(three.getint64(W::firstRuleFlag), 1);
    EXPECT_EQ(three.getint64(W::startDate), 1000);
    EXPECT_EQ(three.getint64(W::level), 3);
    std::vector<Api::DayAndTime>& intervals = *three.getlistobject<Api::DayAndTime>(W::intervals, true);
    ASSERT_EQ(intervals.size(), 3u);
    // Days are listed as bit numbers but weeks as bit values: the day mask 0b1000000 gives 6,
    // while the week mask 0b100001 gives 1 and 32. The first interval's every-week mask and the
    // second's 0 both give no weeks.
    const struct {
        std::vector<int64_t> days, weeks;
        int64_t start;
    } expected[] = {{{0, 1}, {}, 0}, {{}, {}, 3600}, {{6}, {1, 32}, 100}};
    for (size_t i = 0; i < intervals.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<int64_t>* days = intervals[i].getlistint64(D::days, false);
        const std::vector<int64_t>* weeks = intervals[i].getlistint64(D::weeks, false);
        EXPECT_EQ(days ? *days : std::vector<int64_t>{}, expected[i].days);
        EXPECT_EQ(weeks ? *weeks : std::vector<int64_t>{}, expected[i].weeks);
        EXPECT_EQ(intervals[i].getint64(D::startTime), expected[i].start);
    }
    auto* entity = three.getObjectAccessor<KzEntities::GenericEntity>(false, W::entity);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->getstring(E::clientName), "alpha");
    EXPECT_EQ(found[1].isSet(W::secondRuleFlag), false) << "a disabled rule";
    // The rule was stored for group 15 and no company; provider 3 is found through the property
    // row inserted in SetUp.
    auto* company = found[4].getObjectAccessor<KzEntities::ProviderEntity>(false, W::company);
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->getint64(KzEntities::ProviderEntityFields::providerId), 3);
}

// Rows of two rules stored interleaved, the later rule first: one window per
// rule in rule order, each rule's intervals in the order they were stored.
TEST_F(OperationWindowRules, InterleavedRowsOfTwoRulesMergeByRule) {
    // Stored in the order 902, 901, 902, 901 with starts 10, 20, 30, 40. Merging only neighbouring
    // rows in stored order would give four windows; the expected result is "early" with 20 and 40,
    // then "late" with 10 and 30.
    for (auto [id, start] : {std::pair{902, 10}, {901, 20}, {902, 30}, {901, 40}})
        sql("INSERT INTO APP_OpWindowRule (id, clientId, appTypeId, startTime, description, weekOfTheMonth) "
            "VALUES (?1, 77, 33, ?2, ?3, -1)",
            {id, start, std::string(id == 901 ? "early" : "late")});
    KzEntities::GenericEntity client;
    client.setint64(E::clientId, 77);
    client.setint64(E::appTypeId, 33);
    Api::GetOperationWindowResp response = xml(kAdmin, client);
    EXPECT_EQ(names(response), (std::vector<std::string>{"early", "late"}));
    std::vector<std::vector<int64_t>> starts;
    for (Api::OperationWindow& window : windows(response)) {
        starts.emplace_back();
        for (Api::DayAndTime& interval : *window.getlistobject<Api::DayAndTime>(W::intervals, true))
            starts.back().push_back(interval.getint64(D::startTime));
    }
    EXPECT_EQ(starts, (std::vector<std::vector<int64_t>>{{20, 40}, {10, 30}}));
}

// A stored row's bits past the week's seven days and the month's six weeks
// are no entries of its interval.
TEST_F(OperationWindowRules, BitsPastTheWeekAndTheMonthAreNotListed) {
    // The day mask sets bits 0, 6, 7 and 8, the week mask bits 0, 5, 6 and 7: the first and last
    // valid bit of each and two beyond. Days 0 and 6 and weeks 1 and 32 remain.
    sql("INSERT INTO APP_OpWindowRule (id, clientId, appTypeId, startTime, description, daysOfWeek, weekOfTheMonth) "
        "VALUES (903, 77, 33, 10, 'wide', ?1, ?2)",
        {(1 << 0) | (1 << 6) | (1 << 7) | (1 << 8), (1 << 0) | (1 << 5) | (1 << 6) | (1 << 7)});
    KzEntities::GenericEntity client;
    client.setint64(E::clientId, 77);
    client.setint64(E::appTypeId, 33);
    Api::GetOperationWindowResp response = xml(kAdmin, client);
    std::vector<Api::OperationWindow> found = windows(response);
    ASSERT_EQ(found.size(), 1u);
    std::vector<Api::DayAndTime>& intervals = *found[0].getlistobject<Api::DayAndTime>(W::intervals, true);
    ASSERT_EQ(intervals.size(), 1u);
    EXPECT_EQ(*intervals[0].getlistint64(D::days, true), (std::vector<int64_t>{0, 6}));
    EXPECT_EQ(*intervals[0].getlistint64(D::weeks, true), (std::vector<int64_t>{1, 32}));
}

// The lookup fails on the subclient rule's row, after the windows of the two
// rules before it were written: the answer lists none of them, and no list,
// as a refusal answers.
TEST_F(OperationWindowRules, ALookupThatFailsAfterSomeRulesListsNoWindow) {
    // Read in id order without sorting, so the rows before the failing one are handed out first.
    sql("CREATE INDEX OpWindowRuleById ON APP_OpWindowRule (id)");
    // The table is moved aside so that a view can take its name, and the lookup then reads the
    // view without any change to its query.
    sql("ALTER TABLE APP_jOVType RENAME TO jOVTypeStored");
    // The absolute value of the smallest 64-bit integer does not fit in 64 bits, so evaluating it
    // is an error. CASE reaches it for type 80 alone, the agent of "sub"; "three" (33) and
    // "halvorn" (1000) are read normally first.
    sql("CREATE VIEW APP_jOVType AS SELECT type, CASE type WHEN 80 THEN abs(-9223372036854775808) ELSE name END "
        "AS name FROM jOVTypeStored");
    const XmlAnswer answer = xmlAnswer(kAdmin, KzEntities::GenericEntity());
    Api::GetOperationWindowResp response = answer.decode<Api::GetOperationWindowResp>();
    const auto [code, text] = status(response);
    EXPECT_NE(code, 0);
    // 12 is the code of a caller without the right. A failed lookup has the same text but must not
    // carry that code.
    EXPECT_NE(code, 12);
    EXPECT_EQ(text, "Generic error occured.");
    EXPECT_TRUE(names(response).empty());
    // Checked on the text because names() would be empty for a list that is present but has no
    // entries as well.
    EXPECT_EQ(answer.xml.find("windows"), std::string::npos) << answer.xml;
}

// Shows which of several ids decides. Company 3 alone leads to group 15; with client 5 and agent
// 33 added, "three" is answered and "group" is not. An empty entity would list all five rules, so
// in the last case the rule id does the narrowing.
TEST_F(OperationWindowRules, TheXmlLevelsAfterTheEntitysIds) {
    KzEntities::GenericEntity ofCompany;
    ofCompany.setint64(E::companyId, 3);
    KzEntities::GenericEntity companyAndClient = ofCompany;
    companyAndClient.setint64(E::clientId, 5);
    companyAndClient.setint64(E::appTypeId, 33);
    const struct {
        const char* what;
        KzEntities::GenericEntity entity;
        int64_t ruleId;
        std::vector<std::string> names;
    } cases[] = {
        {"a company stands for its group", ofCompany, 0, {"group"}},
        {"the client comes before the company's group", companyAndClient, 0, {"three"}},
        {"a rule by its id", KzEntities::GenericEntity(), static_cast<int64_t>(m_policy), {"policy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Api::GetOperationWindowResp response = xml(kAdmin, c.entity, c.ruleId);
        EXPECT_EQ(status(response).first, 0);
        EXPECT_EQ(names(response), c.names);
    }
}

// The empty entity lists five windows for the administrator, so the empty answer here is due to
// the caller.
TEST_F(OperationWindowRules, ACallerWithoutTheRightGetsCode12AndNoWindows) {
    Api::GetOperationWindowResp response = xml(kAlice, KzEntities::GenericEntity());
    EXPECT_EQ(status(response), (std::pair<int64_t, std::string>{12, "Generic error occured."}));
    EXPECT_TRUE(names(response).empty());
    // The refusal also leaves exactly one alert row, whose condition is the same 12 as the
    // answer's error code.
    EXPECT_EQ(number("SELECT count(*) FROM EvAlerts WHERE alertId = 1020 AND condition = 12"), 1);
}

// Covers two failures ahead of the lookup: a request that does not decode and a decoder that does
// not initialize. The caller gets the same code and text for both, so the log line is what
// distinguishes them.
TEST_F(OperationWindowRules, ARequestThatCannotBeReadAnswersTheGenericErrorWithItsLine) {
    const struct {
        bool failInitialize;
        const char* line;
    } cases[] = {{false, "Unserialize Failed.Input XML["}, {true, "Error while Initializing XMLDecoder Object."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Envelope envelope;
        const MessageLayerFailure failure =
            callWithMessageLayerFailure("onMsgGetOperationWindowsRulesEx", envelope, c.failInitialize);
        Api::GetOperationWindowResp response;
        // Asserted, since the checks below would otherwise read a response that was never filled.
        ASSERT_EQ(response.unserialize(failure.answer.xml), 0) << failure.answer.xml;
        EXPECT_EQ(status(response), (std::pair<int64_t, std::string>{Msg::RequestFailed, "Generic error occured."}));
        EXPECT_TRUE(names(response).empty());
        EXPECT_TRUE(failure.logged(c.line, "")) << c.line;
        // The answer itself is logged too, between "Output XML:[" and "].", and is matched against
        // the text the caller received.
        EXPECT_TRUE(failure.logged("Output XML:[" + failure.answer.xml, "].")) << failure.answer.xml;
    }
}

}  // namespace operation_window_rules_test
