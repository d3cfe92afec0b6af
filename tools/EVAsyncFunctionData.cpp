#include "tools/EVAsyncFunctionData.h"

#include "framework/EvAppMgr.h"

int EvAppMgr::remoteExecuteToolAsync(KzAsyncApplicationContext*) { return 0; }

int EvAppMgr::onMsgExecuteCommandReqAsync(KzAsyncApplicationContext*) { return 0; }

int EvAppMgr::onMsgExecuteToolReqAsync(KzAsyncApplicationContext*) { return 0; }

int EvAppMgr::AttachToRemoteClientAsyncHelper(KzAsyncNetworkServer*&, int, void*) { return 1; }

int EVRemoteExecuteToolAsync(KzAsyncApplicationContext* context) { return EvAppMgr().remoteExecuteToolAsync(context); }

extern "C" {

int EVOnMsgExecuteCommandReqAsync(KzAsyncApplicationContext* context) {
    return EvAppMgr().onMsgExecuteCommandReqAsync(context);
}

int EVOnMsgExecuteToolReqAsync(KzAsyncApplicationContext* context) {
    return EvAppMgr().onMsgExecuteToolReqAsync(context);
}
}
