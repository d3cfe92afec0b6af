#pragma once
// Encoding options of the message library and the serialiser that carries
// them. The options are kept member by member; what each one means is the
// library's.

#include "platform/msg/XMLSerializationSupport.h"

#include <cstdint>
#include <string>

struct EncodingFlags {
    bool flag1 = true;
    bool flag2 = false;
    bool flag3 = false;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = -1;
    bool flag4 = false;
    bool flag5 = false;
    bool flag6 = true;
    bool flag7 = false;
    void* context = nullptr;
};

class XMLSerializer : public XMLSerializationSupport {
public:
    XMLSerializer() = default;
    explicit XMLSerializer(const EncodingFlags& flags) : flags_(flags) {}

    const EncodingFlags& flags() const { return flags_; }

    // Replaces `out` with the XML of `message` (with its declaration), the
    // fields its listeners refuse left out; 0 or an FkError code, `out` as
    // it was on failure.
    int serialize(const FkMessageBase& message, std::string& out) const;

    // The root element of `xml` as written and the class key of the class it
    // names (0 when it names none); 0, or FkError::MalformedXml.
    int GetTagAndTagIDFromXML(const std::string& xml, std::string& tag, uint32_t& tagId) const;

private:
    EncodingFlags flags_;
};
