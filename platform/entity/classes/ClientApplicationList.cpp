#include "platform/entity/classes/ClientApplicationList.h"

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_BackupSetName.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "Db/Tbl/APP_JOVName.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/WorkflowRows.h"

#include <map>
#include <set>
#include <vector>

namespace {

const int kNoRow = 100;
const int kDeletedSubclient = 4;
const unsigned long kDefaultBackupSet = 8;
const unsigned long kServerClient = 2;  // the central server's own client

// Reads every row that `table` selects, handing each record to `take`.
template <class Table, class Take>
int eachRow(Table& table, Take take) {
    int count = 0, status;
    while ((status = getNextRow(&table, &count, -1, 0)) == 0) take(*table.getDataPtr());
    return status == kNoRow ? 0 : status;
}

// The name rows of `ids` (their name and status), ascending by id, read in
// one statement.
template <class Table>
int readNames(const std::map<unsigned long, int>& ids, std::list<unsigned long>& outIds, std::list<std::string>& names,
              std::list<unsigned long>* flags, void* tran) {
    std::vector<unsigned long> keys;
    for (const auto& entry : ids) keys.push_back(entry.first);
    std::map<unsigned long, std::pair<std::string, unsigned long>> found;
    if (!ids.empty()) {
        Table table(static_cast<DBtran*>(tran));
        table.setWhere("id IN (SELECT value FROM json_each('%s'))", dbIdList(keys));
        if (int status = eachRow(table, [&](const auto& row) {
                found[static_cast<unsigned long>(row.id)] = {row.name, static_cast<unsigned long>(row.status)};
            }))
            return status;
    }
    outIds.clear();
    names.clear();
    if (flags) flags->clear();
    for (const auto& [id, row] : found) {
        outIds.push_back(id);
        names.push_back(row.first);
        if (flags) flags->push_back(row.second);
    }
    return 0;
}

// The distinct values of one column over the live subclients that `where` selects.
template <class... A>
int subclientColumn(int APP_Application_t::*column, std::map<unsigned long, int>& values, void* tran, const char* where,
                    const A&... args) {
    APP_Application rows(static_cast<DBtran*>(tran));
    rows.setWhere(where, args...);
    return eachRow(rows, [&](const APP_Application_t& row) {
        if (!(row.subclientStatus & kDeletedSubclient))
            values[static_cast<unsigned long>(row.*column)] = row.subclientStatus;
    });
}

}  // namespace

int ClientApplicationList::getApplicationTypes(unsigned long clientId, std::list<unsigned long>& types, void* tran) {
    APP_JOVName agents(static_cast<DBtran*>(tran));
    agents.setWhere("clientId = %lu", clientId);
    std::map<unsigned long, int> found;
    int status = eachRow(agents, [&](const APP_JOVName_t& row) { found[static_cast<unsigned long>(row.appTypeId)]; });
    if (status != 0) return status;
    types.clear();
    for (const auto& entry : found) types.push_back(entry.first);
    return 0;
}

int ClientApplicationList::getApplicationTypes(std::list<unsigned long>& types, std::list<std::string>& names,
                                               unsigned long clientId, void* tran, int) {
    std::vector<DbRow> rows;
    if (long rc = ClientRows::agentsNamed(clientId, rows, static_cast<DBtran*>(tran), nullptr))
        return static_cast<int>(rc);
    types.clear();
    names.clear();
    for (const DbRow& row : rows) {
        types.push_back(static_cast<unsigned long>(row[0].asInt64()));
        names.push_back(row[1].asText());
    }
    return 0;
}

int ClientApplicationList::getClientListByAppType(std::list<unsigned long>& ids, std::list<std::string>& names,
                                                  unsigned long, unsigned long appType, void* tran) {
    std::vector<DbRow> rows;
    if (long rc = ClientRows::clientsWithAgent(appType, rows, static_cast<DBtran*>(tran), nullptr))
        return static_cast<int>(rc);
    ids.clear();
    names.clear();
    for (const DbRow& row : rows) {
        ids.push_back(static_cast<unsigned long>(row[0].asInt64()));
        names.push_back(row[1].asText());
    }
    return 0;
}

bool ClientApplicationList::isAppTypeInstalled(unsigned long clientId, unsigned long appType, void* tran) {
    APP_JOVName agents(static_cast<DBtran*>(tran));
    agents.setWhere("clientId = %lu AND appTypeId = %lu", clientId, appType);
    const int status = getOneRow(&agents, false, -1, 0);
    return status == 0 || status == 1004;
}

int ClientApplicationList::getInstanceList(unsigned long clientId, unsigned long appType, std::list<unsigned long>& ids,
                                           std::list<std::string>& names, void* tran, int) {
    std::map<unsigned long, int> instances;
    int status = subclientColumn(&APP_Application_t::instance, instances, tran, "clientId = %lu AND appTypeId = %lu",
                                 clientId, appType);
    return status != 0 ? status : readNames<APP_InstanceName>(instances, ids, names, nullptr, tran);
}

