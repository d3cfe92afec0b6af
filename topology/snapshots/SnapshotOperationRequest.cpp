// A console user's operation on hardware snapshots, carried out by the
// server's workflow: the caller's rights on every volume, snapshot and array
// concerned, the data-privacy lock of the clients whose snapshots would be
// mounted, the hypervisor credentials of a virtual-server request, then the
// whole operation as one JSON document in an input file of the workflow
// "Snap-UserOperations". The console gets the workflow's job, or an error.

#include "catalogue/AppType.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/base/Utf8Wide.h"
#include "platform/entity/ApplProperty.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KZSnapClientAPI.h"
#include "topology/snapshots/SnapshotOperationInput.h"
#include "topology/snapshots/SnapshotOperationJson.h"
#include "topology/snapshots/SnapshotOperationRights.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "onMsgSnapBackupOperationRequest";
constexpr long kLocalHalvorn = 2;
constexpr long kAlertCondition = 12;

// The client property of the data-privacy lock, and its value when on.
constexpr const char* kDataPrivacyProperty =
    "6e2b8d04f9c3a71e5b0d8f2c6a94e17b3d05f8c2a6e9b41d7f03c5e8a2b6d90f4c1e7a35b9d2f06c";
constexpr const char* kDataPrivacyOn =
    "9c08e1f7a2d60b5e3c9a17f4d082b6e5c1a9f3d7e0b4c82a6f15d9e3b07c4a8e2d6f1b93c5a07e4d";

// The hypervisor kinds of a virtual-server instance whose password is read.
constexpr unsigned long kEsxHypervisor = 100;
constexpr unsigned long kVCenterHypervisor = 101;

// What an operation changes in the handler's own steps; the workflow knows
// what it does.
struct SnapOperationRule {
    long long operation;
    bool privacyCheck;
    uint32_t snapActionFlags;
    uint32_t retrieveFlags;
    AdminSuffices subclientAdmin;
    AdminSuffices arrayAdmin;
    // First-volume flags that leave the hypervisor credentials unresolved (0 none).
    long long keepCredentialsFlags;
};

constexpr uint32_t kRetrieve = 0x8000, kRetrieveMount = 0x8020, kMountAction = 512;
constexpr long long kArrayWideOperation = 7;

constexpr SnapOperationRule kRules[] = {
    {0, true, kMountAction, kRetrieveMount, AdminSuffices::Always, AdminSuffices::Never, 0},
    {1, false, kMountAction, kRetrieveMount, AdminSuffices::Always, AdminSuffices::Never, 0},
    {2, false, 0, kRetrieve, AdminSuffices::Never, AdminSuffices::Always, 2},
    {3, false, 0, kRetrieve, AdminSuffices::Never, AdminSuffices::Always, 0},
    {5, false, 0, kRetrieve, AdminSuffices::WhenFirstVolumeFlagsOne, AdminSuffices::WhenFirstVolumeFlagsOne, 0},
};
constexpr SnapOperationRule kOtherOperation{-1, false, 0, kRetrieve, AdminSuffices::Never, AdminSuffices::Never, 0};

const SnapOperationRule& ruleOf(long long operation) {
    for (const SnapOperationRule& rule : kRules)
        if (rule.operation == operation) return rule;
    return kOtherOperation;
}

namespace R = EVGui::SnapBackupOperationRequestFields;
namespace V = EVGui::VolSnapEntityFields;

// The operation's response holding the generic response of a failure.
constexpr auto kSnapBackupOperation =
    XmlFrame::ownResponse(
        kTag,
        encodeNestedGenericAnswer<EVGui::SnapBackupOperationResponse,
                                  EVGui::SnapBackupOperationResponseFields::response, setNestedEVGuiGenericResponse>)
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, Common::RegisterSubsystem);

void raiseAlert(XmlCall& call, const std::string& comment) {
    EvAlertEx alert;
    alert.setCondition(kAlertCondition);
    alert.setWhomId(static_cast<long>(call.userId), nullptr);
    alert.setComment(comment);
    alert.sendAlert(0, 0, 0);
}

long refuse(XmlCall& call, const SnapRefusal& refusal) {
    if (!refusal.alertComment.empty()) raiseAlert(call, refusal.alertComment);
    if (refusal.kind == SnapRefusal::BareAnswer) {
        encodeCodeAnswer<EVGui::GenericResp>(1, refusal.text, call.xml);
        return 0;
    }
    return call.answerFailure(1, refusal.text);
}

// Whether the data-privacy lock of the client is on. A property that
// cannot be read counts as on (denied, as the rights model denies on any
// error); a missing one as off.
bool privacyLocked(unsigned long clientId) {
    ClientProperties client(clientId);
    ApplProperty property(kDataPrivacyProperty, ApplProperty::kText, "", 0);
    if (client.initProperties() != 0) return true;
    const int rc = client.getProperty(property);
    if (rc == kEntityNotFound) return false;
    return rc != 0 || property.getStringValue() == kDataPrivacyOn;
}

