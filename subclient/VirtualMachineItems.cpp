// The virtual-machine settings of a virtual-server subclient: VM and disk
// filters, snapshot information, the dynamic content rule, the quiesce and
// in-guest credentials, the datastore free-space check, raw device maps and
// independent disks. Each works on a configuration of its own for the
// request's subclient, written at once on the request's transaction, and
// records its change with the subclient's name; passwords are kept in their
// stored form and recorded by their message alone. Beside them the proxy
// client of several agents and the shared properties of a cloud database
// subclient.

#include "catalogue/AppType.h"
#include "catalogue/items/SubclientAgents.h"
#include "msg/App.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/ItemWriters.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <string>
#include <type_traits>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Virtual-machine filter, credential and disk items";
using Conf = VirtualServerSubclientConfiguration;

// How a change is recorded, besides the subclient's name that ends every
// argument list: nothing more; the old and the new value; the old and the
// new number on the alert only; or an on and an off id without arguments.
enum class Arguments { Name, OldAndNew, NumbersOnAlert, OnOff };

struct VmRecord {
    uint32_t id;
    Arguments arguments = Arguments::Name;
    uint32_t offId = 0;
};

void recordVmChange(SubclientEdit& edit, const VmRecord& record, const Conf& conf, uint64_t oldNumber,
                    uint64_t newNumber, const std::string* oldText = nullptr, const std::string* newText = nullptr) {
    if (record.arguments == Arguments::OnOff) {
        edit.recordFlag(newNumber ? record.id : record.offId, false);
        return;
    }
    const std::string name = subclientNameOf(const_cast<Conf&>(conf), edit.tran());
    edit.sc.m_alert.SetComments(record.id);
    edit.auditContainer.SetMessageID(static_cast<int>(record.id), true);
    if (record.arguments != Arguments::Name) {
        if (oldText) {
            edit.sc.m_alert << oldText->c_str() << newText->c_str();
            edit.auditContainer << oldText->c_str() << newText->c_str();
        } else {
            edit.sc.m_alert << oldNumber << newNumber;
            if (record.arguments == Arguments::OldAndNew) edit.auditContainer << oldNumber << newNumber;
        }
    }
    edit.sc.m_alert << name.c_str();
    edit.auditContainer << name.c_str();
    edit.sc.m_audit.addGUIAuditParam(edit.auditContainer, 0, 0, nullptr, nullptr);
}

// A text, flag or number setting: the stored value against the item's; a
// flag compares its stored 0 or 1 with the item's number itself, so any
// number but 0 and 1 is a change, and the setter gets true for non-zero.
template <class Stored>
class VmSetting : public ItemWriter {
public:
    using Passed = std::conditional_t<std::is_same_v<Stored, std::string>, const std::string&, Stored>;
    using Getter = int (Conf::*)(Stored&, void*);
    using Setter = int (Conf::*)(Passed, void*);

    VmSetting(const char* label, bool skipForPolicy, Getter get, Setter set, VmRecord record, const char* failure)
        : m_label(label),
          m_skipForPolicy(skipForPolicy),
          m_get(get),
          m_set(set),
          m_record(record),
          m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        if (!virtualServerItemApplies(edit, m_label, m_skipForPolicy)) return ItemEnd::Next;
        Conf conf(edit.sc.m_subclientId);
        Stored stored{};
        (conf.*m_get)(stored, edit.tran());
        if constexpr (std::is_same_v<Stored, std::string>) {
            const std::string wanted = edit.text();
            if (stored == wanted) return ItemEnd::Next;
            if (!write(edit, conf, wanted)) return ItemEnd::Fail;
            recordVmChange(edit, m_record, conf, 0, 0, &stored, &wanted);
        } else {
            const uint64_t old = std::is_same_v<Stored, bool> ? (stored ? 1u : 0u) : static_cast<uint64_t>(stored);
            const uint64_t wanted = edit.number();
            if (old == wanted) return ItemEnd::Next;
            if (!write(edit, conf, static_cast<Stored>(std::is_same_v<Stored, bool> ? wanted != 0 : wanted)))
                return ItemEnd::Fail;
            recordVmChange(edit, m_record, conf, old, wanted);
        }
        return ItemEnd::Next;
    }

