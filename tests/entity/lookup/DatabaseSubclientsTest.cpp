// The database-agent parts of the subclient lookup: Oracle (a plain and a
// container instance, RAC), SAP HANA, Db2 and Informix subclients on the
// browse Halvorn, read back item by item.

#include "platform/entity/OracleRACDBProperty.h"
#include "platform/entity/classes/ContentRecords.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WantedItem.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace database_subclients_test {

using Want = WantedItem;

// The expected bytes of a 32-bit item. They compare equal to the raw data of a reply item, so
// u32(2052) stands for the four bytes \x04\x08\x00\x00 that the dumps below show under 2052, low
// byte first. The result is a plain string, so a record of two numbers is written as a sum: u32(8)
// + u32(1) is eight bytes.
std::string u32(uint32_t value) { return wantU32(value); }
// The expected bytes of a 64-bit item, which here is the flag word 9055. The width matters as much
// as the value: the comparison is byte by byte, so a flag word written with u32 would never match,
// not even for zero.
std::string u64(uint64_t value) { return wantU64(value); }
// The expected bytes of a record made of a number and a text: four bytes of number, then the text
// with no length before it and no NUL after it. rec(1, "USERS") is what the dumps show as
// \x01\x00\x00\x00USERS. With an empty text only the four bytes are left, which is why a dump
// prints rec(1, "") as a bare number.
std::string rec(uint32_t number, const std::string& text) { return wantRecord(number, text); }

// Oracle 22 and SAP HANA 135, Db2 37 and Informix 3 on alpha (5, a Windows
// client); Oracle on beta (6, a Unix client) with a container instance.
//   301 orcl/default   table space USERS with data file users01.dbf, policy 1
//   302 cdb/default    pluggable database SALES and its table space DATA, policy 7 "spOne"
//   304 hana/default   305 db2/default (policy 1 "spFirst")   306 ifx/default (spaces rootdbs, tmpdbs)
class DatabaseSubclients : public BrowseFixture {
protected:
    // googletest runs this before each test, so a test starts from the same rows and may overwrite
    // properties freely. The ids chosen here are repeated as bare numbers in the requests and
    // expectations below, and in the texts compared whole. Changing an id, a name or a status here
    // changes those expectations too, and an additional subclient in one of these backup sets
    // would add a block to its reply.
    void SetUp() override {
        // The base fixture has to come first: the clients 5 and 6 that the agents below hang on
        // are not created here, and the subclients 1 to 4 it brings stay in place. The RAC test
        // uses one of them, subclient 1.
        BrowseFixture::SetUp();
        // A client refers to one of these rows through APP_Client.simOperatingSystemId. The kind
        // of system decides how an Oracle data file is joined to its table space: with a backslash
        // on alpha, with nothing between them on beta. The test of an unknown system points client
        // 5 at id 77, which is not added here.
        sql("INSERT INTO SimOperatingSystem (id, name, release, type) VALUES (1, 'Windows Server', '2019', "
            "'Windows'), (2, 'Linux', '5', 'Unix')");
        // The agent names reach the replies: the summary XML at the head of a list carries
        // agent="DB2" or agent="SAP HANA". Renaming a type here therefore changes the first item
        // of the whole texts in EachReadFailingInTurn, though none of the settings.
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle'), "
            "(135, 'SAP HANA', 'SAP HANA'), (37, 'DB2', 'DB2'), (3, 'Informix', 'Informix')");
        // The first argument is the client, the second the agent type. Type 22 is seeded on both
        // clients so that one lookup can be run against two kinds of client and two kinds of
        // instance; the other types exist on client 5 alone.
        seedAgent(5, 22);
        seedAgent(5, 135);
        seedAgent(5, 37);
        seedAgent(5, 3);
        seedAgent(6, 22);
        // Instance, backup set and subclient are numbered in step: 61, 71 and 301 belong together,
        // as do 62, 72 and 302. A request has to name a matching instance and backup set, so take
        // the ids from one such row when adding a test.
        seedInstance(61, "orcl");
        seedInstance(62, "cdb");
        seedInstance(64, "hana");
        seedInstance(65, "db2inst");
        seedInstance(66, "ifx");
        // The status 8 is given to both the backup sets and their default subclients. Compare the
        // two PostgreSQL subclients in the last test: 404, seeded with 8, answers item 8519 with
        // 1, and 405, seeded without a status, answers it with 0.
        seedBackupSet(71, "default").status(8);
        seedBackupSet(72, "default").status(8);
        seedBackupSet(74, "default").status(8);
        seedBackupSet(75, "default").status(8);
        seedBackupSet(76, "default").status(8);
        // Two policies are needed because policy 1 is treated differently by agent. The Oracle and
        // Sybase IQ blocks send number 1 with the text "Not Assigned", while the Db2 block sends
        // the name spFirst. Policy 7 is sent with its name by both lookups that meet it here,
        // Oracle and Informix.
        seedStoragePolicy(1, "spFirst");
        seedStoragePolicy(7, "spOne");
        // The arguments are client, agent type, instance, backup set and name. Subclients 301 and
        // 305 take policy 1, 302 and 306 take policy 7, and 304 is left without a policy so that
        // its block shows number 0 with "Not Assigned".
        seedSubclient(5, 22, 61, 71, "default").id(301).status(8).dataPolicy(1);
        seedSubclient(6, 22, 62, 72, "default").id(302).status(8).dataPolicy(7);
        seedSubclient(5, 135, 64, 74, "default").id(304).status(8);
        seedSubclient(5, 37, 65, 75, "default").id(305).status(8).dataPolicy(1);
        seedSubclient(5, 3, 66, 76, "default").id(306).status(8).dataPolicy(7);
        // The pluggable database 5 owns table space 3 below through pdbId, which is how DATA comes
        // to be sent as SALES:DATA. A table space with pdbId 0 belongs to no pluggable database
        // and is sent under its own name alone.
        sql("INSERT INTO OraclePluggableDBs (pdbId, name) VALUES (5, 'SALES')");
        // OLD is the negative case: it is attached to subclient 301 further down just as USERS is,
        // and only its deleteFlag of 1 keeps it out of the reply. The spaces 20 and 21 are for
        // Informix, whose lookup reads the same tables.
        sql("INSERT INTO OracleTableSpaces (id, name, pdbId, deleteFlag) VALUES (1, 'USERS', 0, 0), "
            "(3, 'DATA', 5, 0), (4, 'OLD', 0, 1), (20, 'rootdbs', 0, 0), (21, 'tmpdbs', 0, 0)");
        // A data file carries its instance but not its table space. The link to the table space is
        // the parentId of the OracleObjects row with the same id, so file 11 hangs under USERS and
        // file 12 under DATA.
        sql("INSERT INTO OracleDataFiles (id, instId, name, deleteFlag) VALUES (11, 61, 'users01.dbf', 0), "
            "(12, 62, 'data01.dbf', 0)");
        // This table ties the pieces together. Rows of type 5 name table spaces, rows of type 1
        // name data files whose parentId is the table space: (11, 1, 61, 301, 1) puts file 11
        // under space 1 for subclient 301. The last row gives tmpdbs to instance 66 with subclient
        // 0, so it belongs to the instance but must not appear in the content of 306.
        sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (1, 0, 61, 301, 5), "
            "(4, 0, 61, 301, 5), (11, 1, 61, 301, 1), (3, 0, 62, 302, 5), (12, 3, 62, 302, 1), "
            "(20, 0, 66, 306, 5), (21, 0, 66, 0, 5)");
        // Content of the container subclient as it was chosen. The row with an empty table space
        // stands for the pluggable database itself and is sent as SALES; the row with both names
        // is sent as SALES:DATA.
        sql("INSERT INTO APP_OraSubclientContent (subclientId, pdbName, tableSpaceName) VALUES (302, 'SALES', ''), "
            "(302, 'SALES', 'DATA')");
        // A second set of agents, all on client 5, for the tests of Sybase, Sybase IQ, MySQL and
        // PostgreSQL. Agent type 5 and client 5 are different things that share a number, so in a
        // request such as {0, 0, 5, 5, 91, 81, ...} the first 5 is the client and the second is
        // Sybase.
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (5, 'Sybase', 'Sybase'), "
            "(126, 'Sybase IQ', 'Sybase IQ'), (104, 'MySQL', 'MySQL'), (125, 'PostgreSQL', 'PostgreSQL')");
        seedAgent(5, 5);
        seedAgent(5, 126);
        seedAgent(5, 104);
        seedAgent(5, 125);
        // The numbering changes here: instances 91 to 94 go with backup sets 81 to 84 and
        // subclients 401 to 404, not with sets of the same last two digits.
        seedInstance(91, "syb");
        seedInstance(92, "iq");
        seedInstance(93, "mysql");
        seedInstance(94, "pg");
        seedBackupSet(81, "default").status(8);
        seedBackupSet(82, "default").status(8);
        seedBackupSet(83, "default").status(8);
        seedBackupSet(84, "default").status(8);
        // The ids from 401 on do not fit in one byte, and the dumps show it: 401 is 0x191, sent as
        // \x91\x01\x00\x00 at the head of item 2013, whereas 301 is 0x12D and prints as "-\x01",
        // because 0x2D is a printable dash.
        seedSubclient(5, 5, 91, 81, "default").id(401).status(8);
        seedSubclient(5, 126, 92, 82, "default").id(402).status(8).dataPolicy(1);
        seedSubclient(5, 104, 93, 83, "default").id(403).status(8);
        seedSubclient(5, 125, 94, 84, "default").id(404).status(8);
        // The one backup set with two subclients. 405 shares set 84 with 404 and has neither
        // status 8 nor a policy, so a PostgreSQL list holds two blocks. Helpers that read a reply
        // to its end see both, which the PostgreSQL test relies on.
        seedSubclient(5, 125, 94, 84, "logs").id(405);
        // This property makes instance 62 a container; without it the lookup would have no reason
        // to treat 302 differently from 301. A failed ASSERT in SetUp makes googletest skip the
        // test body, so no test runs against a half-built world.
        Instance container(62);
        ASSERT_EQ(container.setProperty(ApplProperty("CDB Instance", ApplProperty::kText, "1", 0)), 0);
    }

    // Stores one setting as text, whatever kind of value the lookup expects of it. That is what
    // lets the failure tests put "x" or "not a number" under a numeric setting. Setting a name
    // again replaces its value, so loops can walk through values on one subclient. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    static void property(unsigned long subclient, const std::string& name, const std::string& value) {
        Subclient entity(subclient);
        ASSERT_EQ(entity.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }

    // The agent items of the subclient's block: those after the common items, which end with 9791.
    std::vector<Want> agentItems(uint32_t client, uint32_t type, uint32_t instance, uint32_t backupSet) {
        // The third to sixth numbers of the request are the client, agent type, instance and
        // backup set. The reply covers the whole backup set rather than one subclient, so there is
        // no subclient argument to pass.
        Reply reply = request("onMsgGetSubClients", {0, 0, client, type, instance, backupSet, 0, 0, 0, 0}, kAdmin,
                              kOpenSession, kProperties);
        std::vector<Want> out;
        // The flag is set once and never cleared. For a backup set with one subclient the result
        // is exactly its agent items. For set 84 it also holds the complete second block, common
        // items included, since only the first 9791 is waited for.
        bool agent = false;
        for (const ReplyItem& item : reply.items()) {
            // The test of the flag comes before it is raised in the next line, so the item 9791
            // itself is left out and the result begins with the item after it, such as 2017 or
            // 2014.
            if (agent) out.push_back({item.id, item.data});
            if (item.id == 9791) agent = true;
        }
        return out;
    }

    // Keeps the order and the repeats, so comparing the result with a list of ids checks that
    // nothing is missing, added, doubled or moved, without fixing the values.
    static std::vector<uint32_t> idsOf(const std::vector<Want>& items) {
        std::vector<uint32_t> out;
        for (const Want& item : items) out.push_back(item.id);
        return out;
    }

    // Only tells whether the id occurs. Used on an empty list it is false, so a check that
    // something is absent needs another check beside it that the block was read at all.
    static bool has(const std::vector<Want>& items, uint32_t id) {
        return std::any_of(items.begin(), items.end(), [&](const Want& item) { return item.id == id; });
    }

    // An absent item gives the pair 0 and "missing", which equals no expected item here, so the
    // comparison fails with a readable text where following the end iterator would be undefined.
    // When an id occurs several times only the first is returned, as with 2017; for two blocks in
    // one reply that is the one of the first subclient.
    static Want first(const std::vector<Want>& items, uint32_t id) {
        auto found = std::find_if(items.begin(), items.end(), [&](const Want& item) { return item.id == id; });
        return found == items.end() ? Want{0, "missing"} : *found;
    }

    // The items from the first `from` up to and with the first `to`.
    static std::vector<Want> between(const std::vector<Want>& items, uint32_t from, uint32_t to) {
        // Both ends are included. An item with the id `to` that stands before the first `from` is
        // passed over, because collecting has not begun. Without any `from` the result is empty,
        // and without a later `to` it runs to the end of the list, so a missing end mark shows up
        // as surplus items in the comparison.
        std::vector<Want> out;
        bool in = false;
        for (const Want& item : items) {
            in = in || item.id == from;
            if (!in) continue;
            out.push_back(item);
            if (item.id == to) break;
        }
        return out;
    }
};

