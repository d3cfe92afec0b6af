// The instance property page: the dispatch, the Oracle, Oracle RAC, SAP,
// Db2 and Lotus Notes pages and their edge cases.

#include "platform/log/EvDebug.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/InstancePageFixture.h"
#include "tests/support/ItemIds.h"
#include "tests/support/ReadFaults.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace instance_pages_test {

using Ids = ItemIds;

// The Oracle page up to its connection block.
const Ids kOracleHead =
    cat({{10604, 10056, 10010, 10612, 10616, 10120, 10122, 10016, 10017, 10018, 10019, 10020, 10021},
         Ids(10, 10603),
         {10022, 10048, 10049, 10187, 10605, 2231, 9061, 4102, 4165, 15971}});
// Items between the index policy and the connection block, in page order. The index policy is left
// out of these lists because its item depends on the type: 2015 for types 22, 61 and 80, 4012 for
// type 79. The cases splice it in between head and middle, so an expected page reads 2407, head,
// policy, middle, then the tail of the type.
const Ids kOracleMiddle{10045, 10046, 10602, 15947};
// The five connection items travel as a unit. The single-node page and the two SAP pages carry
// them after the middle, the RAC page goes from 15947 straight to 22010, and EachReadFailingInTurn
// shows a failed read in this part taking all five out together while 22010 still follows.
const Ids kBlock{10011, 10012, 10040, 10042, 10013};

// Each test stores its instances first, asks for a page through instancePage or dispatch, and then
// looks at the reply and at lastResult. lastResult describes the latest request, so it has to be
// compared before another page is asked for. m_secure is the other shared piece: pageOutcomeText
// gets it along with the reply, and the account items then appear in the text as sealed(...).
class InstancePages : public InstancePageFixture {
protected:
    static uint64_t u64(const ReplyItem& item) {
        uint64_t value = 0;
        std::memcpy(&value, item.data.data(), std::min<size_t>(8, item.data.size()));
        return value;
    }
};

