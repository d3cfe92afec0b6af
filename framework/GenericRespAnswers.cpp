/*
 * Fills generic responses from a code and a text that is given, looked up in the catalogue or
 * composed from several messages. The overloads end in setGenericResponse(), and those that take
 * message ids render them to text first. The client group forms only fix the outer and middle
 * messages of the composed form.
 */
#include "framework/GenericRespAnswers.h"

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "platform/event/EvEvent.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XmlText.h"

namespace {

constexpr size_t kTextBuffer = 1024;

// Runs on the caller's event, so arguments streamed into it beforehand are there for the message.
// The text has to fit kTextBuffer with its terminator.
std::string rendered(EvEvent& event, unsigned long messageId, unsigned long localeId) {
    char buffer[kTextBuffer];
    event.evPrintf(messageId, buffer, sizeof buffer, static_cast<long>(localeId));
    return buffer;
}

}  // namespace

void SetGenericResp(FkMessageBase& resp, long code, const std::string& text) { setGenericResponse(resp, code, &text); }

void SetGenericResp(App::GenericResp& resp, int code, const std::string& text) {
    setGenericResponse(resp, code, &text);
}

void SetGenericResp(App::GenericResp& resp, int code, const char* text) {
    // Null is handed on as null, which is distinct from an empty text. It must be caught before
    // the copy, since a std::string cannot be built from a null pointer.
    if (text == nullptr) {
        setGenericResponse(resp, code, nullptr);
        return;
    }
    const std::string copy(text);
    setGenericResponse(resp, code, &copy);
}

void SetGenericResp(App::GenericResp& resp, int code, int messageId, unsigned long localeId) {
    EvEvent event;
    // The cast to unsigned int stops an id with its top bit set from being sign-extended when
    // widened to unsigned long.
    SetGenericResp(resp, code, rendered(event, static_cast<unsigned int>(messageId), localeId));
}

void SetGenericResp(App::GenericResp& resp, int outerMessageId, int middleMessageId, int stepMessageId, int errorCode,
                    unsigned long localeId) {
    EvEvent event;
    const std::string step = rendered(event, static_cast<unsigned int>(stepMessageId), localeId);
    const std::string object = rendered(event, static_cast<unsigned int>(middleMessageId), localeId);
    // The replacement changes both the third argument and the code stored in the response, so the
    // two agree.
    if (MessageCatalogue::find(static_cast<unsigned int>(errorCode)) == nullptr)
        errorCode = Msg::GUIMSG_GENERIC_FAILURE;
    const std::string error = rendered(event, static_cast<unsigned int>(errorCode), localeId);
    // The three parts are rendered before any is streamed, so that the arguments are there for the
    // outer message alone. Their order here is the order of its arguments.
    event << step.c_str() << object.c_str() << error.c_str();
    SetGenericResp(resp, errorCode, rendered(event, static_cast<unsigned int>(outerMessageId), localeId));
}

// Only the text is escaped. The class name goes in as it stands, in the opening and the closing
// tag, so it must be a valid element name.
std::string classNamedGenericResp(const char* className, long code, const std::string& text) {
    std::string answer = std::string("<") + className + " errorCode=\"" + std::to_string(code) + "\" errorMessage=\"";
    appendXmlText(answer, text);
    return answer + "\"></" + className + ">";
}

void SetGenericRespForCGSet(App::GenericResp& resp, int stepMessageId, int errorCode, unsigned long localeId) {
    SetGenericResp(resp, Msg::GUIMSG_PROPERTIES_SET_FAILED, Msg::GUIMSG_SECURITY_OBJECT_CLIENT_GROUP_TYPE,
                   stepMessageId, errorCode, localeId);
}

void SetGenericRespForCGGet(App::GenericResp& resp, int stepMessageId, int errorCode, unsigned long localeId) {
    SetGenericResp(resp, Msg::GUIMSG_PROPERTIES_GET_FAILED, Msg::GUIMSG_SECURITY_OBJECT_CLIENT_GROUP_TYPE,
                   stepMessageId, errorCode, localeId);
}

void SetGenericRespForCGDelete(App::GenericResp& resp, int stepMessageId, int errorCode, unsigned long localeId) {
    SetGenericResp(resp, Msg::GUIMSG_PROPERTIES_DELETE_FAILED, Msg::GUIMSG_SECURITY_OBJECT_CLIENT_GROUP_TYPE,
                   stepMessageId, errorCode, localeId);
}