// The option items of an Oracle block in the order they are sent, which is not the order of their
// numbers: 10024 precedes 10023, and 6614 stands among the last. The flag word 9055 follows
// directly but is left out, so that users append it themselves. SAP HANA sends this same sequence
// less four ids, so a new option here must be checked for that agent as well.
const std::vector<uint32_t> kOracleOptions = {10047, 10025, 10026, 10027, 10617, 10192, 10193, 10030, 10031, 10032,
                                              10033, 10034, 10609, 10611, 10050, 10165, 10189, 10179, 10180, 10196,
                                              10197, 10181, 10182, 10183, 10184, 10185, 10186, 10024, 10023, 10028,
                                              10029, 10035, 10036, 10037, 10044, 10191, 6614,  10618, 10619, 10620};

// Reads both Oracle instances and compares first what differs between them, the content and the
// policy, then in one loop what must be the same for both, the options and the end of the block.
TEST_F(DatabaseSubclients, OracleContentByInstanceAndClient) {
    // A plain instance on a Windows client: its table space, then the data
    // file behind a backslash; a deleted table space is left out.
    const std::vector<Want> plain = agentItems(5, 22, 61, 71);
    // The range runs from the first content item to the post-backup command, so a surplus content
    // item would show. Table space OLD would appear after USERS if its delete flag were ignored.
    // Number 1 goes with "Not Assigned" although policy 1 exists and has a name; the empty records
    // at the end are commands that were never set.
    EXPECT_EQ(between(plain, 2017, 2393), (std::vector<Want>{{2017, rec(1, "USERS")},
                                                             {2017, rec(1, "USERS\\users01.dbf")},
                                                             {2014, rec(1, "Not Assigned")},
                                                             {2392, rec(1, "")},
                                                             {2393, rec(1, "")}}));
    // A container instance on a Unix client: the pluggable database first,
    // its table space named after it, the data file joined without a separator.
    const std::vector<Want> container = agentItems(6, 22, 62, 72);
    // Three levels in order: the database SALES, its table space as SALES:DATA, and the file as
    // SALES:DATA followed at once by data01.dbf. The missing separator is what is sent for this
    // client and must be kept as it is; the policy 7 is named.
    EXPECT_EQ(between(container, 2017, 2014), (std::vector<Want>{{2017, rec(1, "SALES")},
                                                                 {2017, rec(1, "SALES:DATA")},
                                                                 {2017, rec(1, "SALES:DATAdata01.dbf")},
                                                                 {2014, rec(7, "spOne")}}));
    // The container block must carry the same options as the plain one, so the checks below run
    // over both lists.
    for (const auto* items : {&plain, &container}) {
        // A fatal check, because back() further down is undefined on an empty vector.
        ASSERT_FALSE(items->empty());
        // Cutting from 10047 to 9055 and comparing the ids whole means an option that is inserted,
        // dropped or moved fails here, whichever instance it happens on.
        std::vector<uint32_t> options = idsOf(between(*items, 10047, 9055));
        std::vector<uint32_t> want = kOracleOptions;
        want.push_back(9055);
        EXPECT_EQ(options, want);
        // 2386 is the pre-command item that the next option test gets by storing "PreCommand:4".
        // Nothing is stored here, so the item is left out altogether; it is not sent empty as 2392
        // is.
        EXPECT_FALSE(has(*items, 2386));
        const std::vector<uint32_t> ids = idsOf(*items);
        // Counted over the whole agent part, beyond the range compared above, so that a second
        // 10050 sent after the flag word is noticed too.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 10050), 1);
        // A block that was read to its end closes with 2052 carrying its own number. The failure
        // tests lean on this: a lookup that stops early leaves the item out.
        EXPECT_EQ(items->back(), (Want{2052, u32(2052)}));
        EXPECT_FALSE(has(*items, 16085));  // no subclient type stored
    }
}

// A content list of an Oracle subclient that cannot be read is logged and
// sends none; the lists beside it and the settings after it go out. Read
// whole against the block as sent.
TEST_F(DatabaseSubclients, OracleContentListsThatCannotBeRead) {
    // Each case names a table to hide and the lines by which the reply then differs. Lines with a
    // minus are gone, lines with a plus are new, and "(1 more)" stands for one further lost line.
    // Without OracleTableSpaces both queries fail, since the one for data files reads that table
    // too. Without OraclePluggableDBs the entry SALES remains and only the table space and file
    // below it go.
    const struct {
        const char* what;
        const char* table;
        uint32_t client, instance, backupSet;
        const char* changed;
    } cases[] = {
        {"the data files", "OracleDataFiles", 5, 61, 71, R"(-   2017 Filter: \x01\x00\x00\x00USERS\\users01.dbf
+ log:
+ error EvAppMgr::lookupOracleSubClients: Error opening csgetoracledatafiles cursor no such table: OracleDataFiles
)"},
        {"the table spaces and so the data files", "OracleTableSpaces", 5, 61, 71,
         R"(-   2017 Filter: \x01\x00\x00\x00USERS
- (1 more)
+ log:
+ error EvAppMgr::lookupOracleSubClients: Error opening csgetoracletablespaces cursor no such table: OracleTableSpaces
+ error EvAppMgr::lookupOracleSubClients: Error opening csgetoracledatafiles cursor no such table: OracleTableSpaces
)"},
        {"the pluggable databases of a container", "OraclePluggableDBs", 6, 62, 72,
         R"(-   2017 Filter: \x01\x00\x00\x00SALES:DATA
- (1 more)
+ log:
+ error EvAppMgr::lookupOracleSubClients: Error opening csgetoracletablespaces cursor no such table: OraclePluggableDBs
+ error EvAppMgr::lookupOracleSubClients: Error opening csgetoracledatafiles cursor no such table: OraclePluggableDBs
)"},
    };
    // The request is handed this socket, and the outcome text is then built from it together with
    // the reply, so both must refer to the same object.
    CBaseSecureSocket secure;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the request once and turns the outcome into text. It is called twice for a case,
        // before and after the change, so that the two texts differ only by what the change did.
        const auto outcome = [&] {
            // Taken before the request. The text compares the rows with this state, so a snapshot
            // taken afterwards could not show a row the lookup had changed.
            const RowSnapshot before = RowSnapshot::take();
            const Reply reply =
                request("onMsgGetSubClients", {0, 0, c.client, 22, c.instance, c.backupSet, 0, 0, 0, 0}, kAdmin,
                        kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &secure; });
            return pageOutcomeText(lastResult, reply, secure, before);
        };
        // The reference comes from the same request in the same test, while the table is still
        // readable. The expected text therefore holds only the difference and need not repeat the
        // whole block.
        const std::string whole = outcome();
        // Renaming keeps the rows, so the table can be brought back for the next case, and a query
        // that uses the old name fails with "no such table", the text seen in the expected log
        // lines.
        sql(std::string("ALTER TABLE ") + c.table + " RENAME TO Unread");
        const std::string changed = linesChanged(whole, outcome());
        // Undone before the check. The cases share one database, and the second and third would
        // otherwise run with an earlier table still hidden and log errors of their own.
        sql(std::string("ALTER TABLE Unread RENAME TO ") + c.table);
        EXPECT_EQ(changed, c.changed);
    }
}

