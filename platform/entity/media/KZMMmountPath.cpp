#include "platform/entity/media/KZMMmountPath.h"

#include "platform/entity/install/KzInstallManagerDBReader.h"
#include "platform/entity/rows/ClientGroupRows.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/kzsDatabuf.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kSessionTimeout = 30;
constexpr int kNoBrankel = -1;

uint32_t bigEndian(const unsigned char* bytes) {
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
}

int sessionFailure(const CYulError& error, std::string& text) {
    text = error.AsString();
    return static_cast<int>(error.GetErrorCode());
}

}  // namespace

int KZMMmountPath::performStartStopPruningConfig(const MMStartStopOnGoingPruningReq& request) {
    m_lastCode = 0;
    m_error.clear();
    if (request.brankelId != 0) return fail(sendTo(request.brankelId, request));
    std::vector<DbRow> members;
    const bool listed = request.clientCount > 0 && request.clientIds != nullptr;
    if (listed) {
        for (uint32_t i = 0; i < request.clientCount; ++i) members.push_back({DbValue(request.clientIds[i])});
    } else if (long status = ClientGroupRows::memberIds(nullptr, request.clientGroupId, members, m_error)) {
        return fail(static_cast<int>(status));
    }
    KzInstallManagerDBReader installed;
    int sent = 0;
    for (const DbRow& member : members) {
        const auto clientId = static_cast<unsigned long>(member[0].asInt64());
        if (!installed.isBrankel(clientId)) continue;
        if (int status = sendTo(clientId, request)) return fail(status);
        ++sent;
    }
    if (sent > 0) return 0;
    m_error = listed ? "none of the " + std::to_string(request.clientCount) + " clients is a Brankel"
                     : "the client group " + std::to_string(request.clientGroupId) + " has no Brankel";
    return fail(kNoBrankel);
}

void KZMMmountPath::GetLastError(int& code, char* text, size_t size) const {
    code = m_lastCode;
    if (size == 0) return;
    const size_t length = std::min(m_error.size(), size - 1);
    m_error.copy(text, length);
    text[length] = '\0';
}

int KZMMmountPath::fail(int code) {
    m_lastCode = code;
    return code;
}

int KZMMmountPath::sendTo(unsigned long brankelId, const MMStartStopOnGoingPruningReq& request) {
    std::vector<DbRow> rows;
    if (long status = ClientRows::netHostName(brankelId, rows, &m_error)) return static_cast<int>(status);
    if (rows.empty()) {
        m_error = "there is no Brankel " + std::to_string(brankelId);
        return kNoBrankel;
    }
    const std::string hostName = rows[0][0].asText();
    CKzNetwork session;
    if (CYulError error = session.Connect(hostName, kSessionTimeout); error.IsError())
        return sessionFailure(error, m_error);
    // The record, then the listed clients.
    MMStartStopOnGoingPruningReq sent = request;
    sent.clientIds = nullptr;
    std::string wire(reinterpret_cast<const char*>(&sent), sizeof sent);
    if (request.clientIds != nullptr)
        wire.append(reinterpret_cast<const char*>(request.clientIds), request.clientCount * sizeof(uint32_t));
    kzsDatabuf_v2 data;
    data.setExternalBuffer(wire.data(), wire.size());
    bool timedOut = false, noData = false;
    if (CYulError error = session.SendXDRMessage(kPruningControlRequest, &data, 0, kSessionTimeout, timedOut);
        error.IsError())
        return sessionFailure(error, m_error);
    kzsReceiveRecord record{};
    kzsDatabuf_v2 received;
    received.setExternalBuffer(&record, sizeof record);
    unsigned long messageType = 0;
    CYulError error = session.ReceiveXDRMessage(&messageType, &received, nullptr, 0, kSessionTimeout, noData);
    int status = 0;
    if (error.IsError()) {
        status = sessionFailure(error, m_error);
    } else if (record.responseType != kPruningControlReply || record.length < 12) {
        m_error = "the Brankel " + hostName + " answered the pruning control with reply " +
                  std::to_string(record.responseType);
        status = kNoBrankel;
    } else if ((status = static_cast<int>(bigEndian(record.message + 8))) != 0) {
        m_error = "the Brankel " + hostName + " refused the pruning control with status " + std::to_string(status);
    }
    session.FreeReceivedMessage(messageType, &received);
    session.Disconnect(kSessionTimeout, noData);
    return status;
}
