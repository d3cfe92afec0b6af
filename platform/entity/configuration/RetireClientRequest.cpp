// A retire job of clients: recorded as a job of the local Halvorn (the
// service's transaction committed), then handed to the job manager, which
// runs it and records it as finished. The job's row goes again when the job
// manager does not take it.

#include "msg/App.h"
#include "msg/JobManager.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/rows/LocalJobRows.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/services/XMLHandler.h"

namespace {

constexpr const char* kTag = "RetireClient::handleRetireClientRequest";
constexpr long long kLocalHalvorn = 2;

// A new job id of the local Halvorn, above every running and finished one,
// recorded on `tran`.
long recordJob(DBtran* tran, unsigned long userId, long long& jobId, std::string& error) {
    std::vector<DbRow> rows;
    if (long rc = LocalJobRows::nextJobId(kLocalHalvorn, rows, tran, error)) return rc;
    jobId = rows.at(0).at(0).asInt64();
    return LocalJobRows::record(jobId, kLocalHalvorn, static_cast<long long>(userId), tran, error);
}

void forgetJob(long long jobId) {
    std::string error;
    if (LocalJobRows::forget(jobId, kLocalHalvorn, nullptr, error) != 0)
        EvDebug::Error(kTag, "The job [%lld] the job manager did not take stays recorded: %s", jobId, error.c_str());
}

}  // namespace

int RetireClient::handleRetireClientRequest(std::string& xml, BinaryBuffer* buffer) {
    App::RetireClientRequest request;
    if (request.unserialize(xml) != 0) return failWith(kEntityBadValue, "The retire-client request cannot be read.");
    FkMessageBase* header = request.getProcessinginstructioninfo(false);
    auto* user = header ? header->getObjectAccessor<KzEntities::UserEntity>(
                              false, KzEntities::ProcessingInstructionInfoFields::user)
                        : nullptr;
    m_userId = user ? static_cast<unsigned long>(user->getint64(KzEntities::UserEntityFields::id)) : 0;
    auto* clients = request.getObjectAccessor<App::Associations>(false, App::RetireClientRequestFields::clients);
    auto* entities =
        clients ? clients->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, false) : nullptr;
    long long jobId = 0;
    if (entities && !entities->empty()) {
        std::string error;
        if (long rc = recordJob(m_tran, m_userId, jobId, error)) return failWith(static_cast<int>(rc), error);
        // The job is recorded before the job manager hears of it.
        if (int rc = commitOwn()) return rc;
        JobManager::RetireClientsJobReq job;
        job.setObjectAccessor(*header, 0, 0);
        job.setint64(JobManager::RetireClientsJobReqFields::jobId, jobId);
        job.setObjectAccessor(JobManager::RetireClientsJobReqFields::clients, *clients);
        std::string text = job.getSerializedXMLString(true);
        long result = XMLHandler::handleXMLReq(static_cast<int>(m_userId), job.getTagID(), text, error, "", 0);
        App::GenericResp reply;
        if (result == 0) {
            result = reply.unserialize(text) == 0 ? genericResponseCode(reply, &error) : 1;
            if (result < 1) result = 0;
        }
        if (result != 0) {
            forgetJob(jobId);
            EvDebug::Error(kTag, "The job manager did not start the retire job [%lld]: %s", jobId, error.c_str());
            return failWith(static_cast<int>(result), error);
        }
        EvDebug::DebugLvl(kTag, 1, "Retire job [%lld] started for %zu clients", jobId, entities->size());
    }
    App::RetireClientResponse response;
    response.getObjectAccessor<App::GenericEntityResponse>(true, App::RetireClientResponseFields::response)
        ->setint64(App::GenericEntityResponseFields::errorCode, 0);
    response.setint64(App::RetireClientResponseFields::jobId, jobId);
    xml.clear();
    return dumpResponse(xml, &response, false, buffer);
}
