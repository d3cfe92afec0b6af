#include "platform/entity/classes/SubclientListing.h"

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_BackupSetName.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "Db/Tbl/archGroup.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/entity/rows/SubclientListRows.h"

namespace {

// A text as a record field of `size` bytes keeps it.
std::string fieldText(const char* text, size_t size) {
    return std::string(utf8PrefixWithin(text ? text : "", size - 1));
}

// The listed subclients that rows ordered by subclient belong to, found in
// turn; null for a row of one listed after the rows were read.
class ListedCursor {
public:
    explicit ListedCursor(std::map<unsigned long, ListedSubclient>& listing)
        : m_listing(listing), m_at(listing.end()) {}
    ListedSubclient* operator()(long long id) {
        const auto key = static_cast<unsigned long>(id);
        if (m_at == m_listing.end() || m_at->first != key) m_at = m_listing.find(key);
        return m_at == m_listing.end() ? nullptr : &m_at->second;
    }

private:
    std::map<unsigned long, ListedSubclient>& m_listing;
    std::map<unsigned long, ListedSubclient>::iterator m_at;
};

int readRows(unsigned long halvornId, unsigned long appType, unsigned long backupSetId, unsigned long subclientId,
             long long refTime, std::map<unsigned long, ListedSubclient>& listing, std::string& error) {
    // Each row with the names of its instance, backup set and storage policies, cut to their columns.
    long status = SubclientListRows::eachSubclient(
        {appType, backupSetId, subclientId},
        [&](const DbResult& row) {
            ListedSubclient& listed =
                listing.emplace_hint(listing.end(), static_cast<unsigned long>(row.int64At(0)), ListedSubclient())
                    ->second;
            AppIdInfo& identity = listed.identity;
            identity.halvornId = halvornId;
            identity.subclientId = static_cast<unsigned long long>(row.int64At(0));
            identity.clientId = static_cast<unsigned long long>(row.int64At(1));
            identity.appTypeId = static_cast<unsigned long long>(row.int64At(2));
            identity.instanceId = static_cast<unsigned long long>(row.int64At(3));
            identity.backupSetId = static_cast<unsigned long long>(row.int64At(4));
            identity.dataStoragePolicyId = static_cast<unsigned long long>(row.int64At(5));
            identity.indexStoragePolicyId = static_cast<unsigned long long>(row.int64At(6));
            identity.subclientName = fieldText(row.textAt(7), sizeof APP_Application_t::subclientName);
            if (const char* instance = row.textAt(9))
                identity.instanceName = fieldText(instance, sizeof APP_InstanceName_t::name);
            if (const char* set = row.textAt(10))
                identity.backupSetName = fieldText(set, sizeof APP_BackupSetName_t::name);
            listed.status = static_cast<int>(row.int64At(8));
            if (const char* data = row.textAt(11)) listed.dataPolicyName = fieldText(data, sizeof ArchGroup_t::name);
            if (const char* index = row.textAt(12)) listed.indexPolicyName = fieldText(index, sizeof ArchGroup_t::name);
            listed.refTime = refTime;
        },
        error);
    return static_cast<int>(status);
}

// The property rows as of `refTime`, in the order of a subclient's own lookup: by id.
int readProperties(unsigned long appType, unsigned long backupSetId, unsigned long subclientId, long long refTime,
                   std::map<unsigned long, ListedSubclient>& listing, std::string& error) {
    ListedCursor listedOf(listing);
    return static_cast<int>(SubclientListRows::eachProperty(
        {appType, backupSetId, subclientId}, refTime,
        [&](const DbResult& row) {
            if (ListedSubclient* listed = listedOf(row.int64At(0))) {
                const char* value = row.textAt(3);
                listed->properties.emplace_back(fieldText(row.textAt(1), sizeof APP_SubClientProp_t::attrName),
                                                static_cast<int>(row.int64At(2)), value ? value : "", 0);
            }
        },
        error));
}

// The content rows, grouped as a subclient's own content read groups them.
int readContent(unsigned long appType, unsigned long backupSetId, unsigned long subclientId,
                std::map<unsigned long, ListedSubclient>& listing, std::string& error) {
    ListedCursor listedOf(listing);
    return static_cast<int>(SubclientListRows::eachContent(
        {appType, backupSetId, subclientId}, static_cast<long long>(EntityKind::Subclient),
        [&](const DbResult& row) {
            if (ListedSubclient* listed = listedOf(row.int64At(0))) {
                const char* path = row.textAt(3);
                listed->content[{static_cast<int>(row.int64At(1)), static_cast<unsigned int>(row.int64At(2))}]
                    .addToContent(path ? path : "");
            }
        },
        error));
}

// The subclients that hold a row of property `name` of any time.
int readHistory(unsigned long appType, unsigned long backupSetId, unsigned long subclientId, const char* name,
                std::map<unsigned long, ListedSubclient>& listing, std::string& error) {
    ListedCursor listedOf(listing);
    return static_cast<int>(SubclientListRows::eachHolderOf(
        {appType, backupSetId, subclientId}, name,
        [&](const DbResult& row) {
            if (ListedSubclient* listed = listedOf(row.int64At(0))) listed->holdsHistoryOf = true;
        },
        error));
}

// The activities of `type` that are not the default, kept by each listed subclient.
int readActivities(unsigned long type, std::map<unsigned long, ListedSubclient>& listing, std::string& error) {
    std::vector<SubclientLevels> levels;
    levels.reserve(listing.size());
    for (const auto& [id, listed] : listing) {
        const AppIdInfo& identity = listed.identity;
        levels.push_back({static_cast<unsigned long>(identity.clientId), static_cast<unsigned long>(identity.appTypeId),
                          static_cast<unsigned long>(identity.instanceId),
                          static_cast<unsigned long>(identity.backupSetId), id});
    }
    std::map<unsigned long, SubclientActivity> activities;
    if (int status = JMActivityCtrl::getSubclientActivities(levels, type, activities)) {
        error = "reading the activity control failed";
        return status;
    }
    for (const auto& [id, activity] : activities) listing[id].activities[type] = activity;
    return 0;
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
    ListedCursor listedOf(listing);
    for (const auto& [id, config] : configs)
        if (ListedSubclient* listed = listedOf(static_cast<long long>(id))) listed->archConfig = config;
    for (unsigned long type : activityTypes)
        if (int status = readActivities(type, listing, error)) return status;
    return 0;
}