// One request per application type, each pinned three ways: the whole outcome as text, the item
// ids in order, and the result. The instances are stored once and read by all the cases, so no
// page may change a row. Types 601, 603, 2 and 81 reuse instance 50, which was stored for type 22,
// and its description still comes out first: item 2407 is sent before the type decides what
// follows.
TEST_F(InstancePages, DispatchByApplicationType) {
    databaseInstance(22, 50, {{"UserDescription", "the sales database"}});
    databaseInstance(61, 60);
    databaseInstance(79, 70);
    databaseInstance(37, 80);
    // The newline separates entries of one stored property. "a\nb" has to come out as two 2113
    // items, a and b, whereas the single view name gives one 2112 item. The expected ids are
    // therefore 2407, 2113, 2113, 2112.
    databaseInstance(7, 90, {{"Profile Document Names", "a\nb"}, {"Default View Names", "v"}});
    // Type 90 shares nothing with the type 7 page except the description: it answers with the
    // version text alone, as item 15946.
    databaseInstance(90, 95, {{"LN Version", "9.0"}});
    // For instance 14 only the command-line subclient is added here. It supplies the policy part
    // of the RAC page, which would otherwise end before 2231. No default subclient is added with
    // it, which is why the expected RAC outcome is complete, with result 1, and still ends in a
    // logged line about a default subclient that is NULL.
    commandLineSubclient(80, 14, 21);
    // The SQL Server page of type 4 is filled from this row and not from instance properties.
    // Instance 40 has a row and gives the full page. The type 16 case asks for instance 41, which
    // has none, and gets the description alone. The path reaches the database with one backslash;
    // the outcome text shows two because the rendering escapes it.
    sql("INSERT INTO sqlInstance (instanceId, majorVersion, minorVersion, buildNumber, undoFilePath, sqlUser) "
        "VALUES (40, 15, 0, 2000, 'D:\\undo', 'sa')");
    // A case holds the request and what must come back. The ids repeat what the text already
    // shows, but they make a missing or swapped item readable at a glance when a long page
    // differs.
    struct Case {
        const char* what;
        uint32_t type, instance;
        // Ids in the order sent, repeats included: ten 10603 entries stand for ten separate items.
        // Order matters, since the comparison is between sequences and not sets.
        Ids expected;
        // The result alone does not tell a finished page from a stopped one. The Oracle, Db2 and
        // Lotus Notes pages end with 1, a type without a page gives 0, and the SQL Server page of
        // type 4 gives 0 although all its items went out. A case with result 0 is only meaningful
        // together with its ids.
        long result;
        // The rendered reply, then changed rows, records and, if something was logged, the log.
        // Bytes that print are shown as they are and the others escaped, so the policy id 9
        // appears as \t\x00\x00\x00 before its name. An item of exactly four bytes also gets its
        // value as a number in parentheses.
        std::string outcome;
    } cases[] = {
        {"Oracle", 22, 50, cat({{2407}, kOracleHead, {2015}, kOracleMiddle, kBlock, {22010}}), 1,
         R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: the sales database
  10604 SbtLibraryName: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10616 OracleUserImpersonation: \x01\x00\x00\x00 (1)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  2015 IndexStoragePolicy: \t\x00\x00\x00IndexArchiveGroup9
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
  10602 OracleDbRole: Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: 
  10013 TnsAdmin: 
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
        {"SAP for Oracle", 61, 60, cat({{2407}, kOracleHead, {2015}, kOracleMiddle, kBlock, {22010, 10500, 10057}}), 1,
         R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  10604 SbtLibraryName: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10616 OracleUserImpersonation: \x01\x00\x00\x00 (1)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  2015 IndexStoragePolicy: \t\x00\x00\x00IndexArchiveGroup9
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
  10602 OracleDbRole: Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: 
  10013 TnsAdmin: 
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  10500 SapDataHome: 
  10057 SapExeFolder: 
end type 1009 request 0x29
rows: none
records: none
)"},
        {"SAP for MaxDB", 79, 70, cat({{2407}, kOracleHead, {4012}, kOracleMiddle, kBlock, {22010, 10500}}), 1,
         R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  10604 SbtLibraryName: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10616 OracleUserImpersonation: \x01\x00\x00\x00 (1)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  4012 Db2ArchiveGroup: \t\x00\x00\x00IndexArchiveGroup9
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
  10602 OracleDbRole: Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: 
  10013 TnsAdmin: 
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  10500 SapDataHome: 
end type 1009 request 0x29
rows: none
records: none
)"},
        {"Oracle RAC, its own page", 80, 14, cat({{2407}, kOracleHead, {2015}, kOracleMiddle, {22010}}), 1,
         R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  10604 SbtLibraryName: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10616 OracleUserImpersonation: \x01\x00\x00\x00 (1)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  2015 IndexStoragePolicy: \t\x00\x00\x00IndexArchiveGroup9
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
  10602 OracleDbRole: Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
log:
error lookupOracleInstanceProperties: Unable to get isFailOverToSPdataPaths as default subclient is NULL for client 5, apptype 80, instance 14
)"},
        {"Db2",
         37,
         80,
         {2407, 13012, 13119, 13013, 13163, 13014, 2231, 15947, 4165, 15971, 4102, 9061, 2015, 13019, 4011, 13016},
         1,
         R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  13012 Db2Version: 
  13119 Db2WordWidth: \x00\x00\x00\x00 (0)
  13013 Db2Home: 
  13163 Db2Impersonation: \x01\x00\x00\x00 (1)
  13014 Db2UserCredential: sealed()
  2231 StoragePolicy: \x01\x00\x00\x00Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x01\x00\x00\x00 (1)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  2015 IndexStoragePolicy: \x00\x00\x00\x00IndexArchiveGroup0
  13019 Db2FailOverFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  4011 SubclientDataPolicy: \x00\x00\x00\x00IndexArchiveGroup0
  13016 Db2AutoDetect: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
        {"Lotus Notes", 7, 90, {2407, 2113, 2113, 2112}, 1, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  2113 ProfileDocumentName: a
  2113 ProfileDocumentName: b
  2112 NotesViewName: v
end type 1009 request 0x29
rows: none
records: none
)"},
        {"Lotus Notes data migrator", 90, 95, {2407, 15946}, 1, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  15946 LotusNotesVersion: 9.0
end type 1009 request 0x29
rows: none
records: none
)"},
        {"no page: 603", 603, 50, {2407}, 0, R"(answer: legacy, result 0
items type 1009 request 0x29
  2407 Description: the sales database
end type 1009 request 0x29
rows: none
records: none
)"},
        {"storage resource management, no page", 601, 50, {2407}, 0, R"(answer: legacy, result 0
items type 1009 request 0x29
  2407 Description: the sales database
end type 1009 request 0x29
rows: none
records: none
log:
error lookupSRMInstanceProperties: Unexpected call for SRM Client [5] Instance[50]
)"},
        {"no page: 2", 2, 50, {2407}, 0, R"(answer: legacy, result 0
items type 1009 request 0x29
  2407 Description: the sales database
end type 1009 request 0x29
rows: none
records: none
)"},
        {"SQL Server, result 0 when complete",
         4,
         40,
         {2407, 6000, 6001, 6002, 6020, 6036, 6037, 6042, 6500},
         0,
         R"(answer: legacy, result 0
items type 1009 request 0x29
  2407 Description: 
  6000 SqlServerVersion: \x0F\x00\x00\x00\x00\x00\x00\x00\xD0\x07\x00\x00
  6001 SqlUndoFilePath: D:\\undo
  6002 SqlLoginCredential: sealed(sa)
  6020 SqlWindowsAccountCredential: sealed(sa)
  6036 SqlEnableDiscovery: \x00\x00\x00\x00 (0)
  6037 SqlDiscoveredDbPolicy: \x00\x00\x00\x00 (0)
  6042 SqlDiscoveredDbLogPolicy: \x00\x00\x00\x00 (0)
  6500 SqlInstanceFlags: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
        {"SQL Server instance the agent has not reported", 16, 41, {2407}, 0, R"(answer: legacy, result 0
items type 1009 request 0x29
  2407 Description: 
end type 1009 request 0x29
rows: none
records: none
)"},
        {"SQL Server, current agent: no application, no modified time",
         81,
         50,
         {2407, 6000, 16006, 6602, 16003, 6020, 6500, 6122},
         1,
         R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: the sales database
  6000 SqlServerVersion: \x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  16006 SqlOverrideGlobalAuth: \x00\x00\x00\x00 (0)
  6602 SqlServerType: 
  16003 SqlUseWindowsAuth: \x00\x00\x00\x00 (0)
  6020 SqlWindowsAccountCredential: sealed()
  6500 SqlInstanceFlags: \x00\x00\x00\x00 (0)
  6122 VdiTimeout: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
log:
error lookupSQL61InstanceProperties: Unable to getServerType, errorcode [524289]
)"},
    };
    for (const Case& c : cases) {
        // Taken anew before each request, since pageOutcomeText compares the rows with it to fill
        // the "rows:" line. A snapshot taken once before the loop would blame a later page for a
        // change made by an earlier one.
        const RowSnapshot before = RowSnapshot::take();
        Reply reply = instancePage(c.type, c.instance);
        // The strictest of the four checks. It covers item contents, log lines and row changes, so
        // an extra log message fails it even if the reply itself is unchanged.
        EXPECT_EQ(pageOutcomeText(lastResult, reply, m_secure, before), c.outcome) << c.what;
        EXPECT_EQ(ids(reply), c.expected) << c.what;
        EXPECT_EQ(lastResult, c.result) << c.what;
        // The reply must be closed for the short pages as well. A type with no page, or an
        // instance without a row, still has to send the end after its description.
        EXPECT_TRUE(reply.ended()) << c.what;
    }
    // From here on the raw bytes of some items are compared, independent of how the outcome text
    // renders them.
    EXPECT_EQ(instancePage(22, 50).item(2407).data, "the sales database");
    EXPECT_EQ(instancePage(90, 95).item(15946).data, "9.0");
    Reply sql = instancePage(4, 40);
    // The version goes out as three 32-bit numbers in a row: major, minor, build. 15, 0 and 2000
    // take 12 bytes, and 2000 is 0x7D0, so the last group is D0 07 00 00 in the outcome text
    // above.
    const uint32_t version[3] = {15, 0, 2000};
    // The length 12 is given explicitly because the bytes contain zeros; a string built from the
    // pointer alone would end after the first byte.
    EXPECT_EQ(sql.item(6000).data, std::string(reinterpret_cast<const char*>(version), 12));
    EXPECT_EQ(sql.item(6001).data, "D:\\undo");
    // Account items are sealed, so their bytes cannot be compared with the stored name. opened
    // turns an item back into its text first. The same is done wherever an account is checked in
    // these tests.
    EXPECT_EQ(opened(sql.item(6002)), "sa");
    EXPECT_EQ(opened(sql.item(6020)), "sa") << "the login and the Windows account are one credential";
    // With a closed session the page goes as far as the first item that must be sealed. For SQL
    // Server that is 6002, so the version and the undo path are still sent and nothing after them,
    // not even the plain numbers 6036 to 6500.
    EXPECT_EQ(ids(instancePage(4, 40, kClosedSession)), (Ids{2407, 6000, 6001}));
}

// The third argument of dispatch selects the form for type 80: 2 lists the nodes one after the
// other, 0 and 3 send the description only. Type 22 ignores the choice between 1 and 2. The two
// node rows get different values in each column checked, so that a value carried over from the
// first node to the second would show.
TEST_F(InstancePages, RacFlagsChooseTheShape) {
    databaseInstance(22, 50);
    commandLineSubclient(80, 14, 21);
    // Both updates address nodes that are already in the table, node-a and node-b. oracleUser is
    // what comes back in item 10012 and InstanceOraUser in item 10040; they are given different
    // texts per node so that neither the nodes nor the two accounts can be mixed up unnoticed.
    sql("UPDATE APP_OracleRacInstance SET oracleUser = 'ora-a', InstanceOraUser = 'conn-a', instanceNumber = 1, "
        "status = 3 WHERE name = 'node-a'");
    // Only this node gets a home directory. Along with the status 4 and the instance number 2 it
    // is what the second row is checked for below.
    sql("UPDATE APP_OracleRacInstance SET oracleUser = 'ora-b', InstanceOraUser = 'conn-b', instanceNumber = 2, "
        "status = 4, oracleHome = '/u01/b' WHERE name = 'node-b'");
    Reply rows = dispatch(80, 14, 2);
    // The items of one node. 2009 opens the row with an id and a name, and 2052 closes it;
    // everything between belongs to that node. The same ids repeat for the next node, so a reader
    // of the reply has to rely on this order to tell the rows apart.
    const Ids row{2009, 9667, 10011, 10012, 10040, 10042, 10013, 10001, 10610, 2052};
    // Two nodes give the ten ids twice. The three numbers 4102, 4165 and 15971 follow once, after
    // the last row, because they belong to the instance and not to a node.
    EXPECT_EQ(ids(rows), cat({{2407}, row, row, {4102, 4165, 15971}}));
    EXPECT_EQ(lastResult, 1);
    // items returns all the items of one id in the order sent, so index 0 is the first node and
    // index 1 the second. The checks below mostly use index 1, where a leftover from the first row
    // would appear.
    const auto users = rows.items(10012), connects = rows.items(10040), ends = rows.items(2052);
    // An assertion and not an expectation, because the lines below index the second element; with
    // fewer rows they would read past the end.
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(opened(users[0]), "ora-a");
    EXPECT_EQ(opened(users[1]), "ora-b") << "the second row carries the second node's values";
    EXPECT_EQ(opened(connects[1]), "conn-b");
    // The closing item carries four zero bytes. The string is built with a count because a literal
    // of zeros would be taken as empty.
    EXPECT_EQ(ends[1].data, std::string(4, '\0'));
    // record builds the bytes of an item that carries a 32-bit id followed by a name, as in
    // \x07\x00\x00\x00Gold for id 7. Here the second node must come out as id 9 with the name
    // delta.
    EXPECT_EQ(rows.items(2009)[1].data, record(9, "delta"));
    // Item 10001 carries the status column and 10610 on the next line the instance number. Node-b
    // has 4 and 2, node-a 3 and 1, so swapped items or rows would both fail.
    EXPECT_EQ(rows.items(10001)[1].u32(), 4u);
    EXPECT_EQ(rows.items(10610)[1].u32(), 2u);
    EXPECT_EQ(rows.items(10011)[1].data, "/u01/b");
    EXPECT_EQ(rows.item(4102).u32(), 3u);

    // Without nodes the listing is not an error: no 2009 and no 2052 appear, but the description
    // and the three closing numbers are still sent.
    sql("DELETE FROM APP_OracleRacInstance");
    EXPECT_EQ(ids(dispatch(80, 14, 2)), (Ids{2407, 4102, 4165, 15971})) << "no nodes";
    // Values other than 1 and 2 choose no page for type 80. 3 is tested because it has both bits
    // set: it must not be read as a combination of the two forms.
    for (unsigned long flag : {0ul, 3ul}) {
        EXPECT_EQ(ids(dispatch(80, 14, flag)), Ids{2407}) << flag;
        EXPECT_EQ(lastResult, 0) << flag;
    }
    // The same two values for type 22, where neither may lead to the node listing. Both have to
    // give the full page with the connection block.
    for (unsigned long flag : {1ul, 2ul}) {
        EXPECT_EQ(ids(dispatch(22, 50, flag)), cat({{2407}, kOracleHead, {2015}, kOracleMiddle, kBlock, {22010}}))
            << "type 22 is always the plain page";
    }
}

// A node's account whose sealed form does not fit its field is sent empty,
// logged; the node's other items and the rows after it go on.
TEST_F(InstancePages, ARacAccountTooLongToSealIsSentEmpty) {
    commandLineSubclient(80, 14, 21);
    // Both nodes get short accounts first, so that the baseline has a sealed text in each account
    // item. The difference below then shows exactly which of them was lost.
    sql("UPDATE APP_OracleRacInstance SET oracleUser = 'ora-a', InstanceOraUser = 'conn-a' WHERE name = 'node-a'");
    sql("UPDATE APP_OracleRacInstance SET oracleUser = 'ora-b', InstanceOraUser = 'conn-b' WHERE name = 'node-b'");
    // Runs the node listing and renders it. The snapshot is taken inside, so each call measures
    // only its own request and the two texts can be compared line by line.
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = dispatch(80, 14, 2);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    // The baseline must be rendered before the long account is stored; it is the left-hand side of
    // the comparison.
    const std::string fitting = outcome();
    // 1100 bytes are too long at two stages. The text is first cut, which is logged with its full
    // length, and what remains still seals to 1051 bytes, more than the 1024 of the field. Both
    // messages are expected, in that order.
    sql("UPDATE APP_OracleRacInstance SET oracleUser = ?1 WHERE name = 'node-a'", {std::string(1100, 'u')});
    // linesChanged lists only what differs, with - for the first text and + for the second. The
    // single item line is node-a's 10012; node-a's 10040 and all of node-b are absent from the
    // list, which proves that they went out as before. The "+ log:" line appears because the
    // baseline logged nothing.
    EXPECT_EQ(linesChanged(fitting, outcome()), R"(-   10012 OracleUserCredential: sealed(ora-a)
+   10012 OracleUserCredential: 
+ log:
+ error lookupOracleRacInstanceProperties: An account text of 1100 bytes is cut
+ error lookupOracleRacInstanceProperties: The sealed form of 1051 bytes does not fit its field of 1024 bytes
)");
}

// The Oracle page's option flags stored off, then each stored on alone: the
// word carries the flags stored on and nothing else changes.
TEST_F(InstancePages, OracleOptionFlagsAsStored) {
    databaseInstance(22, 50);
    // Rendering the whole page, and not only item 10046, is what lets the test say that a flag
    // changes nothing else.
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = instancePage(22, 50);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    // One difference comes back per property, in the order of the names: bits 1, 8, 16 and 32. The
    // last one is rendered with a blank as its first byte, since 32 is 0x20, a printable space.
    // The remaining bits have another source: 4 comes from the default subclient, and 2 from the
    // command-line subclient, as OracleValuesFlagsAndConnectionBlock shows.
    EXPECT_EQ(eachFlagOnAlone(50,
                              {"Use Catalog Connect", "Disable RMAN Cross Check",
                               "UseMultipleStreamsWithinDriveForSnapBkup", "Wallet Authentication"},
                              outcome),
              (std::vector<std::string>{R"(-   10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
+   10046 OracleOptionFlags: \x01\x00\x00\x00 (1)
)",
                                        R"(-   10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
+   10046 OracleOptionFlags: \x08\x00\x00\x00 (8)
)",
                                        R"(-   10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
+   10046 OracleOptionFlags: \x10\x00\x00\x00 (16)
)",
                                        R"(-   10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
+   10046 OracleOptionFlags:  \x00\x00\x00 (32)
)"}));
}

// The default subclient's fail-over goes by the agent: the data paths for
// the Oracle page, the log paths for SAP for MaxDB; the other flag stored on
// changes nothing.
TEST_F(InstancePages, TheDefaultSubclientFailsOverByItsAgent) {
    databaseInstance(22, 50);
    databaseInstance(79, 70);
    // Each type is paired with both flags: once with the one it goes by, and once with the other,
    // which must have no effect. The pairs together show that type 22 and type 79 read different
    // properties for the same bit of item 10046.
    const struct {
        const char* what;
        uint32_t type, instance;
        const char* flag;
        // The lines expected to differ after the flag is stored. An empty text means that the page
        // is identical, log included.
        const char* changed;
    } cases[] = {
        {"Oracle, data paths", 22, 50, "FailOverToSPdataPaths", R"(-   10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
+   10046 OracleOptionFlags: \x04\x00\x00\x00 (4)
)"},
        {"Oracle, log paths", 22, 50, "FailOverToSPLogPaths", R"()"},
        {"SAP for MaxDB, log paths", 79, 70, "FailOverToSPLogPaths",
         R"(-   10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
+   10046 OracleOptionFlags: \x04\x00\x00\x00 (4)
)"},
        {"SAP for MaxDB, data paths", 79, 70, "FailOverToSPdataPaths", R"()"},
    };
    for (const auto& c : cases) {
        // The default subclient is looked up by its name within the instance. Its id is not
        // computed from the instance number, in contrast to the command-line subclient, whose id
        // is kCommandLineOffset plus the instance.
        const long long id = number("SELECT id FROM APP_Application WHERE instance = ?1 AND subclientName = 'default'",
                                    {static_cast<long long>(c.instance)});
        // Stores the flag on the default subclient as the text "1". The assertion inside leaves
        // only this lambda when it fails, not the test, but the failure is still recorded with the
        // name of the case.
        const auto store = [&] {
            Subclient subclient(static_cast<unsigned long>(id));
            ASSERT_EQ(subclient.setProperty(ApplProperty(c.flag, ApplProperty::kText, "1", 0)), 0) << c.what;
        };
        const auto outcome = [&] {
            const RowSnapshot before = RowSnapshot::take();
            const Reply reply = instancePage(c.type, c.instance);
            return pageOutcomeText(lastResult, reply, m_secure, before);
        };
        // changedBy renders the page, runs store and renders it again, then returns the differing
        // lines. For type 22 with the data paths flag, item 10046 goes from 0 to 4.
        EXPECT_EQ(changedBy(store, outcome), c.changed) << c.what;
        // Two cases share each instance, so the flag has to be taken away again. Left in place, it
        // would still be stored while the other flag is tried, and that case would no longer show
        // the other flag on its own.
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2", {id, std::string(c.flag)});
    }
}

// A number of the Oracle page's command-line subclient that does not read
// is logged and goes out as 0, never as the number read before it.
TEST_F(InstancePages, AnOracleNumberThatDoesNotReadIsSentAsZero) {
    databaseInstance(22, 50);
    // The command-line subclient of an instance is reached directly by id: the fixed offset plus
    // the instance number, here 50.
    Subclient commandLine(static_cast<unsigned long>(kCommandLineOffset + 50));
    // This 4 is the number that must not leak. It is stored before the baseline is taken, so item
    // 10045 carries 4 in both renderings and does not show up in the difference. If 15947 repeated
    // the number read before it, it would appear as a changed line.
    ASSERT_EQ(commandLine.setProperty(ApplProperty("Log Backup Streams", ApplProperty::kText, "4", 0)), 0);
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = instancePage(22, 50);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    // "lots" is stored without trouble, because properties are texts; it fails only when the page
    // reads it as a number.
    const auto store = [&] {
        ASSERT_EQ(commandLine.setProperty(ApplProperty("SingleInstancingOption", ApplProperty::kText, "lots", 0)), 0);
    };
    // Only log lines are added. Item 15947 was 0 when nothing was stored and is 0 again after the
    // failed read, so it is missing from the difference, and the result stays as it was.
    EXPECT_EQ(changedBy(store, outcome), R"(+ log:
+ error lookupOracleInstanceProperties: Error [524291] returned from getSingleInstancingOption.
)");
}

// Stored values followed through to the items. Instance 50 has nearly everything set, instance 70
// only a user name, so that the two ways of composing the account, with and without a domain, can
// be compared. The role "P" is stored on purpose although the page answers "Not Assigned" for it.
TEST_F(InstancePages, OracleValuesFlagsAndConnectionBlock) {
    databaseInstance(22, 50,
                     {{"Archive Dest 3", "/arch3"},
                      {"Use Catalog Connect", "1"},
                      {"Wallet Authentication", "1"},
                      {"Catalog Connect", "rman/cat@rcat"},
                      {"Oracle DB Role", "P"},
                      {"Domain Name", "CORP"},
                      {"Oracle User", "oracle"},
                      {"SQL Connect", "sys@orcl"}});
    databaseInstance(79, 70, {{"Oracle User", "sapora"}});
    // Gives index policy 9 a name. The pages of both instances refer to id 9, and the row is
    // removed again further down to see what is sent when the name is missing.
    sql("INSERT INTO archGroup (id, name) VALUES (9, 'Index Gold')");
    // Set on the command-line subclient of instance 50, not on the default one. That makes it bit
    // 2 of item 10046; the same property on the default subclient is bit 4.
    Subclient(kCommandLineOffset + 50).setProperty(ApplProperty("FailOverToSPdataPaths", ApplProperty::kText, "1", 0));
    Reply reply = instancePage(22, 50);
    EXPECT_EQ(opened(reply.item(10120)), "rman/cat@rcat") << "the catalog connect string sealed bare";
    EXPECT_EQ(reply.item(10019).data, "/arch3");
    // Nothing is stored for impersonation here, so 1 is the value for an instance that says
    // nothing about it.
    EXPECT_EQ(reply.item(10616).u32(), 1u) << "impersonation preset true";
    EXPECT_EQ(reply.item(2231).data, record(7, "Gold"));
    EXPECT_EQ(reply.item(2015).data, record(9, "Index Gold"));
    // Three sources add up in one word: Use Catalog Connect gives 1, the fail-over flag of the
    // command-line subclient 2, Wallet Authentication 32. The sum is 35, and a missing or an
    // additional flag changes it.
    EXPECT_EQ(reply.item(10046).u32(), 1u | 2u | 32u);
    EXPECT_EQ(reply.item(10602).data, "Not Assigned") << "a role of one byte";
    // Domain and user are joined with a slash before sealing. The second instance below has a user
    // but no domain, and there the slash is left out as well.
    EXPECT_EQ(opened(reply.item(10012)), "CORP/oracle");
    EXPECT_EQ(opened(reply.item(10040)), "sys@orcl");

    Reply maxDb = instancePage(79, 70);
    EXPECT_EQ(opened(maxDb.item(10012)), "sapora") << "no domain, no slash";
    sql("DELETE FROM archGroup WHERE id = 9");
    // With the row gone the name is made up from the id, IndexArchiveGroup9, and the id itself is
    // still sent. Type 79 carries this policy in item 4012, so this also covers the item that
    // takes the place of 2015.
    EXPECT_EQ(instancePage(79, 70).item(4012).data, record(9, "IndexArchiveGroup9"));
}

// Three ways for the page to end early. Each gives result 0, and what was sent before the stop
// remains in the reply, so the ids tell where it stopped.
TEST_F(InstancePages, OracleStops) {
    databaseInstance(22, 50);
    databaseInstance(61, 60);
    // Takes away only the command-line subclient of instance 60. The instance itself is untouched,
    // so the page gets through all the items that come from instance properties.
    sql("DELETE FROM APP_Application WHERE id = ?1", {kCommandLineOffset + 60});
    struct Case {
        const char* what;
        uint32_t type, instance, session;
        // Expected up to the stop. A closed session ends at 10120, the first sealed item. Without
        // the command-line subclient the last five ids of the head are cut off (2231, 9061, 4102,
        // 4165, 15971), leaving 10605 as the last one. An unknown instance leaves the description
        // alone.
        Ids expected;
    } cases[] = {
        {"a closed session before 10120", 22, 50, kClosedSession, {2407, 10604, 10056, 10010, 10612, 10616}},
        {"no command-line subclient", 61, 60, kOpenSession,
         cat({{2407}, Ids(kOracleHead.begin(), kOracleHead.end() - 5)})},
        {"no such instance", 22, 77, kOpenSession, {2407}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(instancePage(c.type, c.instance, c.session)), c.expected) << c.what;
        EXPECT_EQ(lastResult, 0) << c.what;
    }
}

// Two Db2 instances with opposite settings: the first has an account, pureScale and two
// well-formed partitions, the second has impersonation switched off and a partition list full of
// irregular entries. Items 13014, 13060 and 13017 depend on these settings; they are sent or left
// out, not sent empty.
TEST_F(InstancePages, Db2ImpersonationPoliciesAndPartitions) {
    databaseInstance(37, 80,
                     {{"Partition Clients", "0,12 1,15"},
                      {"Domain Name", "CORP"},
                      {"User Id", "db2inst"},
                      {"pureScale Instance", "1"},
                      {"Default Index SP", "0"},
                      {"Default Data SP", "1"}});
    // The list is split at blanks and each entry at its comma. "3" has no comma and is skipped,
    // "4,x" is kept with x read as 0, the double blank makes an empty entry, "5,6" is regular, and
    // the blank at the end makes another empty one. Two partitions remain.
    databaseInstance(62, 85, {{"Local System Account Override", "0"}, {"Partition Clients", "3 4,x  5,6 "}});
    Reply reply = instancePage(37, 80);
    EXPECT_EQ(opened(reply.item(13014)), "CORP/db2inst");
    EXPECT_EQ(reply.item(13060).u32(), 1u);
    // 0 counts as a policy id like another: it is looked up, no name is found, and the made-up
    // name with the id is sent. Id 1 in the next check is different and reads "Not Assigned".
    EXPECT_EQ(reply.item(2015).data, record(0, "IndexArchiveGroup0")) << "id 0 is looked up";
    EXPECT_EQ(reply.item(4011).data, record(1, "Not Assigned"));
    EXPECT_EQ(reply.item(13019).data.size(), 8u);
    const auto parts = reply.items(13017);
    ASSERT_EQ(parts.size(), 2u);
    // The two numbers change places on the way out: the one behind the comma is sent first. "0,12"
    // becomes 12, 0 and "1,15" becomes 15, 1, each pair as 8 bytes.
    const uint32_t first[2] = {12, 0}, second[2] = {15, 1};
    EXPECT_EQ(parts[0].data, std::string(reinterpret_cast<const char*>(first), 8));
    EXPECT_EQ(parts[1].data, std::string(reinterpret_cast<const char*>(second), 8));

    Reply plain = instancePage(62, 85);
    // The ids are counted below because the point is absence: item would have nothing to return
    // for an id that was not sent.
    const Ids got = ids(plain);
    EXPECT_EQ(std::count(got.begin(), got.end(), 13014u), 0) << "no impersonation, no account";
    EXPECT_EQ(std::count(got.begin(), got.end(), 13060u), 0) << "not pureScale";
    const auto strict = plain.items(13017);
    // Guards the two indexed checks that follow, and at the same time fixes how many of the
    // irregular entries survive.
    ASSERT_EQ(strict.size(), 2u) << "the entry without a comma and the empty ones are skipped";
    // "4,x" gives 0, 4: the part that is not a number becomes 0 and the entry is still sent. "5,6"
    // gives 6, 5, which shows that an irregular entry does not disturb the one after it.
    const uint32_t noNumber[2] = {0, 4}, last[2] = {6, 5};
    EXPECT_EQ(strict[0].data, std::string(reinterpret_cast<const char*>(noNumber), 8));
    EXPECT_EQ(strict[1].data, std::string(reinterpret_cast<const char*>(last), 8));
    // A closed session stops this page at 13014, its first sealed item. 13060 is in the list
    // because instance 80 is pureScale, and it stands between the word width and the home
    // directory.
    EXPECT_EQ(ids(instancePage(37, 80, kClosedSession)), (Ids{2407, 13012, 13119, 13060, 13013, 13163}));
    EXPECT_EQ(lastResult, 0);
}

// Each number and flag item carries what its getter read, not the value its
// variable held before the read.
TEST_F(InstancePages, GetterItemsCarryTheStoredValues) {
    // Each value differs from the 0 that these items carry when nothing is stored, so an item that
    // missed its read would be noticed. 2 for the control file also shows that the number is
    // passed on as stored and not reduced to 0 or 1.
    databaseInstance(
        22, 50,
        {{"CDB Instance", "1"}, {"Delete Expired", "1"}, {"Block Size", "8192"}, {"Autobackup Control File", "2"}});
    databaseInstance(37, 80, {{"DB2 Word Width", "64"}, {"Auto Detect", "1"}});
    // Both replies are kept for the whole test, because the cases below hold references to them.
    const Reply oracle = instancePage(22, 50), db2 = instancePage(37, 80);
    const struct Case {
        const Reply& page;
        uint32_t item, value;
    } cases[] = {
        {oracle, 10612, 1}, {oracle, 10048, 1}, {oracle, 10049, 8192},
        {oracle, 10187, 2}, {db2, 13119, 64},   {db2, 13016, 1},
    };
    // Comparing through u32 looks at the number itself, so the failure message needs only the item
    // id to point to the property.
    for (const Case& c : cases) EXPECT_EQ(c.page.item(c.item).u32(), c.value) << "item " << c.item;
}

// The default subclient that cannot be found is logged once, by the reason:
// a list that cannot be read, or no default subclient. The backup sets'
// list reads a column that the command-line subclient's names do not, so
// only the list fails.
TEST_F(InstancePages, AMissingDefaultSubclientIsLoggedOnce) {
    databaseInstance(22, 50);
    databaseInstance(37, 80);
    // The two messages exclude each other: one says that the list could not be read, the other
    // that it was read and held no default subclient. Each case expects one and forbids the other.
    constexpr const char* kNoList = "failed to get default backupset and subclient";
    constexpr const char* kNoSubclient = "Unable to get isFailOverToSPdataPaths as default subclient is NULL";
    // The order of the cases matters, since their changes are not undone. The second runs on a
    // database that already lacks the default subclients. The other way round, the dropped column
    // would make the list fail in both cases, and the "NULL" message could not appear.
    struct Case {
        const char* what;
        const char* change;
        const char* logged;
        const char* notLogged;
    } cases[] = {
        {"no default subclient", "DELETE FROM APP_Application WHERE subclientName = 'default'", kNoSubclient, kNoList},
        {"backup sets that cannot be listed", "ALTER TABLE APP_BackupSetName DROP COLUMN GUID", kNoList, kNoSubclient},
    };
    for (const Case& c : cases) {
        sql(c.change);
        // Oracle and Db2 look for the default subclient on their own pages, so both are tried
        // after each change.
        for (uint32_t type : {22u, 37u}) {
            // A new capture for each page, so that a message logged for type 22 cannot satisfy or
            // spoil the check for type 37.
            EvLogCapture capture;
            const Reply reply = instancePage(type, type == 22 ? 50 : 80);
            // The page is finished nevertheless. Only the fail-over setting depends on the default
            // subclient, so its absence is logged and the result is still 1. The next test shows
            // the contrast: a missing command-line subclient ends the page.
            EXPECT_EQ(lastResult, 1) << c.what << " " << type;
            EXPECT_TRUE(capture.contains(c.logged)) << c.what << " " << type;
            EXPECT_FALSE(capture.contains(c.notLogged)) << c.what << " " << type;
        }
    }
}

// A command-line subclient whose backup set cannot be read is not found: the
// page ends there, before the default subclient is looked for.
TEST_F(InstancePages, ACommandLineSubclientThatCannotBeResolvedEndsThePage) {
    databaseInstance(22, 50);
    databaseInstance(37, 80);
    // Oracle's head up to the command-line subclient's storage policy.
    const Ids oracle(kOracleHead.begin(), std::find(kOracleHead.begin(), kOracleHead.end(), 2231u));
    const struct Case {
        uint32_t type, instance;
        // Db2 stops one step later in comparison: its 2231 is already out when the lookup fails,
        // whereas on the Oracle page 2231 is the first item missing.
        Ids expected;
    } cases[] = {
        {22, 50, cat({{2407}, oracle})},
        {37, 80, {2407, 13012, 13119, 13013, 13163, 13014, 2231}},
    };
    // Set up only after the instances have been stored, so that the failure meets the pages and
    // not the preparation. It stays in force until the end of the test and covers both cases.
    FailingRead fault("APP_BackupSetName", FailingRead::kNoTable);
    for (const Case& c : cases) {
        EvLogCapture capture;
        const Reply reply = instancePage(c.type, c.instance);
        EXPECT_EQ(ids(reply), c.expected) << c.type;
        EXPECT_EQ(lastResult, 0) << c.type;
        // Even a page cut short has to be closed, otherwise the receiver would go on waiting for
        // items.
        EXPECT_TRUE(reply.ended()) << c.type;
        EXPECT_TRUE(capture.contains("Unable to get appid for command line subclient.")) << c.type;
        // The absence of this message shows the order of the two lookups. The same failed table
        // would also spoil the backup set list, so if the page had gone on to the default
        // subclient, this line would have been logged.
        EXPECT_FALSE(capture.contains("failed to get default backupset and subclient")) << c.type;
    }
}

// The instance list sends the items of the page inside each entry when properties are asked for.
// The test looks only at the place where the two meet: the entry's own ids followed directly by
// the first ids of the page.
TEST_F(InstancePages, TheInstanceListEmbedsThePages) {
    databaseInstance(22, 50);
    // Asks for the instances of client 5 and type 22. The lambda completes the message with the
    // secure socket, which the plain list request does not set by itself; the embedded page has
    // accounts to seal.
    Reply list = request("onMsgGetInstances", instancesOf(5, 22), kAdmin, kOpenSession, kProperties,
                         [this](MessageInfo& info) { info.secureSocket = &m_secure; });
    const Ids got = ids(list);
    // Looks for the first 2011, which opens an entry. Whatever comes before it in the list is of
    // no interest here.
    const auto entry = std::find(got.begin(), got.end(), 2011u);
    ASSERT_NE(entry, got.end());
    // 2011 and 7501 belong to the list entry. 2407 and 10604 are the first two ids of the Oracle
    // page, in the same order as when the page is asked for on its own.
    EXPECT_EQ(Ids(entry, entry + 4), (Ids{2011, 7501, 2407, 10604}));
}

// Each read of an instance page failing in turn, one page of each family:
// the page stops where a read it needs fails, sends an item whose read is
// not checked as read, and never changes a row.
TEST_F(InstancePages, EachReadFailingInTurn) {
    // The description is stored so that its loss can be seen: denying read 1, 2 or 3 turns "sales"
    // into an empty text here, while on the pages without a description the same denial changes
    // nothing. The block size 8192 is 0x2000, which is why its second byte is rendered as a blank.
    databaseInstance(22, 50, {{"UserDescription", "sales"}, {"CDB Instance", "1"}, {"Block Size", "8192"}});
    databaseInstance(79, 70);
    // Instance 14 has its command-line subclient and no default one, as in the dispatch test. The
    // log line this causes there does not appear in the texts below, which contain the reply, the
    // rows and the records but no log.
    commandLineSubclient(80, 14, 21);
    // With a domain, a user and one partition, the account and the partition item have content.
    // Denying read 7 then takes away 13014 and the eleven items after it, the partition included.
    databaseInstance(37, 80, {{"Partition Clients", "0,12"}, {"Domain Name", "CORP"}, {"User Id", "db2inst"}});
    databaseInstance(7, 90, {{"Profile Document Names", "a"}, {"Default View Names", "v"}});
    // The stored version makes two outcomes distinguishable. If read 4, 5 or 6 is denied, the item
    // is missing and the result is 0; if read 7, 8 or 9 is denied, the item is sent empty and the
    // result is still 1.
    databaseInstance(90, 95, {{"LN Version", "9.0"}});
    // From here on come the other families of pages, with a few stored texts or none. Where
    // nothing is stored, a denied read shows only if it removes items, changes the result or
    // replaces a number or a name.
    databaseInstance(3, 180, {{"Informix Version", "14.10"}, {"Informix User Id", "informix"}});
    databaseInstance(125, 200);
    databaseInstance(58, 230);
    databaseInstance(127, 240);
    databaseInstance(5, 140, {{"SA User", "sa"}, {"Backup Servers", "bk1"}});
    databaseInstance(126, 160, {{"Sybase IQ Main Store Path", "/iq/main"}});
    databaseInstance(104, 110);
    databaseInstance(128, 280);
    struct Case {
        const char* what;
        uint32_t type, instance;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"Oracle", 22, 50,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: sales
  10604 SbtLibraryName: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x01\x00\x00\x00 (1)
  10616 OracleUserImpersonation: \x01\x00\x00\x00 (1)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00 \x00\x00 (8192)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  2015 IndexStoragePolicy: \t\x00\x00\x00IndexArchiveGroup9
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
  10602 OracleDbRole: Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: 
  10013 TnsAdmin: 
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3}, R"(-   2407 Description: sales
+   2407 Description: 
)"},
                 {{4, 5, 6}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   10604 SbtLibraryName: 
- (43 more)
)"},
                 {{7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   10120 CatalogConnectCredential: sealed()
- (38 more)
)"},
                 {{8, 11, 12}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2231 StoragePolicy: \x07\x00\x00\x00Gold
- (15 more)
)"},
                 {{9, 10, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, R"()"},
                 {{13}, R"(-   2231 StoragePolicy: \x07\x00\x00\x00Gold
+   2231 StoragePolicy: \x07\x00\x00\x00ArchiveGroup7
)"},
                 {{16}, R"(-   4102 CompressionLocation: \x03\x00\x00\x00 (3)
- (2 more)
+   4102 CompressionLocation: \x00\x00\x00\x00 (0)
+   4165 ArchConfigValue: \x00\x00\x00\x00 (0)
+   15971 NetworkThrottle: \x00\x00\x00\x00 (0)
)"},
                 {{29, 30, 31, 32, 33}, R"(-   10011 OracleHome: 
- (4 more)
)"}})},
        {"SAP for MaxDB", 79, 70,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  10604 SbtLibraryName: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10616 OracleUserImpersonation: \x01\x00\x00\x00 (1)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  4012 Db2ArchiveGroup: \t\x00\x00\x00IndexArchiveGroup9
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
  10602 OracleDbRole: Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: 
  10013 TnsAdmin: 
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  10500 SapDataHome: 
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 9, 10, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, R"()"},
                 {{4, 5, 6}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   10604 SbtLibraryName: 
- (44 more)
)"},
                 {{7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   10120 CatalogConnectCredential: sealed()
- (39 more)
)"},
                 {{8, 11, 12}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2231 StoragePolicy: \x07\x00\x00\x00Gold
- (16 more)
)"},
                 {{13}, R"(-   2231 StoragePolicy: \x07\x00\x00\x00Gold
+   2231 StoragePolicy: \x07\x00\x00\x00ArchiveGroup7
)"},
                 {{16}, R"(-   4102 CompressionLocation: \x03\x00\x00\x00 (3)
- (2 more)
+   4102 CompressionLocation: \x00\x00\x00\x00 (0)
+   4165 ArchConfigValue: \x00\x00\x00\x00 (0)
+   15971 NetworkThrottle: \x00\x00\x00\x00 (0)
)"},
                 {{29, 30, 31, 32, 33}, R"(-   10011 OracleHome: 
- (4 more)
)"},
                 {{34, 35, 36}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   10500 SapDataHome: 
)"}})},
        {"Oracle RAC", 80, 14,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  10604 SbtLibraryName: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10616 OracleUserImpersonation: \x01\x00\x00\x00 (1)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  2015 IndexStoragePolicy: \t\x00\x00\x00IndexArchiveGroup9
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
  10602 OracleDbRole: Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 9, 10, 14, 15, 17, 18, 19, 20, 21, 22, 23}, R"()"},
                 {{4, 5, 6}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   10604 SbtLibraryName: 
- (38 more)
)"},
                 {{7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   10120 CatalogConnectCredential: sealed()
- (33 more)
)"},
                 {{8, 11, 12}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2231 StoragePolicy: \x07\x00\x00\x00Gold
- (10 more)
)"},
                 {{13}, R"(-   2231 StoragePolicy: \x07\x00\x00\x00Gold
+   2231 StoragePolicy: \x07\x00\x00\x00ArchiveGroup7
)"},
                 {{16}, R"(-   4102 CompressionLocation: \x03\x00\x00\x00 (3)
- (2 more)
+   4102 CompressionLocation: \x00\x00\x00\x00 (0)
+   4165 ArchConfigValue: \x00\x00\x00\x00 (0)
+   15971 NetworkThrottle: \x00\x00\x00\x00 (0)
)"}})},
        {"Db2", 37, 80,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  13012 Db2Version: 
  13119 Db2WordWidth: \x00\x00\x00\x00 (0)
  13013 Db2Home: 
  13163 Db2Impersonation: \x01\x00\x00\x00 (1)
  13014 Db2UserCredential: sealed(CORP/db2inst)
  2231 StoragePolicy: \x01\x00\x00\x00Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x01\x00\x00\x00 (1)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  2015 IndexStoragePolicy: \x00\x00\x00\x00IndexArchiveGroup0
  13019 Db2FailOverFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  4011 SubclientDataPolicy: \x00\x00\x00\x00IndexArchiveGroup0
  13016 Db2AutoDetect: \x00\x00\x00\x00 (0)
  13017 Db2Partition: \x0C\x00\x00\x00\x00\x00\x00\x00
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 9, 10, 13, 14, 16, 18, 19, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}, R"()"},
                 {{4, 5, 6}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   13012 Db2Version: 
- (15 more)
)"},
                 {{7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   13014 Db2UserCredential: sealed(CORP/db2inst)
- (11 more)
)"},
                 {{8, 11, 12}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   15947 SingleInstancing: \x00\x00\x00\x00 (0)
- (9 more)
)"},
                 {{15}, R"(-   15971 NetworkThrottle: \x05\x00\x00\x00 (5)
- (1 more)
+   15971 NetworkThrottle: \x00\x00\x00\x00 (0)
+   4102 CompressionLocation: \x00\x00\x00\x00 (0)
)"},
                 {{17, 20, 21}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   13019 Db2FailOverFlags: \x00\x00\x00\x00\x00\x00\x00\x00
- (3 more)
)"}})},
        {"Lotus Notes", 7, 90,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  2113 ProfileDocumentName: a
  2112 NotesViewName: v
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3}, R"()"},
                 {{4, 5, 6}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2113 ProfileDocumentName: a
- (1 more)
)"}})},
        {"Lotus Notes data migrator", 90, 95,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  15946 LotusNotesVersion: 9.0
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3}, R"()"},
                 {{4, 5, 6}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   15946 LotusNotesVersion: 9.0
)"},
                 {{7, 8, 9}, R"(-   15946 LotusNotesVersion: 9.0
+   15946 LotusNotesVersion: 
)"}})},
        {"Informix", 3, 180,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  12007 InformixVersion: 14.10
  12005 InformixDir: 
  12008 InformixSqlHostFile: 
  12000 InformixUserCredential: sealed(informix)
  12002 InformixCommandLinePolicy: \x00\x00\x00\x00 (0)
  12003 InformixLogPolicy: \x00\x00\x00\x00 (0)
  12004 InformixOnConfig: 
  12006 InformixMaxBarStreams: \x00\x00\x00\x00 (0)
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  2015 IndexStoragePolicy: \t\x00\x00\x00IndexArchiveGroup9
  12106 InformixOptionFlags: \x00\x00\x00\x00\x00\x00\x00\x00
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 9, 10, 14, 15, 17}, R"()"},
                 {{4, 5, 6}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   12007 InformixVersion: 14.10
- (15 more)
)"},
                 {{7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   12000 InformixUserCredential: sealed(informix)
- (12 more)
)"},
                 {{8, 11, 12}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2231 StoragePolicy: \x07\x00\x00\x00Gold
- (7 more)
)"},
                 {{13}, R"(-   2231 StoragePolicy: \x07\x00\x00\x00Gold
+   2231 StoragePolicy: \x07\x00\x00\x00ArchiveGroup7
)"},
                 {{16}, R"(-   4102 CompressionLocation: \x03\x00\x00\x00 (3)
- (2 more)
+   4102 CompressionLocation: \x00\x00\x00\x00 (0)
+   4165 ArchConfigValue: \x00\x00\x00\x00 (0)
+   15971 NetworkThrottle: \x00\x00\x00\x00 (0)
)"}})},
        {"PostgreSQL", 125, 200,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  14302 SybaseIqSaUserCredential: sealed()
  14304 SybaseIqUnixUserCredential: sealed()
  6020 SqlWindowsAccountCredential: sealed()
  14307 PostgreSqlPort: 
  14311 PostgreSqlBinaryDirectory: 
  14312 PostgreSqlDataDirectory: 
  14313 PostgreSqlWalArchiveDirectory: 
  14314 PostgreSqlConfigFile: 
  14315 PostgreSqlSocketFile: 
  14008 SybaseVersion: 
  14316 PostgreSqlArchiveDelete: \x00\x00\x00\x00 (0)
  14319 PostgreSqlStandbyInstance: \x00\x00\x00\x00 (0)
  14324 PostgreSqlStandbyOptions: <?xml version='1.0' encoding='UTF-8'?><App_DBStandbyOptions isStandbyBackupEnabled="0" useMasterForDataBackup="0" useMasterForLogBackup="0"><standbyInstance instanceId="0" /></App_DBStandbyOptions>
  14325 PostgreSqlLastBackupLogNumber: 
  4012 Db2ArchiveGroup: \x00\x00\x00\x00Not Assigned
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 10, 12, 13, 14}, R"()"},
                 {{4, 5, 6, 7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14302 SybaseIqSaUserCredential: sealed()
- (14 more)
)"},
                 {{8}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14304 SybaseIqUnixUserCredential: sealed()
- (13 more)
)"},
                 {{9}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   6020 SqlWindowsAccountCredential: sealed()
- (12 more)
)"},
                 {{11}, R"(-   4012 Db2ArchiveGroup: \x00\x00\x00\x00Not Assigned
)"}})},
        {"data migrator", 58, 230,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  9279 FsdmInstanceType: \x00\x00\x00\x00 (0)
  15514 AdServerName: 
  15515 AdUserName: sealed()
  10210 ProxyFileExpiration: \x00\x00\x00\x00 (0)
  10211 ProxyFilePruneInterval: \x00\x00\x00\x00 (0)
  15983 TimeBetweenRecalls: \x00\x00\x00\x00 (0)
  15984 TimeToWaitAfterMax: \x00\x00\x00\x00 (0)
  15987 MaxSimultaneousStubRecoveries: \x00\x00\x00\x00 (0)
  10212 NfsShareForEmc: \x00\x00\x00\x00 (0)
  9270 FsdmUseFPolicy: \x00\x00\x00\x00 (0)
  9480 SecondaryFPolicyServer: \x00\x00\x00\x00 (0)
  10213 DataMigratorUserName: sealed()
  15954 SiteAccountServerName: 
  15955 FilerUserName: sealed()
  4118 StubsLocation: 
  16021 FilerNetUserName: sealed()
  16017 FilerNetBiosName: 
  16020 FilerSnmpCommunityName: 
  16019 FilerGid: \x00\x00\x00\x00 (0)
  16018 FilerUid: \x00\x00\x00\x00 (0)
  16049 CelerraControlStation: 
  16050 CelerraUserName: sealed()
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 9, 10, 11}, R"()"},
                 {{4}, R"(-   9279 FsdmInstanceType: \x00\x00\x00\x00 (0)
- (21 more)
)"},
                 {{5, 6, 7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9279 FsdmInstanceType: \x00\x00\x00\x00 (0)
- (21 more)
)"},
                 {{8}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   15515 AdUserName: sealed()
- (19 more)
)"},
                 {{12}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   10213 DataMigratorUserName: sealed()
- (10 more)
)"},
                 {{13}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   16021 FilerNetUserName: sealed()
- (6 more)
)"},
                 {{14}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   16050 CelerraUserName: sealed()
)"}})},
        {"EDC", 127, 240,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_EDCInstanceProperty edcType="17"><genericProperties instanceName="db-240" instanceId="240"><userAccount userName="" /></genericProperties><clientGroup clientGroupId="0" clientGroupName="" /></Jov_EDCInstanceProperty>
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3}, R"()"},
                 {{4, 5, 6}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_EDCInstanceProperty edcType="17"><genericProperties instanceName="db-240" instanceId="240"><userAccount userName="" /></genericProperties><clientGroup clientGroupId="0" clientGroupName="" /></Jov_EDCInstanceProperty>
)"}})},
        {"Sybase", 5, 140,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  14001 SybaseServerName: 
  14002 SybaseHome: 
  14019 SybaseConfigFilePath: 
  14030 SybaseSharedMemoryDir: 
  14003 SybaseSaUserCredential: sealed(sa)
  14005 SybaseUnixUserCredential: sealed()
  14006 SybaseNtUserCredential: sealed()
  14008 SybaseVersion: 
  14009 SybasePageSize: \x00\x00\x00\x00 (0)
  14011 SybaseOcs: 
  14012 SybaseAse: 
  14013 SybaseServerId: \x00\x00\x00\x00 (0)
  14014 SybaseServerStatus: \x00\x00\x00\x00 (0)
  14015 SybaseServerNetName: 
  14016 SybaseServerClass: \x00\x00\x00\x00 (0)
  14010 SybaseDiscoveryFlags: \x00\x00\x00\x00 (0)
  14249 SybaseBlockSize: \x00\x00\x00\x00 (0)
  14017 SybaseBackupServer: \x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  14018 SybaseBackupServerId: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3}, R"()"},
                 {{4, 5, 6}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14001 SybaseServerName: 
- (18 more)
)"},
                 {{7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14003 SybaseSaUserCredential: sealed(sa)
- (14 more)
)"},
                 {{8}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14005 SybaseUnixUserCredential: sealed()
- (13 more)
)"},
                 {{9}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14006 SybaseNtUserCredential: sealed()
- (12 more)
)"}})},
        {"Sybase IQ", 126, 160,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  14301 SybaseIqServerName: 
  14229 SybaseIqHome: 
  14230 SybaseIqOcs: 
  14231 SybaseIqAse: 
  14302 SybaseIqSaUserCredential: sealed()
  14304 SybaseIqUnixUserCredential: sealed()
  6020 SqlWindowsAccountCredential: sealed()
  14234 SybaseIqVersion: 
  14232 SybaseIqCatalogDbspacePath: 
  14014 SybaseServerStatus: /iq/main
  14233 SybaseIqMainStorePath: /iq/main
  14235 SybaseIqDiscoveryFlags: \x00\x00\x00\x00 (0)
  4012 Db2ArchiveGroup: \x00\x00\x00\x00Not Assigned
  14321 DatabaseLogStreams: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 13, 14, 17, 18}, R"()"},
                 {{4, 5, 6}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14301 SybaseIqServerName: 
- (13 more)
)"},
                 {{7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14302 SybaseIqSaUserCredential: sealed()
- (9 more)
)"},
                 {{8}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14304 SybaseIqUnixUserCredential: sealed()
- (8 more)
)"},
                 {{9}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   6020 SqlWindowsAccountCredential: sealed()
- (7 more)
)"},
                 {{10, 11, 12, 15, 16}, R"(-   4012 Db2ArchiveGroup: \x00\x00\x00\x00Not Assigned
- (1 more)
)"}})},
        {"MySQL", 104, 110,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  14203 MySqlSaUserCredential: sealed()
  14205 MySqlUnixUserCredential: sealed()
  14206 MySqlNtUserCredential: sealed()
  14208 MySqlVersion: 
  14211 MySqlBinaryFilePath: 
  14212 MySqlDataFilePath: 
  14213 MySqlArchiveLogIndexFile: 
  14214 MySqlConfigFile: 
  14215 MySqlSocketFile: 
  14216 MySqlLastBackupLogNumber: \x00\x00\x00\x00 (0)
  14210 MySqlDiscoveryFlags: \x00\x00\x00\x00 (0)
  14242 MySqlProxyBackup: \x00\x00\x00\x00 (0)
  14251 MySqlXtraBackupEnabled: \x00\x00\x00\x00 (0)
  14252 MySqlXtraBackupBinPath: 
  14248 MySqlLogBackupOnProxy: \x00\x00\x00\x00 (0)
  14245 MySqlSslForProxy: \x00\x00\x00\x00 (0)
  14243 MySqlProxyServer: \x00\x00\x00\x00 (0)
  14250 MySqlDataPolicy: \x07\x00\x00\x00Gold
  4012 Db2ArchiveGroup: \x00\x00\x00\x00Not Assigned
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 14, 15, 19, 20, 23, 24}, R"()"},
                 {{4, 5, 6, 7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14203 MySqlSaUserCredential: sealed()
- (19 more)
)"},
                 {{8}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14205 MySqlUnixUserCredential: sealed()
- (18 more)
)"},
                 {{9}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   14206 MySqlNtUserCredential: sealed()
- (17 more)
)"},
                 {{10, 11, 12}, R"(-   14250 MySqlDataPolicy: \x07\x00\x00\x00Gold
- (2 more)
)"},
                 {{13, 16, 17}, R"(-   14250 MySqlDataPolicy: \x07\x00\x00\x00Gold
+   14250 MySqlDataPolicy: \x00\x00\x00\x00Not Assigned
)"},
                 {{18}, R"(-   14250 MySqlDataPolicy: \x07\x00\x00\x00Gold
+   14250 MySqlDataPolicy: \x07\x00\x00\x00IndexArchiveGroup7
)"},
                 {{21, 22}, R"(-   10045 LogBackupStreams: \x00\x00\x00\x00 (0)
)"}})},
        {"Documentum", 128, 280,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  4105 SourceClient: \x00\x00\x00\x00 (0)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_DocumentumInstanceProperties><documentumRepository docBaseName="" docbaseVersion="" docbaseId="" documentumHomePath="" documentumSharedPath="" dmHome=""><userAccount userName="" password="" password_enc="1" domainName="" /></documentumRepository><docbaseProperties databaseType="0" dbClientId="0" ftiEnabled="0" distributed="0" saList="" ftiList="" /></Jov_DocumentumInstanceProperties>
  9456 DocumentumOracleSid: 
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  10604 SbtLibraryName: 
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6}, R"()"},
                 {{7}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   10012 OracleUserCredential: sealed()
- (29 more)
)"}})},
    };
    // The page is passed as a lambda because it is requested again for each denied read. The maps
    // are compared whole, keys included, so the number of reads is pinned as well: a read added,
    // removed or moved in a page shifts the numbers after it, and the expected groups must be
    // worked out again. Not every early end gives result 0: on the data migrator page, denying
    // read 4 drops all items after the description and leaves the result at 1.
    for (const Case& c : cases)
        EXPECT_EQ(readsDeniedInTurn([&] { return instancePage(c.type, c.instance); }, lastResult, m_secure), c.expected)
            << c.what;
}

