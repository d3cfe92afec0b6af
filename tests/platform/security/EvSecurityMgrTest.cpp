/*
 * Asks the rights checks about the users, groups, roles and associations that RightsFixture puts
 * into the database, and compares decision and refusal text. EvSecurityCheck returns the decision
 * itself as 1 or 0, while EvSecurityNew returns an error code and gives the decision through a
 * bool reference. Most tests run a table of cases with a new checker for each, so that no text is
 * left over from the case before. Tests that need other data write it with sql or dbExecute, and
 * some drop a table to see that a failed read denies.
 */
#include "platform/db/DBtran.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvBrowserSession.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"
#include "tests/support/RightsFixture.h"

#include <array>
#include <functional>

namespace ev_security_mgr_test {

using EvSecurityMgrTest = RightsFixture;

// A right covers the entity it was given on and what lies below it, never what lies above or
// beside. User 10 may manage client 5 and so agent 33 on it, but neither client 6 nor the Halvorn
// as a whole.
TEST_F(EvSecurityMgrTest, DecidesFromUsersGroupsRolesAndAssociations) {
    using Check = std::function<int(EvSecurityMgr&)>;
    // The last cases guard against ids being cut to 32 bits. 0x100000005 would become client 5 and
    // user 0x10000000A would become user 10, both of whom have the right; they must be refused. -1
    // and 0xFFFFFFFF are the same 32-bit id and are both accepted.
    struct Case {
        const char* what;
        Check check;
        int expected;
    } cases[] = {
        {"administrator", [](EvSecurityMgr& s) { return s.canManageClient(1, 2, 123); }, 1},
        {"all-capabilities group", [](EvSecurityMgr& s) { return s.canManageRarazize(15, 2); }, 1},
        {"on the client itself", [](EvSecurityMgr& s) { return s.canManageClient(10, 2, 5); }, 1},
        {"granted on a parent", [](EvSecurityMgr& s) { return s.canManageApplication(10, 2, 5, 33, 1, 0, 0); }, 1},
        {"Halvorn 0 is the local one", [](EvSecurityMgr& s) { return s.canManageClient(10, 0, 5); }, 1},
        {"another client", [](EvSecurityMgr& s) { return s.canManageClient(10, 2, 6); }, 0},
        {"another Halvorn", [](EvSecurityMgr& s) { return s.canManageClient(10, 3, 5); }, 0},
        {"not above the association", [](EvSecurityMgr& s) { return s.canManageRarazize(10, 2); }, 0},
        {"through a group", [](EvSecurityMgr& s) { return s.canManageRarazize(12, 2); }, 1},
        {"capability bits of a role", [](EvSecurityMgr& s) { return s.canManageApplication(12, 2, 8, 33, 0, 0, 0); },
         1},
        {"owner row", [](EvSecurityMgr& s) { return s.canManageClient(13, 2, 7); }, 1},
        {"owner row covers below", [](EvSecurityMgr& s) { return s.canManageApplication(13, 2, 7, 33, 0, 0, 0); }, 1},
        {"owner of another client", [](EvSecurityMgr& s) { return s.canManageClient(13, 2, 8); }, 0},
        {"owner capability lacks the right", [](EvSecurityMgr& s) { return s.canManageRarazize(13, 2); }, 0},
        {"disabled user", [](EvSecurityMgr& s) { return s.canManageRarazize(11, 2); }, 0},
        {"unknown user", [](EvSecurityMgr& s) { return s.canManageClient(99, 2, 5); }, 0},
        {"disabled role", [](EvSecurityMgr& s) { return s.canManageRarazize(17, 2); }, 0},
        {"client group", [](EvSecurityMgr& s) { return s.canManageClientGroup(14, 2, 9); }, 1},
        {"group right is not a client right", [](EvSecurityMgr& s) { return s.canManageClient(14, 2, 9); }, 0},
        {"other client group", [](EvSecurityMgr& s) { return s.canManageClientGroup(14, 2, 10); }, 0},
        {"32-bit id passed signed", [](EvSecurityMgr& s) { return s.canManageClient(14, 2, -1); }, 1},
        {"32-bit id passed unsigned", [](EvSecurityMgr& s) { return s.canManageClient(14, 2, 0xFFFFFFFFl); }, 1},
        {"wider id is refused", [](EvSecurityMgr& s) { return s.canManageClient(14, 2, 0x1FFFFFFFFl); }, 0},
        {"wider id is no client 5", [](EvSecurityMgr& s) { return s.canManageClient(10, 2, 0x100000005l); }, 0},
        {"wider user id", [](EvSecurityMgr& s) { return s.canManageClient(0x10000000Aul, 2, 5); }, 0},
        {"capability bit 7", [](EvSecurityMgr& s) { return s.userHasCapability(10, 7); }, 1},
        {"capability bit 6", [](EvSecurityMgr& s) { return s.userHasCapability(10, 6); }, 0},
    };
    for (const Case& c : cases) {
        EvSecurityCheck security(0);
        int allowed = c.check(security);
        EXPECT_EQ(allowed, c.expected) << c.what << ": " << security.getResponseString();
        // The text is empty exactly when the check allows, so a refusal without a reason fails the
        // test, and so does a reason left behind by a check that allowed.
        EXPECT_EQ(security.getResponseString().empty(), allowed == 1) << c.what;
    }
}

// Dave holds Array Management (permission 50) on array entry 40 and
// Administrative Management on entry 41; Carol's group manages the Halvorn.
TEST_F(EvSecurityMgrTest, StorageArrays) {
    std::string error;
    // Permission n is bit n of capabilities: 2 is bit 1, Administrative Management, and 1 << 50 is
    // Array Management. The shift is done on an int64_t because bit 50 does not fit in an int.
    ASSERT_EQ(dbExecute(nullptr,
                        "INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) "
                        "VALUES (13, ?1, 153, 40), (13, 2, 153, 41)",
                        {int64_t{1} << 50}, &error),
              0)
        << error;
    using Check = std::function<int(EvSecurityCheck&)>;
    // Neither right includes the other: user 13 manages entry 40 but does not administer it, and
    // the reverse holds for entry 41. User 12's right on the Halvorn reaches down to administer
    // the entries, yet gives no Array Management. Adding is decided on the Halvorn, so rights on
    // single entries do not count for it.
    struct Case {
        const char* what;
        Check check;
        int expected;
    } cases[] = {
        {"the administrator adds", [](EvSecurityCheck& s) { return s.canAddStorageArray(1, 2); }, 1},
        {"the Halvorn's managers add", [](EvSecurityCheck& s) { return s.canAddStorageArray(12, 2); }, 1},
        {"an entry's rights do not add", [](EvSecurityCheck& s) { return s.canAddStorageArray(13, 2); }, 0},
        {"Array Management on the entry", [](EvSecurityCheck& s) { return s.canManageStorageArray(13, 2, 40); }, 1},
        {"the same question by its other name", [](EvSecurityCheck& s) { return s.canManageArray(13, 2, 40); }, 1},
        {"not on another entry", [](EvSecurityCheck& s) { return s.canManageStorageArray(13, 2, 41); }, 0},
        {"administration of an entry", [](EvSecurityCheck& s) { return s.canAdminStorageArray(13, 2, 41); }, 1},
        {"Array Management is no administration", [](EvSecurityCheck& s) { return s.canAdminStorageArray(13, 2, 40); },
         0},
        {"the Halvorn's managers administer every entry",
         [](EvSecurityCheck& s) { return s.canAdminStorageArray(12, 2, 40); }, 1},
        {"managing the Halvorn is not Array Management", [](EvSecurityCheck& s) { return s.canManageArray(12, 2, 40); },
         0},
    };
    for (const Case& c : cases) {
        EvSecurityCheck security(0);
        EXPECT_EQ(c.check(security), c.expected) << c.what << ": " << security.getResponseString();
    }
    EvSecurityCheck security(0);
    // User 13 does hold a right on entry 41, only not this one, so the text has to name the right
    // that was asked for.
    EXPECT_EQ(security.canManageArray(13, 2, 41), 0);
    EXPECT_EQ(security.getResponseString(),
              "User [dave] does not have the right to [Array Management] on [Storage array [41]]");
}

TEST_F(EvSecurityMgrTest, RefusalsNameTheUserTheRightAndTheEntity) {
    // One object serves all three checks, so each refusal has to replace the text of the one
    // before.
    EvSecurityCheck security(0);
    // The entity is named down to the last level asked about, here client 6 and agent 33; the
    // levels passed as 0 are left out.
    EXPECT_EQ(security.canManageApplication(10, 2, 6, 33, 0, 0, 0), 0);
    EXPECT_EQ(security.getResponseString(),
              "User [alice] does not have the right to [Agent Management] on [Client [6] Agent [33]]");
    // This user's name consists of printf conversions. It has to come out as it stands, which it
    // would not if it were ever used as a format string.
    EXPECT_EQ(security.canManageRarazize(16, 2), 0);
    EXPECT_EQ(security.getResponseString(),
              "User [%s%n] does not have the right to [Administrative Management] on [Halvorn [2]]");
    // For a disabled user the text gives that as the reason and names neither right nor entity.
    EXPECT_EQ(security.canManageRarazize(11, 2), 0);
    EXPECT_EQ(security.getResponseString(), "User [bob] is disabled");
}

TEST_F(EvSecurityMgrTest, ADatabaseErrorDenies) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "DROP TABLE UMRoleAssociations", {}, &error), 0) << error;
    EvLogCapture capture;
    EvSecurityCheck security(0);
    // With the table in place this very check is allowed, so the 0 comes from the failed read. The
    // text says that the right could not be checked, not that the user lacks it.
    EXPECT_EQ(security.canManageClient(10, 2, 5), 0);
    EXPECT_NE(security.getResponseString().find("could not be checked"), std::string::npos);
    EXPECT_TRUE(capture.contains("failed while reading the role associations"));
    // The administrator needs no association.
    EXPECT_EQ(security.canManageClient(1, 2, 5), 1);
}

