#pragma once
// The items that the subclient pages of both SQL Server agents begin with:
// the storage policies, the commands and the shared bits of the flag word.
// A failed read that stops a page is logged at level 7 under `tag` with the
// subclient's id and error texts.

#include <cstdint>
#include <string>

class ApplicationId;
class LegacyItems;
class Subclient;

namespace sql_subclient_items {

// 2014 and 2015; false when a policy id could not be read.
bool addStoragePolicies(LegacyItems& items, ApplicationId& id, const char* tag);
// 2392 and 2393 always (a command not stored is empty), 2386 and 2387 when
// read and not empty; false when a backup command could not be read.
bool addCommands(LegacyItems& items, ApplicationId& id, const char* tag);
// The pre/post options, the fail-over to the data paths, the multiple
// streams and the mining mark; a read that fails sets no bit.
uint64_t sharedFlags(Subclient& subclient);
// A stop of the page: the line of `format` (id text, error text) and false.
bool stop(ApplicationId& id, const char* tag, const char* format, const std::string& error);

}  // namespace sql_subclient_items
