#include "platform/msg/XMLDecoder.h"

#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/FkXmlCodec.h"

int XMLDecoder::unSerialize(FkMessageBase& msg, const std::string& text, KzXMLContextInfo* context) {
    return fkReadXml(msg, text);
}

FkMessageBase* XMLDecoder::unSerialize(const std::string& text, KzXMLContextInfo* context) {
    return fkReadXmlAnyClass(text, nullptr).release();
}

int XMLDecoder::UnserializeBinary(FkMessageBase& msg, const BinaryBuffer& buffer) {
    return msg.UnserializeBinary(buffer);
}
