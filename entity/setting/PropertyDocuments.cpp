// The properties of an agent and of a subclient as XML: the request text goes
// unchanged to the database's procedure, whose document is the answer.

#include "Db/Proc/APPGetJOVProperties.h"
#include "Db/Proc/APPGetSubclientProperties.h"
#include "db/wrappers/SprocWrapper.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/log/EvDebug.h"

namespace {

constexpr const char* kAgentTag = "int EvAppMgr::OnGetAgentProperties(MessageInfo*, std::string&)";

// The agent request's failures, whatever the road, are logged as sent.
constexpr auto kAgentProperties = XmlFrame::ownResponse(kAgentTag, encodeCodeAnswer<EVGui::GenericResp>)
                                      .lines(kErrorLines)
                                      .failureLine(1, "sending xml error to gui");
constexpr auto kSubclientProperties =
    XmlFrame::evGuiConsole("int EvAppMgr::OnGetSubclientProperties(MessageInfo*, std::string&)").lines(kErrorLines);

// The procedure's document into `xml`; else the failure's line and text.
template <class Proc, class Proc_t, class... Inputs>
long answerDocument(XmlCall& call, const char* errorLine, const char* failureText, const Inputs&... inputs) {
    SprocWrapper<Proc, Proc_t> procedure(call.frame.tag, nullptr);
    procedure.getCursor()->setValues(inputs...);
    std::string document;
    if (int rc = procedure.getXMLFromCursor(document, nullptr, false, true)) {
        EvDebug::Error(call.frame.tag, errorLine, rc);
        return call.fail(failureText);
    }
    call.xml = document;
    EvDebug::DebugLvl(call.frame.tag, 3, "Database Response xml [%s]", call.xml.c_str());
    return 0;
}

}  // namespace

int EntitySettingHandlers::OnGetAgentProperties(MessageInfo* info, std::string& xml) {
    runXmlFrame(kAgentProperties, info, xml, nullptr, [&](XmlCall& call) -> long {
        const std::string request = call.xml;
        return answerDocument<APPGetJOVProperties, APPGetJOVProperties_t>(
            call, "APPGetJOVProperties returned error[%d].",
            "Error returned while getting the Agent Properties. Please check VoVizu Log for more details",
            request.c_str());
    });
    return 0;
}

int EntitySettingHandlers::OnGetSubclientProperties(MessageInfo* info, std::string& xml) {
    runXmlFrame(kSubclientProperties, info, xml, nullptr, [&](XmlCall& call) -> long {
        const std::string request = call.xml;
        return answerDocument<APPGetSubclientProperties, APPGetSubclientProperties_t>(
            call, "GetSubclientPropProc returned error[%d].",
            "Error returned while getting the Subclient Properties. Please check VoVizu Log for more details",
            request.c_str(), static_cast<int>(info->userId), 0, 1);
    });
    return 0;
}
