#include "platform/entity/SubclientListing.h"

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_BackupSetName.h"
#include "Db/Tbl/APP_EntityContent.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStore.h"
#include "platform/entity/TableRows.h"

namespace {

// The listed subclients, as a subquery of their ids.
constexpr const char* kListed =
    "(SELECT id FROM APP_Application WHERE appTypeId = %lu AND backupSet = %lu AND (%lu = 0 OR id = %lu))";

// A text as a record field of `size` bytes keeps it.
std::string fieldText(const char* text, size_t size) {
    std::vector<char> field(size);
    return kzstrcpy(field.data(), text, size);
}

// The listed subclient a row of `id` belongs to; null for one listed after the rows were read.
ListedSubclient* listedOf(std::map<unsigned long, ListedSubclient>& listing, long long id) {
    auto listed = listing.find(static_cast<unsigned long>(id));
    return listed == listing.end() ? nullptr : &listed->second;
}

int readRows(unsigned long halvornId, unsigned long appType, unsigned long backupSetId, unsigned long subclientId,
             long long refTime, std::map<unsigned long, ListedSubclient>& listing, std::string& error) {
    // Each row with the names of its instance and backup set, cut to their columns.
    long status = dbEachRow(
        nullptr,
        "SELECT A.id, A.clientId, A.appTypeId, A.instance, A.backupSet, A.dataArchGrpID, A.logArchGrpID, "
        "A.subclientName, A.subclientStatus, (SELECT name FROM APP_InstanceName WHERE id = A.instance), "
        "(SELECT name FROM APP_BackupSetName WHERE id = A.backupSet) FROM APP_Application A "
        "WHERE A.appTypeId = ?1 AND A.backupSet = ?2 AND (?3 = 0 OR A.id = ?3)",
        {static_cast<long long>(appType), static_cast<long long>(backupSetId), static_cast<long long>(subclientId)},
        [&](const DbResult& row) {
            ListedSubclient& listed = listing[static_cast<unsigned long>(row.int64At(0))];
            AppIdInfo& identity = listed.identity;
            identity.halvornId = halvornId;
            identity.subclientId = static_cast<unsigned long long>(row.int64At(0));
            identity.clientId = static_cast<unsigned long long>(row.int64At(1));
            identity.appTypeId = static_cast<unsigned long long>(row.int64At(2));
            identity.instanceId = static_cast<unsigned long long>(row.int64At(3));
            identity.backupSetId = static_cast<unsigned long long>(row.int64At(4));
            identity.dataStoragePolicyId = static_cast<unsigned long long>(row.int64At(5));
            identity.indexStoragePolicyId = static_cast<unsigned long long>(row.int64At(6));
            const char* name = row.textAt(7);
            identity.subclientName = fieldText(name ? name : "", sizeof APP_Application_t::subclientName);
            if (const char* instance = row.textAt(9))
                identity.instanceName = fieldText(instance, sizeof APP_InstanceName_t::name);
            if (const char* set = row.textAt(10))
                identity.backupSetName = fieldText(set, sizeof APP_BackupSetName_t::name);
            listed.status = static_cast<int>(row.int64At(8));
            listed.refTime = refTime;
        },
        &error);
    return static_cast<int>(status);
}

// The property rows as of `refTime`, in the order of a subclient's own lookup: by id.
int readProperties(unsigned long appType, unsigned long backupSetId, unsigned long subclientId, long long refTime,
                   std::map<unsigned long, ListedSubclient>& listing, std::string& error) {
    APP_SubClientProp rows(nullptr);
    const std::string owners = std::string("componentNameId IN ") + kListed;
    if (refTime == 0)
        rows.setWhere((owners + " AND modified = 0").c_str(), appType, backupSetId, subclientId, subclientId);
    else
        rows.setWhere((owners + " AND created <= %lld AND (modified = 0 OR modified > %lld)").c_str(), appType,
                      backupSetId, subclientId, subclientId, refTime, refTime);
    rows.setOrderBy("componentNameId, id");
    return eachRow(rows, error, [&](const APP_SubClientProp_t& row) {
        if (ListedSubclient* listed = listedOf(listing, row.componentNameId))
            listed->properties.emplace_back(row.attrName, row.attrType, row.attrVal ? row.attrVal : "", 0);
    });
}

// The content rows, grouped as a subclient's own content read groups them.
int readContent(unsigned long appType, unsigned long backupSetId, unsigned long subclientId,
                std::map<unsigned long, ListedSubclient>& listing, std::string& error) {
    APP_EntityContent rows(nullptr);
    rows.setWhere((std::string("ownerKind = %d AND ownerId IN ") + kListed).c_str(),
                  static_cast<int>(EntityKind::Subclient), appType, backupSetId, subclientId, subclientId);
    rows.setOrderBy("ownerId, id");
    return eachRow(rows, error, [&](const APP_EntityContent_t& row) {
        if (ListedSubclient* listed = listedOf(listing, row.ownerId))
            listed->content[{row.contentKind, static_cast<unsigned int>(row.contentType)}].addToContent(
                row.path ? row.path : "");
    });
}

// The subclients that hold a row of property `name` of any time.
int readHistory(unsigned long appType, unsigned long backupSetId, unsigned long subclientId, const char* name,
                std::map<unsigned long, ListedSubclient>& listing, std::string& error) {
    return static_cast<int>(dbEachRow(
        nullptr,
        "SELECT DISTINCT componentNameId FROM APP_SubClientProp WHERE attrName = ?4 AND componentNameId IN (SELECT "
        "id FROM APP_Application WHERE appTypeId = ?1 AND backupSet = ?2 AND (?3 = 0 OR id = ?3))",
        {static_cast<long long>(appType), static_cast<long long>(backupSetId), static_cast<long long>(subclientId),
         name},
        [&](const DbResult& row) {
            if (ListedSubclient* listed = listedOf(listing, row.int64At(0))) listed->holdsHistoryOf = true;
        },
        &error));
}

}  // namespace

