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

class ClientListsFixture : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        sql("INSERT INTO APP_Client (id, name, net_hostname) VALUES (30, 'gamma', 'gamma.lan'), "
            "(31, 'delta', 'delta.lan'), (32, 'epsilon', 'epsilon.lan')");
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle'), "
            "(104, 'MySQL', 'MySQL'), (125, 'PostgreSQL', 'PostgreSQL'), (41, 'Active Directory', 'AD')");
        sql("INSERT INTO APP_JOVName (id, clientId, appTypeId) VALUES (300, 30, 22), (301, 30, 22), "
            "(302, 30, 104), (303, 30, 125), (310, 31, 22), (311, 31, 125), (312, 31, 41), (320, 32, 41)");
        sql("INSERT INTO APP_InstanceName (id, name) VALUES (40, 'my-a'), (41, 'my-b'), (42, 'pg-a')");
        sql("INSERT INTO APP_BackupSetName (id, name, status) VALUES (50, 'defaultBackupSet', 8)");
        sql("INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) VALUES "
            "(30, 104, 40, 50, 'default'), (30, 104, 41, 50, 'default'), (30, 125, 42, 50, 'default')");
        sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "VALUES (312, 'AD User Name', 1, 'CORP\\svc', 1, 0)");
        sql("INSERT INTO APP_ClientProxyRole (clientId, filer, proxyRole) VALUES (31, 'alpha.lan', 'MONITORING'), "
            "(30, 'alpha.lan', 'BACKUP')");
    }
};
