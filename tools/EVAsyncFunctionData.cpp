#include "tools/EVAsyncFunctionData.h"

#include "tools/ToolsHandlers.h"

int ToolsHandlers::remoteExecuteToolAsync(KzAsyncApplicationContext*) { return 0; }

int ToolsHandlers::onMsgExecuteCommandReqAsync(KzAsyncApplicationContext*) { return 0; }

int ToolsHandlers::onMsgExecuteToolReqAsync(KzAsyncApplicationContext*) { return 0; }

int ToolsHandlers::AttachToRemoteClientAsyncHelper(KzAsyncNetworkServer*&, int, void*) { return 1; }

int EVRemoteExecuteToolAsync(KzAsyncApplicationContext* context) {
    return ToolsHandlers().remoteExecuteToolAsync(context);
}

extern "C" {

int EVOnMsgExecuteCommandReqAsync(KzAsyncApplicationContext* context) {
    return ToolsHandlers().onMsgExecuteCommandReqAsync(context);
}

int EVOnMsgExecuteToolReqAsync(KzAsyncApplicationContext* context) {
    return ToolsHandlers().onMsgExecuteToolReqAsync(context);
}
}