SubclientActivity ListedSubclient::activity(unsigned long type) const {
    auto found = activities.find(type);
    return found == activities.end() ? SubclientActivity() : found->second;
}

bool ListedSubclient::under(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                            unsigned long backupSetId) const {
    auto matches = [](unsigned long given, unsigned long long stored) { return given == 0 || given == stored; };
    return matches(clientId, identity.clientId) && matches(appType, identity.appTypeId) &&
           matches(instanceId, identity.instanceId) && matches(backupSetId, identity.backupSetId);
}

int readSubclientListing(unsigned long halvornId, unsigned long appType, unsigned long backupSetId,
                         unsigned long subclientId, long long refTime,
                         std::initializer_list<unsigned long> activityTypes, const char* historyOf,
                         std::map<unsigned long, ListedSubclient>& listing, std::string& error) {
    listing.clear();
    if (int status = readRows(halvornId, appType, backupSetId, subclientId, refTime, listing, error)) return status;
    if (int status = readProperties(appType, backupSetId, subclientId, refTime, listing, error)) return status;
    if (int status = readContent(appType, backupSetId, subclientId, listing, error)) return status;
    if (int status = readHistory(appType, backupSetId, subclientId, historyOf, listing, error)) return status;
    std::map<unsigned long, GetArchConfigRet_t> configs;
    if (int status = ArchiveManagerOQ::getArchConfigs(appType, backupSetId, subclientId, configs)) {
        error = "reading the archive configurations failed";
        return status;
    }
    for (const auto& [id, config] : configs)
        if (ListedSubclient* listed = listedOf(listing, static_cast<long long>(id))) listed->archConfig = config;
    for (unsigned long type : activityTypes) {
        std::map<unsigned long, SubclientActivity> activities;
        if (int status = JMActivityCtrl::getSubclientActivities(appType, backupSetId, subclientId, type, activities)) {
            error = "reading the activity control failed";
            return status;
        }
        for (const auto& [id, activity] : activities)
            if (ListedSubclient* listed = listedOf(listing, static_cast<long long>(id)))
                listed->activities[type] = activity;
    }
    return 0;
}
