#pragma once
// The descriptor of the replication pair requests: no transaction, their own
// response holding code 0 or -1 and the text, and -1 with `decodeText` for a
// request that does not decode.

#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/BlockReplication.h"
#include "msg/KzEntities.h"

constexpr XmlFrame blrPairFrame(const char* tag, int (*ownAnswer)(long, const std::string&, std::string&),
                                const char* decodeLine, const char* decodeText) {
    return {tag,
            {BlockReplication::RegisterSubsystem, App::RegisterSubsystem, KzEntities::RegisterSubsystem},
            ownCodeFailure,
            XmlTransaction::None,
            nullptr,
            XmlLocale::Request,
            "Error [%d] returned from respErr::serialize.",
            XmlEnvelope::Given,
            ownAnswer,
            XmlResult::Code,
            "ErrorCode [%d] returned from FkMessageBase::Initialize.",
            decodeLine,
            false,
            -1,
            decodeText};
}
