// The full subclient list of an Oracle RAC backup set of a few hundred
// subclients: table spaces and data files (of the subclient, of another
// subclient, of another instance, deleted), pluggable databases, names that
// need care, and a role user who sees every third subclient. The reply is
// checked by its digest, the one the list answered when it read each
// subclient's content, instance and client on its own.

#include "platform/crypto/Kzc.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

#include <string>
#include <utility>
#include <vector>

namespace oracle_subclient_list_test {

constexpr uint32_t kBob = 11;
constexpr int kFirst = 1000, kCount = 300;

std::string nameOf(int id) {
    switch (id % 50) {
    case 7: return "sub" + std::to_string(id) + " <a & \"b\"> 100% 'q'";
    case 13: return "C:\\path\\sub" + std::to_string(id);
    case 29: return "sub" + std::to_string(id) + std::string(2100, 'x');
    default: return "sub" + std::to_string(id);
    }
}

// The items of the reply, each as its id, its length and its bytes.
std::string replyBytes(const Reply& reply) {
    std::string bytes;
    for (const ReplyItem& item : reply.items()) {
        const uint32_t head[] = {item.id, static_cast<uint32_t>(item.data.size())};
        bytes.append(reinterpret_cast<const char*>(head), sizeof head);
        bytes += item.data;
    }
    return bytes;
}

class OracleSubclientList : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        sql("INSERT INTO SimOperatingSystem (id, name, release, type) VALUES (1, 'Windows Server', '2019', "
            "'Windows'), (2, 'Linux', '5', 'Unix')");
        sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (11, 1, 2, 6)");
        sql("INSERT INTO OraclePluggableDBs (pdbId, name) VALUES (5, 'SALES'), (6, 'HR')");
        for (int id = kFirst; id < kFirst + kCount; ++id) {
            seedSubclient(5, 80, 11, 21, nameOf(id)).id(id);
            if (id % 3 == 0)
                sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId, instanceId, "
                    "backupsetId, subclientId) VALUES (11, 1, 2, 5, 80, 11, 21, ?1)",
                    {id});
            seedContent(id);
        }
        // Rows of the same objects under another instance, and an object of no subclient.
        sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES "
            "(100000, 0, 12, 1003, 5), (100001, 100000, 12, 1003, 1), (100002, 0, 11, 0, 5)");
        sql("INSERT INTO OracleTableSpaces (id, name, pdbId, deleteFlag) VALUES (100000, 'ELSEWHERE', 0, 0), "
            "(100002, 'NOBODY', 0, 0)");
        sql("INSERT INTO OracleDataFiles (id, instId, name, deleteFlag) VALUES (100001, 12, 'elsewhere.dbf', 0)");
    }

    // Subclient `id`'s table spaces (two of every third, a deleted one of
    // every seventh, one of a pluggable database of every eleventh), their
    // data files (of every fifth) and pluggable databases held whole (of every
    // thirteenth); the rest hold no content. Every sixtieth names its table
    // space and data file beyond their field.
    static void seedContent(int id) {
        const int space = id * 10;
        auto tableSpace = [&](int number, const std::string& name, int pdb, int deleted) {
            sql("INSERT INTO OracleTableSpaces (id, name, pdbId, deleteFlag) VALUES (?1, ?2, ?3, ?4)",
                {number, name, pdb, deleted});
            sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (?1, 0, 11, ?2, 5)",
                {number, id});
        };
        auto dataFile = [&](int number, int parent, const std::string& name) {
            sql("INSERT INTO OracleDataFiles (id, instId, name, deleteFlag) VALUES (?1, 11, ?2, 0)", {number, name});
            sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (?1, ?2, 11, ?3, 1)",
                {number, parent, id});
        };
        std::string wide;
        for (int i = 0; id % 60 == 0 && i < 150; ++i) wide += "\u00e9";
        const std::string users = "USERS" + std::to_string(id) + wide;
        if (id % 3 == 0) {
            tableSpace(space, users, 0, 0);
            tableSpace(space + 1, "a_tools" + std::to_string(id % 17), 0, 0);
        }
        if (id % 7 == 0) tableSpace(space + 2, "OLD" + std::to_string(id), 0, 1);
        if (id % 11 == 0) tableSpace(space + 3, "DATA" + std::to_string(id), id % 2 ? 5 : 6, 0);
        if (id % 5 == 0) {
            if (id % 3 != 0) tableSpace(space, users, 0, 0);
            dataFile(space + 5, space, "users" + std::to_string(id) + wide + ".dbf");
            dataFile(space + 6, space, "b_more" + std::to_string(id) + ".dbf");
            if (id % 11 == 0) dataFile(space + 7, space + 3, "data.dbf");
        }
        if (id % 13 == 0)
            sql("INSERT INTO APP_OraSubclientContent (subclientId, pdbName, tableSpaceName) VALUES (?1, ?2, ''), "
                "(?1, 'SALES', 'DATA')",
                {id, id % 2 ? "SALES" : "HR"});
    }

    // The content entries of subclient `id`'s block.
    static std::vector<std::string> contentOf(const Reply& reply, uint32_t id) {
        std::vector<std::string> entries;
        bool in = false;
        for (const ReplyItem& item : reply.items()) {
            if (item.id == 2013) in = record(item).first == id;
            if (in && item.id == 2017) entries.push_back(record(item).second);
        }
        return entries;
    }

    Reply fullList(uint32_t user) {
        return request("onMsgGetSubClients", {0, 0, 5, 80, 11, 21, 0, 0, 0, 0}, user, kOpenSession, kProperties);
    }
};

