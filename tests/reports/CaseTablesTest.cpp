#include "msg/Jov.h"
#include "platform/db/DbSql.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KzADuserInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace case_tables_test {

namespace Custodian = Jov::CMCustodianEntityFields;

constexpr uint32_t kAdmin = 1, kAlice = 10;
constexpr int kDefinition = 40;

struct Entry {
    const char* name;  // null: no 5#14
    bool group;
};

Jov::CMDefinitionReq definition(const std::vector<Entry>& entries, bool withId = true) {
    std::vector<Jov::CMCustodianEntity> custodians;
    for (const Entry& entry : entries) {
        Jov::CMCustodianEntity custodian;
        if (entry.name) custodian.setstring(Custodian::name, entry.name);
        custodian.setint64(Custodian::isGroup, entry.group ? 1 : 0);
        custodians.push_back(custodian);
    }
    Jov::Record616 block;
    block.setlistobject(Jov::Record616Fields::custodians, custodians);
    Jov::Record617 record;
    if (withId) record.setint64(Jov::Record617Fields::definitionId, kDefinition);
    record.setObjectAccessor(Jov::Record617Fields::custodianBlock, block);
    Jov::CMDefinitionReq request;
    request.setObjectAccessor(Jov::CMDefinitionReqFields::definition, record);
    return request;
}

class CaseTablesTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        sql("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
            "(10, 'Alice', 'alice', 1), (20, 'Ann', 'ann', 1)");
        DirectoryContent content;
        content.netBiosName = "CORP";
        content.users = {{"ann", "Ann Archer", "", "{A-1}", "ann@corp.example", "CN=ann"},
                         {"bob", "Bob Baker", "", "{B-2}", "bob@corp.example", "CN=bob"}};
        content.groups = {{"legal", "Legal", "legal@corp.example", "{G-1}", {"ann", "bob"}}};
        directory.set(content);
        directory.publish({"dc1.corp.example"}, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    static void addDirectory() {
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, GUID, port) "
            "VALUES (7, 'CORP', 'dc1.corp.example', 'admin', ?1, 2, 1, 'P-7', 0)",
            {sealPassword("secret")});
    }

    XmlAnswer fill(const Jov::CMDefinitionReq& request, uint32_t user = kAdmin) {
        envelope.console(user);
        return callXml("populateCaseTablesByDefinition", request, envelope);
    }

    static std::vector<std::string> column(const std::string& query) {
        std::vector<DbRow> rows;
        std::string error;
        EXPECT_EQ(dbQuery(nullptr, query, {}, &rows, &error), 0) << error;
        std::vector<std::string> values;
        for (const DbRow& row : rows) values.push_back(row[0].asText());
        return values;
    }

    size_t groupQuestions() const {
        size_t asked = 0;
        for (const PeerMessage& message : directory.received())
            asked += message.messageType == KzADuserInfo::kGroupMembers;
        return asked;
    }

    DirectoryPeer directory;
    Envelope envelope;
};

TEST_F(CaseTablesTest, GroupsExpandIntoTheirUsersAndBothTablesAreReplacedWhole) {
    addDirectory();
    sql("INSERT INTO CMCaseCustodians (definitionId, position, name) VALUES (40, 0, 'gone')");
    const Jov::CMDefinitionReq request = definition({{"alice", false}, {"legal", true}, {nullptr, true}});
    const XmlAnswer answer = fill(request);
    EXPECT_EQ(answer.result, 0);
    std::string sent;
    request.serialize(sent, false);
    EXPECT_EQ(answer.xml, sent);
    EXPECT_EQ(column("SELECT name FROM CMCaseCustodians WHERE definitionId = 40 ORDER BY position"),
              (std::vector<std::string>{"alice", "CORP\\ann", "CORP\\bob"}));
    EXPECT_EQ(column("SELECT email FROM CMCaseCustodians WHERE name = 'CORP\\bob'"),
              (std::vector<std::string>{"bob@corp.example"}));
    // References: the custodians that name a user here.
    EXPECT_EQ(column("SELECT custodian || '=' || userId FROM CMCaseReferences WHERE definitionId = 40 "
                     "ORDER BY custodian"),
              (std::vector<std::string>{"alice=10", "CORP\\ann=20"}));
}

TEST_F(CaseTablesTest, SingleUsersAndEmptyListsNeedNoDirectory) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<std::string> custodians;
    } cases[] = {
        {"single users only", {{"alice", false}, {"ann", false}}, {"alice", "ann"}},
        {"an entry without a name is dropped", {{nullptr, false}, {"ann", false}}, {"ann"}},
        {"an empty custodian list", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fill(definition(c.entries)).result, 0);
        EXPECT_EQ(column("SELECT name FROM CMCaseCustodians WHERE definitionId = 40 ORDER BY position"), c.custodians);
        EXPECT_EQ(column("SELECT custodian FROM CMCaseReferences WHERE definitionId = 40 ORDER BY custodian"),
                  c.custodians);
    }
    EXPECT_EQ(groupQuestions(), 0u);
}

TEST_F(CaseTablesTest, FailuresStopBeforeTheTablesChange) {
    sql("INSERT INTO CMCaseCustodians (definitionId, position, name) VALUES (40, 0, 'kept')");
    // No directory is configured for a group.
    EXPECT_NE(fill(definition({{"legal", true}})).result, 0);
    // A definition without its id.
    EXPECT_EQ(fill(definition({{"ann", false}}, false)).result, 0xA0004);
    // A user without the right to create case clients.
    EXPECT_NE(fill(definition({{"ann", false}}), kAlice).result, 0);
    addDirectory();
    // A group the directory does not know.
    EXPECT_NE(fill(definition({{"ann", false}, {"unknown", true}})).result, 0);
    EXPECT_EQ(column("SELECT name FROM CMCaseCustodians WHERE definitionId = 40"), (std::vector<std::string>{"kept"}));
}

}  // namespace case_tables_test
