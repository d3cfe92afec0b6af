#include "framework/EvAppMgr.h"

EvAppMgrBase::EvAppMgrBase() : EvReturnData(0, 0, nullptr, 0, nullptr) {}

EvAppMgrBase::~EvAppMgrBase() = default;

EvAppMgr::EvAppMgr() = default;

EvAppMgr::EvAppMgr(int /*unused*/) : EvAppMgr() {}

EvAppMgr::~EvAppMgr() = default;
