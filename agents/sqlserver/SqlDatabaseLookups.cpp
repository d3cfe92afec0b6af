// The older SQL Server agent's database lookups: the request's items are
// read one by one, and each end item runs the lookup with what came before
// it. A failing lookup ends the reply after the items it added.

#include "catalogue/items/SqlDatabaseLookups.h"
#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlBrowseRight.h"
#include "agents/sqlserver/SqlEntityItem.h"
#include "agents/sqlserver/SqlOlderRestoreSupport.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "platform/base/AppIdItem.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/KZLastError.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLDatabaseLayout.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/KZSQLStepRestoreState.h"
#include "subclient/EditorItems.h"

#include <strings.h>

#include <cstring>
#include <list>
#include <string>

namespace {

constexpr const char* kStateTag = "EvAppMgr::onMsgGetSQLDatabaseState";
constexpr const char* kSystemTag = "EvAppMgr::onMsgGetSQLSystemDatabases";
constexpr const char* kContentsTag = "EvAppMgr::onMsgGetSQLContents";

// The three frames carry NoRecord because the items are read by walk and not through a record;
// they differ in tag and reply code.
constexpr auto kState = LegacyFrame<NoRecord>::tagged(kStateTag).replies(ReplyCode::SqlDatabaseState);
constexpr auto kSystem = LegacyFrame<NoRecord>::tagged(kSystemTag).replies(ReplyCode::SqlSystemDatabases);
constexpr auto kContents = LegacyFrame<NoRecord>::tagged(kContentsTag).replies(ReplyCode::SqlDatabaseContents);

const char* const kIncomplete = "All information required to process this request is not received";
// Sent to the client as a status text when the live layout could not be compared and stored.
const char* const kUnreachable = "Database unreachable, File and File Group list may not be current";

// Reads the first four bytes in this machine's byte order. A value shorter than that gives 0, and
// memcpy avoids relying on the alignment of the item's data.
uint32_t u32Of(const char* value, unsigned int length) {
    uint32_t number = 0;
    if (length >= sizeof number) std::memcpy(&number, value, sizeof number);
    return number;
}

// Walks the request: `take(item, value, length)` keeps an item it knows
// (false logs it as unprocessed with `format`), `atEnd()` runs at each end
// item and false stops the walk. False when the walk was stopped.
template <class Take, class AtEnd>
bool walk(LegacyCall& call, const char* format, Take&& take, AtEnd&& atEnd) {
    unsigned int id = 0, length = 0;
    for (char* value = call.firstItem(&id, &length); value; value = call.nextItem(&id, &length)) {
        const ItemId item = static_cast<ItemId>(id);
        // End items are handled here and never reach `take`, so an unknown item is logged and
        // passed over while a failed lookup stops the walk.
        if (item == Item::End) {
            if (!atEnd()) return false;
        } else if (!take(item, value, length)) {
            EvDebug::Error(call.tag(), format, id, getMessageName(static_cast<int>(id)));
        }
    }
    // Also reached by a request without items or without an end item; in both cases no lookup has
    // run.
    return true;
}

// `level` picks the log: 0 writes an error, any other value a debug line of that level. `name` is
// to be used only when the result is true.
bool clientName(const char* tag, unsigned long halvornId, unsigned long clientId, std::string& name, int level) {
    KZClient client(halvornId, clientId);
    const int rc = client.getName(name, nullptr);
    if (rc == 0) return true;
    const char* const format = "Failed to get client Name for client [%lu] ErrorString [%s]";
    if (level == 0)
        EvDebug::Error(tag, format, clientId, client.getErrorString(rc).c_str());
    else
        EvDebug::DebugLvl(tag, level, format, clientId, client.getErrorString(rc).c_str());
    return false;
}

void logLastError(const char* tag, const KZLastError& error) {
    EvDebug::DebugLvl(tag, 7, "%s", error.formatLastErrorMessage().c_str());
}

// Gathers the items in members and answers at each end item. The members are not reset after a
// lookup, so a second end item reuses the instance, name and time sent earlier unless newer items
// have replaced them.
class DatabaseState {
public:
    explicit DatabaseState(LegacyCall& call) : m_call(call) {}

