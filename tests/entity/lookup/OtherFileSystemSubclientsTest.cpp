// The image, granular directory, proxy-host and SAN volume parts of a
// subclient's block: each member's items in order, the proxy host found,
// unknown or unset, the hot-spot flag around the one backup time, and a
// closed session before the sealed user.

#include "tests/support/AgentLookupFixture.h"
#include "tests/support/ItemIds.h"
#include "tests/support/Seeds.h"

#include <cstring>

namespace other_file_system_subclients_test {

using Ids = ItemIds;

const Ids kOpening{2014, 2015, 2390, 2391, 2392, 2393};
const Ids kBackupTimes{8524, 8525, 8526, 8046};

// Client alpha (5): one subclient of each member's agent, subclient id = 800 + type.
class OtherFileSystemSubclients : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        for (long long type : {24, 48, 25, 76, 40, 41, 65}) {
            seedAgent(5, type);
            seedInstance(300 + type, "fs");
            seedBackupSet(400 + type, "set").status(8);
            seedSubclient(5, type, 300 + type, 400 + type, "default").id(800 + type).status(8);
        }
    }

    template <class Conf, long (EntityLookupHandlers::*Lookup)(unsigned long, unsigned long, ApplicationId&, Conf&)>
    Reply withoutEnvelope(unsigned long type) {
        return lookupOf<Conf>(
            800 + type, [](EntityLookupHandlers& manager, MessageInfo*, ApplicationId& identity, unsigned long appType,
                           Conf& conf) { return (manager.*Lookup)(2, appType, identity, conf); });
    }
    Reply imageFs() {
        return lookupOf<ImageWinFSSubclient>(
            865,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               ImageWinFSSubclient& conf) { return manager.lookupImageFSSubClients(info, 2, type, identity, conf); });
    }
    Reply granAd(uint32_t session = kOpenSession) {
        return lookupOf<SubclientConf>(
            841,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               SubclientConf& conf) { return manager.lookupGranADSubClients(info, 2, type, identity, conf); },
            session);
    }
    static uint64_t word(const Reply& reply) {
        uint64_t value = 0;
        const std::string data = reply.item(9055).data;
        std::memcpy(&value, data.data(), std::min(sizeof value, data.size()));
        return value;
    }
};

TEST_F(OtherFileSystemSubclients, ItemsOfEachMember) {
    property(824, "UseHotspot", "1");
    property(848, "UseHotspot", "1");
    property(825, "ProxyHostName", "BETA.lan");
    property(840, "ProxyHostName", "nowhere.lan");
    property(865, "UseMultipleStreamsWithinDrive", "1");
    property(840, "ChecksumBasedIncremental", "1");
    // The preserve-folder-sizes row counts for the Unix SAN volume, not for the image file system.
    property(848, "PreserveFolderSizesInIndex", "1");
    property(865, "PreserveFolderSizesInIndex", "1");
    SubclientConf content(824);
    BackupContent paths;
    paths.addToContent("E:");
    ASSERT_EQ(content.updateFiles(paths), 0);
    struct Case {
        const char* what;
        std::function<Reply()> run;
        Ids expected;
        uint64_t word;
    } cases[] = {
        {"SAN volume: the hot spot before the one backup time",
         [&] {
             return withoutEnvelope<SANVolWin2KSubclientConfiguration, &EntityLookupHandlers::lookupSanVolSubClients>(
                 24);
         },
         cat({{2017}, kOpening, {9070, 8524, 9523, 9055, 2052}}), 0},
        {"Unix SAN volume: the hot spot after it",
         [&] {
             return withoutEnvelope<SANVolUnixSubclientConfiguration,
                                    &EntityLookupHandlers::lookupSanVolUnixSubClients>(48);
         },
         cat({kOpening, {8524, 9070, 9523, 9055, 2052}}), 0x8000000000},
        {"proxy host found without case, the VSS options last",
         [&] {
             return withoutEnvelope<ProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupProxyHostSubClients>(
                 25);
         },
         cat({kOpening, kBackupTimes, {9610, 9523, 9055, 9606, 2052}}), 0},
        {"proxy host unset: no 9610",
         [&] {
             return withoutEnvelope<ProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupProxyHostSubClients>(
                 76);
         },
         cat({kOpening, kBackupTimes, {9523, 9055, 9606, 2052}}), 0},
        {"Unix proxy host unknown, checksum incremental",
         [&] {
             return withoutEnvelope<UnixProxyHostSubclientConfiguration,
                                    &EntityLookupHandlers::lookupUnixProxyHostSubClients>(40);
         },
         cat({kOpening, kBackupTimes, {9610, 9523, 9055, 2052}}), 0x100000000000},
        {"image file system, multiple streams", [&] { return imageFs(); },
         cat({kOpening, kBackupTimes, {9523, 9055, 9606, 2052}}), 0x80000},
        {"granular directory: the sealed user", [&] { return granAd(); },
         cat({kOpening, kBackupTimes, {2401, 9523, 9055, 2052}}), 0},
    };
    for (const Case& c : cases) {
        Reply reply = c.run();
        EXPECT_EQ(ids(reply), c.expected) << c.what;
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_EQ(word(reply), c.word) << c.what;
    }
}

// The VSS row of the flag word: up to client version 14 the shadow-copy
// flag sets it, above 14 the VSS flag; the image file system and the
// proxy host alike.
TEST_F(OtherFileSystemSubclients, VssRowByClientVersion) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (unsigned long subclient : {825, 865}) {
            sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName IN ('ClientVersion', "
                "'UseShadowCopy', 'UseVSSEnabled')",
                {static_cast<long long>(subclient)});
            property(subclient, "ClientVersion", c.version);
            property(subclient, c.flag, "1");
        }
        EXPECT_EQ(
            word(
                withoutEnvelope<ProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupProxyHostSubClients>(25)),
            c.word);
        EXPECT_EQ(word(imageFs()), c.word);
    }
}

TEST_F(OtherFileSystemSubclients, HotspotAndProxyHostRecords) {
    property(824, "UseHotspot", "1");
    property(825, "ProxyHostName", "beta.lan");
    property(840, "ProxyHostName", "nowhere.lan");
    EXPECT_EQ(all(withoutEnvelope<SANVolWin2KSubclientConfiguration, &EntityLookupHandlers::lookupSanVolSubClients>(24),
                  9070),
              std::vector<std::string>{std::string("\x01\0\0\0", 4)});
    EXPECT_EQ(
        record(
            withoutEnvelope<ProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupProxyHostSubClients>(25).item(
                9610)),
        std::make_pair(6u, std::string("beta")));
    EXPECT_EQ(
        record(
            withoutEnvelope<UnixProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupUnixProxyHostSubClients>(
                40)
                .item(9610)),
        std::make_pair(0u, std::string()));
}

TEST_F(OtherFileSystemSubclients, ClosedSessionStopsGranularDirectory) {
    Reply reply = granAd(kClosedSession);
    EXPECT_EQ(ids(reply), cat({kOpening, kBackupTimes}));
    EXPECT_EQ(result, 0);
}

}  // namespace other_file_system_subclients_test
