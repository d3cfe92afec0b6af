#include "platform/net/EvSocket.h"

#include "platform/log/EvDebug.h"
#include "platform/net/kzsDatabuf.h"
#include "platform/net/netEncodeDecode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

int EvSocket::receiveMessage(CKzNetwork& socket, unsigned long* messageType, void* buffer, unsigned long* size) {
    kzsReceiveRecord record{};
    kzsDatabuf_v2 data;
    data.setExternalBuffer(&record, sizeof record);
    bool noData = false;
    unsigned long sessionType = 0;
    const CYulError error = socket.ReceiveXDRMessage(&sessionType, &data, nullptr, 0, -1, noData);
    if (error.IsError() || noData || record.length < NetXdr::kHeaderSize) {
        EvDebug::Error("EvSocket::receiveMessage", "%s", error.IsError() ? error.AsString().c_str() : "no message");
        socket.FreeReceivedMessage(sessionType, &data);
        return 0;
    }
    // Data travels as it is; only the header's numbers are converted.
    netEncodeDecode(1, NetXdr::kHeader, record.message, NetXdr::kHeaderSize, false);
    uint32_t type = 0, length = 0;
    std::memcpy(&type, record.message, 4);
    std::memcpy(&length, record.message + 4, 4);
    const unsigned long kept =
        std::min<unsigned long>({length, static_cast<unsigned long>(record.length - NetXdr::kHeaderSize), *size});
    std::memcpy(buffer, record.message + NetXdr::kHeaderSize, kept);
    *messageType = type;
    *size = kept;
    socket.FreeReceivedMessage(sessionType, &data);
    return 1;
}

void EvSocket::closeConnection(CKzNetwork& socket) {
    bool noData = false;
    socket.Disconnect(0, noData);
}
