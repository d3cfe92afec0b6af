#pragma once
// The frames of the VM provisioning requests. The provisioning lookups answer
// nothing on failure: the status tells (0xB0001, 0xB0002 or the procedure's).

#include "framework/XmlFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"

#include <string>

void emptyAnswerFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);

constexpr XmlFrame provisioningFrame(const char* tag, XmlFailureWriter failure = emptyAnswerFailure) {
    return {tag, {Jov::RegisterSubsystem, KzEntities::RegisterSubsystem}, failure, XmlTransaction::None};
}

// The cloud provisioning requests: failures answer an EVGui::GenericResp
// with code 1 (the frame's own with the console texts), and return 1.
constexpr XmlFrame cloudFrame(const char* tag, bool (*rights)(XmlCall& call) = nullptr) {
    return {
        tag,
        {Jov::RegisterSubsystem, KzEntities::RegisterSubsystem, EVGui::RegisterSubsystem, Common::RegisterSubsystem},
        evGuiConsoleFailure,
        XmlTransaction::None,
        rights,
        XmlLocale::Request,
        "Error [%d] returned from errorResponse::serialize",
        XmlEnvelope::Given,
        nullptr,
        XmlResult::Code,
        "Error [%d] returned from FkMessageBase::Initialize",
        "Error [%d] returned from unserialize"};
}
