// The console's control request for whole clients: the listed clients are
// deleted after the last item through the configuration service, one
// transaction per client; a deconfigured NAS client is brought back at once.

#include "catalogue/AppType.h"
#include "catalogue/OsId.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/ControlFrame.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/deletion/NasReconfiguration.h"
#include "framework/FrameTransaction.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "::onControlClient";

constexpr ControlFrame kControlClient{kTag,
                                      Msg::GUIMSG_APPMGR_DEL_CLIENT,
                                      "Invalid item [%lu-%s]",
                                      "Invalid operation [%lu]",
                                      {ControlItem::Named, ControlItem::Invalid, ControlItem::Invalid,
                                       ControlItem::Invalid, ControlItem::Invalid, ControlItem::Invalid}};

// The NAS agent type of a client's operating system; 0 for no NAS.
unsigned int NasOsToAppType(unsigned int osType) {
    if (osType == OsId::NasOs55) return AppType::CenteraFileSystem;
    bool isNas = false;
    return KZSimOperatingSystem(nullptr).IsNAS(static_cast<int>(osType), isNas) == 0 && isNas
               ? static_cast<unsigned int>(AppType::Nas)
               : 0;
}

bool mayManageClient(ControlCall& call) {
    EvSecurityCheck rights(call.requestValue());
    if (rights.canManageClient(call.userId(), static_cast<long>(call.ids().halvornId),
                               static_cast<long>(call.ids().clientId)) == 1)
        return true;
    EvDebug::Error(kTag, "%s", rights.getResponseString().c_str());
    call.failText(rights.getResponseString());
    return false;
}

ControlOutcome reconfigureClient(ControlCall& call) {
    const ControlIds& ids = call.ids();
    if (ids.clientId == 0) {
        call.fail(Msg::GUIMSG_APPMGR_DEL_CLIENT);
        return ControlOutcome::NextItem;
    }
    if (!mayManageClient(call)) return ControlOutcome::EndRequest;
    FrameTransaction& tran = call.transaction();
    if (tran.start() != 0) {
        EvDebug::Error(kTag, "Error starting transaction: [%s].", tran.errorText().c_str());
        return nasReconfigurationFailed(call, Msg::GUIMSG_REASON_BEGINTRANSACTION_FAILED, nullptr,
                                        ControlOutcome::EndRequest);
    }
    KZClient client(ids.halvornId, ids.clientId);
    int osType = 0;
    if (client.lookup(tran) != 0 || client.getOperatingSystemId(osType, tran) != 0) {
        EvDebug::DebugLvl(kTag, 1, "Error looking up client Info");
        return nasReconfigurationFailed(call, Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE, tran,
                                        ControlOutcome::EndRequest);
    }
    const unsigned int nasType = NasOsToAppType(static_cast<unsigned int>(osType));
    if (nasType == 0) {
        EvDebug::Error(kTag, "Cannot reconfigure Client OS [%d]", osType);
        return nasReconfigurationFailed(call, Msg::GUIMSG_REASON_NOT_NAS, tran, ControlOutcome::EndRequest);
    }
    if (!nasAgentDeconfigured(call, tran, nasType, "Error [%d] fetching appType properties [%s]."))
        return ControlOutcome::EndRequest;
    return undeleteNasAgent(call, tran, ids.clientName);
}

// Hands the listed clients to the configuration service as one request and
// answers once for success, else once per client that failed.
void deleteListedClients(ControlCall& call) {
    const char* tag = "onControlClient";
    if (call.ids().listedClients.empty()) {
        EvDebug::Error(tag, "The delete request names no client");
        call.fail(Msg::GUIMSG_APPMGR_DEL_CLIENT);
        return;
    }
    App::DeleteClientRequest request;
    FkMessageBase* header = request.getProcessinginstructioninfo(true);
    header->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<int64_t>(call.userId()));
    header->getObjectAccessor<KzEntities::Record70>(true, KzEntities::ProcessingInstructionInfoFields::flags)
        ->setint64(KzEntities::Record70Fields::flag5, 1);
    std::vector<KzEntities::GenericEntity>* clients =
        request.getObjectAccessor<App::Associations>(true, App::DeleteClientRequestFields::clients)
            ->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, true);
    for (const ControlIds::ListedClient& listed : call.ids().listedClients) {
        KzEntities::GenericEntity entity;
        entity.setint64(KzEntities::GenericEntityFields::clientId, static_cast<int64_t>(listed.id));
        entity.setstring(KzEntities::GenericEntityFields::clientName, listed.name);
        clients->push_back(entity);
    }
    std::string xml;
    if (request.serialize(xml, true) != 0) {
        EvDebug::Error(tag, "Failed to serialize delete client request");
        call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        return;
    }
    LibConfigAppClientProp service(0, nullptr);
    if (service.deleteClient(xml) == 0) {
        call.succeed();
        return;
    }
    App::DeleteClientResponse response;
    if (response.unserialize(xml) != 0) {
        EvDebug::Error(tag, "Failed to unserialize delete client response");
        call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        return;
    }
    std::vector<App::GenericEntityResponse>* failures =
        response.getlistobject<App::GenericEntityResponse>(App::DeleteClientResponseFields::responses, false);
    if (!failures || failures->empty()) {
        call.fail(Msg::GUIMSG_APPMGR_DEL_CLIENT);
        return;
    }
    for (const App::GenericEntityResponse& failure : *failures)
        call.failText(failure.getstring(App::GenericEntityResponseFields::errorString));
}

}  // namespace

void EntityDeletionHandlers::onControlClient(MessageInfo* info) {
    bool deletionAsked = false;
    runControlFrame(
        kControlClient, info,
        [&](ControlCall& call) {
            switch (call.ids().operation) {
            case OPERATION_DELETE: deletionAsked = true; return ControlOutcome::NextItem;
            case OPERATION_RECONFIGURE: return reconfigureClient(call);
            default: return call.invalidOperation();
            }
        },
        [&](ControlCall& call) {
            if (deletionAsked) deleteListedClients(call);
        });
}
