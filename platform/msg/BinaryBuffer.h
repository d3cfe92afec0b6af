#pragma once
// Bytes of a message's binary form.

#include <cstddef>
#include <string>

class BinaryBuffer {
public:
    BinaryBuffer() = default;
    BinaryBuffer(const char* data, size_t size) : bytes_(data, size) {}

    const char* getBuffer() const { return bytes_.data(); }
    size_t getBufferSize() const { return bytes_.size(); }
    void assign(std::string bytes) { bytes_ = std::move(bytes); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// The XML a buffer in binary form carries: 0, or FkError::BadBinary.
int binaryBufferXml(const BinaryBuffer& buffer, std::string& xml);
// Makes `buffer` the binary form of `xml` (its declaration left out).
void setBinaryBufferXml(BinaryBuffer& buffer, const std::string& xml);
