#pragma once
// Matching a batch of array entries with the clients and array entries the
// server database already holds, so that they are reused rather than made
// twice, and so that two entries for one array are caught. Both fill ids and
// statuses into the entries in place and write nothing themselves.

#include "topology/arrays/ArrayRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class DBtran;

// Through the existence-check procedure, with one repair of the conflicting
// entries' unique identifiers (as user `userId`) and one retry. 0 with the
// entries ordered by id (entries sharing an id come back as the later one),
// or an error code.
long checkIfArrayOrClientExists(std::vector<ArrayClientDetails>& entries, std::string& errorText, DBtran* tran,
                                int retryCount, uint32_t userId);

// By the addresses the host names of all clients and array entries resolve
// to: ids still 0 are filled from an alias whose address is known. 0, or an
// error code.
long checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>& entries, std::string& errorText, DBtran* tran);
