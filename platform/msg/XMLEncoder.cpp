#include "platform/msg/XMLEncoder.h"

#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/FkXmlCodec.h"

int XMLEncoder::serialize(const FkMessageBase& msg, std::string& text, bool omitDeclaration) {
    return msg.serialize(text, omitDeclaration);
}

int XMLEncoder::serializeCommand(const FkMessageBase& msg, std::string& text) {
    FkXmlWriteOptions options;
    options.omitDeclaration = true;
    options.controlReferences = true;
    return fkWriteXml(msg, text, options);
}

bool XMLEncoder::SerializeBinary(const FkMessageBase& msg, BinaryBuffer& buffer) {
    return msg.SerializeBinary(buffer) == 0;
}
