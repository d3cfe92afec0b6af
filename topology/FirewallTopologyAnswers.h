#pragma once
// The frame of the topology queries whose failures answer the request's own
// message, and the line of a message that cannot be encoded.

#include "framework/XmlFrame.h"

#include <string>

namespace FirewallTopology {

constexpr const char* kRespMsgFailureLine = "Errorcode [%d] returned from respMsg::serialize.";

// The frame of a query that reads no transaction and whose failures answer
// the request's own message, written by `answer`.
constexpr XmlFrame answeringQuery(const char* tag, int (*answer)(long, const std::string&, std::string&)) {
    return XmlFrame::ownResponse(tag, answer).lines(kDefaultLines.withEncode(kRespMsgFailureLine));
}

}  // namespace FirewallTopology
