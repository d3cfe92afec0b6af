// The older SQL Server agent's restore browse and file lists: the items
// before an end item say what it browses; items after it apply to the next
// one. The browse answers each end item in a reply of its own, the file
// lists answer the whole request in one.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlBrowseRight.h"
#include "agents/sqlserver/SqlClientTimeZone.h"
#include "agents/sqlserver/SqlEntityItem.h"
#include "agents/sqlserver/SqlOlderRestoreSupport.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlOlderRestore.h"
#include "catalogue/items/SqlServer.h"
#include "framework/LegacyFrame.h"
#include "platform/base/AppIdItem.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLBrowse.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "subclient/EditorItems.h"

#include <cstring>
#include <list>
#include <string>

namespace {

// Serves two requests that gather the same items into BrowseItems and act on them at each end
// item. SqlBrowse checks the caller's right when an entity arrives and then lists one level of the
// tree, chosen by the first number of the entity that is 0. SqlFiles works out which databases are
// meant and passes them to lookupSQLFiles(), which writes into the reply open at that moment. The
// gathered items survive an end item, so a later one needs to bring only what differs.
constexpr const char* kBrowseTag = "EvAppMgr::onMsgSQLBrowse";
constexpr const char* kFilesTag = "EvAppMgr::onMsgSQLFiles";
constexpr const char* kLookupTag = "EvAppMgr::lookupSQLFiles";

constexpr auto kBrowse = LegacyFrame<NoRecord>::tagged(kBrowseTag).checksSession();
constexpr auto kFiles = LegacyFrame<NoRecord>::tagged(kFilesTag).replies(ReplyCode::SqlFileList);

// SQL Server's number of the first log file, the one file listed of the
// transaction log's group.
constexpr unsigned long kFirstLogFile = 2;

using sql_older_restore::logError;

// What the items before an end item said.
struct BrowseItems {
    AppIdItem entity{};
    bool haveEntity = false;
    uint32_t browseTime = 0;
    uint32_t copyId = 0;
    // Tells a copy number of 0 that was sent from no copy item at all.
    bool haveCopy = false;

    // Keeps a number item of the browse; false for an item it does not know.
    bool take(ItemId item, const char* value, unsigned int length) {
        // Stays 0 when the value is shorter than four bytes, so a short item sets its field to 0
        // instead of keeping the earlier one.
        uint32_t number = 0;
        if (length >= sizeof number) std::memcpy(&number, value, sizeof number);
        switch (item) {
        case Item::BrowseTime: browseTime = number; return true;
        case Item::SqlCopyPrecedence: copyId = number, haveCopy = true; return true;
        default: return false;
        }
    }
    // The client's time zone, or null when it cannot be read.
    const SIM_TimeZoneInfo_t* timeZone(LegacyCall& call, SIM_TimeZoneInfo_t& zone) const {
        // The result points into the caller's `zone`, so that object has to live as long as the
        // pointer is used.
        return sql_client_time_zone::read(entity.clientId, call.event(), zone) ? &zone : nullptr;
    }
};

class SqlBrowse {
public:
    explicit SqlBrowse(LegacyCall& call) : m_call(call) {}

    long run() {
        unsigned int id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            const ItemId item = static_cast<ItemId>(id);
            if (item == Item::AppIdentity) {
                // The right is checked as soon as the entity arrives, so a refusal ends the walk
                // before any end item can browse it.
                if (!entity(value, length)) return 0;
            } else if (item == Item::End) {
                // Carries the result of browse() out of the reply's callback, so that the walk can
                // stop once the reply is done.
                bool walkOn = true;
                m_call.sendReply(ReplyCode::SqlRestoreBrowse, [&](LegacyItems&) { walkOn = browse(); });
                if (!walkOn) return 0;
            } else if (!m_items.take(item, value, length)) {
                EvDebug::Error(kBrowseTag, "Has received an unprocessed element type [%u-%s]", id,
                               getMessageName(static_cast<int>(id)));
            }
        }
        return 1;
    }

private:
    // False when the caller may not browse the entity: the refusal is answered.
    bool entity(const char* value, unsigned int length) {
        // An item that is too short is logged and skipped; the entity read before it, if there was
        // one, stays in force.
        if (!sql_entity_item::read(kBrowseTag, value, length, m_items.entity)) return true;
        m_items.haveEntity = true;
        std::string refusal;
        if (sql_browse_right::allowed(m_call, m_items.entity, refusal)) return true;
        EvDebug::Error(kBrowseTag, "%s", refusal.c_str());
        m_call.answerStatus(0, refusal);
        return false;
    }

