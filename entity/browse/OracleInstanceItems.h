#pragma once
// The Oracle items that the Oracle page and the Documentum page of an
// Oracle-backed repository share.

#include <cstdint>

class InstancePage;
class OracleInstance;

// Bits of the option word 10046 that both pages set.
constexpr uint32_t kUseCatalogConnect = 1, kDisableRmanCrossCheck = 8, kMultipleSnapStreams = 16;

// Items 10122 to 10605: the catalog machine, start-up file, archive
// destinations, proxy copy, expiry, block size, control-file backup and
// database id.
void oracleArchiveItems(InstancePage& page, OracleInstance& instance);
