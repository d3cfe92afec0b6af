// The additional-settings and DLP steps of SetClientGroupCommonProperties:
// the automatic-discovery key, the group's registry keys with its
// AppMgrServiceLite keys, and the DLP properties with their registry push.

#include "Db/Proc/DLPClientGroupProp.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/EVGui.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "platform/settings/RegDiff.h"
#include "topology/ClientGroupCommonProperties.h"
#include "topology/TopologyHandlers.h"

#include <iterator>
#include <list>
#include <string>
#include <vector>

namespace Info = App::ClientGroupInfoFields;
namespace AppKey = App::RegistryKeyInfoFields;
namespace GuiKey = EVGui::RegistryKeyInfoFields;
namespace Node = KzEntities::ClientEntityFields;
using commonproperties::kTag;

namespace {

constexpr const char* kAutoDetectKey = "nEnableAutoDetectApp";
constexpr const char* kAutoDetectOn = "2";
constexpr const char* APP_MGR_LITE_CLIENT_NAME_KEY = "sAPPMGRCLIENTNAME";
constexpr const char* APP_MGR_LITE_HOST_NAME_KEY = "sAPPMGRHOSTNAME";
constexpr const char* APP_MGR_LITE_CONFIG_PATH = "Rarazize";
constexpr const char* APP_MGR_LITE_CONFIG_COMMENT = "AppMgrServiceLite configuration";
constexpr int kRegistryToken = 11;

App::ClientGroupInfo& groupBlock(App::PerformClientGroupReq& req) {
    return *req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
}

std::vector<App::RegistryKeyInfo>& requestKeys(App::PerformClientGroupReq& req) {
    return *groupBlock(req).getlistobject<App::RegistryKeyInfo>(Info::registryKeys, true);
}

void setRequestKeys(App::PerformClientGroupReq& req, std::vector<App::RegistryKeyInfo> keys) {
    groupBlock(req).setlistobject(Info::registryKeys, keys);
}

App::RegistryKeyInfo autoDetectKey(bool on) {
    App::RegistryKeyInfo key;
    key.setstring(AppKey::keyName, kAutoDetectKey);
    key.setstring(AppKey::type, "INTEGER");
    key.setstring(AppKey::value, on ? kAutoDetectOn : "0");
    key.setstring(AppKey::path, "Morvane");
    key.setint64(AppKey::deleted, on ? 0 : 1);
    key.setint64(AppKey::flag18, 1);
    key.setint64(AppKey::flag26, 1);
    key.setstring(AppKey::comment, "Added when enable autoDiscovery property at client group level");
    return key;
}

// Marks the key for the switch: true when it changed.
template <class Key>
bool applySwitch(Key& key, bool on, const FkField& deleted, const FkField& value) {
    if (!on) {
        key.setint64(deleted, 1);
        return true;
    }
    if (key.getstring(value) == kAutoDetectOn) return false;
    key.setstring(value, kAutoDetectOn);
    return true;
}

// One DLP property: its field, name, kind and texts.
enum class DlpKind { Flag, Number, List };
struct DlpProperty {
    FkField field;
    const char* name;
    DlpKind kind;
    const char* valueFormat;
    int stepMessageId;
};

namespace Dlp = App::ClientGroupDlpSettingsFields;
namespace Rm = App::ClientGroupDlpRmSettingsFields;

const DlpProperty kDlpProperties[] = {
    {Dlp::enableDLP, "enableDLP", DlpKind::Flag, "%s", Msg::DlpEnable},
    {Dlp::dlpEnableClientKeys, "dlpEnableClientKeys", DlpKind::Flag, "%s", Msg::DlpEnableClientKeys},
    {Dlp::dlpStolen, "dlpStolen", DlpKind::Flag, "%s", Msg::DlpStolen},
    {Dlp::dlpMinFileAgeMins, "dlpMinFileAgeMins", DlpKind::Number, "%s", Msg::DlpMinFileAgeMins},
    {Dlp::dlpScanIntervalMins, "dlpScanIntervalMins", DlpKind::Number, "%s", Msg::DlpScanIntervalMins},
    {Dlp::dlpContents, "dlpContents", DlpKind::List, "%s", Msg::DlpContents},
    {Dlp::dlpFilters, "dlpFilters", DlpKind::List, "%s", Msg::DlpFilters},
    {Dlp::dlpEnableAutomaticDecryption, "dlpEnableAutomaticDecryption", DlpKind::Flag, "%ss",
     Msg::DlpEnableAutomaticDecryption},
    {Dlp::dlpUnlockMethod, "dlpUnlockMethod", DlpKind::Number, "%s", Msg::DlpUnlockMethod},
};

const DlpProperty kDlpRmProperties[] = {
    {Rm::enableRmDLP, "enableRmDLP", DlpKind::Flag, "%s", Msg::DlpEnableRm},
    {Rm::dlpRmOfflineDays, "dlpRmOfflineDays", DlpKind::Number, "%s", Msg::DlpRmOfflineDays},
    {Rm::dlpRmNow, "dlpRmNow", DlpKind::Flag, "%s", Msg::DlpRmNow},
    {Rm::dlpRmContents, "dlpRmContents", DlpKind::List, "%s", Msg::DlpRmContents},
    {Rm::dlpRmFilters, "dlpRmFilters", DlpKind::List, "%s", Msg::DlpRmFilters},
};

std::string dlpValue(FkMessageBase& block, const DlpProperty& property) {
    switch (property.kind) {
    case DlpKind::Flag: return block.getint64(property.field) != 0 ? "1" : "0";
    case DlpKind::Number: return std::to_string(block.getint64(property.field));
    case DlpKind::List: break;
    }
    std::string text;
    if (const auto* items = block.getliststring(property.field.pos, property.field.num, property.field.classKey,
                                                property.field.fieldKey, false))
        for (const std::string& item : *items) text += item + ";";
    return text;
}

// Writes the present properties of `block` among [first, last) in their
// order; false after a failed one (answered). `changed` is set when one changed.
bool writeDlpProperties(CommonPropertiesCall& call, FkMessageBase& block, const DlpProperty* first,
                        const DlpProperty* last, bool& changed) {
    SprocWrapper<DLPClientGroupProp, DLPClientGroupProp_t> procedure(kTag, call.tran);
    for (const DlpProperty* property = first; property != last; ++property) {
        if (!block.isSet(property->field)) continue;
        const std::string value = dlpValue(block, *property);
        procedure.getCursor()->setValues(static_cast<int>(call.groupId), 0, 0, property->name, value.c_str());
        int rc = getOneRow(procedure.getCursor(), false, -1, 0);
        // A refusal in the result row is a failure too.
        std::string failure = rc != 0 ? procedure.getCursor()->getErrorStr(rc) : std::string();
        if (rc == 0 && procedure.getDataPtr()->errCode != 0) {
            rc = procedure.getDataPtr()->errCode;
            failure = procedure.getDataPtr()->errString;
        }
        if (rc != 0) {
            const std::string line = std::string("DLPClientGroupProp failed to set property[") + property->name +
                                     "] value[" + property->valueFormat + "], error returned is[%s]";
            EvDebug::Error(kTag, line.c_str(), value.c_str(), failure.c_str());
            EvDebug::Error(kTag, "Error. Failed to set %s Properties for clientGroup", property->name);
            return call.fail(property->stepMessageId, rc);
        }
        if (procedure.getDataPtr()->hasChanged != 0) changed = true;
    }
    return true;
}

}  // namespace

