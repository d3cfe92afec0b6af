/*
 * Turns events, alerts and audit entries into parameterised INSERT statements and passes them to
 * the database layer. Each writer first builds its whole statement list, a parent row and then its
 * child rows where the record has them, and hands it to one local helper. That helper runs the
 * list on the transaction it is given, or defers it when there is none, and logs a failure before
 * returning its code. Parent and child rows share a key generated here, so the children can be
 * composed before the parent has been written.
 */
#include "platform/event/EvRecordStore.h"

#include "platform/db/DbDeferred.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <utility>

namespace {

// Whole seconds since the epoch. The writers call it while building a statement, so a queued row
// carries the time of the call and not that of the later write.
long long now() { return static_cast<long long>(std::time(nullptr)); }

// Written on `tran` when given, else outside every transaction of the
// thread; either way all statements or none.
int write(const char* what, DBtran* tran, std::vector<DbStatement> statements) {
    std::string error;
    long status = 0;
    if (!tran) {
        // The list is moved away here, so nothing below may read the statements again.
        status = dbExecuteDeferred(std::move(statements), &error);
    } else {
        // The first failing statement ends the loop with its code in status. Rows inserted before
        // it belong to the caller's transaction, whose commit or rollback decides about them.
        for (const DbStatement& statement : statements)
            if ((status = dbExecute(tran, statement.sql, statement.params, &error)) != 0) break;
    }
    if (status != 0)
        EvDebug::Error("EvRecordStore", "Failed to store the %s: error [%ld] [%s]", what, status, error.c_str());
    return static_cast<int>(status);
}

}  // namespace

std::string EvRecordStore::newRecordKey() {
    // Each thread seeds its own generator once and keeps its own last value, so making a key needs
    // no lock.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    thread_local unsigned long long last = 0;
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Keeps the time part rising on this thread even when the clock stands still or steps back:
    // with last at 1000, a reading of 1000 or 990 gives 1001, while a reading of 1500 gives 1500.
    last = std::max(last + 1, static_cast<unsigned long long>(micros));
    char key[40];
    // The zero padding gives both halves a fixed width, so keys sort as text in the order of their
    // time part. The 32 digits and the terminator fit the 40 bytes.
    std::snprintf(key, sizeof key, "%016llx%016llx", last, static_cast<unsigned long long>(generator()));
    return key;
}

int EvRecordStore::writeEvent(const EvEventRecord& event) { return writeEventOn(nullptr, event); }

int EvRecordStore::writeEventOn(DBtran* tran, const EvEventRecord& event) {
    return write(
        "event", tran,
        {{"INSERT INTO EvEvents (created, severity, messageId, localeId, detail1, detail2, text) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
          {now(), event.severity, event.messageId, event.localeId, event.detail1, event.detail2, event.text}}});
}

int EvRecordStore::writeAlert(const EvAlertEx& alert) {
    std::string key = newRecordKey();
    std::string comments;
    // Joins with line feeds between comments only: "a" and "b" become "a\nb". The test looks at
    // the text gathered so far, so empty comments at the start leave no blank line.
    for (const std::string& comment : alert.renderedComments()) comments += (comments.empty() ? "" : "\n") + comment;
    // Columns, placeholders and values must stay in the same order, from ?1 for the key to ?29 for
    // the joined comments. A column put in the middle renumbers all that follow.
    std::vector<DbStatement> statements{
        {"INSERT INTO EvAlerts (recordKey, created, alertId, alertType, alertCriteria, alertStatus, condition, "
         "halvornId, halvornName, clientGroupId, clientGroupName, clientId, clientName, appTypeId, appTypeName, "
         "instanceId, instanceName, backupsetId, backupsetName, subclientId, subclientName, brankelId, brankelName, "
         "jobId, whomId, schedPolicyId, comment, msgString, comments) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
         "?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29)",
         {key,
          now(),
          alert.getAlertId(),
          alert.getAlertType(),
          alert.getAlertCriteria(),
          alert.getAlertStatus(),
          alert.getCondition(),
          alert.getHalvornId(),
          alert.getHalvornName(),
          alert.getClientGroupId(),
          alert.getClientGroupName(),
          alert.getClientId(),
          alert.getClientName(),
          alert.getappTypeId(),
          alert.getappTypeName(),
          alert.getInstanceId(),
          alert.getInstanceName(),
          alert.getBackupsetId(),
          alert.getBackupsetName(),
          alert.getSubClientId(),
          alert.getSubClientName(),
          alert.getBrankelId(),
          alert.getBrankelName(),
          alert.getJobId(),
          alert.getWhomId(),
          alert.getSchedPolicyId(),
          alert.getComment(),
          alert.getMsgString(),
          comments}}};
    // One child row per list entry. The position, counted from 0, preserves the list's order,
    // which rows alone do not promise.
    const auto& entries = alert.getEventMsgList();
    for (size_t i = 0; i < entries.size(); ++i)
        statements.push_back(
            {"INSERT INTO EvAlertComments (alertKey, position, eventMessageId, commentMessageId, "
             "argumentType, sequence, text) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
             {key, static_cast<long long>(i), entries[i].m_eventMessageId, entries[i].m_commentMessageId,
              entries[i].m_argumentType, entries[i].m_sequence, entries[i].m_text}});
    // The null transaction sends the parent and its children down the deferred path as one list.
    return write("alert", nullptr, std::move(statements));
}

int EvRecordStore::writeAudit(const EvGuiAudit& audit) {
    std::string key = newRecordKey();
    // The text column holds the operation's catalogue message rendered without arguments; the
    // parameters go into rows of their own below.
    std::vector<DbStatement> statements{
        {"INSERT INTO EvGuiAudits (recordKey, created, operation, userId, entityType, entityId, text) "
         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
         {key, now(), static_cast<unsigned>(audit.operation()), audit.userId(), audit.entityType(),
          static_cast<unsigned>(audit.entityId()),
          MessageCatalogue::render(static_cast<unsigned>(audit.operation()), ArgumentInfo())}}};
    const auto& params = audit.params();
    for (size_t i = 0; i < params.size(); ++i)
        statements.push_back(
            {"INSERT INTO EvGuiAuditParams (auditKey, position, messageId, value1, value2, text1, "
             "text2, text) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
             {key, static_cast<long long>(i), static_cast<unsigned>(params[i].m_container.GetMessageID()),
              params[i].m_value1, params[i].m_value2, params[i].m_text1, params[i].m_text2, params[i].m_text}});
    return write("audit entry", audit.tran(), std::move(statements));
}
