#pragma once
// The request handler object. The host constructs one per request and calls
// one handler method. Each handler folder declares its members in *Methods.inc
// files, which the build gathers into that folder's class
// (`entity/browse/EntityBrowseHandlers.h`); EvAppMgr derives from every
// folder's class and forwards each member to it, so that every member is
// EvAppMgr's by name. Only code that needs the whole object includes this.

#include "EvAppMgrFolders.h"
#include "framework/EvAppMgrBase.h"

class EvAppMgr : public EvAppMgrFolders {
public:
    EvAppMgr();
    explicit EvAppMgr(int unused);
    ~EvAppMgr() override;

#include "EvAppMgrForwarders.inc"
};
