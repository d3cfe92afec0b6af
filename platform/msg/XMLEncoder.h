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
    // The same without declaration, with each control character of a text
    // but NUL written as a character reference, which XML 1.0 does not allow:
    // the form of a command for a client machine's remote command service,
    // whose programs take such bytes in their arguments. No reply is written so.
    int serializeCommand(const FkMessageBase& msg, std::string& text);
    // True on success.
    bool SerializeBinary(const FkMessageBase& msg, BinaryBuffer& buffer);

    const EncodingFlags& flags() const { return flags_; }
    KzXMLContextInfo* context() const { return context_; }

private:
    EncodingFlags flags_;
    KzXMLContextInfo* context_ = nullptr;
};
