// The ESX servers of an instance, kept as one XML text: the request names
// each server with its change; an unchanged one keeps its stored password.
// The stored list is replaced by the request's servers only when something
// was added, deleted or modified.

#include "msg/EVGui.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvMessageContainer.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/ProtectedTexts.h"
#include "virtualization/SettingWriter.h"
#include "virtualization/XmlReplies.h"

#include <string>
#include <vector>

namespace {

namespace S = EVGui::ESXServerFields;
namespace Db = EVGui::ESXServerDBFields;
constexpr const char* kTag = "setVirtualServerApplicationProps";
enum Change : int64_t { kUnchanged = 0, kAdded = 1, kDeleted = 2, kModified = 3 };
constexpr unsigned long kChangeAudits[] = {0, 0x550001B8, 0x550001B9, 0x550001BA};

}  // namespace

EVGui::ESXServerDB* GetOldESXserverEntry(std::string_view name, EVGui::ESXServerDBList* list) {
    if (!list) return nullptr;
    auto* entries = list->getlistobject<EVGui::ESXServerDB>(EVGui::ESXServerDBListFields::servers, false);
    if (!entries) return nullptr;
    for (EVGui::ESXServerDB& entry : *entries)
        if (entry.getstringByRef(Db::serverName) == name) return &entry;
    return nullptr;
}

long applyEsxServerList(InstanceSettingRequest& state) {
    auto* prop =
        state.request.getObjectAccessor<EVGui::ApplicationProp>(true, EVGui::SetApplicationPropertyReqFields::appProp);
    FkMessageBase& settings = *prop->getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo);
    auto* servers = settings.getlistobject<EVGui::ESXServer>(EVGui::VirtaulServerInstanceInfoFields::esxServers, false);
    if (!servers) return 0;
    std::vector<EVGui::ESXServerDB> entries;
    EVGui::ESXServerDBList old;
    std::wstring oldText;
    bool changed = false;
    for (EVGui::ESXServer& server : *servers) {
        int64_t change = server.getint64(S::operation);
        const std::string_view name = server.getstringByRef(S::serverName);
        if (change == kUnchanged) {
            if (oldText.empty()) {
                state.instance.getESXserverBlob(oldText, nullptr);
                if (!oldText.empty() && XMLUnserializeWrapper(&old, oldText) != 0)
                    state.call.event.Error(kTag, "%s", "Error unserializing oldESX Server Blob");
            }
            if (EVGui::ESXServerDB* stored = GetOldESXserverEntry(name, &old))
                server.setpstringobject(S::password, stored->getpstringobjectByRef(Db::password));
        } else if (change == kAdded || change == kDeleted || change == kModified) {
            changed = true;
            EvMessageContainer parameter;
            parameter.SetMessageID(static_cast<int>(kChangeAudits[change]), true);
            parameter << name.data();
            state.audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
            state.audited = true;
        } else {
            change = kUnchanged;
        }
        if (change == kDeleted) continue;
        EVGui::ESXServerDB& entry = entries.emplace_back();
        entry.setstring(Db::serverName, name);
        entry.setstring(Db::userName, server.getstringByRef(S::userName));
        entry.setpstringobject(Db::password, storedFormOf(server.getpstringobjectByRef(S::password)));
    }
    if (!changed) return 0;
    EVGui::ESXServerDBList list;
    list.setlistobject(EVGui::ESXServerDBListFields::servers, entries);
    std::wstring text;
    XMLSerializeWrapper(&list, text);
    if (int status = state.instance.setESXserverBlob(text, nullptr)) {
        SettingRecord record{state.call.event, kTag, state.alert, state.audit, state.changed, state.audited};
        setting_writer::logFailure(record, "Error [%d] returned from setESXserverBlob", status);
        record.notStored = "ESX servers";
        return setting_writer::notStored(state.call, record);
    }
    return 0;
}