private:
    bool write(SubclientEdit& edit, Conf& conf, Passed value) const {
        if (int rc = (conf.*m_set)(value, edit.tran())) {
            edit.event.Error(kTag, m_failure, rc);
            return false;
        }
        return true;
    }

    const char* m_label;
    bool m_skipForPolicy;
    Getter m_get;
    Setter m_set;
    VmRecord m_record;
    const char* m_failure;
};

// A password: opened from the console's sealed form, compared with the
// stored one and, when it differs, stored in its storage form.
class VmPassword : public ItemWriter {
public:
    using Getter = int (Conf::*)(std::string&, void*);
    using Setter = int (Conf::*)(const std::string&, void*);

    VmPassword(const char* label, Getter get, Setter set, const char* readFailure, const char* failure)
        : m_label(label), m_get(get), m_set(set), m_readFailure(readFailure), m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        if (!virtualServerItemApplies(edit, m_label, true)) return ItemEnd::Next;
        std::string clear;
        EvSubClient::TextBuffer storageForm{};
        unsigned long capacity = storageForm.size();
        if (!edit.names.decryptAndPrepForStorage(edit.request, edit.sc.m_itemBuffer.data(), edit.itemLength,
                                                 EvExternal::kPassword, clear, nullptr, &capacity,
                                                 storageForm.data())) {
            edit.event.Error(kTag, "failed to decrypt password");
            return ItemEnd::Fail;
        }
        const ItemEnd end = store(edit, clear, storageForm.data());
        OPENSSL_cleanse(clear.data(), clear.size());
        OPENSSL_cleanse(storageForm.data(), storageForm.size());
        return end;
    }

private:
    ItemEnd store(SubclientEdit& edit, const std::string& clear, const char* storageForm) const {
        Conf conf(edit.sc.m_subclientId);
        std::string stored;
        if (int rc = (conf.*m_get)(stored, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc)) {
            edit.event.Error(kTag, m_readFailure, rc);
            return ItemEnd::Next;
        }
        bool same = false;
        const bool compared = edit.names.compareToOldPassword(stored, clear, same);
        OPENSSL_cleanse(stored.data(), stored.size());
        if (!compared) {
            edit.event.Error(kTag, "Unable to compare passwords.");
            return ItemEnd::Next;
        }
        if (same) return ItemEnd::Next;
        if (int rc = (conf.*m_set)(std::string(storageForm), edit.tran())) {
            edit.event.Error(kTag, m_failure, rc);
            return ItemEnd::Fail;
        }
        recordVmChange(edit, {kPasswordChanged}, conf, 0, 0);
        return ItemEnd::Next;
    }

    static constexpr uint32_t kPasswordChanged = 0x530005D6;
    const char* m_label;
    Getter m_get;
    Setter m_set;
    const char* m_readFailure;
    const char* m_failure;
};

constexpr uint32_t kUserChanged = 0x530005D5;

const VmSetting<std::string> kVmFilters{"VM_FILTER_ITEM",    true,         &Conf::getVMFilters,
                                        &Conf::setVMFilters, {0x530005D3}, "Error[%d] calling setVMFilters()"};
const VmSetting<std::string> kVmDiskFilters{
    "VM_DISKFILTER_ITEM",    true,         &Conf::getVMDiskFilters,
    &Conf::setVMDiskFilters, {0x530005D4}, "Error[%d] calling setVMDiskFilters()"};
const VmSetting<std::string> kSnapInfo{"VIRTUAL_SERVER_SNAPINFO", true,         &Conf::getVSSnapInfo,
                                       &Conf::setVSSnapInfo,      {0x530005D0}, "Error[%d] calling setVSSnapInfo()"};
const VmSetting<std::string> kDynamicContent{
    "KZ_APPTYPE_VIRTUAL_SERVER", true,         &Conf::getVMDynamicContent,
    &Conf::setVMDynamicContent,  {0x530005D2}, "Error[%d] calling setVMDynamicContent()"};
const VmSetting<std::string> kQuiesceUser{
    "VM_QUIESCE_USER_NAME_ITEM",          true,
    &Conf::getVMQuiesceUserName,          &Conf::setVMQuiesceUserName,
    {kUserChanged, Arguments::OldAndNew}, "Error[%d] calling setVMQuiesceUserName()"};
const VmSetting<std::string> kApplicationUser{
    "VM_APPLICATION_USER_NAME_ITEM",         true,
    &Conf::getVirtualMachineApplicationUser, &Conf::setVirtualMachineApplicationUser,
    {kUserChanged, Arguments::OldAndNew},    "Error[%d] calling setVirtualMachineApplicationUser()"};
