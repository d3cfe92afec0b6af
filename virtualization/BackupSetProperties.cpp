// The console's settings of one virtual-server backup set: its discovery
// rules and lists, the VM content of its subclients, the guest systems it
// discovers and its index server. One transaction holds the request: every
// change commits or rolls back together; the alert and audit record follow.

#include "catalogue/messages/Common.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/entity/rows/VirtualServerRows.h"
#include "platform/msg/XMLDecoder.h"
#include "virtualization/BackupSetLists.h"
#include "virtualization/ChangeRecords.h"
#include "virtualization/SettingWriter.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"
#include "virtualization/XmlReplies.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using BackupSetEntity = VirtualServerBackupSet;
namespace D = EVGui::ESXAutoDiscoverFields;
namespace B = EVGui::BackupsetPropFields;

constexpr const char* kTag = "setVirtualServerBackupSetProps";
constexpr auto kSetBackupSetProperties = XmlFrame::console("setVirtualServerBackupSetProps")
                                             .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem,
                                                   App::RegisterSubsystem, Common::RegisterSubsystem)
                                             .owned()
                                             .lines(kErrorLines);

constexpr long kBackupSetAlert = 3020, kAgentBackupSetAlert = 3021, kChangeCondition = 7;
constexpr int kBackupSetOperation = 0x540000e4;
constexpr const char* kNotInstantiated = "Problem fetching properties for jOv. Consult Server Log for details.";

// The messages of a new automatic discovery type.
SettingMessages discoveryTypeMessages(int64_t type) {
    struct Row {
        int64_t type;
        unsigned long comment, audit;
    };
    constexpr Row kTypes[] = {{1, 0x5300013c, 0x550001bf},
                              {2, 0x5300013d, 0x550001be},
                              {3, 0x53000345, 0x5500021a},
                              {4, 0x53000346, 0x5500021b},
                              {5, 0x530003bc, 0x55000288}};
    for (const Row& row : kTypes)
        if (row.type == type) return {row.comment, row.audit};
    return {0x5300013e, 0, SettingArgs::New};
}

std::string backupTypeName(EvEvent&, int64_t value) {
    std::string name;
    XMLDecoder::GetEnumString("VSBackupType", value, name);
    return name;
}

int readBackupSetName(BackupSetEntity& backupSet, SettingValue& value) {
    return backupSet.getBackupSetName(value.text, nullptr);
}
int renameBackupSet(BackupSetEntity& backupSet, const SettingValue& value) {
    if (int status = backupSet.setBackupSetName(value.text, nullptr)) return status;
    return backupSet.update(nullptr);
}

const SettingRow<BackupSetEntity> kDiscoveryFlags[] = {
    {"handle unassociated guest hosts",
     {B::autoDiscover, D::handleUnassociatedGuestHosts},
     2,
     SettingKind::Flag,
     SettingSkip::Never,
     readFlag<BackupSetEntity, &BackupSetEntity::isHandleUnassociatedGuestHosts>,
     writeFlag<BackupSetEntity, &BackupSetEntity::setHandleUnassociatedGuestHosts>,
     "Error [%d] returned from isHandleUnassociatedGuestHosts.",
     "Error returned from [setHandleUnassociatedGuestHosts]",
     {0x530001bc, 0x530001bc},
     {0x530001bd, 0x530001bd}},
    {"automatic discovery",
     {B::autoDiscover, D::autoDiscover},
     2,
     SettingKind::Flag,
     SettingSkip::Never,
     readFlag<BackupSetEntity, &BackupSetEntity::isESXAutoDiscover>,
     writeFlag<BackupSetEntity, &BackupSetEntity::setESXAutoDiscover>,
     "Error [%d] returned from isESXAutoDiscover.",
     "Error returned from [setESXAutoDiscover]",
     {0x530001bf, 0x550001f3},
     {0x530001c0, 0x550001f2}},
};

