/*
 * Checks how AlertMsgManager turns an alert rule into the create or modify request of the alert
 * service. Single steps are called directly with a rule built by rule(), while the conversion
 * tests send serialised requests and compare the text that comes out. A modify needs an existing
 * alert, so stored() first creates one through AppAlert and returns its id. Results are read from
 * the manager's alertDetail and errorMsg, which outlast a call; tables of cases that check them
 * build a new manager for each case.
 */
#include "platform/db/DBtran.h"
#include "platform/entity/services/AppAlert.h"
#include "platform/log/EvDebug.h"
#include "security/alerts/AlertMsgManager.h"
#include "tests/security/alerts/AlertFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"

#include <gtest/gtest.h>

#include <functional>

namespace alert_msg_manager_test {

namespace Detail = KZGui::AlertDetailFields;
namespace Item = KZGui::AlertListItemFields;
namespace Rule = KZGui::AlertRuleDetailFields;
namespace Status = KZGui::AlertRuleStatusFields;

class AlertMsgManagerTest : public AlertFixture {
protected:
    // A manager in create mode.
    AlertMsgManager& manager() { return m_manager; }

    // Builds the smallest rule the steps accept: a name, a type and one criterion. The parameters
    // are default-constructed, so only their number matters to the tests. No modification flags
    // are set, so a modify with this rule alone changes nothing by flag.
    static KZGui::AlertRuleDetail rule(int alertTypeId, int criteriaId, size_t params) {
        KZGui::AlertRuleDetail rule;
        KzEntities::AlertEntity alert;
        alert.setstring(KzEntities::AlertEntityFields::alertName, "Rule");
        rule.setObjectAccessor(Rule::alert, alert);
        rule.setint64(Rule::alertTypeId, alertTypeId);
        KZGui::AlertRuleCriterion criterion;
        criterion.setint64(KZGui::AlertRuleCriterionFields::criteriaId, criteriaId);
        criterion.setlistobject(KZGui::AlertRuleCriterionFields::params,
                                std::vector<KZGui::AlertCriteriaParam>(params));
        rule.setObjectAccessor(Rule::criterion, criterion);
        return rule;
    }

    // A rule stored through the alert service, with `criteria` criteria and
    // one notification of `notifType`.
    long long stored(size_t criteria = 1, int64_t notifType = 1) { return stored(storedDetail(criteria, notifType)); }

    static KZGui::AlertDetail storedDetail(size_t criteria, int64_t notifType) {
        KZGui::AlertDetail sent = detail("Stored");
        // The returned pointer refers to the list inside the record, so the resize changes the
        // detail itself. The new elements are copies of the one criterion from detail(): two
        // criteria means criterion 1 twice, not criteria 1 and 2.
        auto* list = sent.getlistobject<KZGui::AlertCriteria>(Detail::criteria, true);
        list->resize(criteria, list->at(0));
        sent.getlistobject<KZGui::AlertNotifMsg>(Detail::notifications, true)
            ->at(0)
            .setint64(KZGui::AlertNotifMsgFields::notifType, notifType);
        return sent;
    }

    // Serialises the detail as a create request and hands it to the service. The same string is
    // passed in as the request and read afterwards as the response, so the request text is gone
    // after the call.
    long long stored(const KZGui::AlertDetail& sent) {
        std::string xml = createRequest(sent).getSerializedXMLString(true);
        AppAlert service;
        // EXPECT is used here because the fatal ASSERT macros return without a value and cannot
        // stand in a function that returns an id.
        EXPECT_EQ(service.controlALertsSystem(2, 0, 1, AppAlert::kCreateRequest, xml, nullptr), 0);
        KZGui::AlertCreateResp response;
        EXPECT_EQ(response.unserialize(xml), 0);
        return response.getint64(KZGui::AlertCreateRespFields::alertId);
    }

    // The manager switched to modify mode on stored rule `id` and its detail fetched.
    void modifying(long long id, int flags, KZGui::AlertRuleDetail& given) {
        KzEntities::AlertEntity alert;
        alert.setint64(KzEntities::AlertEntityFields::alertId, id);
        alert.setstring(KzEntities::AlertEntityFields::alertName, "Stored");
        // Replaces the alert that rule() put in, name and all, since the id is what links the rule
        // to the stored alert. A test calls this before setAlertDetail, which needs the mode and
        // the id to be in place.
        given.setObjectAccessor(Rule::alert, alert);
        given.setint64(Rule::modificationFlags, flags);
        m_manager.setModification();
    }

    int64_t status() {
        return m_manager.alertDetail.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem)
            ->getint64(Item::status);
    }

    std::vector<int64_t> criteriaIds() { return criteriaIdsOf(m_manager); }
    // Asking with true gives an empty list for a detail without criteria, so the loop needs no
    // null check. The static form takes any manager; criteriaIds() covers only the fixture's own.
    static std::vector<int64_t> criteriaIdsOf(AlertMsgManager& manager) {
        std::vector<int64_t> ids;
        for (const auto& c : *manager.alertDetail.getlistobject<KZGui::AlertCriteria>(Detail::criteria, true))
            ids.push_back(c.getint64(KZGui::AlertCriteriaFields::criteriaId));
        return ids;
    }

    // The order of these two members matters: the manager is constructed with a reference to the
    // transaction, so that has to exist first and be destroyed last. Both are built before SetUp
    // runs, hence before the envelope gets its user id.
    DBtran m_tran;
    AlertMsgManager m_manager{m_tran, &envelope.info()};
};