// A client whose operating system is not known is logged once by each
// lookup that asks for the proxy group its snapshot copy would use; the
// block goes out as it is.
TEST_F(DatabaseSubclients, AClientOfNoKnownOperatingSystemIsLogged) {
    // The three expected texts contain added log lines only. No line with a minus means that the
    // reply itself is the same as with a known system; for Oracle that includes the data file,
    // which is still joined to USERS by a backslash.
    const struct {
        const char* what;
        uint32_t type, instance, backupSet;
        const char* changed;
    } cases[] = {
        {"Oracle", 22, 61, 71, R"(+ log:
+ error EvAppMgr::lookupSubClients: Failed to retrieve OSType for client[5]. Error[524289]. Hence passing appTypeGroup[0] for eligible proxy clients.
)"},
        {"SAP HANA", 135, 64, 74, R"(+ log:
+ error EvAppMgr::lookupSubClients: Failed to retrieve OSType for client[5]. Error[524289]. Hence passing appTypeGroup[0] for eligible proxy clients.
)"},
        {"Db2", 37, 65, 75, R"(+ log:
+ error EvAppMgr::lookupSubClients: Failed to retrieve OSType for client[5]. Error[524289]. Hence passing appTypeGroup[0] for eligible proxy clients.
)"},
    };
    CBaseSecureSocket secure;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The client is fixed at 5 in this request, since the change below touches that client's
        // row and no other. Apart from that the two outcomes are taken as in the test before.
        const auto outcome = [&] {
            const RowSnapshot before = RowSnapshot::take();
            const Reply reply =
                request("onMsgGetSubClients", {0, 0, 5, c.type, c.instance, c.backupSet, 0, 0, 0, 0}, kAdmin,
                        kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &secure; });
            return pageOutcomeText(lastResult, reply, secure, before);
        };
        const std::string whole = outcome();
        // Saves the rows after the reference was read and before the update, so restore() brings
        // back exactly the state the reference was made from.
        const SavedRows world;
        // An id without a row among the operating systems added in SetUp. The client itself stays
        // valid; only the step from the client to its system fails, which is the error the log
        // line reports.
        sql("UPDATE APP_Client SET simOperatingSystemId = 77 WHERE id = 5");
        const std::string changed = linesChanged(whole, outcome());
        // Restored inside the loop because all three cases read client 5: a later case would
        // otherwise take its reference with the system already unknown, and the difference would
        // come out empty.
        world.restore();
        EXPECT_EQ(changed, c.changed);
    }
}

// Stores a group of settings once and then varies only the kind of subclient. The settings must
// come out the same in every round, while the tail of the block, from the log destinations to the
// end, changes with the kind.
TEST_F(DatabaseSubclients, OracleOptionsFlagWordAndArchiveConfiguration) {
    // The number after the colon tells the commands of one subclient apart. The pair with 4 is
    // sent as 2386 and 2387; the PostgreSQL test stores a command with 8 and finds it under 9769.
    property(301, "PreCommand:4", "presnap.sh");
    property(301, "PostCommand:4", "postsnap.sh");
    property(301, "UseSQLConnect", "1");
    property(301, "UseDeleteArchiveLogDests", "1");
    property(301, "ArchPerBfs", "3");
    property(301, "Tag", "nightly");
    property(301, "IgnoreLogDest", "1");
    property(301, "OnlineFull", "1");
    property(301, "PrePostOption", "2");
    property(301, "UseMultipleStreamsWithinDrive", "1");
    // One property holds both destinations, separated by a line break. The reply sends an item
    // 10607 for each part, in the stored order.
    property(301, "BackupArchiveLogDests", "/arch/one\n/arch/two");
    // A round stores `type` and `document` and expects `tail` between the log destinations and the
    // end mark.
    struct Case {
        const char* type;
        const char* document;
        std::vector<Want> tail;
    };
    // A kind that is not a number, "archive", is sent as 0 and does not end the block. For kind 0
    // neither the options nor the document is sent, though both are stored. Kind 2 sends both, and
    // an empty document then goes out as a single NUL byte, not as an item without data, hence the
    // string of length one.
    const Case cases[] = {
        {"0", "<a/>", {{16085, u32(0)}}},
        {"archive", "<a/>", {{16085, u32(0)}}},
        {"2", "", {{16085, u32(2)}, {16086, "options"}, {9002, std::string(1, '\0')}}},
        {"2", "<doc/>", {{16085, u32(2)}, {16086, "options"}, {9002, "<doc/>"}}},
    };
    // The three properties are written in each round, so a round does not inherit the kind or the
    // document of the one before it.
    for (const Case& c : cases) {
        property(301, "SubclientType", c.type);
        property(301, "DBArchiveConfigOptionsXML", "options");
        property(301, "DBArchiveConfigXML", c.document);
        const std::vector<Want> items = agentItems(5, 22, 61, 71);
        EXPECT_EQ(first(items, 2386), (Want{2386, rec(1, "presnap.sh")}));
        EXPECT_EQ(first(items, 2387), (Want{2387, rec(1, "postsnap.sh")}));
        // The settings that are switches do not get items of their own but are gathered in words:
        // 10047 comes out as 0x5, and the flag word 9055 as 0x10 + 0x100 + 0x4000 + 0x80000 =
        // 0x84110. ArchPerBfs and Tag have items of their own, 10026 and 10028.
        EXPECT_EQ(first(items, 10047), (Want{10047, u32(0x5)}));
        EXPECT_EQ(first(items, 10026), (Want{10026, u32(3)}));
        EXPECT_EQ(first(items, 10028), (Want{10028, "nightly"}));
        EXPECT_EQ(first(items, 9055), (Want{9055, u64(0x10 | 0x100 | 0x4000 | 0x80000)}));
        // Starts at the first log destination and runs to the end mark. The item 9523, which the
        // whole dumps show after the flag word, is not in the expected tail, so the destinations
        // have to be sent after it.
        std::vector<Want> tail = between(items, 10607, 2052);
        std::vector<Want> want = {{10607, "/arch/one"}, {10607, "/arch/two"}};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        want.push_back({2052, u32(2052)});
        EXPECT_EQ(tail, want) << c.type << " " << c.document;
    }
}

// The fail-over of an Oracle subclient's data and log paths to those of its
// storage policy: bits 0x1000000 (kind 1) and 0x2000000 (kind 0) of its flag
// word; every other item as it is.
TEST_F(DatabaseSubclients, OracleFailOverBitsOfTheFlagWord) {
    // The block before either fail-over property is stored. It serves as the expectation for the
    // later blocks, with one item altered.
    const std::vector<Want> plain = agentItems(5, 22, 61, 71);
    uint64_t word = 0;
    // The item's data is a byte string, so the word is copied out with memcpy, which needs neither
    // alignment nor a cast between types. It assumes that the item holds at least eight bytes in
    // the byte order of this machine, as u64 does when writing it back.
    std::memcpy(&word, first(plain, 9055).data.data(), sizeof word);
    // The bits belong to the number after the colon in the property name, not to the order of
    // writing: kind 1 gives 0x1000000, kind 0 gives 0x2000000, and the last case gives both,
    // 0x3000000.
    const struct {
        const char *kindOne, *kindZero;
        uint64_t bits;
    } cases[] = {
        {"1", "0", 0x1000000},
        {"0", "1", 0x2000000},
        {"1", "1", 0x1000000 | 0x2000000},
    };
    for (const auto& c : cases) {
        // Both properties are written in every case, the unwanted one as "0". Left out, the "1" of
        // the first case would still be stored in the second, and both bits would be set there.
        property(301, "FailOverToSPdataPaths:1", c.kindOne);
        property(301, "FailOverToSPdataPaths:0", c.kindZero);
        // A copy of the plain block in which only 9055 is replaced. Comparing the whole vectors
        // checks the two bits and, in the same step, that the settings have no effect on any other
        // item.
        std::vector<Want> want = plain;
        for (Want& item : want)
            if (item.id == 9055) item.data = u64(word | c.bits);
        // With a plain word of 0 the first case expects 0x1000000 there. The bits are joined by
        // OR, so the test still holds if other bits are set in the plain word.
        EXPECT_EQ(agentItems(5, 22, 61, 71), want) << c.kindOne << c.kindZero;
    }
}

// The nodes are stored as one property for data and one for logs, and come back as one item for
// each node. Subclient 1, with agent type 80, instance 11 and backup set 21, belongs to the base
// fixture.
TEST_F(DatabaseSubclients, RacNodesOfTheDataAndLogProperties) {
    struct Case {
        std::list<uint64_t> dataNodes;
        std::vector<Want> nodes;
    };
    // An item 10051 stands for a data node and 10052 for a log node, each made of two numbers: the
    // node and the 1 stored beside it. With no data nodes there is no 10051 at all, while the log
    // node 8 is the same in both cases.
    const Case cases[] = {
        {{}, {{10052, u32(8) + u32(1)}}},
        {{3, 4}, {{10051, u32(3) + u32(1)}, {10051, u32(4) + u32(1)}, {10052, u32(8) + u32(1)}}},
    };
    for (const Case& c : cases) {
        Subclient rac(1);
        // Three lists run side by side, one entry per node, so the second and third are made as
        // long as the first: for the nodes 3 and 4 they are {1, 1} and {0, 0}, and for no nodes
        // they are empty too.
        ASSERT_EQ(rac.setProperty(OracleRACDBProperty(OracleRACDBProperty::kDataProperties, c.dataNodes,
                                                      std::list<uint64_t>(c.dataNodes.size(), 1),
                                                      std::list<uint64_t>(c.dataNodes.size(), 0))),
                  0);
        ASSERT_EQ(rac.setProperty(OracleRACDBProperty(OracleRACDBProperty::kLogProperties, {8}, {1}, {0})), 0);
        property(1, "DataBackupStreams", "2");
        const std::vector<Want> items = agentItems(5, 80, 11, 21);
        std::vector<Want> want = c.nodes;
        // DataBackupStreams, stored as 2 above, is sent under 10054. The order 10054, 10055, 10053
        // is the order of sending, so the expected list must not be sorted.
        want.insert(want.end(), {{10054, u32(2)}, {10055, u32(0)}, {10053, u32(0)}});
        std::vector<Want> got;
        // Picks the five ids out of the whole block and leaves them in the order sent, so other
        // items standing between them do not matter, but their order among themselves does.
        for (const Want& item : items)
            if (item.id >= 10051 && item.id <= 10055) got.push_back(item);
        EXPECT_EQ(got, want) << c.dataNodes.size();
    }
}

