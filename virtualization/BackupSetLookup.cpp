// The property page of one virtual-server backup set. Only reads: a getter
// or stored list that cannot be read is logged and left out, and the answer
// still carries code 0.

#include "Db/Proc/APPGetIndexServerProperties.h"
#include "catalogue/AppType.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/VirtualServerRows.h"
#include "platform/entity/stores/BackupSetMachines.h"
#include "platform/event/EvEvent.h"
#include "virtualization/BackupSetLists.h"
#include "virtualization/VirtualizationHandlers.h"
#include "virtualization/XmlReplies.h"

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTag = "getVirtualServerBackupSetProps";
constexpr unsigned long kHalvornId = 2;

constexpr auto kBackupSetLookup = XmlFrame::console("getVirtualServerBackupSetProps")
                                      .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem,
                                            App::RegisterSubsystem, Common::RegisterSubsystem)
                                      .lines(kErrorLines.withEncode("Error [%d] returned from serialize."));

namespace D = EVGui::ESXAutoDiscoverFields;
namespace V = EVGui::VMEntitySubclientAssociationFields;
using Entry = EVGui::VMEntitySubclientAssociation;
constexpr size_t kEntryFields = 6;  // an entry's operation, machine, host, GUID, subclient id and name

void readFlags(EvEvent& event, VirtualServerBackupSet& backupSet, FkMessageBase& rules, int& backupType) {
    backupSet.getBackupType(backupType, nullptr);
    bool autoDiscover = false, handleUnassociated = false, isDefault = false;
    unsigned long discoverType = 0;
    if (int rc = backupSet.isESXAutoDiscover(autoDiscover, nullptr))
        event.Error(kTag, "Error [%d] returned from isESXAutoDiscover.", rc);
    if (int rc = backupSet.getESXautodiscoverType(discoverType, nullptr))
        event.Error(kTag, "Error [%d] returned from getESXautodiscoverType.", rc);
    if (int rc = backupSet.isHandleUnassociatedGuestHosts(handleUnassociated, nullptr))
        event.Error(kTag, "Error [%d] returned from isHandleUnassociatedGuestHosts.", rc);
    if (int rc = backupSet.isDefaultBackupSet(isDefault, nullptr))
        event.Error(kTag, "Error [%d] returned from isDefaultBackupSet.", rc);
    rules.setint64(D::autoDiscover, autoDiscover ? 1 : 0);
    rules.setint64(D::autoDiscoverType, static_cast<int64_t>(discoverType));
    rules.setint64(D::handleUnassociatedGuestHosts, handleUnassociated ? 1 : 0);
    rules.setint64(D::defaultBackupSet, isDefault ? 1 : 0);
}

// The stored text of one list, decoded into `record`; false when it is
// empty (logged at level 3) or does not decode (logged as an error).
bool readStored(EvEvent& event, VirtualServerBackupSet& backupSet, unsigned long backupSetId,
                int (VirtualServerBackupSet::*read)(std::wstring&, void*), const char* emptyLine,
                const char* decodeFailure, FkMessageBase& record) {
    std::wstring text;
    (backupSet.*read)(text, nullptr);
    if (text.empty()) {
        event.DebugLvl(kTag, 3, emptyLine, backupSetId);
        return false;
    }
    if (int rc = XMLUnserializeWrapper(&record, text)) {
        event.Error(kTag, decodeFailure, rc);
        return false;
    }
    return true;
}

void readLists(EvEvent& event, VirtualServerBackupSet& backupSet, unsigned long backupSetId, FkMessageBase& rules) {
    for (const BackupSetDiscoveryList& list : backupSetDiscoveryLists()) {
        FkMessageBase record = list.record();
        if (!readStored(event, backupSet, backupSetId, list.read, list.emptyLine, list.decodeFailure, record)) continue;
        if (std::vector<FkMessageBase>* entries = record.getlistobject(list.entries.pos, list.entries.num, 0, 0, false))
            rules.setlistobject(*entries, list.field.pos, list.field.num);
        else
            rules.setlistobject(std::vector<FkMessageBase>{}, list.field.pos, list.field.num);
    }
    for (const BackupSetGuestSystems& kind : backupSetGuestSystems()) {
        FkMessageBase record(kind.field.childSet, kind.field.childClass);
        if (readStored(event, backupSet, backupSetId, kind.read, kind.emptyLine, kind.decodeFailure, record))
            rules.setObjectAccessor(kind.field, record);
    }
}

