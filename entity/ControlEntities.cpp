// The control request of instances on the control frame. Their operations are not offered yet: each
// operation item answers a failure saying so, after the ids it names were read.

#include "entity/ControlFrame.h"
#include "framework/EvAppMgr.h"
#include "platform/log/EvDebug.h"

namespace {

ControlOutcome notAvailable(ControlCall& call) {
    EvDebug::Error(call.frame().tag, "Operation [%s] is not available",
                   getDBOperationName(call.ids().operation).c_str());
    call.failText("The operation " + getDBOperationName(call.ids().operation) +
                  " is not available for this entity on this server.");
    return ControlOutcome::NextItem;
}

constexpr ControlFrame kControlInstance{"::onControlInstance",
                                        0x23000098,
                                        "Invalid item [%d-%s]",
                                        "Invalid operation [%lu]",
                                        {ControlItem::Kept, ControlItem::Named, ControlItem::Invalid,
                                         ControlItem::Invalid, ControlItem::Kept, ControlItem::Invalid}};
}  // namespace

void EvAppMgr::onControlInstance(MessageInfo* info) {
    runControlFrame(kControlInstance, info, [](ControlCall& call) {
        const unsigned long operation = call.ids().operation;
        const bool accepted =
            operation == OPERATION_DELETE || operation == OPERATION_CONFIGURE || operation == OPERATION_DECONFIGURE;
        return accepted ? notAvailable(call) : call.invalidOperation();
    });
}
