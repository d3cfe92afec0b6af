#include "entity/deletion/NasReconfiguration.h"

#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/RemovalChain.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/media/NasClients.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"

namespace {

const int kClientPlatform = 4;
const char* const kRollbackLine =
    "Some error occurred - rolling back the transaction created during apptype reconfiguration";

}  // namespace

ControlOutcome nasReconfigurationFailed(ControlCall& call, unsigned long reason, DBtran* tran, ControlOutcome outcome) {
    if (tran) {
        EvDebug::Error(call.frame().tag, "%s", kRollbackLine);
        tran->rollbackTran();
    }
    EvEvent reasonText;
    reasonText.setLocaleId(call.requestValue());
    call.event() << reasonText.evPrintf(reason);
    call.fail(Msg::GUIMSG_FAILED_TO_RECONFIGURE_WITH_REASON);
    return outcome;
}

bool nasAgentDeconfigured(ControlCall& call, DBtran& tran, unsigned long appType, const char* readFailureLine) {
    const unsigned long clientId = call.ids().clientId;
    doesItStillExistInApplicationTable(&tran, static_cast<int>(clientId), static_cast<int>(appType), 0, 0, 0);
    KZApplicationType agent(clientId, appType);
    bool deleted = false;
    if (int rc = deletionMarkStatus(agent.isDeleted(deleted, &tran))) {
        EvDebug::Error(call.frame().tag, readFailureLine, rc, agent.getErrorString(rc).c_str());
        nasReconfigurationFailed(call, Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE, &tran, ControlOutcome::EndRequest);
        return false;
    }
    if (!deleted) nasReconfigurationFailed(call, Msg::GUIMSG_REASON_JOV_NOT_DELETED, &tran, ControlOutcome::EndRequest);
    return deleted;
}

ControlOutcome undeleteNasAgent(ControlCall& call, DBtran& tran, const std::string& clientName) {
    const char* tag = call.frame().tag;
    const unsigned long clientId = call.ids().clientId;
    UndeleteNasClient undelete{nullptr, clientName, clientId};
    EvMessageContainer messages;
    UndeleteNasClient::run(nullptr, undelete, 0, messages, &tran);
    if (messages.GetMessageID() != 0) {
        if (tran.isStarted()) tran.rollbackTran();
        EvEvent reasonText;
        reasonText.setLocaleId(call.requestValue());
        reasonText.AppendArguments(messages.GetArguments());
        call.event() << reasonText.evPrintf(static_cast<unsigned long>(messages.GetMessageID()));
        EvDebug::Error(tag, "%s", kRollbackLine);
        call.fail(Msg::GUIMSG_FAILED_TO_RECONFIGURE_WITH_REASON);
        return ControlOutcome::EndRequest;
    }
    ClientProperties properties(clientId);
    bool platformDeleted = false;
    if (int rc = properties.isDeletedPlatform(platformDeleted, kClientPlatform, &tran))
        EvDebug::Error(tag, "Errorcode [%d] fetching client properties properties [%s].", rc,
                       properties.getErrorString(rc).c_str());
    else if (platformDeleted)
        properties.removeProperty(EntityAccess::keyed("Deleted Platform", std::to_string(kClientPlatform)), &tran);
    if (tran.commitTran(false) != 0) {
        EvDebug::Error(tag, "Error committing transaction: [%s].", tran.errorText().c_str());
        return nasReconfigurationFailed(call, Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE, nullptr,
                                        ControlOutcome::EndRequest);
    }
    call.succeed();
    call.event() << clientName;
    call.event().InfoEvent(Msg::GUIMSG_NASJOV_SUCCESSFULLY_RECONFIGURED, 0, 256);
    return ControlOutcome::NextItem;
}
