#include "platform/net/EvReturnData.h"

#include "platform/net/CYulSocket.h"
#include "platform/net/Frame.h"
#include "platform/net/kzsDatabuf.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

EvReturnData::EvReturnData() = default;

EvReturnData::EvReturnData(unsigned long replyCode, long long requestValue, const CYulSocket* socket, int /*flag*/,
                           CKzNetwork* session)
    : m_replyCode(replyCode), m_requestValue(requestValue), m_socket(socket), m_session(session) {}

EvReturnData::~EvReturnData() = default;

int EvReturnData::begin(unsigned long replyCode, long long requestValue, const CYulSocket* socket, bool /*flag*/) {
    m_replyCode = replyCode;
    m_requestValue = requestValue;
    m_socket = socket;
    m_size = 0;
    m_itemCount = 0;
    m_broken = false;
    m_flushed = false;
    m_open = throughSession() || (socket && socket->isValid());
    return m_open ? 0 : -1;
}

char* EvReturnData::addRoomGrown(unsigned long itemId, unsigned long length) {
    if (!m_open || m_broken) return nullptr;
    if (length > kMaxFramePayload - 8) return nullptr;
    if (m_size + 8 + length > kMaxFramePayload && flush(0) != 0) return nullptr;
    if (m_size + 8 + length > m_capacity) {
        // Doubled up to a whole frame, so a long reply grows its buffer a few times at most.
        constexpr size_t kFirstRoom = 4096;
        const size_t capacity = std::min(kMaxFramePayload, std::max({kFirstRoom, 2 * m_capacity, m_size + 8 + length}));
        std::unique_ptr<char[]> grown(new (std::nothrow) char[FrameHeader::kSize + capacity]);
        if (!grown) return nullptr;
        if (m_size) std::memcpy(grown.get() + FrameHeader::kSize, m_items, m_size);
        m_buffer = std::move(grown);
        m_items = m_buffer.get() + FrameHeader::kSize;
        m_capacity = capacity;
    }
    return addRoom(itemId, length);
}

int EvReturnData::addBigItem(unsigned long itemId, const void* data, unsigned long length) {
    return add(itemId, data, length);
}

int EvReturnData::addBigBuffer(unsigned long itemId, const void* data, unsigned long length) {
    return add(itemId, data, length);
}

int EvReturnData::SendThroughKzsession(unsigned long messageType, const void* data, unsigned long length) {
    if (!throughSession() || (data == nullptr && length != 0)) return 0;
    kzsDatabuf message;
    message.length = length;
    message.data = data;
    return m_sessionCallback(m_session, messageType, 0, &message).IsError() ? 0 : 1;
}

int EvReturnData::sendThroughSession() {
    std::string message(16, '\0');
    const uint64_t value = static_cast<uint64_t>(m_requestValue);
    const uint32_t code = static_cast<uint32_t>(m_replyCode);
    std::memcpy(&message[0], &value, 8);
    std::memcpy(&message[8], &code, 4);
    std::memcpy(&message[12], &m_itemCount, 4);
    if (m_size) message.append(m_items, m_size);
    m_size = 0;
    m_itemCount = 0;
    if (SendThroughKzsession(m_replyCode, message.data(), message.size())) return 0;
    m_broken = true;
    return -1;
}

int EvReturnData::flush(uint32_t flushCode) {
    if (!m_open) return -1;
    if (m_itemCount == 0 && flushCode == 0) return 0;
    m_flushed = true;
    if (throughSession()) return sendThroughSession();
    FrameHeader header;
    header.kind = FrameKind::Items;
    header.messageType = static_cast<uint32_t>(m_replyCode);
    header.requestValue = static_cast<uint64_t>(m_requestValue);
    header.flushCode = flushCode;
    header.itemCount = m_itemCount;
    // A reply that never held an item has no buffer to frame in place.
    const bool written = m_buffer
                             ? writeFrameInPlace(*m_socket, header, reinterpret_cast<unsigned char*>(m_buffer.get()),
                                                 static_cast<uint32_t>(m_size))
                             : writeFrame(*m_socket, header, nullptr, 0);
    m_size = 0;
    m_itemCount = 0;
    if (!written) m_broken = true;
    return written ? 0 : -1;
}

int EvReturnData::send() { return flush(0); }
int EvReturnData::send(unsigned long itemId, const void* data, unsigned long length) {
    return add(itemId, data, length) == 0 ? flush(0) : -1;
}
int EvReturnData::dumpBuffer() { return flush(0); }
int EvReturnData::dumpBigBuffer(unsigned long flushCode) { return flush(static_cast<uint32_t>(flushCode)); }

int EvReturnData::end(long long endCode) {
    if (!m_open) return -1;
    if (throughSession()) {
        m_open = false;
        return m_broken ? -1 : sendThroughSession();
    }
    int status = flush(0);
    FrameHeader header;
    header.kind = FrameKind::End;
    header.messageType = static_cast<uint32_t>(m_replyCode);
    header.requestValue = static_cast<uint64_t>(m_requestValue);
    header.flushCode = static_cast<uint32_t>(endCode);
    if (!writeFrame(*m_socket, header, nullptr, 0)) status = -1;
    m_open = false;
    return status;
}

int EvReturnData::endBigBuffer(unsigned long endCode) { return end(static_cast<long long>(endCode)); }
