#include "platform/services/EvAlertMgr.h"

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>

int EvAlertMgr::onMsgSCOMRequest(unsigned long userId, long long requestValue, std::string& xml) {
    uint32_t status = 0;
    std::string error;
    const bool answered = ClientStatusExchange::exchangeReply(
        kServiceHost, kSCOMRequest, {userId, static_cast<uint64_t>(requestValue)}, xml, status, error, kTimeoutSeconds);
    if (answered && status == 0) return 0;
    const int code = answered ? static_cast<int>(status) : static_cast<int>(Msg::GUIMSG_GENERIC_FAILURE);
    EvDebug::Error("EvAlertMgr::onMsgSCOMRequest", "The SCOM request failed [%d]: %s", code, error.c_str());
    if (xml.empty()) xml = encodeGenericResponse(App::GenericResp(), code, error);
    return code;
}
