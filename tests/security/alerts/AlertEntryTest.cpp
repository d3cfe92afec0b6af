/*
 * Sends alert and alert rule requests to the HandleAlertMsg entry and checks the decoded answer,
 * the stored rows and, for failures, the log and the raised alerts. Requests are built from the
 * fixture's alert details or from the console rule made here, go through one helper that passes
 * the shared envelope, and are read back by a fetch or by SQL counts. The successful paths come
 * first, mixed with runs under injected write, message layer, lock and commit faults, which must
 * leave no part of the request stored. Tests that compare whole outcomes clear the records and
 * take a row snapshot before the call, so that earlier work is not counted.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologyArrays.h"
#include "msg/LogMonitoring.h"
#include "platform/entity/services/AppAlert.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "security/alerts/AlertMsgManager.h"
#include "tests/security/alerts/AlertFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace alert_entry_test {

namespace Detail = KZGui::AlertDetailFields;
namespace Rule = KZGui::AlertRuleDetailFields;

// The helpers fall into two groups: those that send a request and decode its answer, and static
// builders that only assemble messages. The builders touch no stored data, so a test can prepare
// its table of cases before the first call.
class AlertEntryTest : public AlertFixture {
protected:
    // Each request of these tests passes through here with the fixture's envelope, so a change to
    // the envelope, such as another user id, holds for the calls that follow it. An explicit type
    // lets a test send a body under a type that does not belong to it.
    XmlAnswer handle(const FkMessageBase& request, const std::vector<unsigned long>& type = {}) {
        return callXml("HandleAlertMsg", request, envelope, type);
    }

    // Reads the id from the create response without checking for a failure first. Callers that
    // depend on the id assert that it is at least 1 before they use it.
    long long create(const KZGui::AlertDetail& detail) {
        XmlAnswer answer = handle(createRequest(detail));
        return answer.decode<KZGui::AlertCreateResp>().getint64(KZGui::AlertCreateRespFields::alertId);
    }

    // The detail is returned by value because the decoded response it sits in is a temporary that
    // ends with the return statement. Callers may therefore keep references into the result as
    // long as they hold the result itself.
    KZGui::AlertDetail fetch(long long alertId) {
        XmlAnswer answer = handle(detailRequest(alertId));
        return *answer.decode<KZGui::AlertDetailResp>().getObjectAccessor<KZGui::AlertDetail>(
            true, KZGui::AlertDetailRespFields::detail);
    }

    // The permission number reappears in the association row as a single bit: 2 is stored as
    // capabilities 4 and 3 as 8. The tests use 99 as a number that the security step refuses.
    static KZGui::AlertDetail withAssociations(KZGui::AlertDetail detail, long long permission) {
        detail.setObjectAccessor(Detail::securityAssociations, associations(permission));
        return detail;
    }

    // A console rule of type 3, criterion 1 on client 5.
    static KZGui::AlertRuleCreateReq ruleCreate(const std::string& name) {
        KZGui::AlertRuleDetail rule;
        KzEntities::AlertEntity alert;
        alert.setstring(KzEntities::AlertEntityFields::alertName, name);
        rule.setObjectAccessor(Rule::alert, alert);
        rule.setint64(Rule::alertTypeId, 3);
        KZGui::AlertRuleCriterion criterion;
        criterion.setint64(KZGui::AlertRuleCriterionFields::criteriaId, 1);
        // The criterion gets one parameter with nothing set in it, so the list is present but
        // carries no value.
        criterion.setlistobject(KZGui::AlertRuleCriterionFields::params,
                                std::vector<KZGui::AlertCriteriaParam>{KZGui::AlertCriteriaParam()});
        rule.setObjectAccessor(Rule::criterion, criterion);
        KZGui::AlertRuleEntities entities;
        entities.setlistobject(KZGui::AlertRuleEntitiesFields::entities,
                               std::vector<KzEntities::GenericEntity>{client(5)});
        rule.setObjectAccessor(Rule::entities, entities);
        rule.setlistint64({4}, Rule::notifTypes.pos, Rule::notifTypes.num);
        KZGui::AlertRuleCreateReq request;
        request.setObjectAccessor(KZGui::AlertRuleCreateReqFields::rule, rule);
        return request;
    }

    // A modify of stored alert `alertId` by console rule `rule`.
    static KZGui::AlertRuleModifyReq ruleModify(KZGui::AlertRuleDetail rule, long long alertId, int flags) {
        rule.getObjectAccessor<KzEntities::AlertEntity>(true, Rule::alert)
            ->setint64(KzEntities::AlertEntityFields::alertId, alertId);
        // The flags name the parts of the rule that the modify is to apply. With 0x400 the
        // entities are taken over, while the stored users and sender address stay.
        rule.setint64(Rule::modificationFlags, flags);
        KZGui::AlertRuleAdvancedDetail advanced;
        advanced.setObjectAccessor(KZGui::AlertRuleAdvancedDetailFields::rule, rule);
        KZGui::AlertRuleModifyReq request;
        request.setObjectAccessor(KZGui::AlertRuleModifyReqFields::advanced, advanced);
        return request;
    }

    // Counts the rules of all names, so a test that expects 0 must not have stored an alert
    // before. Where two alerts were stored as preparation, the expected count is 2.
    long long rules() { return number("SELECT COUNT(*) FROM NTnotificationRule"); }
};

TEST_F(AlertEntryTest, ACreateItsFetchAndAModifyThroughTheEntry) {
    const KZGui::AlertDetail sent = withAssociations(detail("Failed jobs"), 2);
    const long long id = create(sent);
    // Stops the test here, since the fetch, the association query and the modify below all need a
    // stored alert.
    ASSERT_GE(id, 1);
    EXPECT_EQ(fetch(id).getlistobject<KZGui::IdIdName>(Detail::users, false)->size(), 1u);
    // Permission 2 for user 10 must be found as capabilities 4, which is 1 shifted left by 2.
    // Alerts are kept in this table under entity type 64, with the alert id as the object id.
    EXPECT_EQ(number("SELECT capabilities FROM UMUserandGroupEntityAssociation WHERE entityType = 64 AND "
                     "objectId = ?1 AND userId = 10",
                     {id}),
              4);
    XmlAnswer modified = handle(modifyRequest(detail("Failed backups", id)));
    // A successful modify reads as code 0 with an empty text, which is how the tests tell it from
    // a failure.
    EXPECT_EQ(modified.failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM NTnotificationRule WHERE notificationName = 'Failed backups'"), 1);
}

// The escalated notification mask of the list item is kept in the stored
// detail: a save sets it, a later save changes or drops it, and the read
// answers what the last save gave.
TEST_F(AlertEntryTest, TheEscalatedNotificationMaskIsReadBackAsSaved) {
    namespace Item = KZGui::AlertListItemFields;
    // A mask of 0 leaves the field unset instead of storing a zero, so a save without a mask can
    // be told from a save of some value.
    auto withMask = [](KZGui::AlertDetail detail, long long mask) {
        if (mask)
            detail.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem)
                ->setint64(Item::escalatedNotifTypeMask, mask);
        return detail;
    };
    // Gives no value both when the list item is missing and when its mask is not set. The fetched
    // detail is kept in a local because the item pointer refers into it.
    auto maskOf = [&](long long id) -> std::optional<long long> {
        KZGui::AlertDetail read = fetch(id);
        const auto* item = read.getObjectAccessor<KZGui::AlertListItem>(false, Detail::listItem);
        if (!item || !item->isSet(Item::escalatedNotifTypeMask)) return std::nullopt;
        return item->getint64(Item::escalatedNotifTypeMask);
    };
    const long long id = create(withMask(detail("Escalated"), 0x20000));
    ASSERT_GE(id, 1);
    EXPECT_EQ(maskOf(id), 0x20000);
    struct Case {
        const char* what;
        long long sent;  // 0: not set
        std::optional<long long> read;
    };
    // The cases run in this order on one alert and build on each other. The mask goes from 0x20000
    // to 0x40004, is then dropped, and is set to 0x8 from the state without one. A save that kept
    // the old mask when none is sent would answer 0x40004 in the second case.
    const Case cases[] = {
        {"a modify with another mask", 0x40004, 0x40004},
        {"a modify without one", 0, std::nullopt},
        {"a modify that sets it again", 0x8, 0x8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(handle(modifyRequest(withMask(detail("Escalated", id), c.sent))).failure(), (GenericFailure{0, ""}));
        EXPECT_EQ(maskOf(id), c.read);
    }
    // An alert created without a mask must read as unset too, not as 0.
    EXPECT_EQ(maskOf(create(detail("Plain"))), std::nullopt);
}

// Under a fault at any of its writes the create leaves nothing but the alert
// that its failed security step raises.
TEST_F(AlertEntryTest, ACreateWithItsSecurityAssociationsIsWholeOrNothing) {
    // The callable tells the fault runner whether the request failed. A successful create answers
    // with its own response type, so the generic response element in the XML marks a failure.
    RequestFaults faults([&] {
        return handle(createRequest(withAssociations(detail("Whole"), 2))).xml.find("KZGui_GenericResp") !=
               std::string::npos;
    });
    // The run without a fault comes first because its recorded writes are the list from which the
    // faults are made. If it failed, the loop below would cover only part of the create, hence the
    // assert.
    const RequestRun whole = faults.whole();
    ASSERT_FALSE(whole.failed) << whole.changes.describe();
    // Each of these tables must gain rows in the undisturbed run. This makes sure that the faults
    // below reach the rule, its users, criteria, properties and stored detail, and the security
    // associations, and that none of them was skipped.
    for (const char* table : {"NTnotificationRule", "NTnotificationUsers", "NTSelCriteria", "NTnotificationProp",
                              "NTAlertDetailStore", "UMUserandGroupEntityAssociation"})
        EXPECT_FALSE(whole.changes.addedTo(table).empty()) << table << "\n" << whole.changes.describe();
    for (const WriteFault& fault : writeFaults(whole.writes)) {
        SCOPED_TRACE(fault.name);
        const RequestRun failing = faults.under(fault);
        EXPECT_TRUE(failing.failed);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. EvAlertComments gives 0 and passes, while NTSelCriteria gives npos and is
        // reported. A run that changed no table passes as well.
        for (const std::string& table : failing.changes.tables())
            EXPECT_EQ(table.rfind("EvAlert", 0), 0u) << failing.changes.describe();
    }
}

// Renames the second alert to the name of the first. The duplicate name does not stop the modify:
// the answer carries a warning code and text, and the count of 2 at the end proves that the new
// name was stored.
TEST_F(AlertEntryTest, AModifyWithANoticeIsCommittedAndAnsweredInTheAppResponse) {
    create(detail("Failed jobs"));
    const long long id = create(detail("Delayed jobs"));
    XmlAnswer answer = handle(modifyRequest(detail("Failed jobs", id)));
    // The notice is read from the App response, not from the KZGui generic response in which the
    // failures are answered.
    App::GenericResp response = answer.decode<App::GenericResp>();
    EXPECT_EQ(response.getint64(App::GenericRespFields::warningCode), AppAlert::kChangedWithNotice);
    EXPECT_EQ(response.getstring(App::GenericRespFields::warningMessage),
              "The alert was changed. Another alert is also named [Failed jobs].");
    EXPECT_EQ(number("SELECT COUNT(*) FROM NTnotificationRule WHERE notificationName = 'Failed jobs'"), 2);
}

// Runs each failing request on its own and compares it twice: its code and text at once, then its
// whole outcome in one list at the end. The requests are built first, from small changes to a
// valid alert or rule, so that each has one thing wrong with it.
TEST_F(AlertEntryTest, FailuresAnswerTheGenericResponse) {
    KZGui::CustomQueryDetailsForAlert badQuery;
    // This text is well-formed XML but not a criteria list, so the custom query itself decodes and
    // only its criteria fail. The cut-off query further down fails one step earlier and gets the
    // malformed message answer instead of the XML error.
    badQuery.setstring(KZGui::CustomQueryDetailsForAlertFields::criteriaList, "<NotACriteriaList/>");
    KZGui::AlertDetail customQuery = detail("Custom");
    customQuery.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem)
        ->setObjectAccessor(KZGui::AlertListItemFields::alertType, idName(65, "Custom query"));
    customQuery.setstring(Detail::customQuery, badQuery.getSerializedXMLString(true));
    KZGui::AlertDetail undecodedQuery = customQuery;
    undecodedQuery.setstring(Detail::customQuery, "<KZGui_CustomQueryDetailsForAlert");
    KZGui::AlertRuleCreateReq withUsers = ruleCreate("Users");
    // The user is given by name alone, so the conversion has to look it up. The failure text
    // repeats the name in brackets.
    KzEntities::UserEntity stranger;
    stranger.setstring(KzEntities::UserEntityFields::name, "stranger");
    KZGui::NTUserList users;
    users.setlistobject(KZGui::NTUserListFields::users, std::vector<KzEntities::UserEntity>{stranger});
    withUsers.getObjectAccessor<KZGui::AlertRuleDetail>(true, KZGui::AlertRuleCreateReqFields::rule)
        ->setlistobject(Rule::users, std::vector<KZGui::NTUserList>{users});
    // Values no row may take: an alert name longer than the rule's column,
    // ids that name nothing.
    const auto withItem = [](const FkField& field, long long id) {
        KZGui::AlertDetail unstorable = detail("Unstorable");
        unstorable.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem)
            ->setObjectAccessor(field, idName(id, "none"));
        return createRequest(unstorable);
    };
    KZGui::AlertDetail recipientOfNoId = detail("No recipient");
    recipientOfNoId.setlistobject(Detail::users1, std::vector<KZGui::IdIdName>{recipient(4294967295LL, 2, "none")});
    KZGui::AlertDetail longAddress = detail("Long address");
    // An address of 511 characters is one that the recipient column cannot take.
    longAddress.setlistobject(Detail::emailRecipients2,
                              std::vector<KZGui::IdIdName>{recipient(0, 2, std::string(511, 'a'))});
    // Shared by the cases whose values cannot be stored and by the undecodable query details: the
    // caller gets the same answer for both. The code 0xB0002 is 720898 in decimal, the form in
    // which it stands in the XML below.
    const GenericFailure malformed{0xB0002, "XML Message unserilization failed"};
    struct Case {
        // The type stays empty unless a case needs a body and a type that do not match. The last
        // member has a default, so only the cases that want the message layer to fail have to name
        // it.
        const char* what;
        FkMessageBase request;
        std::vector<unsigned long> type;
        GenericFailure answer;
        bool layerFails = false;
    };
    // Two cases run with the message layer down and differ in their answer. The direct create
    // reports the layer's failure, 0xB0001, while the rule without a name is still answered with
    // the empty name, so that check comes before the layer's failure is noticed. The order of the
    // cases must match the expected outcomes below.
    const Case cases[] = {
        {"an alert name longer than its column", createRequest(detail(std::string(257, 'n'))), {}, malformed},
        {"a rule name longer than its column", ruleCreate(std::string(257, 'n')), {}, malformed},
        {"a category of id -1", withItem(KZGui::AlertListItemFields::category, -1), {}, malformed},
        {"an owner of id 2^32-1", withItem(KZGui::AlertListItemFields::owner, 4294967295LL), {}, malformed},
        {"a recipient of id 2^32-1", createRequest(recipientOfNoId), {}, malformed},
        {"an e-mail recipient longer than its column", createRequest(longAddress), {}, malformed},
        {"a type the service does not serve",
         KZGui::AlertDetailReq(),
         {0x1234},
         {0xB0006, "The alert service could not complete the request. Please check the log for details."}},
        {"a rule without a name", ruleCreate(""), {}, {1, "The alert name is empty."}},
        {"a rule naming a user who does not exist", withUsers, {}, {1, "The user [stranger] was not found."}},
        {"a custom query whose criteria do not decode",
         createRequest(customQuery),
         {},
         {Msg::GUIMSG_XMLERROR, "XML error: please refer to logs for more details."}},
        {"a create request that does not decode",
         KZGui::AlertDetailReq(),
         {AppAlert::kCreateRequest},
         {0xB0002, "XML Message unserilization failed"}},
        {"a create the message layer cannot read",
         createRequest(detail("No layer")),
         {},
         {0xB0001, "XML Message initilization failed"},
         true},
        {"a rule without a name, the message layer down too",
         ruleCreate(""),
         {},
         {1, "The alert name is empty."},
         true},
        {"custom query details that do not decode", createRequest(undecodedQuery), {}, malformed},
    };
    // Each run whole: its answer, the rows it changed and its records, in the order of the cases.
    const std::string kMalformed = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="720898" errorMessage="XML Message unserilization failed" />
rows: none
records: none
)";
    std::vector<std::string> outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the records of earlier cases, so that the outcome collected below belongs to this
        // request alone.
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        // The hook is a switch outside the request, so it is turned off directly after the call.
        // Otherwise the decoding of the answer and the following cases would run under the fault
        // as well.
        FkMessageTestHooks::failInitialize(c.layerFails);
        const XmlAnswer whole = handle(c.request, c.type);
        FkMessageTestHooks::failInitialize(false);
        const GenericFailure answer = whole.failure();
        // The log text is left out here, so the comparison covers the answer, the changed rows and
        // the raised records.
        outcomes.push_back(
            outcomeWithoutLogText(xmlAnswerText(whole.result, whole.xml), before.changesTo(RowSnapshot::take())));
        EXPECT_EQ(answer, c.answer);
    }
    // Outcomes are matched by position: the six requests with unstorable values come first, and
    // the other two malformed ones stand eleventh and last. A case added above needs its outcome
    // at the same place here. The codes appear in decimal, for example 0xB0006 as 720902 and
    // 0xB0001 as 720897.
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            kMalformed,
                            kMalformed,
                            kMalformed,
                            kMalformed,
                            kMalformed,
                            kMalformed,
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="720902" errorMessage="The alert service could not complete the request. Please check the log for details." />
rows: none
records: none
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The alert name is empty." />
rows: none
records: none
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The user [stranger] was not found." />
rows: none
records: none
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587204331" errorMessage="XML error: please refer to logs for more details." />
rows: none
records: none
)",
                            kMalformed,
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="720897" errorMessage="XML Message initilization failed" />
rows: none
records: none
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The alert name is empty." />
rows: none
records: none
)",
                            kMalformed,
                        }));
    EXPECT_EQ(rules(), 0);
    // The other side of the limit: 256 characters are stored, while 257 were refused in the first
    // case.
    EXPECT_GE(create(detail(std::string(256, 'n'))), 1) << "a name as long as its column";
}

// Follows a console rule through its conversion into an alert. It is answered with the same create
// response as a direct create and can be fetched like any other alert.
TEST_F(AlertEntryTest, ARuleCreateIsConvertedAndStored) {
    XmlAnswer answer = handle(ruleCreate("Failed on client 5"));
    const long long id = answer.decode<KZGui::AlertCreateResp>().getint64(KZGui::AlertCreateRespFields::alertId);
    ASSERT_GE(id, 1);
    KZGui::AlertDetail stored = fetch(id);
    auto* item = stored.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem);
    // The request names only the alert type 3 and no category, so the category name read here was
    // supplied on the way to the store.
    EXPECT_EQ(item->getObjectAccessor<KZGui::IdName>(true, KZGui::AlertListItemFields::category)
                  ->getstring(KZGui::IdNameFields::name),
              "Job Management");
    // The single client of the rule must come back as the entity tree that the fixture builds for
    // the same client.
    EXPECT_EQ(stored.getstring(Detail::entityList), treeOf({client(5)}));
    EXPECT_EQ(number("SELECT availCriteriaid FROM NTSelCriteria WHERE ruleId = ?1", {id}), 1);
}

TEST_F(AlertEntryTest, ARuleModifyChangesOnlyWhatItsFlagsName) {
    const long long id = create(detail("Failed jobs"));
    // Copies the rule out of the temporary request, which ends with this statement. The rule
    // repeats the stored alert's name but has client 5 as its entity and carries neither users nor
    // a sender address.
    const KZGui::AlertRuleDetail rule =
        *ruleCreate("Failed jobs")
             .getObjectAccessor<KZGui::AlertRuleDetail>(true, KZGui::AlertRuleCreateReqFields::rule);
    // Only the entities are flagged. The one user and the sender address expected below come from
    // the first create, and a modify that applied the whole rule would lose them, since the rule
    // has none.
    EXPECT_EQ(handle(ruleModify(rule, id, 0x400)).failure(), (GenericFailure{0, ""}));
    KZGui::AlertDetail stored = fetch(id);
    EXPECT_EQ(stored.getstring(Detail::entityList), treeOf({client(5)}));
    EXPECT_EQ(stored.getlistobject<KZGui::IdIdName>(Detail::users, false)->size(), 1u);
    EXPECT_EQ(stored.getstring(Detail::senderEmail), "alerts@example.com");
}

// A rule created with its security associations, the alert's association
// then deleted: a modify under the associations' flag applies the list it
// carries and, carrying none, none; without the flag the stored list is
// applied again.
TEST_F(AlertEntryTest, ARuleModifyAppliesTheAssociationsItsFlagNames) {
    // The four cases combine the flag with a carried list. The create gives permission 2, seen as
    // 4, and the carried list gives permission 3, seen as 8. Without the flag the result is 4 even
    // when a list is carried, because the list of the create is applied again.
    const struct {
        const char* what;
        int flags;
        bool carried;
        long long capabilities;  // of user 10 on the alert afterwards; 0: no row
    } cases[] = {
        {"under the flag, a list of its own", AlertMsgManager::kSecurityAssociations, true, 8},
        {"under the flag, no list", AlertMsgManager::kSecurityAssociations, false, 0},
        {"without the flag, a list of its own", 0, true, 4},
        {"without the flag, no list", 0, false, 4},
    };
    // The sum over no rows is null, and COALESCE turns it into 0, so a missing association can be
    // compared as a number.
    const std::string capabilities =
        "SELECT COALESCE(SUM(capabilities), 0) FROM UMUserandGroupEntityAssociation WHERE entityType = 64 AND "
        "objectId = ?1 AND userId = 10";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case description doubles as the alert name, which gives each case its own name and
        // keeps the notice about equal names out of the answers.
        KZGui::AlertRuleCreateReq request = ruleCreate(c.what);
        KZGui::AlertRuleDetail& rule =
            *request.getObjectAccessor<KZGui::AlertRuleDetail>(true, KZGui::AlertRuleCreateReqFields::rule);
        rule.setObjectAccessor(Rule::securityAssociations, associations(2));
        const long long id =
            handle(request).decode<KZGui::AlertCreateResp>().getint64(KZGui::AlertCreateRespFields::alertId);
        ASSERT_GE(id, 1);
        ASSERT_EQ(number(capabilities, {id}), 4);
        // With the row gone, whatever the last query finds was written by the modify. If it were
        // left in place, an expected 4 could also mean that the modify had done nothing.
        sql("DELETE FROM UMUserandGroupEntityAssociation WHERE entityType = 64 AND objectId = " + std::to_string(id));
        KZGui::AlertRuleDetail change =
            *ruleCreate(c.what).getObjectAccessor<KZGui::AlertRuleDetail>(true, KZGui::AlertRuleCreateReqFields::rule);
        if (c.carried) change.setObjectAccessor(Rule::securityAssociations, associations(3));
        EXPECT_EQ(handle(ruleModify(change, id, c.flags)).failure(), (GenericFailure{0, ""}));
        EXPECT_EQ(number(capabilities, {id}), c.capabilities);
    }
}

// The rule names its recipients without ids and asks for notification type 1 without a text. The
// conversion has to find the ids and fill in the default text.
TEST_F(AlertEntryTest, ARuleWithRecipientsAndADefaultTextIsStoredAndReadBack) {
    KZGui::AlertRuleCreateReq request = ruleCreate("Notify the team");
    auto* rule = request.getObjectAccessor<KZGui::AlertRuleDetail>(true, KZGui::AlertRuleCreateReqFields::rule);
    KzEntities::UserEntity alice;
    alice.setstring(KzEntities::UserEntityFields::name, "alice");
    KZGui::NTUserList users;
    users.setlistobject(KZGui::NTUserListFields::users, std::vector<KzEntities::UserEntity>{alice});
    rule->setlistobject(Rule::users, std::vector<KZGui::NTUserList>{users});
    KzEntities::UserGroupEntity operators;
    operators.setstring(KzEntities::UserGroupEntityFields::userGroupName, "operators");
    KZGui::NTUserGroupList groups;
    groups.setlistobject(KZGui::NTUserGroupListFields::userGroups, std::vector<KzEntities::UserGroupEntity>{operators});
    rule->setlistobject(Rule::userGroups, std::vector<KZGui::NTUserGroupList>{groups});
    // The same list is sent as user groups and as directory groups, and each must come back in its
    // own field.
    rule->setlistobject(Rule::directoryGroups, std::vector<KZGui::NTUserGroupList>{groups});
    KZGui::NTNonOmbrelUserList mail;
    mail.setliststring({"ops@example.com"}, KZGui::NTNonOmbrelUserListFields::addresses.pos,
                       KZGui::NTNonOmbrelUserListFields::addresses.num);
    rule->setObjectAccessor(Rule::emailRecipients, mail);
    rule->setlistint64(Rule::notifTypes, {1});
    const long long id =
        handle(request).decode<KZGui::AlertCreateResp>().getint64(KZGui::AlertCreateRespFields::alertId);
    ASSERT_GE(id, 1);
    KZGui::AlertDetail stored = fetch(id);
    // Reduces a recipient list to pairs of id and name, so that a list is compared as a whole,
    // including its length and order.
    auto entries = [&](const FkField& list) {
        std::vector<std::pair<int64_t, std::string>> out;
        for (const auto& e : *stored.getlistobject<KZGui::IdIdName>(list, true))
            out.emplace_back(e.getint64(KZGui::IdIdNameFields::id), e.getstring(KZGui::IdIdNameFields::name));
        return out;
    };
    using Entries = std::vector<std::pair<int64_t, std::string>>;
    // The ids were not in the request: alice is found as user 10 and operators as group 5. The
    // mail address names no stored user and comes back with id 0.
    EXPECT_EQ(entries(Detail::users), (Entries{{10, "alice"}}));
    EXPECT_EQ(entries(Detail::userGroups), (Entries{{5, "operators"}}));
    EXPECT_EQ(entries(Detail::directoryGroups), (Entries{{5, "operators"}}));
    EXPECT_EQ(entries(Detail::emailRecipients), (Entries{{0, "ops@example.com"}}));
    const auto& messages = *stored.getlistobject<KZGui::AlertNotifMsg>(Detail::notifications, true);
    // One notification type gives one message. The assert guards the access to the first element
    // below.
    ASSERT_EQ(messages.size(), 1u);
    // Both texts are defaults, as the request carried none.
    EXPECT_EQ(messages[0].getstring(KZGui::AlertNotifMsgFields::text), "Job failed now");
    EXPECT_EQ(messages[0].getstring(KZGui::AlertNotifMsgFields::secondText), "Long text");
    EXPECT_EQ(stored.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem)
                  ->getint64(KZGui::AlertListItemFields::notifTypeMask),
              1);
}

// A directory user that the conversion added to the users is rolled back
// with the rest when a later conversion step fails, and when the service
// refuses the caller (the frame rolls back what the entry left open).
TEST_F(AlertEntryTest, ADirectoryUserOfAFailedRuleLeavesNoRow) {
    // The name CORP\ann refers to a directory domain, so that domain has to exist for the
    // conversion to add the user.
    sql("INSERT INTO UMDSProviders (id, domainName) VALUES (3, 'CORP')");
    // The last member tells who rolls back. In the first case the conversion fails and nothing is
    // left open for the frame. In the second the service refuses user 10, who is alice, after the
    // conversion, and the open transaction is ended by the frame.
    const struct {
        const char* what;
        std::vector<int64_t> notifTypes;
        uint32_t caller;
        GenericFailure answer;
        bool leftOpen;
    } cases[] = {
        // Type 8 has no default text: the notification step fails after the users.
        {"a later step fails",
         {8},
         1,
         {1, "The alert rule could not be converted. Please check the log for details."},
         false},
        {"the service refuses the caller",
         {4},
         10,
         {-1, "User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KZGui::AlertRuleCreateReq request = ruleCreate("Directory");
        KzEntities::UserEntity ann;
        ann.setstring(KzEntities::UserEntityFields::name, "CORP\\ann");
        KZGui::NTUserList users;
        users.setlistobject(KZGui::NTUserListFields::users, std::vector<KzEntities::UserEntity>{ann});
        auto* rule = request.getObjectAccessor<KZGui::AlertRuleDetail>(true, KZGui::AlertRuleCreateReqFields::rule);
        rule->setlistobject(Rule::users, std::vector<KZGui::NTUserList>{users});
        rule->setlistint64(Rule::notifTypes, c.notifTypes);
        // Sets the caller for each case, since the envelope is shared and would otherwise keep the
        // user of the case before.
        envelope->userId = c.caller;
        EvLogCapture log;
        EXPECT_EQ(handle(request).failure(), c.answer);
        // The logged line is the only visible difference between the two ways of rolling back,
        // because both leave the same empty tables.
        EXPECT_EQ(log.contains("own transaction left open; rolling back"), c.leftOpen);
        // The doubled backslash is a C++ escape, so the query compares with a single one. The
        // directory user must be gone although adding it had succeeded before the failure.
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMUsers WHERE login = 'CORP\\ann'"), 0);
        EXPECT_EQ(rules(), 0);
    }
}

// Permission 99 makes the security step fail after the alert itself is valid. The rule is rolled
// back, yet the alert about the failure must stay, so its rows cannot share the fate of the
// request's own.
TEST_F(AlertEntryTest, AFailedSecurityStepRaisesAnAlertAndRollsBack) {
    EvLogCapture log;
    XmlAnswer answer = handle(createRequest(withAssociations(detail("Guarded"), 99)));
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "Permission [99] cannot be given on an entity"}));
    EXPECT_FALSE(log.contains("own transaction left open")) << "the step rolls back itself";
    EXPECT_EQ(rules(), 0);
    // A lower bound is used because one raised alert may write several comment rows, such as one
    // for the message and one for its argument.
    EXPECT_GE(
        number("SELECT COUNT(*) FROM EvAlertComments WHERE commentMessageId = ?1", {Msg::SecurityAssociationsNewAlert}),
        1);
    // The name of the refused alert is kept in the comment text, so the raised alert tells which
    // one was not created.
    EXPECT_GE(number("SELECT COUNT(*) FROM EvAlertComments WHERE text LIKE '%Guarded%'"), 1);
}

// The failed security step of a create and of a modify, each run whole: the
// step's answer, nothing kept of the request, the alert each raises.
TEST_F(AlertEntryTest, AFailedSecurityStepOfACreateOrAModifyIsComparedWhole) {
    // Stored before the records are cleared and the snapshot is taken, so neither its row nor its
    // records enter the outcomes. The modify case also needs its id.
    const long long id = create(detail("Guarded"));
    ASSERT_GE(id, 1);
    // Both cases get the same answer but raise different alerts. The create's message has the
    // alert name as its argument and so writes a second comment row, while the modify's message
    // takes none and writes one row.
    struct Case {
        const char* what;
        FkMessageBase request;
        const char* outcome;
    } cases[] = {
        {"a create", createRequest(withAssociations(detail("Guarded create"), 99)), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Permission [99] cannot be given on an entity" />
rows: none
records:
alert comments=The security associations of the new alert [Guarded create] could not be set; the alert was not created.
  eventMessageId=0x4A00003F commentMessageId=0x4A000317 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x4A000317 argumentType=11 sequence=1 text=Guarded create
log:
error HandleAlertMsg: Failed to set security on the alert entity with error code [1]
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [The security associations of the new alert [Guarded create] could not be set; the alert was not created.]
error EvAppMgr::HandleAlertMsg: Permission [99] cannot be given on an entity
)"},
        {"a modify", modifyRequest(withAssociations(detail("Guarded modify", id), 99)), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Permission [99] cannot be given on an entity" />
rows: none
records:
alert comments=The stored details of the alert could not be read or changed.
  eventMessageId=0x4A00003F commentMessageId=0x4A0000AC argumentType=14 sequence=1
log:
error HandleAlertMsg: Failed to set security on the alert entity with error code [1]
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [The stored details of the alert could not be read or changed.]
error EvAppMgr::HandleAlertMsg: Permission [99] cannot be given on an entity
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = handle(c.request);
        // Unlike the comparison of the plain failures, this one includes the log, so the wording
        // and order of its lines are part of what is expected.
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A transaction that cannot start, or a commit the database refuses (a
// notice's too), stores nothing and answers the database's code and text
// after the entry's line.
TEST_F(AlertEntryTest, ATransactionThatCannotStartOrCommitStoresNothing) {
    // These two alerts are the state that each case must leave untouched. The second is also the
    // target of the modify that would take the first one's name.
    create(detail("Failed jobs"));
    const long long delayed = create(detail("Delayed jobs"));
    // Tells the two points of failure apart: a held lock stops the request before its transaction
    // begins, and a refused commit stops it after its writes are done.
    enum class Fault { HeldLock, Commit };
    const struct {
        const char* what;
        FkMessageBase request;
        Fault fault;
        const char* line;
    } cases[] = {
        {"a create, the database held", createRequest(detail("Held")), Fault::HeldLock,
         "The transaction could not be started: "},
        {"a rule create, the database held", ruleCreate("Held rule"), Fault::HeldLock,
         "The transaction could not be started: "},
        {"a create", createRequest(detail("New")), Fault::Commit, "The alert could not be committed: "},
        {"a create with its security associations", createRequest(withAssociations(detail("Guarded"), 2)),
         Fault::Commit, "The alert could not be committed: "},
        {"a rule create", ruleCreate("Rule"), Fault::Commit, "The alert could not be committed: "},
        {"a modify answered with a notice", modifyRequest(detail("Failed jobs", delayed)), Fault::Commit,
         "The alert could not be committed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EvLogCapture log;
        XmlAnswer answer;
        // Each fault lives only in its own block. The lock is released and commits work again
        // before the counts below query the database.
        if (c.fault == Fault::HeldLock) {
            HeldDatabaseLock held(dbPath());
            answer = handle(c.request);
        } else {
            FailingCommit refused;
            answer = handle(c.request);
        }
        const GenericFailure failure = answer.failure();
        EXPECT_NE(failure.first, 0);
        // The code is fixed only for the held lock. For a refused commit it is enough that it is
        // not 0 and that a text comes with it.
        if (c.fault == Fault::HeldLock) {
            EXPECT_EQ(failure.first, 1);
        }
        EXPECT_FALSE(failure.second.empty());
        EXPECT_TRUE(log.contains(c.line));
        // The three counts hold after each case: no rule was added, the rename of the delayed
        // alert did not stay, and the associations sent by one of the creates were not kept.
        EXPECT_EQ(rules(), 2);
        EXPECT_EQ(number("SELECT COUNT(*) FROM NTnotificationRule WHERE notificationName = 'Delayed jobs'"), 1);
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMUserandGroupEntityAssociation WHERE entityType = 64"), 0);
    }
}

// The criteria are sent as a list and must be stored as one readable condition next to the query.
// The stored query is compared field by field, because some fields are kept, one is emptied and
// one is rewritten.
TEST_F(AlertEntryTest, ACustomQueryGetsItsCriteriaAsOneCondition) {
    LogMonitoring::Criterion severity, client;
    severity.setstring(LogMonitoring::CriterionFields::field, "Severity");
    severity.setstring(LogMonitoring::CriterionFields::operation, "=");
    severity.setstring(LogMonitoring::CriterionFields::value, "Major");
    client.setstring(LogMonitoring::CriterionFields::field, "Client");
    client.setstring(LogMonitoring::CriterionFields::operation, "LIKE");
    // The apostrophe checks the quoting: o'hara% has to appear as 'o''hara%' in the condition, or
    // the quote would end the value early.
    client.setstring(LogMonitoring::CriterionFields::value, "o'hara%");
    LogMonitoring::CriteriaList criteria;
    criteria.setlistobject(LogMonitoring::CriteriaListFields::criteria,
                           std::vector<LogMonitoring::Criterion>{severity, client});
    KZGui::CustomQueryDetailsForAlert query;
    query.setint64(KZGui::CustomQueryDetailsForAlertFields::queryId, 12);
    query.setstring(KZGui::CustomQueryDetailsForAlertFields::criteriaList, criteria.getSerializedXMLString(true));
    query.setstring(KZGui::CustomQueryDetailsForAlertFields::f3_6, "cleared");
    KZGui::QueryAdditionalInfo additional;
    additional.setstring(KZGui::QueryAdditionalInfoFields::text, "top 10");
    // Serialized with false here and compared below with the form serialized with true, so the
    // expected text is the second form and not necessarily the one that was sent.
    query.setstring(KZGui::CustomQueryDetailsForAlertFields::additionalInfo, additional.getSerializedXMLString(false));
    KZGui::AlertDetail sent = detail("Custom");
    sent.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem)
        ->setObjectAccessor(KZGui::AlertListItemFields::alertType, idName(65, "Custom query"));
    sent.setstring(Detail::customQuery, query.getSerializedXMLString(true));
    KZGui::CustomQueryDetailsForAlert stored;
    // A result of 0 means that the stored text was decoded. Without the assert, a failure here
    // would show up as a row of misleading mismatches on an empty query.
    ASSERT_EQ(stored.unserialize(fetch(create(sent)).getstring(Detail::customQuery)), 0);
    EXPECT_EQ(stored.getstring(KZGui::CustomQueryDetailsForAlertFields::queryCriteria),
              "Severity = 'Major' AND Client LIKE 'o''hara%' FOR 3:5, 3:7");
    // The value sent in this field must not be stored, while the query id next to it is kept.
    EXPECT_EQ(stored.getstring(KZGui::CustomQueryDetailsForAlertFields::f3_6), "");
    EXPECT_EQ(stored.getint64(KZGui::CustomQueryDetailsForAlertFields::queryId), 12);
    EXPECT_EQ(stored.getstring(KZGui::CustomQueryDetailsForAlertFields::additionalInfo),
              additional.getSerializedXMLString(true));
}

// Checks when the stored detail gets a text copy beside a protected password. A command gets one
// if it has a password at all, and a notification depending on its type.
TEST_F(AlertEntryTest, PasswordCopiesCarryTheProtectedForm) {
    KZGui::AlertDetail sent = detail("Commands");
    KZGui::CmdBrowseInfo withPassword, without;
    withPassword.setpstringobject(KZGui::CmdBrowseInfoFields::password, FkProtectedText{"sealed-form", 5});
    sent.setlistobject(Detail::commands, std::vector<KZGui::CmdBrowseInfo>{withPassword, without});
    KZGui::AlertNotifAccount account;
    account.setpstringobject(KZGui::AlertNotifAccountFields::password, FkProtectedText{"sealed-form", 5});
    KZGui::AlertNotifMsg typed, other;
    typed.setint64(KZGui::AlertNotifMsgFields::notifType, 512);
    typed.setObjectAccessor(KZGui::AlertNotifMsgFields::account, account);
    // Both messages carry the same account, so the notification type alone, 512 against 4, decides
    // whether the copy is made.
    other.setint64(KZGui::AlertNotifMsgFields::notifType, 4);
    other.setObjectAccessor(KZGui::AlertNotifMsgFields::account, account);
    sent.setlistobject(Detail::notifications, std::vector<KZGui::AlertNotifMsg>{typed, other});
    KZGui::AlertDetail stored = fetch(create(sent));
    const auto& commands = *stored.getlistobject<KZGui::CmdBrowseInfo>(Detail::commands, false);
    const auto& messages = *stored.getlistobject<KZGui::AlertNotifMsg>(Detail::notifications, false);
    // Takes the message by value, so the accessor works on a copy and the const list of stored
    // messages stays as it was read.
    auto copyOf = [](KZGui::AlertNotifMsg message) {
        return message.getObjectAccessor<KZGui::AlertNotifAccount>(true, KZGui::AlertNotifMsgFields::account)
            ->isSet(KZGui::AlertNotifAccountFields::passwordText);
    };
    EXPECT_FALSE(commands[0].getstring(KZGui::CmdBrowseInfoFields::passwordText).empty());
    EXPECT_FALSE(commands[1].isSet(KZGui::CmdBrowseInfoFields::passwordText));
    EXPECT_TRUE(copyOf(messages[0]));
    EXPECT_FALSE(copyOf(messages[1]));
}

}  // namespace alert_entry_test
