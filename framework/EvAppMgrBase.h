#pragma once
// What every handler class shares: the reply and the request's lookup
// context. Each handler folder's class derives from it virtually, so that
// EvAppMgr, which derives from them all, holds it once; the types a folder's
// declarations name are declared in its HandlerTypes.h.

#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"

#include <cstdint>
#include <string>

class EvAppMgrBase : public EvReturnData {
public:
    EvAppMgrBase();
    ~EvAppMgrBase() override;

    // Subclient context that the subclient look-ups hand to addFilter.
    uint64_t lookupHalvornId = 0;
    uint64_t lookupSubclientPolicyId = 0;
    int32_t lookupSubclientPolicyAppType = 0;
    // Message id of the failure a handler is about to report.
    uint64_t m_errorMessageId = 0;
};
