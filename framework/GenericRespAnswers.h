#pragma once
// App::GenericResp answers for any family: a code with a text, a code with a
// catalogue message, and the composed text of a failed step ("Failed to set
// [step] for [object] with error [...]"); the client groups' steps have
// their own forms. The frame answers them with appGenericFailure.

#include <string>

class FkMessageBase;
namespace App {
class GenericResp;
}

void SetGenericResp(App::GenericResp& resp, int code, const std::string& text);
// The same for the generic response of another set (fields 1 and 2).
void SetGenericResp(FkMessageBase& resp, long code, const std::string& text);
// The text only when `text` is not null.
void SetGenericResp(App::GenericResp& resp, int code, const char* text);
// The text is message `messageId` in the locale.
void SetGenericResp(App::GenericResp& resp, int code, int messageId, unsigned long localeId);
// The outer message with the step, the middle message and the error code's
// own message as its three arguments. An error code the catalogue has no
// text for becomes Msg::GUIMSG_GENERIC_FAILURE, and that message is the third argument.
void SetGenericResp(App::GenericResp& resp, int outerMessageId, int middleMessageId, int stepMessageId, int errorCode,
                    unsigned long localeId);

// The generic response as the text of a request that answers it under its
// C++ class name, "<KZGui::GenericResp errorCode=\"N\" errorMessage=\"...\">
// </KZGui::GenericResp>" (no break), the text written as the encoder
// writes an attribute's (appendXmlText()).
std::string classNamedGenericResp(const char* className, long code, const std::string& text);

void SetGenericRespForCGSet(App::GenericResp& resp, int stepMessageId, int errorCode, unsigned long localeId);
void SetGenericRespForCGGet(App::GenericResp& resp, int stepMessageId, int errorCode, unsigned long localeId);
void SetGenericRespForCGDelete(App::GenericResp& resp, int stepMessageId, int errorCode, unsigned long localeId);
