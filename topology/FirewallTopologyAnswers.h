#pragma once
// The answers of the topology requests that carry an App::GenericResp in a
// field of their own, for the frame's ownAnswer: the failures' answer; and
// the frame of such a query.

#include "framework/XmlFrame.h"

#include <string>

namespace FirewallTopology {

constexpr const char* kRespMsgFailureLine = "Errorcode [%d] returned from respMsg::serialize.";

// The frame of a query that reads no transaction and whose failures answer
// the request's own message, written by `answer`.
constexpr XmlFrame answeringQuery(const char* tag, int (*answer)(long, const std::string&, std::string&)) {
    return XmlFrame::ownResponse(tag, answer).lines(kDefaultLines.withEncode(kRespMsgFailureLine));
}

template <class Response, const FkField& generic>
int encodeTopologyAnswer(long code, const std::string& text, std::string& xml) {
    Response response;
    setNestedAppGenericResponse(response, generic, code, text);
    return response.serialize(xml, false);
}

}  // namespace FirewallTopology
