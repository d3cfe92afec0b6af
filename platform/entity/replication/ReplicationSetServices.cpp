// The queries of a replication set that are more than one stored property:
// the snap-engine association, the destination's block-level driver, the
// conflict test of a new pair, and the destination paths of a client.

#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/replication/DataPairConflict.h"
#include "platform/entity/replication/ReplicationPairs.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/ReplicationRows.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

template <size_t N>
void copyText(char (&field)[N], const std::string& text) {
    std::snprintf(field, N, "%s", text.c_str());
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
        std::optional<std::string> clientName, setName;
        ClientRows::name(static_cast<unsigned long>(record.clientId), clientName, static_cast<DBtran*>(tran), nullptr);
        ReplicationRows::setName(record.repSetId, setName, static_cast<DBtran*>(tran), nullptr);
        copyText(record.clientName, clientName.value_or(""));
        copyText(record.repSetName, setName.value_or(""));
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
    if (long status =
            ReplicationRows::installedDrivers(destination, rows, static_cast<DBtran*>(tran), &state_.lastError))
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
    DBtran* db = static_cast<DBtran*>(tran);
    if (long status = ReplicationRows::pairsWithSourcePath(setId, sourcePath, sources, db, &state_.lastError))
        return static_cast<int>(status);
    if (long status =
            ReplicationRows::pairsOnDestinationPath(destination, destinationPath, destinations, db, &state_.lastError))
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
    if (long status = ReplicationRows::pairsOnDestination(clientId, rows, static_cast<DBtran*>(tran), nullptr))
        return static_cast<int>(status);
    paths.clear();
    for (const DbRow& row : rows)
        if (isVisiblePair(static_cast<unsigned long>(row[0].asInt64()), tran)) paths.push_back(row[2].asText());
    return kEntityOk;
}
