#include "entity/InstallRequestAnswers.h"

#include "msg/App.h"
#include "msg/TMMsg.h"
#include "platform/log/EvDebug.h"

namespace {

void encode(const char* tag, const FkMessageBase& response, std::string& xml) {
    if (const int status = response.serialize(xml, false)) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from respErr::serialize.", status);
        xml.clear();
        return;
    }
    EvDebug::DebugLvl(tag, 3, "sending response xml [%s]", xml.c_str());
}

}  // namespace

void answerInstallRequest(const char* tag, long code, const std::string& text, std::string& xml) {
    TMMsg::GenericResp response;
    response.setint64(TMMsg::GenericRespFields::errorCode, code);
    response.setstring(TMMsg::GenericRespFields::errorText, text);
    encode(tag, response, xml);
}

void answerReadinessCheck(const char* tag, long code, const std::string& text, std::string& xml) {
    App::CheckClientReadinessResp response;
    auto* generic = response.getObjectAccessor<App::GenericResp>(true, App::CheckClientReadinessRespFields::response);
    generic->setint64(App::GenericRespFields::errorCode, code);
    generic->setstring(App::GenericRespFields::errorMessage, text);
    encode(tag, response, xml);
}