// The SAP HANA block uses the Oracle options with two differences: it has no content before the
// policy, and it lacks a few options. Both are checked against the same list of ids as the Oracle
// blocks.
TEST_F(DatabaseSubclients, SapHanaSendsTheOracleOptionsWithoutContent) {
    const std::vector<Want> items = agentItems(5, 135, 64, 74);
    ASSERT_FALSE(items.empty());
    // The first agent item is already the policy, so no content went before it. Subclient 304 was
    // seeded without a policy, which gives number 0; compare Oracle, where number 1 also reads
    // "Not Assigned".
    EXPECT_EQ(items.front(), (Want{2014, rec(0, "Not Assigned")}));
    std::vector<uint32_t> want;
    // Deriving the expectation from the Oracle list keeps the two in step: of its 40 ids the four
    // named here are dropped, and the other 36 must come in the same order, with the flag word
    // after them.
    for (uint32_t id : kOracleOptions)
        if (id != 10617 && id != 10618 && id != 10619 && id != 10620) want.push_back(id);
    want.push_back(9055);
    EXPECT_EQ(idsOf(between(items, 10047, 9055)), want);
    EXPECT_FALSE(has(items, 2017));
    EXPECT_EQ(items.back(), (Want{2052, u32(2052)}));
}

// The loop varies one property, the streams by partition, and checks the fixed settings around it
// each time. The content comes last, because the loop expects a subclient that has none.
TEST_F(DatabaseSubclients, Db2ContentSettingsAndPartitionStreams) {
    struct Case {
        const char* streams;
        std::vector<Want> entries;
    };
    // The data of one item 13037: two 64-bit numbers, partition then streams, sixteen bytes in the
    // byte order of this machine. The length 8 is given explicitly because the bytes contain zeros
    // and a plain conversion from a char pointer would stop at the first.
    auto entry = [](int64_t partition, int64_t streams) {
        return Want{13037, std::string(reinterpret_cast<const char*>(&partition), 8) +
                               std::string(reinterpret_cast<const char*>(&streams), 8)};
    };
    // Entries are separated by blanks, partition and streams by a comma. In the last case "x,4"
    // has no numeric partition and "1" has no comma; both are dropped and the reading goes on with
    // "2,-3". A negative count is passed on as it is.
    const Case cases[] = {
        {"", {}},
        {"0,2 1,4", {entry(0, 2), entry(1, 4)}},
        {"0,2 x,4 1 2,-3", {entry(0, 2), entry(2, -3)}},  // malformed entries are skipped
    };
    // The type is sent by itself as 13031. The flags word 13034, which is 0 in a block without
    // these properties, is 0x11 with BackupArchiveLog and DB2DisableSwitch stored.
    property(305, "Db2BackupType", "9");
    property(305, "BackupArchiveLog", "1");
    property(305, "DB2DisableSwitch", "1");
    for (const Case& c : cases) {
        property(305, "DataPartitionStreams", c.streams);
        const std::vector<Want> items = agentItems(5, 37, 65, 75);
        ASSERT_FALSE(items.empty());
        // No content rows: the block opens with the policy, which is named even for 1.
        EXPECT_EQ(items.front(), (Want{2014, rec(1, "spFirst")}));
        // No 13037 is in this list, also in the cases that send some, so the stream entries must
        // stay outside the range from 13031 to 13165.
        EXPECT_EQ(idsOf(between(items, 13031, 13165)),
                  (std::vector<uint32_t>{13031, 13030, 13032, 13033, 13035, 13036, 13139, 13140, 13141, 13162, 13161,
                                         13143, 13165}));
        EXPECT_EQ(first(items, 13031), (Want{13031, u32(9)}));
        // Collected from the whole block and compared as a list, so the order of the entries has
        // to be that of the text, and a skipped entry leaves no gap.
        std::vector<Want> streams;
        for (const Want& item : items)
            if (item.id == 13037) streams.push_back(item);
        EXPECT_EQ(streams, c.entries) << c.streams;
        EXPECT_EQ(first(items, 13034), (Want{13034, u32(0x11)}));
        EXPECT_EQ(items.back(), (Want{2052, u32(2052)}));
    }
    // Content entries of the subclient, in the order they were written.
    SubclientConf db2(305);
    // The names go in as SAMPLE, then SALESDB, which is not alphabetical, so a reply sorted by
    // name would be noticed. updateFiles stores the list for the subclient and returns 0 on
    // success.
    BackupContent content;
    content.addToContent("SAMPLE");
    content.addToContent("SALESDB");
    ASSERT_EQ(db2.updateFiles(content), 0);
    // With content stored the block opens with 2017 instead of 2014. The range ends with the
    // policy, so it also shows that exactly two entries are sent before it.
    EXPECT_EQ(between(agentItems(5, 37, 65, 75), 2017, 2014),
              (std::vector<Want>{{2017, rec(1, "SAMPLE")}, {2017, rec(1, "SALESDB")}, {2014, rec(1, "spFirst")}}));
}

// Informix shares the space tables with Oracle but has settings of its own. The second half of the
// test takes the instance away to find out which item needs it.
TEST_F(DatabaseSubclients, InformixSpacesOfTheSubclient) {
    property(306, "BackupMode", "2");
    property(306, "OnCFG", "1");
    const std::vector<Want> items = agentItems(5, 3, 66, 76);
    // Only rootdbs is sent: tmpdbs belongs to the same instance but its row names subclient 0.
    // BackupMode 2 is sent as 12101, and with OnCFG stored the word 12105 is 0x2. The policy 7 is
    // named, as in the Oracle block.
    EXPECT_EQ(between(items, 2017, 12105), (std::vector<Want>{{2017, rec(1, "rootdbs")},
                                                              {2014, rec(7, "spOne")},
                                                              {2392, rec(1, "")},
                                                              {2393, rec(1, "")},
                                                              {12101, u32(2)},
                                                              {12104, u32(0)},
                                                              {12105, u32(0x2)}}));
    EXPECT_EQ(first(items, 12006), (Want{12006, u32(0)}));
    EXPECT_TRUE(has(items, 9055));
    EXPECT_EQ(items.back(), (Want{2052, u32(2052)}));

    // An instance without spaces sends no content; one that cannot be looked
    // up ends the record after 12105, without END_ITEM.
    sql("DELETE FROM OracleObjects WHERE instId = 66");
    // With the row gone the lookup cannot go on to 12006, and everything after it is lost, the
    // flag word and the end mark included. The last test shows the same cut when one of the reads
    // 25 to 27 is denied for this agent.
    sql("DELETE FROM APP_InstanceName WHERE id = 66");
    const std::vector<Want> unknown = agentItems(5, 3, 66, 76);
    ASSERT_FALSE(unknown.empty());
    // The first item is the policy, which shows that the content went away together with the rows
    // of OracleObjects, and that missing content alone does not stop the block.
    EXPECT_EQ(unknown.front().id, 2014u);
    EXPECT_EQ(unknown.back().id, 12105u);
}

// A record's 64-bit number at `offset` and its text field there.
int64_t numberAt(const std::string& record, size_t offset) {
    int64_t value = 0;
    // The bound is checked before copying, so a record too short for eight bytes at `offset` gives
    // 0. A check that expects 0 would therefore prove nothing; the callers below expect values
    // other than 0.
    if (offset + 8 <= record.size()) std::memcpy(&value, record.data() + offset, 8);
    return value;
}
// Takes at most the 64 bytes of the field; the conversion through c_str() then ends the text at
// its first NUL. substr throws if `offset` lies beyond the end of the record, so the record's size
// is checked before this is used.
std::string textAt(const std::string& record, size_t offset) { return record.substr(offset, 64).c_str(); }

// Stores one database record for each of four agents and looks at the bytes sent: the size of the
// record, where its texts stand, and how a text that is too long is cut.
TEST_F(DatabaseSubclients, DatabaseRecordsHaveTheirFixedSizes) {
    // Seventy characters do not fit in a text field of 64 bytes with its closing NUL. The MySQL
    // record gets this name and must send the first 63 characters.
    const std::string longName(70, 'n');
    Subclient sybase(401), iq(402), mysql(403), pg(404);
    // The name has exactly 63 characters, the longest that still fits whole; together with the
    // MySQL name of 70 this covers both sides of the limit.
    ASSERT_EQ(
        sybase.setProperty(SybaseProperty(4, std::string(63, 'd'), "dbo", 2048, 1, 2, 3, 4, 1700000000, 6, 7, 0, 0)),
        0);
    ASSERT_EQ(iq.setProperty(SybaseIQProperty(512, "iq_main", "/iq/main.iq", "main", 9)), 0);
    ASSERT_EQ(mysql.setProperty(MySqlProperty(longName, 100, 1700000001, 0)), 0);
    ASSERT_EQ(pg.setProperty(PostgreSqlProperty("sales", 300, 1700000002)), 0);
    struct Case {
        uint32_t type, instance, backupSet, item;
        size_t size;
        size_t nameAt;
        std::string name;
    };
    // The sizes follow from the fields. Sybase has the name at 88 and another text at 152, and 152
    // + 64 = 216. Sybase IQ has texts at 16, 80 and 144 and a number at 208, and 208 + 8 = 216.
    // MySQL and PostgreSQL end with the name at 24, and 24 + 64 = 88.
    const Case cases[] = {
        {5, 91, 81, 14022, 216, 88, std::string(63, 'd')},
        {126, 92, 82, 14238, 216, 16, "iq_main"},
        {104, 93, 83, 14222, 88, 24, std::string(63, 'n')},
        {125, 94, 84, 14322, 88, 24, "sales"},
    };
    for (const Case& c : cases) {
        const std::vector<Want> items = agentItems(5, c.type, c.instance, c.backupSet);
        const Want record = first(items, c.item);
        // Fatal, because the next checks index into the data: a shorter record would be read out
        // of bounds at nameAt + 63.
        ASSERT_EQ(record.data.size(), c.size) << c.type;
        EXPECT_EQ(textAt(record.data, c.nameAt), c.name) << c.type;
        // The last byte of the field has to be NUL even when the name fills it. A copy of 64
        // characters without the NUL would pass for short names and fail here for the long one.
        EXPECT_EQ(record.data[c.nameAt + 63], '\0') << c.type;
        EXPECT_EQ(items.back(), (Want{2052, u32(2052)})) << c.type;
    }
    // The fields beside the name, read at their offsets. The record is read anew, but its size was
    // checked in the loop, so the offsets are known to lie inside it.
    const Want syb = first(agentItems(5, 5, 91, 81), 14022);
    EXPECT_EQ(numberAt(syb.data, 0), 2048);
    EXPECT_EQ(numberAt(syb.data, 16), 4);
    EXPECT_EQ(numberAt(syb.data, 24), 1700000000);
    EXPECT_EQ(textAt(syb.data, 152), "dbo");
    // The three texts follow each other without a gap, 64 bytes apart, and the number 512, given
    // first to the constructor, stands last in the record.
    const Want space = first(agentItems(5, 126, 92, 82), 14238);
    EXPECT_EQ(textAt(space.data, 80), "/iq/main.iq");
    EXPECT_EQ(textAt(space.data, 144), "main");
    EXPECT_EQ(numberAt(space.data, 208), 512);
}