TEST_F(EvSecurityMgrTest, NoPasswordReachesTheLogOrTheText) {
    EvLogCapture capture;
    std::string error;
    // Dropping the table makes the check below fail while it reads, so the search covers what is
    // written about a database error, both in the log and in the answer.
    ASSERT_EQ(dbExecute(nullptr, "DROP TABLE UMUserGroupMembers", {}, &error), 0) << error;
    EvSecurityCheck security(0);
    EXPECT_EQ(security.canManageRarazize(10, 2), 0);
    EXPECT_EQ(security.getResponseString().find("secret"), std::string::npos);
    for (const auto& line : capture.lines()) EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
}

TEST_F(EvSecurityMgrTest, AManagerAliveThroughAHandlerKeepsTheHandlersWrites) {
    {
        // The checker is declared before the handler's transaction and so is destroyed after it.
        // Neither its second check nor its end may undo what the handler has committed.
        EvSecurityCheck security(0);
        ASSERT_EQ(security.canManageClient(10, 2, 5), 1);
        DBtran handler;
        ASSERT_EQ(handler.startTran(), 0) << handler.errorText();
        // The check before has left no transaction open. Otherwise the handler's would be nested,
        // and its commit would not be final.
        EXPECT_FALSE(handler.isNested());
        std::string error;
        ASSERT_EQ(dbExecute(&handler, "INSERT INTO UMGroups (id, name) VALUES (40, 'new')", {}, &error), 0) << error;
        ASSERT_EQ(security.canManageClient(10, 2, 5), 1);
        ASSERT_EQ(handler.commitTran(), 0) << handler.errorText();
    }
    // The rows are read after both objects are gone, so a rollback in either destructor would show
    // up as a missing row. The leading :: is needed because the new variable already hides the
    // function of the same name.
    std::vector<DbRow> rows = ::rows("SELECT name FROM UMGroups WHERE id = 40");
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(EvSecurityMgrTest, TheManagerTakesItsLocaleFromTheRequestValue) {
    // The locale sits in the bits from 48 up: 9 << 48 gives locale 9, and the number in the low
    // bits does not disturb it. The local Halvorn does not come from this value: the checker built
    // from 0 below reports 2 as well.
    EvSecurityMgr security(static_cast<long long>((9ull << 48) | 3125));
    EXPECT_EQ(security.getLocaleID(), 9);
    EXPECT_EQ(security.getLocalHalvornId(), 2);
    security.setLocaleID(4);
    EXPECT_EQ(security.getLocaleID(), 4);
    EvVisibilityCheck visibility(0);
    EXPECT_EQ(visibility.getLocalHalvornId(), 2);
}

TEST_F(EvSecurityMgrTest, PermissionsOnAnEntityPath) {
    struct Case {
        const char* what;
        int permission, user;
        // Five pairs of entity type and id, from the client (type 3) downwards. User 14's right
        // lies on backup set 40 (type 6), so a path that reaches it or goes on below it is
        // allowed, while one that names set 41 or stops at type 4 is not. A type of 0 ends the
        // path: in the last case client 6 after it is ignored, and client 5 decides.
        std::array<int, 10> pairs;
        bool expected;
    } cases[] = {
        {"on the backup set", 175, 14, {3, 20, 4, 1030, 5, 1, 6, 40, 0, 0}, true},
        {"below the backup set", 175, 14, {3, 20, 4, 1030, 5, 1, 6, 40, 7, 3}, true},
        {"another backup set", 175, 14, {3, 20, 4, 1030, 5, 1, 6, 41, 0, 0}, false},
        {"above the backup set", 175, 14, {3, 20, 4, 1030, 0, 0, 0, 0, 0, 0}, false},
        {"a permission the role lacks", 176, 14, {3, 20, 4, 1030, 5, 1, 6, 40, 0, 0}, false},
        {"the path ends at type 0", 2, 10, {3, 5, 0, 0, 3, 6, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        EvSecurityNew security(nullptr, 0);
        ASSERT_EQ(security.getErrorCode(), 0) << security.getErrorMessage();
        // Starts as the opposite of the expected answer, so a call that leaves it unwritten fails
        // the case.
        bool allowed = !c.expected;
        const auto& p = c.pairs;
        // The return value only tells whether the question could be answered. It is 0 for a
        // refusal too.
        EXPECT_EQ(security.hasPermissionForUserOnEntity(allowed, c.permission, c.user, p[0], p[1], p[2], p[3], p[4],
                                                        p[5], p[6], p[7], p[8], p[9]),
                  0)
            << c.what;
        EXPECT_EQ(allowed, c.expected) << c.what << ": " << security.getErrorMessage();
    }
    EvSecurityNew security(nullptr, 0);
    bool allowed = true;
    // An unknown entity type is an error and not a plain refusal, and it must still clear allowed,
    // which goes in as true.
    EXPECT_NE(security.hasPermissionForUserOnEntity(allowed, 175, 14, 99, 1, 0, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_FALSE(allowed);
    EXPECT_EQ(security.getUTF8ErrorMessage(), "Entity type [99] is not known");
}

TEST_F(EvSecurityMgrTest, ArrayManagementAndClientInstallation) {
    // Dave holds Array Management (permission 50) on array 41 through an association
    // of the array's own.
    sql("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, capabilities, entityType, "
        "objectId, ownerUserId) VALUES (13, 0, 0, 1125899906842624, 153, 41, 0)");
    // User 13's association was just written for array 41 alone, so 40 stays refused. User 12's
    // administrative role covers the whole Halvorn but does not include Array Management.
    struct Case {
        const char* what;
        unsigned long user;
        long array;
        int expected;
    } arrays[] = {
        {"administrator", 1, 40, 1},
        {"a Halvorn-wide administrative role is no Array Management", 12, 40, 0},
        {"an agent-management role", 10, 40, 0},
        {"the array's own association", 13, 41, 1},
        {"another array", 13, 40, 0},
    };
    for (const Case& c : arrays) {
        EvSecurityCheck security(0);
        EXPECT_EQ(security.canManageArray(c.user, 2, c.array), c.expected) << c.what;
        if (c.expected == 0) {
            EXPECT_NE(security.getResponseString().find("Array Management"), std::string::npos);
        }
    }
    // The install right is capability 7 on the Halvorn: Alice's installer role.
    const struct {
        // User 11 is disabled, and user 13 holds rights only on single entities, so both are
        // refused.
        int user;
        bool expected;
    } installers[] = {{1, true}, {10, true}, {13, false}, {11, false}};
    for (const auto& c : installers) {
        EvSecurityNew security(nullptr, 0);
        bool allowed = !c.expected;
        EXPECT_EQ(security.canManageInstallation(1, 1, allowed, c.user, 2, 0), 0);
        EXPECT_EQ(allowed, c.expected) << c.user << ": " << security.getErrorMessage();
    }
}

TEST_F(EvSecurityMgrTest, TheInstallClientRightOfAHalvorn) {
    // The right counts for the Halvorn it was given on: user 10 is allowed on 2 and refused on 3.
    // A right on one client does not widen to the Halvorn.
    struct Case {
        const char* what;
        int user, halvorn;
        bool expected;
    } cases[] = {
        {"administrator", 1, 2, true},     {"capability 7 on the Halvorn", 10, 2, true},
        {"another Halvorn", 10, 3, false}, {"a right on one client only", 13, 2, false},
        {"unknown user", 99, 2, false},
    };
    for (const Case& c : cases) {
        EvSecurityNew security(nullptr, 0);
        bool allowed = !c.expected;
        EXPECT_EQ(security.canManageInstallation(1, 1, allowed, c.user, c.halvorn, 0), 0) << c.what;
        EXPECT_EQ(allowed, c.expected) << c.what << ": " << security.getErrorMessage();
        // The call returns 0 whether it allows or refuses, so the reason for a refusal is found
        // only in the message, which stays empty when the answer is yes.
        EXPECT_EQ(security.getErrorMessage().empty(), c.expected) << c.what;
    }
}

TEST_F(EvSecurityMgrTest, BrowserSessionsAreValidUntilClosed) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 10, 0), (8, 10, 1)", {},
                        &error),
              0)
        << error;
    // Session 7 is open, 8 is closed and 9 has no row. The last two give the same 0, so a caller
    // cannot tell them apart.
    EXPECT_EQ(EvBrowserSession::isBrowserSessionValid(7), 1);
    EXPECT_EQ(EvBrowserSession::isBrowserSessionValid(8), 0);
    EXPECT_EQ(EvBrowserSession::isBrowserSessionValid(9), 0);
    ASSERT_EQ(dbExecute(nullptr, "DROP TABLE UMBrowserSessions", {}, &error), 0) << error;
    // This session was valid a moment ago. Once its table cannot be read the answer is no, so an
    // error never counts as a valid session and the earlier yes is not reused.
    EXPECT_EQ(EvBrowserSession::isBrowserSessionValid(7), 0);
}

}  // namespace ev_security_mgr_test
