#include "platform/base/KZDate.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/replication/DataPairConflict.h"
#include "tests/support/ReplicationFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>

namespace replication_entity_services_test {

class ReplicationEntityServices : public ReplicationFixture {};

// Each setter writes at once: a fresh object on the same id reads the value.
TEST_F(ReplicationEntityServices, SetPropertiesAreStoredByTheirSetters) {
    replicationSet(30, kWindowsDestination);
    FileReplicationBackupSet writer(30);
    ASSERT_EQ(writer.setBaseMountPath("D:\\mnt"), 0);
    ASSERT_EQ(writer.setUseCommonBaseFolder(true), 0);
    ASSERT_EQ(writer.setReplicationOptionFlags(0x40ul | (1ul << 40)), 0);
    ASSERT_EQ(writer.setOptCatalogDataFullSysRestore(true), 0);
    ASSERT_EQ(writer.setLockDataPassword("sealed-form"), 0);
    ASSERT_EQ(writer.setOutOfBandSyncState(1), 0);

    FileReplicationBackupSet reader(30);
    int destination = 0, outOfBand = 0;
    std::string mountPath, password;
    bool common = false, catalog = false, mining = true;
    unsigned long flags = 0, resync = 7;
    EXPECT_EQ(reader.getDestinationHostId(destination), 0);
    EXPECT_EQ(reader.getBaseMountPath(mountPath), 0);
    EXPECT_EQ(reader.getUseCommonBaseFolder(common), 0);
    EXPECT_EQ(reader.getReplicationOptionFlags(flags), 0);
    EXPECT_EQ(reader.isOptCatalogDataFullSysRestore(catalog), 0);
    EXPECT_EQ(reader.getLockDataPassword(password), 0);
    EXPECT_EQ(reader.getOutOfBandSyncState(outOfBand), 0);
    // Never written: the type's zero.
    EXPECT_EQ(reader.getEnableADRPForOfflineMessageMining(mining), 0);
    EXPECT_EQ(reader.getReplicationResyncOptionFlags(resync), 0);
    EXPECT_EQ(destination, 12);
    EXPECT_EQ(mountPath, "D:\\mnt");
    EXPECT_TRUE(common);
    EXPECT_EQ(flags, 0x40ul | (1ul << 40));
    EXPECT_TRUE(catalog);
    EXPECT_EQ(password, "sealed-form");
    EXPECT_EQ(outOfBand, 1);
    EXPECT_FALSE(mining);
    EXPECT_EQ(resync, 0u);
    // The destination is the property the server's queries read.
    EXPECT_EQ(number("SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = 30 AND attrName = "
                     "'FLR Destination HostId' AND attrType = 7 AND modified = 0"),
              12);
}

TEST_F(ReplicationEntityServices, PairPropertiesKeepTheirHistory) {
    replicationSet(30, kWindowsDestination);
    pair(3001, 30, "C:\\data", "E:\\copy");
    sql("UPDATE APP_ScReplicationPair SET created = 100");
    FileReplicationSubClient entity(3001);
    ASSERT_EQ(entity.setsrcPath("C:\\other"), 0);
    ASSERT_EQ(entity.setPairSubState(1ul << 33), 0);
    ASSERT_EQ(entity.setLastUSNreceived(-5), 0);
    ASSERT_EQ(entity.setIsDestMountPoint(true), 0);
    ASSERT_EQ(entity.setMPforDestChild("E:\\mp"), 0);

    FileReplicationSubClient reader(3001);
    std::string source, destination, guid = "x";
    unsigned long subState = 0;
    bool destMountPoint = false, pseudo = true;
    int state = -1;
    EXPECT_EQ(reader.getsrcPath(source), 0);
    EXPECT_EQ(reader.getdestPath(destination), 0);
    EXPECT_EQ(reader.getPairSubState(subState), 0);
    EXPECT_EQ(reader.getIsDestMountPoint(destMountPoint), 0);
    EXPECT_EQ(reader.getSourceGUID(guid), 0);
    EXPECT_EQ(reader.getIsPseudoPair(pseudo), 0);
    EXPECT_EQ(reader.getPairState(state), 0);
    EXPECT_EQ(source, "C:\\other");
    EXPECT_EQ(destination, "E:\\copy");
    EXPECT_EQ(subState, 1ul << 33);
    EXPECT_TRUE(destMountPoint);
    EXPECT_EQ(guid, "");
    EXPECT_FALSE(pseudo);
    EXPECT_EQ(state, 0);
    // The replaced source path stays as history; the numbers the server's
    // destination query reads are where it reads them.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ScReplicationPair WHERE pairId = 3001 AND propType = 10001"), 2);
    EXPECT_EQ(number("SELECT intVal FROM APP_ScReplicationPair WHERE propType = 19 AND modified = 0"), 1);
    EXPECT_EQ(number("SELECT intVal FROM APP_ScReplicationPair WHERE propType = 7 AND modified = 0"), -5);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ScReplicationPair WHERE propType = 10013 AND stringVal = 'E:\\mp'"), 1);

    // As of a time before the change the old path reads back.
    FileReplicationSubClient past(3001);
    KZDate before(101);
    ASSERT_EQ(past.setRefTime(before), 0);
    ASSERT_EQ(past.getsrcPath(source), 0);
    EXPECT_EQ(source, "C:\\data");
}

TEST_F(ReplicationEntityServices, APairExistedWhileItHadCurrentProperties) {
    replicationSet(30, kWindowsDestination);
    pair(3001, 30, "C:\\data", "E:\\copy");
    sql("UPDATE APP_ScReplicationPair SET created = 100, modified = 200");
    const struct {
        long refTime;
        bool existed;
    } cases[] = {{50, false}, {100, true}, {150, true}, {200, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refTime);
        FileReplicationSubClient entity(3001);
        KZDate time(c.refTime);
        ASSERT_EQ(entity.setRefTime(time), 0);
        bool existed = !c.existed;
        ASSERT_EQ(entity.doesPairExist(existed), 0);
        EXPECT_EQ(existed, c.existed);
    }
}

TEST_F(ReplicationEntityServices, NewPairConflictsWithVisiblePairsOnly) {
    replicationSet(30, kWindowsDestination);
    replicationSet(31, kWindowsDestination);
    replicationSet(32, kUnixDestination);
    pair(3001, 30, "C:\\data", "E:\\copy");
    pair(3002, 30, "C:\\gone", "E:\\gone", 4);  // deleted
    pair(3101, 31, "C:\\elsewhere", "E:\\taken");
    pair(3201, 32, "C:\\unix", "/srv/copy");
    FileReplicationSubClient(3001).setIsMountPoint(false);
    struct Case {
        const char* source;
        const char* destination;
        bool conflict;
        uint64_t sourceKind, destinationKind;
        uint64_t sourcePair, destinationPair;
    };
    const Case cases[] = {
        {"C:\\new", "E:\\new", false, 0, 0, 0, 0},
        {"c:\\DATA", "E:\\new", true, 1, 0, 3001, 0},
        {"C:\\new", "e:\\taken", true, 0, 2, 0, 3101},
        {"C:\\data", "E:\\copy", true, 1, 2, 3001, 3001},
        {"C:\\gone", "E:\\gone", false, 0, 0, 0, 0},
        // Another destination client's paths do not count.
        {"C:\\new", "/srv/copy", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.destination);
        DataPairConflict first, second;
        std::memset(&first, 0, sizeof first);
        std::memset(&second, 0, sizeof second);
        bool conflict = !c.conflict;
        ASSERT_EQ(FileReplicationBackupSet(30).doesNewPairConflict(conflict, c.source, c.destination, first, second),
                  0);
        EXPECT_EQ(conflict, c.conflict);
        EXPECT_EQ(first.kind, c.sourceKind);
        EXPECT_EQ(second.kind, c.destinationKind);
        EXPECT_EQ(first.pairId, c.sourcePair);
        EXPECT_EQ(second.pairId, c.destinationPair);
        if (c.sourceKind) {
            EXPECT_EQ(first.clientId, kSource);
            EXPECT_EQ(first.repSetId, 30u);
            EXPECT_STREQ(first.clientName, "source");
            EXPECT_STREQ(first.repSetName, "repset-30");
            EXPECT_STREQ(first.path, "C:\\data");
        }
        if (c.destinationKind) {
            EXPECT_EQ(second.clientId, kWindowsDestination);
            EXPECT_STREQ(second.clientName, "windest");
        }
    }
    // A hidden pair is not visible either.
    FileReplicationSubClient hidden(3101);
    ASSERT_EQ(hidden.lookup(), 0);
    ASSERT_EQ(hidden.setHidden(), 0);
    ASSERT_EQ(hidden.update(), 0);
    std::list<std::string> paths;
    ASSERT_EQ(ClientApplicationList::GetAllCDRDestinationPathsByClient(kWindowsDestination, paths), 0);
    EXPECT_EQ(paths, (std::list<std::string>{"E:\\copy"}));
}

TEST_F(ReplicationEntityServices, DestinationDriverAndSnapEngineQueries) {
    replicationSet(30, kWindowsDestination);
    struct Case {
        const char* driverState;  // null: none recorded
        bool installed;
    };
    const Case drivers[] = {{nullptr, false}, {"0", false}, {"1", true}, {"2", true}};
    for (const Case& c : drivers) {
        SCOPED_TRACE(c.driverState ? c.driverState : "none");
        sql("DELETE FROM APP_ClientProp");
        if (c.driverState) {
            ASSERT_EQ(ClientProperties(kWindowsDestination).setTeskalDriverInstalled(std::stoi(c.driverState), 7), 0);
        }
        bool installed = !c.installed;
        ASSERT_EQ(FileReplicationBackupSet(30).isTeskalInstalledOnDestination(installed), 0);
        EXPECT_EQ(installed, c.installed);
    }

    bool valid = true;
    ASSERT_EQ(FileReplicationBackupSet(30).isDDRSnapEngineAssociationValid(valid), 0);
    EXPECT_FALSE(valid);  // no snap-engine subclient
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(30, 'DDR Snap Subclient Id', 7, '3001', 1, 0)");
    ASSERT_EQ(FileReplicationBackupSet(30).isDDRSnapEngineAssociationValid(valid), 0);
    EXPECT_TRUE(valid);
    ASSERT_EQ(FileReplicationBackupSet(30).setDDRSnapEngineAssociationValid(false), 0);
    ASSERT_EQ(FileReplicationBackupSet(30).isDDRSnapEngineAssociationValid(valid), 0);
    EXPECT_FALSE(valid);
}

}  // namespace replication_entity_services_test