// Each database lookup that sends the snapshot copy settings sends the
// stored proxy (with its name) and the source switch, read whole against the
// block without them.
TEST_F(DatabaseSubclients, EachLookupSendsTheStoredSnapshotCopySettings) {
    // The four changed lines are the same for the seven agents, which is the point: the settings
    // are handled alike. A block without them has a single 9293 with 0. With them it has 9293
    // twice, first the number 6 alone and then the number with the name of client 6, beta, and
    // also an item 9291 that the plain block does not have.
    const struct {
        const char* what;
        uint32_t client, type, instance, backupSet;
        unsigned long subclient;
        const char* changed;
    } cases[] = {
        {"Oracle", 5, 22, 61, 71, 301, R"(-   9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
+   9293 SnapCopyProxy: \x06\x00\x00\x00 (6)
+   9293 SnapCopyProxy: \x06\x00\x00\x00beta
+   9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
)"},
        {"SAP HANA", 5, 135, 64, 74, 304, R"(-   9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
+   9293 SnapCopyProxy: \x06\x00\x00\x00 (6)
+   9293 SnapCopyProxy: \x06\x00\x00\x00beta
+   9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
)"},
        {"Db2", 5, 37, 65, 75, 305, R"(-   9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
+   9293 SnapCopyProxy: \x06\x00\x00\x00 (6)
+   9293 SnapCopyProxy: \x06\x00\x00\x00beta
+   9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
)"},
        {"Sybase", 5, 5, 91, 81, 401, R"(-   9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
+   9293 SnapCopyProxy: \x06\x00\x00\x00 (6)
+   9293 SnapCopyProxy: \x06\x00\x00\x00beta
+   9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
)"},
        {"Sybase IQ", 5, 126, 92, 82, 402, R"(-   9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
+   9293 SnapCopyProxy: \x06\x00\x00\x00 (6)
+   9293 SnapCopyProxy: \x06\x00\x00\x00beta
+   9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
)"},
        {"MySQL", 5, 104, 93, 83, 403, R"(-   9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
+   9293 SnapCopyProxy: \x06\x00\x00\x00 (6)
+   9293 SnapCopyProxy: \x06\x00\x00\x00beta
+   9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
)"},
        {"PostgreSQL", 5, 125, 94, 84, 404, R"(-   9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
+   9293 SnapCopyProxy: \x06\x00\x00\x00 (6)
+   9293 SnapCopyProxy: \x06\x00\x00\x00beta
+   9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
)"},
    };
    CBaseSecureSocket secure;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = [&] {
            const RowSnapshot before = RowSnapshot::take();
            const Reply reply =
                request("onMsgGetSubClients", {0, 0, c.client, c.type, c.instance, c.backupSet, 0, 0, 0, 0}, kAdmin,
                        kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &secure; });
            return pageOutcomeText(lastResult, reply, secure, before);
        };
        // Read before the properties are stored. No restoring is needed afterwards, since a case
        // uses a subclient that no other case reads.
        const std::string plain = outcome();
        // The value is the id of a client, so 6 has to be one the fixture knows by name; the name
        // beta in the expected lines is looked up from it.
        property(c.subclient, "SnapCopyToTapeProxyToUse", "6");
        property(c.subclient, "SnapCopyToTapeUseSource", "1");
        const std::string changed = linesChanged(plain, outcome());
        EXPECT_EQ(changed, c.changed);
    }
}

// Goes through the settings of one Sybase subclient three times: as a complete sequence, with
// names of different length for the configured instance, and with a value that ends the block
// early.
TEST_F(DatabaseSubclients, SybaseSettingsAndAFailingGetter) {
    // No databases: the settings follow the version record at once.
    property(401, "AuxilaryServerUser", "sa");
    // The text comes back in 14042 exactly as stored; this lookup neither changes nor shortens it.
    // The user stored above is sent twice, as 14038 and again as 14043.
    property(401, "AuxilaryServerUserPassword", "stored-form-of-secret");
    // An empty name is still a stored name. The record 14045 then consists of the two ids alone,
    // eight bytes, with the client before the instance: 5, then 91.
    property(401, "UseConfiguredInstanceName", "");
    property(401, "UseConfiguredInstanceId", "91");
    property(401, "UseConfiguredClientId", "5");
    const std::vector<Want> items = agentItems(5, 5, 91, 81);
    // Starts at the version record 8511, so a database record sent between it and the first
    // setting would show up as a surplus item. The order is that of sending: 14045 comes after
    // 14039, which the last part of this test uses.
    EXPECT_EQ(between(items, 8511, 14042), (std::vector<Want>{{8511, rec(0, "0")},
                                                              {14020, u32(0)},
                                                              {14021, u32(0)},
                                                              {14041, u32(0)},
                                                              {14031, u32(0)},
                                                              {14036, u32(0)},
                                                              {14032, ""},
                                                              {14038, "sa"},
                                                              {14040, ""},
                                                              {14039, ""},
                                                              {14045, u32(5) + u32(91)},
                                                              {14043, "sa"},
                                                              {14042, "stored-form-of-secret"}}));
    EXPECT_EQ(items.back(), (Want{2052, u32(2052)}));
    // The configured instance's name follows its two ids, the record cut to the 2,047 bytes its buffer
    // holds beside the NUL.
    const std::string longName(5000, 'n');
    // The short name is sent whole. Of the long one 2047 - 8 = 2039 characters remain, because the
    // two ids use the first eight bytes of the buffer.
    const std::pair<std::string, std::string> names[] = {{"SYB1", "SYB1"}, {longName, longName.substr(0, 2047 - 8)}};
    for (const auto& [stored, sent] : names) {
        property(401, "UseConfiguredInstanceName", stored);
        EXPECT_EQ(first(agentItems(5, 5, 91, 81), 14045), (Want{14045, u32(5) + u32(91) + sent}));
    }
    // A value that cannot be read ends the record there.
    property(401, "UseConfiguredInstanceId", "not a number");
    // The id is read when 14045 is to be built, so the items before it have already gone out and
    // 14039 is the last one. The end mark is missing as well, which tells a reader of the list
    // that the block was broken off.
    const std::vector<Want> broken = agentItems(5, 5, 91, 81);
    ASSERT_FALSE(broken.empty());
    EXPECT_EQ(broken.back().id, 14039u);
}

