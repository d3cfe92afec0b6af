// The source and destination paths of a restore job, as its job options keep
// them. Reads only; no session or rights check. The handler returns 1 when it
// answered the paths, 0 after a failure.

#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "tools/ToolsHandlers.h"

#include <string>
#include <vector>

namespace {

namespace Request = EVGui::RestorePathReqFields;
namespace Answer = EVGui::RestorePathRespFields;

constexpr const char* kReadFailed = "Failed to read from DB";

constexpr auto kRestorePaths = XmlFrame::generic("EvAppMgr::onMsgGetRestoreSrcAndDescPath")
                                   .onDecodeFailure({kXmlFailureCode, "XML Message unserilization failed"})
                                   .oneOnSuccess();

}  // namespace

int ToolsHandlers::onMsgGetRestoreSrcAndDescPath(MessageInfo* info, std::string& xml) {
    EVGui::RestorePathReq request;
    return static_cast<int>(runXmlFrame(kRestorePaths, info, xml, &request, [&](XmlCall& call) -> long {
        const auto halvorn = static_cast<unsigned long>(request.getint64(Request::halvornId));
        const long long job = request.getint64(Request::jobId);
        std::vector<long long> ids;
        std::vector<std::string> sources, destinations;
        if (!KZManageDBForJM::getJobOptions(halvorn, job, "Source Path", ids, sources, call.tran) ||
            !KZManageDBForJM::getJobOptions(halvorn, job, "Destination Path", ids, destinations, call.tran))
            return call.answerFailure(1, kReadFailed);
        EVGui::RestorePathResp response;
        response.setliststring(Answer::sourcePaths, sources);
        if (!destinations.empty()) response.setstring(Answer::destinationPath, destinations.front());
        return call.respond(response);
    }));
}
