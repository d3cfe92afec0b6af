// The OSSV support's backup-set request, no longer offered: a request that
// decodes is refused all the same, and its response is never sent.

#include "catalogue/messages/Tools.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tools/ToolsHandlers.h"

#include <string>

namespace {

constexpr auto kRetiredOssv =
    XmlFrame::console("EvAppMgr::onMsgCreateBackupsetForQRBackupToTape")
        .lines(kErrorLines.withInitialize("Error [%d] returned from CNMessageBase::Initialize."));

}  // namespace

int ToolsHandlers::onMsgCreateBackupsetForQRBackupToTape(MessageInfo* info, std::string& xml) {
    EVGui::CreateBackupsetForQRBackupToTapeReq request;
    return static_cast<int>(runXmlFrame(kRetiredOssv, info, xml, &request, [&](XmlCall& call) -> long {
        EvDebug::Error(call.frame.tag, "%s", "OSSV product is no longer supported as of 11.0.");
        call.event << static_cast<unsigned int>(
            request.getint64(EVGui::CreateBackupsetForQRBackupToTapeReqFields::requestNumber));
        return call.fail(Msg::OssvBackupSetNotSupported);
    }));
}
