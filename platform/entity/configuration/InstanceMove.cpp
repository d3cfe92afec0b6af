#include "platform/entity/classes/Adapters.h"

#include "platform/db/TranWrapper.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/InstanceConfigurationRows.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

// The lines of a move: the first names the client the instance leaves; it may
// be empty when one client alone holds an instance of that name and type.
// The instance's subclients, schedules, activity control, operation windows
// and security associations go with it; the destination must have the agent
// and no instance of that name. Both clients get a client update.

namespace {

constexpr const char* kTag = "InstanceMove";
constexpr int kClientUpdateToken = 4;  // WORK_TOKEN_OSC

std::string firstLine(const std::string& lines) {
    std::string line = lines.substr(0, lines.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

int InstanceMove::findInstance(const std::string& instanceName, const std::string& lines, const std::string& toClient,
                               unsigned long appTypeId, InstanceMoveTarget& target, long& status, std::string& error,
                               void* tran) {
    DBtran* db = static_cast<DBtran*>(tran);
    auto refuse = [&](long code, const std::string& text) {
        status = code;
        error = text;
        return fail(static_cast<int>(code), text);
    };
    std::vector<DbRow> rows;
    std::string dbError;
    if (ClientRows::named(toClient, rows, db, &dbError)) return refuse(kInstanceMoveDatabaseError, dbError);
    if (rows.empty()) return refuse(kInstanceMoveNoDestination, "No client named [" + toClient + "].");
    target.toClientId = static_cast<unsigned long>(rows.front()[0].asInt64());

    const std::string source = firstLine(lines);
    rows.clear();
    if (InstanceConfigurationRows::named(instanceName, appTypeId, source, rows, db, dbError))
        return refuse(kInstanceMoveDatabaseError, dbError);
    if (rows.empty())
        return refuse(kInstanceMoveNoInstance, "No instance [" + instanceName + "] of agent type " +
                                                   std::to_string(appTypeId) +
                                                   (source.empty() ? "" : " on client [" + source + "]") + ".");
    if (rows.size() > 1)
        return refuse(kInstanceMoveAmbiguous,
                      "Instance [" + instanceName + "] is on several clients: name the client it leaves.");
    target.fromClientId = static_cast<unsigned long>(rows.front()[0].asInt64());
    target.instanceId = static_cast<unsigned long>(rows.front()[1].asInt64());
    if (target.fromClientId == target.toClientId)
        return refuse(kInstanceMoveSameClient, "Instance [" + instanceName + "] is on client [" + toClient + "].");

    KZApplicationType agent(target.toClientId, appTypeId);
    bool deleted = false;
    const int marked = agent.lookup(tran) == 0 ? agent.isDeleted(deleted, tran) : kEntityNotAvailable;
    if ((marked != 0 && marked != kEntityNotFound) || deleted)
        return refuse(kInstanceMoveNoAgent,
                      "Client [" + toClient + "] has no agent of type " + std::to_string(appTypeId) + ".");
    unsigned long existing = 0;
    if (InstanceByName().getInstanceId(target.toClientId, appTypeId, instanceName, &existing, tran) == 1)
        return refuse(kInstanceMoveNameTaken,
                      "Client [" + toClient + "] has an instance named [" + instanceName + "] already.");
    status = kInstanceMoved;
    return 0;
}

int InstanceMove::moveToClient(const std::string& instanceName, const std::string& lines, const std::string& toClient,
                               unsigned long appTypeId, long& status, std::string& error, void* tran) {
    TranWrapper wrapper(static_cast<DBtran*>(tran), kTag);
    if (wrapper.ensureTran(&error) != 0) {
        status = kInstanceMoveDatabaseError;
        return fail(kInstanceMoveDatabaseError, error);
    }
    InstanceMoveTarget target;
    if (findInstance(instanceName, lines, toClient, appTypeId, target, status, error, static_cast<DBtran*>(wrapper))) {
        wrapper.rollbackIfOwnTran(nullptr);
        return static_cast<int>(status);
    }
    const char* table = "";
    if (InstanceConfigurationRows::move(target.instanceId, appTypeId, target.fromClientId, target.toClientId, table,
                                        wrapper, error)) {
        EvDebug::Error(kTag, "Failed to move rows of %s: [%s].", table, error.c_str());
        wrapper.rollbackIfOwnTran(nullptr);
        status = kInstanceMoveDatabaseError;
        return fail(kInstanceMoveDatabaseError, error);
    }
    for (unsigned long client : {target.fromClientId, target.toClientId})
        if (!CWorkQueueRequest::SubmitWorkQueueRequest(kClientUpdateToken, client, 0, "", nullptr, false, false,
                                                       false)) {
            error = "Failed to queue the client update of client " + std::to_string(client) + ".";
            wrapper.rollbackIfOwnTran(nullptr);
            status = kInstanceMoveDatabaseError;
            return fail(kInstanceMoveDatabaseError, error);
        }
    if (wrapper.commitIfOwnTran(&error) != 0) {
        status = kInstanceMoveDatabaseError;
        return fail(kInstanceMoveDatabaseError, error);
    }
    status = kInstanceMoved;
    error = "Instance [" + instanceName + "] moved to client [" + toClient + "].";
    return 0;
}
