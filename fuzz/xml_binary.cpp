// The binary decoder on arbitrary bytes. Whatever decodes must encode to the
// same bytes' message again.
#include "msg/KZGui.h"
#include "platform/msg/BinaryBuffer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KZGui::GenericResp resp;
    if (resp.UnserializeBinary(BinaryBuffer(reinterpret_cast<const char*>(data), size)) != 0) return 0;
    BinaryBuffer again;
    if (resp.SerializeBinary(again) != 0) return 0;
    KZGui::GenericResp back;
    if (back.UnserializeBinary(again) != 0 || back != resp) std::abort();
    return 0;
}