    // Gives 1 when the walk reached the end of the request, even if a lookup was skipped for
    // missing items, and 0 when a lookup failed. Answers added before the failure stay in the
    // reply.
    long run() {
        const bool walked = walk(
            m_call, "Has received an unprocessed element type [%d-%s]",
            [&](ItemId item, const char* value, unsigned int length) { return take(item, value, length); },
            [&] { return lookup(); });
        return walked ? 1 : 0;
    }

private:
    bool take(ItemId item, const char* value, unsigned int length) {
        switch (item) {
        case Item::InstanceEntry: m_instanceId = u32Of(value, length), m_haveInstance = true; return true;
        // Optional: no flag records its arrival, and lookup runs with 0 when it was not sent.
        case Item::SqlLookupHalvorn: m_halvornId = u32Of(value, length); return true;
        case Item::SqlDatabaseName:
            // strnlen stops at the first zero byte or at `length`, so a value without a terminator
            // is not read past its end, and "Sales" with its terminator (length 6) is stored as
            // five characters.
            m_databaseName.assign(value, strnlen(value, length)), m_haveName = true;
            return true;
        // Just the arrival is noted. lookup requires it, but the time itself is not kept.
        case Item::BrowseTime: m_haveTime = true; return true;
        default: return false;
        }
    }

    // Goes from instance to client id to client name, since the state query needs the name. False
    // ends the walk; true lets it go on to the next end item.
    bool lookup() {
        // An incomplete set adds nothing to the reply but returns true, so a later end item can
        // still be answered once the rest has arrived.
        if (!m_haveInstance || !m_haveName || !m_haveTime) {
            EvDebug::Error(kStateTag, "%s", kIncomplete);
            return true;
        }
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        unsigned long clientId = 0;
        if (ClientFromInstanceId().getClientId(m_instanceId, clientId, nullptr) != 0) {
            EvDebug::Error(kStateTag, "Failed to get the clientId");
            return false;
        }
        // The read can succeed and still find no client; that case is told apart from a failed
        // read and logged at debug level.
        if (clientId == 0) {
            EvDebug::DebugLvl(kStateTag, 7, "Error : Cannot associate the instance id [%lu] with client", m_instanceId);
            return false;
        }
        KZSQLStepRestoreState state(properties, false, KZSQLStepRestoreState::kCurrentRequest);
        std::string name;
        if (!clientName(kStateTag, m_halvornId, clientId, name, 0)) return false;
        // The value sent when the query fails with a tolerated error; a successful query replaces
        // it with the state it read.
        unsigned long value = 1;
        // Here 1 means success, whereas getClientId above reports success with 0. Mixing up the
        // two conventions would turn failures into answers.
        if (state.query(m_halvornId, name, m_instanceId, m_databaseName) == 1) {
            value = state.databaseState();
        } else {
            logLastError(kStateTag, state.getLastError());
            // An error that is not tolerated ends the reply without a state. A tolerated one
            // raises a major event and still sends the value 1, so the client gets an answer.
            if (!sql_older_restore::tolerated(state.getLastError().number())) return false;
            KZLastErrorEvent(state.getLastError()).raiseMajor();
        }
        m_call.items().addInt(Item::SqlRestoreState, static_cast<uint32_t>(value));
        m_call.items().addEnd(0);
        return true;
    }

