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
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/OracleListReads.h"
#include "framework/LegacyFrame.h"
#include "platform/base/KZDate.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ClientApplicationList.h"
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

// The entity path the lookup lists under.
struct ListPath {
    unsigned long halvorn, client, type, instance, backupSet;
};

// The list request's record: its reference time, and its command-line flag when it is the
// current one; nullopt when the record is refused.
std::optional<ListRequest> readListRequest(const MessageInfo* info, const ListPath& p, unsigned long subclientId) {
    ListRequest request;
    if (subclientId == 0) {
        constexpr size_t kRead = offsetof(browse::MsgGetSubClientsBase, halvornId);
        if (info->bodyLength < kRead || info->bodyLength > MessageInfo::kBodySize) {
            EvDebug::Error(kTag, "Request of [%u] bytes is refused: its record needs [%zu] bytes",
                           static_cast<unsigned>(info->bodyLength), kRead);
            return std::nullopt;
        }
        browse::MsgGetSubClients record{};
        std::memcpy(&record, info->body, std::min<size_t>(info->bodyLength, sizeof record));
        request.refTime = record.refTime;
        if (info->bodyLength != kCurrentRecordSize)
            EvDebug::Debug(kTag,
                           "GUI is sending old MsgGetSubClients struct size [%d] (vs. new size [%zd]) for hj[%lu] "
                           "cl[%lu] at[%lu] in[%lu] bu[%lu].",
                           static_cast<int>(info->bodyLength), kCurrentRecordSize, p.halvorn, p.client, p.type,
                           p.instance, p.backupSet);
        else
            request.includeCommandLine = record.includeCommandLine == 1;
    } else if (holdsRefTime(info)) {
        uint32_t refTime = 0;
        std::memcpy(&refTime, info->body + kRefTimeAt, sizeof refTime);
        request.refTime = refTime;
    }
    if (browse::pointInTime(info))
        EvDebug::Debug(kTag, "Browsing backup data as of %s (%d) for hj[%lu] cl[%lu] at[%lu] in[%lu] bu[%lu].",
                       dateText(request.refTime).c_str(), static_cast<int>(request.refTime), p.halvorn, p.client,
                       p.type, p.instance, p.backupSet);
    else if (request.refTime != 0)
        EvDebug::Debug(kTag, "Retrieving contents as of %s (%d) for hj[%lu] cl[%lu] at[%lu] in[%lu] bu[%lu].",
                       dateText(request.refTime).c_str(), static_cast<int>(request.refTime), p.halvorn, p.client,
                       p.type, p.instance, p.backupSet);
    if (request.includeCommandLine) EvDebug::Debug(kTag, "%s", "including command line subclients");
    return request;
}

bool readDefaultBackupSet(ListPath& p) {
    std::string name;
    if (int rc = ClientApplicationList::getDefaultBackupSet(p.client, p.type, p.instance, p.backupSet, name)) {
        EvDebug::Error(kTag, "Error getting default backup set [%ld]", static_cast<long>(rc));
        return false;
    }
    return true;
}

// The instance of a single-instance agent and the default backup set, where the request leaves
// them out.
bool resolveInstanceAndBackupSet(ListPath& p) {
    if (AppTypeSet::singleInstanceAgents(p.type) && p.instance == 0) {
        std::list<unsigned long> ids;
        std::list<std::string> names;
        if (int rc = ClientApplicationList::getInstanceList(ids, names, p.halvorn, p.client, p.type, nullptr, 1)) {
            EvDebug::Error(kTag, "Error getting instance [%ld]", static_cast<long>(rc));
            return false;
        }
        if (ids.size() != 1) {
            EvDebug::Error(kTag, "More than one instance found [%d]", -1);
            return false;
        }
        p.instance = ids.front();
        if (AppTypeSet::defaultBackupSetOfInstance(p.type) && !readDefaultBackupSet(p)) return false;
    }
    return p.backupSet != 0 || readDefaultBackupSet(p);
}

