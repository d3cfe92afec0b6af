#pragma once
// Runs a legacy handler on a socket pair and prints what it answered.

#include <cstdio>
#include <string>

struct MessageInfo;

// Returns the process exit code (host/ExitCodes.h): failure when the handler
// answered a failure status, nothing or a broken reply; session-closed when
// it answered no status and no items and the request's browser session is
// closed.
int runLegacyCall(const std::string& method, MessageInfo& info, FILE* out);
