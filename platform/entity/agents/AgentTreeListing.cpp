#include "platform/entity/agents/AgentTreeListing.h"

#include "Db/Tbl/APP_BackupSetName.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"

#include <algorithm>

namespace {

const unsigned long kServerClient = 2;  // the central server's own client

// Where the entities of one kind live and how their names are kept.
struct TreeTables {
    const char* names;
    const char* properties;
    size_t nameWidth;  // the name field of the row's record, its NUL included
};

const TreeTables kInstances{"APP_InstanceName", "APP_InstanceProp", sizeof APP_InstanceName_t::name};
const TreeTables kBackupSets{"APP_BackupSetName", "APP_BackupSetProp", sizeof APP_BackupSetName_t::name};

// The rows of the entities that `ids` (a subquery over ?1 and the further
// parameters) selects, then their current properties of `attributes` (the
// last parameter), each taken as the entity's lookup takes it: the latest
// row of a name wins.
int readListing(const TreeTables& tables, const std::string& ids, std::vector<DbValue> params,
                const std::vector<std::string>& attributes, std::vector<ListedTreeEntity>& entities,
                std::string& error) {
    std::vector<ListedTreeEntity> read;
    long status = dbEachRow(
        nullptr, std::string("SELECT id, name, status FROM ") + tables.names + " WHERE id IN (" + ids + ") ORDER BY id",
        params,
        [&](const DbResult& row) {
            ListedTreeEntity& entity = read.emplace_back();
            entity.id = static_cast<unsigned long>(row.int64At(0));
            const char* name = row.textAt(1);
            entity.name = utf8PrefixWithin(name ? name : "", tables.nameWidth - 1);
            entity.status = static_cast<int>(row.int64At(2));
        },
        &error);
    if (status != 0) return static_cast<int>(status);
    params.emplace_back(dbTextList(attributes));
    const std::string attributeParam = "?" + std::to_string(params.size());
    status = dbEachRow(
        nullptr,
        std::string("SELECT componentNameId, attrName, attrType, attrVal FROM ") + tables.properties +
            " WHERE componentNameId IN (" + ids + ") AND modified = 0 AND attrName IN (SELECT value FROM json_each(" +
            attributeParam + ")) ORDER BY componentNameId, id",
        params,
        [&](const DbResult& row) {
            const auto id = static_cast<unsigned long>(row.int64At(0));
            auto owner =
                std::lower_bound(read.begin(), read.end(), id,
                                 [](const ListedTreeEntity& entity, unsigned long key) { return entity.id < key; });
            if (owner == read.end() || owner->id != id) return;
            const char* value = row.textAt(3);
            owner->properties.updatePropCache(
                ApplProperty(row.textAt(1), static_cast<int>(row.int64At(2)), value ? value : "", 0));
        },
        &error);
    if (status != 0) return static_cast<int>(status);
    entities.swap(read);
    return 0;
}

}  // namespace

int readInstanceListing(unsigned long clientId, unsigned long appType, const std::vector<std::string>& attributes,
                        std::vector<ListedTreeEntity>& instances, std::string& error) {
    return readListing(kInstances,
                       "SELECT instance FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2 "
                       "AND (subclientStatus & 4) = 0",
                       {static_cast<long long>(clientId), static_cast<long long>(appType)}, attributes, instances,
                       error);
}

int readBackupSetListing(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                         const std::vector<std::string>& attributes, std::vector<ListedTreeEntity>& backupSets,
                         std::string& error) {
    if (clientId == 0) clientId = kServerClient;
    return readListing(
        kBackupSets,
        "SELECT backupSet FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2 "
        "AND instance = ?3 AND (subclientStatus & 4) = 0",
        {static_cast<long long>(clientId), static_cast<long long>(appType), static_cast<long long>(instanceId)},
        attributes, backupSets, error);
}
