// The older SQL Server agent's restore options: at each end item the
// instance, the database or the file subclient the entity item names is
// looked up; a lookup that fails ends the reply after the items it added.
// The system-flags word lives for the whole request.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlClientTimeZone.h"
#include "agents/sqlserver/SqlEntityItem.h"
#include "agents/sqlserver/SqlOlderRestoreSupport.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlDatabaseLookups.h"
#include "catalogue/items/SqlOlderRestore.h"
#include "catalogue/items/SqlServer.h"
#include "framework/LegacyFrame.h"
#include "platform/base/AppIdItem.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLBrowse.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/KZSQLRestoreLists.h"
#include "platform/sqlagent/KZSQLStepRestoreState.h"
#include "subclient/EditorItems.h"

#include <cstring>
#include <list>
#include <string>

namespace {

// Walks the request's items in order, storing the entity, the browse time and the copy in one
// object per request, and treats an end item as the signal to look something up with what is
// stored so far. The entity's numbers choose among three lookups, which add their items to the
// reply directly. The outcome of a lookup decides whether the walk goes on or stops, and with
// which result. The time zone is read again for each lookup, while the flags can build up over
// several lookups and may be sent after the walk.
constexpr const char* kTag = "EvAppMgr::onMsgGetSQLRestoreOptions";
constexpr auto kRestoreOptions = LegacyFrame<NoRecord>::tagged(kTag).replies(ReplyCode::SqlRestoreOptions);

using sql_older_restore::logError;

// The server states and the 6022 value of each; any other state is 0x8000.
constexpr struct {
    unsigned long state;
    uint32_t code;
} kServerStatusCodes[] = {{1, 0x2000}, {2, 0x4000}, {3, 0x10000}, {4, 0x20000}};
constexpr uint32_t kOtherServerStatus = 0x8000;

// State 3 gives 0x10000; states 0 and 5 match no row and give 0x8000, so the client gets a value
// whatever state is reported.
uint32_t serverStatusCode(unsigned long state) {
    for (const auto& row : kServerStatusCodes)
        if (row.state == state) return row.code;
    return kOtherServerStatus;
}

// The type code of a backup of the restore list by its letter.
uint32_t restoreTypeCode(uint64_t letter) {
    // Case matters: 'D' gives 1 but 'd' gives 8. A backup with an unlisted letter is still sent,
    // with 0xFFFFFFFF as its type.
    switch (letter) {
    case 'D': return 1;
    case 'L': return 2;
    case 'I': return 4;
    case 'd': return 8;
    default: return 0xFFFFFFFF;
    }
}
constexpr uint32_t kStepRestoreTypeCode = 2;
// Step-restore states whose backups of the step list are sent.
bool stepRestoreInProgress(unsigned long state) { return state == 2 || state == 4; }

constexpr unsigned long kFullFormItemCount = 3, kFullFormWithCopyItemCount = 4;

void logText(const KZLastError& error) { EvDebug::DebugLvl(kTag, 7, "%s", error.formatLastErrorMessage().c_str()); }

// Holds the state of one request. What an item stored stays in force for later end items until
// another item of its kind replaces it.
class RestoreOptions {
public:
    explicit RestoreOptions(LegacyCall& call) : m_call(call) {}

    // Returns 0 when a lookup fails, otherwise 1. The entity, browse time and copy must come
    // before the end item that uses them, as the lookup starts right there.
    long run() {
        unsigned int id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            uint32_t number = 0;
            // A value shorter than four bytes leaves number at 0 instead of being read past its
            // end.
            if (length >= sizeof number) std::memcpy(&number, value, sizeof number);
            switch (static_cast<ItemId>(id)) {
            case Item::AppIdentity:
                if (sql_entity_item::read(kTag, value, length, m_entity)) m_haveEntity = true;
                break;
            // A new browse time drops the flags gathered so far; otherwise master's flags from an
            // earlier lookup would keep pick() from taking any others.
            case Item::BrowseTime: m_browseTime = number, m_flags = 0; break;
            case Item::SqlCopyPrecedence: m_copyId = number, m_haveCopy = true; break;
            case Item::End:
                if (Outcome outcome = lookup(); outcome != Outcome::WalkOn) return outcome == Outcome::Answered ? 1 : 0;
                break;
            default:
                EvDebug::Error(kTag, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                               getMessageName(static_cast<int>(id)));
            }
        }
        // Sends the flags that a short-form database lookup has only collected. With three items
        // database() has already sent them, and an instance lookup (backupSetId 0) sends its own.
        if (m_entity.backupSetId != 0 && itemCount() != kFullFormItemCount)
            m_call.items().addInt(Item::SqlSystemFlags, m_flags);
        return 1;
    }

private:
    // What a lookup leaves: the walk goes on, the request is answered, or it failed.
    enum class Outcome { WalkOn, Answered, Failed };

