#include "platform/msg/XMLEncoder.h"

#include "platform/msg/BinaryBuffer.h"

int XMLEncoder::serialize(const FkMessageBase& msg, std::string& text, bool omitDeclaration) {
    return msg.serialize(text, omitDeclaration);
}

bool XMLEncoder::SerializeBinary(const FkMessageBase& msg, BinaryBuffer& buffer) {
    return msg.SerializeBinary(buffer) == 0;
}
