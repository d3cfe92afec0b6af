#pragma once
// A connection to a process of a client machine (its event manager, say),
// reached through the client directory by the client's service name, and
// one-way messages to it.

#include "platform/net/CKzNetwork.h"

#include <string>

class EvSocket {
public:
    static constexpr int kConnectSeconds = 30;
    // 1 when connected to `process` of the machine named `service`, trying
    // `attempts` times; 0 with the reason logged under `caller` otherwise.
    static int setupConnection(CKzNetwork& socket, const std::string& service, const char* process, const char* caller,
                               int attempts);
    // 1 when the message of `messageType` carrying `length` bytes was sent.
    static int sendMessage(CKzNetwork& socket, unsigned long messageType, const void* bytes, unsigned long length);
    // 1 when a message came within the receive limit: its type in
    // `messageType` and at most `*size` bytes of its data in `buffer`, `*size`
    // then the bytes kept; 0 with the reason logged otherwise.
    static int receiveMessage(CKzNetwork& socket, unsigned long* messageType, void* buffer, unsigned long* size);
    static void closeConnection(CKzNetwork& socket);
};
