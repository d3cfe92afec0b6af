#include "tools/EVAsyncFunctionData.h"

#include "framework/EvAppMgr.h"

int ToolsHandlers::remoteExecuteToolAsync(KzAsyncApplicationContext*) { return 0; }

int ToolsHandlers::onMsgExecuteCommandReqAsync(KzAsyncApplicationContext*) { return 0; }

int ToolsHandlers::onMsgExecuteToolReqAsync(KzAsyncApplicationContext*) { return 0; }

int ToolsHandlers::AttachToRemoteClientAsyncHelper(KzAsyncNetworkServer*&, int, void*) { return 1; }

int EVRemoteExecuteToolAsync(KzAsyncApplicationContext* context) { return EvAppMgr().remoteExecuteToolAsync(context); }

extern "C" {

int EVOnMsgExecuteCommandReqAsync(KzAsyncApplicationContext* context) {
    return EvAppMgr().onMsgExecuteCommandReqAsync(context);
}

int EVOnMsgExecuteToolReqAsync(KzAsyncApplicationContext* context) {
    return EvAppMgr().onMsgExecuteToolReqAsync(context);
}
}
