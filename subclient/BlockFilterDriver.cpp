#include "subclient/BlockFilterDriver.h"

#include "msg/Indexing.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/services/KzCommunicationManagerSvr.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "subclient/EvSubClient.h"

namespace {

constexpr const char* kIndexingTag = "EnableIndexingV2UsingSP";
constexpr long kAlreadyInstalled = 183;
constexpr int64_t kRebootAfterInstall = 2;
constexpr int kInstalled = 2, kInstalledRebootPending = 1;

const KzEntities::SubClientEntity* nodeOf(BlockLevelCluster& block) {
    return block.request.getObjectAccessor<KzEntities::SubClientEntity>(
        false, App::OnDemandBlockLevelDriverInstallReqFields::subclient);
}

}  // namespace

long BlockFilterDriverThread(void* argument) {
    auto& block = *static_cast<BlockLevelCluster*>(argument);
    KzCommunicationManagerSvr communication("sLNPATCHUPDATECLIENT", "sLPUPDATEPATCHES");
    App::GenericResp reply;
    const KzEntities::SubClientEntity* node = nodeOf(block);
    const unsigned long clientId =
        node ? static_cast<unsigned long>(node->getint64(KzEntities::SubClientEntityFields::clientId)) : 0;
    std::string text;
    block.request.serialize(text, true);
    std::string answer;
    const bool exchanged =
        communication.communicateRequest(clientId, block.request.getTagID(), text, nullptr, &answer) == 1;
    if (exchanged && reply.unserialize(answer) != 0) reply = App::GenericResp();
    const long code = genericResponseCode(reply, &block.errorText);
    if (exchanged && code == kAlreadyInstalled) {
        block.installedState = kInstalled;
        return 0;
    }
    if (!exchanged || code != 0) {
        block.errorCode = static_cast<int>(code);
        block.failedClient = clientId;
        if (!exchanged) {
            block.errorText = communication.lastError();
            EvDebug::Error("BlockFilterDriverThread", "Driver install on client [%lu] failed: %s", clientId,
                           block.errorText.c_str());
        }
        return 0;
    }
    if (block.request.getint64(App::OnDemandBlockLevelDriverInstallReqFields::rebootOption) == kRebootAfterInstall)
        block.installedState = kInstalledRebootPending;
    return 0;
}

int recordBlockFilterDriverState(const BlockLevelCluster& block) {
    if (block.installedState == 0) return 0;
    const auto* node = const_cast<BlockLevelCluster&>(block).request.getObjectAccessor<KzEntities::SubClientEntity>(
        false, App::OnDemandBlockLevelDriverInstallReqFields::subclient);
    if (!node) return 0;
    ClientProperties properties(
        static_cast<unsigned long>(node->getint64(KzEntities::SubClientEntityFields::clientId)));
    return properties.setTeskalDriverInstalled(
        block.installedState, static_cast<unsigned long>(node->getint64(KzEntities::SubClientEntityFields::instanceId)),
        block.tran);
}

void QRSetBlockFilterDriver(int, const std::vector<std::string>&, DBtran*) {}

int EvSubClient::EnableIndexingV2UsingSP(int appType, int subclientId, int clientId, int extra) {
    Indexing::SetIndexingVersionReq request;
    request.setint64(Indexing::SetIndexingVersionReqFields::subclientId, subclientId);
    request.setint64(Indexing::SetIndexingVersionReqFields::clientId, clientId);
    request.setint64(Indexing::SetIndexingVersionReqFields::appType, appType);
    if (extra != 0) request.setint64(Indexing::SetIndexingVersionReqFields::extra, extra);
    std::string requestText;
    if (int rc = request.serialize(requestText, true)) {
        EvDebug::Error(kIndexingTag, "serialize object failed with [%d]", rc);
        return rc;
    }
    EvDebug::DebugLvl(kIndexingTag, 6, "XML Request to stored procedure:[%s]", requestText.c_str());
    std::string responseText;
    const int rc = App_ExecuteSP::executeStoredProcedure(request.getTagID(), requestText, responseText, nullptr);
    EvDebug::DebugLvl(kIndexingTag, 6, "XML Response from stored procedure:[%s]", responseText.c_str());
    if (rc) {
        EvDebug::Error(kIndexingTag,
                       "executeGetStoredProcedure returned error[%d] for xml request[%s], xml response[%s]", rc,
                       requestText.c_str(), responseText.c_str());
        return rc;
    }
    Indexing::SetIndexingVersionResp response;
    if (int decoded = response.unserialize(responseText)) {
        EvDebug::Error(kIndexingTag, "unserialize returned error[%d] for response xml [%s]", decoded,
                       responseText.c_str());
        return decoded;
    }
    if (const int code = static_cast<int>(response.getint64(Indexing::SetIndexingVersionRespFields::errorCode))) {
        EvDebug::Error(kIndexingTag, "Error [%d:%s] from AppSetIndexingV2Property Stored Procedure.", code,
                       response.getstring(Indexing::SetIndexingVersionRespFields::errorMessage).c_str());
        return code;
    }
    EvDebug::DebugLvl(kIndexingTag, 6, "IndexingV2 attribute set successfully");
    return 0;
}
