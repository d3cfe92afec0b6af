// The public-folder and SharePoint parts of a subclient's block: content and
// filter kinds by the client's release, the SharePoint databases, the
// SharePoint settings with their two 9523 items, and the SharePoint
// archiving agent.

#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

#include "platform/entity/classes/ContentRecords.h"

#include <algorithm>
#include <cstring>

namespace public_folder_subclient_test {

using Ids = std::vector<uint32_t>;

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// Client alpha (5): a public-folder subclient (901, type 35), a SharePoint document subclient (902, type 78)
// and a SharePoint archiving subclient (903, type 89).
class PublicFolderSubclient : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        seedAgent(5, 35);
        seedAgent(5, 78);
        seedAgent(5, 89);
        seedInstance(181, "sharepoint");
        seedBackupSet(191, "sites").status(8);
        seedSubclient(5, 35, 181, 191, "folders").id(901).status(8);
        seedSubclient(5, 78, 181, 191, "docs").id(902);
        seedSubclient(5, 89, 181, 191, "archive").id(903);
        SubclientConf docs(902);
        BackupContent ordinary, ownKind, filters;
        ordinary.addToContent("/sites/a");
        ownKind.addToContent("/sites/a15");
        filters.addToContent("*.tmp");
        ASSERT_EQ(docs.updateFiles(ordinary), 0);
        ASSERT_EQ(docs.updateFiles(21, ownKind), 0);
        for (unsigned kind : {2u, 22u}) ASSERT_EQ(docs.updateFilters(kind, filters), 0);
    }

    static void release(unsigned long id) { sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {id}); }

    Reply publicFolders(unsigned long subclient) {
        return lookupOf<MsExchangeSubclient>(
            subclient, [](EntityLookupHandlers& manager, MessageInfo*, ApplicationId& identity, unsigned long type,
                          MsExchangeSubclient& conf) {
                return manager.lookupExchangePublicFolderSubClients(2, type, identity, conf);
            });
    }

    Reply archiving() {
        return lookupOf<MsSharePointDMSubclient>(
            903, [](EntityLookupHandlers& manager, MessageInfo*, ApplicationId& identity, unsigned long type,
                    MsSharePointDMSubclient& conf) { return manager.lookupSPDMSubClients(2, type, identity, conf); });
    }

    static long count(const Ids& ids, uint32_t id) { return std::count(ids.begin(), ids.end(), id); }
};

TEST_F(PublicFolderSubclient, ContentKindsByRelease) {
    const struct {
        unsigned long release;
        std::vector<std::string> entries;
    } cases[] = {
        {15, {u32(21) + "/sites/a15", u32(22) + "*.tmp"}},
        {14, {u32(1) + "/sites/a", u32(2) + "*.tmp"}},
    };
    for (const auto& c : cases) {
        release(c.release);
        const Reply reply = publicFolders(902);
        EXPECT_EQ(result, 1) << c.release;
        EXPECT_EQ(all(reply, 2017), c.entries) << c.release;
    }
}

TEST_F(PublicFolderSubclient, SharePointSettingsOnlyForItsType) {
    property(902, "UserNameforProxyServer", "CORP\\proxy");
    property(902, "EnableContentDBArchiving", "1");
    property(902, "DMRuleFlag", std::to_string(0x20 | 0x100));
    property(902, "SharePointDMMigrateSite", "http://site");
    property(902, "SharepointSqlClientId", "6");
    release(15);
    const Reply docs = publicFolders(902);
    const Ids docIds = ids(docs);
    EXPECT_EQ(count(docIds, 9523), 2);
    uint64_t archiving = 0;
    std::memcpy(&archiving, all(docs, 9523).back().data(), sizeof archiving);
    EXPECT_EQ(archiving, 0x80000u | 0x2000000u);
    EXPECT_EQ(docs.item(6616).data, "CORP\\proxy");
    EXPECT_EQ(docs.item(15949).data, "http://site");
    EXPECT_EQ(docs.item(16077).data, u32(6) + "beta");
    uint64_t word = 0;
    std::memcpy(&word, docs.item(9055).data.data(), sizeof word);
    EXPECT_EQ(word & 0x200000000, 0x200000000u);
    EXPECT_EQ(docIds.back(), 2052u);

    const Reply folders = publicFolders(901);
    const Ids folderIds = ids(folders);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(count(folderIds, 9523), 1);
    for (uint32_t id : {6608u, 6614u, 6616u, 15948u, 16078u}) EXPECT_EQ(count(folderIds, id), 0) << id;
    EXPECT_EQ(Ids(folderIds.begin() + 2, folderIds.begin() + 7), (Ids{9519, 9762, 16046, 9774, 9763}));
}

TEST_F(PublicFolderSubclient, SharePointDatabaseListByRelease) {
    property(902, "SPDB", "1");
    ::Subclient(902).setProperty(SharePointV2DBProperty("a db", "C:\\a.mdf", "MDF", "srv", true));
    release(14);
    const Ids older = ids(publicFolders(902));
    EXPECT_EQ(count(older, 15912) + count(older, 8543), 2);
    EXPECT_EQ(count(older, 8539), 1);
    release(16);
    const Reply newer = publicFolders(902);
    EXPECT_EQ(count(ids(newer), 8543), 0);
    EXPECT_EQ(all(newer, 8539), (std::vector<std::string>{u32(1) + "/sites/a"}));
}

TEST_F(PublicFolderSubclient, ArchivingStubRetentionBeforeRelease13) {
    property(903, "StubRetentionTime", "9");
    property(903, "DMRuleFlag", std::to_string(0x200 | 0x4));
    for (unsigned long r : {12ul, 13ul}) {
        release(r);
        const Reply reply = archiving();
        EXPECT_EQ(result, 1);
        EXPECT_EQ(count(ids(reply), 9058), r < 13 ? 1 : 0) << r;
        uint64_t word = 0;
        std::memcpy(&word, reply.item(9055).data.data(), sizeof word);
        EXPECT_EQ(word & (0x100000000 | 0x800), 0x100000000u | 0x800u);
        EXPECT_EQ(ids(reply).back(), 2052u);
    }
}

}  // namespace public_folder_subclient_test
