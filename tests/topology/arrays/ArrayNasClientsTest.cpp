// The NAS client of an array on a real server database: its host name by
// vendor, the multi-site retry, the owner permissions and their setting,
// the properties it is given, the audit, and the snapshot rows that tie the
// array to it.

#include "catalogue/messages/Common.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/topology/arrays/EachWriteRefused.h"
#include "topology/arrays/ArrayNasClients.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace array_nas_clients_test {

// Builds an array description in memory, has the array code create the NAS client for it inside a
// transaction, and compares the rows, properties, audits and returned text with what the vendor,
// the setting or a refused write calls for. entry() makes the description, add() runs the creation
// and ends the transaction, and property(), rows() and number() read the result back. The creation
// writes the new client id into the description, which is how a test finds the client it made.
// Clients 1 and 2 exist before a test starts, so a case can clear up by deleting the ids above 2.
class ArrayNasClients : public ServerDbTest {
protected:
    // The base runs first because the seeding and the temporary directory used below rest on it.
    // Afterwards there are two clients, one user and an empty settings file, which gives the
    // defaults that a test can then override by writing to the same file.
    void SetUp() override {
        ServerDbTest::SetUp();
        // This is the same user id that add() passes as the creator, so the owner rows and the
        // audits of these tests name user 7.
        seedUser(7, "owner", "owner");
        // OR IGNORE leaves a row with id 1 or 2 alone if the base fixture has already put one
        // there. With both ids taken, the first client created by a test gets id 3, as the
        // expected rows of EachWriteRefused show.
        sql("INSERT OR IGNORE INTO APP_Client (id, name) VALUES (1, 'first'), (2, 'halvorn')");
        m_settings = tempDir().file("platform.ini");
        // The unnamed stream is closed at the end of the statement, so the empty file is on disk
        // before the settings are pointed at it.
        std::ofstream(m_settings) << "";
        KZPlatformInfo::setSettingsFile(m_settings);
    }

    // The array name "arr" and the control host "ctl.lan" differ on purpose: the stored host name
    // then tells which of the two, or which alias, it was taken from. The client type 3 is
    // expected back as the "NAS Client Type" property.
    static ArrayClientDetails entry(const std::string& vendor, const std::vector<ArrayInterface>& aliases = {}) {
        ArrayClientDetails details;
        details.arrayInfo.vendor = {1, vendor};
        details.arrayInfo.array = {0, "arr"};
        details.arrayInfo.controlHost = "ctl.lan";
        details.arrayInfo.aliases = aliases;
        details.arrayInfo.nasClientType = 3;
        return details;
    }

    // Creates the client in a transaction that commits only when asked.
    static long add(ArrayClientDetails& details, std::string& text, bool commit = true) {
        // The version is a named string because the call takes it by non-const reference; 9.12
        // comes back as the "NAS Client Version" property. A failed creation is rolled back
        // whatever the commit argument says, so only a result of 0 with commit set leaves rows
        // behind. The result is returned unchanged and the text is filled in for the caller.
        DBtran tran;
        tran.startTran();
        std::string version = "9.12";
        const long rc = addNASClientForArray(details, version, text, 7, &tran, 0, false);
        commit&& rc == 0 ? tran.commitTran() : tran.rollbackTran();
        return rc;
    }

    // Reads only the rows with modified = 0, and answers an empty string when there is none. A
    // missing property and one stored empty therefore look the same to the caller.
    static std::string property(unsigned long client, const char* name) {
        auto found = rows(
            "SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND "
            "modified = 0",
            {static_cast<long long>(client), name});
        return found.empty() ? "" : found[0][0].asText();
    }

    std::string m_settings;
};

