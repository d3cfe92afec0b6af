#pragma once
// One waiting plug-in operation of EvAppMgr::mapPluginInfo: the event the
// request waits on (owned by the request) and the proxy's reply, empty
// until it arrives.

#include "msg/Jov.h"
#include "platform/thread/FXEvent.h"

struct PluginSyncInfo {
    FXEvent* waiter = nullptr;
    Jov::PluginOperationResp reply;
};
