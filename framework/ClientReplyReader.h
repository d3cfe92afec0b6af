#pragma once
// The reader of client-machine replies: after a handler sent request T
// through a client session, it receives the replies on the same session,
// turns each into a request envelope and hands it to the return handler of
// type T+1; then it closes the session.

#include "platform/base/CYulError.h"

#include <atomic>
#include <cstdint>

class CKzNetwork;
struct kzsDatabuf;

// Set once per process from the setting "EvDecodeData" of "EventManager";
// readers run on many threads at once.
extern std::atomic<bool> gbTraceEncodeDecode;
extern std::atomic<bool> gbTraceEncodeDecodeInitialized;

// Determines once per process, when the platform focus is set, whether
// decoding is traced.
void readDecodeTracingSetting();
// Decodes the header and body of a received message in place; false (logged)
// when either does not decode or the body runs past what was received. A
// header of another type than `responseType` is logged (not refused).
bool decodeReceivedMessage(unsigned char* message, uint64_t received, unsigned long responseType, bool chunk);

// Returns 1 when a receive ended without data, else 0. `timeout` is in
// seconds and applies to each receive.
int ReadResponseFromKzsession(CKzNetwork& session, int timeout);

// The reply builder's send function for client sessions.
CYulError KZSessionCallbackImpl(CKzNetwork* session, unsigned long messageType, unsigned long value,
                                const kzsDatabuf* data);