void TopologyHandlers::updateAutoDiscoveryRegistryKey(App::PerformClientGroupReq& req,
                                                      std::vector<EVGui::RegistryKeyInfo>& storedKeys,
                                                      bool fromRequest) {
    const bool on = groupBlock(req).getint64(Info::enableAutoDiscovery) != 0;
    if (fromRequest) {
        std::vector<App::RegistryKeyInfo>& keys = requestKeys(req);
        for (App::RegistryKeyInfo& key : keys) {
            EvDebug::DebugLvl(kTag, 8, "From UI, keyname: [%s]", key.getstring(AppKey::keyName).c_str());
            if (key.getstring(AppKey::keyName) == kAutoDetectKey) {
                applySwitch(key, on, AppKey::deleted, AppKey::value);
                return;
            }
        }
        keys.push_back(autoDetectKey(on));
        return;
    }
    for (EVGui::RegistryKeyInfo& key : storedKeys) {
        EvDebug::DebugLvl(kTag, 8, "From DB, keyname: [%s]", key.getstring(GuiKey::keyName).c_str());
        if (key.getstring(GuiKey::keyName) != kAutoDetectKey) continue;
        if (!applySwitch(key, on, GuiKey::deleted, GuiKey::value)) return;
        std::vector<App::RegistryKeyInfo> converted;
        convertEVGuiRegistryKeyListToAppRegistryKeyList(storedKeys, converted);
        setRequestKeys(req, converted);
        return;
    }
    std::vector<App::RegistryKeyInfo> converted;
    convertEVGuiRegistryKeyListToAppRegistryKeyList(storedKeys, converted);
    converted.push_back(autoDetectKey(on));
    setRequestKeys(req, converted);
}

