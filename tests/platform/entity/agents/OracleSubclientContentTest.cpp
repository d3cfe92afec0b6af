// The Oracle subclients' content read for a whole list, on a real server
// database: the pluggable databases each holds whole, its table spaces and
// its data files, for one subclient or every subclient of a backup set.

#include "platform/entity/agents/OracleSubclientContent.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oracle_subclient_content_test {

// Instance 62: subclients 602 and 612 of backup set 72, 613 of backup set
// 73; instance 63's subclient 603 in backup set 72 too. Each subclient
// holds a pluggable database, a table space and a data file of its own;
// 602 two table spaces and three data files, written out of their order.
class OracleSubclientContent : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedSubclient(5, 22, 62, 72, "default").id(602);
        seedSubclient(5, 22, 62, 72, "users").id(612);
        seedSubclient(5, 22, 62, 73, "default").id(613);
        seedSubclient(5, 22, 63, 72, "other").id(603);
        sql("INSERT INTO APP_OraSubclientContent (subclientId, pdbName, tableSpaceName) VALUES (602, 'PDB1', ''), "
            "(602, 'PDB1', 'USERS'), (612, 'PDB2', ''), (613, 'PDB3', ''), (603, 'PDB4', '')");
        sql("INSERT INTO OraclePluggableDBs (pdbId, name) VALUES (10, 'PDB1')");
        sql("INSERT INTO OracleTableSpaces (id, name, pdbId, deleteFlag) VALUES (1, 'SYSTEM', 0, 0), "
            "(2, 'USERS', 10, 0), (3, 'OLD', 0, 1), (4, 'DATA', 0, 0), (5, 'TOOLS', 0, 0), (6, 'apps', 0, 0)");
        sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (1, 0, 62, 602, 5), "
            "(3, 0, 62, 602, 5), (2, 0, 62, 612, 5), (4, 0, 62, 613, 5), (5, 0, 63, 603, 5), (6, 0, 62, 602, 5)");
        sql("INSERT INTO OracleDataFiles (id, instId, name, deleteFlag) VALUES (11, 62, '/u01/system.dbf', 0), "
            "(12, 62, '/u01/users.dbf', 0), (14, 62, '/u01/data.dbf', 0), (15, 62, '/u01/gone.dbf', 1), "
            "(16, 63, '/u02/tools.dbf', 0), (17, 62, '/u01/apps.dbf', 0), (18, 62, '/u01/a-system.dbf', 0)");
        sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (11, 1, 62, 602, 1), "
            "(12, 2, 62, 612, 1), (14, 4, 62, 613, 1), (15, 1, 62, 602, 1), (16, 5, 63, 603, 1), "
            "(17, 6, 62, 602, 1), (18, 1, 62, 602, 1)");
    }

    // Each subclient's rows as "subclient:row", by subclient.
    template <class Row, class Text>
    static std::vector<std::string> listed(const OracleContent<Row>& content, Text text) {
        EXPECT_EQ(content.status, 0) << content.error;
        std::vector<std::string> out;
        for (const auto& [subclient, rows] : content.rows)
            for (const Row& row : rows) out.push_back(std::to_string(subclient) + ":" + text(row));
        return out;
    }
    static std::string asIs(const std::string& text) { return text; }
    static std::string dataFile(const OracleDataFile& file) { return file.tableSpace + " " + file.name; }
};

TEST_F(OracleSubclientContent, OneSubclientOrEveryOneOfTheBackupSet) {
    using Listed = std::vector<std::string>;
    struct Case {
        const char* name;
        OracleContentScope scope;
        Listed databases, tableSpaces, dataFiles;
    };
    const Case cases[] = {
        {"subclient 602 alone, not its backup set's 612",
         {62, 72, 602},
         {"602:PDB1"},
         {"602:apps", "602:SYSTEM"},
         {"602:apps /u01/apps.dbf", "602:SYSTEM /u01/a-system.dbf", "602:SYSTEM /u01/system.dbf"}},
        {"subclient 612 alone", {62, 72, 612}, {"612:PDB2"}, {"612:PDB1:USERS"}, {"612:PDB1:USERS /u01/users.dbf"}},
        {"backup set 72 of instance 62, not backup set 73 nor instance 63",
         {62, 72, 0},
         {"602:PDB1", "612:PDB2"},
         {"602:apps", "602:SYSTEM", "612:PDB1:USERS"},
         {"602:apps /u01/apps.dbf", "602:SYSTEM /u01/a-system.dbf", "602:SYSTEM /u01/system.dbf",
          "612:PDB1:USERS /u01/users.dbf"}},
        {"backup set 73", {62, 73, 0}, {"613:PDB3"}, {"613:DATA"}, {"613:DATA /u01/data.dbf"}},
        {"a subclient of another instance", {62, 72, 603}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listed(readOraclePluggableDatabases(c.scope), asIs), c.databases);
        EXPECT_EQ(listed(readOracleTableSpaces(c.scope), asIs), c.tableSpaces);
        EXPECT_EQ(listed(readOracleDataFiles(c.scope), dataFile), c.dataFiles);
    }
}

TEST_F(OracleSubclientContent, NamesKeptToTheirFields) {
    const std::string longName(300, 'x');
    sql("UPDATE OracleTableSpaces SET name = ?1 WHERE id = 2", {longName});
    sql("UPDATE OracleDataFiles SET name = ?1 WHERE id = 12", {"/" + longName});
    const OracleContentScope scope{62, 72, 612};
    const OracleContent<std::string> spaces = readOracleTableSpaces(scope);
    ASSERT_EQ(spaces.of(612).size(), 1u);
    EXPECT_EQ(spaces.of(612)[0], ("PDB1:" + longName).substr(0, 255));
    const OracleContent<OracleDataFile> files = readOracleDataFiles(scope);
    ASSERT_EQ(files.of(612).size(), 1u);
    EXPECT_EQ(files.of(612)[0].tableSpace, ("PDB1:" + longName).substr(0, 255));
    EXPECT_EQ(files.of(612)[0].name, ("/" + longName).substr(0, 255));
    EXPECT_TRUE(files.of(602).empty());
}

TEST_F(OracleSubclientContent, AFailedReadHoldsItsStatusAndNoRows) {
    sql("DROP TABLE OraclePluggableDBs");
    const OracleContent<std::string> spaces = readOracleTableSpaces({62, 72, 0});
    EXPECT_NE(spaces.status, 0);
    EXPECT_NE(spaces.error.find("OraclePluggableDBs"), std::string::npos) << spaces.error;
    EXPECT_TRUE(spaces.rows.empty());
    const OracleContent<std::string> databases = readOraclePluggableDatabases({62, 72, 0});
    EXPECT_EQ(databases.status, 0);
    EXPECT_EQ(databases.of(612), std::vector<std::string>{"PDB2"});
}

}  // namespace oracle_subclient_content_test
