// The settings of a virtual-server subclient: backup view level, disk
// snapshots, the proxy's mount path, the ESX names, the transport mode, the
// snapshot and quiesce flags and the VM archiving rules. Most items work on a
// configuration of their own for the request's subclient, which writes at
// once on the request's transaction and goes with the item; the ESX names
// use the request's virtual-server configuration.

#include "catalogue/AppType.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/SubclientAgents.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/ItemWriters.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Virtual-server subclient items";
using Conf = VirtualServerSubclientConfiguration;

std::string viewLevelText(int level) {
    constexpr uint32_t kLevels[] = {0x53000143, 0x53000144, 0x53000145};
    if (level >= 1 && level <= 3) return EvEvent().evPrintf(kLevels[level - 1]);
    return "[" + std::to_string(level) + "]";
}

ItemEnd backupViewItem(SubclientEdit& edit) {
    constexpr uint32_t kViewChanged = 0x53000142;
    if (!virtualServerItemApplies(edit, "VIRT_SERV_BKUP_VIEW_ITEM", true)) return ItemEnd::Next;
    Conf conf(edit.sc.m_subclientId);
    int stored = 0;
    conf.getBackupViewLevel(stored, edit.tran());
    const int level = static_cast<int>(edit.number());
    if (stored == level) return ItemEnd::Next;
    if (int rc = conf.setBackupViewLevel(level, edit.tran())) {
        edit.event.Error(kTag, "Error[%d] calling setBackupViewLevel()", rc);
        return ItemEnd::Fail;
    }
    const std::string oldText = viewLevelText(stored), newText = viewLevelText(level);
    edit.recordChange(kViewChanged, oldText.c_str(), newText.c_str());
    constexpr int kFull = 1, kIncremental = 2, kNoReason = 0;
    if (int rc = conf.removeBackupTime(kFull, kNoReason, edit.tran()))
        edit.event.Error(kTag, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
    else
        EvDebug::DebugLvl(kTag, 3, "Forcing next backup to a full for apptype[%d], reason[%s]",
                          static_cast<int>(edit.sc.m_appType), "Backupview has changed");
    if (int rc = conf.removeBackupTime(kIncremental, kNoReason, edit.tran()))
        edit.event.Error(kTag, "Failed to remove incr backup reference time for ApplicationId, error [%d]", rc);
    return ItemEnd::Next;
}

ItemEnd keepSnapsItem(SubclientEdit& edit) {
    constexpr uint32_t kKeepOn = 0x53000198, kKeepOff = 0x53000199;
    if (!virtualServerItemApplies(edit, "VIRT_SERV_DISK_KEEP_SNAPS_ITEM", true)) return ItemEnd::Next;
    Conf conf(edit.sc.m_subclientId);
    long long stored = 0;
    conf.getDiskKeepSnaps(stored, edit.tran());
    const uint32_t value = edit.number();
    if (static_cast<uint64_t>(stored) == value) return ItemEnd::Next;
    if (int rc = conf.setDiskKeepSnaps(value, edit.tran())) {
        edit.event.Error(kTag, "Error[%d] calling setDiskKeepSnaps()", rc);
        return ItemEnd::Fail;
    }
    edit.recordFlag(value ? kKeepOn : kKeepOff, true);
    return ItemEnd::Next;
}

ItemEnd mountPathItem(SubclientEdit& edit) {
    constexpr uint32_t kMountPathChanged = 0x5300037B;
    if (!virtualServerItemApplies(edit, "VIRT_SERV_SNAP_PROXY_MOUNT_ITEM", false)) return ItemEnd::Next;
    Conf conf(edit.sc.m_subclientId);
    std::string stored;
    conf.getSnapProxyMountPath(stored, edit.tran());
    const std::string path = edit.text();
    if (stored == path) return ItemEnd::Next;
    if (int rc = conf.setSnapProxyMountPath(path, edit.tran())) {
        edit.event.Error(kTag, "Error[%d] calling setSnapProxyMountPath()", rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(kMountPathChanged, stored.c_str(), path.c_str());
    return ItemEnd::Next;
}

// 9373, 9374, 9410: a name of the request's virtual-server configuration,
// recorded with the subclient's name.
class EsxName : public ItemWriter {
public:
    using Getter = int (Conf::*)(std::string&, void*);
    using Setter = int (Conf::*)(const std::string&, void*);
    EsxName(Getter get, Setter set, uint32_t messageId, const char* failure)
        : m_get(get), m_set(set), m_messageId(messageId), m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        Conf* conf = agentSlot<Conf>(edit);
        if (!conf) return ItemEnd::Next;
        std::string stored;
        (conf->*m_get)(stored, edit.tran());
        const std::string name = edit.text();
        if (stored == name) return ItemEnd::Next;
        const std::string subclient = subclientNameOf(*conf, edit.tran());
        if (int rc = (conf->*m_set)(name, edit.tran())) {
            edit.event.Error(kTag, m_failure, rc);
            return ItemEnd::Fail;
        }
        edit.recordChange(m_messageId, stored, name, subclient);
        return ItemEnd::Next;
    }

private:
    Getter m_get;
    Setter m_set;
    uint32_t m_messageId;
    const char* m_failure;
};

const EsxName kEsxUser{&Conf::getESXUserName, &Conf::setESXUserName, 0x530003D8,
                       "Unable to set ESX User name, error [%d]"};
const EsxName kEsxServer{&Conf::getESXServer, &Conf::setESXServer, 0x530003AB,
                         "Unable to set ESX Server name, error [%d]"};
const EsxName kEsxHost{&Conf::getESXHostName, &Conf::setESXHostName, 0x530003DB,
                       "Unable to set ESX Host name, error [%d]"};

ItemEnd transportModeItem(SubclientEdit& edit) {
    constexpr uint32_t kModeChanged = 0x530005D1;
    if (!virtualServerItemApplies(edit, "VIRT_SERV_TRANSPORT_MODE", false)) return ItemEnd::Next;
    Conf conf(edit.sc.m_subclientId);
    long long stored = 0;
    conf.getTransportMode(stored, edit.tran());
    const uint32_t mode = edit.number();
    if (static_cast<uint64_t>(stored) == mode) return ItemEnd::Next;
    if (int rc = conf.setTransportMode(mode, edit.tran())) {
        edit.event.Error(kTag, "Error[%d] calling setTransportMode()", rc);
        return ItemEnd::Fail;
    }
    const std::string subclient = subclientNameOf(conf, edit.tran());
    edit.recordChange(kModeChanged, static_cast<uint64_t>(stored), static_cast<uint64_t>(mode), subclient);
    return ItemEnd::Next;
}

// The bits of item 9499 in order; bits 5 and 6 have no message ids and are
// written without a record.
struct SnapFlag {
    int (Conf::*get)(bool&, void*);
    int (Conf::*set)(bool, void*);
    uint32_t on, off;
    const char* readFailure;
};
const SnapFlag kSnapFlags[] = {
    {&Conf::isCollectVssMetaDataSet, &Conf::setCollectVssMetaDataSet, 0x530003F7, 0x530003F8,
     "Bad SubClientId[0] when processing item [KZ_APPTYPE_VIRTUAL_SERVER]"},
    {&Conf::isTruncateEXDBLogsSet, &Conf::setTruncateEXDBLogs, 0x530003FB, 0x530003FC,
     "Bad SubClientId[0] when processing item [KZ_APPTYPE_VIRTUAL_SERVER]"},
    {&Conf::isTruncateSQLLogsSet, &Conf::setTruncateSQLLogs, 0x530003F9, 0x530003FA,
     "Bad SubClientId[0] when processing item [KZ_APPTYPE_VIRTUAL_SERVER]"},
    {&Conf::isQuiesceVelquistSet, &Conf::setQuiesceVelquist, 0x5300044D, 0x5300044E,
     "Bad SubClientId[0] when processing item [KZ_APPTYPE_VIRTUAL_SERVER]"},
    {&Conf::isQuiesceVMWareSet, &Conf::setQuiesceVMWare, 0x5300044F, 0x53000450,
     "Bad SubClientId[0] when processing item [KZ_APPTYPE_VIRTUAL_SERVER]"},
    {&Conf::isQuiesceImpersonateSet, &Conf::setQuiesceImpersonate, 0, 0,
     "Bad SubClientId[0] when processing item [KZ_APPTYPE_VIRTUAL_SERVER]"},
    {&Conf::isUseSSHKeySet, &Conf::setUseSSHKeyFlag, 0, 0, "Failed to get SSH key flag"},
};

ItemEnd snapFlagsItem(SubclientEdit& edit) {
    if (!virtualServerItemApplies(edit, "VS_SNAP_FLAGS", false)) return ItemEnd::Next;
    Conf conf(edit.sc.m_subclientId);
    const uint32_t word = edit.number();
    unsigned bit = 0;
    for (const SnapFlag& flag : kSnapFlags) {
        const bool on = (word >> bit++) & 1u;
        bool stored = false;
        if (int rc = (conf.*flag.get)(stored, edit.tran()); rc && rc != kEntityNotFound) {
            edit.event.Error(kTag, "%s", flag.readFailure);
            return ItemEnd::Next;
        }
        if (stored == on) continue;
        (conf.*flag.set)(on, edit.tran());
        if (flag.on) edit.recordFlag(on ? flag.on : flag.off, true);
    }
    return ItemEnd::Next;
}

// The first save of an empty rule set leaves no record.
constexpr const char* kEmptyRules = "<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMArchivingRules />";

std::string bracketed(const std::string& rules) {
    constexpr size_t kLimit = 1024;
    std::string text = "[" + rules + "]";
    if (text.size() >= kLimit) text.resize(kLimit - 1);
    return text;
}

ItemEnd archivingRulesItem(SubclientEdit& edit) {
    constexpr uint32_t kRulesChanged = 0x53000407;
    if (!virtualServerItemApplies(edit, "VM_ARCHIVING_RULES_ITEM", true)) return ItemEnd::Next;
    Conf conf(edit.sc.m_subclientId);
    std::string stored;
    conf.getVMArchivingRules(stored, edit.tran());
    const std::string rules = edit.text();
    if (stored == rules) return ItemEnd::Next;
    if (int rc = conf.setVMArchivingRules(rules, edit.tran())) {
        edit.event.Error(kTag, "Error[%d] calling setVMArchivingInformation()", rc);
        return ItemEnd::Fail;
    }
    if (stored.empty() && rules == kEmptyRules) return ItemEnd::Next;
    const std::string oldText = bracketed(stored), newText = bracketed(rules);
    edit.recordChange(kRulesChanged, oldText.c_str(), newText.c_str());
    return ItemEnd::Next;
}

const ItemBody kBackupView{backupViewItem}, kKeepSnaps{keepSnapsItem}, kMountPath{mountPathItem},
    kTransportMode{transportModeItem}, kSnapFlagsItem{snapFlagsItem}, kArchivingRules{archivingRulesItem};

}  // namespace

bool virtualServerItemApplies(SubclientEdit& edit, const char* label, bool skipForPolicy) {
    if (skipForPolicy && edit.subclientPolicyId != 0) return false;
    if (edit.sc.m_appType != AppType::VirtualServer) {
        EvDebug::DebugLvl(kTag, 10, "Unexpected [%s] item for appType[%d]", label, static_cast<int>(edit.sc.m_appType));
        return false;
    }
    if (edit.sc.m_subclientId == 0) {
        edit.event.Error(kTag, "Bad SubClientId[0] when processing item [%s]", label);
        return false;
    }
    return true;
}

std::vector<EditorItem> virtualServerItemRows() {
    return {
        {Item::VsaBackupViewLevel, "VIRT_SERV_BKUP_VIEW_ITEM", kFamily, &kBackupView},
        {Item::VsaDiskKeepSnaps, "VIRT_SERV_DISK_KEEP_SNAPS_ITEM", kFamily, &kKeepSnaps},
        {Item::VsaSnapProxyMountPath, "VIRT_SERV_SNAP_PROXY_MOUNT_ITEM", kFamily, &kMountPath},
        {Item::AccountUserName, "VIRT_SERV_ESX_USER_NAME_ITEM", kFamily, &kEsxUser},
        {Item::VsaEsxServerName, "VIRT_SERV_ESX_SERVER_NAME_ITEM", kFamily, &kEsxServer},
        {Item::VsaHostOrCluster, "VIRT_SERV_ESX_HOST_NAME_ITEM", kFamily, &kEsxHost},
        {Item::VsaTransportMode, "VIRT_SERV_TRANSPORT_MODE", kFamily, &kTransportMode},
        {Item::VsaSnapFlags, "VS_SNAP_FLAGS", kFamily, &kSnapFlagsItem},
        {Item::VmArchivingRules, "VM_ARCHIVING_RULES_ITEM", kFamily, &kArchivingRules},
    };
}