const SettingRow<BackupSetEntity> kTypeAndName[] = {
    {"automatic discovery type",
     {B::autoDiscover, D::autoDiscoverType},
     2,
     SettingKind::Number,
     SettingSkip::Never,
     readNumber<BackupSetEntity, unsigned long, &BackupSetEntity::getESXautodiscoverType>,
     writeNumber<BackupSetEntity, unsigned long, &BackupSetEntity::setESXautodiscoverType>,
     "Error [%d] returned from getESXautodiscoverType.",
     "Error returned from [setESXautodiscoverType]",
     {},
     {},
     discoveryTypeMessages},
    {"backup type",
     {B::backupType},
     1,
     SettingKind::Number,
     SettingSkip::Never,
     readNumber<BackupSetEntity, int, &BackupSetEntity::getBackupType>,
     writeNumber<BackupSetEntity, int, &BackupSetEntity::setBackupType>,
     "Error [%d] returned from getBackupType.",
     "Error returned from setBackupType",
     {0x5300032e, 0x5300032e, SettingArgs::OldAndNew, SettingArgs::OldAndNew},
     {},
     nullptr,
     backupTypeName},
    {"name",
     {B::appId, EVGui::AppIdFields::backupSetName},
     2,
     SettingKind::Text,
     SettingSkip::AbsentOrEmpty,
     readBackupSetName,
     renameBackupSet,
     "Error [%d] returned from getBackupSetName.",
     "Error returned from setBackupSetName",
     {0x530001dc, 0x530001dc, SettingArgs::OldAndNew, SettingArgs::OldAndNew}},
};

// The working state of one request.
struct BackupSetRequest {
    XmlCall& call;
    VirtualizationHandlers& manager;
    unsigned long clientId, appType, instanceId, backupSetId;
    EvAlertEx& alert;
    EvGuiAudit& audit;
    BackupSetEntity& backupSet;
    SettingRecord& record;
};

void comment(BackupSetRequest& state, unsigned long id, unsigned long audit, const std::string* text = nullptr) {
    state.alert.SetComments(id);
    if (text) state.alert << *text;
    EvMessageContainer parameter;
    parameter.SetMessageID(static_cast<int>(audit), true);
    if (text) parameter << text->c_str();
    state.audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    state.record.audited = true;
}

// Clears the present default (`present`, when another) and sets this backup
// set's flag; false after the failed write's line.
bool storeDefault(BackupSetRequest& state, unsigned long present) {
    EvEvent& event = state.call.event;
    if (present != state.backupSetId) {
        BackupSetEntity previous(present);
        if (int rc = previous.clearDefaultBackupSet(nullptr)) {
            event.Error(kTag, "Problem calling clearDefaultBackupSet for backupset[%lu]. Error[%d]", present, rc);
            return false;
        }
        if (int rc = previous.update(nullptr)) {
            event.Error(kTag, "Problem calling update for backupset[%lu]. Error[%d]", present, rc);
            return false;
        }
    }
    if (int rc = state.backupSet.setDefaultBackupSet(nullptr)) {
        event.Error(kTag, "Problem calling setDefaultBackupSet for backupset[%lu]. Error[%d]", state.backupSetId, rc);
        return false;
    }
    if (int rc = state.backupSet.update(nullptr)) {
        event.Error(kTag, "Problem calling update for backupset[%lu]. Error[%d]", state.backupSetId, rc);
        return false;
    }
    return true;
}

// Makes this backup set the instance's default, or no longer the default.
// The old default is cleared in a savepoint with the new one set, so a
// failure leaves the old default as it was; false when a write failed.
bool moveDefault(BackupSetRequest& state, bool requested) {
    EvEvent& event = state.call.event;
    bool stored = false;
    if (int rc = state.backupSet.isDefaultBackupSet(stored, nullptr))
        event.Error(kTag, "Error [%d] returned from isDefaultBackupSet.", rc);
    if (stored == requested) return true;
    if (!requested) {
        // Staged here: the update writes it.
        if (state.backupSet.clearDefaultBackupSet(nullptr) == 0 && state.backupSet.update(nullptr) == 0) return true;
        event.Error(kTag, "%s", "Error returned from [set/clearDefaultBackupSet]");
        return false;
    }
    unsigned long present = 0;
    std::string name;
    const int found = ClientApplicationList::getDefaultBackupSet(state.clientId, state.appType, state.instanceId,
                                                                 present, name, nullptr);
    if (found != 0 && found != kEntityNotFound) {
        event.Error(kTag, "Error[%d] determining default backupset for client[%lu], appTypeId[%lu], instance[%lu]",
                    found, state.clientId, state.appType, state.instanceId);
        return true;
    }
    FrameTransaction move(kTag);
    if (long rc = move.start()) {
        event.Error(kTag, "Error [%ld] returned when starting db transaction", rc);
        return false;
    }
    if (!storeDefault(state, found == 0 ? present : state.backupSetId)) {
        move.rollback();
        return false;
    }
    if (long rc = move.commit()) {
        event.Error(kTag, "Error [%ld] returned when moving the default backup set", rc);
        return false;
    }
    comment(state, 0x530001dd, 0x530001dd);
    return true;
}

