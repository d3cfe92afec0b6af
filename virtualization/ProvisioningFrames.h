#pragma once
// The frame of the VM provisioning requests that answer nothing on failure:
// the status tells (0xB0001, 0xB0002 or the procedure's).

#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"

#include <string>

void emptyAnswerFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);

constexpr XmlFrame provisioningFrame(const char* tag, XmlFailureWriter failure = emptyAnswerFailure) {
    return {tag, {Jov::RegisterSubsystem, KzEntities::RegisterSubsystem}, failure, XmlTransaction::None};
}