// Each row gives a vendor, its aliases and the host name the new client must end up with. Every
// case creates a client called "arr", so the former one has to be deleted first or the name would
// already be taken.
TEST_F(ArrayNasClients, TheHostNameByVendor) {
    struct Case {
        const char* vendor;
        std::vector<ArrayInterface> aliases;
        const char* host;
        bool warned;
    };
    // NetApp takes the array name even with an alias present, while Isilon and XIV take the
    // control host. Unity and Hitachi take the first alias, and Unity and VNX without one fall
    // back to the array name. Huawei prefers the first alias numbered 1: from h0 (0), h1 (1), h2
    // (1) it takes h1. With h0 (0) and h2 (2) none matches, so the first alias h0 is taken, and
    // with no alias at all it takes the control host and warns.
    const Case cases[] = {
        {"NetApp", {{0, "a1"}}, "arr", false},
        {"Dell EMC Isilon", {{0, "a1"}}, "ctl.lan", false},
        {"Dell EMC Unity", {{0, "u1"}, {1, "u2"}}, "u1", false},
        {"Dell EMC Unity", {}, "arr", false},
        {"Huawei", {{0, "h0"}, {1, "h1"}, {1, "h2"}}, "h1", false},
        {"Huawei", {}, "ctl.lan", true},
        {"Huawei", {{0, "h0"}, {2, "h2"}}, "h0", false},
        {"Hitachi NAS", {{0, "e1"}, {1, "e2"}}, "e1", false},
        {"Dell EMC VNX / Celerra", {}, "arr", false},
        {"IBM XIV", {{0, "x1"}}, "ctl.lan", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vendor) + " " + c.host);
        sql("DELETE FROM APP_ClientProp");
        sql("DELETE FROM APP_Client WHERE id > 2");
        ArrayClientDetails details = entry(c.vendor, c.aliases);
        std::string text;
        ASSERT_EQ(add(details, text), 0) << text;
        EXPECT_GT(details.arrayInfo.client.id, 1u);
        // The [0][0] needs a row to exist. The ASSERT on the result of add() stops the test before
        // this line when the client was not created.
        EXPECT_EQ(rows("SELECT net_hostname FROM APP_Client WHERE id = ?1",
                       {static_cast<long long>(details.arrayInfo.client.id)})[0][0]
                      .asText(),
                  c.host);
        // The comparison with 0 asks whether the text begins with the warning. The warned Huawei
        // case still returns 0, so text can be filled although the creation succeeded.
        EXPECT_EQ(text.find("There are no valid data interfaces for [ctl.lan]") == 0, c.warned) << text;
        EXPECT_EQ(property(details.arrayInfo.client.id, "NAS Client Type"), "3");
        EXPECT_EQ(property(details.arrayInfo.client.id, "Version Info"), "16");
    }
}