const VmSetting<std::string> kSshKeyFile{"VM_SSHKEY_FILEPATH_ITEM",
                                         true,
                                         &Conf::getVirtualMachineSSHKeyFilePath,
                                         &Conf::setVirtualMachineSSHKeyFilePath,
                                         {kUserChanged, Arguments::OldAndNew},
                                         "Error[%d] calling setVirtualMachineSSHKeyFilePath()"};
const VmPassword kQuiescePassword{"VM_QUIESCE_USER_PASSWORD_ITEM", &Conf::getVMQuiesceUserPassword,
                                  &Conf::setVMQuiesceUserPassword, "Error [%d] returned from getVMQuiesceUserPassword",
                                  "Error[%d] calling setVMQuiesceUserPassword()"};
const VmPassword kApplicationPassword{"VM_APPLICATION_PASSWORD_ITEM", &Conf::getVirtualMachineApplicationPassword,
                                      &Conf::setVirtualMachineApplicationPassword,
                                      "Error [%d] returned from getVirtualMachineApplicationPassword",
                                      "Error[%d] calling setVirtualMachineApplicationPassword()"};
const VmPassword kSshKeyPassPhrase{"VM_SSHKEY_PASPHRASE_ITEM", &Conf::getVirtualMachineSSHKeyPassPhrase,
                                   &Conf::setVirtualMachineSSHKeyPassPhrase,
                                   "Error [%d] returned from getVirtualMachineSSHKeyPassPhrase",
                                   "Error[%d] calling setVirtualMachineSSHKeyPassPhrase()"};
const VmSetting<bool> kFreeSpaceCheck{
    "VM_PERFORM_DS_FREESPACE_CHK_ITEM", false,        &Conf::isPerformDSFreespaceCheckSet,
    &Conf::setPerformDSFreespaceCheck,  {0x530005D7}, "Error[%d] calling setPerformDSFreespaceCheck()"};
const VmSetting<long long> kFreeSpaceRequired{
    "VM_DS_FREESPACE_REQUIRED_ITEM",    false,
    &Conf::getDSFreespaceRequired,      &Conf::setDSFreespaceRequired,
    {0x530005D8, Arguments::OldAndNew}, "Error[%d] calling setDSFreespaceRequired()"};
const VmSetting<bool> kBackupSetDiskFilters{"VIRTUAL_SERVER_USE_BACKUPSET_VM_DISK_FILTERS_ITEM",
                                            false,
                                            &Conf::getUseBackupSetDiskFilters,
                                            &Conf::setUseBackupSetDiskFilters,
                                            {0x530005FD, Arguments::OnOff, 0x530005FC},
                                            "Error[%d] calling setUseBackupSetDiskFilters()"};
const VmSetting<bool> kRawDeviceMaps{"VM_INCLUDE_RAW_DEVICE_MAPS",
                                     false,
                                     &Conf::isIncludeRawDeviceMapsSet,
                                     &Conf::setIncludeRawDeviceMaps,
                                     {0x5300060C, Arguments::NumbersOnAlert},
                                     "Error[%d] calling setIncludeRawDeviceMaps()"};
const VmSetting<bool> kIndependentDisks{
    "VM_INCLUDE_INDEPENDENT_DISKS",          false,
    &Conf::isIncludeIndependentDisksSet,     &Conf::setIncludeIndependentDisks,
    {0x5300060B, Arguments::NumbersOnAlert}, "Error[%d] calling setIncludeIndependentDisks()"};

// 9610: the proxy of the agents that have one, by the request's agent type;
// written with the request's configuration, nothing recorded.
ItemEnd proxyClientItem(SubclientEdit& edit) {
    const uint32_t clientId = edit.number();
    char hostName[1024] = {};
    edit.names.getClientNetHostName(static_cast<int>(clientId), hostName);
    const unsigned long type = edit.sc.m_appType;
    SubclientConf* conf = edit.sc.returnSubclientConfByApptype(type, edit.sc.m_backupSetId);
    if (AppTypeSet::proxyHostConfAgents(type)) {
        if (auto* proxy = dynamic_cast<ProxyHostSubclientConfiguration*>(conf))
            proxy->setProxyHostName(hostName, edit.tran());
    } else if (AppTypeSet::unixProxyHostConfAgents(type)) {
        if (auto* proxy = dynamic_cast<UnixProxyHostSubclientConfiguration*>(conf))
            proxy->setProxyHostName(hostName, edit.tran());
    } else if (AppTypeSet::proxyClientIdAgents(type)) {
        if (conf) conf->setProxyClientId(clientId, edit.tran());
    } else if (type == AppType::VirtualServer) {
        if (auto* virtualServer = dynamic_cast<Conf*>(conf)) virtualServer->setPRoxyClient(clientId, edit.tran());
    } else {
        edit.event.Error(kTag, "Unexpected PROXY_HOST_NAME_ITEM received for appType[%d]", static_cast<int>(type));
    }
    return ItemEnd::Next;
}

