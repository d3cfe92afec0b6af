#include "framework/EvAppMgr.h"

EvAppMgr::EvAppMgr() : EvReturnData(0, 0, nullptr, 0, nullptr) {}

EvAppMgr::EvAppMgr(int /*unused*/) : EvAppMgr() {}

EvAppMgr::~EvAppMgr() = default;
