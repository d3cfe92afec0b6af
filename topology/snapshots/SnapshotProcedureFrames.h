#pragma once
// The frame of the snapshot requests that hand the console's XML to a
// stored procedure (relations, listings, pruning): a message layer that
// cannot start and a request that does not decode get no answer (the
// handler returns kXmlInitializeFailed or Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
// a procedure that fails answers a KZGui::GenericResp with its status and
// "DB error", and the handler returns the status. A result that is not its
// response (kXmlUnserializeFailed) stays the answer.

#include "catalogue/messages/Common.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"

#include <string>

constexpr const char* kDatabaseErrorText = "DB error";

inline int snapshotProcedureFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    if (failure.code == kXmlUnserializeFailed) return 0;
    if (failure.code == kXmlInitializeFailed || failure.code == static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR))
        return emptyAnswerFailure(frame, failure, xml);
    return genericFailure(frame, failure, xml);
}

constexpr XmlFrame snapshotProcedureFrame(const char* tag) {
    return XmlFrame::answeredBy(tag, snapshotProcedureFailure)
        .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
        .lines(kDefaultLines.withDecode("Error [%d] returned from unserialize for [%s]."))
        .onDecodeFailure({static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR), kXmlNoText});
}

// Whether a procedure's document is a `Response`, as the handlers check it.
template <class Response>
bool parsesAs(const std::string& document) {
    Response response;
    return response.unserialize(document) == 0;
}
