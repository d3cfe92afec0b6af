// Storage arrays and snapshots on a real server database: the table
// operations the array handlers use, and the bodies of the array, engine and
// control-host procedures on seeded rows.

#include "Db/Cursor/sec_UMDSAllExternalGroupsReq.h"
#include "Db/Proc/AppSetSpecialClientStates.h"
#include "Db/Proc/MM_SMGetArrayControllers.h"
#include "Db/Proc/MM_SMGetLastSuccessfulAccessNodeForArray.h"
#include "Db/Proc/MM_SMXMLGetSnapEngines.h"
#include "Db/Proc/SMDeconfigArrayEntries.h"
#include "Db/Proc/SMUpdateControlHostUniqueId.h"
#include "Db/Tbl/SMArray.h"
#include "Db/Tbl/SMArrayCtrlHostMap.h"
#include "Db/Tbl/SMConfigs.h"
#include "Db/Tbl/SMControlHost.h"
#include "Db/Tbl/SMDataSetToSubClientMap.h"
#include "Db/Tbl/SMMasterConfigs.h"
#include "Db/Tbl/SMSnapShotEngine.h"
#include "Db/Tbl/SMSnapToSnap.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace storage_arrays_test {

int addControlHost(const char* arrayName, const char* vendor = "NetApp") {
    SMControlHost host(nullptr);
    kzstrcpy(host.getDataPtr()->SMArrayId, arrayName, sizeof host.getDataPtr()->SMArrayId);
    kzstrcpy(host.getDataPtr()->SnapVendorName, vendor, sizeof host.getDataPtr()->SnapVendorName);
    kzstrcpy(host.getDataPtr()->SMHostPassword, "3", sizeof host.getDataPtr()->SMHostPassword);
    host.getDataPtr()->CreatedTime.setNull();
    host.getDataPtr()->ModifiedTime.setNull();
    EXPECT_EQ(host.rowInsert(true), 0) << host.getErrorStr(-1);
    return host.getDataPtr()->ControlHostId;
}

// What the array handlers do when they configure a control host's entries
// for a client: all three steps on one transaction, the first failure ends it.
int configureArrayEntries(int controlHostId, const std::string& arrayName, unsigned long clientId) {
    DBtran tran;
    if (tran.startTran() != 0) return -1;
    SMControlHost host(&tran);
    host.setWhere("ControlHostId = %lu ", static_cast<unsigned long>(controlHostId));
    int status = host.rowUpdate("ClientId = %lu", clientId);
    if (status != 0) return status;

    SMArray array(&tran);
    array.setWhere("ArrayName = N'%s' AND ClientId = %lu", arrayName.c_str(), clientId);
    status = getOneRow(&array, false, -1, 0);
    int arrayId = 0;
    if (status == 0) {
        arrayId = array.getDataPtr()->Id;
        status = array.rowUpdate("DeleteTime = NULL, ClientId = %lu", clientId);
    } else if (status == 100) {
        SMArray_t* row = array.getDataPtr();
        row->ClientId = static_cast<int>(clientId);
        kzstrcpy(row->ArrayName, arrayName.c_str(), sizeof row->ArrayName);
        row->OrigHJId = 2;
        row->CreationTime.timestamp = {2026, 12, 17, 3, 0, 0, 0};
        row->UpdateTime.timestamp = row->CreationTime.timestamp;
        row->DeleteTime.setNull();
        status = array.rowInsert(true);
        arrayId = row->Id;
    }
    if (status != 0) return status;

    SMArrayCtrlHostMap link(&tran);
    link.setWhere("ArrayId = '%d' AND ControlHostId = '%d'", arrayId, controlHostId);
    status = getOneRow(&link, false, -1, 0);
    if (status == 0) {
        status = link.rowUpdate("DeleteTime = NULL");
    } else if (status == 100) {
        SMArrayCtrlHostMap_t* row = link.getDataPtr();
        row->ArrayId = arrayId;
        row->ControlHostId = controlHostId;
        row->CreationTime.timestamp = {2026, 12, 17, 3, 0, 0, 0};
        row->DeleteTime.setNull();
        status = link.rowInsert(true);
    }
    if (status != 0) return status;
    return tran.commitTran(false);
}

// The one text an XML-returning procedure answers, read as getXMLData does.
int readText(DBtable& procedure, std::string* text) {
    int status = procedure.openCursor();
    if (status == 0) status = procedure.fetchColumnBlobW(*text);
    procedure.closeCursor();
    return status;
}

