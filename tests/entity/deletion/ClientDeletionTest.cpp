#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/log/EvDebug.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace client_deletion_test {

using Statuses = std::vector<std::pair<uint32_t, std::string>>;

std::string text(unsigned long messageId) { return MessageCatalogue::render(messageId, ArgumentInfo()); }

const uint32_t kClientItem = itemId(Item::ClientEntry), kOperationItem = itemId(Item::Operation);

RequestItems deleteClients(std::vector<unsigned long> clients) {
    RequestItems items;
    for (unsigned long client : clients) items.u32(kClientItem, client);
    items.u32(kOperationItem, 2);
    return items;
}

// Both clients have the client platform and rows of their own in the tables
// a client's deletion cleans; alpha is marked for deletion.
class ClientDeletionTest : public DeletionFixture {
protected:
    void SetUp() override {
        DeletionFixture::SetUp();
        for (unsigned long client : {kAlpha, kBeta}) {
            sql("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (?1, 4, '/opt')", {client});
            sql("INSERT INTO UMGroupAssociation (groupId, type1, id1) VALUES (3, 2009, ?1)", {client});
            sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (?1, 1)", {client});
            sql("INSERT INTO PatchUpdateAgentInfo (clientId, cachePath) VALUES (?1, '/cache')", {client});
        }
        sql("INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (5, 9), (9, 5), (6, 9)");
        mark(kAlpha);
    }

    void mark(unsigned long client) {
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal) VALUES (?1, 'Deleted "
            "Platform:4', 7, '1')",
            {client});
    }

    static long long rowsOf(unsigned long client) {
        return number(
            "SELECT (SELECT COUNT(*) FROM APP_Client WHERE id = ?1) + (SELECT COUNT(*) FROM APP_Application "
            "WHERE clientId = ?1) + (SELECT COUNT(*) FROM APP_JOVName WHERE clientId = ?1) + (SELECT "
            "COUNT(*) FROM APP_Platform WHERE clientId = ?1) + (SELECT COUNT(*) FROM UMGroupAssociation "
            "WHERE id1 = ?1) + (SELECT COUNT(*) FROM simInstalledPackages WHERE ClientId = ?1) + (SELECT "
            "COUNT(*) FROM PatchUpdateAgentInfo WHERE clientId = ?1) + (SELECT COUNT(*) FROM APP_VMToPMMap "
            "WHERE VMClientId = ?1 OR PMClientId = ?1)",
            {client});
    }
};

TEST_F(ClientDeletionTest, RemovesOnlyTheClientsRows) {
    const long long betaRows = rowsOf(kBeta);
    RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(statuses(control("onControlClient", deleteClients({kAlpha}))), (Statuses{{1, ""}}));
    RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_EQ(rowsOf(kAlpha), 0) << changes.describe();
    EXPECT_EQ(rowsOf(kBeta), betaRows);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 6"), 16);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientProp WHERE componentNameId = 5"), 0);
    for (const std::string& table : changes.tables())
        for (const std::string& row : changes.removedFrom(table)) {
            EXPECT_EQ(row.find("clientId=6 "), std::string::npos) << table << ": " << row;
            EXPECT_EQ(row.find("ClientId=6 "), std::string::npos) << table << ": " << row;
        }
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "1 2300001E 0 256 The client [alpha] was deleted.",
                                }));
}

TEST_F(ClientDeletionTest, AnotherPlatformKeepsTheClientRecord) {
    sql("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (5, 2, '/media')");
    EXPECT_EQ(statuses(control("onControlClient", deleteClients({kAlpha}))), (Statuses{{1, ""}}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client WHERE id = 5"), 1);
    EXPECT_EQ(number("SELECT group_concat(platformType) FROM APP_Platform WHERE clientId = 5"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JOVName WHERE clientId = 5"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 5"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMGroupAssociation WHERE id1 = 5"), 1);
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "1 2300001E 0 256 The client [alpha] was deleted.",
                                }));
}

TEST_F(ClientDeletionTest, TwoClientsInOneRequest) {
    mark(kBeta);
    EXPECT_EQ(statuses(control("onControlClient", deleteClients({kAlpha, kBeta}).u32(kOperationItem, 2))),
              (Statuses{{1, ""}}));
    EXPECT_EQ(rowsOf(kAlpha) + rowsOf(kBeta), 0);
}

// The clients commit one by one: the one before a refused client stays deleted.
TEST_F(ClientDeletionTest, EachClientCommitsOnItsOwn) {
    EXPECT_EQ(statuses(control("onControlClient", deleteClients({kAlpha, kBeta}))),
              (Statuses{{0, text(Msg::ClientNotMarkedForDeletion)}}));
    EXPECT_EQ(rowsOf(kAlpha), 0);
    EXPECT_GT(rowsOf(kBeta), 0);
}

TEST_F(ClientDeletionTest, FailuresAndRefusalsChangeNothing) {
    struct Case {
        const char* what;
        const char* setUp;
        RequestItems items;
        uint32_t user;
        Statuses replies;  // an empty text: the rights checker's own
        const char* tearDown = "DROP TRIGGER IF EXISTS keep";
    } cases[] = {
        {"the client record cannot be removed",
         "CREATE TRIGGER keep BEFORE DELETE ON APP_Client BEGIN SELECT RAISE(ABORT, 'kept'); END",
         deleteClients({kAlpha}),
         kAdmin,
         {{0, text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)}}},
        {"a mapping cannot be removed",
         "CREATE TRIGGER keep BEFORE DELETE ON APP_VMToPMMap BEGIN SELECT RAISE(ABORT, 'kept'); END",
         deleteClients({kAlpha}),
         kAdmin,
         {{0, text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)}}},
        {"no rights", "", deleteClients({kAlpha}), kAlice, {{0, ""}}},
        {"not marked for deletion", "", deleteClients({kBeta}), kAdmin, {{0, text(Msg::ClientNotMarkedForDeletion)}}},
        {"the server's own client", "", deleteClients({2}), kAdmin, {{0, text(Msg::ServerClientNotDeleted)}}},
        {"client items only", "", RequestItems().u32(kClientItem, kAlpha), kAdmin, {}},
        {"an id of 0 names no client", "", deleteClients({0}), kAdmin, {{0, text(Msg::GUIMSG_APPMGR_DEL_CLIENT)}}},
        {"the configuration service cannot start its transaction and answers nothing readable",
         "BEGIN",
         deleteClients({kAlpha}),
         kAdmin,
         {{0, text(Msg::GUIMSG_GENERIC_FAILURE)}},
         "ROLLBACK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.setUp) sql(c.setUp);
        RowSnapshot before = RowSnapshot::take();
        Statuses replies = statuses(control("onControlClient", c.items, c.user));
        ASSERT_EQ(replies.size(), c.replies.size());
        for (size_t i = 0; i < replies.size(); ++i) {
            EXPECT_EQ(replies[i].first, c.replies[i].first);
            if (c.replies[i].second.empty())
                EXPECT_EQ(replies[i].second.empty(), c.replies[i].first == 1);
            else
                EXPECT_EQ(replies[i].second, c.replies[i].second);
        }
        RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
        sql(c.tearDown);
    }
}