    unsigned long itemCount() const { return m_call.info()->itemCount(); }

    // Chooses by the entity's numbers: backupSetId 12 with subclientId 0 reaches database(), which
    // queries database 12; a nonzero subclientId turns that into endTime(). A missing entity is
    // logged and the walk goes on, so a later end item can still succeed.
    Outcome lookup() {
        if (!m_haveEntity) {
            EvDebug::Error(kTag, "APPID_ITEM is not received");
            return Outcome::WalkOn;
        }
        // Read on each lookup because a new entity item may name another client. If it cannot be
        // read, m_zone is null and clientTime() sends times unconverted.
        m_zone = sql_client_time_zone::read(m_entity.clientId, m_call.event(), m_zoneRead) ? &m_zoneRead : nullptr;
        sql_older_restore::removePrunedFiles();
        if (m_entity.backupSetId == 0) return instance();
        if (m_entity.subclientId != 0) return endTime();
        return database();
    }

    // The instance's server reached with its account: the client's host
    // name and the server's login on the context.
    bool reachServer(KZSQLClassProperties& properties, KZSQLServer& server, std::string& clientName,
                     const char* nameFailure) {
        // The host name and login must be on properties before a caller asks the remote server for
        // its state, so both lookups call this first and fail the request on false. clientName is
        // also an output, which database() needs for its step-state query.
        if (server.query(m_entity.instanceId) != 0) {
            logText(server.getLastError());
            return false;
        }
        KZClient client(m_entity.halvornId, m_entity.clientId);
        if (int rc = client.getName(clientName, nullptr)) {
            // nameFailure is itself the format, so a caller's text must hold one %lu for the
            // client number and then one %s for the error text.
            EvDebug::Error(kTag, nameFailure, static_cast<unsigned long>(m_entity.clientId),
                           client.getErrorString(rc).c_str());
            return false;
        }
        std::string hostName;
        // Success is 1 here, whereas the two calls above report it as 0.
        if (getClientHostname(server.getLastError(), m_entity.halvornId, clientName, hostName) != 1) {
            logText(server.getLastError());
            return false;
        }
        properties.setRemoteSqlHostName(hostName);
        properties.getSQLUserAndPassword().setSqlUser(server.sa());
        properties.getSQLUserAndPassword().setSqlPassword(server.saPassword());
        return true;
    }

    // A failed client query goes on only for a tolerated error, raised as a
    // major event.
    static bool toleratedFailure(const KZLastError& error) {
        logText(error);
        if (!sql_older_restore::tolerated(error.number())) return false;
        KZLastErrorEvent(error).raiseMajor();
        return true;
    }

    // Keeps the flags of master, else msdb, else model.
    void pick(const KZSQLDatabase& database) {
        // The order of the databases does not matter: model, msdb, master in turn end with
        // master's flags, and msdb followed by model keeps msdb's. This relies on systemFlags()
        // carrying the kMaster and kMSDB bits. Other databases change nothing.
        if (m_flags & KZSQLDatabase::kMaster) return;
        if (database.isMaster() || database.isMSDB() || (database.isModel() && !(m_flags & KZSQLDatabase::kMSDB)))
            m_flags = static_cast<uint32_t>(database.systemFlags());
    }

