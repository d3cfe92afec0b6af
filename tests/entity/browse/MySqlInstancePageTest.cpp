// The MySQL instance page: its table of getter items, the proxy server by
// name and the policies of the default backup set.

#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/InstancePageFixture.h"
#include "tests/support/Seeds.h"

namespace my_sql_instance_page_test {

using Ids = std::vector<uint32_t>;

class MySqlInstancePage : public InstancePageFixture {};

TEST_F(MySqlInstancePage, ItemsProxyAndPolicies) {
    databaseInstance(104, 110,
                     {{"SA User", "root"},
                      {"MySQL Unix User", "mysql"},
                      {"MySQL Version", "8.0"},
                      {"DB Auto Discovery", "2"},
                      {"MySQL XtraBackup Enabled", "3"},
                      {"MySQL Proxy Server Instance", "112"}});
    databaseInstance(104, 120, {{"MySQL Proxy Server Instance", "113"}, {"MySQL Proxy Server Name", "proxy-host"}});
    databaseInstance(104, 130);
    seedInstance(112, "mysql-proxy");
    seedSubclient(6, 104, 112, 23, "default");
    seedSubclient(6, 104, 113, 23, "default");
    sql("DELETE FROM APP_Application WHERE id = ?1", {kCommandLineOffset + 130});
    sql("UPDATE APP_Application SET logArchGrpID = 8 WHERE instance = 110 AND subclientName = 'default'");

    const Ids items{2407,  14203, 14205, 14206, 14208, 14211, 14212, 14213, 14214, 14215, 14216,
                    14210, 14242, 14251, 14252, 14248, 14245, 14243, 14250, 4012,  10045};
    Reply reply = instancePage(104, 110);
    EXPECT_EQ(ids(reply), items);
    EXPECT_EQ(lastResult, 1);
    EXPECT_EQ(opened(reply.item(14203)), "root");
    EXPECT_EQ(opened(reply.item(14205)), "mysql");
    EXPECT_EQ(reply.item(14208).data, "8.0");
    EXPECT_EQ(reply.item(14210).u32(), 1u);
    EXPECT_EQ(reply.item(14251).u32(), 3u);
    EXPECT_EQ(reply.item(14243).data, record(112, "beta/mysql-proxy"));
    EXPECT_EQ(reply.item(14250).data, record(7, "Gold"));
    EXPECT_EQ(reply.item(4012).data, record(8, "IndexArchiveGroup8")) << "a policy whose name cannot be read";

    EXPECT_EQ(instancePage(104, 120).item(14243).data, record(113, "proxy-host")) << "no instance name";
    Reply bare = instancePage(104, 130);
    EXPECT_EQ(bare.item(14243).data, record(0, "")) << "no proxy";
    EXPECT_EQ(bare.item(14250).data, record(0, "Not Assigned")) << "no command-line subclient";
    EXPECT_EQ(ids(instancePage(104, 110, kClosedSession)), Ids{2407});
    EXPECT_EQ(lastResult, 0);
}

// Every getter item stored: each carries its own value, the accounts sealed
// for the console; the log backup streams of the default subclient too.
TEST_F(MySqlInstancePage, EveryItemStored) {
    databaseInstance(104, 140);
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = instancePage(104, 140);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    const std::string plain = outcome();
    Instance instance(140);
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
             {"SA User", "root"},
             {"MySQL Unix User", "mysql"},
             {"MySQL NT User", "CORP\\mysql"},
             {"MySQL Version", "8.0"},
             {"MySQL Binary File Path", "/usr/bin"},
             {"MySQL Data File Path", "/var/lib/mysql"},
             {"MySQL Archive Log Index File", "/var/log/bin.index"},
             {"MySQL Config File", "/etc/my.cnf"},
             {"MySQL Socket File", "/run/mysql.sock"},
             {"Last Backup Log Number", "41"},
             {"DB Auto Discovery", "1"},
             {"Enable Proxy Backup", "1"},
             {"MySQL XtraBackup Enabled", "1"},
             {"MySQL XtraBackup Bin Path", "/opt/xtra"},
             {"Run Log Backup On Proxy", "1"},
             {"Use SSL For Proxy", "1"},
         })
        ASSERT_EQ(instance.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    EXPECT_EQ(linesChanged(plain, outcome()), R"(-   14203 MySqlSaUserCredential: sealed()
- (15 more)
+   14203 MySqlSaUserCredential: sealed(root)
+   14205 MySqlUnixUserCredential: sealed(mysql)
+   14206 MySqlNtUserCredential: sealed(CORP\\mysql)
+   14208 MySqlVersion: 8.0
+   14211 MySqlBinaryFilePath: /usr/bin
+   14212 MySqlDataFilePath: /var/lib/mysql
+   14213 MySqlArchiveLogIndexFile: /var/log/bin.index
+   14214 MySqlConfigFile: /etc/my.cnf
+   14215 MySqlSocketFile: /run/mysql.sock
+   14216 MySqlLastBackupLogNumber: )\x00\x00\x00 (41)
+   14210 MySqlDiscoveryFlags: \x01\x00\x00\x00 (1)
+   14242 MySqlProxyBackup: \x01\x00\x00\x00 (1)
+   14251 MySqlXtraBackupEnabled: \x01\x00\x00\x00 (1)
+   14252 MySqlXtraBackupBinPath: /opt/xtra
+   14248 MySqlLogBackupOnProxy: \x01\x00\x00\x00 (1)
+   14245 MySqlSslForProxy: \x01\x00\x00\x00 (1)
)");
}

}  // namespace my_sql_instance_page_test