// A setting of the Sybase, MySQL and PostgreSQL lookups stored in a form
// that cannot be read, each in turn: the block ends before its item, its
// read logged. Read whole against the block as sent.
TEST_F(DatabaseSubclients, SettingsThatCannotBeReadEndTheBlock) {
    // The number of lost lines shows how far a stop reaches. Sybase data streams lose 14020 and 15
    // more, the rest of that one block. PostgreSQL data streams lose 71 items: the 7 left of
    // subclient 404 and the 64 of subclient 405, so a stop in the first block also ends the list
    // for the subclients after it.
    const struct {
        const char* what;
        uint32_t type, instance, backupSet;
        unsigned long subclient;
        const char* name;
        const char* changed;
    } cases[] = {
        {"Sybase data streams", 5, 91, 81, 401, "DataBackupStreams",
         R"(-   14020 SybaseDataStreams: \x00\x00\x00\x00 (0)
- (15 more)
+ log:
+ error EvAppMgr::lookupSybaseSubClients: Error [524291] returned from getDataBackupStreams.
)"},
        {"Sybase log streams", 5, 91, 81, 401, "LogBackupStreams", R"(-   14021 SybaseLogStreams: \x00\x00\x00\x00 (0)
- (14 more)
+ log:
+ error EvAppMgr::lookupSybaseSubClients: ErrorCode [524291] returned from getLogBackupStreams.
)"},
        {"Sybase dump-based backup", 5, 91, 81, 401, "IsDumpBasedBackupEnabled",
         R"(-   14041 SybaseDumpBasedBackup: \x00\x00\x00\x00 (0)
- (13 more)
+ log:
+ error EvAppMgr::lookupSybaseSubClients: ErrorCode [524291] returned from getDumpBasedBackup.
)"},
        {"Sybase auxiliary server", 5, 91, 81, 401, "IsAuxilaryServerEnabled",
         R"(-   14031 SybaseAuxServerEnabled: \x00\x00\x00\x00 (0)
- (12 more)
+ log:
+ error EvAppMgr::lookupSybaseSubClients: ErrorCode [524291] returned from getIsAuxilaryServerEnabled.
)"},
        {"Sybase configured instance", 5, 91, 81, 401, "UseConfiguredInstanceEnabled",
         R"(-   14036 SybaseUseConfiguredInstance: \x00\x00\x00\x00 (0)
- (11 more)
+ log:
+ error EvAppMgr::lookupSybaseSubClients: ErrorCode [524291] returned from getUseConfiguredInstanceEnabled.
)"},
        {"Sybase configured client", 5, 91, 81, 401, "UseConfiguredClientId",
         R"(-   14045 SybaseConfiguredInstance: \x00\x00\x00\x00\x00\x00\x00\x00
- (6 more)
+ log:
+ error EvAppMgr::lookupSybaseSubClients: ErrorCode [524291] returned from getUseConfiguredClientId.
)"},
        {"MySQL data streams", 104, 93, 83, 403, "DataBackupStreams",
         R"(-   14220 MySqlDataStreams: \x00\x00\x00\x00 (0)
- (6 more)
+ log:
+ error EvAppMgr::lookupMySqlSubClients: ErrorCode [524291] returned from getDataBackupStreams.
)"},
        {"MySQL proxy", 104, 93, 83, 403, "UseProxyForBackup", R"(-   14246 MySqlUseProxy: \x00\x00\x00\x00 (0)
- (5 more)
+ log:
+ error EvAppMgr::lookupMySqlSubClients: ErrorCode [524291] returned from getUseProxyForBackup.
)"},
        {"MySQL fail over", 104, 93, 83, 403, "FailOverToProduction",
         R"(-   14247 MySqlFailOverToProduction: \x00\x00\x00\x00 (0)
- (4 more)
+ log:
+ error EvAppMgr::lookupMySqlSubClients: ErrorCode [524291] returned from getFailOverToProduction.
)"},
        {"MySQL log streams", 104, 93, 83, 403, "TransLogStreams", R"(-   14221 MySqlLogStreams: \x00\x00\x00\x00 (0)
- (3 more)
+ log:
+ error EvAppMgr::lookupMySqlSubClients: ErrorCode [524291] returned from getLogBackupStreams.
)"},
        {"PostgreSQL data streams", 125, 94, 84, 404, "DataBackupStreams",
         R"(-   14320 DatabaseDataStreams: \x00\x00\x00\x00 (0)
- (70 more)
+ log:
+ error EvAppMgr::lookupPostgreSQLSubClients: ErrorCode [524291] returned from getDataBackupStreams.
)"},
        {"PostgreSQL log streams", 125, 94, 84, 404, "TransLogStreams",
         R"(-   14321 DatabaseLogStreams: \x00\x00\x00\x00 (0)
- (69 more)
+ log:
+ error EvAppMgr::lookupPostgreSQLSubClients: ErrorCode [524291] returned from getLogBackupStreams.
)"},
        {"PostgreSQL collect flag", 125, 94, 84, 404, "PostGresCollectMetadataFlag",
         R"(-   14323 PostgreSqlCollectFlags: \x00\x00\x00\x00 (0)
- (66 more)
+ log:
+ error EvAppMgr::lookupPostgreSQLSubClients: Unable to determine postgresql collect object list, error [524291]
)"},
    };
    CBaseSecureSocket secure;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Here the client is 5 for all cases, as the four agents concerned are seeded only there.
        // The log lines are part of the outcome text, so the missing items and the logged error
        // are compared together.
        const auto outcome = [&] {
            const RowSnapshot before = RowSnapshot::take();
            const Reply reply =
                request("onMsgGetSubClients", {0, 0, 5, c.type, c.instance, c.backupSet, 0, 0, 0, 0}, kAdmin,
                        kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &secure; });
            return pageOutcomeText(lastResult, reply, secure, before);
        };
        const std::string whole = outcome();
        // Needed because several cases use the same subclient. Six of them write to 401, and
        // without going back the unreadable data streams of the first case would end the block
        // before the settings the others are about.
        const SavedRows world;
        // "x" can be stored, as a property is only text here, but not read as a number. The write
        // succeeds and the failure comes later, inside the lookup.
        property(c.subclient, c.name, "x");
        const std::string changed = linesChanged(whole, outcome());
        // Done before the check, so that the rows are as before for the next case whether or not
        // this one matches; EXPECT lets the loop go on after a mismatch.
        world.restore();
        EXPECT_EQ(changed, c.changed);
    }
}

// Two lookups with few settings of their own. Sybase IQ sends its stream counts as 14320 and
// 14321, the ids PostgreSQL uses, with the dump path between them.
TEST_F(DatabaseSubclients, SybaseIqAndMySqlSettings) {
    property(402, "CatalogDumpPath", "");
    property(402, "DataBkpStream", "3");
    const std::vector<Want> iq = agentItems(5, 126, 92, 82);
    ASSERT_FALSE(iq.empty());
    // Policy 1 is not named for Sybase IQ.
    EXPECT_EQ(between(iq, 2014, 14321), (std::vector<Want>{{2014, rec(1, "Not Assigned")},
                                                           {2392, rec(1, "")},
                                                           {2393, rec(1, "")},
                                                           {14320, u32(3)},
                                                           {14236, ""},
                                                           {14321, u32(0)}}));
    // With these two stored, the flag word is 0x8000000000, which is bit 39. It lies above the
    // lower 32 bits, so a word built in a 32-bit number would lose it.
    property(403, "ForLogBackup", "1");
    property(403, "UseProxyForBackup", "1");
    const std::vector<Want> mysql = agentItems(5, 104, 93, 83);
    // The proxy and fail-over items stand between the two stream counts. The order also decides
    // what is lost when a setting cannot be read: an unreadable proxy value still lets 14220 out,
    // but not 14221.
    EXPECT_EQ(idsOf(between(mysql, 14220, 9055)), (std::vector<uint32_t>{14220, 14246, 14247, 14221, 9055}));
    EXPECT_EQ(first(mysql, 14246), (Want{14246, u32(1)}));
    EXPECT_EQ(first(mysql, 9055), (Want{9055, u64(0x8000000000)}));
}

// Gives the default subclient 404 and its neighbour 405 the same content and the same log command,
// so that a difference between their blocks comes from being the default one or not.
TEST_F(DatabaseSubclients, PostgreSqlContentLogCommandsAndPrePostBit) {
    SubclientConf main(404), logs(405);
    BackupContent content;
    content.addToContent("sales");
    ASSERT_EQ(main.updateFiles(content), 0);
    // Content is stored for 405 on purpose. Were it left empty, the later check that 405 sends
    // none would hold without testing anything.
    ASSERT_EQ(logs.updateFiles(content), 0);
    property(404, "PreCommand:8", "prelog.sh");
    property(405, "PreCommand:8", "prelog.sh");
    property(404, "BackupOnlyArchivingFiles", "1");
    struct Case {
        const char* prePost;
        uint32_t bit;
    };
    // The two values of PrePostOption end up in different places. 16 gives 9782 the value 1 and
    // leaves 0x2000 out of the flag word; 1 gives 9782 the value 0 and sets 0x2000.
    for (const Case& c : {Case{"16", 1}, Case{"1", 0}}) {
        property(404, "PrePostOption", c.prePost);
        const std::vector<Want> items = agentItems(5, 125, 94, 84);
        // This finds the command of 404, whose block comes first. The item 9770 must be absent
        // from both blocks, since no post-command was stored for either subclient.
        EXPECT_EQ(first(items, 9769), (Want{9769, rec(1, "prelog.sh")}));
        EXPECT_FALSE(has(items, 9770));
        const std::vector<uint32_t> ids = idsOf(items);
        // The list covers both blocks, as agentItems reads on to the end of the reply. A count of
        // one therefore says that 405, which has the same content stored, did not send it.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 2017), 1);  // the content once, of the default subclient
        EXPECT_EQ(first(items, 9782), (Want{9782, u32(c.bit)})) << c.prePost;
        const uint64_t prePostRow = c.bit ? 0 : 0x2000;
        // The top bit is expected in both rounds and 0x2000 only in the second, so the word is
        // 0x8000000000000000 first and 0x8000000000002000 then.
        EXPECT_EQ(first(items, 9055), (Want{9055, u64(0x8000000000000000 | prePostRow)})) << c.prePost;
        EXPECT_EQ(first(items, 14323), (Want{14323, u32(0)}));
        EXPECT_EQ(items.back(), (Want{2052, u32(2052)}));
    }
    // A subclient that is not the default one sends no content.
    const std::vector<Want> other = [&] {
        // The request is made directly because agentItems cannot tell the two blocks apart: it
        // drops only the common items of the first one.
        Reply reply =
            request("onMsgGetSubClients", {0, 0, 5, 125, 94, 84, 0, 0, 0, 0}, kAdmin, kOpenSession, kProperties);
        std::vector<Want> out;
        bool in = false;
        for (const ReplyItem& item : reply.items()) {
            // Item 2013 opens the block of a subclient and starts with its id. The flag is set
            // anew at every such item, so collecting begins at the entry of 405, that entry
            // included, and would end at the entry of another subclient.
            if (item.id == 2013) in = record(item).first == 405;
            if (in) out.push_back({item.id, item.data});
        }
        return out;
    }();
    // Shows that the block of 405 was found and read. Without it the next check would also pass on
    // an empty list, had the id never matched.
    EXPECT_TRUE(has(other, 9769));
    EXPECT_FALSE(has(other, 2017));
}