// Procedure bodies from another folder while the object lives.
class ScopedDefinitionsDir {
public:
    explicit ScopedDefinitionsDir(const std::string& dir) {
        const char* before = std::getenv("KZ_SERVERDB_DIR");
        m_before = before ? before : "";
        m_had = before != nullptr;
        setenv("KZ_SERVERDB_DIR", dir.c_str(), 1);
    }
    ~ScopedDefinitionsDir() {
        if (m_had)
            setenv("KZ_SERVERDB_DIR", m_before.c_str(), 1);
        else
            unsetenv("KZ_SERVERDB_DIR");
    }

private:
    std::string m_before;
    bool m_had;
};

class StorageArrays : public ServerDbTest {};

TEST_F(StorageArrays, ConfiguringEntriesTwiceFindsTheSameRowsAndASecondClientAddsAnArray) {
    int host = addControlHost("filer'01");
    ASSERT_EQ(configureArrayEntries(host, "filer'01", 7), 0);
    ASSERT_EQ(configureArrayEntries(host, "filer'01", 7), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMArray"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMArrayCtrlHostMap"), 1);
    auto array = rows("SELECT Id, ClientId, ArrayName, OrigHJId, DeleteTime IS NULL, CreationTime FROM SMArray");
    EXPECT_EQ(array[0][1].asInt64(), 7);
    EXPECT_EQ(array[0][2].asText(), "filer'01");
    EXPECT_EQ(array[0][3].asInt64(), 2);
    EXPECT_EQ(array[0][4].asInt64(), 1);
    EXPECT_EQ(array[0][5].asText(), "2026-12-17 03:00:00");

    // Deconfigured, then configured again: the same rows come back to life.
    SMDeconfigArrayEntries deconfig(nullptr);
    deconfig.setValues(host, 0);
    ASSERT_EQ(getOneRow(&deconfig, false, -1, 0), 0) << deconfig.getErrorStr(-1);
    EXPECT_EQ(deconfig.getDataPtr()->o_ErrorCode, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMArray WHERE DeleteTime IS NOT NULL"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMArrayCtrlHostMap WHERE DeleteTime IS NOT NULL"), 1);
    ASSERT_EQ(configureArrayEntries(host, "FILER'01", 7), 0);  // names compare as the server does
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMArray WHERE DeleteTime IS NULL"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMArrayCtrlHostMap WHERE DeleteTime IS NULL"), 1);

    ASSERT_EQ(configureArrayEntries(host, "filer'01", 9), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMArray"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMArrayCtrlHostMap"), 2);
    EXPECT_EQ(rows("SELECT ClientId FROM SMControlHost WHERE ControlHostId = ?1", {host})[0][0].asInt64(), 9);

    // Deconfiguring what is already deconfigured, or an unknown host, is no error.
    SMDeconfigArrayEntries again(nullptr);
    again.setValues(host + 100, 0);
    ASSERT_EQ(getOneRow(&again, false, -1, 0), 0);
    EXPECT_EQ(again.getDataPtr()->o_ErrorCode, 0);
}

