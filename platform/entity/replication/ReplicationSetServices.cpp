// The queries of a replication set that are more than one stored property:
// the snap-engine association, the destination's block-level driver, the
// conflict test of a new pair, and the destination paths of a client.

#include "platform/db/DbSql.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/replication/DataPairConflict.h"
#include "platform/entity/replication/ReplicationPairs.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kPairsOfSetWithSourcePath =
    "SELECT A.id, A.clientId, A.backupSet, R.stringVal FROM APP_Application A "
    "JOIN APP_ScReplicationPair R ON R.pairId = A.id AND R.propType = 10001 AND R.modified = 0 "
    "WHERE A.backupSet = ?1 AND R.stringVal = ?2 COLLATE NOCASE ORDER BY A.id";

// The pairs of every set whose destination is client ?1, with their
// destination paths; ?2 narrows them to one path (compared ignoring case).
std::string pairsOnDestination(bool onePath) {
    return std::string(
               "SELECT A.id, A.backupSet, R.stringVal FROM APP_BackupSetProp B "
               "JOIN APP_Application A ON A.backupSet = B.componentNameId "
               "JOIN APP_ScReplicationPair R ON R.pairId = A.id AND R.propType = 10002 AND R.modified = 0 "
               "WHERE B.attrType = 7 AND B.attrName = 'FLR Destination HostId' AND B.modified = 0 "
               "AND B.attrVal = CAST(?1 AS TEXT) COLLATE BINARY") +
           (onePath ? " AND R.stringVal = ?2 COLLATE NOCASE" : "") + " ORDER BY A.id";
}

template <size_t N>
void copyText(char (&field)[N], const std::string& text) {
    std::snprintf(field, N, "%s", text.c_str());
}

std::string nameOf(const char* sql, unsigned long long id, void* tran) {
    std::vector<DbRow> rows;
    if (dbQuery(static_cast<DBtran*>(tran), sql, {static_cast<long long>(id)}, &rows, nullptr) != 0 || rows.empty())
        return std::string();
    return rows[0][0].asText();
}

// The first visible pair among `rows` (pair id first, then client, set and
// path at the given columns) goes into `record` as a conflict of `kind`.
bool firstVisible(const std::vector<DbRow>& rows, int clientColumn, unsigned long destinationClient, int setColumn,
                  int pathColumn, uint64_t kind, DataPairConflict& record, void* tran) {
    for (const DbRow& row : rows) {
        const unsigned long pairId = static_cast<unsigned long>(row[0].asInt64());
        if (!isVisiblePair(pairId, tran)) continue;
        record.kind = kind;
        record.clientId = clientColumn >= 0 ? static_cast<uint64_t>(row[clientColumn].asInt64()) : destinationClient;
        record.repSetId = static_cast<uint64_t>(row[setColumn].asInt64());
        record.pairId = pairId;
        copyText(record.clientName, nameOf("SELECT name FROM APP_Client WHERE id = ?1", record.clientId, tran));
        copyText(record.repSetName, nameOf("SELECT name FROM APP_BackupSetName WHERE id = ?1", record.repSetId, tran));
        copyText(record.path, row[pathColumn].asText());
        return true;
    }
    return false;
}

}  // namespace

bool isVisiblePair(unsigned long pairId, void* tran) {
    FileReplicationSubClient pair(pairId);
    if (pair.lookup(tran) != 0) return false;
    // A flag never stored is clear.
    bool deleted = false, uninstalled = false, hidden = false, pseudo = false;
    pair.isDeleted(deleted, tran);
    pair.isUninstalled(uninstalled, tran);
    pair.isHidden(hidden, tran);
    pair.getIsPseudoPair(pseudo, tran);
    return !deleted && !uninstalled && !hidden && !pseudo;
}

// Valid while the set names a snap-engine subclient and no deletion of it
// marked the association not valid.
int FileReplicationBackupSet::isDDRSnapEngineAssociationValid(bool& valid, void* tran) {
    int subclientId = 0;
    if (int status = getDDRSnapSubclientId(subclientId, tran)) return status;
    bool marked = true;
    if (int status = EntityAccess::readOr(*this, state_, "DDR Snap Engine Association Valid", marked, true,
                                          EntityAccess::Loader(*this, tran)))
        return status;
    valid = subclientId != 0 && marked;
    return kEntityOk;
}

// The destination client records the block-level driver per instance
// ("TeskalDriverInstalled:<instance>", 1 or 2 once installed).
int FileReplicationBackupSet::isTeskalInstalledOnDestination(bool& installed, void* tran) {
    int destination = 0;
    if (int status = getDestinationHostId(destination, tran)) return status;
    std::vector<DbRow> rows;
    if (long status = dbQuery(static_cast<DBtran*>(tran),
                              "SELECT COUNT(*) FROM APP_ClientProp WHERE componentNameId = ?1 AND modified = 0 AND "
                              "attrName LIKE 'TeskalDriverInstalled:%' AND attrVal NOT IN ('', '0')",
                              {destination}, &rows, &state_.lastError))
        return static_cast<int>(status);
    installed = destination != 0 && rows[0][0].asInt64() > 0;
    return kEntityOk;
}

// A new pair conflicts when a visible pair of the set has its source path
// (first record, kind 1), or a visible pair of any set replicating to the
// same destination client has its destination path (second record, kind 2).
int FileReplicationBackupSet::doesNewPairConflict(bool& conflict, const std::string& sourcePath,
                                                  const std::string& destinationPath, DataPairConflict& sourceConflict,
                                                  DataPairConflict& destinationConflict, void* tran) {
    conflict = false;
    unsigned long setId = 0;
    getBackupSetId(setId);
    int destination = 0;
    if (int status = getDestinationHostId(destination, tran)) return status;
    std::vector<DbRow> sources, destinations;
    if (long status = dbQuery(static_cast<DBtran*>(tran), kPairsOfSetWithSourcePath, {setId, sourcePath}, &sources,
                              &state_.lastError))
        return static_cast<int>(status);
    if (long status = dbQuery(static_cast<DBtran*>(tran), pairsOnDestination(true), {destination, destinationPath},
                              &destinations, &state_.lastError))
        return static_cast<int>(status);
    const bool sourceTaken = !sourcePath.empty() && firstVisible(sources, 1, 0, 2, 3, 1, sourceConflict, tran);
    const bool destinationTaken =
        !destinationPath.empty() &&
        firstVisible(destinations, -1, static_cast<unsigned long>(destination), 1, 2, 2, destinationConflict, tran);
    conflict = sourceTaken || destinationTaken;
    return kEntityOk;
}

int ClientApplicationList::GetAllCDRDestinationPathsByClient(unsigned long clientId, std::list<std::string>& paths,
                                                             void* tran) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(static_cast<DBtran*>(tran), pairsOnDestination(false), {clientId}, &rows, nullptr))
        return static_cast<int>(status);
    paths.clear();
    for (const DbRow& row : rows)
        if (isVisiblePair(static_cast<unsigned long>(row[0].asInt64()), tran)) paths.push_back(row[2].asText());
    return kEntityOk;
}