void TopologyHandlers::AddAppMgrLiteRegKeys(std::vector<App::RegistryKeyInfo>& keys, App::PerformClientGroupReq& req,
                                            App::PerformClientGroupResp& storedState) {
    auto* node = groupBlock(req).getObjectAccessor<KzEntities::ClientEntity>(false, Info::appMgrServiceLiteNode);
    if (!node) return;
    const auto id = node->getint64(Node::clientId);
    const std::string name = node->getstring(Node::clientName), host = node->getstring(Node::hostName);
    EvDebug::DebugLvl(kTag, 10, "Creating AppMgrServiceLite node ClientId: [%d] ClientName: [%s] Hostname: [%s]",
                      static_cast<int>(id), name.c_str(), host.c_str());
    int deleted = 0;
    if (id == 0 || name.empty() || host.empty()) {
        if (req.getint64(App::PerformClientGroupReqFields::operationType) == 1) {
            EvDebug::DebugLvl(kTag, 10, "%s",
                              "Skipping creation for AppMgrServiceLite keys for empty node in create operation");
            return;
        }
        const auto* stored =
            storedState
                .getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo)
                ->getObjectAccessor<KzEntities::ClientEntity>(false, Info::appMgrServiceLiteNode);
        if (!stored || (stored->getint64(Node::clientId) == id && stored->getstring(Node::clientName) == name &&
                        stored->getstring(Node::hostName) == host)) {
            EvDebug::DebugLvl(kTag, 10, "%s",
                              "Skipping creation for AppMgrServiceLite keys for empty node in update operation");
            return;
        }
        EvDebug::DebugLvl(kTag, 10, "%s", "Marking AppMgrServiceLite keys for deletion.");
        deleted = 1;
    }
    for (const auto& [keyName, value] : {std::pair<const char*, std::string>{APP_MGR_LITE_CLIENT_NAME_KEY, name},
                                         std::pair<const char*, std::string>{APP_MGR_LITE_HOST_NAME_KEY, host}}) {
        App::RegistryKeyInfo key;
        key.setstring(AppKey::keyName, keyName);
        key.setstring(AppKey::type, "STRING");
        key.setstring(AppKey::value, value);
        key.setstring(AppKey::path, APP_MGR_LITE_CONFIG_PATH);
        key.setstring(AppKey::comment, APP_MGR_LITE_CONFIG_COMMENT);
        key.setint64(AppKey::deleted, deleted);
        key.setint64(AppKey::flag18, 1);
        key.setint64(AppKey::flag19, 1);
        key.setint64(AppKey::flag26, 1);
        keys.push_back(key);
    }
}

