#pragma once
// The frames of the VM provisioning requests. The provisioning lookups answer
// nothing on failure: the status tells (kXmlInitializeFailed, kXmlUnserializeFailed or the procedure's).

#include "framework/XmlFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"

#include <string>

constexpr XmlFrame provisioningFrame(const char* tag, XmlFailureWriter failure = emptyAnswerFailure) {
    return XmlFrame::answeredBy(tag, failure).sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem);
}

// The cloud provisioning requests: failures answer an EVGui::GenericResp
// with code 1 (the frame's own with the console texts), and return 1.
constexpr XmlFrame cloudFrame(const char* tag, bool (*rights)(XmlCall& call) = nullptr) {
    return XmlFrame::evGuiConsole(tag)
        .sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem, EVGui::RegisterSubsystem,
              Common::RegisterSubsystem)
        .rights(rights)
        .lines({"Error [%d] returned from FkMessageBase::Initialize", "Error [%d] returned from unserialize",
                "Error [%d] returned from errorResponse::serialize"});
}
