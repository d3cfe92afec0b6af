#pragma once
// The replication set's own properties as the set request writes them: a
// table of the plain properties (item, read, write, change bit and comment)
// and the tables of the two option words' bits.

#include "topology/ReplicationSetRequest.h"

#include <cstdint>
#include <string>

namespace replication_set_properties {

// Whether item `id` is a row of the plain property table.
bool isPlainProperty(uint32_t id);
// The row of item `id` run on the submitted number (or text): the stored
// value read, compared, and written with its change bit and comment when
// it differs.
ReplicationSetRequest::Outcome applyPlainProperty(ReplicationSetRequest& request, uint32_t id, uint32_t number,
                                                  const std::string& text);
// The replication option word: written when any bit differs, then each
// changed bit recorded in the table's order.
ReplicationSetRequest::Outcome applyReplicationOptions(ReplicationSetRequest& request, uint32_t flags);
// The resynchronisation option word, likewise.
ReplicationSetRequest::Outcome applyResyncOptions(ReplicationSetRequest& request, uint32_t flags);

}  // namespace replication_set_properties