// The first locked client, in ascending order, that the caller does not
// own; 0 when none.
unsigned long lockedClientNotOwned(XmlCall& call, const std::set<unsigned long>& clients) {
    for (unsigned long client : clients)
        if (privacyLocked(client) && !call.security.isUserClientOwner(call.userId, static_cast<long>(client), 0))
            return client;
    return 0;
}

// The hypervisor password of the request's instance (or its parent
// virtual-server instance) in its stored form: true, else false with the
// failure's text.
bool hypervisorPassword(TopologySnapshotsHandlers& manager, const EVGui::AppId& appId, std::string& password,
                        std::string& failure) {
    namespace A = EVGui::AppIdFields;
    unsigned long instance = static_cast<unsigned long>(appId.getint64(A::instanceId));
    const unsigned long client = static_cast<unsigned long>(appId.getint64(A::clientId));
    bool vmInstance = false, indexingV2 = false;
    if (Instance(instance).isVMInstance(vmInstance) == 0 && vmInstance && client != 0 &&
        ClientProperties(client).getUseIndexingV2ForVSA(indexingV2) == 0 && indexingV2) {
        unsigned long parentClient = 0, parentInstance = instance;
        if (EntityLookupHandlers::of(manager.app())
                .GetVMParentInstanceId(static_cast<unsigned long>(appId.getint64(A::backupSetId)), parentClient,
                                       parentInstance))
            instance = parentInstance;
    }
    password.clear();
    InstanceTypeVirtualServer server(instance);
    unsigned long hypervisor = 0;
    if (int rc = server.getInstanceType(hypervisor)) {
        EvDebug::Error(kTag, "Error [%d] returned from getInstanceType.", rc);
        return true;
    }
    if (hypervisor == kEsxHypervisor) {
        std::wstring blob;
        EVGui::ESXServerDBList servers;
        int rc = server.getESXserverBlob(blob);
        if (rc == 0 && !blob.empty()) rc = servers.unserialize(wideToUtf8(blob));
        if (rc != 0) {
            EvDebug::Error(kTag, "Error [%d] returned from getESXserverBlob.", rc);
            failure = "Failed to get ESX credentials.\n";
            return false;
        }
        auto* list = servers.getlistobject<EVGui::ESXServerDB>(EVGui::ESXServerDBListFields::servers, false);
        if (list && !list->empty())
            password = list->front().getpstringobjectByRef(EVGui::ESXServerDBFields::password).value;
    } else if (hypervisor == kVCenterHypervisor) {
        if (int rc = server.getVirtualServerPassword(password, true)) {
            EvDebug::Error(kTag, "Error [%d] returned from getVirtualServerPassword.", rc);
            failure = "Failed to get VCenter credentials.\n";
            return false;
        }
    }
    return true;
}

// The array-wide operation: the array-administration right on the
// request's array, when it names one.
long arrayWideOperation(XmlCall& call, const EVGui::SnapBackupOperationRequest& request, SnapOperationJson& json) {
    const long arrayId = static_cast<long>(request.getint64(R::arrayId));
    const std::string arrayName = request.getstring(R::arrayName);
    if (arrayId >= 1) {
        if (call.security.canAdminStorageArray(call.userId, kLocalHalvorn, arrayId) != 1) {
            EvDebug::Error(kTag, "User [%ld] does not have access for Array [%d / %s - %s]",
                           static_cast<long>(call.userId), static_cast<int>(arrayId), arrayName.c_str(),
                           call.security.getResponseString().c_str());
            const std::string text =
                "User does not have [Array Administration] or [Array Management] permission "
                "on this Array for this operation.";
            raiseAlert(call, text);
            return call.answerFailure(1, text);
        }
        EvDebug::DebugLvl(kTag, 3, "User [%ld] Array [%d / %s] has rights!", static_cast<long>(call.userId),
                          static_cast<int>(arrayId), arrayName.c_str());
    }
    json.addControlHost(arrayId);
    return 0;
}

// Starts the workflow on the document and answers its job.
long startWorkflow(XmlCall& call, const std::string& json) {
    const SnapWorkflowStart started = startSnapOperationWorkflow(json);
    if (!started.started) return call.answerFailure(1, started.failure);
    EVGui::SnapBackupOperationResponse response;
    response.setint64(EVGui::SnapBackupOperationResponseFields::jobId, started.jobId);
    return call.respond(response);
}

}  // namespace

