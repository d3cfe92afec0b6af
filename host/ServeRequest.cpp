#include "host/ServeRequest.h"

#include "framework/HostInterface.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbSql.h"
#include "platform/net/Frame.h"
#include "platform/net/MessageInfo.h"
#include "platform/net/sendResponse.h"

#include <sys/socket.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct PayloadReader {
    const std::string& bytes;
    size_t at = 0;

    bool text(std::string& out) {
        const size_t end = bytes.find('\0', at);
        if (end == std::string::npos) return false;
        out.assign(bytes, at, end - at);
        at = end + 1;
        return true;
    }
    bool u32(uint32_t& out) {
        if (bytes.size() - at < 4) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        out = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
        at += 4;
        return true;
    }
    std::string rest() const { return bytes.substr(at); }
};

// The login of an enabled user, or a refusal in `reason`.
bool enabledUser(uint32_t userId, std::string& login, std::string& reason) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT login, name, enabled FROM UMUsers WHERE id = ?1", {userId}, &rows, &error) != 0) {
        reason = "the user could not be looked up: " + error;
        return false;
    }
    if (rows.empty() || rows[0][2].asInt64() == 0) {
        reason = "user " + std::to_string(userId) + (rows.empty() ? " does not exist" : " is disabled");
        return false;
    }
    login = rows[0][0].asText();
    if (login.empty()) login = rows[0][1].asText();
    return true;
}

}  // namespace

bool parseServeRequest(const std::string& payload, ServeRequest& request) {
    PayloadReader reader{payload};
    if (!reader.text(request.method) || !reader.u32(request.userId) || !reader.text(request.userName) ||
        !reader.u32(request.session))
        return false;
    request.body = reader.rest();
    return true;
}

void finishServeAnswer(const CYulSocket& socket, const FrameHeader& frame, uint32_t code) {
    FrameHeader done;
    done.kind = FrameKind::End;
    done.requestValue = frame.requestValue;
    done.flushCode = code;
    writeFrame(socket, done, nullptr, 0);
}

std::string refusalFrames(uint64_t requestValue, const std::string& reason) {
    FrameHeader status;
    status.kind = FrameKind::Status;
    status.requestValue = requestValue;
    status.payloadLength = static_cast<uint32_t>(4 + reason.size());
    FrameHeader done;
    done.kind = FrameKind::End;
    done.requestValue = requestValue;
    done.flushCode = 1;
    std::string frames(2 * FrameHeader::kSize + 4 + reason.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(frames.data());
    encodeFrameHeader(status, out);
    reason.copy(frames.data() + FrameHeader::kSize + 4, reason.size());
    encodeFrameHeader(done, out + FrameHeader::kSize + 4 + reason.size());
    return frames;
}

void refuseWithoutWaiting(int fd, const std::string& reason) {
    const std::string frames = refusalFrames(0, reason);
    (void)::send(fd, frames.data(), frames.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

void refuseServeRequest(const CYulSocket& socket, const FrameHeader& frame, const std::string& reason) {
    const std::string frames = refusalFrames(frame.requestValue, reason);
    socket.sendAll(frames.data(), frames.size());
}

void answerServeRequest(const CYulSocket& socket, const FrameHeader& frame, const std::string& payload) {
    const bool xml = frame.flushCode == kServeXmlRequest;
    if (!xml && frame.flushCode != kServeLegacyRequest)
        return refuseServeRequest(socket, frame, "unknown request kind");
    ServeRequest request;
    if (!parseServeRequest(payload, request)) return refuseServeRequest(socket, frame, "malformed request payload");
    if (checkHandler(request.method, xml ? HandlerKind::Xml : HandlerKind::Legacy) != CallStatus::Done)
        return refuseServeRequest(
            socket, frame,
            "no " + std::string(xml ? "XML" : "legacy") + " request handler named '" + request.method + "'");
    if (!xml && request.body.size() > MessageInfo::kBodySize - 8)
        return refuseServeRequest(socket, frame, "the body does not fit the envelope");
    std::string login, reason;
    if (!enabledUser(request.userId, login, reason)) return refuseServeRequest(socket, frame, reason);

    auto info = std::make_unique<MessageInfo>();
    info->socket = socket;
    info->userId = request.userId;
    utf8CopyWithin(info->userName, sizeof info->userName, login);
    info->browserSessionId = request.session;
    info->messageType = frame.messageType;
    info->setRequestValue(frame.requestValue);
    if (xml) {
        long result = 0;
        callXmlHandler(request.method, info.get(), request.body, result);
        sendResponse(static_cast<long long>(frame.requestValue), &socket, static_cast<unsigned long>(result),
                     request.body.c_str(), nullptr);
    } else {
        std::memcpy(info->body + 8, request.body.data(), request.body.size());
        info->bodyLength = static_cast<uint32_t>(8 + request.body.size());
        callLegacyHandler(request.method, info.get());
    }
    finishServeAnswer(socket, frame, 0);
}
