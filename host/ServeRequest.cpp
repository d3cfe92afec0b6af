/*
 * Turns the payload of one request frame into a handler call and sends the answer back as frames.
 * answerServeRequest parses the payload, checks kind, handler, body size and user, fills an
 * envelope and calls the handler; a failed check ends in a refusal instead. An XML answer and a
 * refusal are built whole by statusAndEnd, a Status frame with its End frame, and sent in one go.
 * A legacy handler writes its own frames, so there the End frame follows separately once the
 * handler has returned.
 */
#include "host/ServeRequest.h"

#include "framework/HostInterface.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbSql.h"
#include "platform/net/Frame.h"
#include "platform/net/MessageInfo.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// A cursor over the payload. The position never passes the size, so bytes.size() - at cannot wrap,
// and a failed read leaves it where it was. The reader keeps a reference, so the payload must
// outlive it.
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
        // The top byte is widened first, since shifting it by 24 as an int would overflow from 128
        // up. The bytes 01 02 00 00 give 1 + 2 * 256 = 513.
        out = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
        at += 4;
        return true;
    }
    bool u64(uint64_t& out) {
        uint32_t low = 0, high = 0;
        // Eight bytes are asked for up front, so a field cut short does not use up its low half.
        if (bytes.size() - at < 8 || !u32(low) || !u32(high)) return false;
        out = low | static_cast<uint64_t>(high) << 32;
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

bool parseServeRequest(const std::string& payload, uint16_t version, ServeRequest& request) {
    PayloadReader reader{payload};
    // The reads run in payload order and stop at the first that fails; each moves the cursor, so
    // they cannot be swapped. On false the request may be half filled.
    if (!reader.text(request.method) || !reader.u32(request.userId) || !reader.text(request.userName) ||
        !reader.u32(request.session))
        return false;
    if (version >= 2) {
        uint32_t count = 0;
        // The count is checked before it sizes the vector, so a huge one allocates nothing. Option
        // bits 0 to 7 pass: 0x17 >> 8 is 0, while 0x100 >> 8 is 1 and makes the request malformed.
        if (!reader.u32(request.requesterType) || !reader.u32(request.lookupOptions) || !reader.u32(count) ||
            count > kMaxServeNumbers || request.lookupOptions >> kServeLookupOptions)
            return false;
        request.numbers.resize(count);
        for (unsigned long& number : request.numbers) {
            uint64_t value = 0;
            if (!reader.u64(value)) return false;
            number = static_cast<unsigned long>(value);
        }
    }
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

namespace {

// A Status frame (`status`, also its flush code, then `text`) and the End
// frame of code `endCode`, as the bytes of one send.
std::string statusAndEnd(uint64_t requestValue, uint32_t status, const char* text, size_t length, uint32_t endCode) {
    FrameHeader head;
    head.kind = FrameKind::Status;
    head.requestValue = requestValue;
    head.flushCode = status;
    head.payloadLength = static_cast<uint32_t>(4 + length);
    FrameHeader done;
    done.kind = FrameKind::End;
    done.requestValue = requestValue;
    done.flushCode = endCode;
    // Header, 4 bytes of status, the text with no NUL added, header: a text of 5 bytes has payload
    // length 9, and the buffer holds those 9 bytes besides the two headers.
    std::string frames(2 * FrameHeader::kSize + 4 + length, '\0');
    auto* out = reinterpret_cast<unsigned char*>(frames.data());
    encodeFrameHeader(head, out);
    for (int i = 0; i < 4; ++i) out[FrameHeader::kSize + i] = static_cast<unsigned char>(status >> (8 * i));
    std::memcpy(out + FrameHeader::kSize + 4, text, length);
    encodeFrameHeader(done, out + FrameHeader::kSize + 4 + length);
    return frames;
}

// Holds the frames a legacy handler writes until the answer is whole, so
// that a short answer goes out in one segment.
class Corked {
public:
    explicit Corked(int fd) : m_fd(fd) { set(1); }
    ~Corked() { set(0); }
    // A copy's destructor would uncork the socket while the first object still wants it held.
    Corked(const Corked&) = delete;
    Corked& operator=(const Corked&) = delete;

private:
    void set(int on) { ::setsockopt(m_fd, IPPROTO_TCP, TCP_CORK, &on, sizeof on); }
    const int m_fd;
};

}  // namespace

std::string refusalFrames(uint64_t requestValue, const std::string& reason) {
    // End code 1 marks the refusal; a handled request whose status is also 0 ends with code 0.
    return statusAndEnd(requestValue, 0, reason.data(), reason.size(), 1);
}

void refuseWithoutWaiting(int fd, const std::string& reason) {
    // A peer that is gone raises no SIGPIPE here, and a failed or partial send is ignored.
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
    if (!parseServeRequest(payload, frame.version, request))
        return refuseServeRequest(socket, frame, "malformed request payload");
    if (checkHandler(request.method, xml ? HandlerKind::Xml : HandlerKind::Legacy) != CallStatus::Done)
        return refuseServeRequest(
            socket, frame,
            "no " + std::string(xml ? "XML" : "legacy") + " request handler named '" + request.method + "'");
    // The memcpy below writes from byte 8 of the envelope's body, so this bound must hold before
    // it. An XML text stays a string and needs none.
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
    info->requesterType = request.requesterType;
    for (unsigned int bit = 0; bit < kServeLookupOptions; ++bit)
        info->lookupOptions[bit] = (request.lookupOptions >> bit) & 1;
    info->setRequestValue(frame.requestValue);
    if (xml) {
        long result = 0;
        // request.body goes in as the request text and comes back as the answer.
        callXmlHandler(request.method, info.get(), request.body, result, request.numbers);
        // The text up to its first NUL, as a status reply carries it.
        const std::string answer = statusAndEnd(frame.requestValue, static_cast<uint32_t>(result), request.body.c_str(),
                                                std::strlen(request.body.c_str()), 0);
        socket.sendAll(answer.data(), answer.size());
        return;
    }
    std::memcpy(info->body + 8, request.body.data(), request.body.size());
    // The 8 bytes before the body count too: a 12-byte body gives 20.
    info->bodyLength = static_cast<uint32_t>(8 + request.body.size());
    // Declared before the call and released on return, after the End frame, so that frame is held
    // together with the handler's own.
    const Corked corked(socket.getFd());
    callLegacyHandler(request.method, info.get());
    finishServeAnswer(socket, frame, 0);
}
