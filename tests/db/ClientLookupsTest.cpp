// The client lists and the client property query on seeded rows, and the
// text forms of the lookups that take texts.

#include "Db/Cursor/getClientProps.h"
#include "Db/Proc/GetGUIPatches.h"
#include "Db/Proc/GetSubclientArchiveGroupAssocListForClients.h"
#include "Db/Proc/getClientNameList.h"
#include "Db/Proc/getCompatAppClient.h"
#include "Db/Proc/getclientlistAndInitialProps.h"
#include "platform/crypto/Kzc.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/serverdb/ServerProcedures.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace client_lookups_test {

void property(int client, const char* name, const char* value) {
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, ?2, 1, ?3, 0)",
        {client, name, value});
}

class ClientLookups : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2')");
        sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 5)");
        sql("INSERT INTO APP_Client (id, name, net_hostname, oqHostName, clientDescription, simOperatingSystemId, "
            "releaseId, kzdPort, evmgrcPort, GUID) VALUES (5, 'alpha', 'alpha.lan  ', 'cs.lan', 'first', 1, 16, 8400, "
            "8401, 'guid-5'), (6, 'beta', 'beta.lan', '', '', 2, 12, 0, 0, '')");
    }
};

TEST_F(ClientLookups, ClientPropsOfAClientWithoutRowsAreTheDefaults) {
    GetClientProps props(nullptr);
    props.setValues(2, 6, 0);
    EXPECT_EQ(props.getTextReserve(), 2 * (std::strlen(GetClientProps_desc.queryTemplate) + 36));
    ASSERT_EQ(getOneRow(&props, false, -1, 0), 0) << props.getErrorStr(-1);
    const GetClientProps_t& r = *props.getDataPtr();
    EXPECT_STREQ(r.r_name, "beta");
    EXPECT_EQ(r.r_cipher, 2);
    EXPECT_EQ(r.r_keylen, 128);
    EXPECT_EQ(r.r_nwErrRetryFlag, 1);
    EXPECT_EQ(r.r_nwErrRetryFreq, 30);
    EXPECT_EQ(r.r_nwErrRetryCount, 40);
    EXPECT_EQ(r.r_jobResultsThresholdMB + r.r_diskFull + r.r_ArchiverEnabled + r.r_snapBackupsBZInstalled, 0);
    EXPECT_STREQ(r.r_timezone, "");
    EXPECT_STREQ(r.r_interface, "");
    // Fixed-width texts come back padded to 255, as the server's char(255) columns do.
    EXPECT_EQ(std::string(r.r_complianceSearchURL), std::string(255, ' '));
    EXPECT_EQ(std::string(r.r_searchServiceUrl), std::string(255, ' '));

    GetClientProps missing(nullptr);
    missing.setValues(2, 77, 0);
    EXPECT_EQ(getOneRow(&missing, false, -1, 0), 100);
}

TEST_F(ClientLookups, AFixedWidthTextLongerThanItsColumnIsCutBetweenCharacters) {
    std::string cjk;
    for (int i = 0; i < 100; ++i) cjk += "\xE4\xB8\xAD";
    property(6, "URL for Administrator", ("http://" + cjk).c_str());
    GetClientProps props(nullptr);
    props.setValues(2, 6, 0);
    ASSERT_EQ(getOneRow(&props, false, -1, 0), 0) << props.getErrorStr(-1);
    // 255 bytes: the scheme, 82 whole characters and the padding.
    EXPECT_EQ(std::string(props.getDataPtr()->r_AdminURL), "http://" + cjk.substr(0, 82 * 3) + "  ");
}

