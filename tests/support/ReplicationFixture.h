#pragma once
// Replication sets and pairs on the fixture's database: a source client,
// two destination clients, sets of agent type 84 and pairs with given paths,
// written through the entity services.

#include "platform/entity/EntityClasses.h"
#include "tests/support/ServerDb.h"

#include <string>

class ReplicationFixture : public ServerDbTest {
protected:
    static constexpr unsigned long kSource = 11, kWindowsDestination = 12, kUnixDestination = 13;
    static constexpr unsigned long kReplicationAgent = 84;

    void SetUp() override {
        ServerDbTest::SetUp();
        // Release 16 is reached through a session.
        sql("INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES "
            "(11, 'source', 'source.lan', 16), (12, 'windest', 'windest.lan', 16), "
            "(13, 'unixdest', 'unixdest.lan', 16)");
        sql("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (11, 84)");
    }

    // A replication set of the source client that replicates to `destination`.
    void replicationSet(unsigned long set, unsigned long destination, const std::string& name = "") {
        sql("INSERT INTO APP_BackupSetName (id, name, status) VALUES (?1, ?2, 0)",
            {set, name.empty() ? "repset-" + std::to_string(set) : name});
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (?1, 11, 84, 1, ?2, 'default', 8)",
            {set * 100, set});
        ASSERT_EQ(FileReplicationBackupSet(set).setDestinationHostId(static_cast<int>(destination)), 0);
    }

    // A pair of `set` with its paths; `status` is its subclient status.
    void pair(unsigned long id, unsigned long set, const std::string& source, const std::string& destination,
              int status = 0) {
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (?1, 11, 84, 1, ?2, ?3, ?4)",
            {id, set, "FLR" + std::to_string(id), status});
        FileReplicationSubClient entity(id);
        ASSERT_EQ(entity.setsrcPath(source), 0);
        ASSERT_EQ(entity.setdestPath(destination), 0);
    }
};
