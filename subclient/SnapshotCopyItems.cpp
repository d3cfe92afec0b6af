// Settings several agents share: the snapshot copy to tape (its source and
// its proxies), the snapshot engine, the global filters, the system state on
// full backups only, and the synthetic full versions and carried-forward
// days.

#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/classes/EntityClasses.h"
#include "subclient/ItemWriters.h"

#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Snapshot copy, global filter and synthetic full items";

bool policyAssociated(const SubclientEdit& edit) { return edit.subclientPolicyId != 0; }

// The configuration of the request's agent, kept in m_subclientConf.
SubclientConf* currentConf(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    sc.m_subclientConf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    return sc.m_subclientConf;
}

SubclientConf* requiredConf(SubclientEdit& edit) {
    SubclientConf* conf = currentConf(edit);
    if (!conf)
        edit.event.Error(kTag, "Unable to get conf object and complete subclient update for item [%d], apptype [%d]",
                         static_cast<int>(edit.itemId), static_cast<int>(edit.sc.m_appType));
    return conf;
}

// A staged setting written at once.
template <class Entity>
int written(Entity& entity, int staged, void* tran) {
    return staged ? staged : entity.update(tran);
}

ItemEnd copyFromSourceItem(SubclientEdit& edit) {
    constexpr uint32_t kOn = 0x5300022A, kOff = 0x5300022B;
    if (policyAssociated(edit)) return ItemEnd::Next;
    SubclientConf* conf = requiredConf(edit);
    if (!conf) return ItemEnd::Fail;
    bool stored = false;
    conf->getSnapCopyToTapeUseSource(stored, edit.tran());
    const bool wanted = edit.flag();
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = written(*conf, conf->setSnapCopyToTapeUseSource(wanted, edit.tran()), edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setSnapCopyToTapeUseSource", rc);
        return ItemEnd::Fail;
    }
    edit.recordFlag(wanted ? kOn : kOff, true);
    return ItemEnd::Next;
}

ItemEnd proxyNameItem(SubclientEdit& edit) {
    edit.snapCopyProxies.push_back(edit.text(4));
    return ItemEnd::Next;
}

ItemEnd proxyToUseItem(SubclientEdit& edit) {
    constexpr uint32_t kProxyChanged = 0x5300022C;
    if (policyAssociated(edit)) return ItemEnd::Next;
    SubclientConf* conf = requiredConf(edit);
    if (!conf) return ItemEnd::Fail;
    unsigned long stored = 0;
    conf->getSnapCopyToTapeProxyToUse(stored, edit.tran());
    const unsigned long wanted = edit.number();
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = written(*conf, conf->setSnapCopyToTapeProxyToUse(wanted, edit.tran()), edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setSnapCopyToTapeProxyToUse", rc);
        return ItemEnd::Fail;
    }
    char oldName[256] = {}, newName[256] = {};
    edit.names.getClientName(static_cast<int>(stored), oldName, nullptr, edit.sc.tran());
    edit.names.getClientName(static_cast<int>(wanted), newName, nullptr, edit.sc.tran());
    edit.recordChange(kProxyChanged, oldName, newName);
    return ItemEnd::Next;
}

// 0 off, 1 on, 2 as the Halvorn's setting.
std::string globalFilterMode(SubclientEdit& edit, uint32_t mode) {
    const unsigned long id = mode == 0 ? 0x5300031A : mode == 1 ? 0x53000319 : mode == 2 ? 0x5300031B : 0;
    char text[1024] = {};
    edit.event.evPrintf(id, text, sizeof text, 0);
    return text;
}

ItemEnd globalFiltersItem(SubclientEdit& edit) {
    constexpr uint32_t kModeChanged = 0x53000299;
    if (policyAssociated(edit)) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    bool halvornSetting = false, on = false;
    subclient->isUseOQSettingForGlobalFilters(halvornSetting, edit.tran());
    subclient->isUseGlobalFilters(on, edit.tran());
    const uint32_t stored = halvornSetting ? 2 : on ? 1 : 0, wanted = edit.number();
    if (stored == wanted) return ItemEnd::Next;
    subclient->setUseOQSettingForGlobalFilters(wanted == 2, edit.tran());
    if (wanted != 2) subclient->setUseGlobalFilters(wanted != 0, edit.tran());
    subclient->update(edit.tran());
    edit.recordChange(kModeChanged, globalFilterMode(edit, stored).c_str(), globalFilterMode(edit, wanted).c_str());
    return ItemEnd::Next;
}

ItemEnd snapEngineItem(SubclientEdit& edit) {
    constexpr uint32_t kEngineChanged = 0x5300022D;
    constexpr int kReplicationEngine = 15;
    if (policyAssociated(edit)) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    int stored = 0;
    subclient->getSnapEngine(stored, edit.tran());
    const int wanted = static_cast<int>(edit.number());
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = written(*subclient, subclient->setSnapEngine(wanted, edit.tran()), edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setEnableSnapBackups", rc);
        return ItemEnd::Fail;
    }
    if (stored == kReplicationEngine) {
        unsigned long repSet = 0;
        if (subclient->getDDRRepSetId(repSet, edit.tran()) != 0) {
            edit.event.Debug(kTag, "getDDRRepSetId failed, unable to invalidate assocation!!!");
        } else {
            edit.event.DebugLvl(kTag, 3, "Making the assocation false with the repset id [%ld]",
                                static_cast<long>(repSet));
            FileReplicationBackupSet(repSet).setDDRSnapEngineAssociationValid(false, edit.tran());
        }
    }
    edit.recordFlag(kEngineChanged, true);
    return ItemEnd::Next;
}