TEST_F(StorageArrays, RowOperationsAnswerTheirCodesAndCutLongTexts) {
    SMControlHost host(nullptr);
    host.setWhere("ControlHostId = %lu ", 42ul);
    EXPECT_EQ(host.rowUpdate("ClientId = %lu", 3ul), 100);
    int id = addControlHost("array-a");
    EXPECT_EQ(id, 1);
    // Column names in another letter case reach the same columns.
    SMControlHost login(nullptr);
    login.setWhere("smarrayid = N'%s'", "array-a");
    EXPECT_EQ(login.rowUpdate("smHostUserName = N'%s', SMHOSTPASSWORD = N'%s'", "admin", "3"), 0);
    EXPECT_EQ(rows("SELECT SMHostUserName, SMHostPassword FROM SMControlHost")[0][1].asText(), "3");

    sql("INSERT INTO SMArray (ClientId, ArrayName) VALUES (5, ?1)", {std::string(5000, 'n')});
    SMArray array(nullptr);
    array.setWhere("ClientId = %d", 5);
    ASSERT_EQ(getOneRow(&array, false, -1, 0), 0);
    EXPECT_EQ(std::string(array.getDataPtr()->ArrayName), std::string(4096, 'n'));
    EXPECT_TRUE(array.getDataPtr()->DeleteTime.isNull);

    SMSnapToSnap relation(nullptr);
    relation.setWhere("SnapToSnapId = %d", 77);
    EXPECT_EQ(relation.rowDelete(), 100);
    sql("INSERT INTO SMSnapToSnap (SrcCtrlHostId, TgtCtrlHostId) VALUES (1, 2)");
    relation.setWhere("SnapToSnapId = %d", 1);
    EXPECT_EQ(relation.rowDelete(), 0);

    // A 64-bit column above 2^31 - 1 reads back unchanged; two matches answer 1004.
    for (int i = 0; i < 2; ++i) {
        SMDataSetToSubClientMap map(nullptr);
        map.getDataPtr()->AppId = 12;
        map.getDataPtr()->Flags = 256;
        map.getDataPtr()->AgedBy = 0x1234567890LL;
        ASSERT_EQ(map.rowInsert(false), 0) << map.getErrorStr(-1);
    }
    sql("UPDATE SMDataSetToSubClientMap SET SMRelationId = 40");
    sql("INSERT INTO SMCopyToRelationMap (SMRelationId, ArchGroupCopyId) VALUES (40, 31)");
    sql("INSERT INTO archGroupCopy (id, archGroupId) VALUES (31, 7)");
    // The storage-policy association's question: a data set of the subclient marked for aging.
    for (int policy : {7, 8}) {
        SMDataSetToSubClientMap aging(nullptr);
        aging.setIsolationType(4);
        aging.setWhere(
            "AppId = %d AND SMRelationId IN (SELECT DISTINCT M.SMRelationId FROM SMCopyToRelationMap M "
            "WITH (NOLOCK) JOIN archGroupCopy C WITH (NOLOCK) ON M.ArchGroupCopyId = C.id WHERE "
            "C.archGroupId IN (%d, %d) AND C.archGroupId > 0) AND (Flags & %d) = %d",
            12, policy, 0, 256, 256);
        EXPECT_EQ(getOneRow(&aging, false, -1, 0), policy == 7 ? 1004 : 100) << policy;
        if (policy == 7) {
            EXPECT_EQ(aging.getDataPtr()->AgedBy, 0x1234567890LL);
        }
    }
}

TEST_F(StorageArrays, VendorListsAndTheTunnelingOption) {
    struct Engine {
        int id;
        const char* vendor;
        const char* name;
        long long flags;
    } engines[] = {{1, "Native", "Native", 0},    {2, "NetApp", "NetApp ONTAP", 0}, {3, "NetApp", "NetApp 7-mode", 0},
                   {4, "Acme", "Acme hidden", 1}, {5, "Acme", "Acme", 0},           {6, "Zeta", "Zeta", 1}};
    for (const Engine& e : engines)
        sql("INSERT INTO SMSnapShotEngine (SnapShotEngineId, SnapVendorName, SnapEngineName, SnapShotEngineFlags) "
            "VALUES (?1, ?2, ?3, ?4)",
            {e.id, e.vendor, e.name, e.flags});
    // The vendor list: every engine by vendor, each vendor once, hidden engines left out.
    SMSnapShotEngine table(nullptr);
    table.setOrderBy("SnapVendorName");
    std::vector<std::string> vendors;
    std::string last;
    int n = 0, status;
    while ((status = getNextRow(&table, &n, -1, 0)) == 0) {
        SMSnapShotEngine_t* row = table.getDataPtr();
        if ((row->SnapShotEngineFlags & 1) || last == row->SnapVendorName) continue;
        vendors.push_back(last = row->SnapVendorName);
    }
    EXPECT_EQ(status, 100);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(vendors, (std::vector<std::string>{"Acme", "Native", "NetApp"}));

    // The engines offered: hidden ones never, the native one only when enabled.
    for (int native : {0, 1}) {
        MM_SMXMLGetSnapEngines offered(nullptr);
        offered.setValues("<EVGui_GetSnapShotEngineReq />", native);
        std::vector<std::pair<int, std::string>> got;
        while (getNextRow(&offered, &n, -1, 0) == 0)
            got.emplace_back(offered.getDataPtr()->engineId, offered.getDataPtr()->engineName);
        std::vector<std::pair<int, std::string>> want{{5, "Acme"}, {3, "NetApp 7-mode"}, {2, "NetApp ONTAP"}};
        if (native) want.insert(want.begin() + 1, {1, "Native"});
        EXPECT_EQ(got, want) << native;
    }

    // Tunneling: the master configuration by key, then the array's own value.
    int array = addControlHost("nas1");
    SMMasterConfigs master(nullptr);
    master.setWhere("KeyName = '%s'", "SMCONFIG_NAME_USE_TUNNELING");
    EXPECT_EQ(getOneRow(&master, false, -1, 0), 100);
    sql("INSERT INTO SMMasterConfigs (Id, Name, Type, KeyName) VALUES (132, 'Use Tunneling', 4, "
        "'SMCONFIG_NAME_USE_TUNNELING')");
    ASSERT_EQ(getOneRow(&master, false, -1, 0), 0);
    EXPECT_EQ(master.getDataPtr()->Type, 4);
    SMConfigs config(nullptr);
    config.setWhere("MasterConfigId = %d AND ArrayId = %d and AssocId = %d and AssocType = %d", 132, array, array, 3);
    EXPECT_EQ(getOneRow(&config, false, -1, 0), 100);
    sql("INSERT INTO SMConfigs (MasterConfigId, ArrayId, AssocId, AssocType, ValueStr) VALUES (132, ?1, ?1, 3, 'true')",
        {array});
    ASSERT_EQ(getOneRow(&config, false, -1, 0), 0);
    EXPECT_EQ(config.getDataPtr()->ConfigId, 1);
    EXPECT_STREQ(config.getDataPtr()->ValueStr, "true");
}

