/*
 * Passes decoding on to the XML codec and the message's own binary reader, and looks up
 * enumeration names itself.
 */
#include "platform/msg/XMLDecoder.h"

#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/FkMessageRegistry.h"
#include "platform/msg/FkXmlCodec.h"

#include <string_view>

int XMLDecoder::unSerialize(FkMessageBase& msg, const std::string& text, KzXMLContextInfo* context) {
    return fkReadXml(msg, text);
}

// release() gives up the unique_ptr's ownership, so the message outlives this call.
FkMessageBase* XMLDecoder::unSerialize(const std::string& text, KzXMLContextInfo* context) {
    return fkReadXmlAnyClass(text, nullptr).release();
}

int XMLDecoder::UnserializeBinary(FkMessageBase& msg, const BinaryBuffer& buffer) {
    return msg.UnserializeBinary(buffer);
}

int XMLDecoder::GetEnumString(const char* enumeration, long long value, std::string& name) {
    name.clear();
    size_t count = 0;
    const FkEnumValue* values = fkEnumValues(count);
    // The first entry matching both number and enumeration wins, so of two names sharing a number
    // the earlier is answered.
    for (size_t i = 0; i < count; ++i)
        if (values[i].number == value && std::string_view(values[i].enumeration) == enumeration) {
            name = values[i].name;
            return 0;
        }
    return 1;
}
