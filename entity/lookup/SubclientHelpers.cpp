// What nearly every agent lookup adds the same way: the storage policies of a
// subclient, its content-mining links, its snapshot copy-to-tape settings
// and whether stubbing is set.

#include "Db/Tbl/APP_SubClientProp.h"
#include "Db/Tbl/archGroup.h"
#include "catalogue/AppType.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"
#include "framework/LegacyFrame.h"
#include "framework/SealedText.h"
#include "platform/db/DBsupport.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/KZClient.h"

#include <cstring>
#include <ctime>
#include <optional>
#include <string>

using namespace subclient_lookup;

namespace {

constexpr const char* kNotAssigned = "Not Assigned";
constexpr int kNoRow = 100;
constexpr int kMoreRows = 1004;

long now() { return static_cast<long>(std::time(nullptr)); }

// A storage policy's name for item 2014 or 2015; `fallback` (one %d, the id)
// when it cannot be read. A list read the names of its subclients' policies
// (`listed`, null outside a list): a policy without a row has none.
std::string policyName(unsigned long id, const std::optional<std::string>* listed, const char* fallback) {
    if (id == 0 || id == 1) return kNotAssigned;
    if (listed && listed->has_value()) return **listed;
    ArchGroup_t policy;
    if (!listed && ArchiveManagerOQ::getProperties(id, policy) == 0) return policy.name;
    char text[64];
    std::snprintf(text, sizeof text, fallback, static_cast<int>(id));
    return text;
}

// Whether a Notes archiving subclient has the extended rule that the mining flags carry.
bool notesExtendedRule(unsigned long halvornId, Subclient& subclient) {
    unsigned long id = 0;
    subclient.getSubclientId(id);
    ApplicationId identity(halvornId, id);
    LotusNotesDMSubclient notes(id);
    return identity.getApplicationId() == 0 && notes.lookup() == 0 &&
           (valueOf(notes, &LotusNotesDMSubclient::getDMExtRuleFlag) & 0x40) != 0;
}

// The mining names record of item 9467: each entity's id and name.
struct MiningNames {
    static constexpr size_t kNameSize = 256;
    unsigned char bytes[1304] = {};

    void put(size_t idAt, unsigned long id, const std::string& name) {
        const auto value = static_cast<uint32_t>(id);
        std::memcpy(bytes + idAt, &value, sizeof value);
        std::memcpy(bytes + idAt + 4, name.data(), std::min(name.size(), kNameSize));
    }
};

}  // namespace

namespace subclient_lookup {

namespace {

thread_local ListingInUse* listingInUse = nullptr;

}  // namespace

ListingInUse::ListingInUse(const std::map<unsigned long, ListedSubclient>& listing)
    : m_listing(listing), m_before(listingInUse) {
    listingInUse = this;
}

ListingInUse::~ListingInUse() { listingInUse = m_before; }

const ListedSubclient* ListingInUse::find(unsigned long id) {
    if (!listingInUse) return nullptr;
    const auto listed = listingInUse->m_listing.find(id);
    return listed == listingInUse->m_listing.end() ? nullptr : &listed->second;
}

bool ListingInUse::sessionOpen(const MessageInfo* info, const char* tag) {
    if (listingInUse && listingInUse->m_openFor > 0) {
        --listingInUse->m_openFor;
        return true;
    }
    if (!browserSessionOpen(info, tag)) return false;
    if (listingInUse) listingInUse->m_openFor = kRecordsPerSessionCheck - 1;
    return true;
}

bool ListingInUse::addSealed(LegacyItems& items, ItemId id, const MessageInfo* info, const std::string& record) {
    if (!listingInUse) return items.addSealed(id, info, record, SIZE_MAX);
    auto known = listingInUse->m_sealed.find(record);
    if (known == listingInUse->m_sealed.end()) {
        std::vector<unsigned char> sealed;
        if (!sealForCaller(info, record, SIZE_MAX, sealed)) return false;
        known = listingInUse->m_sealed.emplace(record, std::move(sealed)).first;
    }
    items.addBytes(id, known->second.data(), known->second.size());
    return true;
}

int ListingInUse::backupSetModifiedTime(unsigned long backupSetId, long& modified) {
    if (listingInUse) {
        const auto known = listingInUse->m_setTimes.find(backupSetId);
        if (known != listingInUse->m_setTimes.end()) {
            modified = known->second;
            return 0;
        }
    }
    const int rc = BackupSet(backupSetId).getmodifiedTime(modified);
    if (rc == 0 && listingInUse) listingInUse->m_setTimes.emplace(backupSetId, modified);
    return rc;
}

uint64_t referenceCopyFlags(EntityLookupHandlers& manager, Subclient& subclient, unsigned long appType) {
    uint64_t flags = 0;
    if (flagOn(subclient, &Subclient::isReferenceCopySubclient)) flags |= 0x20;
    if (flagOn(subclient, &Subclient::isRefCopyFirstBackupDone)) flags |= 0x4000;
    if (flagOn(subclient, &Subclient::isDeletePSTFileOnly)) flags |= 0x400;
    unsigned long id = 0;
    subclient.getSubclientId(id);
    bool stubbing = false;
    if (AppTypeSet::stubbingTypes(appType) && manager.enableStubbingWasSetInSCProp(stubbing, id, nullptr) == 0 &&
        stubbing)
        flags |= 0x200000;
    return flags;
}

}  // namespace subclient_lookup

