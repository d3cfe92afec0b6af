#pragma once
// The start of the message layer for code that serialises messages of its own.

#include "platform/msg/FkMessageBase.h"

class XMLSerializationSupport {
public:
    // 0 when the message layer is ready, else its code.
    static int initialize() { return FkMessageBase::Initialize(); }
};