    // Goes on where it can: a database that cannot be queried is skipped, and if the list itself
    // cannot be read the flags item is left out, but the end item is still sent.
    Outcome instance() {
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLServer server(properties, false);
        KZSQLDatabase database(properties, nullptr);
        std::string clientName;
        if (!reachServer(properties, server, clientName, "Failed to get client Name for client [%lu] Error [%s]"))
            return Outcome::Failed;
        KZSQLServerStatusControl status;
        if (server.remoteSqlServerStatus(status) != 1 && !toleratedFailure(server.getLastError()))
            return Outcome::Failed;
        m_call.items().addInt(Item::SqlRestoreState, serverStatusCode(status.status()));
        m_call.items().addText(Item::SqlUndoFilePath, server.undoFilePath());

        std::list<unsigned long> databases;
        KZSQLServerBrowse browse;
        if (databaseNumbers(browse, databases)) {
            m_flags = 0;
            for (unsigned long number : databases) {
                if (database.query(number) != 1) {
                    logError(kTag, database.getLastError());
                    continue;
                }
                pick(database);
            }
            m_call.items().addInt(Item::SqlSystemFlags, m_flags);
        } else {
            logError(kTag, browse.getLastError());
        }
        m_call.items().addInt(Item::SqlRestoreOptionsEnd, 0);
        return Outcome::WalkOn;
    }

    // The instance's databases backed up by the browse time, or those of
    // their backups on the selective copy.
    bool databaseNumbers(KZSQLServerBrowse& browse, std::list<unsigned long>& numbers) {
        // The 0 passed as the database number covers the whole instance; selectiveCopyBackups()
        // passes one database there. A null list is a failure, while an empty one returns true and
        // leads to flags of 0.
        if (m_haveCopy) {
            const std::list<KZSQLDatabaseForSelectiveCopy>* backups = browse.getDatabaseListForSelectiveCopy(
                m_entity.halvornId, m_entity.instanceId, 0, m_browseTime, m_copyId, false);
            if (!backups) return false;
            for (const KZSQLDatabaseForSelectiveCopy& backup : *backups) numbers.push_back(backup.databaseId);
            return true;
        }
        std::list<KZSQLDatabaseBrowse> databases;
        if (!browse.getDatabaseList(m_zone, m_entity.instanceId, m_browseTime, databases)) return false;
        for (const KZSQLDatabaseBrowse& database : databases) numbers.push_back(database.sqlDatabaseId());
        return true;
    }

    // Sends the time found under BrowseTime, the id the request itself uses. Answered then ends
    // the request at once, without a SqlRestoreOptionsEnd item and without flags.
    Outcome endTime() {
        unsigned long endTime = 0;
        if (getEndTimeForFFGPITRestores(KZPI_Focus::getFocus(), m_zone, m_entity.backupSetId, m_browseTime, endTime) !=
            1) {
            EvDebug::DebugLvl(kTag, 7, "Failed to get the ending time for PIT Restore, so browse time will be used");
            return Outcome::Failed;
        }
        m_call.items().addInt(Item::BrowseTime, static_cast<uint32_t>(endTime));
        return Outcome::Answered;
    }

    // The full form sends the flags, the step state and the backups between the undo path and the
    // end item. The short form sends none of these and leaves the merged flags to run().
    Outcome database() {
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLServer server(properties, false);
        std::string clientName;
        if (!reachServer(properties, server, clientName, "Failed to get client Name for client [%lu] ErrorString [%s]"))
            return Outcome::Failed;
        const bool instanceDeleted = server.setDeleteFlag().isDeleted();
        m_call.items().addText(Item::SqlUndoFilePath, server.undoFilePath());
        const unsigned long requestCode = isClientVersionLessThan42(m_entity.halvornId, m_entity.clientId, 0) == 1
                                              ? KZSQLStepRestoreState::kOlderClientRequest
                                              : KZSQLStepRestoreState::kCurrentRequest;
        KZSQLStepRestoreState state(properties, false, requestCode);
        KZSQLDatabase database(properties, nullptr);
        KZSQLDatabaseLSNList backups(properties, false);
        if (database.query(m_entity.backupSetId) != 1) {
            logError(kTag, database.getLastError());
            return Outcome::Failed;
        }
        const bool fullForm =
            itemCount() == kFullFormItemCount || (itemCount() == kFullFormWithCopyItemCount && m_haveCopy);
        if (!fullForm) {
            pick(database);
        } else {
            m_flags = static_cast<uint32_t>(database.systemFlags());
            m_call.items().addInt(Item::SqlSystemFlags, m_flags);
            // State 1 is not one that stepRestoreInProgress() accepts, so no step list is read
            // when the instance is deleted, and hence not asked, or when the query fails with a
            // tolerated error.
            unsigned long stepState = 1;
            if (!instanceDeleted) {
                if (state.query(clientName, m_entity.backupSetId) == 1)
                    stepState = state.databaseState();
                else if (!toleratedFailure(state.getLastError()))
                    return Outcome::Failed;
            }
            m_call.items().addInt(Item::SqlRestoreState, static_cast<uint32_t>(stepState));
            if (!(m_haveCopy ? selectiveCopyBackups() : restoreBackups(backups, stepState))) return Outcome::Failed;
        }
        m_call.items().addInt(Item::SqlRestoreOptionsEnd, 0);
        return Outcome::WalkOn;
    }