// One entry per VM of each live subclient's content, read for the whole
// backup set, appended to `content`; the walk stops at the first subclient
// that is not under the request's client, agent and instance, and keeps what
// it gathered.
void subclientContent(EvEvent& event, const EVGui::AppId& appId, std::vector<Entry>& content) {
    namespace A = EVGui::AppIdFields;
    const auto id = [&](const FkField& field) { return static_cast<uint32_t>(appId.getint64(field)); };
    const uint32_t client = id(A::clientId), appType = id(A::appType), instance = id(A::instanceId),
                   backupSet = id(A::backupSetId);
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (ClientApplicationList::getSubclientList(ids, names, static_cast<unsigned long>(AppType::VirtualServer),
                                                backupSet, nullptr, 1) != 0) {
        event.Error(kTag, "%s", "Get Sub Client List Failed\n");
        return;
    }
    std::map<unsigned long, BackupSetSubclient> stored;
    std::string error;
    if (readBackupSetSubclients(static_cast<unsigned long>(AppType::VirtualServer), backupSet, stored, error) != 0) {
        event.Error(kTag, "%s", "Subclient configuration lookup failed.");
        return;
    }
    // The live subclients answered, in id order as listed.
    std::vector<std::pair<unsigned long, const std::string*>> answered;
    const auto differs = [](uint32_t given, unsigned long held) { return given != 0 && given != held; };
    auto name = names.begin();
    for (auto subclientId = ids.begin(); subclientId != ids.end(); ++subclientId, ++name) {
        const auto found = stored.find(*subclientId);
        if (found == stored.end() || differs(client, found->second.clientId) ||
            differs(appType, found->second.appTypeId) || differs(instance, found->second.instanceId)) {
            event.Error(kTag,
                        "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                        "subClient=%lu.",
                        static_cast<int>(kHalvornId), static_cast<int>(client), static_cast<int>(appType),
                        static_cast<int>(instance), static_cast<int>(backupSet), *subclientId);
            break;
        }
        if (!found->second.deleted) answered.emplace_back(*subclientId, &*name);
    }
    // The machines come by subclient id too: each is made in the answer's
    // list as its row is read, with room for just its fields and texts, set
    // in position order, so that the answer is written without sorting an
    // entry's fields.
    auto subclient = answered.begin();
    const size_t before = content.size();
    const int status = eachBackupSetMachine(
        static_cast<unsigned long>(AppType::VirtualServer), backupSet,
        [&](const BackupSetMachine& vm) {
            while (subclient != answered.end() && subclient->first < vm.subclientId) ++subclient;
            if (subclient == answered.end() || subclient->first != vm.subclientId) return;
            const std::string& subclientName = *subclient->second;
            Entry& entry = content.emplace_back();
            entry.reserveFields(kEntryFields,
                                vm.vmName.size() + vm.host.size() + vm.guid.size() + subclientName.size() + 4);
            entry.setint64(V::operation, 0);
            entry.setstring(V::vmName, vm.vmName);
            entry.setstring(V::hostName, vm.host);
            entry.setstring(V::vmGuid, vm.guid);
            entry.setint64(V::subclientId, static_cast<int64_t>(vm.subclientId));
            entry.setstring(V::subclientName, subclientName);
        },
        error);
    if (status != 0) {
        event.Error(kTag, "%s", "Subclient configuration lookup failed.");
        content.erase(content.begin() + static_cast<std::ptrdiff_t>(before), content.end());
    }
}

// The backup set whose index server answers: for a hypervisor instance the
// first child VM backup set with an id above 0, else the backup set itself.
unsigned long indexedBackupSet(unsigned long instanceId, unsigned long backupSetId) {
    bool vmInstance = false;
    Instance(instanceId).isVMInstance(vmInstance, nullptr);
    if (vmInstance) return backupSetId;
    std::optional<unsigned long> child;
    std::string error;
    VirtualServerRows::firstChildBackupSet(backupSetId, child, error);
    return child.value_or(backupSetId);
}

void readIndexServer(EvEvent& event, unsigned long backupSetId, EVGui::BackupsetProp& response) {
    App::GetIndexServerProperties query;
    query.setint64(App::GetIndexServerPropertiesFields::backupSetId, static_cast<int64_t>(backupSetId));
    std::string input;
    if (query.serialize(input, true) != 0) {
        event.Error(kTag, "%s", "Error : Failed to serialize App::GetIndexServerProperties.");
        return;
    }
    event.DebugLvl(kTag, 10, "Input to APPGetIndexServerProperties:[%s]", input.c_str());
    SprocWrapper<APPGetIndexServerProperties, APPGetIndexServerProperties_t> procedure(kTag, nullptr);
    procedure.getCursor()->setValues(input.c_str());
    std::string output;
    if (int status = procedure.getXMLFromCursor(output, nullptr, false, true)) {
        event.Error(kTag,
                    "Error : Failed to execute procedure APPGetIndexServerProperties. ErrorCode [%d]. "
                    "ErrorString[%s].",
                    status, procedure.getErrorString().c_str());
        return;
    }
    App::IndexServerBackupsetProps indexServer;
    if (indexServer.unserialize(output) != 0) {
        event.Error(kTag, "%s", "Error : Failed to unserialize App::IndexServerBackupsetProps.");
        return;
    }
    event.DebugLvl(kTag, 10, "Output of APPGetIndexServerProperties:[%s]", output.c_str());
    response.setObjectAccessor(EVGui::BackupsetPropFields::indexServer, indexServer);
}

}  // namespace

long VirtualizationHandlers::getVirtualServerBackupSetProps(MessageInfo* info, std::string& xml) {
    EVGui::GetBackupsetPropertyReq request;
    return runXmlFrame(kBackupSetLookup, info, xml, &request, [&](XmlCall& call) -> long {
        EvEvent& event = call.event;
        namespace B = EVGui::BackupsetPropFields;
        const EVGui::AppId appId =
            *request.getObjectAccessor<EVGui::AppId>(true, EVGui::GetBackupsetPropertyReqFields::appId);
        const unsigned long backupSetId = static_cast<uint32_t>(appId.getint64(EVGui::AppIdFields::backupSetId));
        const unsigned long instanceId = static_cast<uint32_t>(appId.getint64(EVGui::AppIdFields::instanceId));
        EVGui::BackupsetProp response;
        response.setObjectAccessor(B::appId, appId);

        VirtualServerBackupSet backupSet(backupSetId);
        EVGui::ESXAutoDiscover rules;
        int backupType = 0;
        readFlags(event, backupSet, rules, backupType);
        readLists(event, backupSet, backupSetId, rules);
        response.setObjectAccessor(B::autoDiscover, rules);
        response.setint64(B::backupType, backupType);
        subclientContent(event, appId, *response.getlistobject<Entry>(B::vmContent, true));
        readIndexServer(event, indexedBackupSet(instanceId, backupSetId), response);
        return call.respond(response);
    });
}
