#include "halvorn/migration/HalvornMigrationHandlers.h"
#include "platform/log/EvDebug.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace migrated_client_deconfiguration_test {

// Client 5 "moved" (central server cs.old) moves to cs.new. As a media
// server it controls drive pools 70 and 71, each with a data path; client 8
// is another client.
class MigratedClientDeconfiguration : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO APP_Client (id, name, oqHostName) VALUES (5, 'moved', 'cs.old'), (8, 'vms', 'cs.old')");
        seedAgent(5, 33);
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 1, 1), (5, 1002, 1)");
    }
    static void mediaServer() {
        sql("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled) VALUES (5, 1, 1)");
        sql("INSERT INTO MMDrivePool (DrivePoolId, ClientId, LibraryId) VALUES (70, 5, 1), (71, 5, 2)");
        sql("INSERT INTO MMDataPath (DrivePoolId, HostClientId, DataPathId, Flag) VALUES (70, 5, 1, 4), (71, 5, 2, 4)");
    }
    // "host state:data paths:deleted mark:media-server package active:oqHostName".
    static std::string state() {
        return column(
                   "SELECT ifnull((SELECT MmHostSoftState || '/' || OfflineReason FROM MMHost WHERE ClientId = 5), "
                   "'-') "
                   "|| ':' || (SELECT COUNT(*) FROM MMDataPath) || ':' || (SELECT COUNT(*) FROM APP_ClientProp WHERE "
                   "componentNameId = 5 AND attrName = 'Deleted' AND modified = 0) || ':' || (SELECT "
                   "ifnull(MAX(IsActive), "
                   "'-') FROM simInstalledPackages WHERE ClientId = 5 AND simPackageID = 1002) || ':' || oqHostName "
                   "FROM APP_Client WHERE id = 5")
            .at(0);
    }
};

// The client is deconfigured unless it is another OpenVMS client's proxy or
// a media server of a search-engine cloud; the host name changes either way
// (its package rows go with it), and a media server stays offline.
TEST_F(MigratedClientDeconfiguration, DeconfiguresUnlessAGuardHolds) {
    struct Case {
        const char* name;
        bool mediaServer;
        const char* guard;  // "vms", "cloud", "pools", "fault", "commit", "marks" or none
        bool result;
        std::string state;
    } cases[] = {
        {"a plain client", false, "", true, "-:0:1:-:cs.new"},
        {"a media server", true, "", true, "0/6:0:1:-:cs.new"},
        {"the proxy of an OpenVMS client", false, "vms", false, "-:0:0:-:cs.new"},
        {"a media server of a search-engine cloud", true, "cloud", false, "0/6:0:0:-:cs.new"},
        {"drive pools that cannot be listed keep the data paths and the client", true, "pools", false,
         "0/6:2:0:-:cs.new"},
        {"a refused data-path removal keeps them, the offline mark stays", true, "fault", false, "0/6:2:0:-:cs.new"},
        {"a refused commit of the removal keeps them and the client", true, "commit", false, "0/6:2:0:-:cs.new"},
        {"a refused client mark keeps none, the data paths stay removed", true, "marks", false, "0/6:0:0:-:cs.new"},
    };
    const std::vector<std::string> deconfigured = {"54000178 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (moved)"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table :
             {"MMHost", "MMDrivePool", "MMDataPath", "APP_ClientProp", "APP_ComponentProp", "simInstalledPackages"})
            sql(std::string("DELETE FROM ") + table);
        forgetRecords();
        sql("UPDATE APP_Client SET oqHostName = 'cs.old', specialClientFlags = 0");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 1, 1), (5, 1002, 1)");
        if (c.mediaServer) mediaServer();
        if (std::string(c.guard) == "vms")
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (8, 'OpenVMS Proxy "
                "Client', '5', 0)");
        if (std::string(c.guard) == "cloud") {
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Search Engine "
                "Cloud Id', '40', 0)");
            sql("INSERT INTO APP_ComponentProp (id, componentType, componentId, propertyTypeId, stringVal, modified) "
                "VALUES (40, 1, 2, 1, 'cloud one', 0)");
        }
        if (std::string(c.guard) == "pools") sql("ALTER TABLE MMDrivePool RENAME TO MMDrivePoolAway");
        if (std::string(c.guard) == "marks")
            sql("CREATE TRIGGER refuse_mark BEFORE INSERT ON APP_ClientProp WHEN NEW.attrName = 'Deleted' BEGIN "
                "SELECT RAISE(ABORT, 'refused'); END");
        bool result = false;
        EvLogCapture log;
        {
            std::unique_ptr<FailingWrite> fault;
            if (std::string(c.guard) == "fault") fault = std::make_unique<FailingWrite>("MMDataPath", 1);
            // The offline mark's commit goes through; the removal's is refused.
            std::optional<FailingCommit> commit;
            if (std::string(c.guard) == "commit") commit.emplace(2);
            result = HalvornMigrationHandlers::of(WholeApp().app())
                         .hjmDeconfigureClientAfterNameChange(5, "moved", "cs.new");
        }
        sql("DROP TRIGGER IF EXISTS refuse_mark");
        if (std::string(c.guard) == "pools") sql("ALTER TABLE MMDrivePoolAway RENAME TO MMDrivePool");
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(state(), c.state);
        EXPECT_FALSE(log.contains("own transaction left open")) << "rolled back where it failed";
        EXPECT_EQ(recordedAudits(), c.result ? deconfigured : std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
}

TEST_F(MigratedClientDeconfiguration, AnUnknownClientIsNotDeconfigured) {
    EXPECT_FALSE(
        HalvornMigrationHandlers::of(WholeApp().app()).hjmDeconfigureClientAfterNameChange(9, "gone", "cs.new"));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

}  // namespace migrated_client_deconfiguration_test