// The backup set's own items: its summary pages, modified time and subclient policy.
bool sendBackupSetItems(EntityLookupHandlers& manager, MessageInfo* info, LegacyItems& items, unsigned long backupSet) {
    EntityBrowseHandlers::of(manager.app())
        .GetSummaryPages(info, ReplyCode::BackupSetList, 0, 0, static_cast<uint32_t>(backupSet));
    BackupSet set(backupSet);
    long modified = 0;
    if (int rc = set.getmodifiedTime(modified)) {
        EvDebug::Error(kTag, "Unable to getmodifiedTime, error [%ld]", static_cast<long>(rc));
        return false;
    }
    items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
    int policyId = 0;
    if (int rc = readValue(set, &BackupSet::getSubclientPolicyId, policyId)) {
        EvDebug::Error(kTag, "Failed to getSubclientPolicyId, errorcode [%d]", rc);
        return false;
    }
    std::string policyName;
    if (policyId != 0) {
        BackupSet policy(static_cast<unsigned long>(policyId));
        if (policy.lookup() == 0) policy.getBackupSetName(policyName);
    }
    items.addRecord(Item::SubclientPolicy, static_cast<uint32_t>(policyId), policyName);
    return true;
}

// The subclients to list: the named one, or every subclient of the backup set, deleted ones too,
// by id, command-line ones only when asked for.
bool listSubclients(const ListPath& p, unsigned long subclientId, const ListRequest& request,
                    const std::map<unsigned long, ListedSubclient>& listing, std::list<unsigned long>& ids,
                    std::list<std::string>& names) {
    if (subclientId != 0) {
        ApplicationId named(p.halvorn, p.client, p.type, p.instance, p.backupSet, subclientId);
        if (int rc = named.getApplicationId()) {
            EvDebug::Error(kTag, "Error [%d] Input subclient id[%lu], is not valid.", rc, subclientId);
        } else if (SubclientConf* subclient = named.getSubclient()) {
            std::string name;
            if (subclient->lookup() == 0) subclient->getSubclientName(name);
            ids.push_back(subclientId);
            names.push_back(name);
        }
        return true;
    }
    EvDebug::DebugLvl(kTag, 6, "TIME [%ld] before getSubclientList", now());
    std::set<unsigned long> commandLine;
    if (!request.includeCommandLine)
        if (int rc = ClientApplicationList::getCommandLineSubclients(p.type, p.backupSet, commandLine)) {
            EvDebug::Error(kTag, "Error [%ld]", static_cast<long>(rc));
            return false;
        }
    for (const auto& [id, listed] : listing)
        if (!commandLine.count(id)) {
            ids.push_back(id);
            names.push_back(listed.identity.subclientName);
        }
    EvDebug::DebugLvl(kTag, 6, "TIME [%ld] after getSubclientList", now());
    return true;
}

// What every subclient of one lookup shares.
struct SubclientPass {
    EntityLookupHandlers& manager;
    LegacyCall& call;
    LegacyItems& items;
    MessageInfo* info;
    ListPath path;
    unsigned long requestedId;
    const ListRequest& request;
    KZDate& refTime;
    std::map<unsigned long, ListedSubclient>& listing;
    unsigned long capabilityKind;
    browse::Filter& filter;
};

enum class Visibility { Shown, Hidden, Failed };

// Whether the caller sees the subclient: by the visibility check, or by the rights the
// capability asks for, whose bits the block sends.
Visibility visibility(const SubclientPass& pass, unsigned long id, unsigned long long& capabilityBits) {
    const ListPath& p = pass.path;
    if (pass.capabilityKind == 0) {
        bool visible = false;
        if (p.type == AppType::SubclientPolicy)
            EvSecurityNew(nullptr, EvReturnData::returnLocaleId(static_cast<long long>(pass.info->requestValue())))
                .hasPermissionForUserOnEntity(visible, 0, static_cast<int>(pass.info->userId), 3,
                                              static_cast<int>(p.client), 4, static_cast<int>(p.type), 5,
                                              static_cast<int>(p.instance), 6, static_cast<int>(p.backupSet), 7,
                                              static_cast<int>(id));
        else
            visible = pass.filter.sees({0, p.client, p.type, p.instance, p.backupSet, id});
        if (pass.filter.failed()) return Visibility::Failed;
        if (visible) return Visibility::Shown;
        EvDebug::DebugLvl(kTag, 7, "Visibility Check: not returning [%lu] [%lu] [%lu] [%lu] [%lu] for user [%ld]",
                          p.client, p.type, p.instance, p.backupSet, id, static_cast<long>(pass.info->userId));
        return Visibility::Hidden;
    }
    if (pass.capabilityKind == kSeeAllCapabilityKind &&
        (p.type == AppType::FileReplication || p.type == AppType::FileReplicationTarget))
        return Visibility::Hidden;
    if (pass.filter.rightsAllow({p.halvorn, p.client, p.type, p.instance, p.backupSet, id}, capabilityBits))
        return Visibility::Shown;
    return pass.filter.failed() ? Visibility::Failed : Visibility::Hidden;
}

