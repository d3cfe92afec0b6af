#include "catalogue/AppType.h"
#include "platform/log/EvDebug.h"
#include "subclient/EvSubClient.h"

#include <iterator>

namespace {

constexpr const char* kTag = "EvSubClient::returnSubclientConfByApptype";

// The slots in their places (1-based), named as the failure logs name them,
// with the agent types each serves.
struct Slot {
    const char* name;
    bool (*serves)(unsigned long appType);
};
constexpr Slot kSlots[EvSubClient::kSlotCount] = {
    {"nasConf", AppTypeSet::nasConfAgents},
    {"proxyHostConf", AppTypeSet::proxyHostConfAgents},
    {"unixProxyHostConf", AppTypeSet::unixProxyHostConfAgents},
    {"backpack", AppTypeSet::backpackAgents},
    {"ibackpack", AppTypeSet::ibackpackAgents},
    {"dbbackpack", AppTypeSet::dbbackpackAgents},
    {"sqlbackpack", AppTypeSet::sqlbackpackAgents},
    {"sybIQbackpack", AppTypeSet::sybIqbackpackAgents},
    {"fsconf", AppTypeSet::fsconfAgents},
    {"winfsconf", AppTypeSet::winfsconfAgents},
    {"winfsdmconf", AppTypeSet::winfsdmconfAgents},
    {"edcConf", AppTypeSet::edcConfAgents},
    {"x2kmbdmconf", AppTypeSet::x2kmbdmconfAgents},
    {"msexconf", AppTypeSet::msexconfAgents},
    {"msxarcconf", AppTypeSet::msxarcconfAgents},
    {"pSDMConf", AppTypeSet::psDmConfAgents},
    {"pSDMUConf", AppTypeSet::psDmUConfAgents},
    {"repconf", AppTypeSet::repconfAgents},
    {"gadconf", AppTypeSet::gadconfAgents},
    {"msxpfconf", AppTypeSet::msxpfconfAgents},
    {"lnconf", AppTypeSet::lnconfAgents},
    {"gwconf", AppTypeSet::gwconfAgents},
    {"imageconf", AppTypeSet::imageconfAgents},
    {"sybaseconf", AppTypeSet::sybaseconfAgents},
    {"mysqlconf", AppTypeSet::mysqlconfAgents},
    {"postgresqlconf", AppTypeSet::postgresqlconfAgents},
    {"ntapdmconf", AppTypeSet::ntapdmconfAgents},
    {"spdmconf", AppTypeSet::spdmconfAgents},
    {"lndmconf", AppTypeSet::lndmconfAgents},
    {"srmconf", AppTypeSet::srmconfAgents},
    {"vsvrconf", AppTypeSet::vsvrconfAgents},
    {"documentumconf", AppTypeSet::documentumconfAgents},
    {"cloudAppsSubclientConf", AppTypeSet::cloudAppsSubclientConfAgents},
    {"azureAdSubclientConf", AppTypeSet::azureAdSubclientConfAgents},
    {"distributedSystemSubclientConf", AppTypeSet::distributedSystemSubclientConfAgents},
};
constexpr unsigned kFsConf = 9, kWinFsConf = 10, kWinFsDmConf = 11, kX2kMbDmConf = 13, kLnConf = 21;

// Slots that a type fills beside its own: before it or after it, with a
// lookup of their own or holding the same object; `updated` ones are
// written with it too.
struct ExtraSlot {
    unsigned long appType;
    unsigned place;
    bool before, lookedUp, updated;
};
constexpr ExtraSlot kExtraSlots[] = {
    {AppType::ActiveDirectory, kWinFsConf, false, true, false},
    {AppType::ExchangeMailboxClassic, kX2kMbDmConf, true, true, false},
    {AppType::NetAppDataMigrator, kWinFsDmConf, false, false, false},
    {AppType::LotusNotesDataMigrator, kLnConf, false, true, true},
};

// Slots whose object stays after an update.
constexpr unsigned kVirtualServerConf = 31, kCloudAppsConf = 33;
bool keptAfterUpdate(unsigned place) { return place == kVirtualServerConf || place >= kCloudAppsConf; }

unsigned placeOf(unsigned long appType) {
    for (unsigned place = 1; place <= EvSubClient::kSlotCount; ++place)
        if (kSlots[place - 1].serves(appType)) return place;
    return 0;
}

// A subclient policy's subclients are configured as file-system subclients of
// its agent kind: Windows (kind 2) or any other.
unsigned policyPlace(unsigned long backupSetId, DBtran* tran) {
    constexpr int kWindowsKind = 2;
    SubclientPolicy policy(backupSetId);
    int kind = 0;
    policy.getSubclientPolicyjOVType(kind, tran);
    return kind == kWindowsKind ? kWinFsConf : kFsConf;
}

}  // namespace

