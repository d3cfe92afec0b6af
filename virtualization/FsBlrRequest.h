#pragma once
// Readers of a file-system replication request (EVGui::SetBlockLevelReplicationRequest):
// its entities, the clients they name, and its volume pairs.

#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"

#include <string>
#include <vector>

namespace fsblr {

// The child at `field` when it is set, else null.
template <class Child>
Child* childOf(FkMessageBase& message, const FkField& field) {
    return message.isSet(field) ? message.getObjectAccessor<Child>(false, field) : nullptr;
}

// The client id of the source or destination entity (its nested client); 0 when absent.
unsigned long clientIdOf(EVGui::SetBlockLevelReplicationRequest& request, const FkField& entity);
// The volume pairs in request order.
std::vector<Common::BLRFSVolumePair> volumePairs(EVGui::SetBlockLevelReplicationRequest& request);
// The volume pairs as they are stored: one pair's XML a line.
std::string volumePairsText(EVGui::SetBlockLevelReplicationRequest& request);

}  // namespace fsblr
