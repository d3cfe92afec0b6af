#pragma once
// The answers of the topology requests that carry an App::GenericResp in a
// field of their own, for the frame's ownAnswer: the failures' answer.

#include "framework/XmlFrame.h"

#include <string>

namespace FirewallTopology {

template <class Response, const FkField& generic>
int encodeTopologyAnswer(long code, const std::string& text, std::string& xml) {
    Response response;
    setNestedAppGenericResponse(response, generic, code, text);
    return response.serialize(xml, false);
}

}  // namespace FirewallTopology
