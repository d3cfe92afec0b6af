#pragma once
// The security managers that handlers build from the request value: the
// permission checks, and the visibility checks of the console's lists.

#include "platform/security/EvSecurityMgr.h"

class EvSecurityCheck : public EvSecurityMgr {
public:
    explicit EvSecurityCheck(long long requestValue) : EvSecurityMgr(requestValue) {}
};

class EvVisibilityCheck : public EvSecurityMgr {
public:
    explicit EvVisibilityCheck(long long requestValue) : EvSecurityMgr(requestValue) {}
};
