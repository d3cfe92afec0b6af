// The client-group request as another part of the library sends it through
// XMLHandler: answered in process by the client-group dispatcher, as the
// sending user, without a browser session.

#include "framework/EvAppMgr.h"
#include "msg/App.h"
#include "platform/net/MessageInfo.h"
#include "platform/services/XMLHandler.h"

#include <memory>
#include <string>

namespace {

long answerClientGroupRequest(int userId, std::string& text, std::string& errorText) {
    auto info = std::make_unique<MessageInfo>();
    info->userId = static_cast<uint32_t>(userId);
    info->messageType = MessageInfo::kNoBrowserSessionType;
    const long result = EvAppMgr().manageClientGroup(info.get(), App::PerformClientGroupReq().getTagID(), text);
    if (result != 0) errorText = "The client-group request was not answered.";
    return result;
}

const bool kAnswered =
    (XMLHandler::answerInProcess(App::PerformClientGroupReq().getTagID(), &answerClientGroupRequest), true);

}  // namespace
