#pragma once
// A byte buffer of the crypto library (keys, protected copies, cipher
// texts); its bytes are wiped when it goes or is cleared. Empty means absent.

#include <string>
#include <utility>

class KzcBucket {
public:
    KzcBucket() = default;
    explicit KzcBucket(std::string bytes) : m_bytes(std::move(bytes)) {}
    KzcBucket(const void* data, std::size_t size) : m_bytes(static_cast<const char*>(data), size) {}
    KzcBucket(const KzcBucket& other) = default;
    KzcBucket(KzcBucket&& other) noexcept : m_bytes(std::move(other.m_bytes)) { other.clear(); }
    KzcBucket& operator=(const KzcBucket& other);
    KzcBucket& operator=(KzcBucket&& other) noexcept;
    ~KzcBucket() { clear(); }

    const std::string& bytes() const { return m_bytes; }
    const unsigned char* data() const { return reinterpret_cast<const unsigned char*>(m_bytes.data()); }
    std::size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }
    void clear();

    bool operator==(const KzcBucket& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const KzcBucket& other) const { return !(*this == other); }

private:
    std::string m_bytes;
};