// A text the instance does not store is sent empty, whatever text the page
// read before it: each instance stores every other text of its page.
TEST_F(InstancePages, ATextNotStoredIsSentEmpty) {
    // Stored and missing texts alternate in the order in which the page sends them. Destinations
    // 1, 3 and 5 of the first group are stored, and 2, 4, 6, 8 and 10 of the second, so each gap
    // follows a stored text. A buffer not cleared between reads would show, for example, /arch/1
    // again in the item of destination 2.
    const Properties oracleArchive{
        {"Catalog Connect Machine", "RCAT"}, {"Archive Dest 1", "/arch/1"}, {"Archive Dest 3", "/arch/3"},
        {"Archive Dest 5", "/arch/5"},       {"Archive Dest:2", "/dest/2"}, {"Archive Dest:4", "/dest/4"},
        {"Archive Dest:6", "/dest/6"},       {"Archive Dest:8", "/dest/8"}, {"Archive Dest:10", "/dest/10"}};
    // Adds properties to an instance that already exists, so the shared list can be combined with
    // the few texts that databaseInstance stored for it. Each property is checked on its own, and
    // the message names the one that could not be stored.
    const auto stored = [](long long id, Properties properties) {
        Instance instance(static_cast<unsigned long>(id));
        for (const auto& [name, value] : properties)
            ASSERT_EQ(instance.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    };
    databaseInstance(22, 320, {{"SBT Library Name", "libobk.so"}});
    stored(320, oracleArchive);
    // The data home is stored and the folder that follows it, item 10057, is not. That extends the
    // check to the two items which only type 61 adds at its end.
    databaseInstance(61, 340, {{"SBT Library Name", "libobk.so"}, {"SAP Data Home", "/sapdata"}});
    stored(340, oracleArchive);
    // Instance 285 stores the library, the connect string and the version, which leaves gaps at
    // the home directory and the connect machine. Instance 295 below stores just those two.
    // Between them, each of these texts is seen once with a value and once empty.
    databaseInstance(128, 285,
                     {{"SBT Library Name", "libobk.so"}, {"SQL Connect", "scott"}, {"Oracle Version", "19.3"}});
    stored(285, oracleArchive);
    databaseInstance(128, 295, {{"Oracle Home", "/u01/oracle"}, {"SQL Connect Machine", "ORCL"}});
    // "Db Type" 1 turns the same type 128 into a page with Db2 items in place of the Oracle ones.
    // The name and the home directory are stored here, the version between them is not; instance
    // 300 has the version only, so its home directory is the text that could repeat it.
    databaseInstance(128, 290, {{"Db Type", "1"}, {"DB2 Database Name", "DOCS"}, {"DB2 Home", "/db2/home"}});
    databaseInstance(128, 300, {{"Db Type", "1"}, {"DB2 Version", "11.5"}});
    // The pair for the plain Db2 page: 380 stores the version and leaves out the home directory,
    // 390 the reverse. In the first the home directory could repeat the version; in the second the
    // missing version could only pick up something read earlier.
    databaseInstance(37, 380, {{"DB2 Version", "11.5"}});
    databaseInstance(37, 390, {{"DB2 Home", "/db2/home"}});
    const struct {
        const char* what;
        uint32_t type, instance;
        // The complete text, so a repeated value is found wherever it turns up. A stored text of
        // four characters is followed by a number, because the rendering treats all four-byte
        // items alike: RCAT is the bytes 52 43 41 54, read from the low end as 0x54414352, which
        // is 1413563218.
        std::string expected;
    } cases[] = {
        {"Oracle", 22, 320, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  10604 SbtLibraryName: libobk.so
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10616 OracleUserImpersonation: \x01\x00\x00\x00 (1)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: RCAT (1413563218)
  10016 StartupPfile: 
  10017 ArchiveDest1: /arch/1
  10018 ArchiveDest2: 
  10019 ArchiveDest3: /arch/3
  10020 ArchiveDest4: 
  10021 ArchiveDest5: /arch/5
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/2
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/4
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/6
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/8
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/10
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  2015 IndexStoragePolicy: \t\x00\x00\x00IndexArchiveGroup9
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
  10602 OracleDbRole: Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: 
  10013 TnsAdmin: 
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
        {"SAP for Oracle", 61, 340, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  10604 SbtLibraryName: libobk.so
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10616 OracleUserImpersonation: \x01\x00\x00\x00 (1)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: RCAT (1413563218)
  10016 StartupPfile: 
  10017 ArchiveDest1: /arch/1
  10018 ArchiveDest2: 
  10019 ArchiveDest3: /arch/3
  10020 ArchiveDest4: 
  10021 ArchiveDest5: /arch/5
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/2
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/4
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/6
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/8
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/10
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  2015 IndexStoragePolicy: \t\x00\x00\x00IndexArchiveGroup9
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
  10602 OracleDbRole: Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: 
  10013 TnsAdmin: 
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  10500 SapDataHome: /sapdata
  10057 SapExeFolder: 
end type 1009 request 0x29
rows: none
records: none
)"},
        {"Documentum on Oracle", 128, 285, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  4105 SourceClient: \x00\x00\x00\x00 (0)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_DocumentumInstanceProperties><documentumRepository docBaseName="" docbaseVersion="" docbaseId="" documentumHomePath="" documentumSharedPath="" dmHome=""><userAccount userName="" password="" password_enc="1" domainName="" /></documentumRepository><docbaseProperties databaseType="0" dbClientId="0" ftiEnabled="0" distributed="0" saList="" ftiList="" /></Jov_DocumentumInstanceProperties>
  9456 DocumentumOracleSid: 
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  10604 SbtLibraryName: libobk.so
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed(scott)
  10042 SqlConnectMachine: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 19.3 (858667313)
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: RCAT (1413563218)
  10016 StartupPfile: 
  10017 ArchiveDest1: /arch/1
  10018 ArchiveDest2: 
  10019 ArchiveDest3: /arch/3
  10020 ArchiveDest4: 
  10021 ArchiveDest5: /arch/5
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/2
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/4
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/6
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/8
  10603 ArchiveDest: 
  10603 ArchiveDest: /dest/10
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
        {"Documentum on Oracle, the other texts", 128, 295, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  4105 SourceClient: \x00\x00\x00\x00 (0)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_DocumentumInstanceProperties><documentumRepository docBaseName="" docbaseVersion="" docbaseId="" documentumHomePath="" documentumSharedPath="" dmHome=""><userAccount userName="" password="" password_enc="1" domainName="" /></documentumRepository><docbaseProperties databaseType="0" dbClientId="0" ftiEnabled="0" distributed="0" saList="" ftiList="" /></Jov_DocumentumInstanceProperties>
  9456 DocumentumOracleSid: 
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  10604 SbtLibraryName: 
  10011 OracleHome: /u01/oracle
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: ORCL (1279480399)
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
        {"Documentum on Db2", 128, 290, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  4105 SourceClient: \x00\x00\x00\x00 (0)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_DocumentumInstanceProperties><documentumRepository docBaseName="" docbaseVersion="" docbaseId="" documentumHomePath="" documentumSharedPath="" dmHome=""><userAccount userName="" password="" password_enc="1" domainName="" /></documentumRepository><docbaseProperties databaseType="1" dbClientId="0" ftiEnabled="0" distributed="0" saList="" ftiList="" /></Jov_DocumentumInstanceProperties>
  9456 DocumentumOracleSid: 
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  9469 DocumentumDb2DatabaseName: DOCS (1396920132)
  13014 Db2UserCredential: sealed()
  13012 Db2Version: 
  13119 Db2WordWidth: \x00\x00\x00\x00 (0)
  13013 Db2Home: /db2/home
end type 1009 request 0x29
rows: none
records: none
)"},
        {"Documentum on Db2, the other texts", 128, 300, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  4105 SourceClient: \x00\x00\x00\x00 (0)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_DocumentumInstanceProperties><documentumRepository docBaseName="" docbaseVersion="" docbaseId="" documentumHomePath="" documentumSharedPath="" dmHome=""><userAccount userName="" password="" password_enc="1" domainName="" /></documentumRepository><docbaseProperties databaseType="1" dbClientId="0" ftiEnabled="0" distributed="0" saList="" ftiList="" /></Jov_DocumentumInstanceProperties>
  9456 DocumentumOracleSid: 
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  9469 DocumentumDb2DatabaseName: 
  13014 Db2UserCredential: sealed()
  13012 Db2Version: 11.5 (892219697)
  13119 Db2WordWidth: \x00\x00\x00\x00 (0)
  13013 Db2Home: 
end type 1009 request 0x29
rows: none
records: none
)"},
        {"Db2", 37, 380, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  13012 Db2Version: 11.5 (892219697)
  13119 Db2WordWidth: \x00\x00\x00\x00 (0)
  13013 Db2Home: 
  13163 Db2Impersonation: \x01\x00\x00\x00 (1)
  13014 Db2UserCredential: sealed()
  2231 StoragePolicy: \x01\x00\x00\x00Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x01\x00\x00\x00 (1)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  2015 IndexStoragePolicy: \x00\x00\x00\x00IndexArchiveGroup0
  13019 Db2FailOverFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  4011 SubclientDataPolicy: \x00\x00\x00\x00IndexArchiveGroup0
  13016 Db2AutoDetect: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
        {"Db2, the other texts", 37, 390, R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  13012 Db2Version: 
  13119 Db2WordWidth: \x00\x00\x00\x00 (0)
  13013 Db2Home: /db2/home
  13163 Db2Impersonation: \x01\x00\x00\x00 (1)
  13014 Db2UserCredential: sealed()
  2231 StoragePolicy: \x01\x00\x00\x00Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x01\x00\x00\x00 (1)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  2015 IndexStoragePolicy: \x00\x00\x00\x00IndexArchiveGroup0
  13019 Db2FailOverFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  4011 SubclientDataPolicy: \x00\x00\x00\x00IndexArchiveGroup0
  13016 Db2AutoDetect: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)"},
    };
    for (const auto& c : cases) {
        // As in the dispatch test, the snapshot belongs to one request. It is taken after all the
        // instances are stored, so "rows: none" speaks of the page and not of the preparation.
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = instancePage(c.type, c.instance);
        EXPECT_EQ(pageOutcomeText(lastResult, reply, m_secure, before), c.expected) << c.what;
    }
}

}  // namespace instance_pages_test
