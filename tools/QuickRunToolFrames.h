#pragma once
// The descriptor the quick-run tool requests share: the common road, whose
// message layer and decode fail with their own codes and the console's
// texts, after the "Error [%d] returned from ..." lines.

#include "catalogue/messages/Common.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"

constexpr XmlFrame quickRunToolFrame(const char* tag) {
    return XmlFrame::generic(tag)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem, Common::RegisterSubsystem)
        .lines(kErrorLines)
        .onLayerFailure({kXmlStepCode, kXmlStepText});
}
