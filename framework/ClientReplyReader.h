#pragma once
// The reader of client-machine replies: after a handler sent request T
// through a client session, it receives the replies on the same session,
// turns each into a request envelope and hands it to the return handler of
// type T+1; then it closes the session.

#include "platform/base/CYulError.h"

#include <atomic>

class CKzNetwork;
struct kzsDatabuf;

// Set once per process from the setting "EvDecodeData" of "EventManager";
// readers run on many threads at once.
extern std::atomic<bool> gbTraceEncodeDecode;
extern std::atomic<bool> gbTraceEncodeDecodeInitialized;

// Returns 1 when a receive ended without data, else 0. `timeout` is in
// seconds and applies to each receive.
int ReadResponseFromKzsession(CKzNetwork& session, int timeout);

// The reply builder's send function for client sessions.
CYulError KZSessionCallbackImpl(CKzNetwork* session, unsigned long messageType, unsigned long value,
                                const kzsDatabuf* data);