    // One level of the tree; false when the request stops.
    bool browse() {
        if (!m_items.haveEntity) {
            EvDebug::Error(kBrowseTag, "APPID_ITEM is not received");
            return true;
        }
        // Read again for each end item, since a new entity may name another client. A zone that
        // cannot be read is passed on as null.
        m_zone = m_items.timeZone(m_call, m_zoneRead);
        sql_older_restore::removePrunedFiles();
        const AppIdItem& e = m_items.entity;
        // Instance 0 lists the servers; instance 7 with backup set 0 lists its databases; 7 and 30
        // with subclient 0 list the files of database 30. With all three set the reply stays
        // empty. Of the levels, only files() can stop the request.
        if (e.instanceId == 0) {
            servers();
        } else if (e.backupSetId == 0) {
            databases();
        } else if (e.subclientId == 0) {
            return files();
        }
        return true;
    }

    void servers() {
        KZSQLAppTypeBrowse browse;
        const std::list<KZSQLServerBrowse>* servers =
            browse.browse(m_zone, m_items.entity.halvornId, m_items.entity.clientId, m_items.browseTime);
        // Null is a failed lookup and is logged, while an empty list simply gives an empty reply.
        if (!servers) return logError(kBrowseTag, browse.getLastError());
        for (const KZSQLServerBrowse& server : *servers)
            m_call.items().addRecord(Item::InstanceEntry, static_cast<uint32_t>(server.sqlServerId()),
                                     server.serverName());
    }

    void databases() {
        const AppIdItem& e = m_items.entity;
        KZSQLServerBrowse browse;
        // The copy's list is asked for with database 0 and a last argument of false.
        // lookupSQLFiles() makes the same call with one database's number and true, and reads the
        // files from the result.
        if (m_items.haveCopy) {
            const std::list<KZSQLDatabaseForSelectiveCopy>* backups = browse.getDatabaseListForSelectiveCopy(
                e.halvornId, e.instanceId, 0, m_items.browseTime, m_items.copyId, false);
            if (!backups) {
                logError(kBrowseTag, browse.getLastError());
                EvDebug::DebugLvl(kBrowseTag, 7, "No Database backups found on selective copy [%ld]",
                                  static_cast<long>(m_items.copyId));
                return;
            }
            // The list holds each backup on the copy: a database once.
            const KZSQLDatabaseForSelectiveCopy* previous = nullptr;
            for (const KZSQLDatabaseForSelectiveCopy& backup : *backups) {
                // Compares with the entry just before, so databases 4, 4, 9 give 4 and 9. This
                // relies on the backups of one database standing next to each other: 4, 9, 4 would
                // list 4 twice.
                if (!previous || previous->databaseId != backup.databaseId)
                    m_call.items().addRecord(Item::BackupSetEntry, static_cast<uint32_t>(backup.databaseId),
                                             backup.databaseName);
                previous = &backup;
            }
            return;
        }
        std::list<KZSQLDatabaseBrowse> databases;
        if (!browse.getDatabaseList(m_zone, e.instanceId, m_items.browseTime, databases))
            return logError(kBrowseTag, browse.getLastError());
        for (const KZSQLDatabaseBrowse& database : databases)
            m_call.items().addRecord(Item::BackupSetEntry, static_cast<uint32_t>(database.sqlDatabaseId()),
                                     database.databaseName());
    }

