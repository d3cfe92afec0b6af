#pragma once
// One-shot status reply of the legacy protocol.

class CYulSocket;
class CKzNetwork;

// Writes a Status frame: `status` (0 failure, 1 success, or a handler's own
// code) and `text` (null counts as empty). Returns 0, or -1 when the
// connection is broken or there is none.
int sendResponse(long long requestValue, const CYulSocket* socket, unsigned long status, const char* text,
                 CKzNetwork* session);
