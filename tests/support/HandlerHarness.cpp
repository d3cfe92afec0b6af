#include "tests/support/HandlerHarness.h"

#include "framework/HostInterface.h"
#include "msg/KZGui.h"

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
    EXPECT_EQ(callXmlHandler(name, &envelope.info(), answer.xml, answer.result, numbers), CallStatus::Done) << name;
    return answer;
}

LegacyAnswer callLegacy(const std::string& name, Envelope& envelope, const std::vector<unsigned long>& numbers) {
    LegacyAnswer answer;
    answer.reply = envelope.run([&](MessageInfo* info) {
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
