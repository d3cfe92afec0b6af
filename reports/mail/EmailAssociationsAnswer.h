#pragma once
// The answer of the association writes: a Jov::EmailAssociationsResp with
// the code and the text.

#include "framework/XmlFrame.h"
#include "msg/Jov.h"

constexpr auto emailAssociationsAnswer =
    encodeNestedGenericAnswer<Jov::EmailAssociationsResp, Jov::EmailAssociationsRespFields::response,
                              setNestedJovGenericResponse>;
