#include "platform/entity/replication/ReplicationSetRows.h"

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_BackupSetProp.h"
#include "Db/Tbl/APP_EntityContent.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbIdList.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/entity/rows/ReplicationRows.h"

#include <type_traits>
#include <vector>

namespace ReplicationSetRows {

namespace {

constexpr int kNoRow = 100;

// Every row that `table` selects, read where the cursor holds it, handed
// to `take`; 0 or the table's status with its text in `error`.
template <class Table, class Take>
long eachRow(Table& table, Take take, std::string* error) {
    const DbResult* row = nullptr;
    int status;
    while ((status = getNextResult(&table, &row)) == 0) take(*row);
    if (status == kNoRow) return 0;
    if (error) *error = table.getErrorStr(status);
    return status;
}

// Column `column` of a row as its record's 32-bit field keeps it.
int intAt(const DbResult& row, int column) { return static_cast<int>(row.int64At(column)); }

// A property row of APP_BackupSetProp or APP_SubClientProp (one column
// list): its owner, and its property as its record keeps it (the name
// within its field, between two characters).
enum PropertyColumn { kOwner = 1, kName, kType, kValue };
template <class Record>
ApplProperty propertyOf(const DbResult& row) {
    const char* name = row.textAt(kName);
    const char* value = row.textAt(kValue);
    return ApplProperty(std::string(utf8PrefixWithin(name ? name : "", std::extent_v<decltype(Record::attrName)> - 1)),
                        intAt(row, kType), value ? value : "", 0);
}

// The current property rows of every listed set, as the record a lookup
// reads them with holds them.
long readProperties(const std::string& list, std::map<unsigned long, ListedReplicationSet>& sets, std::string* error) {
    APP_BackupSetProp rows(nullptr);
    rows.setWhere("componentNameId IN (SELECT value FROM json_each('%s')) AND modified = 0", list);
    return eachRow(
        rows,
        [&](const DbResult& row) {
            const auto set = sets.find(static_cast<unsigned long>(intAt(row, kOwner)));
            if (set != sets.end()) set->second.properties.push_back(propertyOf<APP_BackupSetProp_t>(row));
        },
        error);
}

// The default subclients' rows, current properties and content, as a
// subclient's lookup and content read them.
long readDefaults(std::map<unsigned long, ListedReplicationSet>& sets, std::string* error) {
    std::map<unsigned long, ListedSubclient*> defaults;
    for (auto& [id, set] : sets)
        if (set.defaultSubclient != 0) defaults[set.defaultSubclient] = &set.defaults;
    if (defaults.empty()) return 0;
    std::vector<unsigned long> ids;
    for (const auto& entry : defaults) ids.push_back(entry.first);
    const std::string list = dbIdList(ids);
    const auto of = [&](long long id) {
        const auto found = defaults.find(static_cast<unsigned long>(id));
        return found == defaults.end() ? nullptr : found->second;
    };
    // APP_Application's columns by position: id, clientId, ..., subclientName, subclientStatus.
    enum { kId = 0, kClient = 1, kSubclientName = 10, kSubclientStatus = 11 };
    APP_Application rows(nullptr);
    rows.setWhere("id IN (SELECT value FROM json_each('%s'))", list);
    if (long status = eachRow(
            rows,
            [&](const DbResult& row) {
                const int id = intAt(row, kId);
                if (ListedSubclient* subclient = of(id)) {
                    const char* name = row.textAt(kSubclientName);
                    subclient->identity.subclientId = static_cast<unsigned long>(id);
                    subclient->identity.subclientName = utf8PrefixWithin(
                        name ? name : "", std::extent_v<decltype(APP_Application_t::subclientName)> - 1);
                    subclient->identity.clientId = static_cast<unsigned long>(intAt(row, kClient));
                    subclient->status = intAt(row, kSubclientStatus);
                }
            },
            error))
        return status;
    APP_SubClientProp properties(nullptr);
    properties.setWhere("componentNameId IN (SELECT value FROM json_each('%s')) AND modified = 0", list);
    if (long status = eachRow(
            properties,
            [&](const DbResult& row) {
                if (ListedSubclient* subclient = of(intAt(row, kOwner)))
                    subclient->properties.push_back(propertyOf<APP_SubClientProp_t>(row));
            },
            error))
        return status;
    APP_EntityContent content(nullptr);
    content.setWhere("ownerKind = %d AND ownerId IN (SELECT value FROM json_each('%s'))",
                     static_cast<int>(EntityKind::Subclient), list);
    // APP_EntityContent's columns by position: id, ownerKind, ownerId, contentKind, contentType, path.
    enum { kOwnerId = 2, kContentKind, kContentType, kPath };
    return eachRow(
        content,
        [&](const DbResult& row) {
            if (ListedSubclient* subclient = of(intAt(row, kOwnerId))) {
                const char* path = row.textAt(kPath);
                subclient->content[{intAt(row, kContentKind), static_cast<unsigned int>(intAt(row, kContentType))}]
                    .addToContent(path ? path : "");
            }
        },
        error);
}

}  // namespace

long listedSets(const std::list<unsigned long>& ids, std::map<unsigned long, ListedReplicationSet>& sets,
                std::string* error) {
    sets.clear();
    if (ids.empty()) return 0;
    const std::string list = dbIdList(std::vector<unsigned long>(ids.begin(), ids.end()));
    std::vector<DbRow> found;
    if (long status = ReplicationRows::setHeads(list, found, error)) return status;
    for (const DbRow& row : found) {
        ListedReplicationSet& set = sets[static_cast<unsigned long>(row[0].asInt64())];
        set.found = row[1].asInt64() != 0;
        set.name = row[2].asText();
        set.status = static_cast<int>(row[3].asInt64());
        set.modified = static_cast<long>(row[4].asInt64());
        set.clientId = static_cast<unsigned long>(static_cast<int>(row[5].asInt64()));
        set.defaultSubclient = row[6].isNull() ? 0 : static_cast<unsigned long>(row[6].asInt64());
    }
    long status = readProperties(list, sets, error);
    if (status == 0) status = readDefaults(sets, error);
    if (status != 0) sets.clear();
    return status;
}

}  // namespace ReplicationSetRows

// A set read as of another time than now, or not found, is looked up alone.
int FileReplicationBackupSet::lookupListed(const ListedReplicationSet& listed) {
    if (!listed.found || state_.refTime != 0) return lookup(nullptr);
    if (!state_.nameStaged) state_.name = listed.name;
    state_.status = listed.status;
    state_.clientId = listed.clientId;
    state_.componentId = state_.id;
    for (const ApplProperty& property : listed.properties)
        if (!state_.staged.count(property.getName())) updatePropCache(property);
    state_.lookedUp = state_.found = true;
    return kEntityOk;
}
