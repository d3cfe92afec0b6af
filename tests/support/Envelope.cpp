#include "tests/support/Envelope.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>
#include <cstring>
#include <thread>

namespace {

uint64_t le(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void putLe(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

}  // namespace

uint32_t ReplyItem::u32() const {
    EXPECT_EQ(data.size(), 4u) << "item " << id << " is not 4 bytes";
    return data.size() >= 4 ? static_cast<uint32_t>(le(reinterpret_cast<const unsigned char*>(data.data()), 4)) : 0;
}

std::string ReplyItem::text() const { return std::string(data.c_str()); }

bool Reply::hasStatus() const {
    for (const auto& f : frames)
        if (f.kind == 2) return true;
    return false;
}

uint32_t Reply::status() const {
    for (const auto& f : frames)
        if (f.kind == 2) return f.flushCode;
    ADD_FAILURE() << "no status reply";
    return 0xFFFFFFFF;
}

std::string Reply::statusText() const {
    for (const auto& f : frames)
        if (f.kind == 2 && !f.items.empty()) return f.items[0].data;
    return {};
}

std::vector<ReplyItem> Reply::items() const {
    std::vector<ReplyItem> all;
    for (const auto& f : frames)
        if (f.kind == 3) all.insert(all.end(), f.items.begin(), f.items.end());
    return all;
}

std::vector<ReplyItem> Reply::items(uint32_t id) const {
    std::vector<ReplyItem> out;
    for (const ReplyItem& item : items())
        if (item.id == id) out.push_back(item);
    return out;
}

const ReplyItem& Reply::item(uint32_t id) const {
    for (const auto& f : frames)
        if (f.kind == 3)
            for (const auto& i : f.items)
                if (i.id == id) return i;
    ADD_FAILURE() << "no item " << id << " in the reply";
    static const ReplyItem none{0, {}};
    return none;
}

bool Reply::ended() const { return !frames.empty() && frames.back().kind == 4; }

Reply parseReply(const std::string& stream) {
    Reply reply;
    const auto* p = reinterpret_cast<const unsigned char*>(stream.data());
    size_t at = 0;
    while (at < stream.size()) {
        if (stream.size() - at < 32 || le(p + at, 4) != 0x4B5A4652) {
            reply.malformed = true;
            break;
        }
        ReplyFrame f{};
        f.kind = static_cast<uint16_t>(le(p + at + 4, 2));
        f.messageType = static_cast<uint32_t>(le(p + at + 8, 4));
        f.requestValue = le(p + at + 12, 8);
        f.flushCode = static_cast<uint32_t>(le(p + at + 20, 4));
        const uint32_t count = static_cast<uint32_t>(le(p + at + 24, 4));
        const uint64_t length = le(p + at + 28, 4);
        at += 32;
        if (stream.size() - at < length) {
            reply.malformed = true;
            break;
        }
        const std::string payload = stream.substr(at, length);
        at += length;
        if (f.kind == 2) {
            f.items.push_back({0, payload.size() > 4 ? payload.substr(4) : std::string()});
        } else if (f.kind == 3) {
            size_t pos = 0;
            const auto* q = reinterpret_cast<const unsigned char*>(payload.data());
            for (uint32_t i = 0; i < count; ++i) {
                if (payload.size() - pos < 8) {
                    reply.malformed = true;
                    break;
                }
                uint32_t id = static_cast<uint32_t>(le(q + pos, 4));
                uint64_t len = le(q + pos + 4, 4);
                pos += 8;
                if (payload.size() - pos < len) {
                    reply.malformed = true;
                    break;
                }
                f.items.push_back({id, payload.substr(pos, len)});
                pos += len;
            }
            if (pos != payload.size()) reply.malformed = true;
        }
        reply.frames.push_back(std::move(f));
    }
    return reply;
}

RequestItems& RequestItems::add(uint32_t id, const void* data, uint32_t length) {
    putLe(m_bytes, id, 4);
    putLe(m_bytes, length, 4);
    m_bytes.append(static_cast<const char*>(data), length);
    ++m_count;
    return *this;
}

RequestItems& RequestItems::text(uint32_t id, const std::string& value) {
    return add(id, value.c_str(), static_cast<uint32_t>(value.size() + 1));
}

RequestItems& RequestItems::u32(uint32_t id, uint32_t value) { return add(id, &value, 4); }
RequestItems& RequestItems::numbered(uint32_t id, uint32_t number, const std::string& text) {
    std::string value(reinterpret_cast<const char*>(&number), sizeof number);
    value.append(text.c_str(), text.size() + 1);
    return add(id, value.data(), static_cast<uint32_t>(value.size()));
}
RequestItems& RequestItems::u64(uint32_t id, uint64_t value) { return add(id, &value, 8); }

void RequestItems::writeTo(MessageInfo& info) const {
    if (m_bytes.size() > MessageInfo::kItemsSize) {
        ADD_FAILURE() << "items do not fit the request body";
        return;
    }
    std::memcpy(info.items(), m_bytes.data(), m_bytes.size());
    info.setItemCount(m_count);
    info.bodyLength = static_cast<uint32_t>(MessageInfo::kItemsOffset + m_bytes.size());
}

Envelope::Envelope() : m_info(std::make_unique<MessageInfo>()) {
    m_info->userId = 1;
    std::strcpy(m_info->userName, "admin");
}

Envelope::~Envelope() = default;

Envelope& Envelope::console(uint32_t user, uint32_t session, CBaseSecureSocket* secure) {
    m_info->userId = user;
    m_info->browserSessionId = session;
    m_info->secureSocket = secure;
    m_info->setRequestValue(MessageInfo::makeRequestValue(0, 41));
    return *this;
}

Reply Envelope::run(const std::function<void(MessageInfo*)>& call) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
        ADD_FAILURE() << "socketpair failed";
        return {};
    }
    m_info->socket.attach(fds[0]);
    std::string stream;
    std::thread reader([&] {
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fds[1], buffer, sizeof buffer);
            if (n <= 0) break;
            stream.append(buffer, static_cast<size_t>(n));
        }
    });
    call(m_info.get());
    ::shutdown(fds[0], SHUT_WR);
    reader.join();
    ::close(fds[0]);
    ::close(fds[1]);
    m_info->socket.attach(-1);
    return parseReply(stream);
}