// A discovery list the request holds entries of is stored whole; false
// when one cannot be stored.
bool storeDiscoveryLists(BackupSetRequest& state, FkMessageBase& rules) {
    for (const BackupSetDiscoveryList& list : backupSetDiscoveryLists()) {
        std::vector<FkMessageBase>* entries = rules.getlistobject(list.field.pos, list.field.num, 0, 0, false);
        if (!entries || entries->empty()) continue;
        state.call.event.DebugLvl(kTag, 3, list.changedLine, state.backupSetId);
        FkMessageBase record = list.record();
        record.setlistobject(*entries, list.entries.pos, list.entries.num);
        std::wstring text;
        XMLSerializeWrapper(&record, text);
        if (int rc = (state.backupSet.*list.store)(text, nullptr)) {
            state.call.event.Error(kTag, "Error [%d] returned when storing a discovery list of Backupset[%lu]", rc,
                                   state.backupSetId);
            return false;
        }
        comment(state, list.comment, list.audit);
    }
    return true;
}

// The subclient whose VM content the entries change, one subclient at a time.
class ContentFlush {
public:
    explicit ContentFlush(BackupSetRequest& state) : m_state(state) {}

    // False when the entry's subclient cannot be opened, or the content of
    // the one before it cannot be stored (the request stops).
    bool add(EVGui::VMEntitySubclientAssociation& entry) {
        namespace V = EVGui::VMEntitySubclientAssociationFields;
        const unsigned long subclientId = static_cast<uint32_t>(entry.getint64(V::subclientId));
        const std::string name = entry.getstring(V::vmName), host = entry.getstring(V::hostName),
                          guid = entry.getstring(V::vmGuid);
        VirtualServerProperty vm(guid, name, host, false, 0);
        if (subclientId != m_subclientId && m_subclientId != 0) {
            m_state.call.event.DebugLvl(kTag, 6, "Flushing content for subClient[%lu]", m_subclientId);
            if (!flush()) return false;
        }
        m_subclientId = subclientId;
        if (!m_open && !open()) return false;
        const int operation = static_cast<int>(entry.getint64(V::operation));
        EvEvent& event = m_state.call.event;
        const char* lines[] = {"Op[None] name[%s], esxServer[%s] guid[%s] subclientId[%d]",
                               "Op[Add ] name[%s], esxServer[%s] guid[%s] subclientId[%d]",
                               "Op[Del ] name[%s], esxServer[%s] guid[%s] subclientId[%d]",
                               "Op[Mod ] name[%s], esxServer[%s] guid[%s] subclientId[%d]"};
        if (operation < 0 || operation > 3) {
            event.Error(kTag, "Unknown OpType[%d] received", operation);
            return true;
        }
        event.DebugLvl(kTag, 3, lines[operation], name.c_str(), host.c_str(), guid.c_str(),
                       static_cast<int>(subclientId));
        if (operation == 1 || operation == 3) m_added.add(vm);
        if (operation == 2 || operation == 3) m_removed.add(vm);
        if (operation == 1 || operation == 2) m_contentChanged = true;
        return true;
    }

    // False when the content cannot be stored.
    bool flush() {
        if (!m_open) return true;
        Subclient subclient(m_subclientId);
        int rc = m_removed.size() ? subclient.removeProperties(m_removed, nullptr) : 0;
        if (rc == 0 && m_added.size()) rc = subclient.setProperties(m_added, nullptr);
        if (rc != 0) {
            m_state.call.event.Error(kTag, "Error [%d] returned when storing the content of subClient[%lu]", rc,
                                     m_subclientId);
            return false;
        }
        m_removed.clear();
        m_added.clear();
        if (m_contentChanged) m_changed.push_back(m_subclientId);
        m_contentChanged = false;
        m_open = false;
        return true;
    }

    // The content-change audit of each subclient that gained or lost a VM,
    // once the whole request is stored.
    void audit() {
        for (unsigned long subclientId : m_changed)
            m_state.manager.guiAuditTrailForVirtServSCcontentChange(
                m_state.call.userId, m_state.clientId, m_state.appType, m_state.instanceId, m_state.backupSetId,
                subclientId, m_state.alert, "", "", "");
    }

private:
    // Only a subclient of the request's backup set is changed.
    bool open() {
        bool ofBackupSet = false;
        ApplicationRows::isSubclientOfBackupSet(m_subclientId, m_state.backupSetId, ofBackupSet, m_state.call.tran,
                                                nullptr);
        if (!ofBackupSet) {
            m_state.call.event.Error(kTag, "Could not instantiate SubClient(%lu)", m_subclientId);
            return false;
        }
        m_open = true;
        return true;
    }

    BackupSetRequest& m_state;
    unsigned long m_subclientId = 0;
    bool m_open = false;
    bool m_contentChanged = false;
    PropertiesList m_added, m_removed;
    std::vector<unsigned long> m_changed;
};

