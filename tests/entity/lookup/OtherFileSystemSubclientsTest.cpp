// The image, granular directory, proxy-host and SAN volume parts of a
// subclient's block: each member's items in order, the proxy host found,
// unknown or unset, the hot-spot flag around the one backup time, and a
// closed session before the sealed user.

#include "platform/entity/EntityConstants.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/AgentLookupFixture.h"
#include "tests/support/ItemIds.h"
#include "tests/support/Seeds.h"

#include <cstring>

namespace other_file_system_subclients_test {

using Ids = ItemIds;

// These ids are compared in sequence, so the order counts: the two storage policies, then the scan
// commands, then the backup commands. They open a block unless the subclient has content, as 824
// does, whose 2017 item comes before them.
const Ids kOpening{2014, 2015, 2390, 2391, 2392, 2393};
// The full, incremental, differential and synthetic full times, in sending order. The two SAN
// volume members send 8524 alone, so their cases spell that id out instead of using this list.
const Ids kBackupTimes{8524, 8525, 8526, 8046};

// Client alpha (5): one subclient of each member's agent, subclient id = 800 + type.
class OtherFileSystemSubclients : public AgentLookupFixture {
protected:
    // The base fixture has to run first, since the rows added here hang on its client 5.
    void SetUp() override {
        AgentLookupFixture::SetUp();
        // Every id is an offset plus the agent type, so a test can go from one to the other: type
        // 25 gets instance 325, backup set 425 and subclient 825. Types 25 and 76 are both read
        // through the proxy-host lookup, one with a host stored and one without. A type added here
        // must keep to the offsets, because withoutEnvelope computes the subclient id from them.
        for (long long type : {24, 48, 25, 76, 40, 41, 65}) {
            seedAgent(5, type);
            seedInstance(300 + type, "fs");
            seedBackupSet(400 + type, "set").status(8);
            seedSubclient(5, type, 300 + type, 400 + type, "default").id(800 + type).status(8);
        }
    }

    // Serves the lookups whose signature has no MessageInfo. The member pointer is a template
    // argument, not a function argument, so the lambda can name it without capturing anything; the
    // message it is handed is left unused.
    template <class Conf, long (EntityLookupHandlers::*Lookup)(unsigned long, unsigned long, ApplicationId&, Conf&)>
    Reply withoutEnvelope(unsigned long type) {
        // Turns the agent type back into the subclient seeded for it in SetUp, so 24 reads 824 and
        // 48 reads 848.
        return lookupOf<Conf>(
            800 + type, [](EntityLookupHandlers& manager, MessageInfo*, ApplicationId& identity, unsigned long appType,
                           Conf& conf) { return (manager.*Lookup)(2, appType, identity, conf); });
    }
    // The image lookup takes the message as its first argument, so its pointer does not fit
    // withoutEnvelope and it needs a wrapper of its own. Subclient 865 is the one of type 65.
    Reply imageFs() {
        return lookupOf<ImageWinFSSubclient>(
            865,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               ImageWinFSSubclient& conf) { return manager.lookupImageFSSubClients(info, 2, type, identity, conf); });
    }
    // Reads subclient 841, of type 41. The session is a parameter because this lookup looks at it:
    // with kClosedSession it gives up part of the way through the block.
    Reply granAd(uint32_t session = kOpenSession) {
        return lookupOf<SubclientConf>(
            841,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               SubclientConf& conf) { return manager.lookupGranADSubClients(info, 2, type, identity, conf); },
            session);
    }
    // The whole outcome of `run`, its sealed items opened.
    std::string outcome(const std::function<Reply()>& run) {
        // The snapshot must come before the run, as it is what the rows are compared with
        // afterwards. Taken later, it would already hold any row the lookup wrote, and "rows:
        // none" would prove nothing.
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = run();
        // The result is read in a statement after the run, so it is the one this lookup left and
        // not that of an earlier call.
        return pageOutcomeText(result, reply, m_secure, before);
    }
    // Gives the flag word of item 9055 as a number in the byte order of the host. The bytes are
    // copied because string data carries no alignment promise for a 64-bit read, and the copy is
    // bounded by the data's length, with zeros left in the rest. On a little-endian host, 00 00 00
    // 00 80 00 00 00 reads as 0x8000000000.
    static uint64_t word(const Reply& reply) {
        uint64_t value = 0;
        const std::string data = reply.item(9055).data;
        std::memcpy(&value, data.data(), std::min(sizeof value, data.size()));
        return value;
    }
};

