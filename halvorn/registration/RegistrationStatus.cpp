// The registration status of a Halvorn, by its central server's host name.

#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "Db/Tbl/GRC_HalvornProp.h"
#include "msg/EVGui.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"

namespace {

constexpr unsigned long kStatusUnreadable = 0x040002F6;
constexpr int kNoRow = 100, kReadUncommitted = 4;

// A request that does not decode answers the error record Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR with its text.
constexpr auto kIsHalvornRegistered =
    XmlFrame::ownResponse("EvAppMgr::onMsgIsHalvornRegistered",
                          encodeErrorInfoAnswer<EVGui::IsHalvornRegisteredResp,
                                                EVGui::IsHalvornRegisteredRespFields::error, ErrorInfoText::OnFailure>)
        .sets(EVGui::RegisterSubsystem)
        .fromHeader()
        .onLayerFailure(kXmlAnsweredMessageIds)
        .lines(kDefaultLines.withDecode("Failed to unserialize EVGui::IsHalvornRegisteredReq."));

}  // namespace

int HalvornRegistrationHandlers::onMsgIsHalvornRegistered(std::string& xml) {
    EVGui::IsHalvornRegisteredReq request;
    return static_cast<int>(runXmlFrame(kIsHalvornRegistered, nullptr, xml, &request, [&](XmlCall& call) {
        const std::string host(request.getstringByRef(EVGui::IsHalvornRegisteredReqFields::hostName));
        GRC_HalvornProp flags(nullptr);
        flags.setIsolationType(kReadUncommitted);
        flags.setTop(1);
        flags.setWhere(
            "propId IN (27, 26) AND longVal = 1 AND halvornId = (SELECT h.id FROM APP_Halvorn h JOIN "
            "APP_Client c ON c.id = h.clientId WHERE c.net_hostname = '%s' OR c.oqHostName = '%s' "
            "ORDER BY h.id LIMIT 1)",
            host.c_str(), host.c_str());
        const int status = getOneRow(&flags, false, -1, 0);
        EVGui::IsHalvornRegisteredResp response;
        if (status == 0 || status == 1004 || status == kNoRow) {
            response.setint64(EVGui::IsHalvornRegisteredRespFields::isRegistered, status == kNoRow ? 0 : 1);
        } else {
            EvDebug::Error(call.frame.tag,
                           "Error. Failed to check registration status for Halvorn [%s], ErrorCode [%d] ErrorMessage "
                           "[%s]",
                           host.c_str(), status, flags.getErrorStr(status).c_str());
            auto* error =
                response.getObjectAccessor<EVGui::ErrorInfo>(true, EVGui::IsHalvornRegisteredRespFields::error);
            error->setint64(EVGui::ErrorInfoFields::errorCode, static_cast<long long>(kStatusUnreadable));
            error->setstring(EVGui::ErrorInfoFields::errorString, call.event.evPrintf(kStatusUnreadable));
        }
        return call.respond(response);
    }));
}