SubclientConf* EvSubClient::returnSubclientConfByApptype(unsigned long appType, unsigned long backupSetId) {
    if (appType == AppType::SubclientPolicy) {
        if (backupSetId == 0) {
            EvDebug::DebugLvl(kTag, 7, "BackupsetId has no value so cannot lookup SCP jOV type.");
            return nullptr;
        }
        return m_agentConfSlots[policyPlace(backupSetId, tran()) - 1];
    }
    const unsigned place = placeOf(appType);
    return place ? m_agentConfSlots[place - 1] : nullptr;
}

bool EvSubClient::initSubclientConfByApptype(unsigned long appType, unsigned long backupSetId) {
    if (appType == AppType::SubclientPolicy && backupSetId == 0) return true;
    const unsigned place = appType == AppType::SubclientPolicy ? policyPlace(backupSetId, tran()) : placeOf(appType);
    if (place == 0) {
        EvDebug::Error("EvSubClient::initSubclientConfByApptype",
                       "Missing case: Subclient conf for this jOV not initialized.");
        return false;
    }
    auto fill = [&](unsigned slot, bool lookUp) {
        SubclientConf* conf = m_appId.getSubclient();
        m_agentConfSlots[slot - 1] = conf;
        if (!lookUp) return true;
        if (conf && conf->lookup(tran()) == 0) return true;
        EvDebug::Error("EvSubClient::initSubclientConfByApptype", "Failed lookup for %s", kSlots[slot - 1].name);
        return false;
    };
    for (const ExtraSlot& extra : kExtraSlots)
        if (extra.appType == appType && extra.before && !fill(extra.place, extra.lookedUp)) return false;
    if (!fill(place, true)) return false;
    for (const ExtraSlot& extra : kExtraSlots)
        if (extra.appType == appType && !extra.before && !fill(extra.place, extra.lookedUp)) return false;
    return true;
}

bool EvSubClient::updateSubclientConfByApptype(unsigned long appType, unsigned long backupSetId) {
    if (appType == AppType::SubclientPolicy && backupSetId == 0) return true;
    const unsigned place = appType == AppType::SubclientPolicy ? policyPlace(backupSetId, tran()) : placeOf(appType);
    if (place == 0) {
        EvDebug::Error("EvSubClient::updateSubclientConfByApptype",
                       "Missing case: Subclient conf for this jOV not updated.");
        return false;
    }
    auto write = [&](unsigned slot) {
        SubclientConf* conf = m_appId.getSubclient();
        m_agentConfSlots[slot - 1] = conf;
        if (!conf || conf->update(tran()) != 0) {
            EvDebug::Error("EvSubClient::updateSubclientConfByApptype", "Failed update for %s", kSlots[slot - 1].name);
            return false;
        }
        if (!keptAfterUpdate(slot)) m_agentConfSlots[slot - 1] = nullptr;
        return true;
    };
    if (!write(place)) return false;
    for (const ExtraSlot& extra : kExtraSlots)
        if (extra.appType == appType && extra.updated && !write(extra.place)) return false;
    return true;
}
