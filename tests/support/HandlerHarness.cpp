#include "tests/support/HandlerHarness.h"

#include "catalogue/items/Common.h"
#include "framework/HostInterface.h"
#include "fuzz/HandlerInput.h"
#include "msg/KZGui.h"
#include "platform/msg/FkMessageTestHooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// With APPMGR_REQUEST_CORPUS set, every request the harness sends is written
// into that folder as an input of the handlers fuzz target, named after the
// handler and a digest of the input.
void recordRequest(const std::string& name, const MessageInfo& info, bool legacy, const std::string& payload) {
    static const char* const folder = std::getenv("APPMGR_REQUEST_CORPUS");
    if (!folder || !*folder) return;
    HandlerInput input{name, 0, payload};
    if (info.userId != 1) input.flags |= 1;  // the fuzz target's other user
    if (info.messageType == MessageInfo::kNoBrowserSessionType) input.flags |= HandlerInput::kNoSessionType;
    if (legacy) input.flags |= HandlerInput::kLegacy;
    const std::string bytes = input.encode();
    uint64_t digest = 14695981039346656037ull;
    for (unsigned char c : bytes) digest = (digest ^ c) * 1099511628211ull;
    char file[32];
    std::snprintf(file, sizeof file, ".%016llx", static_cast<unsigned long long>(digest));
    std::ofstream(std::string(folder) + "/" + name + file, std::ios::binary) << bytes;
}

}  // namespace

GenericFailure XmlAnswer::failure() const {
    KZGui::GenericResp response;
    EXPECT_EQ(response.unserialize(xml), 0) << xml;
    return {response.getint64(KZGui::GenericRespFields::errorCode),
            response.getstring(KZGui::GenericRespFields::errorMessage)};
}

XmlAnswer callXml(const std::string& name, const FkMessageBase& request, Envelope& envelope,
                  const std::vector<unsigned long>& numbers) {
    std::string text;
    EXPECT_EQ(request.serialize(text, false), 0);
    return callXmlText(name, text, envelope, numbers);
}

XmlAnswer callXmlText(const std::string& name, const std::string& text, Envelope& envelope,
                      const std::vector<unsigned long>& numbers) {
    XmlAnswer answer;
    answer.xml = text;
    recordRequest(name, envelope.info(), false, text);
    EXPECT_EQ(callXmlHandler(name, &envelope.info(), answer.xml, answer.result, numbers), CallStatus::Done) << name;
    return answer;
}

std::vector<std::string> StreamedAnswer::messages() const {
    std::vector<std::string> messages;
    std::string message;
    for (const ReplyItem& item : reply.items()) {
        if (item.id == itemId(Item::XmlText)) message += item.data;
        if (item.id != itemId(Item::End)) continue;
        messages.push_back(message);
        message.clear();
    }
    return messages;
}

StreamedAnswer callStreamed(const std::string& name, const FkMessageBase& request, Envelope& envelope) {
    StreamedAnswer streamed;
    streamed.reply = envelope.run([&](MessageInfo*) { streamed.answer = callXml(name, request, envelope); });
    return streamed;
}

bool MessageLayerFailure::logged(const std::string& start, const std::string& end) const {
    return std::any_of(lines.begin(), lines.end(), [&](const EvLogLine& line) {
        return line.text.rfind(start, 0) == 0 && line.text.size() >= end.size() &&
               line.text.compare(line.text.size() - end.size(), end.size(), end) == 0;
    });
}

MessageLayerFailure callWithMessageLayerFailure(const std::string& name, Envelope& envelope, bool failInitialize) {
    MessageLayerFailure failure;
    EvLogCapture log;
    FkMessageTestHooks::failInitialize(failInitialize);
    failure.answer = callXmlText(name, "<not-xml", envelope);
    FkMessageTestHooks::failInitialize(false);
    failure.lines = log.lines();
    return failure;
}

LegacyAnswer callLegacy(const std::string& name, Envelope& envelope, const std::vector<unsigned long>& numbers) {
    LegacyAnswer answer;
    answer.reply = envelope.run([&](MessageInfo* info) {
        const size_t body = std::max<size_t>(info->bodyLength, 8);
        recordRequest(name, *info, true, std::string(reinterpret_cast<const char*>(info->body) + 8, body - 8));
        EXPECT_EQ(callLegacyHandler(name, info, numbers, &answer.result), CallStatus::Done) << name;
    });
    return answer;
}

LegacyAnswer callLegacyItems(const std::string& name, const RequestItems& items, uint32_t user, uint32_t session) {
    Envelope envelope;
    envelope->userId = user;
    envelope->browserSessionId = session;
    envelope->setRequestValue(MessageInfo::makeRequestValue(0, 77));
    items.writeTo(envelope.info());
    return callLegacy(name, envelope);
}

LegacyAnswer callConsoleItems(const std::string& name, const RequestItems& items, uint32_t user, uint32_t session,
                              CBaseSecureSocket* secure) {
    Envelope envelope;
    envelope.console(user, session, secure);
    items.writeTo(envelope.info());
    return callLegacy(name, envelope);
}
