#pragma once
// The node record of the index-server and pseudo-client lists (a client with
// named property texts, App::CloudNodeInfo), and the frame of those lists:
// read-only, their empty response answering a message layer that cannot
// start and a request that does not decode; the handlers return 0.

#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"

#include <initializer_list>
#include <string>
#include <utility>

using NodeProperty = std::pair<const char*, std::string>;

KzEntities::ClientEntity nodeClient(long long id, const std::string& name, const std::string& hostName,
                                    const std::string& displayName);

// "true" for 1, "false" for any other value.
const char* flagText(long long flag);

// Sets `list` of `record` to the properties in their order.
void setNodeProperties(FkMessageBase& record, const FkField& list, std::initializer_list<NodeProperty> properties);

App::CloudNodeInfo cloudNode(const KzEntities::ClientEntity& client, std::initializer_list<NodeProperty> properties);

// The node of a row of an index server's service: "ISENABLED" (from its
// integer flag), "JVMMAXMEMORY", "PORTNO", "URL", then `last`.
template <class Row>
App::CloudNodeInfo serviceNode(const Row& row, const NodeProperty& last) {
    return cloudNode(nodeClient(row.o_clientId, row.o_clientName, row.o_hostName, row.o_clientDisplayName),
                     {{"ISENABLED", flagText(row.o_isEnabled)},
                      {"JVMMAXMEMORY", row.o_jvmMax},
                      {"PORTNO", row.o_PortNo},
                      {"URL", row.o_URL},
                      last});
}

template <class Response>
constexpr XmlFrame indexServerList(const char* tag) {
    return XmlFrame::ownResponse(tag, encodeEmptyAnswer<Response>)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withEncode("ErrorCode [%d] returned from serialize."));
}