// The number of parameters has to equal the number of marks exactly. Criterion 2 has two marks, so
// with type 3 one and three parameters are refused and two are accepted.
TEST_F(AlertMsgManagerTest, CriteriaAreCheckedAgainstTheMarksOfTheirTexts) {
    struct Case {
        int alertType, criteria;
        size_t params;
        bool valid;
        std::vector<int64_t> ids;
        std::string error;
    };
    // Criterion 97 stands for every criterion of the type. Type 3 then needs 1, 2 and 3 parameters
    // at once and fails with none; type 20 has no criteria, so nothing can mismatch and the list
    // stays empty; type 74 yields its one criterion 4, which takes no parameters. Criterion 9 is
    // not in the catalogue and gives the same error as a wrong count.
    const Case cases[] = {
        {3, 97, 0, false, {}, "The parameters given do not match the criterion."},
        {20, 97, 0, true, {}, ""},
        {74, 97, 0, true, {4}, ""},
        {3, 2, 1, false, {}, "The parameters given do not match the criterion."},
        {3, 2, 2, true, {2}, ""},
        {3, 2, 3, false, {}, "The parameters given do not match the criterion."},
        {3, 3, 3, true, {3}, ""},
        {3, 9, 0, false, {}, "The parameters given do not match the criterion."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.alertType) + "/" + std::to_string(c.criteria) + "/" + std::to_string(c.params));
        // A new manager for each case keeps the error text and the criteria of one case out of the
        // next. The transaction is declared first because the manager is given a reference to it.
        DBtran tran;
        AlertMsgManager fresh(tran, &envelope.info());
        EXPECT_EQ(fresh.setCriterias(rule(c.alertType, c.criteria, c.params), nullptr, false), c.valid);
        EXPECT_EQ(fresh.errorMsg, c.error);
        // After a refusal only the error text is checked, not what the list holds.
        if (c.valid) {
            std::vector<int64_t> ids;
            for (const auto& entry : *fresh.alertDetail.getlistobject<KZGui::AlertCriteria>(Detail::criteria, true))
                ids.push_back(entry.getint64(KZGui::AlertCriteriaFields::criteriaId));
            EXPECT_EQ(ids, c.ids);
        }
    }
}

TEST_F(AlertMsgManagerTest, EveryCriterionOfATypeGetsTheSameParameters) {
    // Gives all criteria the text of criterion 1, so that each takes one parameter. With the
    // seeded texts no single count could fit criteria 1, 2 and 3 together, and 97 would be refused
    // for type 3.
    sql("UPDATE NTcriteria SET nameID = 1242497025");
    // No repeat options are passed on this create, and each criterion is still expected to have
    // its first repeat setting at 1.
    EXPECT_TRUE(manager().setCriterias(rule(3, 97, 1), nullptr, false));
    EXPECT_EQ(criteriaIds(), (std::vector<int64_t>{1, 2, 3}));
    for (auto& entry : *manager().alertDetail.getlistobject<KZGui::AlertCriteria>(Detail::criteria, true)) {
        EXPECT_EQ(entry.getint64(KZGui::AlertCriteriaFields::repeatSetting1), 1);
        EXPECT_EQ(entry.getlistobject<KZGui::AlertCriteriaParam>(KZGui::AlertCriteriaFields::params, true)->size(), 1u);
    }
}

TEST_F(AlertMsgManagerTest, AModifyOfSeveralCriteriaKeepsThemAll) {
    // The stored alert has criterion 1 twice.
    const long long id = stored(2);
    // The rule names criterion 2 with the two parameters it needs, so it would be valid by itself.
    // The modify succeeds, yet the list stays 1, 1: the rule's one criterion does not replace
    // several stored ones, even under the criteria flag.
    KZGui::AlertRuleDetail given = rule(3, 2, 2);
    modifying(id, AlertMsgManager::kCriteria, given);
    ASSERT_TRUE(manager().setAlertDetail(given)) << manager().errorMsg;
    EXPECT_EQ(criteriaIds(), (std::vector<int64_t>{1, 1}));
    EXPECT_TRUE(manager().doAlertHaveMultipleCriteria(static_cast<int>(id)));
    // A second alert with one criterion gives the opposite answer, which shows that the count is
    // taken per alert. The ids are cast because the method takes an int.
    EXPECT_FALSE(manager().doAlertHaveMultipleCriteria(static_cast<int>(stored(1))));
}