TEST_F(ClientLookups, ClientPropsReadPropertiesPlatformsAndInstallRecords) {
    property(5, "DataPipeInterface", "eth1   ");
    property(5, "Encrypt: Type", " 3 ");
    property(5, "URL for Administrator", "http://admin");
    property(5, "timezone id", "7");
    sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName) VALUES (7, 'Eastern  ')");
    sql("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (5, 4, '/opt/kz  '), (5, 2, '')");
    sql("INSERT INTO SimOperatingSystem (id, type) VALUES (1, 'Unix')");
    sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (15, '10.0'), (16, '11.0')");
    sql("INSERT INTO LicUsage (CId, opType, LicType, releaseid, Build, opTimeUTC) VALUES "
        "(5, 'Install', 1, 16, 'B1', 100), (5, 'Install', 1, 15, 'B2', 200), (5, 'Install', 71, 16, 'B3', 300)");
    seedAgent(5, 33).id(40);
    seedAgent(5, 34).id(41);
    sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(40, 'Enable Archive', 7, '0', 0), (41, 'Enable Archive', 7, '1', 0)");
    GetClientProps props(nullptr);
    props.setValues(2, 5, 0);
    ASSERT_EQ(getOneRow(&props, false, -1, 0), 0) << props.getErrorStr(-1);
    const GetClientProps_t& r = *props.getDataPtr();
    EXPECT_STREQ(r.r_netHostName, "alpha.lan");  // right-trimmed
    EXPECT_STREQ(r.r_interface, "eth1");
    EXPECT_EQ(r.r_cipher, 3);
    EXPECT_EQ(std::string(r.r_AdminURL), "http://admin" + std::string(255 - 12, ' '));
    EXPECT_STREQ(r.r_timezone, "Eastern");
    EXPECT_STREQ(r.r_SarrowenInstallDir, "/opt/kz");
    EXPECT_STREQ(r.r_release, "11.0");  // the highest release; type 71 counts for neither
    EXPECT_STREQ(r.r_build, "B2");      // the latest record
    EXPECT_EQ(r.r_ArchiverEnabled, 1);
    EXPECT_EQ(r.r_snapBackupsBZInstalled, 1);
    EXPECT_EQ(r.r_kzdPort, 8400);

    sql("UPDATE APP_Client SET releaseId = 12 WHERE id = 5");
    GetClientProps older(nullptr);
    older.setValues(2, 5, 0);
    ASSERT_EQ(getOneRow(&older, false, -1, 0), 0);
    EXPECT_EQ(older.getDataPtr()->r_snapBackupsBZInstalled, 0);
}

TEST_F(ClientLookups, ClientPropsFailOnAValueThatIsNotANumber) {
    const char* cases[][2] = {{"DiskFullPercent", "abc"}, {"timezone id", "7x"}, {"NW Err Retry Count", "1.5"}};
    for (const auto& [name, value] : cases) {
        sql("DELETE FROM APP_ClientProp");
        property(5, name, value);
        GetClientProps props(nullptr);
        props.setValues(2, 5, 0);
        int rc = getOneRow(&props, false, -1, 0);
        EXPECT_NE(rc, 0) << name;
        EXPECT_NE(rc, 100) << name;
        EXPECT_NE(props.getErrorStr(rc).find("Conversion failed when converting the varchar value '" +
                                             std::string(value) + "'"),
                  std::string::npos)
            << props.getErrorStr(rc);
    }
}

TEST_F(ClientLookups, ClientListsBindEveryColumnByPosition) {
    property(5, "SP Version Info", "SP4");
    property(5, "Client Priority", "-1");
    GetclientlistAndInitialProps list(nullptr);
    list.setValues(1, 0, 0, 0, 0, 0, 0, -1);
    std::vector<std::string> names;
    int rows = 0;
    while (getNextRow(&list, &rows, -1, 0) == 0) {
        const GetclientlistAndInitialProps_t& r = *list.getDataPtr();
        names.push_back(r.r_name);
        if (r.r_id != 5) continue;
        EXPECT_STREQ(r.r_desc, "first");
        EXPECT_EQ(r.r_bkpEnabled, 2);
        EXPECT_EQ(r.r_rstEnabled, 2);
        EXPECT_EQ(r.r_priority, -1);
        EXPECT_EQ(r.r_evmgrcPort, 8401);
        EXPECT_EQ(r.r_kzdPort, 8400);
        EXPECT_STREQ(r.r_SPVersionInfo, "SP4");
        EXPECT_EQ(r.r_SPVersionAndPatchInfo, nullptr);
        EXPECT_STREQ(r.r_clientGuid, "guid-5");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"alpha", "beta"}));

    // Hiding on: Alice sees only the client her role names.
    GetclientlistAndInitialProps hidden(nullptr);
    hidden.setValues(10, 0, 0, 0, 0, 1, 0, -1);
    names.clear();
    while (getNextRow(&hidden, &rows, -1, 0) == 0) names.push_back(hidden.getDataPtr()->r_name);
    EXPECT_EQ(names, (std::vector<std::string>{"alpha"}));

    GetClientNameList short_(nullptr);
    short_.setValues(10, 2, 0, 0, 0, 0, 0, 0, 0);
    names.clear();
    while (getNextRow(&short_, &rows, -1, 0) == 0) {
        names.push_back(short_.getDataPtr()->r_clientName);
        EXPECT_STREQ(short_.getDataPtr()->r_clientHostName, "alpha.lan  ");
        EXPECT_STREQ(short_.getDataPtr()->r_clientGuid, "guid-5");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"alpha"}));
}