    // The files of the database by file group; false when a list failed.
    bool files() {
        const AppIdItem& e = m_items.entity;
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLDatabase database(properties, nullptr);
        // A database that cannot be loaded leaves this reply empty and lets the walk go on, unlike
        // a failed list below, which ends the request.
        if (database.query(e.backupSetId) != 1) {
            logError(kBrowseTag, database.getLastError());
            return true;
        }
        // A system database gets an empty reply with no error line.
        if (database.isSystemDatabase()) return true;
        KZSQLDatabaseBrowse browse;
        // Both settings have to be in place before the groups are asked for.
        browse.setFileLevelBrowse(true);
        browse.sqlAppType().setSql2000AppType();
        std::list<KZSQLFileGroupBrowse>* groups = browse.getFileGroupList(m_zone, e.backupSetId, m_items.browseTime);
        if (!groups) {
            logError(kBrowseTag, browse.getLastError());
            return false;
        }
        for (KZSQLFileGroupBrowse& group : *groups) {
            // Local number 0 marks the transaction log's group. It is left out if the client's
            // version check returns 1; any other result keeps it.
            const bool logGroup = group.localFgId() == 0;
            if (logGroup && isClientVersionLessThan41(e.halvornId, e.clientId, 0) == 1) continue;
            group.sqlAppType().setSql2000AppType();
            // Set on each group before groupFiles() asks for its files: the log's group is browsed
            // without the file level, the others with it.
            group.setFileLevelBrowse(!logGroup);
            if (!groupFiles(group, logGroup)) return false;
        }
        return true;
    }

    bool groupFiles(KZSQLFileGroupBrowse& group, bool firstLogFileOnly) {
        const std::list<KZSQLFileBrowse>* files = group.getFileList(m_zone, group.sqlFileGroupId(), m_items.browseTime);
        if (!files) {
            logError(kBrowseTag, group.getLastError());
            return false;
        }
        const std::list<KZSQLFileBackupSetListEntry>& entries = group.getFileBackupSetList();
        // The two lists are paired by position, and the loop below moves through the entries
        // without testing for their end. With three files and two entries, the third step would
        // read past the list, so unequal counts stop here.
        if (entries.size() != files->size()) {
            EvDebug::Error(kBrowseTag,
                           "Internal Error : Number of backupsets found was not enough to restore the files selected");
            return false;
        }
        auto entry = entries.begin();
        for (const KZSQLFileBrowse& file : *files) {
            // The entry moves on before the log check skips a file, so that the pairs stay
            // aligned. For log files 3 and 2, file 2 gets the second entry; moving on after the
            // check would give it the entry of file 3.
            const KZSQLFileBackupSetListEntry& backupSet = *entry++;
            if (firstLogFileOnly && file.localFileId() != kFirstLogFile) continue;
            LegacyItems& items = m_call.items();
            // The group is repeated for each file, so the items up to the next end item describe
            // one file completely.
            items.addRecord(Item::SqlLayoutFileGroup, static_cast<uint32_t>(group.sqlFileGroupId()),
                            group.fileGroupName());
            items.addRecord(Item::SqlLayoutFile, static_cast<uint32_t>(file.sqlFileId()), file.physicalName());
            items.addText(Item::SqlLayoutLogicalName, file.logicalName());
            items.addInt(Item::SqlFileSize, static_cast<uint32_t>(file.size()));
            items.addInt(Item::SqlFileMaxSize, static_cast<uint32_t>(file.maxSize()));
            items.addInt(Item::SqlFileBackupRecord, static_cast<uint32_t>(backupSet.values[0]));
            items.addInt(Item::SqlFileBackupJob, static_cast<uint32_t>(backupSet.values[1]));
            items.addInt(Item::SqlFileBackupArchiveFile, static_cast<uint32_t>(backupSet.values[2]));
            items.addEnd(0);
        }
        return true;
    }

