// The subclient of an ad hoc backup or restore: a storage policy given to a
// named subclient, the client's on-demand subclient found, or made from its
// default file-system subclient when asked; all or nothing, and only for a
// user who may back up (or restore) the client.

#include "catalogue/messages/EntityCommit.h"
#include "platform/entity/EntityConstants.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <cstring>
#include <functional>

namespace on_demand_backup_set_test {

using Ids = std::vector<uint32_t>;

// Item ids as they stand in a reply. A successful answer carries the three in the order status,
// identity, storage policy; a failed one carries the status alone, so the tests compare the whole
// id list and not just the status.
constexpr uint32_t kStatus = 2051, kAppIdentity = 6996, kStoragePolicy = 2231;
constexpr uint32_t kGamma = 7, kUnixFileSystem = 29;

// Client gamma (7): a Unix file-system agent (29) whose default backup set 71
// holds its default subclient; client delta (8) has a NAS agent (13) only.
class OnDemandBackupSet : public SubclientEditFixture {
protected:
    // The base fixture goes first, because the rows below are added to what it sets up and the
    // tests mix its client and subclient with gamma and delta.
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedClient(7, "gamma");
        seedClient(8, "delta");
        seedAgent(7, 29);
        seedAgent(8, 13);
        seedBackupSet(71, "defaultBackupSet").status(8);
        seedBackupSet(81, "defaultBackupSet").status(8);
        seedSubclient(7, 29, 1, 71, "default").id(701).status(8).dataPolicy(3);
        seedSubclient(8, 13, 1, 81, "default").id(801).status(8).dataPolicy(3);
        sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (2, 'Operator', '11')");
        // Ties user 11 to the role for client 7 only. The refusal test relies on this row: the
        // same user gets through for a backup of gamma, but not for a restore of it or for another
        // client.
        sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (11, 2, 2, 7)");
    }

    // The first seven arguments travel in exactly this order as the body of the request; user and
    // session are passed beside it. An id of 0 means that nothing is named, and restore and create
    // are 0 or 1.
    Reply ask(uint32_t client, uint32_t type, uint32_t backupSet, uint32_t subclient, uint32_t policy, uint32_t restore,
              uint32_t create, uint32_t user = kAdmin, uint32_t session = kOpenSession) {
        return request("onMsgOnDemandBackupsetForClient", {client, type, backupSet, subclient, policy, restore, create},
                       user, session);
    }

    // Reads the identity item as 32-bit words in the byte order of the host; bytes beyond the last
    // full word are dropped. The tests expect six words: 2, client, agent type, 1, backup set,
    // subclient. The last three tests compare the raw text of the answer instead.
    static Ids identity(const Reply& reply) {
        const std::string& data = reply.item(kAppIdentity).data;
        Ids words(data.size() / 4);
        std::memcpy(words.data(), data.data(), words.size() * 4);
        return words;
    }
};

TEST_F(OnDemandBackupSet, StoragePolicyGoesToTheNamedSubclient) {
    // Policy 3 is sent with subclient 0, so it has no target. The request still succeeds, but the
    // agent and backup set it named come back as 0 in the identity, and the policy of docs stays
    // at 1.
    const Reply nothingNamed = ask(kClient, kFileSystem, kWeekly, 0, 3, 0, 0);
    ASSERT_TRUE(nothingNamed.ended());
    EXPECT_EQ(ids(nothingNamed), (Ids{kStatus, kAppIdentity, kStoragePolicy}));
    EXPECT_EQ(record(nothingNamed.item(kStatus)), std::make_pair(1u, std::string()));
    EXPECT_EQ(identity(nothingNamed), (Ids{2, kClient, 0, 1, 0, 0}));
    EXPECT_EQ(record(nothingNamed.item(kStoragePolicy)), std::make_pair(0u, std::string("Not Assigned")));
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE id = " + std::to_string(docs)), 1);

    const Reply assigned = ask(kClient, kFileSystem, kWeekly, docs, 3, 0, 0);
    EXPECT_EQ(record(assigned.item(kStatus)).first, 1u);
    EXPECT_EQ(identity(assigned), (Ids{2, kClient, kFileSystem, 1, kWeekly, docs}));
    // This item does not confirm the assignment: it still says 0 and "Not Assigned", although
    // policy 3 is in the row. Only the query below proves the write.
    EXPECT_EQ(record(assigned.item(kStoragePolicy)), std::make_pair(0u, std::string("Not Assigned")));
    // Folds both columns into one number: data policy 3 and log policy 3 give 3 * 10 + 3 = 33. Had
    // the log policy been left at 1, the result would be 31.
    EXPECT_EQ(
        number("SELECT dataArchGrpID * 10 + logArchGrpID FROM APP_Application WHERE id = " + std::to_string(docs)), 33);
}