// Each property column takes the latest current row of its name in any
// spelling; client-name columns name the client the property points at; a
// property that no column reads, or one that is not current, changes nothing;
// a client's rows need not come together.
TEST_F(ClientLookups, InitialPropsTakeTheLatestRowOfEachNameInAnyCase) {
    property(5, "OS Name", "Linux");
    property(5, "os name", "Debian");
    property(5, "HARDWARE NAME", "x86");
    property(5, "Client Priority", "3");
    property(5, "Physical Client Id", "6");
    property(5, "Proxy FS Client Id", "99");  // no such client
    property(5, "Version Info", "11.0.0");
    property(5, "Patch Local Location", "/cache");
    property(6, "OS Name", "Windows");
    property(5, "client priority", "7");  // after another client's rows
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) "
        "VALUES (5, 'Virtual Client', 1, '1', 1)");
    sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (6, 1)");
    sql("INSERT INTO APP_ActivityControl (clientId, appTypeId, instanceId, backupSetId, subClientId, clientGroupId, "
        "activityType, enabled) VALUES (6, 0, 0, 0, 0, 0, 1, 0)");
    GetclientlistAndInitialProps list(nullptr);
    list.setValues(1, 0, 0, 0, 0, 0, 0, -1);
    // What the cases below read of each row, in list order.
    struct Row {
        std::string os, hardware, version, physicalName, proxyName;
        int priority, physicalId, proxyId, virtualClient, server, backups, restores, release;
    };
    std::vector<Row> rows;
    while (getNextRow(&list, nullptr, -1, 0) == 0) {
        const GetclientlistAndInitialProps_t& r = *list.getDataPtr();
        rows.push_back({r.r_OSName, r.r_hwName, r.r_clientVersion, r.r_physClientName, r.r_proxyFSClientName,
                        r.r_priority, r.r_physClientId, r.r_proxyFSClientId, r.r_virtual, r.r_isRarazizer,
                        r.r_bkpEnabled, r.r_rstEnabled, r.r_releaseId});
    }
    ASSERT_EQ(rows.size(), 2u);
    const Row& alpha = rows[0];
    const Row& beta = rows[1];
    const std::vector<std::tuple<const char*, std::string, std::string>> texts = {
        {"OS name, latest spelling", alpha.os, "Debian"},
        {"hardware name", alpha.hardware, "x86"},
        {"version", alpha.version, "11.0.0"},
        {"physical client", alpha.physicalName, "beta"},
        {"proxy client without a row", alpha.proxyName, ""},
        {"another client's OS", beta.os, "Windows"},
        {"no hardware name", beta.hardware, ""},
        {"no physical client", beta.physicalName, ""},
    };
    for (const auto& [what, got, want] : texts) EXPECT_EQ(got, want) << what;
    const std::vector<std::tuple<const char*, int, int>> numbers = {
        {"priority, latest spelling", alpha.priority, 7},
        {"physical client id", alpha.physicalId, 6},
        {"proxy client id", alpha.proxyId, 99},
        {"virtual, not current", alpha.virtualClient, 0},
        {"default priority", beta.priority, -1},
        {"a central-server platform", beta.server, 1},
        {"none", alpha.server, 0},
        {"backups switched off", beta.backups, 1},
        {"restores on", beta.restores, 2},
        {"stored column", beta.release, 12},
    };
    for (const auto& [what, got, want] : numbers) EXPECT_EQ(got, want) << what;
}

