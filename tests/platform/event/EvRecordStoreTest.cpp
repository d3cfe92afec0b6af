/*
 * Checks what reaches the database when alerts, events and audits are stored, and how that depends
 * on transactions. Alerts and events sent while a transaction is open are held back and written
 * once it ends, so a rollback does not lose them. An audit given a transaction is written inside
 * it and shares its fate. Other tests cover failed writes, which are logged, and the record keys
 * that link a record to its detail rows.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsSearch.h"
#include "catalogue/messages/Topology.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvRecordStore.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace ev_record_store_test {

std::vector<DbRow> rowsOf(const std::string& sql) {
    std::vector<DbRow> rows = ::rows(sql);
    return rows;
}

using EvRecordStoreTest = ServerDbTest;

TEST_F(EvRecordStoreTest, AlertIsStoredWithItsCommentEntries) {
    EvLogCapture capture;
    EvAlertEx alert;
    alert.setClientId(5, "client5");
    alert.setWhomId(11, nullptr);
    alert.setCondition(12);
    alert.SetComments(Msg::PermissionDenied);
    // The text holds printf directives on purpose: it must reach the rendered comment, the entry
    // row and the log unchanged.
    alert << "%s%n" << 42;
    ASSERT_EQ(alert.sendAlert(0, 0, 0), 0);

    auto alerts = rowsOf("SELECT recordKey, condition, clientId, clientName, whomId, comments FROM EvAlerts");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0][1].asInt64(), 12);
    EXPECT_EQ(alerts[0][2].asInt64(), 5);
    EXPECT_EQ(alerts[0][3].asText(), "client5");
    EXPECT_EQ(alerts[0][4].asInt64(), 11);
    EXPECT_EQ(alerts[0][5].asText(), "Permission denied for [%s%n]: 42");
    // The entries hang on the alert through its record key, and position keeps the order in which
    // they were streamed.
    auto entries =
        rowsOf("SELECT argumentType, sequence, text, commentMessageId FROM EvAlertComments WHERE alertKey = '" +
               alerts[0][0].asText() + "' ORDER BY position");
    // One entry comes from SetComments and one from each of the two values.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0][0].asInt64(), 14);
    EXPECT_EQ(entries[1][2].asText(), "%s%n");
    EXPECT_EQ(entries[2][0].asInt64(), 5);
    EXPECT_EQ(entries[2][1].asInt64(), 1);
    EXPECT_EQ(entries[2][3].asInt64(), Msg::PermissionDenied);
    EXPECT_TRUE(capture.contains("Permission denied for [%s%n]: 42"));
}

TEST_F(EvRecordStoreTest, TheNumbersGivenToTheSendNameTheAlertsTypeCriteriaAndStatus) {
    // A number other than 0 given to sendAlert wins over the one set before; 0 keeps the set one.
    // So 59, 16, 0 on an alert holding 3, 4, 5 is stored as 59 16 5.
    const struct {
        int type, criteria, status;
        const char* stored;
    } kCases[] = {
        {0, 0, 0, "3 4 5"},
        {59, 16, 0, "59 16 5"},
        {14, 21, 7, "14 21 7"},
    };
    for (const auto& sent : kCases) {
        EvAlertEx alert;
        alert.setAlertType(3);
        alert.setAlertCriteria(4);
        alert.setAlertStatus(5);
        ASSERT_EQ(alert.sendAlert(sent.type, sent.criteria, sent.status), 0);
        const auto stored = rowsOf("SELECT alertType || ' ' || alertCriteria || ' ' || alertStatus FROM EvAlerts");
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0][0].asText(), sent.stored) << sent.type << " " << sent.criteria << " " << sent.status;
        // Empties the table so that the next case again finds exactly one row.
        sql("DELETE FROM EvAlerts");
    }
}

TEST_F(EvRecordStoreTest, AlertAndEventOutliveARolledBackTransaction) {
    {
        DBtran tran;
        ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
        // The alert is not handed the transaction, yet its write is held back while that is open
        // on this thread.
        EvAlertEx alert;
        alert.setAlert(77, nullptr);
        alert.sendAlert(0, 0, 0);
        EvEvent event;
        event << "name";
        event.MajorEvent(Msg::PermissionDeniedHalvorn, 0, 256);
        // Nothing is stored yet. Had the row been written inside the transaction, the rollback
        // below would remove it.
        EXPECT_TRUE(rowsOf("SELECT 1 FROM EvAlerts").empty());
        ASSERT_EQ(tran.rollbackTran(), 0);
    }
    auto alerts = rowsOf("SELECT alertId FROM EvAlerts");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0][0].asInt64(), 77);
    auto events = rowsOf("SELECT severity, messageId, detail2, text FROM EvEvents");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0][0].asInt64(), EvEvent::kMajor);
    EXPECT_EQ(events[0][1].asInt64(), Msg::PermissionDeniedHalvorn);
    EXPECT_EQ(events[0][2].asInt64(), 256);
    // Only one argument was streamed, so the message's second place stays empty and the text ends
    // after the colon and blank.
    EXPECT_EQ(events[0][3].asText(), "Permission denied for [name] on the Halvorn: ");
}

TEST_F(EvRecordStoreTest, AuditIsStoredWithItsParameters) {
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(Msg::ClientPropertiesChanged, 4);
    // The id -1 is stored as its unsigned 32-bit value, 4294967295, and not as a negative number.
    audit.SetEntityParam(3, -1);
    EvMessageContainer container;
    container.SetMessageID(0x550000ca, true);
    container << "client %s";
    audit.addGUIAuditParam(container, 0, 0, nullptr, "t2");
    ASSERT_EQ(audit.guiAudit(0), 0);

    auto audits = rowsOf("SELECT recordKey, operation, userId, entityType, entityId FROM EvGuiAudits");
    ASSERT_EQ(audits.size(), 1u);
    EXPECT_EQ(audits[0][1].asInt64(), Msg::ClientPropertiesChanged);
    EXPECT_EQ(audits[0][2].asInt64(), 4);
    EXPECT_EQ(audits[0][3].asInt64(), 3);
    EXPECT_EQ(audits[0][4].asInt64(), 0xFFFFFFFFll);
    auto params = rowsOf("SELECT messageId, text1, text2, text FROM EvGuiAuditParams WHERE auditKey = '" +
                         audits[0][0].asText() + "'");
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0][0].asInt64(), 0x550000ca);
    EXPECT_EQ(params[0][1].asText(), "");
    EXPECT_EQ(params[0][2].asText(), "t2");
    // The catalogue has no text for this id, so the stored text falls back to the id in hex with
    // the arguments in brackets. The "%s" in the argument stays as it is.
    EXPECT_EQ(params[0][3].asText(), "0x550000CA (client %s)");
}

TEST_F(EvRecordStoreTest, AuditOnATransactionGoesWithIt) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    // Passing the transaction ties the audit row to it: the rollback takes the row away although
    // guiAudit reported success.
    EvGuiAudit audit(&tran);
    audit.setGUIAuditOperation(Msg::HalvornPropertiesChanged, 4);
    ASSERT_EQ(audit.guiAudit(0), 0);
    ASSERT_EQ(tran.rollbackTran(), 0);
    EXPECT_TRUE(rowsOf("SELECT 1 FROM EvGuiAudits").empty());

    DBtran committed;
    ASSERT_EQ(committed.startTran(), 0);
    EvGuiAudit kept(&committed);
    kept.setGUIAuditOperation(Msg::HalvornPropertiesChanged, 4);
    ASSERT_EQ(kept.guiAudit(0), 0);
    ASSERT_EQ(committed.commitTran(), 0);
    // Exactly one row also confirms that the first, rolled back audit did not come back.
    EXPECT_EQ(rowsOf("SELECT 1 FROM EvGuiAudits").size(), 1u);
}

TEST_F(EvRecordStoreTest, AFailedWriteIsReportedAndLogged) {
    std::string error;
    // Dropping the table makes the insert fail, which the caller must see as a nonzero status as
    // well as in the log.
    ASSERT_EQ(dbExecute(nullptr, "DROP TABLE EvAlerts", {}, &error), 0) << error;
    EvLogCapture capture;
    EvAlertEx alert;
    EXPECT_NE(alert.sendAlert(0, 0, 0), 0);
    EXPECT_TRUE(capture.contains("Failed to store the alert"));
}

TEST_F(EvRecordStoreTest, AnAlertWhoseCommentsFailIsNotStoredHalf) {
    std::string error;
    // Only the comments table is missing, so the alert row itself could be written. It must be
    // undone when its entries fail.
    ASSERT_EQ(dbExecute(nullptr, "DROP TABLE EvAlertComments", {}, &error), 0) << error;
    for (bool inTransaction : {false, true}) {
        EvLogCapture capture;
        // Built in both rounds but started only in the second; unstarted, it does not hold the
        // alert's write back.
        DBtran tran;
        if (inTransaction) {
            ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
        }
        EvAlertEx alert;
        alert.setClientId(5, "client5");
        alert.SetComments(Msg::PermissionDenied);
        alert << "%s%n" << 42;
        const int status = alert.sendAlert(0, 0, 0);
        if (inTransaction) {
            EXPECT_EQ(status, 0);  // queued
            // Ending the transaction triggers the queued write. sendAlert has long returned 0 by
            // then, so the log is the only place where the failure shows.
            ASSERT_EQ(tran.rollbackTran(), 0);
            EXPECT_TRUE(capture.contains("deferred write failed")) << inTransaction;
        } else {
            EXPECT_NE(status, 0);
            EXPECT_TRUE(capture.contains("Failed to store the alert"));
        }
        EXPECT_TRUE(rowsOf("SELECT 1 FROM EvAlerts").empty()) << inTransaction;
    }
}

// Records written one after another go to the end of the keys' index: on a
// thread each key sorts after the one before (within one microsecond too),
// and keys that threads make at once all differ.
TEST_F(EvRecordStoreTest, RecordKeysRiseOnAThreadAndDifferAcrossThreads) {
    for (int i = 0; i < 50; ++i) {
        EvGuiAudit audit(nullptr);
        audit.setGUIAuditOperation(Msg::HalvornPropertiesChanged, 4);
        ASSERT_EQ(audit.guiAudit(0), 0);
    }
    // Ordering by id gives the order of insertion, against which the rise of the keys is checked.
    auto keys = rowsOf("SELECT recordKey FROM EvGuiAudits ORDER BY id");
    ASSERT_EQ(keys.size(), 50u);
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string key = keys[i][0].asText();
        EXPECT_EQ(key.size(), 32u);
        EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
        if (i > 0) {
            // The comparison is strict, so equal neighbours fail too. Plain string order serves
            // because the keys have one length and use lowercase hex digits only.
            EXPECT_LT(keys[i - 1][0].asText(), key);
        }
    }

    std::vector<std::vector<std::string>> made(4);
    std::vector<std::thread> threads;
    // Each thread appends to its own vector, and the outer vector keeps its size, so the threads
    // need no lock and the references stay valid.
    for (auto& keysOfThread : made)
        threads.emplace_back([&keysOfThread] {
            for (int i = 0; i < 1000; ++i) keysOfThread.push_back(EvRecordStore::newRecordKey());
        });
    for (std::thread& thread : threads) thread.join();
    std::set<std::string> distinct;
    for (const auto& keysOfThread : made) {
        // Order is promised within a thread only; is_sorted would let duplicates pass, which the
        // set catches.
        EXPECT_TRUE(std::is_sorted(keysOfThread.begin(), keysOfThread.end()));
        distinct.insert(keysOfThread.begin(), keysOfThread.end());
    }
    // 4 threads with 1000 keys each: one repeated key anywhere would make the set smaller.
    EXPECT_EQ(distinct.size(), 4000u);
}

}  // namespace ev_record_store_test