TEST_F(OnDemandBackupSet, AFailureHalfWayWritesNothing) {
    // The log policy cannot be written: the data policy stays as it was.
    sql("CREATE TRIGGER refuseLogPolicy BEFORE UPDATE OF logArchGrpID ON APP_Application "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // RAISE(ABORT) undoes only the statement that hit the trigger and leaves the transaction open.
    // A data policy written by an earlier statement therefore goes back to 1 only if the whole
    // transaction is rolled back.
    const Reply assigned = ask(kClient, kFileSystem, kWeekly, docs, 3, 0, 0);
    EXPECT_EQ(record(assigned.item(kStatus)).first, 0u);
    EXPECT_EQ(ids(assigned), (Ids{kStatus}));
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE id = " + std::to_string(docs)), 1);

    // The new backup set cannot be marked: neither it nor its subclient stays.
    const long long backupSets = count("APP_BackupSetName"), subclients = count("APP_Application");
    // Refuses updates but not inserts, so the new row can go in and the failure comes at the later
    // step that marks it. The unchanged counts then show that rows already inserted are taken out
    // again.
    sql("CREATE TRIGGER refuseMark BEFORE UPDATE ON APP_BackupSetName BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const Reply created = ask(kGamma, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(record(created.item(kStatus)).first, 0u);
    EXPECT_EQ(count("APP_BackupSetName"), backupSets);
    EXPECT_EQ(count("APP_Application"), subclients);
}

// Whatever the steps did, a commit that fails answers the failure alone.
TEST_F(OnDemandBackupSet, ACommitThatFailsAnswersTheFailure) {
    const std::string failure = EvEvent().evPrintf(Msg::AdHocSubclientNotFound);
    const struct {
        const char* what;
        Ids request;
    } cases[] = {
        {"a storage policy for a named subclient", {kClient, kFileSystem, kWeekly, docs, 3, 0, 0}},
        {"the on-demand set made from the default subclient", {kGamma, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const long long backupSets = count("APP_BackupSetName"), subclients = count("APP_Application");
        Reply answered;
        {
            // The fault lives only as long as this block, so the checks below and the next case
            // run with commits working. The reply is declared outside the block to outlive it.
            const FailingCommit failing;
            answered =
                ask(c.request[0], c.request[1], c.request[2], c.request[3], c.request[4], c.request[5], c.request[6]);
        }
        EXPECT_EQ(ids(answered), (Ids{kStatus}));
        EXPECT_EQ(record(answered.item(kStatus)), std::make_pair(0u, failure));
        EXPECT_EQ(count("APP_BackupSetName"), backupSets);
        EXPECT_EQ(count("APP_Application"), subclients);
    }
    // Row counts cannot show a changed column, so the assignment case needs this look at the value
    // itself.
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE id = " + std::to_string(docs)), 1);
}

// A transaction that cannot start under a held database lock, or a named
// subclient that is not there, answers the failure alone and changes nothing.
TEST_F(OnDemandBackupSet, ARequestThatCannotBeginAnswersTheFailure) {
    const std::string failure = EvEvent().evPrintf(Msg::AdHocSubclientNotFound);
    struct Case {
        const char* what;
        Ids request;
        bool locked;
    };
    const Case cases[] = {
        {"a storage policy under a held lock", {kClient, kFileSystem, kWeekly, docs, 3, 0, 0}, true},
        {"the on-demand set under a held lock", {kGamma, 0, 0, 0, 0, 0, 1}, true},
        {"a storage policy for a subclient that is not there", {kClient, kFileSystem, kWeekly, 9999, 3, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A full snapshot catches changed values as well as added or removed rows, so one check
        // serves assignments and creations alike.
        const RowSnapshot before = RowSnapshot::take();
        const auto send = [&] {
            return ask(c.request[0], c.request[1], c.request[2], c.request[3], c.request[4], c.request[5],
                       c.request[6]);
        };
        // Only the locked cases go through the fault. The unknown subclient is sent plainly, so
        // its failure comes from the missing id and not from the database.
        const Reply answered = c.locked ? underFault(WriteFault::heldLock(), dbPath(), send) : send();
        EXPECT_EQ(ids(answered), (Ids{kStatus}));
        EXPECT_EQ(record(answered.item(kStatus)), std::make_pair(0u, failure));
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
}

TEST_F(OnDemandBackupSet, DefaultSubclientMakesTheOnDemandSetWhenAsked) {
    // With create at 0, a missing on-demand subclient is no failure: the status is 1, the agent,
    // backup set and subclient are 0, and no set is made.
    const Reply notAsked = ask(kGamma, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(record(notAsked.item(kStatus)).first, 1u);
    EXPECT_EQ(identity(notAsked), (Ids{2, kGamma, 0, 1, 0, 0}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetName WHERE name = 'EZBackupSet'"), 0);

    const Reply created = ask(kGamma, 0, 0, 0, 0, 0, 1);
    ASSERT_EQ(record(created.item(kStatus)).first, 1u);
    const Ids made = identity(created);
    // Stops the test here on a short identity, since the lines below index words 2, 4 and 5
    // without a check.
    ASSERT_EQ(made.size(), 6u);
    // The request gave agent type 0; the answer names the agent under which the subclient was
    // made.
    EXPECT_EQ(made[2], kUnixFileSystem);
    EXPECT_EQ(number("SELECT backupSet FROM APP_Application WHERE id = " + std::to_string(made[5])), made[4]);
    // Masks the status down to the bit that marks an on-demand set, so other bits in the column do
    // not matter.
    EXPECT_EQ(
        column("SELECT name || ' ' || (status & 64) FROM APP_BackupSetName WHERE id = " + std::to_string(made[4])),
        (std::vector<std::string>{"EZBackupSet 64"}));
    // Reads the marks back through the entity classes too, which must agree with the rows. Both
    // flags start as false, so a getter that leaves its argument alone fails the test.
    BackupSet backupSet(made[4]);
    ASSERT_EQ(backupSet.lookup(), 0);
    bool ezBackupSet = false;
    backupSet.isEZBackupset(ezBackupSet);
    EXPECT_TRUE(ezBackupSet);
    Subclient subclient(made[5]);
    ASSERT_EQ(subclient.lookup(), 0);
    bool hidden = false;
    subclient.isHidden(hidden);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(record(created.item(kStoragePolicy)), std::make_pair(0u, std::string("Not Assigned")));

    // Found from then on, with its storage policy: 1 answers as none.
    for (const auto& [policy, name] : {std::make_pair(1u, "Not Assigned"), std::make_pair(3u, "Gold Policy")}) {
        // Writes the policy straight into the row, so the next answer can only have it from there.
        // Policy 1 must come back as 0 with "Not Assigned", policy 3 as 3 with its name.
        sql("UPDATE APP_Application SET dataArchGrpID = ?1 WHERE id = ?2", {policy, made[5]});
        const Reply found = ask(kGamma, 0, 0, 0, 0, 0, 1);
        EXPECT_EQ(identity(found), made);
        EXPECT_EQ(record(found.item(kStoragePolicy)), std::make_pair(policy == 1 ? 0u : policy, std::string(name)));
    }
    // Three requests with create at 1 have been sent by now; the second and third must have found
    // the set of the first.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetName WHERE name = 'EZBackupSet'"), 1);
}

TEST_F(OnDemandBackupSet, RefusalsAndClientsWithoutFileSystemAgent) {
    EvEvent event;
    // Delta has a default subclient, 801, but under the NAS agent. That does not serve as a
    // source, so even with create at 1 the answer is the not-found failure.
    const Reply nas = ask(8, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(record(nas.item(kStatus)), std::make_pair(0u, event.evPrintf(Msg::AdHocSubclientNotFound)));
    EXPECT_EQ(ids(nas), (Ids{kStatus}));

    // Bob may back up gamma, not restore it, nor anything of alpha.
    EXPECT_EQ(record(ask(kGamma, 0, 0, 0, 0, 0, 0, 11).item(kStatus)).first, 1u);
    for (const auto& [client, restore] : {std::make_pair(kGamma, 1u), std::make_pair(kClient, 0u)}) {
        // Sent with create at 1, so that the count after the loop proves a refused request makes
        // no set.
        const Reply refused = ask(client, 0, 0, 0, 0, restore, 1, 11);
        const auto [status, text] = record(refused.item(kStatus));
        EXPECT_EQ(status, 0u);
        EXPECT_FALSE(text.empty());
        // Each refusal leaves exactly one alert for its client: 3002 when a restore was refused,
        // 3001 when a backup was.
        EXPECT_EQ(number("SELECT COUNT(*) FROM EvAlerts WHERE alertId = " + std::to_string(restore ? 3002 : 3001) +
                         " AND clientId = " + std::to_string(client)),
                  1);
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetName WHERE name = 'EZBackupSet'"), 0);
    // The user is the administrator, so it is the closed session that counts here: the reply is
    // empty, without even a status item.
    EXPECT_TRUE(ask(kGamma, 0, 0, 0, 0, 0, 1, kAdmin, kClosedSession).empty());
}

// A policy for a subclient the server does not hold, and an on-demand
// subclient to make at the server's subclient limit: each answers its
// failure text and keeps nothing.
TEST_F(OnDemandBackupSet, FailuresAnswerTheirTextAndKeepNothing) {
    const struct {
        const char* what;
        // Held as a function so that the request goes out only when the loop calls it, after the
        // limit is set and the snapshot taken.
        std::function<Reply()> ask;
        std::string expected;
    } cases[] = {
        {"a policy for an unknown subclient", [&] { return ask(kClient, kFileSystem, kWeekly, 9999, 3, 0, 0); },
         R"(answer: legacy, result 0
items type 1151 request 0x29
  2051 Status: \x00\x00\x00\x00The subclient for the ad hoc backup or restore could not be found or created.
end type 1151 request 0x29
rows: none
records: none
log:
error onMsgOnDemandBackupsetForClient: Failed to get ApplicationId
)"},
        {"an on-demand subclient at the limit", [&] { return ask(kGamma, 0, 0, 0, 0, 0, 1); },
         R"(answer: legacy, result 0
items type 1151 request 0x29
  2051 Status: \x00\x00\x00\x00Maximum number of subclients for this Rarazize has been reached.
end type 1151 request 0x29
rows: none
records: none
log:
error onMsgOnDemandBackupsetForClient: Maximum number of subClients for this Rarazize has been reached.
)"},
    };
    // A limit of 0 is reached whatever the number of subclients. It holds for both cases, yet the
    // first keeps its own text, because it makes no subclient. Setting it before the snapshots
    // keeps it out of the compared rows.
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(0), 0);
    for (const auto& c : cases) {
        const RowSnapshot before = RowSnapshot::take();
        // Kept as a statement of its own: the order in which arguments are evaluated is
        // unspecified, so inside the call below the second snapshot could be taken before the
        // request.
        const Reply reply = c.ask();
        EXPECT_EQ(outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take())), c.expected)
            << c.what;
    }
}

// A backup set of the on-demand name that is not marked yet is taken as it
// is: marked, and answered with its own subclient; no second one is made.
TEST_F(OnDemandBackupSet, AnUnmarkedSetOfTheOnDemandNameIsTakenAndMarked) {
    // Seeded without a status, so it starts at 0 and the expected rows show it going to 64. A
    // changed row is listed twice, old with a minus and new with a plus.
    seedBackupSet(72, "EZBackupSet");
    seedSubclient(7, 29, 1, 72, "default").id(702);
    const RowSnapshot before = RowSnapshot::take();
    const Reply reply = ask(kGamma, 0, 0, 0, 0, 0, 1);
    // In the identity bytes 1D is agent 29, H is 0x48 or backup set 72, and BE 02 is 0x02BE or
    // subclient 702. No APP_Application row is listed, so 702 was reused and only gained
    // properties.
    EXPECT_EQ(outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 0
items type 1151 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  6996 AppIdentity: \x02\x00\x00\x00\x07\x00\x00\x00\x1D\x00\x00\x00\x01\x00\x00\x00H\x00\x00\x00\xBE\x02\x00\x00
  2231 StoragePolicy: \x00\x00\x00\x00Not Assigned
end type 1151 request 0x29
rows:
- APP_BackupSetName id=72 name=EZBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=72 name=EZBackupSet refTime=0 modified=<time> status=64 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=72 attrName=EZBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=702 attrName=NewIndexCycle attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=702 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)");
}

// An on-demand subclient whose backup set cannot be written, below the
// limit: the failure's text, and nothing kept.
TEST_F(OnDemandBackupSet, AnOnDemandSubclientThatCannotBeMadeAnswersItsFailure) {
    // Refuses the insert itself, so creation fails before there is a set to mark. The subclient
    // limit is left alone, which is why the general text is expected and not the one about the
    // maximum. The 19 in the log is SQLite's constraint error, which RAISE(ABORT) produces.
    sql("CREATE TRIGGER refuseSet BEFORE INSERT ON APP_BackupSetName BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const RowSnapshot before = RowSnapshot::take();
    const Reply reply = ask(kGamma, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 0
items type 1151 request 0x29
  2051 Status: \x00\x00\x00\x00The subclient for the ad hoc backup or restore could not be found or created.
end type 1151 request 0x29
rows: none
records: none
log:
error onMsgOnDemandBackupsetForClient: Failed to create ApplicationId; error [19]
)");
}

}  // namespace on_demand_backup_set_test
