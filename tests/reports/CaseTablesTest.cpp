#include "msg/Jov.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KzADuserInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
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
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        seedUser(20, "Ann", "ann");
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
    struct Case {
        const char* name;
        Jov::CMDefinitionReq request;
        uint32_t user;
        bool directory;
    } cases[] = {
        {"no directory is configured for a group", definition({{"legal", true}}), kAdmin, false},
        {"a user without the right to create case clients", definition({{"ann", false}}), kAlice, false},
        {"a group the directory does not know", definition({{"ann", false}, {"unknown", true}}), kAdmin, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.directory) addDirectory();
        const XmlAnswer answer = fill(c.request, c.user);
        EXPECT_NE(answer.result, 0);
        EXPECT_EQ(answer.xml, "") << "a failure is not left holding the request";
    }
    EXPECT_EQ(column("SELECT name FROM CMCaseCustodians WHERE definitionId = 40"), (std::vector<std::string>{"kept"}));
}

TEST_F(CaseTablesTest, AMissingDefinitionIdLogsTheRequestAsReceived) {
    std::string sent;
    definition({{"ann", false}}, false).serialize(sent, false);
    // Quotes the message library would not write back.
    std::string received = sent;
    const size_t value = received.find("\"0\"");
    received.replace(value, 3, "'0'");
    envelope.console(kAdmin);
    EvLogCapture log;
    const XmlAnswer answer = callXmlText("populateCaseTablesByDefinition", received, envelope);
    EXPECT_EQ(answer.result, 0xA0004);
    EXPECT_TRUE(log.contains("Invalid definition Id. Input XML[" + received + "]"));
}

TEST_F(CaseTablesTest, TheMessageLayersFailuresAreLoggedAndAnsweredByTheirCodes) {
    EvLogCapture log;
    envelope.console(kAdmin);
    const XmlAnswer undecoded = callXmlText("populateCaseTablesByDefinition", "not a message", envelope);
    EXPECT_NE(undecoded.result, 0);
    EXPECT_TRUE(log.contains("returned from unserialize")) << "the decode line";

    FkMessageTestHooks::failInitialize(true);
    const XmlAnswer unstarted = fill(definition({{"ann", false}}));
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(unstarted.result, FkError::InitializeFailed);
    EXPECT_TRUE(log.contains("Error [" + std::to_string(FkError::InitializeFailed) +
                             "] returned from FkMessageBase::Initialize"));
    EXPECT_EQ(column("SELECT name FROM CMCaseCustodians"), std::vector<std::string>{});
}

// The right asked is the case manager's: installing clients, not managing the Halvorn.
TEST_F(CaseTablesTest, TheRightIsTheRightToCreatePseudoClients) {
    seedUser(30, "Ivan", "ivan");
    seedUser(31, "Hal", "hal");
    sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES "
        "(2, 'Halvorn Admin', 0, 6, ''), (4, 'Installer', 0, 128, '')");
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
        "instanceId, backupsetId) VALUES (30, 0, 4, 2, 0, 0, 0, 0, 0), (31, 0, 2, 2, 0, 0, 0, 0, 0)");
    EXPECT_EQ(fill(definition({{"ann", false}}), 30).result, 0) << "an installer";
    EXPECT_EQ(column("SELECT name FROM CMCaseCustodians WHERE definitionId = 40"), std::vector<std::string>{"ann"});
    EXPECT_NE(fill(definition({{"alice", false}}), 31).result, 0) << "the Halvorn's manager, who may not install";
    EXPECT_EQ(column("SELECT name FROM CMCaseCustodians WHERE definitionId = 40"), std::vector<std::string>{"ann"});
}

// Field 18 is a 32-bit number: only its low word tells a group.
TEST_F(CaseTablesTest, AGroupFlagIsReadInItsThirtyTwoBits) {
    Jov::CMDefinitionReq request = definition({{"ann", false}});
    auto* record = request.getObjectAccessor<Jov::Record617>(false, Jov::CMDefinitionReqFields::definition);
    auto* block = record->getObjectAccessor<Jov::Record616>(false, Jov::Record617Fields::custodianBlock);
    auto custodians = *block->getlistobject<Jov::CMCustodianEntity>(Jov::Record616Fields::custodians, false);
    custodians[0].setint64(Custodian::isGroup, 0x100000000LL);
    block->setlistobject(Jov::Record616Fields::custodians, custodians);
    EXPECT_EQ(fill(request).result, 0);
    EXPECT_EQ(column("SELECT name FROM CMCaseCustodians WHERE definitionId = 40"), std::vector<std::string>{"ann"});
    EXPECT_EQ(groupQuestions(), 0u);
}

}  // namespace case_tables_test
