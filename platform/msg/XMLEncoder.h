#pragma once
// Encodes messages to their XML or binary form.

#include "platform/msg/FkMessageBase.h"
#include "platform/msg/XMLSerializer.h"

#include <string>

class XMLEncoder {
public:
    XMLEncoder() = default;
    explicit XMLEncoder(const EncodingFlags& flags, KzXMLContextInfo* context = nullptr)
        : flags_(flags), context_(context) {}

    // Replaces `text` with the XML of `msg`; 0 or an FkError code.
    int serialize(const FkMessageBase& msg, std::string& text, bool omitDeclaration);
    // True on success.
    bool SerializeBinary(const FkMessageBase& msg, BinaryBuffer& buffer);

    const EncodingFlags& flags() const { return flags_; }
    KzXMLContextInfo* context() const { return context_; }

private:
    EncodingFlags flags_;
    KzXMLContextInfo* context_ = nullptr;
};
