#include "platform/net/EvSocket.h"

#include "platform/log/EvDebug.h"
#include "platform/net/kzsDatabuf.h"

int EvSocket::setupConnection(CKzNetwork& socket, const std::string& service, const char* process, const char* caller,
                              int attempts) {
    CYulError error;
    for (int attempt = 0; attempt < (attempts > 0 ? attempts : 1); ++attempt) {
        error = socket.Connect(service, kConnectSeconds);
        if (!error.IsError()) return 1;
    }
    EvDebug::Error(caller, "Cannot connect to [%s] of [%s]: %s", process, service.c_str(), error.AsString().c_str());
    return 0;
}

int EvSocket::sendMessage(CKzNetwork& socket, unsigned long messageType, const void* bytes, unsigned long length) {
    kzsDatabuf_v2 data;
    data.setExternalBuffer(const_cast<void*>(bytes), length);
    bool timedOut = false;
    const CYulError error = socket.SendXDRMessage(messageType, &data, 0, kConnectSeconds, timedOut);
    if (error.IsError()) EvDebug::Error("EvSocket::sendMessage", "%s", error.AsString().c_str());
    return error.IsError() ? 0 : 1;
}

void EvSocket::closeConnection(CKzNetwork& socket) {
    bool noData = false;
    socket.Disconnect(0, noData);
}
