/*
 * Turns a status code into an encoded generic reply, with `text` serving first as input and then
 * as output. The message is therefore copied out before `text` is cleared.
 */
#include "framework/FrameResponse.h"

#include "msg/App.h"
#include "platform/base/FXString.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"

namespace {
constexpr unsigned long kCompleted = 0x3D00058F;
}

long frameResponse(int code, std::string& text, EvEvent& event) {
    App::RegisterSubsystem();
    App::GenericResp response;
    std::string message = code != 0 ? text : std::string();
    if (message.empty()) {
        char localized[1025] = {};
        // Going through unsigned keeps a negative code from being sign-extended where unsigned
        // long has 64 bits: -1 becomes 0xFFFFFFFF.
        event.evPrintf(code != 0 ? static_cast<unsigned long>(static_cast<unsigned>(code)) : kCompleted, localized,
                       sizeof localized - 1);
        message = localized;
    }
    response.setint64(App::GenericRespFields::errorCode, code != 0 ? 1 : 0);
    response.setstring(App::GenericRespFields::errorMessage, FXString::ToString(FXString::ToWString(message)));
    text.clear();
    if (response.serialize(text, false) != 0) {
        text.clear();
        EvDebug::Error("frameResponse", "Serialization failed for response");
        return code;
    }
    return 0;
}