int ClientApplicationList::getInstanceList(std::list<unsigned long>& ids, std::list<std::string>& names, unsigned long,
                                           unsigned long clientId, unsigned long appType, void* tran, int includeAll) {
    return getInstanceList(clientId, appType, ids, names, tran, includeAll);
}

int ClientApplicationList::getBackupSetList(std::list<unsigned long>& ids, std::list<std::string>& names,
                                            std::list<unsigned long>& flags, unsigned long clientId,
                                            unsigned long appType, unsigned long instanceId, void* tran, int) {
    // Client 0 names the central server's client, which keeps the subclient policies.
    if (clientId == 0) clientId = kServerClient;
    std::map<unsigned long, int> backupSets;
    int status =
        subclientColumn(&APP_Application_t::backupSet, backupSets, tran,
                        "clientId = %lu AND appTypeId = %lu AND instance = %lu", clientId, appType, instanceId);
    return status != 0 ? status : readNames<APP_BackupSetName>(backupSets, ids, names, &flags, tran);
}

namespace {

// The subclients that `where` selects, ascending by id; deleted ones only with `includeDeleted`.
template <class... A>
int subclientsWhere(std::list<unsigned long>& ids, std::list<std::string>& names, bool includeDeleted, void* tran,
                    const char* where, const A&... args) {
    APP_Application rows(static_cast<DBtran*>(tran));
    rows.setWhere(where, args...);
    std::map<unsigned long, std::string> found;
    int status = eachRow(rows, [&](const APP_Application_t& row) {
        if (includeDeleted || !(row.subclientStatus & kDeletedSubclient))
            found[static_cast<unsigned long>(row.id)] = row.subclientName;
    });
    if (status != 0) return status;
    ids.clear();
    names.clear();
    for (const auto& entry : found) {
        ids.push_back(entry.first);
        names.push_back(entry.second);
    }
    return 0;
}

}  // namespace

int ClientApplicationList::getSubclientList(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                            unsigned long backupSetId, std::list<unsigned long>& ids,
                                            std::list<std::string>& names, void* tran) {
    return subclientsWhere(ids, names, false, tran,
                           "clientId = %lu AND appTypeId = %lu AND instance = %lu AND backupSet = %lu", clientId,
                           appType, instanceId, backupSetId);
}

int ClientApplicationList::getSubclientList(std::list<unsigned long>& ids, std::list<std::string>& names,
                                            unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                            void*, void* tran, int) {
    if (instanceId == 0)
        return subclientsWhere(ids, names, false, tran, "clientId = %lu AND appTypeId = %lu", clientId, appType);
    return subclientsWhere(ids, names, false, tran, "clientId = %lu AND appTypeId = %lu AND instance = %lu", clientId,
                           appType, instanceId);
}

int ClientApplicationList::getCommandLineSubclients(unsigned long appType, unsigned long backupSetId,
                                                    std::set<unsigned long>& ids, void* tran) {
    std::string error;
    return static_cast<int>(ApplicationRows::eachCommandLineSubclient(
        backupSetId, appType, [&](const DbResult& row) { ids.insert(static_cast<unsigned long>(row.int64At(0))); },
        static_cast<DBtran*>(tran), &error));
}

int ClientApplicationList::getSubclientList(std::list<unsigned long>& ids, std::list<std::string>& names,
                                            unsigned long appType, unsigned long backupSetId, void* tran, int flags) {
    int status = subclientsWhere(ids, names, (flags & kListDeleted) != 0, tran, "appTypeId = %lu AND backupSet = %lu",
                                 appType, backupSetId);
    if (status != 0 || (flags & kListCommandLine)) return status;
    // Command-line subclients only when asked for.
    std::set<unsigned long> commandLine;
    if (int rc = getCommandLineSubclients(appType, backupSetId, commandLine, tran)) return rc;
    auto name = names.begin();
    for (auto id = ids.begin(); id != ids.end();) {
        if (commandLine.count(*id)) {
            id = ids.erase(id);
            name = names.erase(name);
        } else {
            ++id;
            ++name;
        }
    }
    return 0;
}

int ClientApplicationList::getSubclientList(std::list<unsigned long>& ids, std::list<std::string>& names,
                                            std::list<bool>& defaults, unsigned long appType, unsigned long backupSetId,
                                            void* tran, int) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = ApplicationRows::liveSubclients(appType, backupSetId, kDeletedSubclient, rows,
                                                  static_cast<DBtran*>(tran), &error))
        return static_cast<int>(rc);
    ids.clear();
    names.clear();
    defaults.clear();
    for (const DbRow& row : rows) {
        ids.push_back(static_cast<unsigned long>(row[0].asInt64()));
        names.push_back(row[1].asText());
        defaults.push_back((row[2].asInt64() & kDefaultBackupSet) != 0);
    }
    return 0;
}

