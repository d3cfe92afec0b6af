#pragma once
// The check that handler folders hold the request's transaction through the
// frames: no file of a handler folder declares a `DBtran` or `TranWrapper`
// of its own or runs `wholeOrNothing` without a caller's transaction (which
// opens one); a frame's call gives `call.transaction()`, and code no frame
// reaches holds a `FrameTransaction` or a `CallerTransaction`. The family
// frames (files named *Frame) and the framework itself are the exception.

#include <string>
#include <vector>

// What is wrong, one line each ("FILE:LINE: what"); empty when no handler
// file owns a transaction by hand. `folders` are the handler folders below `root`.
std::vector<std::string> transactionOwners(const std::string& root, const std::vector<std::string>& folders);
