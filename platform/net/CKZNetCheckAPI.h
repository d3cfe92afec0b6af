#pragma once
// The network test between two hosts. This server probes the target's
// endpoint in the client directory with a TCP connection from itself; the
// source names the side the test is run for. The result is 0 only when the
// connection was made; otherwise a code says what the probe saw.

#include <string>

class CKZNetCheckAPI {
public:
    // What a probe that did not connect saw.
    enum Result : int {
        kReached = 0,
        kNameUnknown = 50,      // the target has no directory entry
        kEndpointInvalid = 51,  // the entry is not ADDRESS:PORT
        kRefused = 100,         // nothing listens at the endpoint
        kTimedOut = 101,        // no answer within the wait
        kUnreachable = 102,     // any other failure to connect
    };
    // The wait of one probe, in milliseconds before the network scale.
    static constexpr int kProbeWaitMs = 10000;

    // 0 when the target was reached, else one of the results above. The
    // platforms, the test kind and the two option pointers select nothing here.
    int RunNetworkConnectivityCheck(const std::string& sourceHost, unsigned long sourcePlatform,
                                    const std::string& targetHost, unsigned long targetPlatform, int testKind,
                                    void* options, void* output);
};