// A deleted subclient is listed by a point-in-time browse of a time before its deletion; an
// uninstalled one by any point-in-time browse; a hidden one never otherwise.
bool listedAsOf(const SubclientPass& pass, unsigned long id, bool deleted, bool uninstalled, bool hidden) {
    const bool pointInTime = browse::pointInTime(pass.info);
    if (pointInTime && !uninstalled && deleted) {
        long deletedTime = 0;
        SubclientHelper().getDeletedTime(id, deletedTime);
        return pass.refTime.time() != 0 && pass.refTime.time() <= deletedTime;
    }
    if (!(pointInTime && uninstalled) && (deleted || hidden)) {
        const ListPath& p = pass.path;
        EvDebug::DebugLvl(kTag, 7, "Deleted, Uninstalled, or Hidden: not returning [%lu] [%lu] [%lu] [%lu] [%lu]",
                          p.client, p.type, p.instance, p.backupSet, id);
        return false;
    }
    return true;
}

// The agent lookup of the subclient's application type completes its block. An answer ends the
// lookup; nullopt goes on with the next subclient.
std::optional<long> sendAgentItems(const SubclientPass& pass, const SubclientBlock& block, int configuration) {
    const unsigned long type = pass.path.type;
    const AgentLookup* lookup = agentLookup(type);
    if (type == AppType::SubclientPolicy) {
        if (pass.path.backupSet == 0) return 0;
        int policyType = 0;
        SubclientPolicy policy(pass.path.backupSet);
        readValue(policy, &SubclientPolicy::getSubclientPolicyjOVType, policyType);
        lookup = subclientPolicyLookup(static_cast<unsigned long>(policyType));
    }
    if (!lookup || !lookup->send) {
        pass.items.addEnd(itemId(Item::End));
        return 0;
    }
    if (lookup->readsConfiguration && configuration != 0) {
        EvDebug::Error(kTag, "%s",
                       type == AppType::VirtualServer
                           ? "KZ_APPTYPE_VIRTUAL_SERVER: Subclient configuration lookup failed."
                           : "Subclient configuration lookup failed.");
        return std::nullopt;
    }
    if (!lookup->send(pass.manager, block)) return 0;
    EvDebug::DebugLvl(kTag, 7, "Time [%ld] Done subclient", now());
    return std::nullopt;
}

// One subclient's block, when the caller sees it and it is listed. An answer ends the lookup;
// nullopt goes on with the next subclient.
std::optional<long> sendSubclient(const SubclientPass& pass, unsigned long id, const std::string& name) {
    const ListPath& p = pass.path;
    // A subclient the list did not read under these ids is resolved alone, and fails as it did.
    const auto listed = pass.listing.find(id);
    const bool isListed =
        listed != pass.listing.end() && listed->second.under(p.client, p.type, p.instance, p.backupSet);
    std::optional<ApplicationId> resolved;
    if (isListed)
        resolved.emplace(listed->second.identity);
    else
        resolved.emplace(p.halvorn, p.client, p.type, p.instance, p.backupSet, id);
    ApplicationId& identity = *resolved;
    unsigned long appId = 0;
    // The identity resolved when it was made.
    if (int rc = identity.getAppId(appId)) EvDebug::Error(kTag, "ErrorCode [%d] returned from getAppId.", rc);

    unsigned long long capabilityBits = 0;
    switch (visibility(pass, id, capabilityBits)) {
    case Visibility::Failed: return pass.filter.failList(pass.call);
    case Visibility::Hidden: return std::nullopt;
    case Visibility::Shown: break;
    }
    if (specialSubclient(p.type, name)) return std::nullopt;
    if (id == 0) {
        EvDebug::Error(kTag, "Subclient [%s] lookup failed.", name.c_str());
        return std::nullopt;
    }
    SubclientConf* subclient = identity.getSubclient();
    if (!subclient || !isListed) {
        EvDebug::Error(kTag, "%s", "Error creating Subclient object.");
        return std::nullopt;
    }
    // One configuration, as of the reference time, serves the flags and the agent lookup.
    subclient->setRefTime(pass.refTime);
    const int configuration = subclient->lookupListed(listed->second);
    const bool isDefault = flag(*subclient, &Subclient::isDefaultSubclient);
    if ((isDefault && AppTypeSet::skipDefaultSubclient(p.type)) || p.type == AppType::FileReplicationTarget)
        return std::nullopt;
    // Later readers of a named subclient's record see it as of now too.
    if (pass.requestedId != 0 && holdsRefTime(pass.info))
        std::memset(pass.info->body + kRefTimeAt, 0, sizeof(uint32_t));

    const bool deleted = flag(*subclient, &Subclient::isDeleted);
    const bool uninstalled = flag(*subclient, &Subclient::isUninstalled);
    const bool hidden = flag(*subclient, &Subclient::isHidden);
    if (!listedAsOf(pass, id, deleted, uninstalled, hidden)) return std::nullopt;

    SubclientBlock block{pass.info,
                         p.halvorn,
                         p.client,
                         p.type,
                         p.instance,
                         p.backupSet,
                         id,
                         name,
                         identity,
                         *subclient,
                         listed->second,
                         appId,
                         pass.capabilityKind,
                         capabilityBits,
                         deleted || uninstalled,
                         pass.request.includeCommandLine};
    LegacyItems& items = pass.items;
    switch (sendGroupA(pass.manager, items, block)) {
    case Flow::Skip: return std::nullopt;
    case Flow::Stop: return 0;
    case Flow::Next: break;
    }
    if (browse::storagePoliciesOnly(pass.info)) {
        if (sendGroupB(pass.manager, items, block) == Flow::Stop) return 0;
        return std::nullopt;
    }
    if (!propertiesAsked(pass.info) || (AppTypeSet::namesOnlyDefaultSubclient(p.type) && isDefault)) {
        items.addEnd(itemId(Item::End));
        return std::nullopt;
    }
    if (sendGroupC(pass.manager, items, block) == Flow::Stop) return 0;
    return sendAgentItems(pass, block, configuration);
}