void EntityLookupHandlers::returnStoragePolicies(unsigned long, ApplicationId& identity) {
    const char* tag = "EvAppMgr::returnStoragePolicies";
    EvDebug::DebugLvl(tag, 7, "TIME [%ld] returning storage policies for subclient", now());
    LegacyItems items(*this);
    unsigned long data = 0, index = 0, subclientId = 0;
    identity.getDataArchiveGroup(data);
    identity.getIndexArchiveGroup(index);
    identity.getAppId(subclientId);
    // A listed subclient's policies are named as the list read them.
    const ListedSubclient* listed = ListingInUse::find(subclientId);
    const bool listedData = listed && listed->identity.dataStoragePolicyId == data;
    const bool listedIndex = listed && listed->identity.indexStoragePolicyId == index;
    const std::string dataName = policyName(data, listedData ? &listed->dataPolicyName : nullptr, "DataArchiveGroup%d");
    items.addRecord(Item::DataStoragePolicy, static_cast<uint32_t>(data), dataName);
    items.addRecord(Item::IndexStoragePolicy, static_cast<uint32_t>(index),
                    index == data
                        ? dataName
                        : policyName(index, listedIndex ? &listed->indexPolicyName : nullptr, "IndexArchiveGroup%d"));
    EvDebug::DebugLvl(tag, 7, "TIME [%ld] done returning storage policies for subclient", now());
}