TEST_F(ClientDeletionTest, WorkerWithoutTransactionOpensItsOwn) {
    char reason[1024] = {};
    WholeApp whole;
    EntityDeletionHandlers& manager = EntityDeletionHandlers::of(whole.app());
    char name[] = "alpha";
    EvLogCapture log;
    EXPECT_FALSE(manager.deleteClient(2, kAlpha, name, kAlice, reason, nullptr, 0, false));
    EXPECT_NE(std::string(reason), "");
    EXPECT_FALSE(log.contains("own transaction left open")) << "rolled back where it failed";
    EXPECT_GT(rowsOf(kAlpha), 0);
    EXPECT_TRUE(manager.deleteClient(2, kAlpha, name, kAlice, reason, nullptr, 0, true)) << reason;
    EXPECT_EQ(rowsOf(kAlpha), 0);
}

// A deletion on its own transaction that cannot start or commit fails with
// the deletion's failure text and keeps the client.
TEST_F(ClientDeletionTest, AnOwnTransactionThatCannotStartOrCommitKeepsTheClient) {
    WholeApp whole;
    EntityDeletionHandlers& manager = EntityDeletionHandlers::of(whole.app());
    char name[] = "alpha";
    const std::pair<WriteFault, const char*> cases[] = {
        {WriteFault::heldLock(), "Failed to start transaction: "},
        {WriteFault::refusedCommit(), "Failed to commit the deletion of client [5]: "},
    };
    for (const auto& [fault, line] : cases) {
        SCOPED_TRACE(fault.name);
        const long long rows = rowsOf(kAlpha);
        char reason[1024] = {};
        EvLogCapture log;
        EXPECT_FALSE(underFault(
            fault, dbPath(), [&] { return manager.deleteClient(2, kAlpha, name, kAdmin, reason, nullptr, 0, true); }));
        EXPECT_EQ(std::string(reason), text(Msg::GUIMSG_APPMGR_DEL_CLIENT));
        EXPECT_TRUE(log.contains(line));
        EXPECT_FALSE(log.contains("own transaction left open"));
        EXPECT_EQ(rowsOf(kAlpha), rows);
    }
}

TEST_F(ClientDeletionTest, ReconfiguresADeconfiguredNasClient) {
    sql("UPDATE APP_Client SET simOperatingSystemId = 16 WHERE id = 6");
    seedAgent(6, 13);
    KZApplicationType nas(kBeta, 13);
    ASSERT_EQ(nas.setDeleted(), 0);
    ASSERT_EQ(nas.update(), 0);
    const auto reconfigure = [](unsigned long client) {
        return RequestItems().u32(kClientItem, client).u32(kOperationItem, 37);
    };
    const std::string failed = "The agent could not be reconfigured: ";
    EXPECT_EQ(statuses(control("onControlClient", reconfigure(kAlpha))),
              (Statuses{{0, failed + text(Msg::GUIMSG_REASON_NOT_NAS)}}));
    EXPECT_EQ(statuses(control("onControlClient", reconfigure(kBeta), kAlice)).size(), 1u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JOVProp WHERE componentNameId = (SELECT id FROM APP_JOVName WHERE "
                     "clientId = 6 AND appTypeId = 13) AND attrName = 'Deleted' AND modified = 0"),
              1);
    EXPECT_EQ(statuses(control("onControlClient", reconfigure(kBeta))), (Statuses{{1, ""}}));
    bool deleted = true;
    KZApplicationType after(kBeta, 13);
    ASSERT_EQ(after.lookup(), 0);
    after.isDeleted(deleted);
    EXPECT_FALSE(deleted);
}

}  // namespace client_deletion_test