// Escalation sets the level, and the options count only together with it. Escalated with options
// gives level 2 and repeat settings 4, 5 and 6; escalated without options gives level 2 and no
// repeat settings; the first level gives level 1 and leaves the options out.
TEST_F(AlertMsgManagerTest, AModifiedCriterionTakesTheRepeatOptionsOnlyWhenEscalated) {
    KZGui::CriteriaOptions options;
    options.setint64(KZGui::CriteriaOptionsFields::repeatSetting1, 4);
    options.setint64(KZGui::CriteriaOptionsFields::repeatSetting2, 5);
    options.setint64(KZGui::CriteriaOptionsFields::repeatSetting3, 6);
    // The expected texts hold nothing but the criterion, because the manager starts from an empty
    // detail and no stored alert is loaded. A repeat setting that was never set has no attribute
    // at all, which the comparison of the whole text can tell from one set to 0.
    const struct Case {
        const char* what;
        KZGui::CriteriaOptions* options;
        bool escalated;
        const char* detail;
    } cases[] = {
        {"escalated with options", &options, true, R"(<KZGui_AlertDetail>
  <criteria criteriaId="2" escalationLevel="2" repeatSetting1="4" repeatSetting2="5" repeatSetting3="6" f6_6="0" f7_7="0">
    <params />
    <params />
  </criteria>
</KZGui_AlertDetail>
)"},
        {"escalated without options", nullptr, true, R"(<KZGui_AlertDetail>
  <criteria criteriaId="2" escalationLevel="2" f6_6="0" f7_7="0">
    <params />
    <params />
  </criteria>
</KZGui_AlertDetail>
)"},
        {"first level with options", &options, false, R"(<KZGui_AlertDetail>
  <criteria criteriaId="2" escalationLevel="1" f6_6="0" f7_7="0">
    <params />
    <params />
  </criteria>
</KZGui_AlertDetail>
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DBtran tran;
        AlertMsgManager fresh(tran, &envelope.info());
        // The mode has to be chosen before the criteria are set. In create mode the first repeat
        // setting would be 1 even without options, as the test of every criterion shows.
        fresh.setModification();
        KZGui::AlertRuleDetail given = rule(3, 2, 2);
        given.setint64(Rule::modificationFlags, AlertMsgManager::kCriteria);
        EXPECT_TRUE(fresh.setCriterias(given, c.options, c.escalated)) << fresh.errorMsg;
        EXPECT_EQ(xmlLines(fresh.alertDetail.getSerializedXMLString(true)), c.detail);
    }
}

// An entity is matched as a whole. Merging clients 1, 2 with 2, 3 gives 1, 2, 3 with client 2
// once, and excluding 2 from 1, 2, 3 gives 1, 3.
TEST_F(AlertMsgManagerTest, EntityListsMergeAndExcludeWholeEntities) {
    const std::string ab = treeOf({client(1), client(2)}), bc = treeOf({client(2), client(3)}),
                      abc = treeOf({client(1), client(2), client(3)}), b = treeOf({client(2)}),
                      ac = treeOf({client(1), client(3)}), d = treeOf({client(4)});
    struct Case {
        const char* what;
        bool merge;
        std::string previous, given, result;
        bool done;
    };
    // The result false is not an error: with no previous list there is nothing to combine, and the
    // given list stays as it was. Excluding client 4 from 1 and 2 still counts as done, although
    // it removes nothing.
    const Case cases[] = {
        {"merge", true, ab, bc, abc, true},
        {"exclude", false, abc, b, ac, true},
        {"exclude of an entity not stored", false, ab, d, ab, true},
        {"merge on a create", true, "", bc, bc, false},
        {"exclude on a create", false, "", b, b, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list goes in as the given entities and comes out as the result, so each case works
        // on its own copy. One manager serves all cases because only the return value and this
        // string are checked.
        std::string list = c.given;
        EXPECT_EQ(c.merge ? manager().mergeEntitiesList(c.previous, &list)
                          : manager().excludeFromPreviousEntityList(c.previous, &list),
                  c.done);
        EXPECT_EQ(list, c.result);
    }
}

// Neither rule carries entities. Type 3 is mapped to a node type in the catalogue and is refused;
// type 74 has no mapping and passes with an empty error text.
TEST_F(AlertMsgManagerTest, AnEmptyEntityListFailsOnlyForATypeThatWatchesEntities) {
    struct Case {
        int alertType;
        bool valid;
    };
    for (const Case& c : {Case{3, false}, Case{74, true}}) {
        SCOPED_TRACE(c.alertType);
        DBtran tran;
        AlertMsgManager fresh(tran, &envelope.info());
        // The step is called alone here, so the test puts the type into the detail's list item
        // itself. The rule names the same type, which keeps the two sides in agreement.
        fresh.alertDetail.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem)
            ->setObjectAccessor(Item::alertType, idName(c.alertType, ""));
        EXPECT_EQ(fresh.setXmlEntityList(rule(c.alertType, 1, 1)), c.valid);
        EXPECT_EQ(fresh.errorMsg,
                  c.valid ? "" : "The alert rule names no entities, and its alert type watches entities.");
    }
}

// The switches turn into bits of one status number. Switch 2 gives 0x400 and is limited to type 3,
// switch 3 gives 0x80 and is limited to types 3 and 4, and a switch used with another type fails
// with a text naming the types allowed.
TEST_F(AlertMsgManagerTest, StatusSwitchesFollowTheirTypeRules) {
    struct Case {
        const char* what;
        int alertType;
        bool modify;
        int64_t stored;
        std::vector<int> switches;
        bool valid;
        int64_t status;
        std::string error;
    };
    // Switch 1 on a modify clears the bits of the other two and keeps the rest: the stored 0x482
    // loses 0x480, keeps 0x2 and gains 0x10, which makes 0x12. Switch 4 sets 0x80000 on a create
    // only; on a modify the stored bit stays as it is, whether the switch is on or off.
    const Case cases[] = {
        {"switch 2 on type 3", 3, false, 0, {0, 1, 0, 0}, true, 0x400, ""},
        {"switch 2 on type 4",
         4,
         false,
         0,
         {0, 1, 0, 0},
         false,
         0,
         "This alert status can be set only for alerts of type 3."},
        {"switch 3 on type 4", 4, false, 0, {0, 0, 1, 0}, true, 0x80, ""},
        {"switch 3 on type 74",
         74,
         false,
         0,
         {0, 0, 1, 0},
         false,
         0,
         "This alert status can be set only for alerts of types 3 and 4."},
        {"switch 1 on a modify", 3, true, 0x480 | 0x2, {1, 0, 0, 0}, true, 0x12, ""},
        {"switch 4 on a create", 74, false, 0, {0, 0, 0, 1}, true, 0x80000, ""},
        {"switch 4 on a modify", 74, true, 0, {0, 0, 0, 1}, true, 0, ""},
        {"switch 4 off on a modify", 74, true, 0x80000, {0, 0, 0, 0}, true, 0x80000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DBtran tran;
        AlertMsgManager fresh(tran, &envelope.info());
        if (c.modify) fresh.setModification();
        // The pointer refers to the item inside the manager's detail, so the status read through
        // it after the call is the converted one.
        auto* item = fresh.alertDetail.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem);
        item->setObjectAccessor(Item::alertType, idName(c.alertType, ""));
        item->setint64(Item::status, c.stored);
        KZGui::AlertRuleDetail given;
        // The status flag is set in every case, so the mode and the type are what tell the cases
        // apart.
        given.setint64(Rule::modificationFlags, AlertMsgManager::kStatus);
        KZGui::AlertRuleStatus switches;
        const FkField fields[] = {Status::switch1, Status::switch2, Status::switch3, Status::switch4};
        // A switch that is 0 is left unset instead of being sent as 0.
        for (size_t k = 0; k < 4; ++k)
            if (c.switches[k]) switches.setint64(fields[k], c.switches[k]);
        given.setObjectAccessor(Rule::status, switches);
        EXPECT_EQ(fresh.SetAlertRuleStatusInAlertDetail(given), c.valid);
        EXPECT_EQ(fresh.errorMsg, c.error);
        // A refused switch is judged by its error text alone; the status is compared only when the
        // call succeeds.
        if (c.valid) {
            EXPECT_EQ(item->getint64(Item::status), c.status);
        }
    }
}

// A modify whose flags ask for neither leaves both alone: the stored locale 3 wins over the rule's
// 7, and no sender is written. A create fills them in even from an empty rule, with locale 0 and
// empty sender texts.
TEST_F(AlertMsgManagerTest, LocaleAndSenderFollowTheModeAndFlags) {
    KZGui::AlertRuleDetail given;
    KZGui::AlertLocale locale;
    locale.setint64(KZGui::AlertLocaleFields::localeId, 7);
    given.setObjectAccessor(Rule::locale, locale);
    KZGui::AlertLocale storedLocale;
    storedLocale.setint64(KZGui::AlertLocaleFields::localeId, 3);
    // Stands in for the detail a modify would load, so that an unwanted overwrite with 7 would
    // show.
    manager().alertDetail.setObjectAccessor(Detail::locale, storedLocale);
    manager().setModification();
    manager().setAlertLocale(given);
    manager().setSenderDetails(given);
    EXPECT_EQ(manager()
                  .alertDetail.getObjectAccessor<KZGui::AlertLocale>(true, Detail::locale)
                  ->getint64(KZGui::AlertLocaleFields::localeId),
              3);
    EXPECT_FALSE(manager().alertDetail.isSet(Detail::senderEmail));

    DBtran tran;
    AlertMsgManager creating(tran, &envelope.info());
    creating.setAlertLocale(KZGui::AlertRuleDetail());
    creating.setSenderDetails(KZGui::AlertRuleDetail());
    // The fields have to be set, not merely read as empty, since an unset string also reads as "".
    // Being set is what puts the empty sender attributes into a create request.
    EXPECT_TRUE(creating.alertDetail.isSet(Detail::senderEmail));
    EXPECT_TRUE(creating.alertDetail.isSet(Detail::senderDisplayName));
    EXPECT_EQ(creating.alertDetail.getstring(Detail::senderEmail), "");
    EXPECT_EQ(creating.alertDetail.getObjectAccessor<KZGui::AlertLocale>(true, Detail::locale)
                  ->getint64(KZGui::AlertLocaleFields::localeId),
              0);
}

// A criterion alone settles the type only if exactly one type offers it. Criterion 4 leads to 74,
// but criterion 2 is offered by types 3 and 4 and gives 0 unless the type is named as well.
TEST_F(AlertMsgManagerTest, AlertTypesComeFromTheCriterion) {
    struct Case {
        int criteria, alertType;
        int found;
        bool valid;
        std::string error;
    };
    // With 97 the type has to be given, as that value belongs to no single type. The last case has
    // its own error text: a type is named, but criterion 4 is not among those it offers.
    const Case cases[] = {
        {97, 3, 3, true, ""},
        {97, 0, 0, false, "No alert type offers the given criterion."},
        {2, 0, 0, false, "No alert type offers the given criterion."},
        {2, 4, 4, true, ""},
        {4, 0, 74, true, ""},
        {4, 3, 0, false, "No alert type of the given type offers the given criterion."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.criteria) + "/" + std::to_string(c.alertType));
        DBtran tran;
        AlertMsgManager fresh(tran, &envelope.info());
        // The two methods take the same pair of ints in opposite order, criterion first here and
        // type first in the next call. The compiler does not notice a swap.
        EXPECT_EQ(fresh.fetchAlertTypeFromCriteria(c.criteria, c.alertType), c.found);
        EXPECT_EQ(fresh.setTypeAndCategory(c.alertType, c.criteria), c.valid);
        EXPECT_EQ(fresh.errorMsg, c.error);
    }
}

