#pragma once
// The console's summary reports whose answer is one procedure's XML: their
// frame and the run of the procedure on the request text.

#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/log/EvDebug.h"

#include <string>

// The console frame of a report, without a transaction.
constexpr XmlFrame reportFrame(const char* tag) {
    return XmlFrame::evGuiConsole(tag)
        .sets(EVGui::RegisterSubsystem)
        .lines({"Error [%d] returned from FkMessageBase::Initialize", "Error [%d] returned from unserialize",
                "Error [%d] returned from errorResponse::serialize"});
}

// The console frame of a summary, with its own transaction.
constexpr XmlFrame summaryFrame(const char* tag) { return reportFrame(tag).owned(); }

// The request's text (and `inputs` after it) through the procedure, whose
// XML is the answer.
template <class Procedure, class Record, class... Inputs>
long answerProcedureXml(XmlCall& call, const char* failureLine, const char* failureText, Inputs... inputs) {
    SprocWrapper<Procedure, Record> procedure(call.frame.tag, call.tran);
    const std::string request = call.xml;
    procedure.getCursor()->setValues(request.c_str(), inputs...);
    call.xml.clear();
    if (int rc = procedure.getXMLFromCursor(call.xml, nullptr, false, true)) {
        EvDebug::Error(call.frame.tag, failureLine, rc);
        return call.fail(failureText);
    }
    return 0;
}
