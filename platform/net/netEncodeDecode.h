#pragma once
// The XDR form of client-session messages: the numbers that a message
// type fixes travel big-endian; texts and item data travel as they are.
//
//   type 1                  message header: 32-bit type, 32-bit body size
//   types 7, 8, 9           chunk: 64-bit request value, 32-bit inner type,
//                           32-bit item count, then that many items whose
//                           32-bit id and length are converted
//   type 15520              32-bit error code, 32-bit event id, then text
//   types 9002/16215/16217/16219/16273 text only
//
// Converts `buffer` in place: `decode` 1 from the wire, 0 to the wire.
// Returns 1, or 0 (buffer possibly half converted) when the buffer is too
// short for what the type fixes, or the type is not one of the above.

namespace NetXdr {
constexpr unsigned long kHeader = 1;
constexpr unsigned long kDataMessage = 7;
constexpr unsigned long kLastChunk = 8;
constexpr unsigned long kChunk = 9;
constexpr unsigned long kVolumeGuidReply = 15520;
// A client's XML answer (the symbolic links it expanded).
constexpr unsigned long kXmlTextReply = 9002;
constexpr unsigned long kSFValidateConnectionReply = 16215;
constexpr unsigned long kSFSyncDbTestConnectionReply = 16217;
constexpr unsigned long kSFDiscoverReply = 16219;
// The clone proxy's reply to an enterprise-application request.
constexpr unsigned long kEnterpriseAppsReply = 16273;
// The replies of access nodes that carry items as a chunk does.
constexpr unsigned long kManualDiscoveryReply = 15601;
constexpr unsigned long kRestoreDestinationsReply = 15603;
constexpr unsigned long kPluginOperationReply = 16056;
constexpr unsigned long kTemplateRefreshReply = 15624;
constexpr unsigned long kHeaderSize = 8;
constexpr unsigned long kChunkPrefixSize = 16;
}  // namespace NetXdr

int netEncodeDecode(int decode, unsigned long type, void* buffer, unsigned long size, bool trace);
