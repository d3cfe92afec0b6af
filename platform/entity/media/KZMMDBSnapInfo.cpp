#include "platform/entity/media/KZMMDBSnapInfo.h"

#include "Db/Proc/MM_SMGetArrayControllers.h"
#include "platform/db/DBtable.h"

namespace {

constexpr int kNoMoreRows = 100;

}  // namespace

int KZMMDBSnapInfo::getControlHostInfo(SMControlHostInfo& info, int mode, DBtran*, std::string& error) {
    KZMMSnapAPI snap;
    if (snap.getControlHostInfo(mode, info) == 1) return 0;
    int code = 0;
    snap.getErrCodeAndString(code, error);
    return code;
}

int KZMMDBSnapInfo::getArrayControllerList(int controlHostId, std::list<SMArrayControllerInfo>& controllers,
                                           std::string& error, int, int, int, int) {
    MM_SMGetArrayControllers query(nullptr);
    query.setValues(controlHostId, 0, 0, 0, 0, 0, "");
    int count = 0, status;
    while ((status = getNextRow(&query, &count, -1, 0)) == 0) {
        const MM_SMGetArrayControllers_t& row = *query.getDataPtr();
        SMArrayControllerInfo controller;
        controller.m_arrayControllerId = row.o_ArrayControllerId;
        controller.m_options = row.o_Options;
        controller.m_clientId = row.o_ClientId;
        controller.m_clientName = row.o_ClientName;
        controllers.push_back(std::move(controller));
    }
    if (status == kNoMoreRows) return 0;
    error = query.getErrorStr(status);
    return status;
}