    LegacyCall& m_call;
    BrowseItems m_items;
    SIM_TimeZoneInfo_t m_zoneRead;
    // Null or the address of m_zoneRead. browse() sets it before it picks a level, and the
    // functions of the levels rely on that.
    const SIM_TimeZoneInfo_t* m_zone = nullptr;
};

class SqlFiles {
public:
    SqlFiles(AgentsSqlserverHandlers& manager, LegacyCall& call) : m_manager(manager), m_call(call) {}

    long run() {
        unsigned int id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            const ItemId item = static_cast<ItemId>(id);
            if (item == Item::AppIdentity) {
                // A short item leaves the earlier entity and its flag untouched.
                if (sql_entity_item::read(kFilesTag, value, length, m_items.entity)) m_items.haveEntity = true;
            } else if (item == Item::End) {
                files();
            } else if (!m_items.take(item, value, length)) {
                EvDebug::Error(kFilesTag, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                               getMessageName(static_cast<int>(id)));
            }
        }
        return 1;
    }

private:
    void files() {
        if (!m_items.haveEntity) {
            EvDebug::Error(kFilesTag, "APPID_ITEM is not received");
            return;
        }
        SIM_TimeZoneInfo_t read;
        // timeZone() returns a pointer to const, which lookupSQLFiles() does not accept, so its
        // result serves as a test and the address of `read` is passed.
        SIM_TimeZoneInfo_t* zone = m_items.timeZone(m_call, read) ? &read : nullptr;
        const AppIdItem& e = m_items.entity;
        // Backup set 0 covers every database of the instance; a backup set with subclient 0 covers
        // that one database. With a subclient number as well, nothing is listed.
        if (e.backupSetId == 0) {
            KZSQLServerBrowse browse;
            std::list<KZSQLDatabaseBrowse> databases;
            if (!browse.getDatabaseList(zone, e.instanceId, m_items.browseTime, databases))
                return logError(kFilesTag, browse.getLastError());
            for (const KZSQLDatabaseBrowse& database : databases)
                lookup(zone, database.sqlDatabaseId(), database.databaseName());
        } else if (e.subclientId == 0) {
            KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
            KZSQLDatabase database(properties, nullptr);
            // The query is needed for the database's name, which goes into each file record.
            if (database.query(e.backupSetId) != 1) return logError(kFilesTag, database.getLastError());
            lookup(zone, e.backupSetId, database.databaseName());
        }
    }

    void lookup(SIM_TimeZoneInfo_t* zone, unsigned long databaseId, const std::string& name) {
        // No copy item is passed as 0, the value that makes lookupSQLFiles() use the plain browse.
        // Its result is not looked at, so one database that fails does not keep the next from
        // being listed.
        m_manager.lookupSQLFiles(zone, m_items.entity.halvornId, m_items.entity.instanceId, databaseId, name,
                                 m_items.browseTime, m_items.haveCopy ? m_items.copyId : 0);
    }

    AgentsSqlserverHandlers& m_manager;
    LegacyCall& m_call;
    BrowseItems m_items;
};

// One file record of the file lists.
void addFile(LegacyItems& items, unsigned long databaseId, const std::string& databaseName, unsigned long fileId,
             const std::string& physicalName, const std::string& logicalName, unsigned long size, unsigned long maxSize,
             unsigned long systemFlags) {
    // Each call writes a complete set that starts with the database and closes with an end item,
    // so files of several databases can follow one another in one reply.
    items.addRecord(Item::BackupSetEntry, static_cast<uint32_t>(databaseId), databaseName);
    items.addRecord(Item::SqlLayoutFile, static_cast<uint32_t>(fileId), physicalName);
    items.addText(Item::SqlLayoutLogicalName, logicalName);
    items.addInt(Item::SqlFileSize, static_cast<uint32_t>(size));
    items.addInt(Item::SqlFileMaxSize, static_cast<uint32_t>(maxSize));
    items.addInt(Item::SqlSystemFlags, static_cast<uint32_t>(systemFlags));
    items.addEnd(0);
}

}  // namespace

