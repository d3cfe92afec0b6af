#pragma once
// Data buffers of the client-session library.

#include <cstddef>
#include <cstdint>

// A caller's data: the length is the second word, the data pointer the fourth.
struct kzsDatabuf {
    uint64_t flags = 0;
    uint64_t length = 0;
    uint64_t reserved = 0;
    const void* data = nullptr;
};

// A view of bytes that the caller owns.
class kzsDatabuf_v2 {
public:
    kzsDatabuf_v2() = default;
    ~kzsDatabuf_v2() = default;
    kzsDatabuf_v2(const kzsDatabuf_v2&) = delete;
    kzsDatabuf_v2& operator=(const kzsDatabuf_v2&) = delete;

    void setExternalBuffer(void* data, size_t size) {
        m_data = data;
        m_size = size;
    }
    void* data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    void* m_data = nullptr;
    size_t m_size = 0;
};

// What a receive leaves in the 24-byte record that its buffer is bound to.
struct kzsReceiveRecord {
    uint64_t responseType;
    uint64_t length;         // bytes at `message`
    unsigned char* message;  // the session keeps it until FreeReceivedMessage
};
static_assert(sizeof(kzsReceiveRecord) == 24, "the receive record is 24 bytes");