// Appends `osName` to the list of its new state when the state changed.
void testAndSetOSChangedList(const std::string& osName, bool stored, bool requested, bool& changed,
                             std::stringstream& enabledList, std::stringstream& disabledList) {
    if (stored == requested) return;
    std::stringstream& list = requested ? enabledList : disabledList;
    if (list.tellp() > 0) list << ", ";
    list << osName;
    changed = true;
}

// False when a changed list cannot be stored.
bool guestSystems(BackupSetRequest& state, FkMessageBase& rules) {
    EvEvent& event = state.call.event;
    std::stringstream enabled, disabled;
    bool anyChanged = false;
    for (const BackupSetGuestSystems& kind : backupSetGuestSystems()) {
        // A record the request leaves out asks for every system off.
        FkMessageBase requested(20, kind.field.childClass);
        if (FkMessageBase* given = rules.getObjectAccessor(false, kind.field)) requested = *given;
        FkMessageBase stored(20, kind.field.childClass);
        std::wstring text;
        (state.backupSet.*kind.read)(text, nullptr);
        if (text.empty())
            event.DebugLvl(kTag, 3, kind.emptyLine, state.backupSetId);
        else if (int rc = XMLUnserializeWrapper(&stored, text))
            event.Error(kTag, kind.decodeFailure, rc);
        bool changed = false;
        for (const auto& [name, field] : kind.systems)
            testAndSetOSChangedList(name, stored.getint64(field) != 0, requested.getint64(field) != 0, changed, enabled,
                                    disabled);
        if (!changed) continue;
        std::wstring newText;
        XMLSerializeWrapper(&requested, newText);
        if (int rc = (state.backupSet.*kind.store)(newText, nullptr)) {
            event.Error(kTag, "Error [%d] returned when storing the guest systems of Backupset[%lu]", rc,
                        state.backupSetId);
            return false;
        }
        anyChanged = true;
    }
    if (!anyChanged) return true;
    const std::string on = enabled.str(), off = disabled.str();
    if (!on.empty()) comment(state, 0x5500028a, 0x5500028a, &on);
    if (!off.empty()) comment(state, 0x5500028b, 0x5500028b, &off);
    return true;
}

// The GUIDs of the VM backup sets whose index server moves: this backup set
// for a VM instance, else its APP_VMBackupSet children.
std::vector<std::string> indexedBackupSets(BackupSetRequest& state) {
    std::vector<std::string> guids;
    bool vmInstance = false;
    Instance(state.instanceId).isVMInstance(vmInstance, nullptr);
    std::vector<unsigned long> ids;
    if (vmInstance) {
        ids.push_back(state.backupSetId);
    } else {
        std::string error;
        VirtualServerRows::childBackupSets(state.backupSetId, ids, state.call.tran, error);
    }
    for (unsigned long id : ids) {
        std::string guid;
        BackupSetEntity(id).getGUIDStr(guid, nullptr);
        if (!guid.empty()) guids.push_back(guid);
    }
    return guids;
}

// Fails the request over `what`, which could not be stored.
long notStored(XmlCall& call, SettingRecord& record, const char* what) {
    record.notStored = what;
    return setting_writer::notStored(call, record);
}

}  // namespace

int VirtualizationHandlers::setIndexServerForVirtualServerBackupSets(std::vector<std::string>& backupSetGuids,
                                                                     int appTypeId,
                                                                     const std::string& indexServerName) {
    constexpr const char* kIndexTag = "setIndexServerForVirtualServerBackupSets";
    EvEvent event;
    FrameTransaction tran(kIndexTag);
    if (long rc = tran.start()) {
        event.Error(kIndexTag, "Error [%d] returned when starting db transaction", static_cast<int>(rc));
        return static_cast<int>(rc);
    }
    event.Debug(kIndexTag, "%s", "Running index migration for VM Backup Set");
    LibConfigBackupSetProp service(0, tran);
    const int rc = service.setIndexServerForBackupSets(backupSetGuids, appTypeId, indexServerName, tran);
    if (rc != 0) {
        event.Error(kIndexTag, "Error [%d] returned from updateIndexServerPropertiesForBackupSet.", rc);
        tran.rollback();
        return rc;
    }
    return static_cast<int>(tran.commit());
}

