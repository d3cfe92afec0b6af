/*
 * Runs storeRemoteCentralServer against a seeded database and checks the rows that it leaves.
 * Captures and SQL details of a remote side are built by two helpers, and the fixture's store
 * wraps the call in a transaction committed on success alone. The tests cover a first and a
 * repeated registration, a reply without SQL details, refused input, and writes or reads that fail
 * midway. For the last two, row snapshots taken before and after the call show that nothing was
 * kept.
 */
#include "halvorn/registration/RemoteCentralServer.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace remote_central_server_test {

std::string captureOf(const std::string& guid) {
    return "<OstrandClientData><APP_Client><row name=\"cs2\" net_hostname=\"cs2.old\" GUID=\"C2\"/></APP_Client>"
           "<APP_Halvorn><row number=\"7\" aliasName=\"far\" oqGUID=\"" +
           guid + "\"/></APP_Halvorn></OstrandClientData>";
}

// The default GUID differs from the fixture's own AB, which makes the reply that of another
// Halvorn; passing AB turns it into a capture of this one.
OstrandClientInfo reply(const std::string& instance, const std::string& access,
                        const std::string& guid = "5E3A0C6B-0000-4000-8000-00000000CC02") {
    OstrandClientInfo remote;
    remote.capture = captureOf(guid);
    remote.sqlInstance = instance;
    remote.sqlAccess = access;
    return remote;
}

// This Halvorn (2, GUID AB) and its central server's client 2.
class RemoteCentralServerTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(2, "cs1").host("cs1.lan").guid("C1");
        seedHalvorn(2, "home").number(1).client(2).guid("AB");
    }
    // Returns the status so that callers can assert on it. That is also why the checks inside are
    // EXPECT: a googletest ASSERT needs a function that returns void. With a status other than 0
    // the transaction goes out of scope uncommitted.
    static int store(const std::string& host, const OstrandClientInfo& remote, StoredCentralServer& stored,
                     std::string& text) {
        DBtran tran;
        EXPECT_EQ(tran.startTran(), 0);
        const int status = storeRemoteCentralServer(host, host + "*cs2*8400", remote, true, &tran, stored, text);
        if (status == 0) {
            EXPECT_EQ(tran.commitTran(), 0);
        }
        return status;
    }
};

TEST_F(RemoteCentralServerTest, TheClientTakesTheHostNameAndTheHalvornItsAccess) {
    StoredCentralServer stored;
    std::string text;
    // 300 characters go in and the first 255 are expected back: an overlong access text is cut,
    // whereas an overlong host name or instance is refused.
    const std::string access(300, 'a');
    ASSERT_EQ(store("cs2.lan", reply("INST", access), stored, text), 0) << text;
    // Client 2 is the fixture's own central server, so a higher id shows that a new client was
    // made.
    ASSERT_GT(stored.clientId, 2);
    EXPECT_EQ(rows("SELECT net_hostname FROM APP_Client WHERE id = " + std::to_string(stored.clientId))[0][0].asText(),
              "cs2.lan");
    std::vector<DbRow> info = rows("SELECT halvornId, HJHostName, sqlInstance, sqlAccessInfo FROM APP_HalvornInfo");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0][0].asInt64(), stored.halvornId);
    EXPECT_EQ(info[0][1].asText(), "cs2.lan");
    EXPECT_EQ(info[0][2].asText(), "INST");
    EXPECT_EQ(info[0][3].asText(), std::string(255, 'a'));

    // A second registration of the same Halvorn updates its row.
    StoredCentralServer again;
    // The reply has the same GUID as before, and so finds the same Halvorn although the host name
    // is new. The client id stays, and the single information row is overwritten.
    ASSERT_EQ(store("cs2-new.lan", reply("INST2", "3:other"), again, text), 0) << text;
    EXPECT_EQ(again.clientId, stored.clientId);
    info = rows("SELECT HJHostName, sqlInstance, sqlAccessInfo FROM APP_HalvornInfo");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0][0].asText(), "cs2-new.lan");
    EXPECT_EQ(info[0][1].asText(), "INST2");
    EXPECT_EQ(info[0][2].asText(), "3:other");
}

TEST_F(RemoteCentralServerTest, WithoutSqlInformationTheHalvornInformationIsLeftAlone) {
    StoredCentralServer stored;
    std::string text;
    // The registration itself still succeeds with both SQL texts empty; just the APP_HalvornInfo
    // row is left out.
    ASSERT_EQ(store("cs2.lan", reply("", ""), stored, text), 0);
    EXPECT_TRUE(rows("SELECT halvornId FROM APP_HalvornInfo").empty());
}

