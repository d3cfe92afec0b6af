// The subclient page of the current SQL Server agent, read back through the
// subclient lookup of the backup set: its items in order, the records of
// databases, file groups and files, and the stops.

#include "tests/agents/sqlserver/PageText.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace sql_subclient_page_test {

using Want = WantedItem;

class SqlSubclientPageTest : public SqlServerFixture {
protected:
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedPages();
    }

    // The page items of every subclient of the backup set, each subclient's
    // from 2014 up to the first 2052 after it.
    Reply subclientLookup() {
        return BrowseFixture::request("onMsgGetSubClients",
                                      {0, 0, kClient, kSqlServer, kPageInstance, kPageBackupSet, 0, 0, 0, 0}, kAdmin,
                                      kOpenSession, kProperties);
    }
    std::vector<std::vector<Want>> pages() {
        Reply reply = subclientLookup();
        return pagesOf(reply);
    }
    static uint32_t wordAt(const std::string& data, size_t offset) {
        uint32_t value = 0;
        std::memcpy(&value, data.data() + offset, sizeof value);
        return value;
    }
    static std::string textAt(const std::string& data, size_t offset) { return std::string(data.c_str() + offset); }
};

// A database subclient: the original's items in order, its two databases as
// 9444 and 15260 pairs after 8519, then the staging directory and the end.
TEST_F(SqlSubclientPageTest, DatabaseSubclientInThePagesOrder) {
    auto agent = fileGroupAgent(fileGroupsAnswer(salesGroups()));
    const std::vector<std::vector<Want>> all = pages();
    ASSERT_EQ(all.size(), 3u);
    const std::vector<Want>& page = all[0];
    EXPECT_EQ(page[0], (Want{2014, wantRecord(1, "Not Assigned")}));
    EXPECT_EQ(page[1], (Want{2015, wantRecord(1, "Not Assigned")}));
    const std::vector<uint32_t> head = {2014, 2015, 2392, 2393, 9055, 6604, 6605, 6606, 9731, 9733, 9523};
    const std::vector<uint32_t> ids = idsOf(page);
    ASSERT_GT(ids.size(), head.size());
    EXPECT_EQ(std::vector<uint32_t>(ids.begin(), ids.begin() + static_cast<long>(head.size())), head);
    const std::vector<Want> tail = after(page, 9523);
    EXPECT_EQ(idsOf(tail),
              (std::vector<uint32_t>{22010, 22010, 6607, 6608, 6614, 6618, 16094, 15272, 6615,  6616, 15266, 15262,
                                     9061,  15978, 6007, 6026, 8519, 9444, 15260, 9444,  15260, 6044, 2052}));
    EXPECT_EQ(tail[7], (Want{15272, wantU32(0)})) << "always 4 bytes";
    EXPECT_EQ(tail[10], (Want{15266, wantU32(1)}));
    EXPECT_EQ(tail[13], (Want{15978, wantU32(1700000900)}));
    EXPECT_EQ(tail[16], (Want{8519, wantRecord(1, "Default Flag")}));
    EXPECT_EQ(tail[17].data.size(), 4u);
    ASSERT_EQ(tail[18].data.size(), 1296u);
    EXPECT_EQ(wordAt(tail[18].data, 0), 5u);
    EXPECT_EQ(textAt(tail[18].data, 16), "Sales");
    EXPECT_EQ(tail[18].data.find_first_not_of('\0', 16 + 5), std::string::npos) << "zero behind the name";
    EXPECT_EQ(textAt(tail[20].data, 16), "hr");
    EXPECT_EQ(tail.back(), (Want{2052, wantU32(2052)}));
    EXPECT_EQ(agent->received().size(), 1u) << "only the file-group subclient asks the agent";
}

