#pragma once
// One run of the snapshot tool "KZSnapTool.exe" on a client machine for the
// older console's snapshot requests, and their result reply.

#include <cstdint>
#include <string>

class LegacyCall;

struct SnapshotToolRun {
    enum Outcome { NotRun, Failed, Succeeded } outcome = NotRun;
    int32_t exitCode = 0;
    std::string errorText;  // why it did not run
};

// Runs the tool with `arguments` on `host` as the server's own machine, and
// waits 120 s at most (scaled as every network wait).
SnapshotToolRun runSnapshotTool(const char* tag, const std::string& host, const std::string& arguments);

// A client's name as the tool's "-cn" argument, in double quotes; false
// for a name holding a quote or a control character, which is refused.
bool quotedClientName(const std::string& name, std::string& quoted);

// The result reply: item 2051 with the status (1 success, 0 failure) and up
// to 1,023 characters of text.
void sendSnapshotResult(LegacyCall& call, uint32_t status, const std::string& text);
