#include "platform/entity/services/LogMonitoringSync.h"

#include "catalogue/messages/Common.h"
#include "msg/LogMonitoring.h"
#include "platform/db/DBtran.h"
#include "platform/entity/rows/LogMonitoringRows.h"
#include "platform/log/EvDebug.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>
#include <ctime>

namespace {

constexpr const char* kTag = "syncEntityWithServer";

int failed(long code, const std::string& text, std::string* reason) {
    EvDebug::Error(kTag, "The state change was not recorded [%ld]: %s", code, text.c_str());
    if (reason) *reason = text;
    return static_cast<int>(code);
}

// Records `state` for every entity, whole or not at all: 0, or the code.
long recordState(const std::vector<KzEntities::GenericEntity>& entities, int state, std::string* error) {
    namespace E = KzEntities::GenericEntityFields;
    DBtran tran;
    if (long rc = tran.startTran()) {
        *error = tran.errorText();
        return rc;
    }
    const long long now = static_cast<long long>(std::time(nullptr));
    for (const KzEntities::GenericEntity& entity : entities)
        if (long rc = LogMonitoringRows::recordState(
                {entity.getint64(E::clientGroupId), entity.getint64(E::clientId), entity.getint64(E::appTypeId),
                 entity.getint64(E::instanceId), entity.getint64(E::backupSetId), entity.getint64(E::subclientId),
                 static_cast<long long>(state), now},
                &tran, error)) {
            tran.rollbackTran();
            return rc;
        }
    if (long rc = tran.commitTran()) {
        *error = tran.errorText();
        return rc;
    }
    return 0;
}

}  // namespace

int syncEntityWithServer(const std::vector<KzEntities::GenericEntity>& entities, int, int state, std::string* reason) {
    LogMonitoring::CLMStateRequest change;
    namespace R = LogMonitoring::CLMStateRequestFields;
    change.setint64(R::requestType, 2);
    change.setint64(R::state, state);
    change.setlistobject(R::entities, entities);
    std::string text;
    if (int rc = change.serialize(text, true)) return failed(rc, "The state change cannot be encoded", reason);
    uint32_t status = 0;
    std::string answer;
    if (!ClientStatusExchange::askService(LogMonitoringService::kServiceHost, LogMonitoringService::kStateChange,
                                          {static_cast<uint64_t>(state)}, {text}, LogMonitoringService::kTimeoutSeconds,
                                          status, answer))
        return failed(Msg::GUIMSG_GENERIC_FAILURE, answer, reason);
    if (status != 0) return failed(static_cast<long>(status), answer, reason);
    std::string error;
    if (long rc = recordState(entities, state, &error)) return failed(rc, error, reason);
    return 0;
}
