#include "virtualization/AdminAccount.h"

#include "catalogue/messages/Virtualization.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "virtualization/XmlReplies.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "setVirtualServerApplicationProps";

bool requestedNumber(FkMessageBase& prop, const SettingRow<InstanceTypeVirtualServer>& row, int64_t& value) {
    SettingValue requested;
    const bool present = setting_writer::requested(prop, row.path, row.depth, row.kind, SettingSkip::Absent, requested);
    value = requested.number;
    return present;
}

}  // namespace

long writeAdminAccount(InstanceSettingRequest& state, SettingRecord& record, FkMessageBase& prop,
                       const AdminAccountRows& account) {
    int64_t requested = 0;
    requestedNumber(prop, account.rows[0], requested);
    bool current = false;
    state.instance.getAmazonEnableAdminAccount(current, nullptr);
    if (requested != 0 && !current) {
        LibConfigInstanceProp service(requestValueOf(state), nullptr);
        bool isAdmin = false;
        const bool ran = service.CheckIfAdminInstance(static_cast<int>(state.instanceId), isAdmin);
        if (!ran || isAdmin) {
            state.call.event.Error(kTag, "Instance [%lu] may not switch its admin account on: %s", state.instanceId,
                                   ran ? "it is the admin instance of another instance" : "the check failed");
            return state.call.fail(Msg::InstanceIsAdminInstance);
        }
    }
    return writeSettings(record, prop, state.instance, account.rows) ? 0
                                                                     : setting_writer::notStored(state.call, record);
}

bool linksAdminInstance(FkMessageBase& prop, const AdminAccountRows& account) {
    int64_t enabled = 0, instance = 0;
    return requestedNumber(prop, account.rows[0], enabled) && enabled != 0 &&
           requestedNumber(prop, account.rows[1], instance) && instance != 0;
}

bool dropOwnAccessNodes(InstanceSettingRequest& state, SettingRecord& record, FkMessageBase& settings) {
    settings.setlistobject(EVGui::VirtaulServerInstanceInfoFields::memberServers,
                           std::vector<KzEntities::GenericEntity>{});
    App::MemberServers none;
    std::wstring xml;
    int status = XMLSerializeWrapper(&none, xml);
    if (status == 0) status = state.instance.setVsMemberServers(xml, nullptr);
    if (status == 0) status = state.instance.update(nullptr);
    if (status == 0) return true;
    state.call.event.Error(kTag, "Error [%d] returned from setVsMemberServers", status);
    record.notStored = "access nodes";
    return false;
}