// Asking for the error of a manager that recorded none supplies the default text and marks the
// manager as failed, so a caller does not get an empty answer.
TEST_F(AlertMsgManagerTest, TheDefaultErrorIsRecordedWhenNoneWas) {
    std::string text;
    manager().getErrorResponse(text);
    EXPECT_EQ(text, "The alert rule could not be converted. Please check the log for details.");
    EXPECT_TRUE(manager().hasError);
}

// Notification types 1 and 8192 are refused without a recipient, and type 4 is accepted. All other
// parts of the three rules are the same, so the type alone decides.
TEST_F(AlertMsgManagerTest, ANotificationForUsersNeedsARecipient) {
    struct Case {
        int64_t notifType;
        bool valid;
    };
    for (const Case& c : {Case{1, false}, Case{8192, false}, Case{4, true}}) {
        SCOPED_TRACE(c.notifType);
        const long long id = stored(1, c.notifType);
        // The alert is stored with recipients and they are removed afterwards, since detail()
        // always supplies some. The statements empty the tables for all alerts; that does no harm
        // because each case stores its own alert first.
        for (const char* table : {"NTnotificationUsers", "NTnotificationGroups", "NTnotificationNonOmbrelUsers"})
            sql(std::string("DELETE FROM ") + table);
        DBtran tran;
        AlertMsgManager fresh(tran, &envelope.info());
        // No modification flags are set, so the notifications and recipients being checked are
        // those of the stored alert.
        KZGui::AlertRuleDetail given = rule(3, 1, 1);
        KzEntities::AlertEntity alert;
        alert.setint64(KzEntities::AlertEntityFields::alertId, id);
        alert.setstring(KzEntities::AlertEntityFields::alertName, "Stored");
        given.setObjectAccessor(Rule::alert, alert);
        fresh.setModification();
        EXPECT_EQ(fresh.setAlertDetail(given), c.valid);
        EXPECT_EQ(fresh.errorMsg, c.valid ? "" : "The alert rule notifies no user, user group or e-mail recipient.");
    }
}

