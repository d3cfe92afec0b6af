#pragma once
// Runs a legacy handler, or an XML handler that streams its answer, on a
// socket pair and prints what it answered.

#include <cstdio>
#include <string>
#include <vector>

struct MessageInfo;

// Returns the process exit code (host/ExitCodes.h): failure when the handler
// answered a failure status, nothing or a broken reply; session-closed when
// it answered no status and no items and the request's browser session is
// closed.
int runLegacyCall(const std::string& method, MessageInfo& info, FILE* out);

// Runs streamed XML handler `method` on `xml` and prints each message it
// streamed as a line "message XML" (a binary one as "binary N bytes") and
// "end" when it finished the reply; `xml` and `result` get its answer and
// status, `streamed` the number of messages. False when the reply was broken.
bool runStreamedCall(const std::string& method, MessageInfo& info, std::string& xml, long& result,
                     const std::vector<unsigned long>& numbers, FILE* out, size_t& streamed);
