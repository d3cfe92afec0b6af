#pragma once
// The entries the host's asynchronous executor finds by symbol: each builds
// an EvAppMgr, calls its asynchronous method and answers that method's
// result (0). EVRemoteExecuteToolAsync keeps its C++ name, the other two
// their C names.

class KzAsyncApplicationContext;

int EVRemoteExecuteToolAsync(KzAsyncApplicationContext* context);
extern "C" {
int EVOnMsgExecuteCommandReqAsync(KzAsyncApplicationContext* context);
int EVOnMsgExecuteToolReqAsync(KzAsyncApplicationContext* context);
}
