// The snapshot-copy items of a subclient or of an instance: the proxy that
// copies snapshots to tape with its name, and each stored setting of that
// copy, the RMAN ones only for the Oracle agents.

#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/Envelope.h"
#include "tests/support/InstancePageFixture.h"
#include "tests/support/WholeApp.h"

namespace snap_copy_info_test {

class SnapCopyInfo : public InstancePageFixture {
protected:
    // The items of getSnapCopyInfo alone for `type`, of the subclient or,
    // without one, of the instance, in one frame.
    static std::string items(unsigned long type, Subclient* subclient, Instance* instance) {
        return helperItemsOutcome([&](WholeApp& whole, MessageInfo* info) {
            EXPECT_TRUE(
                EntityBrowseHandlers::of(whole.app()).getSnapCopyInfo(info, 2, type, subclient, "", instance, false));
        });
    }
};

// A subclient's stored settings by agent type: the Oracle agent sends them
// all, another Oracle-family agent leaves out the block-level one, a file
// system agent only the proxy and its source; a setting not stored is left
// out.
TEST_F(SnapCopyInfo, ASubclientSendsWhatItStoresByAgent) {
    databaseInstance(22, 50);
    Subclient stored(1050);
    ASSERT_EQ(stored.lookup(), 0);
    ASSERT_EQ(stored.setSnapCopyToTapeProxyToUse(6), 0);
    ASSERT_EQ(stored.setSnapCopyToTapeUseSource(true), 0);
    ASSERT_EQ(stored.setUseRMANForTapeMovement(true), 0);
    ASSERT_EQ(stored.setOraBackupCopyInterface(3), 0);
    ASSERT_EQ(stored.setUseBlockLevelSPOSBackup(1), 0);
    ASSERT_EQ(stored.update(), 0);
    Subclient bare(41);
    const struct {
        unsigned long type;
        Subclient* subclient;
        std::string expected;
    } cases[] = {
        {22, &stored, R"(answer: legacy, result 1
items type 1011
  9293 SnapCopyProxy: \x06\x00\x00\x00beta
  9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
  16011 UseRmanForTapeMovement: \x01\x00\x00\x00 (1)
  16212 OraBackupCopyInterface: \x03\x00\x00\x00 (3)
  16220 BlockLevelSposBackup: \x01\x00\x00\x00 (1)
end type 1011
rows: none
records: none
)"},
        {61, &stored, R"(answer: legacy, result 1
items type 1011
  9293 SnapCopyProxy: \x06\x00\x00\x00beta
  9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
  16011 UseRmanForTapeMovement: \x01\x00\x00\x00 (1)
  16212 OraBackupCopyInterface: \x03\x00\x00\x00 (3)
end type 1011
rows: none
records: none
)"},
        {1, &stored, R"(answer: legacy, result 1
items type 1011
  9293 SnapCopyProxy: \x06\x00\x00\x00beta
  9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
end type 1011
rows: none
records: none
)"},
        {22, &bare, R"(answer: legacy, result 1
end type 1011
rows: none
records: none
)"},
    };
    for (const auto& c : cases) EXPECT_EQ(items(c.type, c.subclient, nullptr), c.expected) << c.type;
}

// An instance's stored settings: the proxy with its name, its source, the
// engine, snapshots on, and the RMAN choice for the Oracle agents; a setting
// not stored is left out, and with neither a subclient nor an instance
// nothing is sent.
TEST_F(SnapCopyInfo, AnInstanceSendsWhatItStores) {
    databaseInstance(22, 50);
    Instance stored(50);
    ASSERT_EQ(stored.lookup(), 0);
    ASSERT_EQ(stored.setSnapCopyToTapeProxyToUse(6), 0);
    ASSERT_EQ(stored.setSnapCopyToTapeUseSource(true), 0);
    ASSERT_EQ(stored.setSnapEngine(4), 0);
    ASSERT_EQ(stored.setEnableSnapBackups(true), 0);
    ASSERT_EQ(stored.setUseRMANForTapeMovement(true), 0);
    ASSERT_EQ(stored.update(), 0);
    Instance bare(1);
    const struct {
        unsigned long type;
        Instance* instance;
        std::string expected;
    } cases[] = {
        {22, &stored, R"(answer: legacy, result 1
items type 1011
  9293 SnapCopyProxy: \x06\x00\x00\x00beta
  9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
  9299 SnapEngine: \x04\x00\x00\x00 (4)
  15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
  16011 UseRmanForTapeMovement: \x01\x00\x00\x00 (1)
end type 1011
rows: none
records: none
)"},
        {1, &stored, R"(answer: legacy, result 1
items type 1011
  9293 SnapCopyProxy: \x06\x00\x00\x00beta
  9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
  9299 SnapEngine: \x04\x00\x00\x00 (4)
  15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
end type 1011
rows: none
records: none
)"},
        {22, &bare, R"(answer: legacy, result 1
end type 1011
rows: none
records: none
)"},
        {22, nullptr, R"(answer: legacy, result 1
end type 1011
rows: none
records: none
)"},
    };
    for (const auto& c : cases) EXPECT_EQ(items(c.type, nullptr, c.instance), c.expected) << c.type;
}

// The Oracle instance page carries the instance's snapshot-copy items
// before its snapshot streams.
TEST_F(SnapCopyInfo, TheOracleInstancePageCarriesThem) {
    databaseInstance(22, 50);
    Instance stored(50);
    ASSERT_EQ(stored.lookup(), 0);
    ASSERT_EQ(stored.setSnapCopyToTapeProxyToUse(6), 0);
    ASSERT_EQ(stored.setEnableSnapBackups(true), 0);
    ASSERT_EQ(stored.update(), 0);
    const RowSnapshot before = RowSnapshot::take();
    const Reply reply = instancePage(22, 50);
    EXPECT_EQ(pageOutcomeText(lastResult, reply, m_secure, before), R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  10604 SbtLibraryName: 
  10056 OnDemandInstance: \x00\x00\x00\x00 (0)
  10010 OracleVersion: 
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10616 OracleUserImpersonation: \x01\x00\x00\x00 (1)
  10120 CatalogConnectCredential: sealed()
  10122 CatalogConnectMachine: 
  10016 StartupPfile: 
  10017 ArchiveDest1: 
  10018 ArchiveDest2: 
  10019 ArchiveDest3: 
  10020 ArchiveDest4: 
  10021 ArchiveDest5: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10603 ArchiveDest: 
  10022 ProxyCopy: \x00\x00\x00\x00 (0)
  10048 DeleteExpired: \x00\x00\x00\x00 (0)
  10049 BlockSize: \x00\x00\x00\x00 (0)
  10187 AutobackupControlFile: \x00\x00\x00\x00 (0)
  10605 OracleDatabaseId: 
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  2015 IndexStoragePolicy: \t\x00\x00\x00IndexArchiveGroup9
  10045 LogBackupStreams: \x00\x00\x00\x00 (0)
  10046 OracleOptionFlags: \x00\x00\x00\x00 (0)
  10602 OracleDbRole: Not Assigned
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x06\x00\x00\x00beta
  15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
  10011 OracleHome: 
  10012 OracleUserCredential: sealed()
  10040 SqlConnectCredential: sealed()
  10042 SqlConnectMachine: 
  10013 TnsAdmin: 
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
end type 1009 request 0x29
rows: none
records: none
)");
}

}  // namespace snap_copy_info_test
