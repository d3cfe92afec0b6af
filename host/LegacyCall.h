#pragma once
// Runs a legacy handler on a socket pair and prints what it answered.

#include <cstdio>
#include <string>

struct MessageInfo;

// Returns the process exit code: 0 when the handler answered, 1 when it
// answered nothing or a broken reply.
int runLegacyCall(const std::string& method, MessageInfo& info, FILE* out);