// Each member's block whole: an unknown proxy host is logged and sent as
// client 0 without a name.
TEST_F(OtherFileSystemSubclients, ItemsOfEachMember) {
    // The same setting is stored for both SAN volume members, since what differs is the place of
    // item 9070: before 8524 for type 24 and after it for type 48.
    property(824, "UseHotspot", "1");
    property(848, "UseHotspot", "1");
    // Upper case on purpose: the block is expected to name client 6 as "beta", which shows that
    // the host name is matched without regard to case.
    property(825, "ProxyHostName", "BETA.lan");
    // No client has this host name. The lookup still succeeds with result 1, and the outcome text
    // also holds the error it logs.
    property(840, "ProxyHostName", "nowhere.lan");
    // Gives 0x80000 in the image file system's flag word, printed as the third byte being 08.
    property(865, "UseMultipleStreamsWithinDrive", "1");
    // Gives 0x100000000000 in the flag word, printed as the sixth byte being 10. It shares
    // subclient 840 with the unknown host, so the case also shows that the failed host search does
    // not cut off the flags sent after it.
    property(840, "ChecksumBasedIncremental", "1");
    // The preserve-folder-sizes row counts for the Unix SAN volume, not for the image file system.
    property(848, "PreserveFolderSizesInIndex", "1");
    // Were this row counted, the image word would gain 0x8000000000, the bit that the same row
    // gives subclient 848. The case expects 0x80000 alone.
    property(865, "PreserveFolderSizesInIndex", "1");
    // Only 824 is given content, so only the first case begins with a 2017 item. Its record is the
    // number 1 in four bytes followed by the path "E:".
    SubclientConf content(824);
    BackupContent paths;
    paths.addToContent("E:");
    ASSERT_EQ(content.updateFiles(paths), 0);
    // The outcome is the whole reply as text, with the result, row changes and log. The ids and
    // the word are checked beside it from the same reply, so a change in item order or in the
    // flags must be made in all the fields that show it.
    struct Case {
        const char* what;
        std::function<Reply()> run;
        Ids expected;
        uint64_t word;
        const char* outcome;
    } cases[] = {
        {"SAN volume: the hot spot before the one backup time",
         [&] {
             // Type 24 with a stored hot spot and content: 2017 leads, and 9070 stands between the
             // commands and the single backup time.
             return withoutEnvelope<SANVolWin2KSubclientConfiguration, &EntityLookupHandlers::lookupSanVolSubClients>(
                 24);
         },
         cat({{2017}, kOpening, {9070, 8524, 9523, 9055, 2052}}), 0, R"(answer: legacy, result 1
items type 1011
  2017 Filter: \x01\x00\x00\x00E:
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  9070 UseHotspot: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {"Unix SAN volume: the hot spot after it",
         [&] {
             // Type 48 has no content here, so the block starts with the policies. The word
             // 0x8000000000 comes from the preserve-folder-sizes row.
             return withoutEnvelope<SANVolUnixSubclientConfiguration,
                                    &EntityLookupHandlers::lookupSanVolUnixSubClients>(48);
         },
         cat({kOpening, {8524, 9070, 9523, 9055, 2052}}), 0x8000000000, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  9070 UseHotspot: \x01\x00\x00\x00 (1)
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x80\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {"proxy host found without case, the VSS options last",
         [&] {
             // The found host is sent as 9610 right after the backup times, ahead of both flag
             // items; 9606 follows them and closes the block before the end item.
             return withoutEnvelope<ProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupProxyHostSubClients>(
                 25);
         },
         cat({kOpening, kBackupTimes, {9610, 9523, 9055, 9606, 2052}}), 0, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  9610 ProxyClient: \x06\x00\x00\x00beta
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9606 VssOptions: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {"proxy host unset: no 9610",
         [&] {
             // Type 76 goes through the same lookup as type 25 but has no ProxyHostName row. An
             // unset host leaves 9610 out and logs nothing, unlike an unknown one, which sends
             // client 0.
             return withoutEnvelope<ProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupProxyHostSubClients>(
                 76);
         },
         cat({kOpening, kBackupTimes, {9523, 9055, 9606, 2052}}), 0, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9606 VssOptions: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {"Unix proxy host unknown, checksum incremental",
         [&] {
             // The Unix member ends without the VSS item 9606 that the type 25 and 76 blocks
             // carry.
             return withoutEnvelope<UnixProxyHostSubclientConfiguration,
                                    &EntityLookupHandlers::lookupUnixProxyHostSubClients>(40);
         },
         cat({kOpening, kBackupTimes, {9610, 9523, 9055, 2052}}), 0x100000000000, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  9610 ProxyClient: \x00\x00\x00\x00 (0)
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x10\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
log:
error EvAppMgr::lookupUnixProxyHostSubClients: Error looking up client with net hostname = [nowhere.lan]
)"},
        {"image file system, multiple streams", [&] { return imageFs(); },
         cat({kOpening, kBackupTimes, {9523, 9055, 9606, 2052}}), 0x80000, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9055 SubclientPropertiesFlags: \x00\x00\x08\x00\x00\x00\x00\x00
  9606 VssOptions: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {"granular directory: the sealed user", [&] { return granAd(); },
         cat({kOpening, kBackupTimes, {2401, 9523, 9055, 2052}}), 0, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
    };
    // The cases only read, so they can share the rows stored above and do not depend on each
    // other's order.
    for (const Case& c : cases) {
        Reply reply;
        // The lambda assigns the reply on its way out, so the ids, the result and the word below
        // are checked on the very run whose text was compared, and not on a second one.
        EXPECT_EQ(outcome([&] { return reply = c.run(); }), c.outcome) << c.what;
        EXPECT_EQ(ids(reply), c.expected) << c.what;
        // Holds for the unknown proxy host as well: a missing host is logged but does not fail the
        // lookup.
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_EQ(word(reply), c.word) << c.what;
    }
}

// The VSS row of the flag word: up to client version 14 the shadow-copy
// flag sets it, above 14 the VSS flag; the image file system and the
// proxy host alike.
TEST_F(OtherFileSystemSubclients, VssRowByClientVersion) {
    // Each version is tried with the flag that counts for it and with the one that does not. At
    // version 14 UseShadowCopy gives 0x8 and UseVSSEnabled gives 0; at version 15 it is the other
    // way round.
    struct Case {
        const char* what;
        const char* version;
        const char* flag;
        uint64_t word;
    } cases[] = {
        {"version 14, shadow copy", "14", "UseShadowCopy", 0x8},
        {"version 14, VSS", "14", "UseVSSEnabled", 0},
        {"version 15, VSS", "15", "UseVSSEnabled", 0x8},
        {"version 15, shadow copy", "15", "UseShadowCopy", 0},
    };
    // The four cases run over the same two subclients, so each has to clear what the one before it
    // stored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (unsigned long subclient : {825, 865}) {
            // Without the delete, the UseShadowCopy row of the first case would still be there in
            // the second, which expects 0 at version 14, and would set 0x8. The version row is
            // removed too, so that one value at a time is stored.
            sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName IN ('ClientVersion', "
                "'UseShadowCopy', 'UseVSSEnabled')",
                {static_cast<long long>(subclient)});
            // The version that decides is read from the subclient's own properties here, so it is
            // stored for 825 and for 865.
            property(subclient, "ClientVersion", c.version);
            property(subclient, c.flag, "1");
        }
        // The whole word is compared, not just the 0x8 bit, so a flag set by mistake elsewhere in
        // it fails the test too.
        EXPECT_EQ(
            word(
                withoutEnvelope<ProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupProxyHostSubClients>(25)),
            c.word);
        EXPECT_EQ(word(imageFs()), c.word);
    }
}

// Checks the bytes of single items, where the first test compares whole blocks: the hot-spot flag,
// a host that is found and one that is not.
TEST_F(OtherFileSystemSubclients, HotspotAndProxyHostRecords) {
    property(824, "UseHotspot", "1");
    property(825, "ProxyHostName", "beta.lan");
    property(840, "ProxyHostName", "nowhere.lan");
    // Comparing with a list of one entry also proves that 9070 is sent once. The length 4 is
    // needed because the literal holds zero bytes, at which a plain C string would end.
    EXPECT_EQ(all(withoutEnvelope<SANVolWin2KSubclientConfiguration, &EntityLookupHandlers::lookupSanVolSubClients>(24),
                  9070),
              std::vector<std::string>{std::string("\x01\0\0\0", 4)});
    // The record splits into the leading client id and the name after it: 06 00 00 00 "beta"
    // becomes 6 and "beta". The name sent is the client's, not the host name that was stored.
    EXPECT_EQ(
        record(
            withoutEnvelope<ProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupProxyHostSubClients>(25).item(
                9610)),
        std::make_pair(6u, std::string("beta")));
    // The item is present even though no client matches, with id 0 and an empty name.
    EXPECT_EQ(
        record(
            withoutEnvelope<UnixProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupUnixProxyHostSubClients>(
                40)
                .item(9610)),
        std::make_pair(0u, std::string()));
}

// The six commands of each member: the scan and backup ones always, the
// snapshot ones after them when stored.
TEST_F(OtherFileSystemSubclients, EachMemberSendsItsStoredCommands) {
    // The expected text is a difference, not a whole block. The four scan and backup items exist
    // before any command is stored, so they show as lines removed and added, the removed ones
    // after the first only being counted. Items 2386 and 2387 show as added only, since they are
    // not sent until a snapshot command is stored.
    const struct {
        const char* what;
        std::function<Reply()> run;
        unsigned long subclient;
        const char* changed;
    } cases[] = {
        {"SAN volume",
         [&] {
             return withoutEnvelope<SANVolWin2KSubclientConfiguration, &EntityLookupHandlers::lookupSanVolSubClients>(
                 24);
         },
         824, R"(-   2390 PreScanCommand: \x01\x00\x00\x00 (1)
- (3 more)
+   2390 PreScanCommand: \x01\x00\x00\x00scan-before
+   2391 PostScanCommand: \x01\x00\x00\x00scan-after
+   2392 PreBackupCommand: \x01\x00\x00\x00backup-before
+   2393 PostBackupCommand: \x01\x00\x00\x00backup-after
+   2386 PreSnapCommand: \x01\x00\x00\x00snap-before
+   2387 PostSnapCommand: \x01\x00\x00\x00snap-after
)"},
        {"Unix SAN volume",
         [&] {
             return withoutEnvelope<SANVolUnixSubclientConfiguration,
                                    &EntityLookupHandlers::lookupSanVolUnixSubClients>(48);
         },
         848, R"(-   2390 PreScanCommand: \x01\x00\x00\x00 (1)
- (3 more)
+   2390 PreScanCommand: \x01\x00\x00\x00scan-before
+   2391 PostScanCommand: \x01\x00\x00\x00scan-after
+   2392 PreBackupCommand: \x01\x00\x00\x00backup-before
+   2393 PostBackupCommand: \x01\x00\x00\x00backup-after
+   2386 PreSnapCommand: \x01\x00\x00\x00snap-before
+   2387 PostSnapCommand: \x01\x00\x00\x00snap-after
)"},
        {"proxy host",
         [&] {
             return withoutEnvelope<ProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupProxyHostSubClients>(
                 25);
         },
         825, R"(-   2390 PreScanCommand: \x01\x00\x00\x00 (1)
- (3 more)
+   2390 PreScanCommand: \x01\x00\x00\x00scan-before
+   2391 PostScanCommand: \x01\x00\x00\x00scan-after
+   2392 PreBackupCommand: \x01\x00\x00\x00backup-before
+   2393 PostBackupCommand: \x01\x00\x00\x00backup-after
+   2386 PreSnapCommand: \x01\x00\x00\x00snap-before
+   2387 PostSnapCommand: \x01\x00\x00\x00snap-after
)"},
        {"Unix proxy host",
         [&] {
             return withoutEnvelope<UnixProxyHostSubclientConfiguration,
                                    &EntityLookupHandlers::lookupUnixProxyHostSubClients>(40);
         },
         840, R"(-   2390 PreScanCommand: \x01\x00\x00\x00 (1)
- (3 more)
+   2390 PreScanCommand: \x01\x00\x00\x00scan-before
+   2391 PostScanCommand: \x01\x00\x00\x00scan-after
+   2392 PreBackupCommand: \x01\x00\x00\x00backup-before
+   2393 PostBackupCommand: \x01\x00\x00\x00backup-after
+   2386 PreSnapCommand: \x01\x00\x00\x00snap-before
+   2387 PostSnapCommand: \x01\x00\x00\x00snap-after
)"},
        {"image file system", [&] { return imageFs(); }, 865, R"(-   2390 PreScanCommand: \x01\x00\x00\x00 (1)
- (3 more)
+   2390 PreScanCommand: \x01\x00\x00\x00scan-before
+   2391 PostScanCommand: \x01\x00\x00\x00scan-after
+   2392 PreBackupCommand: \x01\x00\x00\x00backup-before
+   2393 PostBackupCommand: \x01\x00\x00\x00backup-after
+   2386 PreSnapCommand: \x01\x00\x00\x00snap-before
+   2387 PostSnapCommand: \x01\x00\x00\x00snap-after
)"},
        {"granular directory", [&] { return granAd(); }, 841, R"(-   2390 PreScanCommand: \x01\x00\x00\x00 (1)
- (3 more)
+   2390 PreScanCommand: \x01\x00\x00\x00scan-before
+   2391 PostScanCommand: \x01\x00\x00\x00scan-after
+   2392 PreBackupCommand: \x01\x00\x00\x00backup-before
+   2393 PostBackupCommand: \x01\x00\x00\x00backup-after
+   2386 PreSnapCommand: \x01\x00\x00\x00snap-before
+   2387 PostSnapCommand: \x01\x00\x00\x00snap-after
)"},
    };
    // Each case stores commands on its own subclient, so none of them disturbs the block that a
    // later case takes as its starting point.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must be read before the commands are stored: it is the side of the comparison that has
        // none.
        const std::string plain = outcome(c.run);
        // Addresses the subclient directly by id, so the commands land on the one whose block
        // `run` reads.
        ApplicationId identity(2, c.subclient);
        ASSERT_EQ(identity.getApplicationId(), 0);
        // Each of the six commands has its own text, so two that were swapped, or a before and an
        // after mixed up, would show in the difference.
        ASSERT_EQ(identity.addPreCommand(KZ_PRECOMMAND_IFIND, "scan-before"), 0);
        ASSERT_EQ(identity.addPostCommand(KZ_POSTCOMMAND_IFIND, "scan-after"), 0);
        ASSERT_EQ(identity.addPreCommand(KZ_PRECOMMAND_BACKUP, "backup-before"), 0);
        ASSERT_EQ(identity.addPostCommand(KZ_POSTCOMMAND_BACKUP, "backup-after"), 0);
        ASSERT_EQ(identity.addPreCommand(KZ_PRECOMMAND_SNAP, "snap-before"), 0);
        ASSERT_EQ(identity.addPostCommand(KZ_POSTCOMMAND_SNAP, "snap-after"), 0);
        // The second run is the same lookup over the changed rows. Items that are alike in both
        // runs drop out, so the expected text holds nothing but the commands.
        const std::string changed = linesChanged(plain, outcome(c.run));
        EXPECT_EQ(changed, c.changed);
    }
}

// The session is checked just before the sealed user 2401. The items built up to there remain in
// the reply, but the flags and the end item 2052 are missing.
TEST_F(OtherFileSystemSubclients, ClosedSessionStopsGranularDirectory) {
    Reply reply;
    // The log belongs to the expected text, so the refusal has to be reported as well as returned.
    const std::string closed = outcome([&] { return reply = granAd(kClosedSession); });
    EXPECT_EQ(closed, R"(answer: legacy, result 0
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
end type 1011
rows: none
records: none
log:
error EvAppMgr::lookupGranADSubClients: Browser session id [8] has been closed.
)");
    // The ids are those of the open-session block cut off before 2401.
    EXPECT_EQ(ids(reply), cat({kOpening, kBackupTimes}));
    // Zero tells the caller that the block is incomplete; the same lookup gives 1 with an open
    // session.
    EXPECT_EQ(result, 0);
}

}  // namespace other_file_system_subclients_test
