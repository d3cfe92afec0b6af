#include "framework/InstallRequestAnswers.h"

#include "msg/App.h"
#include "msg/TMMsg.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"

namespace {

int encode(const char* tag, const FkMessageBase& response, std::string& xml) {
    if (const int status = response.serialize(xml, false)) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from respErr::serialize.", status);
        xml.clear();
        return status;
    }
    EvDebug::DebugLvl(tag, 3, "sending response xml [%s]", xml.c_str());
    return 0;
}

}  // namespace

void answerInstallRequest(const char* tag, long code, const std::string& text, std::string& xml) {
    TMMsg::GenericResp response;
    setGenericResponse(response, code, &text);
    encode(tag, response, xml);
}

int answerReadinessCheck(const char* tag, long code, const std::string& text, std::string& xml) {
    App::CheckClientReadinessResp response;
    auto* generic = response.getObjectAccessor<App::GenericResp>(true, App::CheckClientReadinessRespFields::response);
    setGenericResponse(*generic, code, &text);
    return encode(tag, response, xml);
}
