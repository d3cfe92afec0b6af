// The subclient lookup: for one subclient or every subclient of a backup set
// that the caller may see, a block of items that the agent lookup of its
// application type completes. It appends to the reply its caller began and
// answers 0 whatever happened; a failure shows as a shorter reply and a log line.

#include "entity/lookup/SubclientLookup.h"

#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/BrowseRecords.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/OracleListReads.h"
#include "framework/EvAppMgr.h"
#include "framework/LegacyFrame.h"
#include "platform/base/KZDate.h"
#include "platform/entity/Adapters.h"
#include "platform/entity/ClientApplicationList.h"
#include "platform/entity/EntityConstants.h"
#include "platform/security/EvSecurityNew.h"

#include <strings.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>

using namespace subclient_lookup;

namespace {

constexpr size_t kCurrentRecordSize = sizeof(browse::MsgGetSubClients);
constexpr unsigned long kSeeAllCapabilityKind = 2;
// Every record the lookup is reached with holds a reference time at this offset.
constexpr size_t kRefTimeAt = offsetof(browse::MsgGetSubClientsBase, refTime);

bool holdsRefTime(const MessageInfo* info) { return info->bodyLength >= kRefTimeAt + sizeof(uint32_t); }

// What the list request adds to the numbers: its reference time and whether
// command-line subclients are listed.
struct ListRequest {
    long refTime = 0;
    bool includeCommandLine = false;
};

long now() { return static_cast<long>(std::time(nullptr)); }

std::string dateText(long unixTime) {
    const time_t t = unixTime;
    struct tm local {};
    localtime_r(&t, &local);
    char text[32] = {};
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The full blocks are asked for by an include-properties flag of exactly 1.
bool propertiesAsked(const MessageInfo* info) { return info->lookupOptions[1] == 1; }

bool sameName(const std::string& name, const char* special) { return strcasecmp(name.c_str(), special) == 0; }

// The special subclients that the lists of some agents leave out.
bool specialSubclient(unsigned long type, const std::string& name) {
    return (AppTypeSet::doNotBackupSubclient(type) && sameName(name, KZ_DO_NOT_BACKUP)) ||
           (AppTypeSet::doNotMigrateSubclient(type) && sameName(name, KZ_DO_NOT_MIGRATE)) ||
           (AppTypeSet::doNotArchiveSubclient(type) && sameName(name, KZ_DO_NOT_ARCHIVE)) ||
           (AppTypeSet::doNotContentIndexSubclient(type) && sameName(name, KZ_DO_NOT_CONTENT_INDEX));
}

// One subclient's flags read as of the reference time; false when not read.
template <class Owner>
bool flag(SubclientConf& subclient, int (Owner::*read)(bool&, void*)) {
    bool value = false;
    (subclient.*read)(value, nullptr);
    return value;
}

constexpr LegacyLookup<> kLookupSubClients{kTag, ReplyCode::SubclientList, LegacySession::Checked};

}  // namespace

long EntityLookupHandlers::lookupSubClients(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                            unsigned long type, unsigned long instance, unsigned long backupSet,
                                            unsigned long subclientId, unsigned long capabilityKind,
                                            unsigned long capabilityArgument) {
    return runLegacyLookup(*this, kLookupSubClients, info, [&](LegacyCall& call, const NoRecord&) -> long {
        // The list request's record: its reference time, and its command-line flag when it is the current one.
        ListRequest request;
        if (subclientId == 0) {
            constexpr size_t kRead = offsetof(browse::MsgGetSubClientsBase, halvornId);
            if (info->bodyLength < kRead || info->bodyLength > MessageInfo::kBodySize) {
                EvDebug::Error(kTag, "Request of [%u] bytes is refused: its record needs [%zu] bytes",
                               static_cast<unsigned>(info->bodyLength), kRead);
                return 0;
            }
            browse::MsgGetSubClients record{};
            std::memcpy(&record, info->body, std::min<size_t>(info->bodyLength, sizeof record));
            request.refTime = record.refTime;
            if (info->bodyLength != kCurrentRecordSize)
                EvDebug::Debug(kTag,
                               "GUI is sending old MsgGetSubClients struct size [%d] (vs. new size [%zd]) for hj[%lu] "
                               "cl[%lu] at[%lu] in[%lu] bu[%lu].",
                               static_cast<int>(info->bodyLength), kCurrentRecordSize, halvorn, client, type, instance,
                               backupSet);
            else
                request.includeCommandLine = record.includeCommandLine == 1;
        } else if (holdsRefTime(info)) {
            uint32_t refTime = 0;
            std::memcpy(&refTime, info->body + kRefTimeAt, sizeof refTime);
            request.refTime = refTime;
        }
        if (browse::pointInTime(info))
            EvDebug::Debug(kTag, "Browsing backup data as of %s (%d) for hj[%lu] cl[%lu] at[%lu] in[%lu] bu[%lu].",
                           dateText(request.refTime).c_str(), static_cast<int>(request.refTime), halvorn, client, type,
                           instance, backupSet);
        else if (request.refTime != 0)
            EvDebug::Debug(kTag, "Retrieving contents as of %s (%d) for hj[%lu] cl[%lu] at[%lu] in[%lu] bu[%lu].",
                           dateText(request.refTime).c_str(), static_cast<int>(request.refTime), halvorn, client, type,
                           instance, backupSet);
        if (request.includeCommandLine) EvDebug::Debug(kTag, "%s", "including command line subclients");

        if (type == AppType::SapForMaxDb) {
            EvDebug::Error(kTag, "%s", "lookupSubClients not supported for SAP jOV");
            return 0;
        }
        if (AppTypeSet::singleInstanceAgents(type) && instance == 0) {
            std::list<unsigned long> ids;
            std::list<std::string> names;
            if (int rc = ClientApplicationList::getInstanceList(ids, names, halvorn, client, type, nullptr, 1)) {
                EvDebug::Error(kTag, "Error getting instance [%ld]", static_cast<long>(rc));
                return 0;
            }
            if (ids.size() != 1) {
                EvDebug::Error(kTag, "More than one instance found [%d]", -1);
                return 0;
            }
            instance = ids.front();
            if (AppTypeSet::defaultBackupSetOfInstance(type)) {
                std::string name;
                if (int rc = ClientApplicationList::getDefaultBackupSet(client, type, instance, backupSet, name)) {
                    EvDebug::Error(kTag, "Error getting default backup set [%ld]", static_cast<long>(rc));
                    return 0;
                }
            }
        }
        if (backupSet == 0) {
            std::string name;
            if (int rc = ClientApplicationList::getDefaultBackupSet(client, type, instance, backupSet, name)) {
                EvDebug::Error(kTag, "Error getting default backup set [%ld]", static_cast<long>(rc));
                return 0;
            }
        }

        // The backup set's own items.
        LegacyItems& items = call.items();
        app().GetSummaryPages(info, ReplyCode::BackupSetList, 0, 0, static_cast<uint32_t>(backupSet));
        BackupSet set(backupSet);
        long modified = 0;
        if (int rc = set.getmodifiedTime(modified)) {
            EvDebug::Error(kTag, "Unable to getmodifiedTime, error [%ld]", static_cast<long>(rc));
            return 0;
        }
        items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
        int policyId = 0;
        if (int rc = readValue(set, &BackupSet::getSubclientPolicyId, policyId)) {
            EvDebug::Error(kTag, "Failed to getSubclientPolicyId, errorcode [%d]", rc);
            return 0;
        }
        std::string policyName;
        if (policyId != 0) {
            BackupSet policy(static_cast<unsigned long>(policyId));
            if (policy.lookup() == 0) policy.getBackupSetName(policyName);
        }
        items.addRecord(Item::SubclientPolicy, static_cast<uint32_t>(policyId), policyName);

        // A subclient policy's subclients belong to the Halvorn.
        if (type == AppType::SubclientPolicy) {
            client = halvorn;
            instance = KZ_DEFAULT_INSTANCE_ID;
        }
        // A named subclient is read as of now.
        KZDate refTime(subclientId != 0 ? 0 : request.refTime);
        // What the blocks read of every subclient, read for the whole list.
        std::map<unsigned long, ListedSubclient> listing;
        std::string error;
        if (int rc = readSubclientListing(halvorn, type, backupSet, subclientId, refTime.toUnixTime(),
                                          {kBackupActivity, kArchiveActivity}, kStubbingProperty, listing, error)) {
            EvDebug::Error(kTag, "Error [%d] reading the subclients: %s", rc, error.c_str());
            return 0;
        }
        const ListingInUse inUse(listing);
        const OracleListReads oracleReads(client, instance, backupSet, subclientId);

        std::list<unsigned long> ids;
        std::list<std::string> names;
        if (subclientId != 0) {
            ApplicationId named(halvorn, client, type, instance, backupSet, subclientId);
            if (int rc = named.getApplicationId()) {
                EvDebug::Error(kTag, "Error [%d] Input subclient id[%lu], is not valid.", rc, subclientId);
            } else if (SubclientConf* subclient = named.getSubclient()) {
                std::string name;
                if (subclient->lookup() == 0) subclient->getSubclientName(name);
                ids.push_back(subclientId);
                names.push_back(name);
            }
        } else {
            // Every subclient of the backup set, deleted ones too, by id; command-line ones only when asked for.
            EvDebug::DebugLvl(kTag, 6, "TIME [%ld] before getSubclientList", now());
            std::set<unsigned long> commandLine;
            if (!request.includeCommandLine)
                if (int rc = ClientApplicationList::getCommandLineSubclients(type, backupSet, commandLine)) {
                    EvDebug::Error(kTag, "Error [%ld]", static_cast<long>(rc));
                    return 0;
                }
            for (const auto& [id, listed] : listing)
                if (!commandLine.count(id)) {
                    ids.push_back(id);
                    names.push_back(listed.identity.subclientName);
                }
            EvDebug::DebugLvl(kTag, 6, "TIME [%ld] after getSubclientList", now());
        }

        browse::Filter filter(info, capabilityKind, capabilityArgument);
        const unsigned long user = info->userId;
        auto name = names.begin();
        for (auto it = ids.begin(); it != ids.end(); ++it, ++name) {
            const unsigned long id = *it;
            // A subclient the list did not read under these ids is resolved alone, and fails as it did.
            const auto listed = listing.find(id);
            const bool isListed = listed != listing.end() && listed->second.under(client, type, instance, backupSet);
            std::optional<ApplicationId> resolved;
            if (isListed)
                resolved.emplace(listed->second.identity);
            else
                resolved.emplace(halvorn, client, type, instance, backupSet, id);
            ApplicationId& identity = *resolved;
            unsigned long appId = 0;
            // The identity resolved when it was made.
            if (int rc = identity.getAppId(appId)) EvDebug::Error(kTag, "ErrorCode [%d] returned from getAppId.", rc);

            unsigned long long capabilityBits = 0;
            if (capabilityKind == 0) {
                bool visible = false;
                if (type == AppType::SubclientPolicy)
                    EvSecurityNew(nullptr, EvReturnData::returnLocaleId(static_cast<long long>(info->requestValue())))
                        .hasPermissionForUserOnEntity(visible, 0, static_cast<int>(user), 3, static_cast<int>(client),
                                                      4, static_cast<int>(type), 5, static_cast<int>(instance), 6,
                                                      static_cast<int>(backupSet), 7, static_cast<int>(id));
                else
                    visible = filter.sees({0, client, type, instance, backupSet, id});
                if (filter.failed()) return filter.failList(call);
                if (!visible) {
                    EvDebug::DebugLvl(kTag, 7,
                                      "Visibility Check: not returning [%lu] [%lu] [%lu] [%lu] [%lu] for user [%ld]",
                                      client, type, instance, backupSet, id, static_cast<long>(user));
                    continue;
                }
            } else {
                if (capabilityKind == kSeeAllCapabilityKind &&
                    (type == AppType::FileReplication || type == AppType::FileReplicationTarget))
                    continue;
                if (!filter.rightsAllow({halvorn, client, type, instance, backupSet, id}, capabilityBits)) {
                    if (filter.failed()) return filter.failList(call);
                    continue;
                }
            }
            if (specialSubclient(type, *name)) continue;
            if (id == 0) {
                EvDebug::Error(kTag, "Subclient [%s] lookup failed.", name->c_str());
                continue;
            }
            SubclientConf* subclient = identity.getSubclient();
            if (!subclient || !isListed) {
                EvDebug::Error(kTag, "%s", "Error creating Subclient object.");
                continue;
            }
            // One configuration, as of the reference time, serves the flags and the agent lookup.
            subclient->setRefTime(refTime);
            const int configuration = subclient->lookupListed(listed->second);
            const bool isDefault = flag(*subclient, &Subclient::isDefaultSubclient);
            if ((isDefault && AppTypeSet::skipDefaultSubclient(type)) || type == AppType::FileReplicationTarget)
                continue;
            // Later readers of a named subclient's record see it as of now too.
            if (subclientId != 0 && holdsRefTime(info)) std::memset(info->body + kRefTimeAt, 0, sizeof(uint32_t));

            const bool deleted = flag(*subclient, &Subclient::isDeleted);
            const bool uninstalled = flag(*subclient, &Subclient::isUninstalled);
            const bool hidden = flag(*subclient, &Subclient::isHidden);
            if (browse::pointInTime(info) && !uninstalled && deleted) {
                long deletedTime = 0;
                SubclientHelper().getDeletedTime(id, deletedTime);
                if (refTime.time() == 0 || refTime.time() > deletedTime) continue;
            } else if (!(browse::pointInTime(info) && uninstalled) && (deleted || hidden)) {
                EvDebug::DebugLvl(kTag, 7,
                                  "Deleted, Uninstalled, or Hidden: not returning [%lu] [%lu] [%lu] [%lu] [%lu]",
                                  client, type, instance, backupSet, id);
                continue;
            }

            SubclientBlock block{info,
                                 halvorn,
                                 client,
                                 type,
                                 instance,
                                 backupSet,
                                 id,
                                 *name,
                                 identity,
                                 *subclient,
                                 listed->second,
                                 appId,
                                 capabilityKind,
                                 capabilityBits,
                                 deleted || uninstalled,
                                 request.includeCommandLine};
            Flow flow = sendGroupA(app(), items, block);
            if (flow == Flow::Skip) continue;
            if (browse::storagePoliciesOnly(info)) {
                if (sendGroupB(app(), items, block) == Flow::Stop) return 0;
                continue;
            }
            if (!propertiesAsked(info) || (AppTypeSet::namesOnlyDefaultSubclient(type) && isDefault)) {
                items.addEnd(itemId(Item::End));
                continue;
            }
            if (sendGroupC(app(), items, block) == Flow::Stop) return 0;

            const AgentLookup* lookup = agentLookup(type);
            if (type == AppType::SubclientPolicy) {
                if (backupSet == 0) return 0;
                int policyType = 0;
                SubclientPolicy policy(backupSet);
                readValue(policy, &SubclientPolicy::getSubclientPolicyjOVType, policyType);
                lookup = subclientPolicyLookup(static_cast<unsigned long>(policyType));
            }
            if (!lookup || !lookup->send) {
                items.addEnd(itemId(Item::End));
                return 0;
            }
            if (lookup->readsConfiguration && configuration != 0) {
                EvDebug::Error(kTag, "%s",
                               type == AppType::VirtualServer
                                   ? "KZ_APPTYPE_VIRTUAL_SERVER: Subclient configuration lookup failed."
                                   : "Subclient configuration lookup failed.");
                continue;
            }
            if (!lookup->send(app(), block)) return 0;
            EvDebug::DebugLvl(kTag, 7, "Time [%ld] Done subclient", now());
        }
        EvDebug::DebugLvl(kTag, 6, "Time [%ld] done", now());
        return 0;
    });
}
