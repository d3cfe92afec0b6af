// The XML decoder on arbitrary text: into a given class and by root name.
// Whatever decodes must encode to well-formed XML (told by the tests' strict
// check) and decode again to an equal message.
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/XMLDecoder.h"
#include "tests/support/WellFormedXml.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

void checkRoundTrip(const FkMessageBase& msg) {
    std::string xml;
    if (msg.serialize(xml) != 0 || !xmlFault(xml).empty()) std::abort();
    FkMessageBase again(msg.getSetNumber(), msg.getClassNumber());
    if (again.unserialize(xml) != 0 || again != msg) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (KZGui::RegisterSubsystem(), KzEntities::RegisterSubsystem(), true);
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    KZGui::GenericResp resp;
    if (resp.unserialize(text) == 0) checkRoundTrip(resp);
    std::unique_ptr<FkMessageBase> made(XMLDecoder().unSerialize(text, nullptr));
    if (made) checkRoundTrip(*made);
    return 0;
}
