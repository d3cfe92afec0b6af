#include "catalogue/messages/Common.h"
#include "msg/EVGui.h"
#include "platform/event/EvEvent.h"
#include "platform/security/EvSecurityCheck.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplicationFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace workstation_policy_replication_sets_test {

constexpr uint32_t kAlice = 10;
constexpr unsigned long kSet = 20;
constexpr const char* kAssociationFailed = "The workstation policy could not be associated with the replication set.";

class WorkstationPolicyReplicationSets : public ReplicationFixture {
protected:
    void SetUp() override {
        ReplicationFixture::SetUp();
        replicationSet(kSet, kWindowsDestination, "winset");
    }

    static XmlAnswer send(const std::string& handler, const std::string& text, uint32_t user = kAdmin) {
        Envelope envelope;
        envelope.console(user);
        std::snprintf(envelope->userName, sizeof envelope->userName, "%s", user == kAdmin ? "Administrator" : "Alice");
        return callXmlText(handler, text, envelope);
    }
    static std::string creation(const std::string& name, unsigned long client = kSource, unsigned long agent = 84,
                                unsigned long policy = 5) {
        EVGui::CreateRepsetFromWorkstationPolicyReq request;
        namespace F = EVGui::CreateRepsetFromWorkstationPolicyReqFields;
        request.setint64(F::policyId, static_cast<int64_t>(policy));
        request.setint64(F::clientId, static_cast<int64_t>(client));
        request.setint64(F::appTypeId, static_cast<int64_t>(agent));
        request.setstring(F::repSetName, name);
        std::string xml;
        EXPECT_EQ(request.serialize(xml, false), 0);
        return xml;
    }
    static std::string association(unsigned long set, unsigned long policy, unsigned long client = kSource,
                                   const std::string& extra = "") {
        return "<EVGui_SyncWorkstationWithRepset policyId=\"" + std::to_string(policy) + "\" repSetId=\"" +
               std::to_string(set) + "\" clientId=\"" + std::to_string(client) + "\" appTypeId=\"84\"" + extra + " />";
    }
    // The set's current workstation policy, empty when it has none.
    static std::vector<std::string> policyOf(long long set) {
        return column("SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = " + std::to_string(set) +
                      " AND attrName = 'Workstation Backup Policy' AND modified = 0");
    }
    static long long setsNamed(const std::string& name) {
        return number("SELECT count(*) FROM APP_BackupSetName WHERE name = ?1", {name});
    }
};

// A set created from a policy: its id answered, a hidden default subclient,
// tied to the policy; every failure answers the generic response and leaves
// no set behind, and only a refusal raises the alert, of condition 12.
TEST_F(WorkstationPolicyReplicationSets, CreatesTheSetFromThePolicy) {
    const std::string refusal = [] {
        EvSecurityCheck security(0);
        security.canManageApplication(kAlice, 2, static_cast<long>(kSource), 84, 1, 0, 0);
        return security.getResponseString();
    }();
    struct Case {
        const char* what;
        std::string request;
        uint32_t user;
        std::string failure;  // empty: created
        std::vector<std::string> alerts;
        const char* name;
    } cases[] = {
        {"created", creation("laptops"), kAdmin, "", {}, "laptops"},
        {"refused",
         creation("refused"),
         kAlice,
         refusal,
         {"alert 3021 condition 12 user 10 halvorn 2", "  5300014E [" + refusal + "]"},
         "refused"},
        {"a name the agent's sets hold",
         creation("winset"),
         kAdmin,
         "Failed to create the replication set [winset] from the workstation policy.",
         {},
         ""},
        {"an unknown client",
         creation("nowhere", 99),
         kAdmin,
         "Failed to create the replication set [nowhere] from the workstation policy.",
         {},
         "nowhere"},
        {"no name",
         creation(""),
         kAdmin,
         "Failed to create the replication set [] from the workstation policy.",
         {},
         ""},
        {"not decoded",
         "<EVGui_CreateRepsetFromWorkstationPolicyReq",
         kAdmin,
         EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR),
         {},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        const XmlAnswer answer = send("onMsgCreateRepsetFromWBP", c.request, c.user);
        EXPECT_EQ(recordedAlerts(), c.alerts);
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
        if (!c.failure.empty()) {
            EXPECT_EQ(answer.result, 1);
            EXPECT_EQ(answer.failure(), (GenericFailure{1, c.failure}));
            EXPECT_EQ(setsNamed(c.name), c.name == std::string("winset") ? 1 : 0);
            continue;
        }
        EXPECT_EQ(answer.result, 0);
        const long long set = number("SELECT id FROM APP_BackupSetName WHERE name = ?1", {std::string(c.name)});
        ASSERT_GT(set, 0);
        EXPECT_EQ(answer.decode<EVGui::CreateRepsetFromWorkstationPolicyResp>().getint64(
                      EVGui::CreateRepsetFromWorkstationPolicyRespFields::repSetId),
                  set);
        EXPECT_EQ(number("SELECT subclientStatus & 8 FROM APP_Application WHERE backupSet = ?1 AND clientId = ?2 AND "
                         "subclientName = 'default'",
                         {set, kSource}),
                  8);
        EXPECT_EQ(policyOf(set), std::vector<std::string>{"5"});
    }
}

