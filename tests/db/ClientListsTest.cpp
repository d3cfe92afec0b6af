// The client lists of name control, domain and central-server host-name
// changes, and address matching, on seeded clients.

#include "Db/Proc/AppGetClientListByOQHostName.h"
#include "Db/Proc/AppGetClientListForDomainChange.h"
#include "Db/Proc/AppGetClientListForNameControl.h"
#include "Db/Proc/AppGetClientsAndArrays.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <string>
#include <type_traits>
#include <vector>

namespace client_lists_test {

// Every record a procedure answers, copied as the name-change handlers keep them.
template <class P, class R = std::remove_pointer_t<decltype(std::declval<P&>().getDataPtr())>>
std::vector<R> copies(P& procedure) {
    std::vector<R> records;
    int count = 0, status;
    while ((status = getNextRow(&procedure, &count, -1, 0)) == 0) records.push_back(*procedure.getDataPtr());
    EXPECT_EQ(status, 100) << procedure.getErrorStr(status);
    return records;
}

class ClientLists : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO APP_Client (id, name, net_hostname, oqHostName, kzdPort, evmgrcPort, origHJId) VALUES "
            "(2, 'central', 'cs.corp.example', 'cs.corp.example', 8400, 8401, 0), "
            "(3, 'web', 'web.corp.example', 'cs.corp.example', 8400, 8401, 0), "
            "(4, 'filer', 'filer.CORP.example', 'cs.corp.example', 8400, 8401, 0), "
            "(5, 'cloud app', 'app.corp.example', 'cs.corp.example', 0, 0, 0), "
            "(6, 'lab', 'lab.lab.example', 'cs.lab.example', 8400, 8401, 7), "
            "(7, 'web2', 'web.new.example', 'cs.new.example', 8400, 8401, 0), "
            "(8, 'by address', '10.0.0.5', 'cs.corp.example', 8400, 8401, 0), "
            "(9, 'gone', 'gone.corp.example', 'cs.corp.example', 8400, 8401, 0)");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (9, 'Deleted', '1', 0)");
        seedAgent(4, 13);
        seedAgent(3, 33);
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (2, 1), (3, 1), (4, 1), (8, 1), (9, 1)");
    }
};

TEST_F(ClientLists, NameControlListsEveryClientButTheCentralServers) {
    AppGetClientListForNameControl list(nullptr);
    list.setValues();
    std::vector<std::string> found;
    for (const AppGetClientListForNameControl_t& r : copies(list))
        found.push_back(std::to_string(r.o_id) + " " + r.o_name + " [" + r.o_domain + "] " + r.o_oqHostName + " " +
                        std::to_string(r.o_kzdPort) + " " + std::to_string(r.o_grcMigratedClient));
    EXPECT_EQ(found, (std::vector<std::string>{
                         "8 by address [0.0.5] cs.corp.example 8400 0",
                         "5 cloud app [corp.example] cs.corp.example 0 0",
                         "4 filer [CORP.example] cs.corp.example 8400 0",
                         "6 lab [lab.example] cs.lab.example 8400 1",
                         "3 web [corp.example] cs.corp.example 8400 0",
                         "7 web2 [new.example] cs.new.example 8400 0",
                     }));
}

TEST_F(ClientLists, DomainChangeFindsDuplicatesAndKeepsTheCentralServer) {
    AppGetClientListForDomainChange change(nullptr);
    change.setValues(2, "corp.example", "new.example");
    std::vector<std::string> found;
    for (const AppGetClientListForDomainChange_t& r : copies(change))
        found.push_back(std::to_string(r.o_id) + " " + r.o_netHostName + " -> " + r.o_newNetHostName + " dup " +
                        std::to_string(r.o_dupId) + " nas " + std::to_string(r.o_isNasClient) + " oq " +
                        r.o_newOqHostName + " " + std::to_string(r.o_oqHostClientId));
    EXPECT_EQ(found, (std::vector<std::string>{
                         "3 web.corp.example -> web.new.example dup 7 nas 0 oq cs.new.example 2",
                         "4 filer.CORP.example -> filer.new.example dup 0 nas 1 oq cs.new.example 2",
                         "5 app.corp.example -> app.new.example dup 0 nas 0 oq cs.new.example 2",
                     }));

    AppGetClientListForDomainChange same(nullptr);  // only the case changes: no name changes
    same.setValues(2, "corp.example", "CORP.EXAMPLE");
    for (const AppGetClientListForDomainChange_t& r : copies(same)) EXPECT_STREQ(r.o_newNetHostName, "") << r.o_id;

    // A domain given as a pattern or with quotes is a name like any other: it matches nothing.
    for (const char* odd : {"%.example", "x' OR '1'='1"}) {
        AppGetClientListForDomainChange pattern(nullptr);
        pattern.setValues(2, odd, "new.example");
        EXPECT_TRUE(copies(pattern).empty()) << odd;
    }
}

TEST_F(ClientLists, CentralServerHostNameListMarksItsClientAndPseudoClients) {
    AppGetClientListByOQHostName list(nullptr);
    list.setValues(2, "CS.corp.example", 0);
    std::vector<std::string> found;
    for (const AppGetClientListByOQHostName_t& r : copies(list))
        found.push_back(std::to_string(r.o_id) + " [" + r.o_oqHostName + "] nas " + std::to_string(r.o_isNasClient) +
                        " host " + std::to_string(r.o_isOqHostClient) + " base " +
                        std::to_string(r.o_basePackageInstalled));
    EXPECT_EQ(found, (std::vector<std::string>{
                         "2 [cs.corp.example] nas 0 host 1 base 1",
                         "3 [cs.corp.example] nas 0 host 0 base 1",
                         "4 [cs.corp.example] nas 1 host 0 base 1",
                         "5 [] nas 0 host 0 base 0",
                         "8 [cs.corp.example] nas 0 host 0 base 1",
                     }));
}

TEST_F(ClientLists, ClientsAndArraysGiveTheHostNamesOfClientsAndControlHosts) {
    sql("INSERT INTO SMControlHost (ControlHostId, SMHostName, SMHostIP) VALUES (31, 'array1.corp.example', ''), "
        "(32, '', '10.0.0.9'), (33, '', '')");
    AppGetClientsAndArrays hosts(nullptr);
    hosts.setValues("");
    std::vector<std::string> found;
    for (const AppGetClientsAndArrays_t& r : copies(hosts)) {
        EXPECT_EQ(r.o_errorCode, 0);
        found.push_back(std::to_string(r.o_ClientId) + " " + r.o_clientHostName + " " + std::to_string(r.o_CtrlHostId) +
                        " " + r.o_arrayId);
    }
    ASSERT_EQ(found.size(), 10u);
    EXPECT_EQ(found[0], "2 cs.corp.example 0 ");
    EXPECT_EQ(found[6], "8 10.0.0.5 0 ");
    EXPECT_EQ(found[8], "0  31 array1.corp.example");
    EXPECT_EQ(found[9], "0  32 10.0.0.9");  // no host name: its address
}

}  // namespace client_lists_test
