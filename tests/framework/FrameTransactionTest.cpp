#include "framework/FrameTransaction.h"

#include "framework/LegacyFrame.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"
#include "tests/support/Envelope.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace frame_transaction_test {

constexpr auto kLegacy = LegacyFrame<NoRecord>::tagged("onMsgTurns");
constexpr auto kOwnedLegacy = kLegacy.owned();
constexpr auto kXml = XmlFrame::generic("onMsgTurns");

using Steps = std::function<void(FrameTransaction& tran)>;

class FrameTransactionTest : public ServerDbTest {
protected:
    // Runs `steps` on the transaction of a legacy frame's call.
    static void onLegacy(const Steps& steps) {
        Envelope env;
        env.run([&](MessageInfo* info) {
            EvReturnData reply;
            runLegacyFrame(reply, kLegacy, info, [&](LegacyCall& call, const NoRecord&) {
                steps(call.transaction());
                call.answerStatus(1, "");
                return 0L;
            });
        });
    }

    // The same on an XML frame's call.
    static void onXml(const Steps& steps) {
        MessageInfo info;
        std::string xml;
        runXmlFrame(kXml, &info, xml, nullptr, [&](XmlCall& call) {
            steps(call.transaction());
            return 0L;
        });
    }

    static void insert(DBtran* tran, const char* name) {
        std::string error;
        EXPECT_EQ(dbExecute(tran, "INSERT INTO QZGlobalParam (name, value) VALUES (?1, '1')", {name}, &error), 0)
            << error;
    }

    static long long stored(const char* name) { return count("QZGlobalParam", std::string("name = '") + name + "'"); }
};

// What a worker does with the transaction it starts part-way, and the rows
// that stay; the frame rolls back one left open before it answers, so
// statements after it never join it.
TEST_F(FrameTransactionTest, TheWorkersTransactionKeepsWhatItCommits) {
    struct Case {
        const char* name;
        Steps steps;
        long long first, second;
    } cases[] = {
        {"a commit is stored",
         [](FrameTransaction& tran) {
             ASSERT_EQ(tran.start(), 0) << tran.errorText();
             insert(tran, "first");
             EXPECT_EQ(tran.commit(), 0) << tran.errorText();
         },
         1, 0},
        {"a rollback leaves no row",
         [](FrameTransaction& tran) {
             ASSERT_EQ(tran.start(), 0) << tran.errorText();
             insert(tran, "first");
             EXPECT_EQ(tran.rollback(), 0) << tran.errorText();
             EXPECT_FALSE(tran.isStarted());
         },
         0, 0},
        {"one left open is rolled back by the frame",
         [](FrameTransaction& tran) {
             ASSERT_EQ(tran.start(), 0) << tran.errorText();
             insert(tran, "first");
         },
         0, 0},
        {"a second in turn keeps the first one's rows",
         [](FrameTransaction& tran) {
             ASSERT_EQ(tran.start(), 0) << tran.errorText();
             insert(tran, "first");
             ASSERT_EQ(tran.commit(), 0) << tran.errorText();
             ASSERT_EQ(tran.start(), 0) << tran.errorText();
             insert(tran, "second");
         },
         1, 0},
        {"a scope's end rolls back what it left open",
         [](FrameTransaction& tran) {
             {
                 const TransactionScope scope(tran);
                 ASSERT_EQ(tran.start(), 0) << tran.errorText();
                 insert(tran, "first");
             }
             EXPECT_FALSE(tran.isStarted());
             insert(tran, "second");
         },
         0, 1},
        {"not started, each statement commits alone",
         [](FrameTransaction& tran) {
             insert(tran, "first");
             EXPECT_FALSE(tran.isStarted());
         },
         1, 0},
        {"a second start while open fails and keeps the first",
         [](FrameTransaction& tran) {
             ASSERT_EQ(tran.start(), 0) << tran.errorText();
             EXPECT_NE(tran.start(), 0);
             EXPECT_FALSE(tran.errorText().empty());
             insert(tran, "second");
             EXPECT_EQ(tran.commit(), 0) << tran.errorText();
         },
         0, 1},
    };
    for (const auto& [frame, run] : {std::pair{"legacy", &onLegacy}, std::pair{"xml", &onXml}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(frame) + ": " + c.name);
            sql("DELETE FROM QZGlobalParam WHERE name IN ('first', 'second')");
            run(c.steps);
            std::string error;
            DbConnection* connection = DbDatabase::threadConnection(&error);
            ASSERT_NE(connection, nullptr) << error;
            EXPECT_TRUE(connection->openTransactions().empty());
            EXPECT_EQ(stored("first"), c.first);
            EXPECT_EQ(stored("second"), c.second);
        }
    }
}