void EntityLookupHandlers::getMiningApplicationInfo(Subclient* subclient, unsigned long halvornId,
                                                    unsigned long appType, bool leaveOutFlags) {
    const char* tag = "EvAppMgr::getMiningApplicationInfo";
    if (!subclient) {
        EvDebug::DebugLvl(tag, 2, "%s", "Missing subclient info");
        return;
    }
    LegacyItems items(*this);
    if (!leaveOutFlags) {
        uint64_t flags = referenceCopyFlags(*this, *subclient, appType);
        if (appType == AppType::LotusNotesDataMigrator && notesExtendedRule(halvornId, *subclient)) flags |= 0x10000000;
        items.addBytes(Item::ReferenceCopyFlags, &flags, sizeof flags);
    }
    const struct {
        ItemId id;
        int (Subclient::*get)(unsigned long&, void*);
        const char* line;
    } links[] = {
        {Item::MiningClient, &Subclient::getMiningClient, "getMiningClient returned [%d]"},
        {Item::MiningBackupSet, &Subclient::getMiningBackupSet, "getMiningBackupSet returned [%d]"},
        {Item::MiningSubclient, &Subclient::getMiningSubClient, "getMiningSubClient returned [%d]"},
        {Item::MiningProxyClient, &Subclient::getMiningProxyClient, "getMiningProxyClient returned [%d]"},
    };
    unsigned long miningSubclient = 0;
    for (const auto& link : links) {
        unsigned long value = 0;
        if ((subclient->*link.get)(value, nullptr) != 0) continue;
        EvDebug::DebugLvl(tag, 8, link.line, static_cast<int>(value));
        items.addInt(link.id, static_cast<uint32_t>(value));
        if (link.id == Item::MiningSubclient) miningSubclient = value;
    }
    if (miningSubclient == 0) {
        EvDebug::DebugLvl(tag, 2, "%s", "Mining subclient is not set");
        return;
    }
    ApplicationId mining(halvornId, miningSubclient);
    unsigned long resolved = 0;
    if (mining.getAppId(resolved) != 0) return;
    MiningNames names;
    unsigned long subclientId = 0, backupSetId = 0, instanceId = 0, typeId = 0, clientId = 0;
    std::string name;
    if (Subclient* found = mining.getSubclient()) {
        found->getSubclientId(subclientId);
        if (found->lookup() == 0 && found->getSubclientName(name) == 0)
            EvDebug::DebugLvl(tag, 8, "Got subclient name [%s]", name.c_str());
        names.put(1044, subclientId, name);
    }
    if (BackupSet* set = mining.getBackupSet()) {
        name.clear();
        set->getBackupSetId(backupSetId);
        if (set->lookup() == 0 && set->getBackupSetName(name) == 0)
            EvDebug::DebugLvl(tag, 8, "Got backupset name [%s]", name.c_str());
        names.put(784, backupSetId, name);
    }
    if (Instance* instance = mining.getInstance()) {
        name.clear();
        instance->getInstanceId(instanceId);
        if (instance->lookup() == 0 && instance->getInstanceName(name) == 0)
            EvDebug::DebugLvl(tag, 8, "Got instance name [%s]", name.c_str());
        names.put(524, instanceId, name);
    }
    KZClient* client = mining.getClient();
    if (client) client->getClientId(clientId);
    mining.getAppType(typeId);
    KZApplicationType type(clientId, typeId);
    name.clear();
    if (type.lookup() == 0 && type.getAppTypeName(name) == 0)
        EvDebug::DebugLvl(tag, 8, "Got appType name [%s]", name.c_str());
    names.put(264, typeId, name);
    if (client) {
        name.clear();
        if (client->getName(name) == 0) EvDebug::DebugLvl(tag, 8, "Got client name [%s]", name.c_str());
        names.put(4, clientId, name);
    }
    unsigned long callerId = 0;
    subclient->getSubclientId(callerId);
    EvDebug::DebugLvl(tag, 2,
                      "Mining info for sc [%lu]: subClientId [%d] backupSetId [%d] instanceId [%d] appTypeId [%d] "
                      "clientId [%d]",
                      callerId, static_cast<int>(subclientId), static_cast<int>(backupSetId),
                      static_cast<int>(instanceId), static_cast<int>(typeId), static_cast<int>(clientId));
    items.addBytes(Item::MiningNames, names.bytes, sizeof names.bytes);
}

int EntityLookupHandlers::enableStubbingWasSetInSCProp(bool& set, unsigned long subclientId, DBtran* tran) {
    // A listed subclient's history was read with the list.
    if (const ListedSubclient* listed = ListingInUse::find(subclientId)) {
        set = listed->holdsHistoryOf;
        return 0;
    }
    APP_SubClientProp property(tran);
    property.setWhere("attrName = N'%s' AND componentNameId = %lu", kStubbingProperty, subclientId);
    property.setOrderBy("id");
    const int status = getOneRow(&property, false, -1, 0);
    set = status == 0 || status == kMoreRows;
    if (status == 0 || status == kMoreRows || status == kNoRow) return 0;
    EvDebug::Error("EnableStubbingWasSetInSCProp", "ErrorCode [%d] returned from getOneRow for APP_SubClientProp.",
                   status);
    return status;
}
