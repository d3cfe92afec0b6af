// The instance and agent pages of the current SQL Server agent (type 81)
// through their dispatchers: the version parse, the sealed user names, the
// closed session, the backup set's modified time and failed reads.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/support/Seeds.h"
#include "tests/support/SqlServerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace sql_server_property_pages_test {

class SqlServerPropertyPagesTest : public SqlServerFixture {
protected:
    LegacyAnswer dispatch(const char* lookup, const std::vector<unsigned long>& numbers,
                          uint32_t session = kOpenSession) {
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = session;
        env->secureSocket = &m_console;
        env->setRequestValue(MessageInfo::makeRequestValue(0, 61));
        return callLegacy(lookup, env, numbers);
    }
    LegacyAnswer instancePage(uint32_t instance, uint32_t session = kOpenSession) {
        return dispatch("lookupInstanceProperties", {2, kClient, kSqlServer, instance, 0}, session);
    }
    static void instanceProperty(uint32_t instance, const char* name, const std::string& value) {
        ASSERT_EQ(Instance(instance).setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }
    static std::vector<uint32_t> ids(const Reply& reply) {
        std::vector<uint32_t> out;
        for (const ReplyItem& item : reply.items()) out.push_back(item.id);
        return out;
    }
    static std::vector<uint32_t> words(const ReplyItem& item) {
        std::vector<uint32_t> out(item.data.size() / 4);
        std::memcpy(out.data(), item.data.data(), out.size() * 4);
        return out;
    }
    std::string unsealed(const ReplyItem& item) {
        std::vector<unsigned char> plain;
        EXPECT_TRUE(m_console.DecryptData(item.data.data(), static_cast<unsigned>(item.data.size()), plain));
        return std::string(plain.begin(), plain.end());
    }
};

TEST_F(SqlServerPropertyPagesTest, InstancePageVersionsAndItems) {
    seedPages();
    struct Case {
        const char* version;
        std::vector<uint32_t> words;
    };
    const Case cases[] = {
        {"15.0.2000.5", {15, 0, 2000}},
        {"14.0", {14, 0, 0}},
        {"13", {13, 0, 0}},
        {"12.0.5000.0 (SP3)", {12, 0, 5000}},
        {"11.2.3000(RTM)", {11, 2, 3000}},
        {"", {0, 0, 0}},
    };
    instanceProperty(kPageInstance, "User Name", "DOMAIN\\sqlsvc");
    instanceProperty(kPageInstance, "Override Global Auth", "1");
    instanceProperty(kPageInstance, "Use Windows Auth", "1");
    instanceProperty(kPageInstance, "VDI Timeout", "300");
    instanceProperty(kPageInstance, "Use Snapshot Writer", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        instanceProperty(kPageInstance, "MSSQL Version", c.version);
        const Reply reply = instancePage(kPageInstance).reply;
        EXPECT_EQ(ids(reply), (std::vector<uint32_t>{itemId(Item::Description), 6000, 16006, 6602, 16003, 6020, 6500,
                                                     6122, itemId(Item::BackupSetModifiedTime)}));
        EXPECT_EQ(words(reply.item(6000)), c.words);
        EXPECT_EQ(reply.item(16006).u32(), 1u);
        EXPECT_EQ(std::string(reply.item(6602).data), "DataBase Engine");
        EXPECT_EQ(reply.item(16003).u32(), 1u);
        EXPECT_EQ(unsealed(reply.item(6020)), "DOMAIN\\sqlsvc");
        EXPECT_EQ(reply.item(6500).u32(), 1u);
        EXPECT_EQ(reply.item(6122).u32(), 300u);
        EXPECT_EQ(reply.item(itemId(Item::BackupSetModifiedTime)).u32(), 1700000900u);
    }
}

// A closed session stops after the authentication items; an empty user name
// is sealed all the same; an overlong one and an instance without any
// application leave their items out; a missing instance adds nothing.
TEST_F(SqlServerPropertyPagesTest, InstancePageStopsAndGaps) {
    seedPages();
    const LegacyAnswer closed = instancePage(kPageInstance, kClosedSession);
    EXPECT_EQ(ids(closed.reply), (std::vector<uint32_t>{itemId(Item::Description), 6000, 16006, 6602, 16003}));

    const Reply empty = instancePage(kPageInstance).reply;
    EXPECT_EQ(unsealed(empty.item(6020)), "");

    seedInstance(120, "LONELY");
    instanceProperty(120, "User Name", std::string(2048, 'u'));
    const Reply lonely = instancePage(120).reply;
    EXPECT_EQ(ids(lonely), (std::vector<uint32_t>{itemId(Item::Description), 6000, 16006, 6602, 16003, 6500, 6122}));
    EXPECT_EQ(std::string(lonely.item(6602).data), "");

    EXPECT_EQ(ids(instancePage(121).reply), (std::vector<uint32_t>{itemId(Item::Description)}));
}

// The agent page: the database blocks, then the agent-level authentication,
// the sealed user name and the two switches; a failed read sends 0.
TEST_F(SqlServerPropertyPagesTest, AgentPage) {
    agentAuthentication(true, "CORP\\backup", "secret");
    ApplicationTypeMSSQL agent(kClient, kSqlServer);
    ASSERT_EQ(agent.setAutoDiscoverSQLInstances(true, nullptr), 0);
    const Reply reply = dispatch("lookupAppTypeProperties", {2, kClient, kSqlServer}).reply;
    const std::vector<uint32_t> all = ids(reply);
    const std::vector<uint32_t> own{16006, 16003, 16004, 9376, 16013};
    ASSERT_NE(std::search(all.begin(), all.end(), own.begin(), own.end()), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), itemId(Item::ClientVersion)), all.end());
    EXPECT_EQ(reply.item(16006).u32(), 1u);
    EXPECT_EQ(reply.item(16003).u32(), 1u);
    EXPECT_EQ(unsealed(reply.item(16004)), "CORP\\backup");
    EXPECT_EQ(reply.item(9376).u32(), 1u);
    EXPECT_EQ(reply.item(16013).u32(), 0u);

    ASSERT_EQ(agent.setProperty(ApplProperty("Auto Discover SQL Instances", ApplProperty::kText, "maybe", 0)), 0);
    EXPECT_EQ(dispatch("lookupAppTypeProperties", {2, kClient, kSqlServer}).reply.item(9376).u32(), 0u);
}

}  // namespace sql_server_property_pages_test