// Checks three things on one creation: whether the creating user becomes owner, which audit is
// recorded, and that the client lives or dies with the caller's transaction. The cases differ in
// the setting and in the id the new client receives.
TEST_F(ArrayNasClients, OwnersAuditAndTheCallersTransaction) {
    struct Case {
        const char* name;
        const char* setting;
        bool owned;
        bool firstClient;  // the new client gets id 1
    };
    const Case cases[] = {{"owner permissions by default", "", true, false},
                          {"SetOwnerOnNewNASClients 0", "[Rarazize]\nSetOwnerOnNewNASClients = 0\n", false, false},
                          {"client id 1 gets no owner", "", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the file this way truncates it, so a case sees its own setting only and the one
        // before it leaves nothing behind.
        std::ofstream(m_settings) << c.setting;
        sql(c.firstClient ? "DELETE FROM APP_Client" : "DELETE FROM APP_Client WHERE id > 2");
        // Emptying the table is not enough to get id 1 again: SQLite keeps the last id of an
        // AUTOINCREMENT table in sqlite_sequence and would go on counting from there. Dropping
        // that row restarts the count.
        if (c.firstClient) sql("DELETE FROM sqlite_sequence WHERE name = 'APP_Client'");
        sql("DELETE FROM UMUserandGroupEntityAssociation");
        // The audits and alerts are compared as whole lists below, so records of the previous case
        // must be gone before this one runs.
        forgetRecords();
        ArrayClientDetails details = entry("NetApp");
        std::string text;
        ASSERT_EQ(add(details, text), 0) << text;
        const long long id = details.arrayInfo.client.id;
        EXPECT_EQ(id == 1, c.firstClient);
        // Only the presence of an owner row for user 7 on this client is asked for, not its
        // rights; the exact capabilities are pinned in the expected rows of EachWriteRefused. The
        // id in the query is the one the creation wrote back.
        EXPECT_EQ(number("SELECT count(*) FROM UMUserandGroupEntityAssociation WHERE userId = 7 AND entityType = 2009 "
                         "AND objectId = ?1",
                         {id}) > 0,
                  c.owned);
        // The audit is expected in all three cases, with or without an owner row. It names the new
        // client as the entity and carries one detail line with the array name.
        EXPECT_EQ(recordedAudits(), (std::vector<std::string>{"54000157 user 7 entity 3:" + std::to_string(id),
                                                              "  550000CA 0 0 0x550000CA (arr)"}));
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
    // A later failure of the request leaves no client behind.
    sql("DELETE FROM APP_Client WHERE id > 2 OR name = 'arr'");
    ArrayClientDetails details = entry("NetApp");
    std::string text;
    ASSERT_EQ(add(details, text, false), 0) << text;
    // The creation itself returned 0, so the missing row shows that it works in the transaction it
    // was handed and does not commit by itself. The case before this part left a client "arr" with
    // id 1, which is why the clean-up above also deletes by name.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'arr'"), 0);
}

TEST_F(ArrayNasClients, TheMultiSiteRetryAndFailures) {
    // Client 40 holds the name "arr", so the plain creation below runs into a taken name.
    seedClient(40, "arr").host("arr");
    ArrayClientDetails details = entry("NetApp");
    details.arrayInfo.uniqueIdentifier = "u-9";
    std::string text;
    // Without multi-site a taken name fails.
    EXPECT_EQ(add(details, text), Msg::ArrayNotConfiguredCheck);
    EXPECT_EQ(text, "Failed to create NAS NDMP Client");
    sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_SNAP_MULTI_TENANT_SITE', 1)");
    // The text still holds the message of the failed attempt; clearing it keeps that message out
    // of this run's failure output.
    text.clear();
    ASSERT_EQ(add(details, text), 0) << text;
    // With multi-site on, the second attempt joins the array name and the unique identifier with
    // an underscore: "arr" and "u-9" give "arr_u-9". Client 40 keeps its own name.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'arr_u-9'"), 1);

    // The retry's name is wider than its host name "arr": it alone must fit its column.
    const struct {
        size_t identifier;
        long rc;
    } widths[] = {{70000, Msg::ArrayNotConfiguredCheck}, {507, Msg::ArrayNotConfiguredCheck}, {506, 0}};
    // The prefix "arr_" takes 4 characters. An identifier of 507 makes a name of 511, which is
    // refused, while 506 makes 510 and is stored. The 70000 case is far past the limit and must
    // fail in the same orderly way.
    for (const auto& width : widths) {
        SCOPED_TRACE(width.identifier);
        details.arrayInfo.uniqueIdentifier = std::string(width.identifier, 'u');
        const std::string name = "arr_" + details.arrayInfo.uniqueIdentifier;
        text.clear();
        EXPECT_EQ(add(details, text), width.rc) << text;
        // Asks for the full name together with the host name "arr". A name cut to fit would not
        // match, so this also rules out silent truncation, and a refused width must leave no such
        // row.
        EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = ?1 AND net_hostname = 'arr'", {name}),
                  width.rc == 0 ? 1 : 0);
    }
}

// Each write of a new NetApp client refused in turn: the failure the step
// answers and nothing kept, but for the version properties, whose failure
// is logged and the client kept without them. A refused NAS client type
// is not checked: the next write fails in its place.
TEST_F(ArrayNasClients, EachWriteRefused) {
    // The helper runs the lambda again and again, each time with another write refused, and
    // returns the outcome text by write number. The snapshot is taken inside the lambda so that it
    // covers the one run only.
    std::map<int, std::string> outcomes = each_write_refused::outcomes([] {
        ArrayClientDetails details = entry("NetApp");
        std::string text;
        const RowSnapshot before = RowSnapshot::take();
        const long rc = add(details, text);
        return outcomeText("result " + std::to_string(rc) + ": " + text + "\n", before.changesTo(RowSnapshot::take()));
    });
    outcomes.erase(0);  // the whole run: the time-zone test's
    // Writes 1 to 3 belong to creating the client and 4 to the owner. In the last two groups the
    // result is 0 and the client stays: refusing write 7 loses "NAS OS Type" and "NAS Client
    // Version", refusing write 8 only the latter. The new client has id 3 in both, so each run
    // starts from the same rows. 19 is SQLite's constraint error, passed on as the result.
    EXPECT_EQ(outcomes,
              byRead({{{1, 2, 3}, R"(result 587204209: Failed to create NAS NDMP Client
rows: none
records: none
)"},
                      {{4}, R"(result 19: Failed to set owner on new client[arr] for array[arr]. Error[19:write refused]
rows: none
records: none
log:
error addNASClientForArray: Failed to set owner on new client[arr] for array[arr]. Error[19:write refused]
)"},
                      {{5, 6}, R"(result 19: Failed to set Version Info for Client[arr].
rows: none
records: none
log:
error long int addNASClientForArray(ArrayClientDetails_t&, std::string&, std::string&, long unsigned int, DBtran*, long unsigned int, bool): Failed to set Version Info for Client[arr]. Err[write refused]
)"},
                      {{7}, R"(result 0: 
rows:
+ APP_Client id=3 name=arr simOperatingSystemId=16 net_hostname=arr client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=arr
+ APP_ClientProp id=1 componentNameId=3 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=3 attrName=NAS Client Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=3 attrName=Version Info attrType=1 attrVal=16 created=<time> modified=0 hjpId=0
+ UMUserandGroupEntityAssociation userId=7 groupId=0 providerId=0 capabilities=4259254222847 entityType=2009 objectId=3 ownerUserId=0
records:
audit operation=0x54000157 userId=7 entityType=3 entityId=3 text=NAS client added for a storage array
  messageId=0x550000CA text=0x550000CA (arr)
log:
error long int addNASClientForArray(ArrayClientDetails_t&, std::string&, std::string&, long unsigned int, DBtran*, long unsigned int, bool): Failed to set the client version properties for client[arr].
)"},
                      {{8}, R"(result 0: 
rows:
+ APP_Client id=3 name=arr simOperatingSystemId=16 net_hostname=arr client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=arr
+ APP_ClientProp id=1 componentNameId=3 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=3 attrName=NAS Client Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=3 attrName=Version Info attrType=1 attrVal=16 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=3 attrName=NAS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ UMUserandGroupEntityAssociation userId=7 groupId=0 providerId=0 capabilities=4259254222847 entityType=2009 objectId=3 ownerUserId=0
records:
audit operation=0x54000157 userId=7 entityType=3 entityId=3 text=NAS client added for a storage array
  messageId=0x550000CA text=0x550000CA (arr)
log:
error long int addNASClientForArray(ArrayClientDetails_t&, std::string&, std::string&, long unsigned int, DBtran*, long unsigned int, bool): Failed to set the client version properties for client[arr].
)"}}));
}

// Calls the snapshot-row step directly, without creating a client. The control host 12 starts
// unlinked, and its array row and the row mapping the two are both marked deleted through a
// DeleteTime.
TEST_F(ArrayNasClients, TheSnapshotRows) {
    seedClient(40, "arr");
    sql("INSERT INTO SMControlHost (ControlHostId, SMArrayId) VALUES (12, 'arr')");
    sql("INSERT INTO SMArray (Id, ClientId, ArrayName, DeleteTime) VALUES (5, 40, 'arr', 123)");
    sql("INSERT INTO SMArrayCtrlHostMap (Id, ArrayId, ControlHostId, DeleteTime) VALUES (3, 5, 12, 123)");
    struct Case {
        const char* name;
        const char* arrayName;
        long long arrayRows;
    };
    // The second case builds on the rows left by the first, so the order counts: one array row
    // after the first and two after the second. The quotes and the ampersand in the new name must
    // reach the column unchanged.
    const Case cases[] = {{"a deleted row is revived", "arr", 1}, {"a new array name adds a row", "arr & 'b'", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _AppSnapInfo info;
        info.controlHostId = 12;
        info.arrayId = c.arrayName;
        std::string text;
        EXPECT_EQ(ConfigureSMArrayEntries(info, 40, text, nullptr), 0) << text;
        EXPECT_EQ(number("SELECT count(*) FROM SMArray"), c.arrayRows);
        // Revival is seen in two numbers together: the total above stays at 1, and this one finds
        // the row live again with client 40 on it.
        EXPECT_EQ(number("SELECT count(*) FROM SMArray WHERE ArrayName = ?1 AND DeleteTime IS NULL AND ClientId = 40",
                         {c.arrayName}),
                  1);
        // The number of live mappings grows with the array rows. Adding the second array therefore
        // leaves the first one mapped to the same control host.
        EXPECT_EQ(number("SELECT count(*) FROM SMArrayCtrlHostMap WHERE ControlHostId = 12 AND DeleteTime IS NULL"),
                  c.arrayRows);
    }
    EXPECT_EQ(number("SELECT ClientId FROM SMControlHost WHERE ControlHostId = 12"), 40);
}

// The new client takes the time zone of the array's first access node,
// what of it is stored; an entry without an access node takes none.
TEST_F(ArrayNasClients, TheNewClientTakesTheTimeZoneOfTheFirstAccessNode) {
    seedClient(8, "node").host("node.lan");
    // These two calls store the first two property rows, which is why the new client's properties
    // start at id 3 in the first expected outcome. Client 9 gets none, so it stands for a node
    // with nothing to copy.
    ASSERT_EQ(ClientProperties(8).setClientTimeZoneId(5), 0);
    ASSERT_EQ(ClientProperties(8).setClientTimeZone("(UTC+01:00) Paris"), 0);
    seedClient(9, "bare").host("bare.lan");
    const struct {
        const char* what;
        // An empty value means that no access node is put into the description at all, unlike node
        // 9, which is there but has no time zone stored.
        std::optional<unsigned long> node;
        std::string outcome;
    } cases[] = {
        {"a node with a zone number and name", 8, R"(result 0: 
rows:
+ APP_Client id=10 name=arr simOperatingSystemId=16 net_hostname=arr client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=arr
+ APP_ClientProp id=3 componentNameId=10 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=10 attrName=NAS Client Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=5 componentNameId=10 attrName=Version Info attrType=1 attrVal=16 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=6 componentNameId=10 attrName=NAS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=7 componentNameId=10 attrName=NAS Client Version attrType=1 attrVal=9.12 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=8 componentNameId=10 attrName=Client TimeZone Id attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=9 componentNameId=10 attrName=Client TimeZone attrType=1 attrVal=(UTC+01:00) Paris created=<time> modified=0 hjpId=0
+ UMUserandGroupEntityAssociation userId=7 groupId=0 providerId=0 capabilities=4259254222847 entityType=2009 objectId=10 ownerUserId=0
records:
audit operation=0x54000157 userId=7 entityType=3 entityId=10 text=NAS client added for a storage array
  messageId=0x550000CA text=0x550000CA (arr)
)"},
        {"a node with nothing stored", 9, R"(result 0: 
rows:
+ APP_Client id=11 name=arr simOperatingSystemId=16 net_hostname=arr client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=arr
+ APP_ClientProp id=10 componentNameId=11 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=11 componentNameId=11 attrName=NAS Client Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=12 componentNameId=11 attrName=Version Info attrType=1 attrVal=16 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=13 componentNameId=11 attrName=NAS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=14 componentNameId=11 attrName=NAS Client Version attrType=1 attrVal=9.12 created=<time> modified=0 hjpId=0
+ UMUserandGroupEntityAssociation userId=7 groupId=0 providerId=0 capabilities=4259254222847 entityType=2009 objectId=11 ownerUserId=0
records:
audit operation=0x54000157 userId=7 entityType=3 entityId=11 text=NAS client added for a storage array
  messageId=0x550000CA text=0x550000CA (arr)
)"},
        {"no access node", {}, R"(result 0: 
rows:
+ APP_Client id=12 name=arr simOperatingSystemId=16 net_hostname=arr client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=arr
+ APP_ClientProp id=15 componentNameId=12 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=16 componentNameId=12 attrName=NAS Client Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=17 componentNameId=12 attrName=Version Info attrType=1 attrVal=16 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=18 componentNameId=12 attrName=NAS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=19 componentNameId=12 attrName=NAS Client Version attrType=1 attrVal=9.12 created=<time> modified=0 hjpId=0
+ UMUserandGroupEntityAssociation userId=7 groupId=0 providerId=0 capabilities=4259254222847 entityType=2009 objectId=12 ownerUserId=0
records:
audit operation=0x54000157 userId=7 entityType=3 entityId=12 text=NAS client added for a storage array
  messageId=0x550000CA text=0x550000CA (arr)
)"},
    };
    for (const auto& c : cases) {
        // Only the client is removed between cases. The ids keep climbing, with clients 10, 11 and
        // 12 and properties 3 to 9, 10 to 14 and 15 to 19, so reordering the cases would change
        // the expected texts.
        sql("DELETE FROM APP_Client WHERE name = 'arr'");
        forgetRecords();
        ArrayClientDetails details = entry("NetApp");
        if (c.node) {
            ArrayController controller;
            controller.controller.id = *c.node;
            details.arrayControllers.push_back(controller);
        }
        std::string text;
        // Taken after the clean-up and just before the creation, so the deleted client of the
        // previous case does not show up among this case's changes.
        const RowSnapshot before = RowSnapshot::take();
        const long rc = add(details, text);
        EXPECT_EQ(
            outcomeText("result " + std::to_string(rc) + ": " + text + "\n", before.changesTo(RowSnapshot::take())),
            c.outcome)
            << c.what;
    }
}

}  // namespace array_nas_clients_test
