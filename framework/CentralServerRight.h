#pragma once
// The right the Halvorn-wide settings ask of their caller: to manage the
// central server (the local Halvorn).

#include "framework/XmlCall.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"

inline bool mayManageCentralServer(XmlCall& call) {
    return call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) == 1;
}