long AgentsSqlserverHandlers::onMsgSQLBrowse(MessageInfo* request) {
    if (!request) {
        EvDebug::DebugLvl(kBrowseTag, 7, "Bad Parameter Received.");
        return 0;
    }
    // The SqlBrowse object lives for this one request, so no entity, time or copy carries over
    // from an earlier one.
    return runLegacyFrame(*this, kBrowse, request,
                          [](LegacyCall& call, const NoRecord&) { return SqlBrowse(call).run(); });
}

long AgentsSqlserverHandlers::onMsgSQLFiles(MessageInfo* request) {
    if (!request) {
        EvDebug::DebugLvl(kFilesTag, 7, "Bad Parameter Received.");
        return 0;
    }
    // SqlFiles needs this handler object as well as the call, because lookupSQLFiles() is its
    // member.
    return runLegacyFrame(*this, kFiles, request,
                          [&](LegacyCall& call, const NoRecord&) { return SqlFiles(*this, call).run(); });
}

long AgentsSqlserverHandlers::lookupSQLFiles(SIM_TimeZoneInfo_t* timeZone, unsigned long halvornId,
                                             unsigned long instanceId, unsigned long databaseId,
                                             std::string databaseName, unsigned long browseTime, unsigned long copyId) {
    // The reply is not a parameter: the files go to the innermost call open at this moment.
    // Outside such a call nothing can be written, and the result is 0.
    LegacyCall* call = LegacyCall::innermost();
    if (!call) {
        EvDebug::Error(kLookupTag, "No reply is open for the files of database [%lu]", databaseId);
        return 0;
    }
    LegacyItems& items = call->items();
    // On a copy, the database's number, name and system flags come from each backup in the list,
    // so `databaseName` and `timeZone` are not used here.
    if (copyId != 0) {
        KZSQLServerBrowse browse;
        const std::list<KZSQLDatabaseForSelectiveCopy>* backups =
            browse.getDatabaseListForSelectiveCopy(halvornId, instanceId, databaseId, browseTime, copyId, true);
        if (!backups) {
            logError(kLookupTag, browse.getLastError());
            return 1;
        }
        for (const KZSQLDatabaseForSelectiveCopy& backup : *backups)
            for (const KZSQLFileListForSelectiveCopy& file : backup.files)
                addFile(items, backup.databaseId, backup.databaseName, file.fileId, file.physicalName, file.logicalName,
                        file.size, file.maxSize, backup.systemFlags);
        return 1;
    }
    KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
    KZSQLDatabase database(properties, nullptr);
    // Stays 0 if the database cannot be loaded. That failure is logged and costs only the flags,
    // as the files are still listed.
    unsigned long systemFlags = 0;
    if (database.query(databaseId) == 1)
        systemFlags = database.systemFlags();
    else
        logError(kLookupTag, database.getLastError());
    KZSQLDatabaseBrowse browse;
    std::list<KZSQLFileGroupBrowse>* groups = browse.getFileGroupList(timeZone, databaseId, browseTime);
    if (!groups) {
        logError(kLookupTag, browse.getLastError());
        return 0;
    }
    // Lists the files of all groups, the transaction log's too, whereas SqlBrowse::files() narrows
    // that group down to one file.
    for (KZSQLFileGroupBrowse& group : *groups) {
        const std::list<KZSQLFileBrowse>* files = group.getFileList(timeZone, group.sqlFileGroupId(), browseTime);
        if (!files) {
            logError(kLookupTag, group.getLastError());
            // Ends the lookup at the first group that fails; files of earlier groups are already
            // in the reply and stay there.
            return 0;
        }
        for (const KZSQLFileBrowse& file : *files)
            addFile(items, databaseId, databaseName, file.sqlFileId(), file.physicalName(), file.logicalName(),
                    file.size(), file.maxSize(), systemFlags);
    }
    return 1;
}