// Each read of a database agent's subclient list failing in turn, one list
// per agent: the list stops where a read it needs fails, sends an item whose
// read is not checked as read, and never changes a row.
TEST_F(DatabaseSubclients, EachReadFailingInTurn) {
    // These two properties are stored before the first list is made, so they are in place for the
    // whole runs and the denied runs alike and cannot appear as a difference.
    property(301, "Oracle Backup Mode", "1");
    property(305, "DB2 Backup Set Setting", "2");
    CBaseSecureSocket secure;
    // One entry per agent, with Oracle twice: the container on client 6 needs more reads than the
    // plain instance and sends other content, so the read numbers of the two do not correspond.
    struct Case {
        // Names the case in the failure message; the check below has no other hint of the agent,
        // since the expected texts are long and much alike.
        const char* what;
        // The four numbers go into the request as they stand. The backup set decides how much is
        // lost when an early read fails: set 84 has two subclients, so its counts of lost lines
        // are far higher than those of the others.
        uint32_t client, type, instance, backupSet;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"Oracle", 5, 22, 61, 71,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="default" clientId="5" clientName="alpha" appTypeId="22" agent="Oracle" instance="orcl"><Subclient id="301" name="default"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: -\x01\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2017 Filter: \x01\x00\x00\x00USERS
  2017 Filter: \x01\x00\x00\x00USERS\\users01.dbf
  2014 DataStoragePolicy: \x01\x00\x00\x00Not Assigned
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  10047 OracleConnectOptions: \x00\x00\x00\x00 (0)
  10025 OracleBackupArchiveLog: \x00\x00\x00\x00 (0)
  10026 OracleArchivePerBfs: \x00\x00\x00\x00 (0)
  10027 OracleArchiveLogDelete: \x00\x00\x00\x00 (0)
  10617 OracleArchiveLogDeleteAll: \x00\x00\x00\x00 (0)
  10192 OracleArchiveLogSecondCopy: \x00\x00\x00\x00 (0)
  10193 OracleMergeIncrementalsImageCopy: \x00\x00\x00\x00 (0)
  10030 OracleResyncCatalog: \x00\x00\x00\x00 (0)
  10031 OracleStartupPFile: \x00\x00\x00\x00 (0)
  10032 OracleStartupPFilePath: 
  10033 OracleLightsOutScript: \x00\x00\x00\x00 (0)
  10034 OracleBackupControlFiles: \x00\x00\x00\x00 (0)
  10609 OracleDisableSwitch: \x00\x00\x00\x00 (0)
  10611 OracleRmanForLogBackup: \x00\x00\x00\x00 (0)
  10050 OracleBackupSPFile: \x00\x00\x00\x00 (0)
  10165 OracleValidate: \x00\x00\x00\x00 (0)
  10189 OracleProtectRecoveryArea: \x00\x00\x00\x00 (0)
  10179 OracleMaxOpenFiles: \x00\x00\x00\x00 (0)
  10180 OracleMaxBackupSetSize: \x00\x00\x00\x00 (0)
  10196 OracleSectionSize: \x00\x00\x00\x00 (0)
  10197 OracleSizeLimitSelected: \x00\x00\x00\x00 (0)
  10181 OracleLosDelayMin: \x00\x00\x00\x00 (0)
  10182 OracleLosSleepTimeMin: \x00\x00\x00\x00 (0)
  10183 OracleLosSleepTimeSec: \x00\x00\x00\x00 (0)
  10184 OracleLosMaxTriesSec: \x00\x00\x00\x00 (0)
  10185 OracleLosMaxTriesMin: \x00\x00\x00\x00 (0)
  10186 OracleLosWarning: \x00\x00\x00\x00 (0)
  10024 OracleBackupDevice: \x00\x00\x00\x00 (0)
  10023 OracleBackupMode: \x00\x00\x00\x00 (0)
  10028 OracleBackupTag: 
  10029 OracleDataFps: \x00\x00\x00\x00 (0)
  10035 OracleSkipReadOnly: \x00\x00\x00\x00 (0)
  10036 OracleSkipOffline: \x00\x00\x00\x00 (0)
  10037 OracleSkipInaccessible: \x00\x00\x00\x00 (0)
  10044 OracleDataBackupStreams: \x00\x00\x00\x00 (0)
  10191 OracleTableBrowse: \x00\x00\x00\x00 (0)
  6614 SqlIntegrityCheck: \x00\x00\x00\x00 (0)
  10618 OracleDataExport: \x00\x00\x00\x00 (0)
  10619 OracleSnapImageCopy: \x00\x00\x00\x00 (0)
  10620 OracleImageCopyDir: 
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (98 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="default" clientId="5" clientName="alpha" appTypeId="22" agent="Oracle" instance="orcl"><Subclient id="301" name="default"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (95 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (94 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: -\x01\x00\x00default
- (93 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (99 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (70 more)
)"},
              {{21, 22, 23}, R"(-   2017 Filter: \x01\x00\x00\x00USERS
- (47 more)
)"},
              {{24}, R"(-   2017 Filter: \x01\x00\x00\x00USERS
)"},
              {{25, 27}, R"()"},
              {{26}, R"(-   2017 Filter: \x01\x00\x00\x00USERS\\users01.dbf
)"}})},
        {"Oracle in a container", 6, 22, 62, 72,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="72" name="default" clientId="6" clientName="beta" appTypeId="22" agent="Oracle" instance="cdb"><Subclient id="302" name="default"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: .\x01\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2017 Filter: \x01\x00\x00\x00SALES
  2017 Filter: \x01\x00\x00\x00SALES:DATA
  2017 Filter: \x01\x00\x00\x00SALES:DATAdata01.dbf
  2014 DataStoragePolicy: \x07\x00\x00\x00spOne
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  10047 OracleConnectOptions: \x00\x00\x00\x00 (0)
  10025 OracleBackupArchiveLog: \x00\x00\x00\x00 (0)
  10026 OracleArchivePerBfs: \x00\x00\x00\x00 (0)
  10027 OracleArchiveLogDelete: \x00\x00\x00\x00 (0)
  10617 OracleArchiveLogDeleteAll: \x00\x00\x00\x00 (0)
  10192 OracleArchiveLogSecondCopy: \x00\x00\x00\x00 (0)
  10193 OracleMergeIncrementalsImageCopy: \x00\x00\x00\x00 (0)
  10030 OracleResyncCatalog: \x00\x00\x00\x00 (0)
  10031 OracleStartupPFile: \x00\x00\x00\x00 (0)
  10032 OracleStartupPFilePath: 
  10033 OracleLightsOutScript: \x00\x00\x00\x00 (0)
  10034 OracleBackupControlFiles: \x00\x00\x00\x00 (0)
  10609 OracleDisableSwitch: \x00\x00\x00\x00 (0)
  10611 OracleRmanForLogBackup: \x00\x00\x00\x00 (0)
  10050 OracleBackupSPFile: \x00\x00\x00\x00 (0)
  10165 OracleValidate: \x00\x00\x00\x00 (0)
  10189 OracleProtectRecoveryArea: \x00\x00\x00\x00 (0)
  10179 OracleMaxOpenFiles: \x00\x00\x00\x00 (0)
  10180 OracleMaxBackupSetSize: \x00\x00\x00\x00 (0)
  10196 OracleSectionSize: \x00\x00\x00\x00 (0)
  10197 OracleSizeLimitSelected: \x00\x00\x00\x00 (0)
  10181 OracleLosDelayMin: \x00\x00\x00\x00 (0)
  10182 OracleLosSleepTimeMin: \x00\x00\x00\x00 (0)
  10183 OracleLosSleepTimeSec: \x00\x00\x00\x00 (0)
  10184 OracleLosMaxTriesSec: \x00\x00\x00\x00 (0)
  10185 OracleLosMaxTriesMin: \x00\x00\x00\x00 (0)
  10186 OracleLosWarning: \x00\x00\x00\x00 (0)
  10024 OracleBackupDevice: \x00\x00\x00\x00 (0)
  10023 OracleBackupMode: \x00\x00\x00\x00 (0)
  10028 OracleBackupTag: 
  10029 OracleDataFps: \x00\x00\x00\x00 (0)
  10035 OracleSkipReadOnly: \x00\x00\x00\x00 (0)
  10036 OracleSkipOffline: \x00\x00\x00\x00 (0)
  10037 OracleSkipInaccessible: \x00\x00\x00\x00 (0)
  10044 OracleDataBackupStreams: \x00\x00\x00\x00 (0)
  10191 OracleTableBrowse: \x00\x00\x00\x00 (0)
  6614 SqlIntegrityCheck: \x00\x00\x00\x00 (0)
  10618 OracleDataExport: \x00\x00\x00\x00 (0)
  10619 OracleSnapImageCopy: \x00\x00\x00\x00 (0)
  10620 OracleImageCopyDir: 
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (99 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="72" name="default" clientId="6" clientName="beta" appTypeId="22" agent="Oracle" instance="cdb"><Subclient id="302" name="default"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (96 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (95 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: .\x01\x00\x00default
- (94 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (100 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (71 more)
)"},
              {{21, 22, 23}, R"(-   2017 Filter: \x01\x00\x00\x00SALES
- (48 more)
)"},
              {{24}, R"(-   2017 Filter: \x01\x00\x00\x00SALES
)"},
              {{25}, R"(-   2017 Filter: \x01\x00\x00\x00SALES:DATA
)"},
              {{26}, R"(-   2017 Filter: \x01\x00\x00\x00SALES:DATAdata01.dbf
+   2017 Filter: \x01\x00\x00\x00SALES:DATA\\data01.dbf
)"},
              {{27}, R"(-   2017 Filter: \x01\x00\x00\x00SALES:DATAdata01.dbf
)"},
              {{28}, R"()"},
              {{29}, R"(-   2014 DataStoragePolicy: \x07\x00\x00\x00spOne
+   2014 DataStoragePolicy: \x07\x00\x00\x00Not Assigned
)"}})},
        {"SAP HANA", 5, 135, 64, 74,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="74" name="default" clientId="5" clientName="alpha" appTypeId="135" agent="SAP HANA" instance="hana"><Subclient id="304" name="default"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: 0\x01\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  10047 OracleConnectOptions: \x00\x00\x00\x00 (0)
  10025 OracleBackupArchiveLog: \x00\x00\x00\x00 (0)
  10026 OracleArchivePerBfs: \x00\x00\x00\x00 (0)
  10027 OracleArchiveLogDelete: \x00\x00\x00\x00 (0)
  10192 OracleArchiveLogSecondCopy: \x00\x00\x00\x00 (0)
  10193 OracleMergeIncrementalsImageCopy: \x00\x00\x00\x00 (0)
  10030 OracleResyncCatalog: \x00\x00\x00\x00 (0)
  10031 OracleStartupPFile: \x00\x00\x00\x00 (0)
  10032 OracleStartupPFilePath: 
  10033 OracleLightsOutScript: \x00\x00\x00\x00 (0)
  10034 OracleBackupControlFiles: \x00\x00\x00\x00 (0)
  10609 OracleDisableSwitch: \x00\x00\x00\x00 (0)
  10611 OracleRmanForLogBackup: \x00\x00\x00\x00 (0)
  10050 OracleBackupSPFile: \x00\x00\x00\x00 (0)
  10165 OracleValidate: \x00\x00\x00\x00 (0)
  10189 OracleProtectRecoveryArea: \x00\x00\x00\x00 (0)
  10179 OracleMaxOpenFiles: \x00\x00\x00\x00 (0)
  10180 OracleMaxBackupSetSize: \x00\x00\x00\x00 (0)
  10196 OracleSectionSize: \x00\x00\x00\x00 (0)
  10197 OracleSizeLimitSelected: \x00\x00\x00\x00 (0)
  10181 OracleLosDelayMin: \x00\x00\x00\x00 (0)
  10182 OracleLosSleepTimeMin: \x00\x00\x00\x00 (0)
  10183 OracleLosSleepTimeSec: \x00\x00\x00\x00 (0)
  10184 OracleLosMaxTriesSec: \x00\x00\x00\x00 (0)
  10185 OracleLosMaxTriesMin: \x00\x00\x00\x00 (0)
  10186 OracleLosWarning: \x00\x00\x00\x00 (0)
  10024 OracleBackupDevice: \x00\x00\x00\x00 (0)
  10023 OracleBackupMode: \x00\x00\x00\x00 (0)
  10028 OracleBackupTag: 
  10029 OracleDataFps: \x00\x00\x00\x00 (0)
  10035 OracleSkipReadOnly: \x00\x00\x00\x00 (0)
  10036 OracleSkipOffline: \x00\x00\x00\x00 (0)
  10037 OracleSkipInaccessible: \x00\x00\x00\x00 (0)
  10044 OracleDataBackupStreams: \x00\x00\x00\x00 (0)
  10191 OracleTableBrowse: \x00\x00\x00\x00 (0)
  6614 SqlIntegrityCheck: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (91 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="74" name="default" clientId="5" clientName="alpha" appTypeId="135" agent="SAP HANA" instance="hana"><Subclient id="304" name="default"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (88 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (87 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: 0\x01\x00\x00default
- (86 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (92 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (63 more)
)"},
              {{21}, R"()"}})},
        {"Db2", 5, 37, 65, 75,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="75" name="default" clientId="5" clientName="alpha" appTypeId="37" agent="DB2" instance="db2inst"><Subclient id="305" name="default"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: 1\x01\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2014 DataStoragePolicy: \x01\x00\x00\x00spFirst
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  13031 Db2SettingA: \x00\x00\x00\x00 (0)
  13030 Db2BackupMode: \x00\x00\x00\x00 (0)
  13032 Db2SettingB: \x00\x00\x00\x00 (0)
  13033 Db2SettingC: \x00\x00\x00\x00 (0)
  13035 Db2DataBackupStreams: \x00\x00\x00\x00 (0)
  13036 Db2SettingD: \x00\x00\x00\x00 (0)
  13139 Db2SettingE: \x00\x00\x00\x00 (0)
  13140 Db2SettingF: \x00\x00\x00\x00 (0)
  13141 Db2TableBrowse: \x00\x00\x00\x00 (0)
  13162 Db2SettingG: \x00\x00\x00\x00 (0)
  13161 Db2SettingH: \x00\x00\x00\x00 (0)
  13143 Db2AcsInterface: \x00\x00\x00\x00 (0)
  13165 Db2DeleteArchiveLogAfter: \x00\x00\x00\x00 (0)
  13034 Db2BackupFlags: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (70 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="75" name="default" clientId="5" clientName="alpha" appTypeId="37" agent="DB2" instance="db2inst"><Subclient id="305" name="default"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (67 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (66 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: 1\x01\x00\x00default
- (65 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (71 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (42 more)
)"},
              {{21, 23}, R"()"},
              {{22}, R"(-   2014 DataStoragePolicy: \x01\x00\x00\x00spFirst
+   2014 DataStoragePolicy: \x01\x00\x00\x00Not Assigned
)"}})},
        {"Informix", 5, 3, 66, 76,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="76" name="default" clientId="5" clientName="alpha" appTypeId="3" agent="Informix" instance="ifx"><Subclient id="306" name="default"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: 2\x01\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2017 Filter: \x01\x00\x00\x00rootdbs
  2014 DataStoragePolicy: \x07\x00\x00\x00spOne
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  12101 InformixBackupMode: \x00\x00\x00\x00 (0)
  12104 InformixIncrementalLevel: \x00\x00\x00\x00 (0)
  12105 InformixBackupFiles: \x00\x00\x00\x00 (0)
  12006 InformixMaxBarStreams: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (60 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="76" name="default" clientId="5" clientName="alpha" appTypeId="3" agent="Informix" instance="ifx"><Subclient id="306" name="default"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (57 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (56 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: 2\x01\x00\x00default
- (55 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (61 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (32 more)
)"},
              {{21, 22}, R"(-   2017 Filter: \x01\x00\x00\x00rootdbs
)"},
              {{23}, R"()"},
              {{24}, R"(-   2014 DataStoragePolicy: \x07\x00\x00\x00spOne
+   2014 DataStoragePolicy: \x07\x00\x00\x00Not Assigned
)"},
              {{25, 26, 27}, R"(-   12006 InformixMaxBarStreams: \x00\x00\x00\x00 (0)
- (3 more)
)"}})},
        {"Sybase", 5, 5, 91, 81,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="81" name="default" clientId="5" clientName="alpha" appTypeId="5" agent="Sybase" instance="syb"><Subclient id="401" name="default"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x91\x01\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  14020 SybaseDataStreams: \x00\x00\x00\x00 (0)
  14021 SybaseLogStreams: \x00\x00\x00\x00 (0)
  14041 SybaseDumpBasedBackup: \x00\x00\x00\x00 (0)
  14031 SybaseAuxServerEnabled: \x00\x00\x00\x00 (0)
  14036 SybaseUseConfiguredInstance: \x00\x00\x00\x00 (0)
  14032 SybaseAuxServerHome: 
  14038 SybaseAuxServerUser: 
  14040 SybaseAuxServerAse: 
  14039 SybaseAuxServerOcs: 
  14045 SybaseConfiguredInstance: \x00\x00\x00\x00\x00\x00\x00\x00
  14043 SybaseAuxServerUserAgain: 
  14042 SybaseAuxServerPassword: 
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  6607 OnDemandSubclient: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (77 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="81" name="default" clientId="5" clientName="alpha" appTypeId="5" agent="Sybase" instance="syb"><Subclient id="401" name="default"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (74 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (73 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \x91\x01\x00\x00default
- (72 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (78 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (49 more)
)"}})},
        {"Sybase IQ", 5, 126, 92, 82,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="82" name="default" clientId="5" clientName="alpha" appTypeId="126" agent="Sybase IQ" instance="iq"><Subclient id="402" name="default"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x92\x01\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2014 DataStoragePolicy: \x01\x00\x00\x00Not Assigned
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  14320 DatabaseDataStreams: \x00\x00\x00\x00 (0)
  14236 SybaseIqCatalogDumpPath: 
  14321 DatabaseLogStreams: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (58 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="82" name="default" clientId="5" clientName="alpha" appTypeId="126" agent="Sybase IQ" instance="iq"><Subclient id="402" name="default"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (55 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (54 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \x92\x01\x00\x00default
- (53 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (59 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (30 more)
)"}})},
        {"MySQL", 5, 104, 93, 83,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="83" name="default" clientId="5" clientName="alpha" appTypeId="104" agent="MySQL" instance="mysql"><Subclient id="403" name="default"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x93\x01\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  14220 MySqlDataStreams: \x00\x00\x00\x00 (0)
  14246 MySqlUseProxy: \x00\x00\x00\x00 (0)
  14247 MySqlFailOverToProduction: \x00\x00\x00\x00 (0)
  14221 MySqlLogStreams: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (68 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="83" name="default" clientId="5" clientName="alpha" appTypeId="104" agent="MySQL" instance="mysql"><Subclient id="403" name="default"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (65 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (64 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \x93\x01\x00\x00default
- (63 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (69 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (40 more)
)"}})},
        {"PostgreSQL", 5, 125, 94, 84,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="84" name="default" clientId="5" clientName="alpha" appTypeId="125" agent="PostgreSQL" instance="pg"><Subclient id="404" name="default"/><Subclient id="405" name="logs"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x94\x01\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  14320 DatabaseDataStreams: \x00\x00\x00\x00 (0)
  14321 DatabaseLogStreams: \x00\x00\x00\x00 (0)
  9782 PostgreSqlPrePostLogOption: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  14323 PostgreSqlCollectFlags: \x00\x00\x00\x00 (0)
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: \x95\x01\x00\x00logs
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  14320 DatabaseDataStreams: \x00\x00\x00\x00 (0)
  14321 DatabaseLogStreams: \x00\x00\x00\x00 (0)
  9782 PostgreSqlPrePostLogOption: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  14323 PostgreSqlCollectFlags: \x00\x00\x00\x00 (0)
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (132 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="84" name="default" clientId="5" clientName="alpha" appTypeId="125" agent="PostgreSQL" instance="pg"><Subclient id="404" name="default"/><Subclient id="405" name="logs"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (129 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (128 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \x94\x01\x00\x00default
- (127 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (133 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (104 more)
)"}})},
    };
    // The reads fall into the same groups for all agents up to number 20, as these belong to the
    // common part: read 1 loses the list, 2 and 3 only the summary, 4 to 18 cut the list at an
    // early item, 19 replaces it by a status answer, and 20 cuts the block at 5513. What is
    // particular to an agent begins at 21.
    for (const Case& c : cases) {
        // Passed on as a function because the list has to be requested many times: once
        // undisturbed, then once for each read with that read denied. It must therefore ask for
        // the same thing every time and leave nothing behind.
        const auto list = [&] {
            // The same socket is handed to this request and to the check below, which needs it to
            // put the outcome into text.
            return request("onMsgGetSubClients", {0, 0, c.client, c.type, c.instance, c.backupSet, 0, 0, 0, 0}, kAdmin,
                           kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &secure; });
        };
        // The maps are compared whole, so the number of reads is fixed too: 27 for plain Oracle,
        // 29 for the container, 20 for PostgreSQL even with two subclients. A query added to a
        // lookup shifts the numbers after it. An empty text means that the denied read leaves the
        // reply as it was, as 25 and 27 do for Oracle. In the container, denying read 26 sends the
        // data file with a backslash, SALES:DATA\data01.dbf.
        EXPECT_EQ(readsDeniedInTurn(list, lastResult, secure), c.expected) << c.what;
    }
}

}  // namespace database_subclients_test
