#pragma once
// A console handler run when its message layer cannot start, when its
// request does not decode, or when no message can be encoded: the run's
// whole outcome with its error lines, for the tables of each handler's
// frame failures.
//
//   frame_failures::outcomeUnder(Fault::Decode, "<EVGui_X", [&](std::string& xml) { return handler(xml); });

#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"

#include <functional>
#include <string>

namespace frame_failures {

enum class Fault { None, Initialize, Decode, Encode };

// `run` on `request` (a text that does not decode for Fault::Decode) under
// `fault` (Fault::None: no fault): its answer, the rows it changed and its
// error lines.
inline std::string outcomeUnder(Fault fault, std::string request, const std::function<long(std::string&)>& run) {
    const RowSnapshot before = RowSnapshot::take();
    FkMessageTestHooks::failInitialize(fault == Fault::Initialize);
    FkMessageTestHooks::failSerialize(fault == Fault::Encode);
    const long result = run(request);
    FkMessageTestHooks::failInitialize(false);
    FkMessageTestHooks::failSerialize(false);
    return outcomeText(xmlAnswerText(result, request), before.changesTo(RowSnapshot::take()));
}

}  // namespace frame_failures