int ClientApplicationList::getDefaultBackupSet(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                               unsigned long& backupSetId, std::string& name, void* tran) {
    std::list<unsigned long> ids, flags;
    std::list<std::string> names;
    if (int status = getBackupSetList(ids, names, flags, clientId, appType, instanceId, tran)) return status;
    auto id = ids.begin();
    auto text = names.begin();
    for (auto flag = flags.begin(); flag != flags.end(); ++flag, ++id, ++text)
        if (*flag & kDefaultBackupSet) {
            backupSetId = *id;
            name = *text;
            return 0;
        }
    return kEntityNotFound;
}

int ClientApplicationList::getSnapshotWorkflowList(unsigned long clientId, std::list<unsigned long>& workflowIds,
                                                   void* tran) {
    std::string error;
    return static_cast<int>(WorkflowRows::ofClient(clientId, workflowIds, static_cast<DBtran*>(tran), error));
}

int ClientApplicationList::getPostgresFSBackupsetId(unsigned long clientId, unsigned long appType,
                                                    unsigned long instanceId, unsigned long* backupSetId, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = ApplicationRows::fileSystemBackupSet({clientId, appType, instanceId, 0, 0}, kDeletedSubclient, rows,
                                                       static_cast<DBtran*>(tran), &error))
        return static_cast<int>(rc);
    if (rows.empty() || rows[0][0].isNull()) return kEntityNotFound;
    *backupSetId = static_cast<unsigned long>(rows[0][0].asInt64());
    return 0;
}

namespace {

// The default subclient of a default backup set, of one instance when
// `instanceId` is not 0.
int findDefaultSubclient(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                         unsigned long& subclientId, void* tran) {
    constexpr int kDefault = 8;
    APP_Application rows(static_cast<DBtran*>(tran));
    rows.setWhere(
        "clientId = %lu AND appTypeId = %lu AND (%lu = 0 OR instance = %lu) AND (subclientStatus & %d) = %d "
        "AND (subclientStatus & %d) = 0 AND backupSet IN (SELECT id FROM APP_BackupSetName WHERE (status & %d) = %d)",
        clientId, appType, instanceId, instanceId, kDefault, kDefault, kDeletedSubclient, kDefault, kDefault);
    rows.setOrderBy("id");
    int status = getOneRow(&rows, false, -1, 0);
    if (status == 0 || status == 1004) {
        subclientId = static_cast<unsigned long>(rows.getDataPtr()->id);
        return 0;
    }
    return status == kNoRow ? kEntityNotFound : status;
}

}  // namespace

int ClientApplicationList::getDefaultSubclient(unsigned long clientId, unsigned long appType,
                                               unsigned long& subclientId, void* tran) {
    return findDefaultSubclient(clientId, appType, 0, subclientId, tran);
}

int ClientApplicationList::getDefaultSubclient(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                               unsigned long* subclientId, void* tran) {
    return findDefaultSubclient(clientId, appType, instanceId, *subclientId, tran);
}

int ClientApplicationList::getIndexingSubclient(unsigned long clientId, unsigned long appType,
                                                unsigned long& subclientId, int, void* tran) {
    APP_Application rows(static_cast<DBtran*>(tran));
    rows.setWhere("clientId = %lu AND appTypeId = %lu AND subclientName = '%s' AND (subclientStatus & %d) = 0",
                  clientId, appType, IndexingSubclientName, kDeletedSubclient);
    rows.setOrderBy("id");
    int status = getOneRow(&rows, false, -1, 0);
    if (status == 0 || status == 1004) {
        subclientId = static_cast<unsigned long>(rows.getDataPtr()->id);
        return 0;
    }
    return status == kNoRow ? kNoIndexingSubclient : status;
}

int ClientApplicationList::getApplications(std::list<std::string>& applications, unsigned long halvornId,
                                           unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                           unsigned long backupSetId, void* tran, bool) {
    APP_Application rows(static_cast<DBtran*>(tran));
    rows.setWhere(
        "clientId = %lu AND (%lu = 0 OR appTypeId = %lu) AND (%lu = 0 OR instance = %lu) AND "
        "(%lu = 0 OR backupSet = %lu)",
        clientId, appType, appType, instanceId, instanceId, backupSetId, backupSetId);
    rows.setOrderBy("id");
    std::list<std::string> found;
    int status = eachRow(rows, [&](const APP_Application_t& row) {
        found.push_back(std::to_string(halvornId) + ":" + std::to_string(row.clientId) + ":" +
                        std::to_string(row.appTypeId) + ":" + std::to_string(row.instance) + ":" +
                        std::to_string(row.backupSet) + ":" + std::to_string(row.id));
    });
    if (status == 0) applications.swap(found);
    return status;
}
