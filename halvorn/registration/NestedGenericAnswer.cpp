#include "halvorn/registration/NestedGenericAnswer.h"

#include "framework/XmlErrors.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"

void writeNestedGenericAnswer(const XmlFrame& frame, const XmlFailure& failure, std::string& xml,
                              FkMessageBase&& response, const FkField& field, long decodeCode, const char* decodeLine,
                              unsigned long textId) {
    long code = failure.code;
    std::string text = failure.text;
    if (code == kXmlUnserializeFailed) {
        EvDebug::Error(frame.tag, decodeLine, xml.c_str());
        code = decodeCode;
        text.clear();
    }
    if (text.empty() && code != 0) {
        char localized[1025] = {};
        EvEvent().evPrintf(textId ? textId : static_cast<unsigned long>(code), localized, sizeof localized, 0);
        text = localized;
    }
    setNestedAppGenericResponse(response, field, code, text);
    if (response.serialize(xml, false) != 0) {
        EvDebug::Error(frame.tag, "%s", "Serialization failed");
        xml.clear();
    }
}
