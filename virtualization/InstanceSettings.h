#pragma once
// The working state of one instance-setting request, shared by the groups of
// settings that the request applies in order.

#include "framework/XmlCall.h"
#include "virtualization/VendorTable.h"

#include <string>
#include <vector>

class ApplicationTypeVirtualServer;
class VirtualizationHandlers;
class EvAlertEx;
class EvGuiAudit;
class InstanceTypeVirtualServer;
struct XmlCall;
namespace EVGui {
class SetApplicationPropertyReq;
}  // namespace EVGui

// A change of an instance's member servers, audited by its difference once
// every setting of the request is stored.
struct MemberServerChange {
    int operation;
    std::string oldXml, newXml;
};

struct InstanceSettingRequest {
    XmlCall& call;
    EVGui::SetApplicationPropertyReq& request;
    unsigned long localeId;
    unsigned long clientId;
    unsigned long appType;
    unsigned long instanceId;
    VsInstanceType instanceType;
    EvAlertEx& alert;
    EvGuiAudit& audit;
    ApplicationTypeVirtualServer& agent;
    InstanceTypeVirtualServer& instance;
    VirtualizationHandlers& manager;
    // Set by a group that changed a connection setting; never cleared within a request.
    bool changed = false;
    // Set when an audit parameter was added: the audit record is written at the end.
    bool audited = false;
    // The status of the last entity call; only logged.
    int lastStatus = 0;
    std::vector<MemberServerChange> memberServerChanges{};
};

// The request value of the entity services the groups call.
long requestValueOf(const InstanceSettingRequest& state);

// One group of settings: 0 goes on with the next group; any other value
// stops the request with the answer as the group left it.
using InstancePropertyGroup = long (*)(InstanceSettingRequest& state);

// The common hypervisor settings of every vendor.
long applyHypervisorSettings(InstanceSettingRequest& state);
// The Amazon account of an Amazon instance and its mirror in the client's properties.
long applyAmazonSettings(InstanceSettingRequest& state);
// The settings of the other cloud vendors, OpenShift and Kubernetes.
long applyCloudVendorSettings(InstanceSettingRequest& state);
// A vCloud instance's vCenters and its admin account.
long applyVCloudSettings(InstanceSettingRequest& state);
// The vCenter web plug-in host.
long applyVCenterWebPluginHost(InstanceSettingRequest& state);
// The vCenter plug-in registration when the request changes its flag.
long applyVCenterPluginRegistration(InstanceSettingRequest& state);
// The ESX servers of the instance.
long applyEsxServerList(InstanceSettingRequest& state);
// The data collection method and the SQL login credentials.
long applyDataCollectionAndSqlLogin(InstanceSettingRequest& state);
// The access nodes of the instance.
long applyAccessNodeAssociation(InstanceSettingRequest& state);
// The file-browse servers and the snapshot mount proxy.
long applyBrowseServersAndMountProxy(InstanceSettingRequest& state);
// The cloud account handed to the client's snapshot array after a change.
long applySnapshotControl(InstanceSettingRequest& state);

// The groups in the order they run.
const std::vector<InstancePropertyGroup>& instancePropertyGroups();