// Subclient 1155 holds two table spaces, a deleted one and one of a
// pluggable database, and three data files; 1014 two table spaces and a
// pluggable database held whole, which a container instance sends first.
const std::vector<std::string> kPlainContent = {"a_tools16",
                                                "SALES:DATA1155",
                                                "USERS1155",
                                                "SALES:DATA1155\\data.dbf",
                                                "USERS1155\\b_more1155.dbf",
                                                "USERS1155\\users1155.dbf"};
const std::vector<std::string> kContainerContent = {"a_tools16",
                                                    "SALES:DATA1155",
                                                    "USERS1155",
                                                    "SALES:DATA1155data.dbf",
                                                    "USERS1155b_more1155.dbf",
                                                    "USERS1155users1155.dbf"};

TEST_F(OracleSubclientList, ASeededListAnswersAsItDidSubclientBySubclient) {
    struct Case {
        const char* what;
        uint32_t user;
        int os;
        bool container;
        const char* digest;
    } cases[] = {
        {"administrator, Windows", kAdmin, 1, false,
         "7b64a0c05edb0c85fdad1260570fb62c41f071022bcad49e7e5e587d400b70a4"},
        {"bob, Windows", kBob, 1, false, "21c31e186827a6d49403c2473b439e8bb8c60d6623eb33e57d70b5d521899816"},
        {"administrator, Unix, container", kAdmin, 2, true,
         "beaf9e18c1b8d79d222679a0bd764bf3d78081b74eff25830c24fe5a2a2ffb9e"},
        {"bob, Unix, container", kBob, 2, true, "943bccb637ce9b449c1e0cea1dd7beec5833ac332d4484bf8cb4e6b787629923"},
    };
    for (const Case& c : cases) {
        sql("UPDATE APP_Client SET simOperatingSystemId = ?1 WHERE id = 5", {c.os});
        Instance instance(11);
        ASSERT_EQ(instance.setProperty(ApplProperty("CDB Instance", ApplProperty::kText, c.container ? "1" : "0", 0)),
                  0);
        const Reply reply = fullList(c.user);
        std::vector<std::string> want;
        if (c.user == kAdmin) want.push_back("default");
        for (int id = kFirst; id < kFirst + kCount; ++id)
            if (c.user == kAdmin || id % 3 == 0) want.push_back(nameOf(id).substr(0, 256));
        EXPECT_EQ(entryNames(reply, 2013), want) << c.what;
        EXPECT_EQ(contentOf(reply, 1155), c.container ? kContainerContent : kPlainContent) << c.what;
        std::vector<std::string> pluggable = {"a_tools11", "USERS1014"};
        if (c.container) pluggable.insert(pluggable.begin(), "HR");
        EXPECT_EQ(contentOf(reply, 1014), pluggable) << c.what;
        // A subclient asked for alone reads its own content.
        for (const auto& [id, content] : {std::pair{1155u, contentOf(reply, 1155)}, {1014u, pluggable}}) {
            const Reply alone =
                request("onMsgGetSubClientProperties", {0, 5, 80, 11, 21, id}, c.user, kOpenSession, kProperties);
            EXPECT_EQ(contentOf(alone, id), content) << c.what << " " << id;
        }
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(replyBytes(reply))), c.digest) << c.what;
    }
}

}  // namespace oracle_subclient_list_test
