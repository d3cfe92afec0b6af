#pragma once
// The browse's small Halvorn (BrowseFixture) with the agents that the
// purpose lists of clients read:
//   gamma (30, gamma.lan): Oracle (22) twice, MySQL (104) with instances
//          40 my-a and 41 my-b, PostgreSQL (125) with instance 42 pg-a
//   delta (31): Oracle (22), PostgreSQL (125) without instances, Active
//          Directory (41) whose directory user is "CORP\svc"
//   epsilon (32): Active Directory (41) without a directory user
// Proxy roles for the filer alpha.lan: delta "MONITORING", gamma "BACKUP".

#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

class ClientListsFixture : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedClient(30, "gamma").host("gamma.lan");
        seedClient(31, "delta").host("delta.lan");
        seedClient(32, "epsilon").host("epsilon.lan");
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle'), "
            "(104, 'MySQL', 'MySQL'), (125, 'PostgreSQL', 'PostgreSQL'), (41, 'Active Directory', 'AD')");
        seedAgent(30, 22).id(300);
        seedAgent(30, 22).id(301);
        seedAgent(30, 104).id(302);
        seedAgent(30, 125).id(303);
        seedAgent(31, 22).id(310);
        seedAgent(31, 125).id(311);
        seedAgent(31, 41).id(312);
        seedAgent(32, 41).id(320);
        seedInstance(40, "my-a");
        seedInstance(41, "my-b");
        seedInstance(42, "pg-a");
        seedBackupSet(50, "defaultBackupSet").status(8);
        seedSubclient(30, 104, 40, 50, "default");
        seedSubclient(30, 104, 41, 50, "default");
        seedSubclient(30, 125, 42, 50, "default");
        sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "VALUES (312, 'AD User Name', 1, 'CORP\\svc', 1, 0)");
        sql("INSERT INTO APP_ClientProxyRole (clientId, filer, proxyRole) VALUES (31, 'alpha.lan', 'MONITORING'), "
            "(30, 'alpha.lan', 'BACKUP')");
    }
};