void TopologyHandlers::convertEVGuiRegistryKeyListToAppRegistryKeyList(std::vector<EVGui::RegistryKeyInfo>& from,
                                                                       std::vector<App::RegistryKeyInfo>& to) {
    const std::size_t first = to.size();
    KzRegistryManagerSvr::EvGuiToApp(from, to);
    for (std::size_t i = 0; i < from.size(); ++i)
        to[first + i].setint64(AppKey::flag26, from[i].getint64(GuiKey::flag25) != 0 ? 1 : 0);
}

namespace commonproperties {

bool setAutoDiscoveryKey(CommonPropertiesCall& call) {
    std::vector<EVGui::RegistryKeyInfo> noKeys;
    if (call.info.isSet(Info::registryKeys)) {
        call.self.updateAutoDiscoveryRegistryKey(call.req, noKeys, true);
        return true;
    }
    EVGui::RegistryTaskResp stored;
    if (KzRegistryManagerSvr(call.tran).getRegistryKeysFromDB(call.entity, stored) == KzRegistryManagerSvr::kFailed) {
        EvDebug::Error(kTag, "%s",
                       "Failed to Get RegistryKeys from DB for updating client group property enableAutoDiscovery.");
        return call.fail(Msg::ClientGroupProperties, KzRegistryManagerSvr::kFailed, KzRegistryManagerSvr::kFailed);
    }
    auto* keys = stored.getlistobject<EVGui::RegistryKeyInfo>(EVGui::RegistryTaskRespFields::registryKeys, true);
    call.self.updateAutoDiscoveryRegistryKey(call.req, *keys, false);
    return true;
}

bool setRegistryKeys(CommonPropertiesCall& call) {
    EvDebug::DebugLvl(kTag, 7, "%s", "Set client group RegistryKeys");
    std::list<KzRegistryManagerSvr::registryKeyDiff> differences;
    RegGuiDiff gui(differences);
    RegCommandlineDiff commandLine(gui, call.entity, call.tran);
    KzRegistryManagerSvr registry(call.tran);
    std::vector<App::RegistryKeyInfo> keys;
    if (call.info.isSet(Info::registryKeys)) keys = requestKeys(call.req);
    if (call.info.isSet(Info::appMgrServiceLiteNode)) {
        EvDebug::DebugLvl(kTag, 7, "%s", "Set AppMgrServiceLite registry keys");
        call.self.AddAppMgrLiteRegKeys(keys, call.req, call.storedState);
    }
    bool changed = false;
    if (int rc = registry.saveRegistryKeysFromCLI(call.entity, keys, commandLine, changed)) {
        EvDebug::Error(kTag, "%s", "Error. Failed to set Registry for clientGroup");
        return call.fail(Msg::AdditionalSettings, rc);
    }
    call.registryChanged = changed;
    return true;
}

bool setDlpProperties(CommonPropertiesCall& call) {
    EvDebug::DebugLvl(kTag, 7, "%s", "Set client group DLP Properties.");
    auto& block = *call.info.getObjectAccessor<App::ClientGroupDlpSettings>(true, Info::dlpSettings);
    bool changed = false;
    // Without enableDLP, or with it off, the other properties are left alone.
    const DlpProperty* const enable = std::begin(kDlpProperties);
    if (!writeDlpProperties(call, block, enable, enable + 1, changed)) return false;
    if (block.getint64(Dlp::enableDLP) != 0) {
        if (!writeDlpProperties(call, block, enable + 1, std::end(kDlpProperties), changed)) return false;
        if (auto* rm = block.getObjectAccessor<App::ClientGroupDlpRmSettings>(false, Dlp::rm)) {
            EvDebug::DebugLvl(kTag, 7, "%s", "Set client group DLP RM Properties.");
            if (!writeDlpProperties(call, *rm, std::begin(kDlpRmProperties), std::end(kDlpRmProperties), changed))
                return false;
        }
    }
    if (changed && CWorkQueueRequest::SubmitWorkQueueRequest(kRegistryToken, 0, call.groupId, "", nullptr, false, false,
                                                             false) != 1)
        EvDebug::Error(kTag, "Failed to insert WORK_TOKEN_REGISTRY WorkQueue request for Client group Id [%lu].",
                       call.groupId);
    return true;
}

}  // namespace commonproperties
