// The number of virtual machines (virtual Brankels) mapped to one physical
// Brankel. Reads only; no session or rights check.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/install/PatchInformation.h"
#include "platform/event/EvEvent.h"
#include "tools/ToolsHandlers.h"

#include <list>
#include <string>

namespace {

namespace Request = TMMsg::GetVirtualMAsMappedtoPhysicalBZReqFields;

constexpr auto kVirtualBrankels = XmlFrame::generic("EvAppMgr::onMsgGetVirtualBZsMappedtoPhysicalBZReq")
                                      .lines(kDefaultLines.withDecode("Error [%d] returned from unserialize for [%s]."))
                                      .onDecodeFailure({kXmlFailureCode, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR});

}  // namespace

long ToolsHandlers::onMsgGetVirtualBZsMappedtoPhysicalBZReq(MessageInfo* info, std::string& xml) {
    TMMsg::GetVirtualMAsMappedtoPhysicalBZReq request;
    return runXmlFrame(kVirtualBrankels, info, xml, &request, [&](XmlCall& call) -> long {
        const auto* brankel = request.getObjectAccessor<KzEntities::BrankelEntity>(false, Request::brankel);
        const auto physical =
            static_cast<unsigned long>(brankel ? brankel->getint64(KzEntities::BrankelEntityFields::clientId) : 0);
        std::list<unsigned long> virtualMachines;
        if (KzAPP_VMToPMMap::GetAllVMsMappedToAPM(physical, virtualMachines) != 0) {
            call.text = call.event.evPrintf(Msg::GUIMSG_DBERROR);
            return Msg::VirtualMachineMappingNotRead;
        }
        TMMsg::GetVirtualMAsMappedtoPhysicalBZResp response;
        response.setint64(TMMsg::GetVirtualMAsMappedtoPhysicalBZRespFields::virtualMachines,
                          static_cast<int64_t>(virtualMachines.size()));
        if (response.serialize(call.xml, false) != 0) {
            // Answered with the code the console knows for a message it cannot read.
            call.text = call.event.evPrintf(Msg::GUIMSG_XML_SERIAL_FAILED_ERR);
            return kXmlUnserializeFailed;
        }
        return 0;
    });
}