ItemEnd systemStateOnFullOnlyItem(SubclientEdit& edit) {
    constexpr uint32_t kOn = 0x53000431, kOff = 0x53000430;
    constexpr int kOrdinarySet = 0, kWindowsPolicy = 2;
    EvSubClient& sc = edit.sc;
    if (policyAssociated(edit)) return ItemEnd::Next;
    int policyKind = 0;
    SubclientPolicy(sc.m_backupSetId).getSubclientPolicyjOVType(policyKind, edit.tran());
    if (policyKind != kOrdinarySet && policyKind != kWindowsPolicy) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    bool stored = false;
    subclient->isBackupSystemStateOnFullOnly(stored, edit.tran());
    const bool wanted = edit.flag();
    if (sc.m_operation != 1 && stored == wanted) return ItemEnd::Next;
    wanted ? subclient->setBackupSystemStateOnFullOnly(edit.tran())
           : subclient->clearBackupSystemStateOnFullOnly(edit.tran());
    subclient->update(edit.tran());
    edit.recordFlag(wanted ? kOn : kOff, true);
    return ItemEnd::Next;
}

constexpr uint32_t kSynthFullChanged = 0x53000434;

ItemEnd synthFullVersionsItem(SubclientEdit& edit) {
    if (!edit.sc.m_gotAppType) return ItemEnd::Next;
    SubclientConf* conf = currentConf(edit);
    if (!conf) return ItemEnd::Next;
    int stored = 0;
    conf->getNumberOfSynthFullVersions(stored, edit.tran());
    const uint32_t wanted = edit.number();
    if (written(*conf, conf->setNumberOfSynthFullVersions(static_cast<int>(wanted), edit.tran()), edit.tran())) {
        edit.event.Error(kTag, "Error setting Number Of Synth Full Versions.");
        return ItemEnd::Fail;
    }
    if (stored != static_cast<int>(wanted)) edit.recordChange(kSynthFullChanged, stored, wanted);
    return ItemEnd::Next;
}

ItemEnd carryForwardDaysItem(SubclientEdit& edit) {
    if (policyAssociated(edit) || !edit.sc.m_gotAppType) return ItemEnd::Next;
    SubclientConf* conf = currentConf(edit);
    if (!conf) return ItemEnd::Next;
    int stored = 0;
    conf->getNumberOfDaysCarryForwardSynthFullRegularItem(stored, edit.tran());
    const int wanted = static_cast<int>(edit.number());
    if (stored == wanted) return ItemEnd::Next;
    if (conf->setNumberOfDaysCarryForwardSynthFullRegularItem(wanted, edit.tran())) {
        edit.event.Error(kTag, "Error setting Number Of Days Synth Full Versions to carry forward.");
        return ItemEnd::Fail;
    }
    edit.recordChange(kSynthFullChanged, stored, wanted);
    return ItemEnd::Next;
}

const ItemBody kCopyFromSource{copyFromSourceItem}, kProxyName{proxyNameItem}, kProxyToUse{proxyToUseItem},
    kGlobalFilters{globalFiltersItem}, kSnapEngine{snapEngineItem}, kSystemStateOnFullOnly{systemStateOnFullOnlyItem},
    kSynthFullVersions{synthFullVersionsItem}, kCarryForwardDays{carryForwardDaysItem};

}  // namespace

std::vector<EditorItem> snapshotCopyItemRows() {
    return {
        {Item::SnapCopyUseSource, "SUB_CLIENT_SNAP_COPY_TO_TAPE_USE_SOURCE_ITEM", kFamily, &kCopyFromSource},
        {Item::SnapCopyProxyName, "SUB_CLIENT_SNAP_COPY_TO_TAPE_PROXY_ITEM", kFamily, &kProxyName},
        {Item::SnapCopyProxy, "SUB_CLIENT_SNAP_COPY_TO_TAPE_PROXY_TO_USE_ITEM", kFamily, &kProxyToUse},
        {Item::GlobalFilters, "SUB_CLIENT_USE_GLOBAL_FILTERS_ITEM", kFamily, &kGlobalFilters},
        {Item::SnapEngine, "SUB_CLIENT_SNAP_ENGINE_ITEM", kFamily, &kSnapEngine},
        {Item::SystemStateOnFullOnly, "SUB_CLIENT_BACKUP_SYSTEM_STATE_ON_FULL_ONLY_ITEM", kFamily,
         &kSystemStateOnFullOnly},
        {Item::SynthFullVersions, "SUB_CLIENT_NUMBER_OF_SYNTH_FULL_VERSIONS_ITEM", kFamily, &kSynthFullVersions},
        {Item::CarryForwardSynthFullDays, "SUB_CLIENT_DAYS_CARRY_FORWARD_SYNTH_FULL_ITEM", kFamily, &kCarryForwardDays},
    };
}
