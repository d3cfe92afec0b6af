// The properties of an agent and of a subclient as XML: the request text goes
// unchanged to the database's procedure, whose document is the answer.

#include "Db/Proc/APPGetJOVProperties.h"
#include "Db/Proc/APPGetSubclientProperties.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/EvAppMgr.h"
#include "framework/XmlFrame.h"
#include "platform/log/EvDebug.h"

namespace {

constexpr XmlFrame propertyDocument(const char* tag) {
    return XmlFrame::evGuiConsole(tag).encodeLine("Error [%d] returned from respErr::serialize.");
}
constexpr XmlFrame kAgentProperties =
    propertyDocument("int EvAppMgr::OnGetAgentProperties(MessageInfo*, std::string&)");
constexpr XmlFrame kSubclientProperties =
    propertyDocument("int EvAppMgr::OnGetSubclientProperties(MessageInfo*, std::string&)");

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

int EvAppMgr::OnGetAgentProperties(MessageInfo* info, std::string& xml) {
    runXmlFrame(kAgentProperties, info, xml, nullptr, [&](XmlCall& call) -> long {
        const std::string request = call.xml;
        const long result = answerDocument<APPGetJOVProperties, APPGetJOVProperties_t>(
            call, "APPGetJOVProperties returned error[%d].",
            "Error returned while getting the Agent Properties. Please check VoVizu Log for more details",
            request.c_str());
        if (result != 0) EvDebug::Error(call.frame.tag, "%s", "sending xml error to gui");
        return result;
    });
    return 0;
}

int EvAppMgr::OnGetSubclientProperties(MessageInfo* info, std::string& xml) {
    runXmlFrame(kSubclientProperties, info, xml, nullptr, [&](XmlCall& call) -> long {
        const std::string request = call.xml;
        return answerDocument<APPGetSubclientProperties, APPGetSubclientProperties_t>(
            call, "GetSubclientPropProc returned error[%d].",
            "Error returned while getting the Subclient Properties. Please check VoVizu Log for more details",
            request.c_str(), static_cast<int>(info->userId), 0, 1);
    });
    return 0;
}