long TopologySnapshotsHandlers::onMsgSnapBackupOperationRequest(MessageInfo* info, std::string& xml) {
    EVGui::SnapBackupOperationRequest request;
    return runXmlFrame(kSnapBackupOperation, info, xml, &request, [&](XmlCall& call) -> long {
        const long long operation = request.getint64(R::operation);
        const SnapOperationRule& rule = ruleOf(operation);
        FkMessageBase* scsi = request.getObjectAccessor(false, R::scsiServer);
        SnapOperationJson json(call.userId, operation,
                               scsi ? scsi->getint64(KzEntities::ClientEntityFields::clientId) : 0,
                               request.isSet(R::remountOperation) ? request.getint64(R::remountOperation) : 0);
        auto* volumes = request.getlistobject<EVGui::VolSnapEntity>(R::volumes, false);
        if (operation == kArrayWideOperation) {
            if (long rc = arrayWideOperation(call, request, json); rc != 0 || call.failureAnswered) return rc;
            return startWorkflow(call, json.text());
        }
        if (!volumes || volumes->empty()) {
            EvDebug::Error(kTag, "Error: Volume list is empty for snap operation [%d] ", static_cast<int>(operation));
            return call.answerFailure(1, "Error: Volume list is empty.\n");
        }

        EVGui::VolSnapEntity& first = volumes->front();
        FkMessageBase* credentials = first.getObjectAccessor(false, V::credentials);
        std::string givenPassword =
            credentials ? credentials->getpstringobjectByRef(Common::UserPasswordFields::password).value : "";
        SnapOperationTarget target{first.getstring(V::destPath),
                                   first.getint64(V::serverType),
                                   first.getint64(V::destClientId),
                                   first.getint64(V::vssProtection),
                                   first.getint64(V::flags),
                                   first.getstring(V::serverName),
                                   !givenPassword.empty(),
                                   credentials ? credentials->getstring(Common::UserPasswordFields::userName) : "",
                                   ""};
        auto* appId = request.getObjectAccessor<EVGui::AppId>(true, R::appId);
        if (appId->getint64(EVGui::AppIdFields::appType) == AppType::VirtualServer &&
            !(rule.keepCredentialsFlags != 0 && target.flags == rule.keepCredentialsFlags)) {
            std::string password = givenPassword, failure;
            if (password.empty() && !hypervisorPassword(*this, *appId, password, failure))
                return call.answerFailure(1, failure);
            target.password = password;
            target.passwordSet = !password.empty();
        }

        std::vector<std::pair<long long, long long>> volumeAndHalvorn;
        std::set<unsigned long> clients;
        SMVolSnapInfo snapInfo;
        for (const EVGui::VolSnapEntity& volume : *volumes) {
            volumeAndHalvorn.emplace_back(volume.getint64(V::volumeId), volume.getint64(V::halvornId));
            snapInfo.addVolume(static_cast<int>(volume.getint64(V::volumeId)),
                               static_cast<int>(volume.getint64(V::halvornId)), false);
            clients.insert(static_cast<unsigned long>(volume.getint64(V::clientId)));
        }
        if (rule.privacyCheck)
            if (unsigned long locked = lockedClientNotOwned(call, clients)) {
                char clientName[256] = {};
                EvExternal(0).getClientName(static_cast<int>(locked), clientName);
                EvDebug::Error(kTag,
                               "Client[%s] has data privacy enabled and user[%s] is not the owner.Hence mounting the "
                               "snapshot from that client is not allowed.",
                               clientName, info->userName);
                const std::string text = std::string("Client [") + clientName +
                                         "] has data privacy enabled and user [" + info->userName +
                                         "] is not the owner. Hence mounting the snapshot from that client is not "
                                         "allowed";
                raiseAlert(call, text);
                return call.answerFailure(1, text);
            }
        auto* snapshots = request.getlistint64(R::snapshots, false);
        json.addVolumes(
            request.getint64(R::reserveField), target, volumeAndHalvorn,
            snapshots ? std::vector<long long>(snapshots->begin(), snapshots->end()) : std::vector<long long>());

        snapInfo.setSnapActionFlags(rule.snapActionFlags);
        snapInfo.setRetrieveFlags(rule.retrieveFlags);
        if (KZSnapClientAPI::getVolumeSnaps(snapInfo) != 1) {
            EvDebug::Error(kTag, "Failed to get Volume-Snap Info.");
            call.event << static_cast<int>(first.getint64(V::volumeId));
            encodeCodeAnswer<EVGui::GenericResp>(1, call.event.evPrintf(Msg::SnapshotVolumeInfoNotRead), call.xml);
            return 0;
        }

        SnapOperationRights rights(call, rule.subclientAdmin, rule.arrayAdmin,
                                   static_cast<long>(request.getint64(R::arrayId)), request.getstring(R::arrayName),
                                   target.flags == 1, request.getint64(R::copyId));
        for (const SMVolumeInfo& volume : snapInfo.volumes) {
            const SnapRefusal refusal = rights.check(volume, snapInfo);
            if (refusal.kind != SnapRefusal::None) return refuse(call, refusal);
        }
        return startWorkflow(call, json.text());
    });
}
