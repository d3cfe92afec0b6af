#include "tests/support/HandlerHarness.h"

#include "framework/HostInterface.h"
#include "msg/KZGui.h"

GenericFailure XmlAnswer::failure() const {
    KZGui::GenericResp response;
    EXPECT_EQ(response.unserialize(xml), 0) << xml;
    return {response.getint64(KZGui::GenericRespFields::errorCode),
            response.getstring(KZGui::GenericRespFields::errorMessage)};
}

XmlAnswer callXml(const std::string& name, const FkMessageBase& request, Envelope& envelope) {
    std::string text;
    EXPECT_EQ(request.serialize(text, false), 0);
    return callXmlText(name, text, envelope);
}

XmlAnswer callXmlText(const std::string& name, const std::string& text, Envelope& envelope) {
    XmlAnswer answer;
    answer.xml = text;
    EXPECT_EQ(callXmlHandler(name, &envelope.info(), answer.xml, answer.result), CallStatus::Done) << name;
    return answer;
}

LegacyAnswer callLegacy(const std::string& name, Envelope& envelope, const std::vector<unsigned long>& numbers) {
    LegacyAnswer answer;
    answer.reply = envelope.run([&](MessageInfo* info) {
        EXPECT_EQ(callLegacyHandler(name, info, numbers, &answer.result), CallStatus::Done) << name;
    });
    return answer;
}