// The rule's security associations replace the detail's on a create, and
// on a modify under their flag, also when the rule carries none; without
// the flag a modify keeps the stored ones.
TEST_F(AlertMsgManagerTest, SecurityAssociationsFollowTheModeAndTheirFlag) {
    // The lists differ in the permission, 2 for the stored one and 3 for the rule's, so the final
    // comparison shows where the result came from.
    const App::SecurityAssociationForEntityList storedList = associations(2), ruleList = associations(3);
    // Type 4 needs no recipient, which keeps that check out of this test.
    KZGui::AlertDetail withStoredList = storedDetail(1, 4);
    withStoredList.setObjectAccessor(Detail::securityAssociations, storedList);
    const long long id = stored(withStoredList);
    struct Case {
        const char* what;
        bool modify;
        int flags;
        bool carried;
        const App::SecurityAssociationForEntityList* taken;
    };
    // A null expectation means the field must be unset. The two modifies without the flag come
    // after those with it and use the same alert; they still find the stored list, so the earlier
    // conversions changed only the detail in memory.
    const Case cases[] = {
        {"a create", false, 0, true, &ruleList},
        {"a create of a rule without them", false, 0, false, nullptr},
        {"a modify under their flag", true, AlertMsgManager::kSecurityAssociations, true, &ruleList},
        {"a modify under their flag of a rule without them", true, AlertMsgManager::kSecurityAssociations, false,
         nullptr},
        {"a modify without their flag", true, 0, true, &storedList},
        {"a modify without their flag of a rule without them", true, 0, false, &storedList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DBtran tran;
        AlertMsgManager fresh(tran, &envelope.info());
        // A modify uses type 3 and criterion 1 with its one parameter, like the stored alert. A
        // create uses type 74 and criterion 4, which need neither entities nor parameters and so
        // keep the rule short.
        KZGui::AlertRuleDetail given = rule(c.modify ? 3 : 74, c.modify ? 1 : 4, c.modify ? 1 : 0);
        if (c.modify) {
            KzEntities::AlertEntity alert;
            alert.setint64(KzEntities::AlertEntityFields::alertId, id);
            alert.setstring(KzEntities::AlertEntityFields::alertName, "Stored");
            given.setObjectAccessor(Rule::alert, alert);
            given.setint64(Rule::modificationFlags, c.flags);
            fresh.setModification();
        } else {
            // A create has no stored notification to fall back on, so the rule brings its own type
            // and text.
            given.setlistint64(Rule::notifTypes, {4});
            KZGui::NotifMessageContent content;
            content.setstring(KZGui::NotifMessageContentFields::textMessage, "Library offline");
            given.setObjectAccessor(Rule::content, content);
        }
        if (c.carried) given.setObjectAccessor(Rule::securityAssociations, ruleList);
        // A fatal check, because the security associations of a failed conversion would say
        // nothing; it ends the whole test, not just the case.
        ASSERT_TRUE(fresh.setAlertDetail(given)) << fresh.errorMsg;
        // Asked with false, the accessor may give a null pointer, hence the null check before the
        // pointer is used.
        const auto* taken = fresh.alertDetail.getObjectAccessor<App::SecurityAssociationForEntityList>(
            false, Detail::securityAssociations);
        if (!c.taken) {
            EXPECT_FALSE(fresh.alertDetail.isSet(Detail::securityAssociations));
            continue;
        }
        ASSERT_NE(taken, nullptr);
        // Compares the contents of the two lists, not their addresses.
        EXPECT_EQ(*taken, *c.taken);
    }
}

// Runs whole modify requests from text to text. The rule, its one entity and the repeat options
// are the same each time; what varies is the stored alert and the operation on the entity list.
TEST_F(AlertMsgManagerTest, ModifyConversions) {
    // The order matters: the expected texts contain the ids, 1 for the alert with one criterion
    // and 2 for the alert with two.
    const long long single = stored(1), twice = stored(2);
    struct Case {
        const char* what;
        long long alertId;
        bool converted;
        std::vector<int64_t> repeat;
        std::string error;
        // Left out of a case, the operation stays 0 and is not sent, and the expected list is
        // client 5 alone.
        int64_t operation = 0;  // with the stored list: 2 merges, 3 excludes
        std::vector<KzEntities::GenericEntity> list{client(5)};
    };
    // The stored list is clients 5 and 7 and the rule names client 5. Operation 2 gives 5 and 7,
    // operation 3 leaves 7, and operation 4 or none replaces the list with 5. The repeat settings
    // 4, 5 and 6 reach a single criterion; with two criteria the first keeps its stored 1, and the
    // two settings it never had read as 0.
    const Case cases[] = {
        {"one criterion with repeat settings", single, true, {4, 5, 6}, ""},
        {"two criteria", twice, true, {1, 0, 0}, ""},
        {"an alert without a rule row",
         99,
         false,
         {},
         "The alert rule could not be converted. Please check the log "
         "for details."},
        {"the entities merged with the stored ones", single, true, {4, 5, 6}, "", 2, {client(5), client(7)}},
        {"the entities taken from the stored ones", single, true, {4, 5, 6}, "", 3, {client(7)}},
        {"another operation sets the entities", single, true, {4, 5, 6}, "", 4, {client(5)}},
    };
    // The modify requests of the cases converted, whole, in their order.
    const char* const converted[] = {R"(<KZGui_AlertModifyReq userId="1" modificationFlags="127">
  <detail entityList="&lt;KZGui_HalvornTreeNode&gt;&lt;entities entityType=&quot;3&quot; clientId=&quot;5&quot; /&gt;&lt;/KZGui_HalvornTreeNode&gt;" serviceFlag="0" detailNumber="0" advancedSetting="8" tokenRule="&lt;TokenRule/&gt;" senderEmail="alerts@example.com" senderDisplayName="Alerts">
    <listItem description="" requestTime="<time>" notifTypeMask="1" status="16" state="2">
      <alert id="1" name="Stored" />
      <category id="1" name="Job Management" />
      <alertType id="3" name="Job failed" />
      <owner id="1" name="admin" />
    </listItem>
    <users id="10" escalationLevel="1" name="alice" />
    <userGroups id="5" escalationLevel="1" name="operators" />
    <emailRecipients id="0" escalationLevel="1" name="ops@example.com" />
    <criteria criteriaId="1" escalationLevel="1" repeatSetting1="4" repeatSetting2="5" repeatSetting3="6">
      <params value="client5" />
    </criteria>
    <notifications notifType="1" text="Job &lt;JOB ID&gt; failed" />
    <locale localeId="3" />
    <appTypeFilters>
      <entities entityType="79" appTypeId="33" />
    </appTypeFilters>
    <users1 id="12" escalationLevel="2" name="carol" />
  </detail>
</KZGui_AlertModifyReq>
)",
                                     R"(<KZGui_AlertModifyReq userId="1" modificationFlags="127">
  <detail entityList="&lt;KZGui_HalvornTreeNode&gt;&lt;entities entityType=&quot;3&quot; clientId=&quot;5&quot; /&gt;&lt;/KZGui_HalvornTreeNode&gt;" serviceFlag="0" detailNumber="0" advancedSetting="8" tokenRule="&lt;TokenRule/&gt;" senderEmail="alerts@example.com" senderDisplayName="Alerts">
    <listItem description="" requestTime="<time>" notifTypeMask="1" status="16" state="2">
      <alert id="2" name="Stored" />
      <category id="1" name="Job Management" />
      <alertType id="3" name="Job failed" />
      <owner id="1" name="admin" />
    </listItem>
    <users id="10" escalationLevel="1" name="alice" />
    <userGroups id="5" escalationLevel="1" name="operators" />
    <emailRecipients id="0" escalationLevel="1" name="ops@example.com" />
    <criteria criteriaId="1" escalationLevel="1" repeatSetting1="1">
      <params value="client5" />
    </criteria>
    <criteria criteriaId="1" escalationLevel="1" repeatSetting1="1">
      <params value="client5" />
    </criteria>
    <notifications notifType="1" text="Job &lt;JOB ID&gt; failed" />
    <locale localeId="3" />
    <appTypeFilters>
      <entities entityType="79" appTypeId="33" />
    </appTypeFilters>
    <users1 id="12" escalationLevel="2" name="carol" />
  </detail>
</KZGui_AlertModifyReq>
)",
                                     R"(<KZGui_AlertModifyReq userId="1" modificationFlags="127">
  <detail entityList="&lt;KZGui_HalvornTreeNode&gt;&lt;entities entityType=&quot;3&quot; clientId=&quot;5&quot; /&gt;&lt;entities entityType=&quot;3&quot; clientId=&quot;7&quot; /&gt;&lt;/KZGui_HalvornTreeNode&gt;" serviceFlag="0" detailNumber="0" advancedSetting="8" tokenRule="&lt;TokenRule/&gt;" senderEmail="alerts@example.com" senderDisplayName="Alerts">
    <listItem description="" requestTime="<time>" notifTypeMask="1" status="16" state="2">
      <alert id="1" name="Stored" />
      <category id="1" name="Job Management" />
      <alertType id="3" name="Job failed" />
      <owner id="1" name="admin" />
    </listItem>
    <users id="10" escalationLevel="1" name="alice" />
    <userGroups id="5" escalationLevel="1" name="operators" />
    <emailRecipients id="0" escalationLevel="1" name="ops@example.com" />
    <criteria criteriaId="1" escalationLevel="1" repeatSetting1="4" repeatSetting2="5" repeatSetting3="6">
      <params value="client5" />
    </criteria>
    <notifications notifType="1" text="Job &lt;JOB ID&gt; failed" />
    <locale localeId="3" />
    <appTypeFilters>
      <entities entityType="79" appTypeId="33" />
    </appTypeFilters>
    <users1 id="12" escalationLevel="2" name="carol" />
  </detail>
</KZGui_AlertModifyReq>
)",
                                     R"(<KZGui_AlertModifyReq userId="1" modificationFlags="127">
  <detail entityList="&lt;KZGui_HalvornTreeNode&gt;&lt;entities entityType=&quot;3&quot; clientId=&quot;7&quot; /&gt;&lt;/KZGui_HalvornTreeNode&gt;" serviceFlag="0" detailNumber="0" advancedSetting="8" tokenRule="&lt;TokenRule/&gt;" senderEmail="alerts@example.com" senderDisplayName="Alerts">
    <listItem description="" requestTime="<time>" notifTypeMask="1" status="16" state="2">
      <alert id="1" name="Stored" />
      <category id="1" name="Job Management" />
      <alertType id="3" name="Job failed" />
      <owner id="1" name="admin" />
    </listItem>
    <users id="10" escalationLevel="1" name="alice" />
    <userGroups id="5" escalationLevel="1" name="operators" />
    <emailRecipients id="0" escalationLevel="1" name="ops@example.com" />
    <criteria criteriaId="1" escalationLevel="1" repeatSetting1="4" repeatSetting2="5" repeatSetting3="6">
      <params value="client5" />
    </criteria>
    <notifications notifType="1" text="Job &lt;JOB ID&gt; failed" />
    <locale localeId="3" />
    <appTypeFilters>
      <entities entityType="79" appTypeId="33" />
    </appTypeFilters>
    <users1 id="12" escalationLevel="2" name="carol" />
  </detail>