    LegacyCall& m_call;
    unsigned long m_instanceId = 0, m_halvornId = 0;
    std::string m_databaseName;
    // Arrival is tracked apart from the values because an instance id of 0 says nothing about it:
    // u32Of also gives 0 for an item that is too short.
    bool m_haveInstance = false, m_haveName = false, m_haveTime = false;
};

// Answers each end item with the system databases of the instance sent last. The result follows
// DatabaseState: 1 for a full walk, 0 for one stopped by a failure.
long systemDatabases(LegacyCall& call) {
    unsigned long instanceId = 0;
    bool haveInstance = false;
    const bool walked = walk(
        call, "Has received an unprocessed element type [%d-%s]",
        [&](ItemId item, const char* value, unsigned int length) {
            if (item != Item::InstanceEntry) return false;
            instanceId = u32Of(value, length), haveInstance = true;
            return true;
        },
        [&] {
            if (!haveInstance) {
                EvDebug::Error(kSystemTag, "%s", kIncomplete);
                return true;
            }
            KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
            KZSQLServer server(properties, false);
            std::list<KZSQLDatabase_t> databases;
            // query reports success with 0 and getSystemDatabases with 1. The second call is not
            // made when the first has failed, and the error is read from `properties`, which the
            // server object was built on.
            if (server.query(instanceId) != 0 || server.getSystemDatabases(databases, instanceId) != 1) {
                logLastError(kSystemTag, properties.getLastError());
                return false;
            }
            // One record per database and a single end item after all of them; an instance without
            // any gives a lone end item.
            for (const KZSQLDatabase_t& database : databases)
                call.items().addRecord(Item::BackupSetEntry, static_cast<uint32_t>(database.databaseId),
                                       database.databaseName);
            call.items().addEnd(0);
            return true;
        });
    return walked ? 1 : 0;
}

// Brings the stored layout of a database up to date with the live one and then lists its files. As
// in DatabaseState, the entity stays in the member after an end item and serves the next one too.
class DatabaseContents {
public:
    explicit DatabaseContents(LegacyCall& call) : m_call(call) {}

    // The result is 0 whether or not the walk was stopped, unlike the other two lookups, so it
    // tells nothing about success. A refusal reaches the client through fail, an unreachable
    // database through a Status record.
    long run() {
        walk(
            m_call, "Has received an unprocessed element type [%u-%s]",
            [&](ItemId item, const char* value, unsigned int length) {
                if (item != Item::AppIdentity) return false;
                // An entity that cannot be read still counts as a known item, so walk does not log
                // it as unprocessed. The flag is left as it was, and without an earlier entity the
                // next end item reports it as missing.
                if (sql_entity_item::read(kContentsTag, value, length, m_entity)) m_haveEntity = true;
                return true;
            },
            [&] { return lookup(); });
        return 0;
    }

private:
    // The stored layout changes here: the caller needs the browse right on
    // the database, as for its restore browse.
    bool allowed() {
        std::string refusal;
        if (sql_browse_right::allowed(m_call, m_entity, refusal)) return true;
        EvDebug::Error(kContentsTag, "%s", refusal.c_str());
        m_call.fail(refusal);
        return false;
    }

    // The order matters: the right is checked before anything is read or changed, the client and
    // server names are needed by the comparison, and the layout is read last so that it includes
    // what the comparison stored.
    bool lookup() {
        if (!m_haveEntity) {
            EvDebug::Error(kContentsTag, "APPID_ITEM is not received");
            return true;
        }
        // Without a backup set there is no database to look up; the end item is passed over and
        // the walk goes on.
        if (m_entity.backupSetId == 0) return true;
        if (!allowed()) return false;
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLDatabase database(properties, nullptr);
        KZSQLServer server(properties, false);
        // 1 is success for the database query, 0 for the server query below.
        if (database.query(m_entity.backupSetId) != 1) {
            logLastError(kContentsTag, database.getLastError());
            return false;
        }
        if (server.query(m_entity.instanceId) != 0) {
            logLastError(kContentsTag, properties.getLastError());
            return false;
        }
        std::string name;
        if (!clientName(kContentsTag, m_entity.halvornId, m_entity.clientId, name, 7)) return false;
        // Any failure in there, be it the start, the comparison or the commit, gives the client
        // the same status text and no file list. Returning true lets the walk continue.
        if (!compareAndUpdate(database, name, server.sqlServerName())) {
            m_call.items().addRecord(Item::Status, 0, kUnreachable);
            return true;
        }
        KZSQLDatabaseLayout layout;
        if (database.getDatabaseLayout(m_entity.backupSetId, layout) != 1) {
            logLastError(kContentsTag, database.getLastError());
            return false;
        }
        addFiles(layout);
        return true;
    }