TEST_F(StorageArrays, AccessNodesOfAnArrayAndTheOneThatLastReachedIt) {
    seedClient(21, "proxy-a");
    seedClient(22, "proxy-b");
    int array = addControlHost("array-b");
    sql("INSERT INTO SMArrayController (ControlHostId, ClientId, Options, LastSuccessfulAccessTime) VALUES "
        "(?1, 21, 262144, 1700000000), (?1, 22, 0, 1800000000), (?1 + 1, 21, 0, 1900000000)",
        {array});
    MM_SMGetArrayControllers controllers(nullptr);
    controllers.setValues(array, 0, 0, 0, 0, 0, "");
    std::vector<std::pair<std::string, int>> nodes;
    int n = 0;
    while (getNextRow(&controllers, &n, -1, 0) == 0) {
        const MM_SMGetArrayControllers_t* row = controllers.getDataPtr();
        EXPECT_EQ(row->o_ErrorCode, 0);
        EXPECT_EQ(row->o_ControlHostId, array);
        EXPECT_GT(row->o_ArrayControllerId, 0);
        nodes.emplace_back(row->o_ClientName, row->o_Options);
    }
    EXPECT_EQ(nodes, (std::vector<std::pair<std::string, int>>{{"proxy-a", 0x40000}, {"proxy-b", 0}}));
    MM_SMGetArrayControllers none(nullptr);
    none.setValues(0, 0, 0, 0, 0, 0, "");
    EXPECT_EQ(getNextRow(&none, &n, -1, 0), 100);

    auto lastSeen = [](int arrayNum) {
        MM_SMGetLastSuccessfulAccessNodeForArray last(nullptr);
        last.setValues(("<MM_SMGetLastSuccessfulAccessNodeForArrayReq><ArrayNum>" + std::to_string(arrayNum) +
                        "</ArrayNum></MM_SMGetLastSuccessfulAccessNodeForArrayReq>")
                           .c_str());
        EXPECT_EQ(getOneRow(&last, false, -1, 0), 0) << last.getErrorStr(-1);
        EXPECT_EQ(last.getDataPtr()->o_arrayNum, arrayNum);
        return last.getDataPtr()->o_lastSeenAccessNodeId;
    };
    EXPECT_EQ(lastSeen(array), 22);
    EXPECT_EQ(lastSeen(array + 5), 0);
    MM_SMGetLastSuccessfulAccessNodeForArray unreadable(nullptr);
    unreadable.setValues("<ArrayNum>");
    int status = getOneRow(&unreadable, false, -1, 0);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 100);
}