// A file-group subclient: 15267 names its database; the whole group PRIMARY
// carries the subclient and lists every file without it; DATA:data2 with
// file 22 lists only that file, carrying the subclient; NOPE adds its 9444 alone.
TEST_F(SqlSubclientPageTest, FileGroupSubclientMatchesGroupsAndFiles) {
    auto agent = fileGroupAgent(fileGroupsAnswer(salesGroups()));
    const std::vector<Want> page = pages()[1];
    EXPECT_EQ(page[0], (Want{2014, wantRecord(3, "Gold Policy")}));
    const std::vector<Want> type = after(page, 15266);
    ASSERT_FALSE(type.empty());
    EXPECT_EQ(type[0], (Want{15267, wantRecord(7, "Sales")}));
    const std::vector<Want> content = after(page, 8519);
    EXPECT_EQ(idsOf(content), (std::vector<uint32_t>{9444, 15265, 15264, 15264, 9444, 15265, 15264, 9444, 6044, 2052}));
    ASSERT_EQ(content[1].data.size(), 1288u);
    EXPECT_EQ(wordAt(content[1].data, 0), 1u);
    EXPECT_EQ(wordAt(content[1].data, 4), 502u);
    EXPECT_EQ(textAt(content[1].data, 8), "PRIMARY");
    EXPECT_EQ(textAt(content[1].data, 1032), "groups");
    ASSERT_EQ(content[2].data.size(), 2324u);
    EXPECT_EQ((std::vector<uint32_t>{wordAt(content[2].data, 0), wordAt(content[2].data, 4), wordAt(content[2].data, 8),
                                     wordAt(content[2].data, 12), wordAt(content[2].data, 16)}),
              (std::vector<uint32_t>{11, 111, 211, 311, 0}));
    EXPECT_EQ(textAt(content[2].data, 20), "C:\\sql\\sales.mdf");
    EXPECT_EQ(textAt(content[2].data, 1044), "Sales");
    EXPECT_EQ(textAt(content[2].data, 2068), "") << "a file of a whole group names no subclient";
    EXPECT_EQ(wordAt(content[5].data, 4), 0u) << "DATA is held by one file only";
    EXPECT_EQ(textAt(content[5].data, 1032), "");
    EXPECT_EQ(wordAt(content[6].data, 0), 22u);
    EXPECT_EQ(wordAt(content[6].data, 16), 502u);
    EXPECT_EQ(textAt(content[6].data, 2068), "groups");

    const std::vector<PeerMessage> asked = agent->received();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].payload.find(std::string("SQLPROD\0Sales\0", 14)), std::string::npos);
}

