// A vCloud instance's settings: its vCenters (the vCenter member servers,
// audited by their difference), its admin account and, for a tenant of an
// admin instance, the organisation and no access nodes of its own.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/EntityClasses.h"
#include "virtualization/AdminAccount.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/MemberServerAudit.h"
#include "virtualization/SettingWriter.h"
#include "virtualization/XmlReplies.h"

#include <string>
#include <utility>

namespace {

namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace V = App::VCloudInstanceInfoFields;
constexpr const char* kTag = "setVirtualServerApplicationProps";

constexpr AdminAccountRows kAdminAccount = adminAccountRows(
    F::adminAccount, EVGui::AdminAccountInfoFields::enableAdminAccount, EVGui::AdminAccountInfoFields::adminInstanceId);

// False when the vCenters could not be stored.
bool storeVCenters(InstanceSettingRequest& state, SettingRecord& record, FkMessageBase& vCloud) {
    auto* requested = vCloud.getObjectAccessor<App::MemberServers>(false, V::vCenters);
    if (!requested) return true;
    std::wstring now, stored;
    XMLSerializeWrapper(requested, now);
    if (int status = state.instance.getVCenterMemberServers(stored, nullptr))
        state.call.event.Error(kTag, "Error [%d] returned from getVCenterMemberServers", status);
    if (!now.empty() && now != stored) {
        if (int status = state.instance.setVCenterMemberServers(now, nullptr)) {
            setting_writer::logFailure(record, "Error [%d] returned from setVCenterMemberServers", status);
            record.notStored = "vCenters";
            return false;
        }
    }
    noteMemberServerChange(state, stored, *requested, now.empty());
    return true;
}

}  // namespace

long applyVCloudSettings(InstanceSettingRequest& state) {
    if (state.instanceType != VsInstanceType::VCloud) return 0;
    auto* prop =
        state.request.getObjectAccessor<EVGui::ApplicationProp>(true, EVGui::SetApplicationPropertyReqFields::appProp);
    FkMessageBase& settings = *prop->getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo);
    FkMessageBase& vCloud = *settings.getObjectAccessor(true, F::vCloud);
    SettingRecord record{state.call.event, kTag, state.alert, state.audit, state.changed, state.audited};

    if (!storeVCenters(state, record, vCloud)) return setting_writer::notStored(state.call, record);
    if (long stop = writeAdminAccount(state, record, *prop, kAdminAccount)) return stop;
    if (!linksAdminInstance(*prop, kAdminAccount)) return 0;
    const std::string organization = vCloud.getstring(V::organizationName);
    const std::string guid = vCloud.getstring(V::organizationGuid);
    const std::pair<const std::string&, int (InstanceTypeVirtualServer::*)(const std::string&, void*)>
        organizationIds[] = {{organization, &InstanceTypeVirtualServer::setVirtualServerVCloudOrgName},
                             {guid, &InstanceTypeVirtualServer::setVirtualServerVCloudOrgGuid}};
    for (const auto& [value, set] : organizationIds)
        if (int status = value.empty() ? 0 : (state.instance.*set)(value, nullptr)) {
            setting_writer::logFailure(record, "Error [%d] returned when setting the vCloud organization.", status);
            record.notStored = "vCloud organization";
            return setting_writer::notStored(state.call, record);
        }
    return dropOwnAccessNodes(state, record, settings) ? 0 : setting_writer::notStored(state.call, record);
}
