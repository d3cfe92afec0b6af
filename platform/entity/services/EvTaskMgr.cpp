#include "platform/entity/services/EvTaskMgr.h"

#include "catalogue/messages/Common.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/rows/TaskRows.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>
#include <utility>
#include <vector>

int EvTaskMgr::controlTaskManager(unsigned long halvornId, unsigned long locale, unsigned long userId,
                                  long long requestValue, unsigned long messageType, std::string& xml, bool, void*,
                                  bool callerFlag, std::string, bool) {
    int result = 0;
    if (deleteTasks(messageType, xml, result)) return result;
    return askService(kControlTaskManager, halvornId, locale, userId, requestValue, messageType, callerFlag, xml);
}

int EvTaskMgr::controlLogMonitor(unsigned long halvornId, unsigned long locale, unsigned long userId,
                                 long long requestValue, unsigned long messageType, std::string& xml) {
    return askService(kControlLogMonitor, halvornId, locale, userId, requestValue, messageType, false, xml);
}

int EvTaskMgr::handleFolderOperations(unsigned long halvornId, unsigned long locale, unsigned long userId,
                                      long long requestValue, unsigned long messageType, std::string& xml) {
    return askService(kFolderOperation, halvornId, locale, userId, requestValue, messageType, false, xml);
}

int EvTaskMgr::saveAsScript(std::string scriptPath, int scriptFlags, int thirdOption, int clientId, std::string text,
                            int userId, std::string loginUser, std::string password, std::string& xml,
                            unsigned long requestValue, int loginType) {
    m_errorCode = 0;
    m_errorText.clear();
    const auto number = [](long long value) { return static_cast<uint64_t>(value); };
    uint32_t status = 0;
    std::string error;
    const bool answered = ClientStatusExchange::exchangeReply(
        kServiceHost, kSaveAsScript,
        {number(scriptFlags), number(thirdOption), number(clientId), number(userId), requestValue, number(loginType)},
        {scriptPath, text, loginUser, password}, xml, status, error, kTimeoutSeconds);
    if (!answered) return fail(Msg::GUIMSG_GENERIC_FAILURE, error);
    return status == 0 ? 0 : fail(static_cast<int>(status), error);
}

int EvTaskMgr::askService(unsigned long kind, unsigned long halvornId, unsigned long locale, unsigned long userId,
                          long long requestValue, unsigned long messageType, bool callerFlag, std::string& xml) {
    m_errorCode = 0;
    m_errorText.clear();
    uint32_t status = 0;
    std::string error;
    if (!ClientStatusExchange::exchangeReply(
            kServiceHost, kind,
            {halvornId, locale, userId, static_cast<uint64_t>(requestValue), messageType, callerFlag ? 1u : 0u}, xml,
            status, error, kTimeoutSeconds))
        return fail(Msg::GUIMSG_GENERIC_FAILURE, error);
    return status == 0 ? 0 : fail(static_cast<int>(status), error);
}

bool EvTaskMgr::deleteTasks(unsigned long messageType, std::string& xml, int& result) {
    TMMsg::TaskOperationReq operation;
    if (messageType != operation.getTagID()) return false;
    TMMsg::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    namespace Fields = TMMsg::TaskOperationReqFields;
    if (operation.unserialize(xml) != 0 || operation.getint64(Fields::operation) != kDeleteTasks) return false;
    m_errorCode = 0;
    m_errorText.clear();
    std::vector<uint64_t> taskIds;
    if (const auto* ids = operation.getlistint64(Fields::taskIds, false))
        for (int64_t id : *ids) taskIds.push_back(static_cast<uint64_t>(id));
    if (auto* tasks = operation.getlistobject<KzEntities::TaskEntity>(Fields::tasks, false))
        for (const KzEntities::TaskEntity& task : *tasks)
            taskIds.push_back(static_cast<uint64_t>(task.getint64(KzEntities::TaskEntityFields::taskId)));
    std::string error;
    if (const long rc = TaskRows::deleteTasks(nullptr, taskIds, error)) {
        xml.clear();
        result = fail(static_cast<int>(rc), error);
        return true;
    }
    xml = encodeGenericResponse(TMMsg::GenericResp(), 0, "");
    result = 0;
    return true;
}

int EvTaskMgr::fail(int code, std::string text) {
    m_errorCode = code;
    m_errorText = std::move(text);
    return code;
}