TEST_F(RemoteCentralServerTest, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        std::string host;
        OstrandClientInfo remote;
        int status;
        std::string text;
    };
    OstrandClientInfo empty;
    // AB is the GUID of the fixture's own Halvorn, hence the refusal to register it to itself. The
    // two long texts have 511 characters, one more than the limit of 510, and share one message.
    for (const Case& c : std::vector<Case>{
             {"own capture", "cs2.lan", reply("I", "a", "AB"), 1008, "Halvorn can not be registered to itself."},
             {"empty capture", "cs2.lan", empty, 1012, "The client capture is empty"},
             {"host too long", std::string(511, 'h'), reply("I", "a"), 1012,
              "The host name or the SQL instance of the remote Halvorn is longer than 510 characters."},
             {"instance too long", "cs2.lan", reply(std::string(511, 'i'), "a"), 1012,
              "The host name or the SQL instance of the remote Halvorn is longer than 510 characters."},
         }) {
        const RowSnapshot before = RowSnapshot::take();
        StoredCentralServer stored;
        std::string text;
        EXPECT_EQ(store(c.host, c.remote, stored, text), c.status) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty()) << c.name;
    }
}

// Each step whose write or read fails ends the store with its status and
// text, nothing kept once the caller rolls the transaction back: the status,
// the text and the rows changed of each, whole.
TEST_F(RemoteCentralServerTest, AStepThatFailsKeepsNothing) {
    // Either failingTable or unreadable is set, the other being null. nth picks the write to
    // failingTable that fails: for APP_Client the first is the merge's, the second the one that
    // stores the host name.
    struct Case {
        const char* name;
        bool storedBefore;  // a first registration committed
        const char* failingTable;
        int nth;
        const char* unreadable;
    };
    const Case cases[] = {
        {"the Halvorn's information that cannot be inserted", false, "APP_HalvornInfo", 1, nullptr},
        {"the Halvorn's information that cannot be updated", true, "APP_HalvornInfo", 1, nullptr},
        {"the Halvorn's information that cannot be read", false, nullptr, 0, "APP_HalvornInfo"},
        {"a merge that cannot store the client", true, "APP_Client", 1, nullptr},
        {"the client's host name that cannot be stored", true, "APP_Client", 2, nullptr},
    };
    std::string got;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a row committed by an earlier case would remain, and a case meant to insert
        // the information would update it instead.
        sql("DELETE FROM APP_HalvornInfo");
        StoredCentralServer stored;
        std::string text;
        if (c.storedBefore) {
            ASSERT_EQ(store("cs2.lan", reply("INST", "1:a"), stored, text), 0) << text;
        }
        const RowSnapshot before = RowSnapshot::take();
        int status = 0;
        {
            // The faults are set after the first registration, so nth counts from the call under
            // test. They end with this block, before the second snapshot has to read the same
            // tables.
            std::optional<FailingWrite> fault;
            if (c.failingTable) fault.emplace(c.failingTable, c.nth);
            std::optional<FailingRead> broken;
            if (c.unreadable) broken.emplace(c.unreadable, FailingRead::kNoTable);
            DBtran tran;
            EXPECT_EQ(tran.startTran(), 0);
            // The first registration used the same string; clearing it keeps its text out of the
            // result.
            text.clear();
            status = storeRemoteCentralServer("cs2-new.lan", "cs2-new.lan*cs2*8400", reply("INST2", "2:b"), true, &tran,
                                              stored, text);
            tran.rollbackTran();
        }
        // Any row that stayed changed would add its text after the status line, so the expected
        // text below, with status lines alone, also says that nothing was kept.
        got += std::string(c.name) + ": status " + std::to_string(status) + ", " + text + "\n" +
               withStableNames(changedRowsText(before.changesTo(RowSnapshot::take())));
    }
    // Four of the five lines end in a comma and a space because the text is empty there. An editor
    // that strips trailing blanks would break the comparison.
    EXPECT_EQ(got, R"(the Halvorn's information that cannot be inserted: status 1012, 
the Halvorn's information that cannot be updated: status 1012, 
the Halvorn's information that cannot be read: status 1012, 
a merge that cannot store the client: status 1012, Failed to register Halvorn. Check logs for details
the client's host name that cannot be stored: status 1012, 
)");
}

}  // namespace remote_central_server_test
