#include "platform/entity/agents/AgentTreeListing.h"

#include "Db/Tbl/APP_BackupSetName.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbConnection.h"
#include "platform/entity/rows/AgentTreeRows.h"

#include <algorithm>

namespace {

const unsigned long kServerClient = 2;  // the central server's own client

// The name field of an instance's and of a backup set's record, its NUL included.
constexpr size_t kInstanceNameWidth = sizeof APP_InstanceName_t::name;
constexpr size_t kBackupSetNameWidth = sizeof APP_BackupSetName_t::name;

// The rows of the level's entities, their names kept to `nameWidth`, then
// their current properties of `attributes`, each taken as the entity's
// lookup takes it: the latest row of a name wins.
int readListing(const AgentTreeRows::Level& level, size_t nameWidth, const std::vector<std::string>& attributes,
                std::vector<ListedTreeEntity>& entities, std::string& error) {
    std::vector<ListedTreeEntity> read;
    long status = AgentTreeRows::eachEntity(
        level,
        [&](const DbResult& row) {
            ListedTreeEntity& entity = read.emplace_back();
            entity.id = static_cast<unsigned long>(row.int64At(0));
            const char* name = row.textAt(1);
            entity.name = utf8PrefixWithin(name ? name : "", nameWidth - 1);
            entity.status = static_cast<int>(row.int64At(2));
        },
        &error);
    if (status != 0) return static_cast<int>(status);
    status = AgentTreeRows::eachProperty(
        level, attributes,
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
    return readListing({AgentTreeRows::Level::Instances, clientId, appType, 0}, kInstanceNameWidth, attributes,
                       instances, error);
}

int readBackupSetListing(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                         const std::vector<std::string>& attributes, std::vector<ListedTreeEntity>& backupSets,
                         std::string& error) {
    if (clientId == 0) clientId = kServerClient;
    return readListing({AgentTreeRows::Level::BackupSets, clientId, appType, instanceId}, kBackupSetNameWidth,
                       attributes, backupSets, error);
}