// A failure after rows of the set were written rolls every one back: the
// subclient maximum reached once the agent and the backup set are added, and
// a tie to the policy that the database refuses after the set was created.
TEST_F(WorkstationPolicyReplicationSets, AFailedCreationLeavesNothing) {
    struct Case {
        const char* what;
        const char* setUp;
        const char* tearDown;
    } cases[] = {
        {"the subclient maximum",
         "INSERT INTO QZGlobalParam (name, value) SELECT 'MaximumSubclients', count(*) FROM APP_Application",
         "DELETE FROM QZGlobalParam WHERE name = 'MaximumSubclients'"},
        {"the tie refused",
         "CREATE TRIGGER refuseTie BEFORE INSERT ON APP_BackupSetProp WHEN NEW.attrName = 'Workstation Backup "
         "Policy' BEGIN SELECT RAISE(ABORT, 'refused'); END",
         "DROP TRIGGER refuseTie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql(c.setUp);
        const XmlAnswer answer = send("onMsgCreateRepsetFromWBP", creation("full", kSource, 1090));
        sql(c.tearDown);
        EXPECT_EQ(answer.failure(),
                  (GenericFailure{1, "Failed to create the replication set [full] from the workstation policy."}));
        EXPECT_EQ(setsNamed("full"), 0);
        EXPECT_EQ(number("SELECT count(*) FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = 1090", {kSource}), 0);
        EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE appTypeId = 1090"), 0);
    }
}

// The association hands the document as it stands to the procedure, whose
// document is the answer (status 0, its own error too); a document that does
// not decode or a refused caller never reaches it.
TEST_F(WorkstationPolicyReplicationSets, AssociatesThePolicyByTheProcedure) {
    struct Case {
        const char* what;
        std::string text;
        uint32_t user;
        long result;
        GenericFailure answer;
        std::vector<std::string> policy;
    } cases[] = {
        {"quotes and a semicolon bound as they stand",
         association(kSet, 6, kSource, " note=\"it's; --\""),
         kAdmin,
         0,
         {0, ""},
         {"6"}},
        {"another policy", association(kSet, 7), kAdmin, 0, {0, ""}, {"7"}},
        {"a set of another client: the procedure's own error",
         association(kSet, 8, kWindowsDestination),
         kAdmin,
         0,
         {1, "Replication set [20] is not a set of the client."},
         {"7"}},
        {"not decoded",
         "<EVGui_SyncWorkstationWithRepset policyId=\"9\" repSetId=\"20\"",
         kAdmin,
         1,
         {1, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)},
         {"7"}},
        {"another class",
         "<EVGui_GenericResp policyId=\"9\" repSetId=\"20\" />",
         kAdmin,
         1,
         {1, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)},
         {"7"}},
        {"refused on the named client", association(kSet, 9), kAlice, 1, {1, ""}, {"7"}},
        {"refused on the Halvorn", association(kSet, 9, 0), kAlice, 1, {1, ""}, {"7"}},
        {"no client named", association(kSet, 10, 0), kAdmin, 0, {0, ""}, {"10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlAnswer answer = send("onMsgCreateRepsetFromWBAPolicy", c.text, c.user);
        EXPECT_EQ(answer.result, c.result);
        if (c.user == kAlice) {
            EXPECT_EQ(answer.failure().first, 1);
            EXPECT_FALSE(answer.failure().second.empty());
        } else if (c.result == 0) {
            EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), c.answer) << answer.xml;
        } else {
            EXPECT_EQ(answer.failure(), c.answer);
        }
        EXPECT_EQ(policyOf(kSet), c.policy);
    }
    {
        // The procedure fails after closing the current tie: nothing is committed.
        sql("CREATE TRIGGER refuseTie BEFORE INSERT ON APP_BackupSetProp BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const XmlAnswer answer = send("onMsgCreateRepsetFromWBAPolicy", association(kSet, 12));
        sql("DROP TRIGGER refuseTie");
        EXPECT_EQ(answer.result, 1);
        EXPECT_EQ(answer.failure(), (GenericFailure{1, kAssociationFailed}));
    }
    EXPECT_EQ(policyOf(kSet), std::vector<std::string>{"10"});
    {
        // The transaction cannot be opened: answered, nothing stored.
        HeldDatabaseLock lock(dbPath());
        const XmlAnswer answer = send("onMsgCreateRepsetFromWBAPolicy", association(kSet, 11));
        EXPECT_EQ(answer.result, 1);
        EXPECT_EQ(answer.failure().first, 1);
    }
    EXPECT_EQ(policyOf(kSet), std::vector<std::string>{"10"});
}

}  // namespace workstation_policy_replication_sets_test