long VirtualizationHandlers::setVirtualServerBackupSetProps(MessageInfo* info, std::string& xml) {
    EVGui::SetBackupsetPropertyReq request;
    return runXmlFrame(kSetBackupSetProperties, info, xml, &request, [&](XmlCall& call) -> long {
        EvEvent& event = call.event;
        event.DebugLvl(kTag, 7, "Enter xml[%s]", request.logXML().c_str());
        auto* prop =
            request.getObjectAccessor<EVGui::BackupsetProp>(true, EVGui::SetBackupsetPropertyReqFields::backupSetProp);
        auto* appId = prop->getObjectAccessor<EVGui::AppId>(true, B::appId);
        FkMessageBase& rules = *prop->getObjectAccessor(true, B::autoDiscover);
        const unsigned long clientId = static_cast<uint32_t>(appId->getint64(EVGui::AppIdFields::clientId));
        const unsigned long appType = static_cast<uint32_t>(appId->getint64(EVGui::AppIdFields::appType));
        const unsigned long instanceId = static_cast<uint32_t>(appId->getint64(EVGui::AppIdFields::instanceId));
        const unsigned long backupSetId = static_cast<uint32_t>(appId->getint64(EVGui::AppIdFields::backupSetId));

        EvAlertEx alert;
        alert.setAlert(appType != 0 ? kAgentBackupSetAlert : kBackupSetAlert, nullptr);
        alert.setCondition(kChangeCondition);
        alert.setWhomId(static_cast<long>(call.userId), nullptr);
        alert.setClientId(static_cast<long>(clientId), nullptr);
        alert.setInstanceId(static_cast<long>(instanceId), nullptr);
        alert.setappTypeId(static_cast<long>(appType), nullptr);
        alert.setBackupsetId(static_cast<long>(backupSetId), nullptr);

        // The rights are asked of the entity path the request names: it must be the backup set's own.
        bool owned = false;
        ApplicationRows::isBackupSetOfInstance({clientId, appType, instanceId, backupSetId}, owned, call.tran, nullptr);
        if (!owned) {
            event.Error(kTag, "Could not instantiate VirtualServerBackupSet(%lu)", backupSetId);
            return call.fail(std::string(kNotInstantiated));
        }
        std::string refusal;
        if (!backupSetSecurityCheck(info, &alert, kTag, "Backupset Properties", &refusal)) return call.fail(refusal);
        BackupSetEntity backupSet(backupSetId);
        if (backupSet.lookup(nullptr) != 0) {
            event.Error(kTag, "Could not instantiate VirtualServerBackupSet(%lu)", backupSetId);
            return call.fail(std::string(kNotInstantiated));
        }

        EvGuiAudit audit(nullptr);
        audit.setGUIAuditOperation(kBackupSetOperation, static_cast<int>(call.userId));
        addEntityNames(audit, clientId, appType, instanceId, backupSetId);
        bool changed = false, audited = false;
        SettingRecord record{event, kTag, alert, audit, changed, audited};
        BackupSetRequest state{call,        *this, clientId, appType,   instanceId,
                               backupSetId, alert, audit,    backupSet, record};

        if (!writeSettings(record, *prop, backupSet, kDiscoveryFlags)) return setting_writer::notStored(call, record);
        if (!moveDefault(state, rules.getint64(D::defaultBackupSet) != 0))
            return notStored(call, record, "Default Backup Set");
        if (!writeSettings(record, *prop, backupSet, kTypeAndName)) return setting_writer::notStored(call, record);
        if (!storeDiscoveryLists(state, rules)) return notStored(call, record, "Discovery Content");

        ContentFlush content(state);
        if (auto* entries = prop->getlistobject<EVGui::VMEntitySubclientAssociation>(B::vmContent, false))
            for (EVGui::VMEntitySubclientAssociation& entry : *entries)
                if (!content.add(entry)) return call.fail(Msg::RequestNotCompleted);
        if (!content.flush()) return call.fail(Msg::RequestNotCompleted);

        if (!guestSystems(state, rules)) return notStored(call, record, "Guest Operating Systems");

        FkMessageBase* indexServer = prop->getObjectAccessor(false, B::indexServer);
        FkMessageBase* server =
            indexServer ? indexServer->getObjectAccessor(false, App::IndexServerBackupsetPropsFields::indexServer)
                        : nullptr;
        const std::string serverName = server ? server->getstring(KzEntities::ClientEntityFields::clientName) : "";
        if (!serverName.empty()) {
            std::vector<std::string> guids = indexedBackupSets(state);
            if (!guids.empty() &&
                setIndexServerForVirtualServerBackupSets(guids, static_cast<int>(appType), serverName) != 0) {
                event.Error(kTag, "Failed to change index server for Backup Set [%lu]", backupSetId);
                return call.fail(std::string());
            }
        }

        content.audit();
        const long answered = call.respondGeneric();
        sendChangeAlert(alert);
        if (audited) audit.guiAudit(0);
        return answered;
    });
}