// Three hundred clients whose names do not follow their ids (some differing
// only in case), their properties stored out of client order with later
// rows, other spellings and past rows, some clients with none: the list,
// for the administrator and for Alice, is the one it answered when it read
// every property before the first client (its rows' digest).
TEST_F(ClientLookups, ASeededListAnswersAsItDidWithEveryPropertyReadFirst) {
    const char* names[] = {
        "OS Name",         "Hardware Name",        "Client Priority", "Version Info", "Physical Client Id",
        "SP Version Info", "Patch Local Location", "Virtual Client"};
    for (int id = 10; id < 310; ++id) {
        const std::string name = ((id * 37) % 300 < 150 ? "Host" : "host") + std::to_string((id * 37) % 150);
        seedClient(id, name).host(name + ".lan").release(id % 7);
        if (id % 5 == 0)
            sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, ?1)", {id});
    }
    for (int round = 0; round < 3; ++round)
        for (int id = 309; id >= 10; id -= 1 + round) {
            if (id % 11 == 0) continue;
            const char* name = names[(id + round) % 8];
            property(id, round == 2 ? "os name" : name,
                     (std::to_string(round) + "-" + std::to_string(id % 290 + 10)).c_str());
            if (id % 4 == round)
                sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) "
                    "VALUES (?1, 'Client Priority', 1, '99', 1)",
                    {id});
        }
    struct Case {
        uint32_t user;
        size_t rows;
        const char* digest;
    } cases[] = {{1, 302, "f8d3caa0ede6e09d234d79fa839b99226d619495c3bc6652aa7e84ba9e553fef"},
                 {10, 61, "83ef42c0283780aebc25d6f806d20cea2987dd1cb1fac352aae8f55f53f85f0c"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("user " + std::to_string(c.user));
        std::string error;
        DbConnection* connection = DbDatabase::threadConnection(&error);
        ASSERT_TRUE(connection) << error;
        std::unique_ptr<DbResult> result;
        ASSERT_EQ(ServerProcedures::run(*connection, "getclientlistAndInitialProps", {c.user, 0, 0, 0, 0, 1, 0, -1},
                                        &result, &error),
                  0)
            << error;
        std::string rows;
        size_t count = 0;
        while (result->next() == 0) {
            for (int column = 0; column < result->columnCount(); ++column)
                rows += (result->isNull(column) ? std::string("\\N") : std::string(result->textAt(column))) + "|";
            rows += "\n";
            ++count;
        }
        EXPECT_EQ(count, c.rows);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(rows)), c.digest);
    }
}

