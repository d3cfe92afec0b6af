#pragma once
// The runs of the snapshot tool "KZSnapTool.exe" on client machines for the
// older console's snapshot requests, and their result reply.

#include "platform/net/CKzNetwork.h"

#include <cstdint>
#include <string>

class LegacyCall;

struct SnapshotToolRun {
    enum Outcome { NotRun, Failed, Succeeded } outcome = NotRun;
    int32_t exitCode = 0;
    std::string errorText;  // why it did not run
};

// One request's runs of the tool: the network session they go through,
// ended after the request's result reply.
class SnapshotToolSession {
public:
    explicit SnapshotToolSession(const char* tag) : m_tag(tag) {}

    // Runs the tool with `arguments` on `host` as the server's own machine,
    // and waits 120 s at most (scaled as every network wait).
    SnapshotToolRun run(const std::string& host, const std::string& arguments);
    // The result reply, then the session's end.
    void answer(LegacyCall& call, uint32_t status, const std::string& text);

private:
    const char* m_tag;
    CKzNetwork m_network;
};

// Whether the caller may manage the client; a refusal is answered with
// status 0 and the security text.
bool callerManagesClient(LegacyCall& call, SnapshotToolSession& tool, long clientId);

// A client's name as the tool's "-cn" argument, in double quotes; false
// for a name holding a quote or a control character, which is refused.
bool quotedClientName(const std::string& name, std::string& quoted);
// The text of that refusal.
constexpr const char* kUnquotableClientName = "The client's name cannot be given to the snapshot tool.";

// The result reply alone: item 2051 with the status (1 success, 0 failure)
// and up to 1,023 characters of text.
void sendSnapshotResult(LegacyCall& call, uint32_t status, const std::string& text);