</KZGui_AlertModifyReq>
)",
                                     R"(<KZGui_AlertModifyReq userId="1" modificationFlags="127">
  <detail entityList="&lt;KZGui_HalvornTreeNode&gt;&lt;entities entityType=&quot;3&quot; clientId=&quot;5&quot; /&gt;&lt;/KZGui_HalvornTreeNode&gt;" serviceFlag="0" detailNumber="0" advancedSetting="8" tokenRule="&lt;TokenRule/&gt;" senderEmail="alerts@example.com" senderDisplayName="Alerts">
    <listItem description="" requestTime="<time>" notifTypeMask="1" status="16" state="2">
      <alert id="1" name="Stored" />
      <category id="1" name="Job Management" />
      <alertType id="3" name="Job failed" />
      <owner id="1" name="admin" />
    </listItem>
    <users id="10" escalationLevel="1" name="alice" />
    <userGroups id="5" escalationLevel="1" name="operators" />
    <emailRecipients id="0" escalationLevel="1" name="ops@example.com" />
    <criteria criteriaId="1" escalationLevel="1" repeatSetting1="4" repeatSetting2="5" repeatSetting3="6">
      <params value="client5" />
    </criteria>
    <notifications notifType="1" text="Job &lt;JOB ID&gt; failed" />
    <locale localeId="3" />
    <appTypeFilters>
      <entities entityType="79" appTypeId="33" />
    </appTypeFilters>
    <users1 id="12" escalationLevel="2" name="carol" />
  </detail>
