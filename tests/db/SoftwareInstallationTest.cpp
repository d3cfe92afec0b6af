// The software-installation lookups, run on seeded rows: the package type an
// agent was installed with, the NAS clients behind a media server's drive
// pools, web clients and consoles, service-pack level and operating system.

#include "Db/Cursor/simCheckIFSPAssociatedToNAS.h"
#include "Db/Cursor/simCurGetLicAppType.h"
#include "Db/Proc/simGetAssociatedWebClients.h"
#include "Db/Proc/simGetAssociatedWebConsoles.h"
#include "Db/Proc/simGetClientPackageSPVersion.h"
#include "Db/Proc/simGetOSType.h"
#include "tests/db/SeededDb.h"

#include <algorithm>
#include <string>
#include <vector>
#include "tests/support/Seeds.h"

namespace software_installation_test {

class SoftwareLookups : public SeededDb {};

TEST_F(SoftwareLookups, ThePackageTypeOfTheLatestInstallOfTheAgent) {
    sql("INSERT INTO simLicApptypeV2 (id, short_name) VALUES (5, 'FS'), (6, 'FS-Adv'), (71, 'skip'), (10, 'skip')");
    auto lookup = [](int client, int appType, int* id, std::string* name) {
        SimCurGetLicAppType batch(nullptr);
        batch.setValues(client, appType);
        EXPECT_EQ(batch.openCursor(), 0) << batch.getErrorStr(-1);
        int status = batch.fetchCursor();
        *id = batch.getDataPtr()->id;
        *name = batch.getDataPtr()->licName;
        batch.closeCursor();
        return status;
    };
    int id = 0;
    std::string name;
    EXPECT_EQ(lookup(3, 33, &id, &name), 100);
    sql("INSERT INTO LicUsage (CId, appType, LicType, opType) VALUES "
        "(3, 33, 5, 'Install'), (3, 33, 6, 'install'), (3, 33, 5, 'Uninstall'), (3, 33, 71, 'Install'), "
        "(3, 34, 5, 'Install'), (4, 33, 5, 'Install')");
    ASSERT_EQ(lookup(3, 33, &id, &name), 0);
    EXPECT_EQ(id, 6);
    EXPECT_EQ(name, "FS-Adv");
    sql("DELETE FROM LicUsage WHERE LicType <> 71 OR CId <> 3");
    sql("INSERT INTO LicUsage (CId, appType, LicType, opType) VALUES (3, 33, 10, 'Install'), (3, 33, 26, 'Install')");
    EXPECT_EQ(lookup(3, 33, &id, &name), 100);
}

class NasBehindMediaServer : public SeededDb {
protected:
    void SetUp() override {
        SeededDb::SetUp();
        seedClient(10, "ma").host("ma.example");
        seedClient(20, "nas").host("nas.example");
        seedClient(21, "fs").host("fs.example");
        sql("INSERT INTO APP_Platform (clientId, platformType, refTime) VALUES (10, 2, 0), (21, 2, 0)");
        sql("INSERT INTO MMDrivePool (DrivePoolId, ClientId) VALUES (100, 10), (101, 10), (200, 21)");
        sql("INSERT INTO APP_Application (clientId, appTypeId, dataArchGrpID, logArchGrpID) VALUES "
            "(20, 13, 300, 301), (20, 88, 300, 300), (21, 33, 302, 302)");
        seedStoragePolicy(300, "sp-data").defaultCopy(400);
        seedStoragePolicy(301, "sp-log").defaultCopy(401);
        seedStoragePolicy(302, "sp-fs").defaultCopy(402);
        sql("INSERT INTO archGroupCopy (id, archGroupId, name) VALUES (400, 300, 'primary'), (401, 301, 'log copy'), "
            "(402, 302, 'fs copy')");
        sql("INSERT INTO MMDataPath (CopyId, DrivePoolId) VALUES (400, 100), (400, 101), (401, 100), (402, 100)");
    }
    static std::vector<std::string> check(int client) {
        SimCheckIFSPAssociatedToNAS batch(nullptr);
        batch.setValues(client);
        std::vector<std::string> found;
        int status = eachRow(batch, [&](const SimCheckIFSPAssociatedToNAS_t& r) {
            found.push_back(std::to_string(r.nasClientId) + " " + r.net_hostname + " " + std::to_string(r.archGroupId) +
                            " " + r.archGroupName + " " + std::to_string(r.archGroupCopyId) + " " +
                            r.archGroupCopyName);
        });
        EXPECT_EQ(status, 100) << batch.getErrorStr(status);
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(NasBehindMediaServer, EachPolicyAndDrivePoolOfTheNasClientsIsOneRow) {
    EXPECT_EQ(check(10), (std::vector<std::string>{"20 nas.example 300 sp-data 400 primary",
                                                   "20 nas.example 300 sp-data 400 primary",
                                                   "20 nas.example 301 sp-log 401 log copy"}));
    // A media server whose pools no NAS policy writes through.
    EXPECT_TRUE(check(21).empty());
    // Not a media server, or one no longer current.
    EXPECT_TRUE(check(20).empty());
    sql("UPDATE APP_Platform SET refTime = 1700000000 WHERE clientId = 10");
    EXPECT_TRUE(check(10).empty());
    sql("UPDATE APP_Platform SET refTime = 0 WHERE clientId = 10");
    sql("UPDATE MMDrivePool SET DrivePoolId = -DrivePoolId WHERE ClientId = 10");
    EXPECT_TRUE(check(10).empty());
}

TEST_F(SoftwareLookups, WebClientsConsolesLevelAndOperatingSystem) {
    sql("INSERT INTO simAllOmbrelRel (id, release, buildNum) VALUES (16, '11.0', 80)");
    sql("INSERT INTO simOperatingSystem (id, name, release, type) VALUES (7, 'Linux', '6.1', 'Unix')");
    seedClient(2, "cs").host("cs.example").os(7).release(16);
    seedClient(3, "a").host("a.example").release(16);
    seedClient(4, "b").host("b.example").release(16);
    sql("INSERT INTO simWebServerAssociation (webServerClientId, clientId, kind) VALUES (2, 4, 1), (2, 3, 1), (2, 4, "
        "2)");
    auto ids = [](auto& procedure) {
        std::vector<int> found;
        eachRow(procedure, [&](const auto& r) { found.push_back(r.o_clientId); });
        return found;
    };
    SimGetAssociatedWebConsoles consoles(nullptr);
    consoles.setValues(2, 1);
    EXPECT_EQ(ids(consoles), (std::vector<int>{3, 4}));
    SimGetAssociatedWebClients clients(nullptr);
    clients.setValues(2);
    EXPECT_EQ(ids(clients), (std::vector<int>{4}));
    clients.setValues(3);
    EXPECT_TRUE(ids(clients).empty());

    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive, HighestSP, SpMinorVersion) VALUES "
        "(2, 1, 1, 24, 3), (2, 2, 1, 18, 0), (2, 3, 0, 30, 0)");
    SimGetClientPackageSPVersion level(nullptr);
    level.setValues(2, 0);
    ASSERT_EQ(getOneRow(&level, false, -1, 0), 0) << level.getErrorStr(-1);
    EXPECT_EQ(level.getDataPtr()->o_release, 16);
    EXPECT_EQ(level.getDataPtr()->o_build, 80);
    EXPECT_EQ(level.getDataPtr()->o_majorSP, 24);
    EXPECT_EQ(level.getDataPtr()->o_minorSP, 3);
    ASSERT_NE(level.getDataPtr()->o_friendlyName, nullptr);
    EXPECT_STREQ(level.getDataPtr()->o_friendlyName, "11.0 SP24");
    level.setValues(9, 0);
    EXPECT_EQ(getOneRow(&level, false, -1, 0), 100);

    SimGetOSType os(nullptr);
    os.setValues(2);
    ASSERT_EQ(getOneRow(&os, false, -1, 0), 0) << os.getErrorStr(-1);
    EXPECT_EQ(os.getDataPtr()->o_simOSId, 7);
    EXPECT_STREQ(os.getDataPtr()->o_simOSName, "Linux");
    EXPECT_STREQ(os.getDataPtr()->o_simOSType, "Unix");
    EXPECT_STREQ(os.getDataPtr()->o_hostName, "cs.example");
    EXPECT_STREQ(os.getDataPtr()->o_release, "11.0");
}

}  // namespace software_installation_test