// A transaction that cannot start answers the database's code and text, for
// the worker's own line; the worker may try again.
TEST_F(FrameTransactionTest, AStartThatFailsAnswersTheCodeAndText) {
    onLegacy([&](FrameTransaction& tran) {
        {
            HeldDatabaseLock lock(dbPath());
            EXPECT_NE(tran.start(), 0);
            EXPECT_FALSE(tran.errorText().empty());
            EXPECT_FALSE(tran.isStarted());
        }
        ASSERT_EQ(tran.start(), 0) << tran.errorText();
        insert(tran, "first");
        EXPECT_EQ(tran.commit(), 0) << tran.errorText();
    });
    EXPECT_EQ(stored("first"), 1);
}

// On a frame that owns its transaction, the call's transaction is the owned one.
TEST_F(FrameTransactionTest, AnOwnedFramesTransactionIsTheCallsOne) {
    Envelope env;
    env.run([&](MessageInfo* info) {
        EvReturnData reply;
        runLegacyFrame(reply, kOwnedLegacy, info, [&](LegacyCall& call, const NoRecord&) {
            EXPECT_TRUE(call.transaction().isStarted());
            EXPECT_EQ(static_cast<DBtran*>(call.transaction()), call.tran());
            insert(call.transaction(), "first");
            call.answerStatus(1, "");
            return 0L;
        });
    });
    MessageInfo info;
    std::string xml;
    runXmlFrame(XmlFrame::generic("onMsgTurns").owned(), &info, xml, nullptr, [&](XmlCall& call) {
        EXPECT_TRUE(call.transaction().isStarted());
        EXPECT_EQ(static_cast<DBtran*>(call.transaction()), call.tran);
        insert(call.transaction(), "second");
        return 0L;
    });
    EXPECT_EQ(stored("first"), 1);
    EXPECT_EQ(stored("second"), 1);
}

// A step of its own inside the request's open transaction is a savepoint:
// rolled back (or left open at its scope's end), it undoes its item alone,
// and the request's commit keeps the steps that committed.
TEST_F(FrameTransactionTest, AStepInsideTheRequestsTransactionUndoesItsItemAlone) {
    for (const bool leaveOpen : {false, true}) {
        SCOPED_TRACE(leaveOpen ? "left open" : "rolled back");
        sql("DELETE FROM QZGlobalParam WHERE name IN ('first', 'second')");
        onXml([&](FrameTransaction& tran) {
            ASSERT_EQ(tran.start(), 0) << tran.errorText();
            {
                FrameTransaction step("onMsgTurns");
                ASSERT_EQ(step.start(), 0) << step.errorText();
                insert(step, "first");
                ASSERT_EQ(step.commit(), 0) << step.errorText();
            }
            {
                FrameTransaction step("onMsgTurns");
                ASSERT_EQ(step.start(), 0) << step.errorText();
                insert(step, "second");
                if (!leaveOpen) {
                    EXPECT_EQ(step.rollback(), 0) << step.errorText();
                }
            }
            EXPECT_TRUE(tran.isStarted());
            EXPECT_EQ(tran.commit(), 0) << tran.errorText();
        });
        EXPECT_EQ(stored("first"), 1);
        EXPECT_EQ(stored("second"), 0);
    }
}

// A service on its caller's transaction leaves the commit to the caller; on
// none it starts its own and ends it itself, and one it cannot start fails
// with the database's text.
TEST_F(FrameTransactionTest, AServiceJoinsItsCallersTransactionOrOwnsOne) {
    onXml([&](FrameTransaction& tran) {
        ASSERT_EQ(tran.start(), 0) << tran.errorText();
        {
            CallerTransaction joined(tran, "service");
            std::string error;
            ASSERT_EQ(joined.join(&error), 0) << error;
            EXPECT_FALSE(joined.ownsTran());
            EXPECT_EQ(static_cast<DBtran*>(joined), static_cast<DBtran*>(tran));
            insert(tran, "first");
            EXPECT_EQ(joined.commitIfOwn(&error), 0);
        }
        EXPECT_TRUE(tran.isStarted());
        EXPECT_EQ(tran.rollback(), 0) << tran.errorText();
    });
    EXPECT_EQ(stored("first"), 0);

    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "committed" : "left open");
        sql("DELETE FROM QZGlobalParam WHERE name = 'second'");
        {
            CallerTransaction own(nullptr, "service");
            std::string error;
            ASSERT_EQ(own.join(&error), 0) << error;
            EXPECT_TRUE(own.ownsTran());
            insert(own, "second");
            if (commit) {
                EXPECT_EQ(own.commitIfOwn(&error), 0) << error;
            }
        }
        EXPECT_EQ(stored("second"), commit ? 1 : 0);
    }

    HeldDatabaseLock lock(dbPath());
    CallerTransaction refused(nullptr, "service");
    std::string error;
    EXPECT_NE(refused.join(&error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(refused.ownsTran());
    EXPECT_EQ(static_cast<DBtran*>(refused), nullptr);
}

}  // namespace frame_transaction_test