// 9794: the shared properties of a cloud database subclient, from the
// console's document with its passwords prepared for storage.
ItemEnd crossAccountItem(SubclientEdit& edit) {
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    EvSubClient& sc = edit.sc;
    sc.m_subclientConf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    if (!sc.m_subclientConf) {
        edit.event.Error(kTag, "Unable to get conf object and complete subclient update for item [%d], apptype [%d]",
                         static_cast<int>(edit.itemId), static_cast<int>(sc.m_appType));
        return ItemEnd::Fail;
    }
    std::string xml = edit.text();
    App::RegisterSubsystem();
    App::RDSSubclient document;
    edit.names.preProcessXMLStringForPassword(edit.request, document, xml);
    document.serialize(xml, false);
    if (sc.setAWSSharedProperties(sc.m_subclientConf, xml) != 0)
        edit.event.Error(kTag, "Error : setAWSSharedProperties failed for item [%d], apptype [%d]",
                         static_cast<int>(edit.itemId), static_cast<int>(sc.m_appType));
    return ItemEnd::Next;
}

const ItemBody kProxyClient{proxyClientItem}, kCrossAccount{crossAccountItem};

}  // namespace

std::vector<EditorItem> virtualMachineItemRows() {
    return {
        {Item::VmFilters, "VM_FILTER_ITEM", kFamily, &kVmFilters},
        {Item::VmDiskFilters, "VM_DISKFILTER_ITEM", kFamily, &kVmDiskFilters},
        {Item::VsaSnapInfo, "VIRTUAL_SERVER_SNAPINFO", kFamily, &kSnapInfo},
        {Item::VmDynamicContent, "KZ_APPTYPE_VIRTUAL_SERVER", kFamily, &kDynamicContent},
        {Item::VmQuiesceUserName, "VM_QUIESCE_USER_NAME_ITEM", kFamily, &kQuiesceUser},
        {Item::VmApplicationUserName, "VM_APPLICATION_USER_NAME_ITEM", kFamily, &kApplicationUser},
        {Item::VmSshKeyFilePath, "VM_SSHKEY_FILEPATH_ITEM", kFamily, &kSshKeyFile},
        {Item::VmQuiesceUserPassword, "VM_QUIESCE_USER_PASSWORD_ITEM", kFamily, &kQuiescePassword},
        {Item::VmApplicationPassword, "VM_APPLICATION_PASSWORD_ITEM", kFamily, &kApplicationPassword},
        {Item::VmSshKeyPassPhrase, "VM_SSHKEY_PASPHRASE_ITEM", kFamily, &kSshKeyPassPhrase},
        {Item::VmPerformDsFreeSpaceCheck, "VM_PERFORM_DS_FREESPACE_CHK_ITEM", kFamily, &kFreeSpaceCheck},
        {Item::VmDsFreeSpaceRequired, "VM_DS_FREESPACE_REQUIRED_ITEM", kFamily, &kFreeSpaceRequired},
        {Item::VmUseBackupSetDiskFilters, "VIRTUAL_SERVER_USE_BACKUPSET_VM_DISK_FILTERS_ITEM", kFamily,
         &kBackupSetDiskFilters},
        {Item::VmIncludeRawDeviceMaps, "VM_INCLUDE_RAW_DEVICE_MAPS", kFamily, &kRawDeviceMaps},
        {Item::VmIncludeIndependentDisks, "VM_INCLUDE_INDEPENDENT_DISKS", kFamily, &kIndependentDisks},
        {Item::ProxyClient, "PROXY_HOST_NAME_ITEM", kFamily, &kProxyClient},
        {Item::CrossAccountDocument, "CLOUD_DB_SHARED_PROPERTIES_ITEM", kFamily, &kCrossAccount},
    };
}