    // The database's backups on the selective copy; a list that cannot be
    // read is logged and the lookup goes on.
    bool selectiveCopyBackups() {
        KZSQLServerBrowse browse;
        const std::list<KZSQLDatabaseForSelectiveCopy>* backups = browse.getDatabaseListForSelectiveCopy(
            m_entity.halvornId, m_entity.instanceId, m_entity.backupSetId, m_browseTime, m_copyId, false);
        if (!backups) {
            logError(kTag, browse.getLastError());
            return true;
        }
        for (const KZSQLDatabaseForSelectiveCopy& backup : *backups)
            addBackup(Item::SqlChainBackup, backup.backupNumber, backup.backupType == 'd' ? 8 : 1, backup.backupTime);
        return true;
    }

    // Reuses one list object for two queries, so the first list is sent before the second query
    // runs. State 1 stops after the first list; states 2 and 4 add the step backups under their
    // own item id.
    bool restoreBackups(KZSQLDatabaseLSNList& backups, unsigned long stepState) {
        if (backups.query(m_zone, m_entity.backupSetId, m_browseTime) != 1) {
            logText(backups.getLastError());
            return false;
        }
        for (const KZSQLDBRestoreBackupSetItem_t& backup : backups.getDBRestoreBSList())
            addBackup(Item::SqlChainBackup, backup.backupNumber, restoreTypeCode(backup.type), backup.backupTime);
        if (!stepRestoreInProgress(stepState)) return true;
        if (backups.query(m_entity.backupSetId, stepState) != 1) {
            logText(backups.getLastError());
            return false;
        }
        for (const KZSQLDBRestoreBackupSetItem_t& backup : backups.getDBRestoreStepList())
            addBackup(Item::SqlStepRestoreBackup, backup.backupNumber, kStepRestoreTypeCode, backup.backupTime);
        return true;
    }

    // Packs a backup into 12 bytes, three 32-bit words in host byte order: backup 57 of type 'L'
    // becomes {57, 2, time}. Upper halves are dropped, so number 4294967301 would go out as 5.
    void addBackup(ItemId item, uint64_t number, uint32_t typeCode, uint64_t time) {
        const uint32_t words[3] = {static_cast<uint32_t>(number), typeCode, static_cast<uint32_t>(clientTime(time))};
        m_call.items().addBytes(item, words, sizeof words);
    }

    // A backup time in the client's time zone, when it is known and the
    // time converts.
    uint64_t clientTime(uint64_t time) const {
        if (!m_zone) return time;
        uint64_t converted = 0;
        KZLastError error;
        // A failed conversion is not logged and falls back to the time as stored, so the backup is
        // still sent.
        return recalculateTimeForSQLDatabase(m_entity.backupSetId, time, converted, false, error, m_zone) == 1
                   ? converted
                   : time;
    }

    LegacyCall& m_call;
    AppIdItem m_entity{};
    bool m_haveEntity = false;
    uint32_t m_browseTime = 0;
    uint32_t m_copyId = 0;
    bool m_haveCopy = false;
    uint32_t m_flags = 0;
    SIM_TimeZoneInfo_t m_zoneRead;
    // Null or pointing at m_zoneRead of the same object, so the object must not be copied once a
    // lookup has run: the copy would point into the original.
    const SIM_TimeZoneInfo_t* m_zone = nullptr;
};

}  // namespace

long AgentsSqlserverHandlers::onMsgGetSQLRestoreOptions(MessageInfo* request) {
    if (!request) {
        EvDebug::DebugLvl(kTag, 7, "Bad Parameter Received.");
        return 0;
    }
    return runLegacyFrame(*this, kRestoreOptions, request,
                          [](LegacyCall& call, const NoRecord&) { return RestoreOptions(call).run(); });
}