constexpr auto kLookupSubClients = LegacyLookup<>::tagged(kTag).replies(ReplyCode::SubclientList).checksSession();

}  // namespace

long EntityLookupHandlers::lookupSubClients(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                            unsigned long type, unsigned long instance, unsigned long backupSet,
                                            unsigned long subclientId, unsigned long capabilityKind,
                                            unsigned long capabilityArgument) {
    return runLegacyLookup(*this, kLookupSubClients, info, [&](LegacyCall& call, const NoRecord&) -> long {
        ListPath path{halvorn, client, type, instance, backupSet};
        const std::optional<ListRequest> request = readListRequest(info, path, subclientId);
        if (!request) return 0;
        if (type == AppType::SapForMaxDb) {
            EvDebug::Error(kTag, "%s", "lookupSubClients not supported for SAP jOV");
            return 0;
        }
        if (!resolveInstanceAndBackupSet(path)) return 0;
        LegacyItems& items = call.items();
        if (!sendBackupSetItems(*this, info, items, path.backupSet)) return 0;

        // A subclient policy's subclients belong to the Halvorn.
        if (type == AppType::SubclientPolicy) {
            path.client = halvorn;
            path.instance = KZ_DEFAULT_INSTANCE_ID;
        }
        // A named subclient is read as of now.
        KZDate refTime(subclientId != 0 ? 0 : request->refTime);
        // What the blocks read of every subclient, read for the whole list.
        std::map<unsigned long, ListedSubclient> listing;
        std::string error;
        if (int rc = readSubclientListing(halvorn, type, path.backupSet, subclientId, refTime.toUnixTime(),
                                          {kBackupActivity, kArchiveActivity}, kStubbingProperty, listing, error)) {
            EvDebug::Error(kTag, "Error [%d] reading the subclients: %s", rc, error.c_str());
            return 0;
        }
        const ListingInUse inUse(listing);
        const OracleListReads oracleReads(path.client, path.instance, path.backupSet, subclientId);

        std::list<unsigned long> ids;
        std::list<std::string> names;
        if (!listSubclients(path, subclientId, *request, listing, ids, names)) return 0;
        browse::Filter filter(info, capabilityKind, capabilityArgument);
        const SubclientPass pass{*this,    call,    items,   info,           path,  subclientId,
                                 *request, refTime, listing, capabilityKind, filter};
        auto name = names.begin();
        for (auto id = ids.begin(); id != ids.end(); ++id, ++name)
            if (const std::optional<long> answer = sendSubclient(pass, *id, *name)) return *answer;
        EvDebug::DebugLvl(kTag, 6, "Time [%ld] done", now());
        return 0;
    });
}
