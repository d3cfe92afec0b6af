#pragma once
// A request envelope on one end of a socket pair, and a reader of whatever a
// handler answers on it. The reader decodes frames and tagged items with its
// own code, apart from the library's walker.

#include "platform/net/MessageInfo.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ReplyItem {
    uint32_t id;
    std::string data;

    uint32_t u32() const;      // the item as a 4-byte number
    std::string text() const;  // the item up to its first NUL
};

struct ReplyFrame {
    uint16_t kind;  // 1 request, 2 status, 3 items, 4 end
    uint32_t messageType;
    uint64_t requestValue;
    uint32_t flushCode;
    std::vector<ReplyItem> items;
};

struct Reply {
    std::vector<ReplyFrame> frames;
    bool malformed = false;

    bool empty() const { return frames.empty(); }
    // The one-shot status reply, if the handler sent one.
    bool hasStatus() const;
    uint32_t status() const;
    std::string statusText() const;
    // All tagged items of all Items frames, in order.
    std::vector<ReplyItem> items() const;
    // The tagged items with `id`, in order.
    std::vector<ReplyItem> items(uint32_t id) const;
    // The first item with `id`; fails the test when there is none.
    const ReplyItem& item(uint32_t id) const;
    bool ended() const;
};

// Builds the item form of a request body.
class RequestItems {
public:
    RequestItems& add(uint32_t id, const void* data, uint32_t length);
    RequestItems& text(uint32_t id, const std::string& value);  // with its NUL
    RequestItems& u32(uint32_t id, uint32_t value);
    // A 32-bit number, then the text with its NUL.
    RequestItems& numbered(uint32_t id, uint32_t number, const std::string& text);
    RequestItems& u64(uint32_t id, uint64_t value);
    // Writes the items, their count and the body length into `info`.
    void writeTo(MessageInfo& info) const;
    const std::string& bytes() const { return m_bytes; }
    uint32_t count() const { return m_count; }

private:
    std::string m_bytes;
    uint32_t m_count = 0;
};

class Envelope {
public:
    Envelope();
    ~Envelope();

    MessageInfo& info() { return *m_info; }
    MessageInfo* operator->() { return m_info.get(); }

    // Makes this a console's request: from `user` in browser session
    // `session`, sealed values on `secure` when given, and the request value
    // a console sends (locale 0, sequence 41).
    Envelope& console(uint32_t user, uint32_t session = 0, CBaseSecureSocket* secure = nullptr);

    // Writes a request record (a struct of 32-bit words laid out as its
    // bytes) from the start of the body, which then ends with it.
    template <class Record>
    void record(const Record& record) {
        static_assert(sizeof(Record) <= MessageInfo::kBodySize);
        std::memcpy(m_info->body, &record, sizeof record);
        m_info->bodyLength = static_cast<uint32_t>(sizeof record);
    }

    // Runs `call` with the envelope on one end of a fresh socket pair and
    // returns everything written to the other end until `call` returned.
    Reply run(const std::function<void(MessageInfo*)>& call);

private:
    std::unique_ptr<MessageInfo> m_info;
};

// Decodes a byte stream of frames.
Reply parseReply(const std::string& stream);