</KZGui_AlertModifyReq>
)"};
    // Counts only the cases that convert. The case of alert 99 fails and has no expected text, so
    // a new converting case needs its text at the matching place in the array.
    size_t next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KZGui::AlertRuleDetail given = rule(3, 1, 1);
        KzEntities::AlertEntity alert;
        alert.setint64(KzEntities::AlertEntityFields::alertId, c.alertId);
        alert.setstring(KzEntities::AlertEntityFields::alertName, "Stored");
        given.setObjectAccessor(Rule::alert, alert);
        // The rule asks for the entity list alone, so category, recipients, messages and locale in
        // the result are expected to be those of the stored alert.
        given.setint64(Rule::modificationFlags, AlertMsgManager::kEntityList);
        KZGui::AlertRuleEntities entities;
        entities.setlistobject(KZGui::AlertRuleEntitiesFields::entities,
                               std::vector<KzEntities::GenericEntity>{client(5)});
        given.setObjectAccessor(Rule::entities, entities);
        if (c.operation != 0) given.setint64(Rule::entityListOperation, c.operation);
        KZGui::CriteriaOptions options;
        options.setint64(KZGui::CriteriaOptionsFields::repeatSetting1, 4);
        options.setint64(KZGui::CriteriaOptionsFields::repeatSetting2, 5);
        options.setint64(KZGui::CriteriaOptionsFields::repeatSetting3, 6);
        KZGui::AlertRuleAdvancedDetail advanced;
        advanced.setObjectAccessor(KZGui::AlertRuleAdvancedDetailFields::rule, given);
        advanced.setObjectAccessor(KZGui::AlertRuleAdvancedDetailFields::criteriaOptions, options);
        // The advanced part has modification flags of its own, separate from those of the rule it
        // wraps.
        advanced.setint64(KZGui::AlertRuleAdvancedDetailFields::modificationFlags, 0x1);
        advanced.setint64(KZGui::AlertRuleAdvancedDetailFields::advancedSetting, 8);
        KZGui::AlertRuleModifyReq request;
        request.setObjectAccessor(KZGui::AlertRuleModifyReqFields::advanced, advanced);
        DBtran tran;
        AlertMsgManager fresh(tran, &envelope.info());
        std::string out;
        // The test does not call setModification() here: the conversion starts from the request
        // text, and its results already keep the stored parts as a modify does.
        ASSERT_EQ(fresh.convertAlertRuleModifyReqToAlertModifyReq(request.getSerializedXMLString(true), out, nullptr),
                  c.converted)
            << fresh.errorMsg;
        std::string error;
        // On a failure the text is asked for through getErrorResponse, which supplies the default,
        // since an alert without a row is expected to give that general message.
        if (!c.converted) {
            fresh.getErrorResponse(error);
            EXPECT_EQ(error, c.error);
            continue;
        }
        // The expected texts show <time> for the request time, so the comparison does not depend
        // on the clock. The rest has to match to the letter, including the order of the
        // attributes.
        EXPECT_EQ(withStableNames(xmlLines(out)), converted[next++]);
        KZGui::AlertModifyReq modify;
        ASSERT_EQ(modify.unserialize(out), 0);
        // The request that comes out carries all seven flags, 127, although the rule set only the
        // entity list flag. It holds the complete detail, with the stored parts included.
        EXPECT_EQ(modify.getint64(KZGui::AlertModifyReqFields::modificationFlags), 0x7F);
        EXPECT_EQ(modify.getint64(KZGui::AlertModifyReqFields::userId), 1);
        auto* detail = modify.getObjectAccessor<KZGui::AlertDetail>(true, KZGui::AlertModifyReqFields::detail);
        EXPECT_EQ(detail->getint64(Detail::advancedSetting), 8);
        // Compared with a freshly built tree, so the order of the clients counts as well.
        EXPECT_EQ(detail->getstring(Detail::entityList), treeOf(c.list));
        const auto& first = detail->getlistobject<KZGui::AlertCriteria>(Detail::criteria, true)->at(0);
        const std::vector<int64_t> repeat{first.getint64(KZGui::AlertCriteriaFields::repeatSetting1),
                                          first.getint64(KZGui::AlertCriteriaFields::repeatSetting2),
                                          first.getint64(KZGui::AlertCriteriaFields::repeatSetting3)};
        EXPECT_EQ(repeat, c.repeat);
    }
}

// A rule request that does not decode converts to nothing, and its log line
// gives its length, never its text (which may hold a password).
TEST_F(AlertMsgManagerTest, ARuleRequestThatDoesNotDecodeConvertsToNothing) {
    // The lone mark at the end is what keeps the text from decoding. Both conversions get the same
    // text, although its tag is that of a create.
    const std::string broken = "<KZGui_AlertRuleCreateReq secret=\"hunter2\"><";
    using Conversion = bool (AlertMsgManager::*)(std::string, std::string&, MessageInfo*);
    const std::pair<const char*, Conversion> conversions[] = {
        {"create", &AlertMsgManager::convertAlertRuleCreateReqToAlertCreateReq},
        {"modify", &AlertMsgManager::convertAlertRuleModifyReqToAlertModifyReq},
    };
    for (const auto& [name, conversion] : conversions) {
        SCOPED_TRACE(name);
        DBtran tran;
        AlertMsgManager fresh(tran, &envelope.info());
        // Created before the conversion runs, so that the line logged by the call is captured.
        EvLogCapture log;
        std::string out = "untouched";
        // The inner parentheses are needed, because the call operator binds more tightly than the
        // pointer-to-member operator.
        EXPECT_FALSE((fresh.*conversion)(broken, out, nullptr));
        EXPECT_EQ(out, "untouched");
        // The conversion itself leaves the error text empty; the default appears only when
        // getErrorResponse is called.
        EXPECT_EQ(fresh.errorMsg, "");
        // The broken text has 44 characters, so the line has to contain "(44 characters)".
        EXPECT_TRUE(log.contains("(" + std::to_string(broken.size()) + " characters)"));
        EXPECT_FALSE(log.contains("hunter2"));
    }
}

