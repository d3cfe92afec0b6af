#pragma once
// The descriptors of the replication requests. The pair requests: no
// transaction, their own response holding code 0 or -1 and the text, and -1
// with `decodeText` for a request that does not decode.

#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/BlockReplication.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"

#include <string>

// The pair requests' failure code.
constexpr long kBlrPairFailed = -1;

constexpr XmlFrame blrPairFrame(const char* tag, int (*ownAnswer)(long, const std::string&, std::string&),
                                const char* decodeLine, const char* decodeText) {
    return XmlFrame::ownCode(tag, ownAnswer)
        .sets(BlockReplication::RegisterSubsystem, App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withDecode(decodeLine).withEncode("Error [%d] returned from respErr::serialize."))
        .onDecodeFailure({kBlrPairFailed, decodeText});
}

// The console's replication requests (the VM replication request and the
// replication subclients' documents): no transaction, code 1 on failure, and
// the lines "Error [%d] returned from ..." of a message layer that cannot
// start, a request that does not decode and an answer that cannot be
// encoded (`encodeLine`).
constexpr XmlFrame blrConsoleFrame(const char* tag, void (*requestSet)(), void (*answerSet)(), XmlFailureWriter failure,
                                   int (*ownAnswer)(long, const std::string&, std::string&) = nullptr,
                                   const char* encodeLine = "Error [%d] returned from respErr::serialize.") {
    return XmlFrame::answeredBy(tag, failure)
        .sets(requestSet, answerSet, App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .answer(ownAnswer)
        .lines(kErrorLines.withEncode(encodeLine));
}

// A console replication request's result, after its answer is logged at level 10.
inline long loggedAnswer(const XmlFrame& frame, long result, const std::string& xml) {
    EvDebug::DebugLvl(frame.tag, 10, "serialized xml [%s]", xml.c_str());
    return result;
}