TEST_F(StorageArrays, UniqueIdentifiersAndAliasesOfControlHosts) {
    int first = addControlHost("array-1");
    int second = addControlHost("array-2");
    sql("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (?1, 'stale', 1)", {first});
    auto update = [](const std::string& list) {
        SMUpdateControlHostUniqueId ids(nullptr);
        ids.setValues(list.c_str());
        EXPECT_EQ(getOneRow(&ids, false, -1, 0), 0) << ids.getErrorStr(-1);
        return std::make_pair(ids.getDataPtr()->o_errorCode, std::string(ids.getDataPtr()->o_errorStr));
    };
    std::string list = "<SMUpdateControlHostUniqueId><ControlHostDetails><Id>1</Id><ControlHostId>" +
                       std::to_string(first) +
                       "</ControlHostId><UniqueIdentifier>uuid-'1'</UniqueIdentifier><AliasList><Alias Name = "
                       "\"filer&amp;1.example\" Type = \"2\" /><Alias Name = \"10.0.0.1\" Type = \"1\" />"
                       "</AliasList></ControlHostDetails><ControlHostDetails><Id>2</Id><ControlHostId>" +
                       std::to_string(second) +
                       "</ControlHostId><UniqueIdentifier>uuid-2</UniqueIdentifier><AliasList></AliasList>"
                       "</ControlHostDetails></SMUpdateControlHostUniqueId>";
    EXPECT_EQ(update(list), std::make_pair(0, std::string()));
    auto hosts = rows("SELECT ControlHostId, UniqueIdentifier FROM SMControlHost ORDER BY ControlHostId");
    EXPECT_EQ(hosts[0][1].asText(), "uuid-'1'");
    EXPECT_EQ(hosts[1][1].asText(), "uuid-2");
    auto aliases = rows("SELECT ControlHostId, AliasName, AliasType FROM SMArrayAlias ORDER BY AliasType");
    ASSERT_EQ(aliases.size(), 2u);
    EXPECT_EQ(aliases[0][1].asText(), "10.0.0.1");
    EXPECT_EQ(aliases[1][1].asText(), "filer&1.example");
    EXPECT_EQ(aliases[1][2].asInt64(), 2);

    EXPECT_EQ(update("<SMUpdateControlHostUniqueId></SMUpdateControlHostUniqueId>").first, 0);
    // An unknown control host or an unreadable list changes nothing.
    auto failed = update("<SMUpdateControlHostUniqueId><ControlHostDetails><ControlHostId>" + std::to_string(first) +
                         "</ControlHostId><UniqueIdentifier>new</UniqueIdentifier></ControlHostDetails>"
                         "<ControlHostDetails><ControlHostId>99</ControlHostId></ControlHostDetails>"
                         "</SMUpdateControlHostUniqueId>");
    EXPECT_EQ(failed.first, 1);
    EXPECT_NE(failed.second.find("[99]"), std::string::npos) << failed.second;
    EXPECT_EQ(update("<SMUpdateControlHostUniqueId>").first, 1);
    EXPECT_EQ(rows("SELECT UniqueIdentifier FROM SMControlHost WHERE ControlHostId = ?1", {first})[0][0].asText(),
              "uuid-'1'");
}

TEST_F(StorageArrays, XmlProceduresWithoutBodyAndTheRerunOfAColumnlessProcedure) {
    Sec_UMDSAllExternalGroupsReq unknown(nullptr);
    std::string xml = "kept";
    EXPECT_EQ(readText(unknown, &xml), -1);
    EXPECT_EQ(unknown.getErrorStr(-1), "procedure sec_UMDSAllExternalGroupsReq is not defined in this database");
    EXPECT_EQ(xml, "kept");

    // With a body, the single-row fetch of a procedure without result
    // columns answers 100 and the text is read after it, the same each time.
    std::filesystem::create_directories(tempDir().path() / "procedures");
    std::ofstream(tempDir().file("procedures/AppSetSpecialClientStates.sql"))
        << "SELECT '<copyList selector=\"' || ?1 || '\"/>';\n";
    ScopedDefinitionsDir definitions(tempDir().path().string());
    AppSetSpecialClientStates copies(nullptr);
    for (int selector : {0, 1}) {
        copies.setValues(selector);
        EXPECT_EQ(getOneRow(&copies, false, -1, 0), 100);
        for (int read = 0; read < 2; ++read) {
            ASSERT_EQ(readText(copies, &xml), 0) << copies.getErrorStr(-1);
            EXPECT_EQ(xml, "<copyList selector=\"" + std::to_string(selector) + "\"/>");
        }
    }
}

}  // namespace storage_arrays_test