// A rights read that fails fails the list with the database's text; it is
// never read as a user who sees nothing.
TEST_F(ClientLookups, ListsFailWithTheDatabasesTextWhenTheRightsCannotBeRead) {
    sql("DROP TABLE UMUserGroupMembers");
    const std::string clients = "<App_ClientList><clientList val=\"5\"/></App_ClientList>";
    const std::vector<std::pair<std::string, std::vector<DbValue>>> calls = {
        {"getclientlistAndInitialProps", {10, 0, 0, 0, 0, 1, 0, -1}},
        {"getClientNameList", {10, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"GetClientListForUAConfig", {10}},
        {"AppGetUsersToMigrateToAD", {10, 3}},
        {"getClientProps", {2, 5, 10}},
        {"AppClientList", {33, 10, 0, 0}},
        {"getAlertTypeCompatClient", {10, 1}},
        {"sec_getJovObjectsForUserWrapper", {10, 3, 0, 1}},
        {"sec_getClientListDontHaveCap", {10, 2, clients}},
    };
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    ASSERT_TRUE(connection) << error;
    for (const auto& [name, args] : calls) {
        std::unique_ptr<DbResult> result;
        error.clear();
        int status = ServerProcedures::run(*connection, name, args, &result, &error);
        while (status == 0 && (status = result->next()) == 0) {}
        if (status != 0 && status != 100 && error.empty()) error = result->errorText();
        EXPECT_NE(status, 100) << name;
        EXPECT_NE(status, 0) << name;
        EXPECT_NE(error.find("no such table: UMUserGroupMembers"), std::string::npos) << name << ": " << error;
    }
}

TEST_F(ClientLookups, DescriptionFillsItsFieldAndGuidKeepsForty) {
    sql("UPDATE APP_Client SET clientDescription = ?1, GUID = ?2 WHERE id = 5",
        {std::string(6144, 'd'), std::string(64, 'g')});
    GetclientlistAndInitialProps list(nullptr);
    list.setValues(1, 0, 0, 0, 0, 0, 0, -1);
    ASSERT_EQ(getNextRow(&list, nullptr, -1, 0), 0);
    EXPECT_EQ(std::strlen(list.getDataPtr()->r_desc), 6144u);
    EXPECT_EQ(std::strlen(list.getDataPtr()->r_clientGuid), 40u);
    list.closeCursor();
}

// The recorded text form doubles quotes; the reserve counts the doubled text.
TEST_F(ClientLookups, TextFormsOfTextArguments) {
    struct Case {
        const char* text;
        const char* doubled;
    } cases[] = {{"O'Neil", "O''Neil"}, {"", ""}, {"1,2,'3',", "1,2,''3'',"}, {"<a b='c'/>", "<a b=''c''/>"}};
    for (const Case& c : cases) {
        GetCompatAppClient compat(nullptr);
        compat.setValues(0, 33, 5, c.text, 0x200, 11);
        EXPECT_EQ(compat.getValuesClause(), std::string("0,33,5,'") + c.doubled + "',512,11");
        EXPECT_EQ(compat.getTextReserve(), 79 + std::strlen(c.doubled));
        GetGUIPatches patches(nullptr);
        patches.setValues(16, 3, c.text);
        EXPECT_EQ(patches.getValuesClause(), std::string("16,3,'") + c.doubled + "'");
        EXPECT_EQ(patches.getTextReserve(), 34 + std::strlen(c.doubled));
        GetSubclientArchiveGroupAssocListForClients assoc(nullptr);
        assoc.setValues(1, c.text);
        EXPECT_EQ(assoc.getValuesClause(), std::string("1,'") + c.doubled + "'");
        EXPECT_EQ(assoc.getTextReserve(), 19 + std::strlen(c.doubled));
    }
    DBtable::b_newDBBase = 0;
    GetclientlistAndInitialProps old(nullptr);
    old.setValues(7, 1, 0, 5, 0, 1, 0, -1);
    EXPECT_EQ(old.getValuesClause(), "7,1,0,5,0,1,0,-1");
    EXPECT_EQ(old.getTextReserve(), 119u);
    GetClientNameList names(nullptr);
    names.setValues(7, 2, 0, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(names.getValuesClause(), "7,2,0,3,0,0,0,0,0");
    EXPECT_EQ(names.getTextReserve(), 158u);
    DBtable::b_newDBBase = 1;
}

TEST_F(ClientLookups, CompatibleClientsKeepOneClientsRowsTogether) {
    seedClient(7, "gamma");
    seedClient(8, "delta");
    property(8, "Deleted", "1");
    seedAgent(5, 104);
    seedAgent(6, 104);
    seedAgent(7, 104);
    seedAgent(8, 104);
    seedAgent(7, 33);
    seedInstance(11, "O'Neil");
    seedInstance(12, "main");
    seedInstance(13, "old");
    sql("INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientStatus) VALUES "
        "(5, 104, 11, 0, 0), (5, 104, 12, 0, 0), (5, 104, 12, 0, 0), (6, 104, 13, 0, 4)");
    using Row = std::tuple<int, std::string, int, int, std::string>;
    auto read = [](int user, int appType) {
        GetCompatAppClient compat(nullptr);
        compat.setValues(user, appType, 5, "O'Neil", 0, 11);
        std::vector<Row> rows;
        while (getNextRow(&compat, nullptr, -1, 0) == 0) {
            const GetCompatAppClient_t& r = *compat.getDataPtr();
            rows.emplace_back(r.o_clientId, r.o_clientName, r.o_destAppType, r.o_instanceId, r.o_instanceName);
        }
        return rows;
    };
    // Instances of a type that carries them; a client without one gets an empty instance; deleted ones go.
    EXPECT_EQ(read(0, 104), (std::vector<Row>{{5, "alpha", 104, 12, "main"},
                                              {5, "alpha", 104, 11, "O'Neil"},
                                              {6, "beta", 104, 0, ""},
                                              {7, "gamma", 104, 0, ""}}));
    EXPECT_EQ(read(0, 33), (std::vector<Row>{{7, "gamma", 33, 0, ""}}));
    EXPECT_EQ(read(10, 104).size(), 2u);  // Alice sees client 5 only
}

}  // namespace client_lookups_test
