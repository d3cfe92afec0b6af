#pragma once
// The failure answer of the remote-restore requests whose response carries an
// App::GenericResp in a field of its own: the code and the failure's text,
// else the localized text of `textId` (0: of the code). A request that does
// not decode logs `decodeLine` (its %s the request) and answers
// `decodeCode`; an answer that cannot be encoded logs "Serialization failed"
// and leaves the text empty.

#include "framework/XmlFrame.h"

#include <string>

struct FkField;
class FkMessageBase;

void writeNestedGenericAnswer(const XmlFrame& frame, const XmlFailure& failure, std::string& xml,
                              FkMessageBase&& response, const FkField& field, long decodeCode, const char* decodeLine,
                              unsigned long textId);
