#pragma once
// The reply builder of the legacy protocol: tagged items buffered and written
// as Items frames on each flush, then an End frame. A reply that is begun but
// never flushed or ended writes nothing.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/base/CYulError.h"

class CYulSocket;
class CKzNetwork;
struct kzsDatabuf;

// Sends one message of `messageType` through a client session.
using KZSessionCallback = CYulError (*)(CKzNetwork* session, unsigned long messageType, unsigned long value,
                                        const kzsDatabuf* data);

class EvReturnData {
public:
    EvReturnData();
    EvReturnData(unsigned long replyCode, long long requestValue, const CYulSocket* socket, int flag,
                 CKzNetwork* session);
    virtual ~EvReturnData();

    EvReturnData(const EvReturnData&) = delete;
    EvReturnData& operator=(const EvReturnData&) = delete;

    // Opens a reply; drops anything buffered by an earlier one.
    int begin(unsigned long replyCode, long long requestValue, const CYulSocket* socket, bool flag);
    // Appends one tagged item. Returns 0, or -1 when no reply is open or the
    // item does not fit a frame.
    int add(unsigned long itemId, const void* data, unsigned long length) {
        if (data == nullptr && length != 0) return -1;
        char* payload = addRoom(itemId, length);
        if (!payload) return -1;
        if (length) std::memcpy(payload, data, length);
        return 0;
    }
    // Appends the head of an item of `length` bytes and answers where its
    // payload goes, for the caller to fill whole; null as add fails.
    char* addRoom(unsigned long itemId, unsigned long length) {
        // An item that fits the buffer fits a frame: the buffer is never larger.
        if (!m_open || m_broken || length > kMaxFramePayload || m_size + 8 + length > m_capacity)
            return addRoomGrown(itemId, length);
        char* out = m_items + m_size;
        writeHead(out, itemId, length);
        m_size += 8 + length;
        ++m_itemCount;
        return out + 8;
    }
    int addBigItem(unsigned long itemId, const void* data, unsigned long length);
    int addBigBuffer(unsigned long itemId, const void* data, unsigned long length);
    // Hands what is buffered on as one Items frame (flush code 0 for send and
    // dumpBuffer, `flushCode` for dumpBigBuffer).
    int send();
    // Appends one item and hands what is buffered on.
    int send(unsigned long itemId, const void* data, unsigned long length);
    int dumpBuffer();
    int dumpBigBuffer(unsigned long flushCode);
    // Flushes what is left and writes the End frame; the reply is then closed.
    int end(long long endCode);
    int endBigBuffer(unsigned long endCode);

    bool isOpen() const { return m_open; }
    // Whether a frame of the reply begun last has gone to the caller.
    bool hasFlushed() const { return m_flushed; }
    unsigned long replyCode() const { return m_replyCode; }

    static unsigned long long returnLocaleId(long long value) { return static_cast<unsigned long long>(value) >> 48; }
    // With a session and its send function, replies go out through the
    // session instead of the socket: each flush and the end send one message
    // of the reply code (request value, reply code, item count, items).
    void setKZSession(CKzNetwork* session) { m_session = session; }
    CKzNetwork* getKZSession() const { return m_session; }
    void InitKZSessionCallback(KZSessionCallback callback) { m_sessionCallback = callback; }
    // Sends raw data as one message of `messageType`; 1 when sent, 0 without
    // a session and send function or when the send failed.
    int SendThroughKzsession(unsigned long messageType, const void* data, unsigned long length);

    // Largest payload of one Items frame; a fuller buffer is flushed first.
    static constexpr size_t kMaxFramePayload = 1u << 20;

private:
    int flush(uint32_t flushCode);
    bool throughSession() const { return m_session && m_sessionCallback; }
    int sendThroughSession();
    // addRoom once the buffer is flushed or grown; null when neither can be.
    char* addRoomGrown(unsigned long itemId, unsigned long length);
    // The item's id and payload length, little-endian.
    static void writeHead(char* out, unsigned long itemId, unsigned long length) {
        const uint32_t id = static_cast<uint32_t>(itemId), len = static_cast<uint32_t>(length);
        for (int i = 0; i < 4; ++i) {
            out[i] = static_cast<char>(id >> (8 * i));
            out[4 + i] = static_cast<char>(len >> (8 * i));
        }
    }

    unsigned long m_replyCode = 0;
    long long m_requestValue = 0;
    const CYulSocket* m_socket = nullptr;
    bool m_open = false;
    bool m_broken = false;
    bool m_flushed = false;
    // The items buffered, written in place: `m_size` bytes of `m_capacity`
    // at `m_items`, after the room of a frame's head.
    std::unique_ptr<char[]> m_buffer;
    char* m_items = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
    uint32_t m_itemCount = 0;
    CKzNetwork* m_session = nullptr;
    KZSessionCallback m_sessionCallback = nullptr;
};
