#pragma once
// The direct exchange with an access node's remote library: attach, one XML
// request, one XML reply. Each caller gives its own log texts.

#include <memory>

class CKzNetwork;
class FkMessageBase;

// A caller's log lines: the send and receive failures take the peer's name
// and the error text; a time-out logs the shared time-out lines. A null text
// logs nothing (the caller logs in its own form).
struct RemoteLibraryTexts {
    const char* tag;
    const char* sendFailed;
    const char* receiveFailed;
};

// On a `network` that AttemptSessionAttach_VirtualServer attached: sends
// `request` and waits up to `receiveSeconds` (negative: the timeout setting
// in minutes, 15 by default) for the reply message; null on failure.
std::unique_ptr<FkMessageBase> exchangeWithRemoteLibrary(CKzNetwork& network, const RemoteLibraryTexts& texts,
                                                         const FkMessageBase& request, int receiveSeconds = -1);
