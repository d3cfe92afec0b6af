// Files between the server and a client machine: the file a program on the
// machine wrote for the server, received and written where the server named
// it, and a file of the server handed to the machine.

#include "platform/net/CKzNetwork.h"
#include "platform/net/kzsDatabuf.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

constexpr unsigned int kInvalidData = 13;
constexpr unsigned int kInvalidName = 123;  // the system's "name syntax is incorrect"
constexpr size_t kXdrHeader = 8, kStatusBytes = 4;

bool plainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

uint32_t be32At(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

}  // namespace

std::string CKzNetwork::remoteFileName(const std::string& localPath) {
    std::string remote = localPath;
    std::replace(remote.begin(), remote.end(), ' ', '^');
    return remote;
}

CYulError CKzNetwork::PutFileResponse(bool, kzsFilexferRequest& transfer, const std::string& hostName,
                                      int timeoutSeconds, bool& timedOut) {
    timedOut = false;
    transfer.size = 0;
    transfer.status = -1;
    if (!plainFileName(transfer.fileName) || transfer.directory.empty())
        return fail(kInvalidName, "PutFileResponse", "the file [" + transfer.fileName + "] is not a plain file name");
    if (!isConnected())
        if (CYulError connected = Connect(hostName, timeoutSeconds); connected.IsError()) return connected;
    const std::string path = transfer.directory + "/" + transfer.fileName;
    std::string payload = remoteFileName(path);
    payload += '\0';
    kzsDatabuf_v2 request;
    request.setExternalBuffer(payload.data(), payload.size());
    if (CYulError sent = SendXDRMessage(kFileTransferType, &request, 0, timeoutSeconds, timedOut); sent.IsError())
        return sent;
    kzsReceiveRecord record{};
    kzsDatabuf_v2 reply;
    reply.setExternalBuffer(&record, sizeof record);
    unsigned long type = 0;
    if (CYulError received = ReceiveXDRMessage(&type, &reply, nullptr, 0, timeoutSeconds, timedOut); received.IsError())
        return received;
    const bool answered = record.responseType == kFileTransferReplyType && record.length >= kXdrHeader + kStatusBytes;
    const uint32_t status = answered ? be32At(record.message + kXdrHeader) : 0;
    std::string bytes;
    if (answered && status == 0)
        bytes.assign(reinterpret_cast<const char*>(record.message) + kXdrHeader + kStatusBytes,
                     record.length - kXdrHeader - kStatusBytes);
    FreeReceivedMessage(type, &reply);
    if (!answered)
        return fail(kInvalidData, "PutFileResponse",
                    "the client machine '" + hostName + "' answered with another kind of message");
    transfer.status = static_cast<int>(status);
    if (status != 0)
        return fail(kInvalidData, "PutFileResponse",
                    "the client machine '" + hostName + "' could not send the file: status " + std::to_string(status));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
        return fail(kInvalidData, "PutFileResponse", "the file [" + path + "] could not be written");
    transfer.size = static_cast<long long>(bytes.size());
    return CYulError::Success();
}

CYulError CKzNetwork::PutFileRequest(const std::string& directory, kzsFilexferRequest& transfer, int timeoutSeconds,
                                     bool& timedOut) {
    timedOut = false;
    transfer.size = 0;
    transfer.status = -1;
    if (!plainFileName(transfer.fileName) || directory.empty())
        return fail(kInvalidName, "PutFileRequest", "the file [" + transfer.fileName + "] is not a plain file name");
    const std::string path = directory + "/" + transfer.fileName;
    std::ifstream in(path, std::ios::binary);
    std::string payload = transfer.fileName;
    payload += '\0';
    const size_t header = payload.size();
    payload.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad())
        return fail(kInvalidData, "PutFileRequest", "the file [" + path + "] cannot be read");
    std::string body;
    if (CYulError answered = roundTrip(m_peerName, kFilePushType, payload, kFilePushReplyType, body, timeoutSeconds);
        answered.IsError())
        return answered;
    if (body.size() < kStatusBytes)
        return fail(kInvalidData, "PutFileRequest", "the client machine '" + m_peerName + "' answered no status");
    const uint32_t status = be32At(reinterpret_cast<const unsigned char*>(body.data()));
    transfer.status = static_cast<int>(status);
    if (status != 0)
        return fail(kInvalidData, "PutFileRequest",
                    "the client machine '" + m_peerName + "' did not take the file: status " + std::to_string(status));
    transfer.size = static_cast<long long>(payload.size() - header);
    return CYulError::Success();
}