    // The live layout stored in a transaction of its own: whole or not at all.
    bool compareAndUpdate(KZSQLDatabase& database, const std::string& clientName, const std::string& serverName) {
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        if (tran.start() != 0) {
            EvDebug::DebugLvl(kContentsTag, 7, "%s", tran.errorText().c_str());
            return false;
        }
        // Everything but 1 is a failure, and the rollback drops what the comparison may have
        // written before it.
        if (database.CompareAndUpdate(clientName, serverName, m_entity.instanceId, m_entity.backupSetId) != 1) {
            logLastError(kContentsTag, database.getLastError());
            tran.rollback();
            return false;
        }
        if (tran.commit() != 0) {
            EvDebug::DebugLvl(kContentsTag, 7, "%s", tran.errorText().c_str());
            return false;
        }
        return true;
    }

    // Sends a full set for each file: group, file, logical name, end item. The group is repeated,
    // so a group with three files appears in three sets, and a group without files does not
    // appear.
    void addFiles(const KZSQLDatabaseLayout& layout) {
        for (const KZSQLDatabaseFileGroup& group : layout.fileGroupList()) {
            // The log files' group is left out, whatever the case of its name.
            if (strcasecmp(group.fileGroupName().c_str(), "DatabaseLogs") == 0) continue;
            for (const KZSQLDatabaseFile& file : group.fileList()) {
                // The mark on a group removes all its files, even those not marked themselves.
                if (file.layoutFlags().isClientRemoved() || group.layoutFlags().isClientRemoved()) continue;
                m_call.items().addRecord(Item::SqlLayoutFileGroup, static_cast<uint32_t>(group.sqlFileGroupId()),
                                         group.fileGroupName());
                m_call.items().addRecord(Item::SqlLayoutFile, static_cast<uint32_t>(file.sqlFileId()),
                                         file.physicalName());
                m_call.items().addText(Item::SqlLayoutLogicalName, file.logicalName());
                m_call.items().addEnd(0);
            }
        }
    }

    LegacyCall& m_call;
    AppIdItem m_entity;
    bool m_haveEntity = false;
};

// Turns away a null request before a frame is opened, so that case returns 0 with a debug line
// alone. Otherwise the worker's result is the lookup's result.
template <class Worker>
long runLookup(AgentsSqlserverHandlers& manager, const LegacyFrame<NoRecord>& frame, MessageInfo* request,
               Worker&& worker) {
    if (!request) {
        EvDebug::DebugLvl(frame.tag, 7, "Bad Parameter Received.");
        return 0;
    }
    return runLegacyFrame(manager, frame, request, [&](LegacyCall& call, const NoRecord&) { return worker(call); });
}

}  // namespace

// A new worker is made for each request, so items gathered for one request cannot leak into
// another.
long AgentsSqlserverHandlers::onMsgGetSQLDatabaseState(MessageInfo* request) {
    return runLookup(*this, kState, request, [](LegacyCall& call) { return DatabaseState(call).run(); });
}

long AgentsSqlserverHandlers::onMsgGetSQLSystemDatabases(MessageInfo* request) {
    return runLookup(*this, kSystem, request, systemDatabases);
}

long AgentsSqlserverHandlers::onMsgGetSQLDatabaseContents(MessageInfo* request) {
    return runLookup(*this, kContents, request, [](LegacyCall& call) { return DatabaseContents(call).run(); });
}