// The rule names no user, owner or category. The user and the owner's id are expected to be 1, the
// id SetUp gives the envelope, and the category follows from type 74.
TEST_F(AlertMsgManagerTest, ACreateCarriesTheUserAndTheOwner) {
    KZGui::AlertRuleCreateReq request;
    // Type 74 watches no entities and criterion 4 takes no parameters, so the rule needs only a
    // notification besides. The entity list still comes out, as a tree whose list is empty.
    KZGui::AlertRuleDetail given = rule(74, 4, 0);
    given.setlistint64(Rule::notifTypes, {4});
    KZGui::NotifMessageContent content;
    content.setstring(KZGui::NotifMessageContentFields::textMessage, "Library offline");
    given.setObjectAccessor(Rule::content, content);
    request.setObjectAccessor(KZGui::AlertRuleCreateReqFields::rule, given);
    std::string out;
    ASSERT_TRUE(manager().convertAlertRuleCreateReqToAlertCreateReq(request.getSerializedXMLString(true), out, nullptr))
        << manager().errorMsg;
    // The mask 4 in the expected text matches the single notification type in the rule. Unlike a
    // modify of a stored alert, a create writes the defaults out, such as locale 0 and repeat
    // settings of 0.
    EXPECT_EQ(withStableNames(xmlLines(out)), R"(<KZGui_AlertCreateReq userId="1">
  <detail entityList="&lt;KZGui_HalvornTreeNode entities=&quot;&quot; /&gt;" serviceFlag="0" detailNumber="0" senderEmail="" senderDisplayName="">
    <listItem description="" requestTime="<time>" notifTypeMask="4" state="2">
      <alert id="0" name="Rule" />
      <category id="2" name="Configuration" />
      <alertType id="74" name="Media" />
      <owner id="1" />
    </listItem>
    <criteria criteriaId="4" escalationLevel="1" repeatSetting1="1" repeatSetting2="0" repeatSetting3="0" f6_6="0" f7_7="0" params="" />
    <notifications notifType="4" escalationLevel="1" localeId="0" f4_4="0" text="Library offline" f9_15="0" />
    <locale localeId="0" />
  </detail>
</KZGui_AlertCreateReq>
)");
    KZGui::AlertCreateReq create;
    // Decoding the result again shows that the text is a valid create request for a reader, not
    // just equal to a string.
    ASSERT_EQ(create.unserialize(out), 0);
    EXPECT_EQ(create.getint64(KZGui::AlertCreateReqFields::userId), 1);
    auto* detail = create.getObjectAccessor<KZGui::AlertDetail>(true, KZGui::AlertCreateReqFields::detail);
    auto* item = detail->getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem);
    EXPECT_EQ(item->getObjectAccessor<KZGui::IdName>(true, Item::owner)->getint64(KZGui::IdNameFields::id), 1);
    EXPECT_EQ(item->getObjectAccessor<KZGui::IdName>(true, Item::category)->getstring(KZGui::IdNameFields::name),
              "Configuration");
    // The user name stays empty, in line with the expected owner, which has an id but no name.
    EXPECT_EQ(manager().userName, "");
}

// The stored alert's messages replace those of the detail, each as stored;
// the answer for an alert not stored does not decode and replaces nothing.
TEST_F(AlertMsgManagerTest, ThePreviousMessagesAreTheStoredAlerts) {
    const long long id = stored(1, 4);
    // Three blank messages are put in beforehand, so that an append would leave four and only a
    // true replacement leaves the one stored.
    manager().alertDetail.setlistobject(Detail::notifications, std::vector<KZGui::AlertNotifMsg>(3));
    ASSERT_TRUE(manager().getPreviousNotifMsgs(static_cast<int>(id), 0));
    const auto* list = manager().alertDetail.getlistobject<KZGui::AlertNotifMsg>(Detail::notifications, false);
    ASSERT_NE(list, nullptr);
    std::string messages;
    for (const KZGui::AlertNotifMsg& message : *list) messages += xmlLines(message.getSerializedXMLString(true));
    EXPECT_EQ(messages, R"(<KZGui_AlertNotifMsg notifType="4" text="Job &lt;JOB ID&gt; failed" />
)");

    // Adding 100 gives an id that no alert has in this test. The one message loaded before has to
    // survive the failed call.
    EXPECT_FALSE(manager().getPreviousNotifMsgs(static_cast<int>(id) + 100, 0));
    EXPECT_EQ(manager().alertDetail.getlistobject<KZGui::AlertNotifMsg>(Detail::notifications, false)->size(), 1u)
        << "the answer for an alert not stored replaces nothing";
}

// A read failing in the list of a type's criteria or in the check of the
// rule's entities records the service's failure and sets nothing.
TEST_F(AlertMsgManagerTest, AFailedReadOfTheCriteriaOrTheEntitiesIsTheServicesFailure) {
    const struct {
        const char* what;
        std::function<bool(AlertMsgManager&)> run;
    } cases[] = {
        {"every criterion of a type",
         [](AlertMsgManager& m) { return m.setCriterias(rule(3, 97, 1), nullptr, false); }},
        {"the rule's entities",
         [](AlertMsgManager& m) {
             KZGui::AlertRuleDetail given = rule(3, 1, 1);
             given.setint64(Rule::modificationFlags, AlertMsgManager::kEntityList);
             KZGui::AlertRuleEntities entities;
             entities.setlistobject(KZGui::AlertRuleEntitiesFields::entities,
                                    std::vector<KzEntities::GenericEntity>{client(5)});
             given.setObjectAccessor(Rule::entities, entities);
             return m.setXmlEntityList(given);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DBtran tran;
        AlertMsgManager fresh(tran, &envelope.info());
        bool done = true;
        {
            // The denial lives only in this inner block, so reads work again before the results
            // are checked.
            const DeniedRead denied(1);
            done = c.run(fresh);
        }
        EXPECT_FALSE(done);
        EXPECT_EQ(fresh.errorMsg,
                  R"(The alert service could not complete the request. Please check the log for details.)");
        // Nothing half-built may remain: no criterion was added, and the entity list still reads
        // as empty. Both checks run for both cases, though each case would fill only one of the
        // two.
        EXPECT_EQ(criteriaIdsOf(fresh), std::vector<int64_t>{});
        EXPECT_EQ(fresh.alertDetail.getstring(Detail::entityList), "");
    }
}

}  // namespace alert_msg_manager_test
