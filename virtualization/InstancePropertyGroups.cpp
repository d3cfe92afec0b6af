#include "virtualization/InstanceSettings.h"

#include "platform/net/MessageInfo.h"

const std::vector<InstancePropertyGroup>& instancePropertyGroups() {
    static const std::vector<InstancePropertyGroup> groups{applyHypervisorSettings,    applyAmazonSettings,
                                                           applyCloudVendorSettings,   applyVCloudSettings,
                                                           applyVCenterWebPluginHost,  applyVCenterPluginRegistration,
                                                           applyEsxServerList,         applyDataCollectionAndSqlLogin,
                                                           applyAccessNodeAssociation, applyBrowseServersAndMountProxy,
                                                           applySnapshotControl};
    return groups;
}

long requestValueOf(const InstanceSettingRequest& state) {
    return state.call.info ? static_cast<long>(state.call.info->requestValue()) : static_cast<long>(state.localeId);
}