// The agent's list decides only the file-group records: no agent, or a
// malformed answer, leaves each property with its 9444 alone.
TEST_F(SqlSubclientPageTest, WithoutTheAgentsListOnlyTheMarksRemain) {
    std::string cut = fileGroupsAnswer(salesGroups()).message;
    cut.resize(cut.size() - 3);
    struct Case {
        const char* name;
        bool agent;
        PeerReply answer;
    };
    const Case cases[] = {{"no agent", false, PeerReply()},
                          {"a cut answer", true, ClientPeer::raw(CSQLServerDll::kFileGroups + 1, cut)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ClientPeer> agent;
        if (c.agent)
            agent = fileGroupAgent(c.answer);
        else
            publish({});
        EXPECT_EQ(idsOf(after(pages()[1], 8519)), (std::vector<uint32_t>{9444, 9444, 9444, 6044, 2052}));
    }
}

// A type-3 subclient ends with 16085, its options and its empty archive
// configuration as one zero byte.
TEST_F(SqlSubclientPageTest, ArchiveSubclientEndsWithItsConfiguration) {
    publish({});
    const std::vector<Want> archive = pages()[2];
    const std::vector<Want> end = after(archive, 6044);
    EXPECT_EQ(idsOf(end), (std::vector<uint32_t>{16085, 16086, 9002, 2052}));
    EXPECT_EQ(end[0], (Want{16085, wantU32(3)}));
    EXPECT_EQ(end[2], (Want{9002, std::string(1, '\0')}));
}

// The archive subclient's stored options and configuration each go to their
// own item: options without a configuration send the configuration as one
// zero byte, not the options again.
TEST_F(SqlSubclientPageTest, ArchiveSubclientSendsEachStoredDocumentInItsItem) {
    publish({});
    struct Case {
        const char* name;
        const char* options;        // stored when not empty
        const char* configuration;  // stored when not empty
        const char* end;            // the page from 16085
    };
    const Case cases[] = {
        {"options without a configuration", "<Options keep=\"1\"/>", "", R"(16085: \x03\x00\x00\x00
16086: <Options keep="1"/>
9002: \x00
2052: \x04\x08\x00\x00
)"},
        {"both stored", "<Options keep=\"2\"/>", "<Archive rule=\"a\"/>", R"(16085: \x03\x00\x00\x00
16086: <Options keep="2"/>
9002: <Archive rule="a"/>
2052: \x04\x08\x00\x00
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MsSqlBackpack archive(503);
        if (*c.options) {
            ASSERT_EQ(archive.setDBArchiveConfigOptionsXML(c.options, nullptr), 0);
        }
        if (*c.configuration) {
            ASSERT_EQ(archive.setDBArchiveConfigXML(c.configuration, nullptr), 0);
        }
        EXPECT_EQ(pageText(after(pages()[2], 6044)), c.end);
    }
}

// Every page of the list carries the backup set's modified time, read once
// for the list.
TEST_F(SqlSubclientPageTest, EveryPageCarriesTheBackupSetTime) {
    auto agent = fileGroupAgent(fileGroupsAnswer(salesGroups()));
    const std::vector<std::vector<Want>> all = pages();
    ASSERT_EQ(all.size(), 3u);
    for (const std::vector<Want>& page : all) {
        const auto time = std::find_if(page.begin(), page.end(), [](const Want& w) { return w.id == 15978; });
        ASSERT_NE(time, page.end());
        EXPECT_EQ(*time, (Want{15978, wantU32(1700000900)}));
    }
}

// The database subclient's page read whole, its integrity proxy a known
// client and its SharePoint RBS client one that is not: each a record of the
// id and the client's name, empty when none is found.
TEST_F(SqlSubclientPageTest, TheDatabasePageWholeWithItsProxyAndRbsClients) {
    auto agent = fileGroupAgent(fileGroupsAnswer(salesGroups()));
    property(501, "IntegritySQLProxy", "6");
    property(501, "SharePoint RBS Client Id", "999");
    const std::vector<std::vector<Want>> all = pages();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(pageText(all[0]), R"(2014: \x01\x00\x00\x00Not Assigned
2015: \x01\x00\x00\x00Not Assigned
2392: \x01\x00\x00\x00
2393: \x01\x00\x00\x00
9055: \x00\x00\x00\x00\x00\x00\x00\x00
6604: \x00\x00\x00\x00
6605: \x00\x00\x00\x00
6606: \x00\x00\x00\x00
9731: \x00\x00\x00\x00
9733: \x00\x00\x00\x00
9523: \x00\x00\x00\x00\x00\x00\x00\x00
22010: \x00\x00\x00\x00
22010: \x00\x00\x00\x00
6607: \x00\x00\x00\x00
6608: 
6614: \x00\x00\x00\x00
6618: \x06\x00\x00\x00beta
16094: \xE7\x03\x00\x00
15272: \x00\x00\x00\x00
6615: \x00\x00\x00\x00
6616: 
15266: \x01\x00\x00\x00
15262: \x00\x00\x00\x00
9061: \x00\x00\x00\x00
15978: \x84\xF4Se
6007: \x00\x00\x00\x00
6026: \x00\x00\x00\x00
8519: \x01\x00\x00\x00Default Flag
9444: \x00\x00\x00\x00
15260: \x05\x00*15Sales\x00*1275
9444: \x00\x00\x00\x00
15260: \x06\x00*15hr\x00*1278
6044: 
2052: \x04\x08\x00\x00
)");
}

}  // namespace sql_subclient_page_test
