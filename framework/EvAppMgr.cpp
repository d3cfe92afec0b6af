/*
 * Forwards static members of the handler object to the framework's free functions of the same
 * names. Arguments and results pass through unchanged, and no member of the object is read or
 * written, so these calls need no order among themselves. A change of behaviour belongs in the
 * free function, where it reaches callers of both forms.
 */
#include "framework/EvAppMgr.h"
#include "framework/GenericResponse.h"
#include "framework/ReleaseCheck.h"
#include "framework/RightsChecks.h"
#include "framework/UserImpersonation.h"

EvAppMgr::EvAppMgr() = default;

// Delegates to the default constructor and ignores the number, so both ways of construction give
// the same object.
EvAppMgr::EvAppMgr(int /*unused*/) : EvAppMgr() {}

EvAppMgr::~EvAppMgr() = default;

long EvAppMgr::returnGenericResp(const char* tag, std::string& out, long code, const char* text) {
    // The leading :: selects the free function. Without it the name would resolve to this member,
    // which would call itself without end.
    return ::returnGenericResp(tag, out, code, text);
}

long EvAppMgr::handle_GenericResp(const char* tag, std::string& xml, std::string& text) {
    return ::handle_GenericResp(tag, xml, text);
}

bool EvAppMgr::isClientAtOrAboveRelease(unsigned long clientId, unsigned long minRelease,
                                        unsigned long* clientRelease) {
    return ::isClientAtOrAboveRelease(clientId, minRelease, clientRelease);
}

int EvAppMgr::appTypeSetSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation,
                                      std::string* responseText) {
    return ::appTypeSetSecurityCheck(info, alert, tag, operation, responseText);
}

int EvAppMgr::clientSetSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation) {
    return ::clientSetSecurityCheck(info, alert, tag, operation);
}

int EvAppMgr::HalvornPropSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation,
                                       std::string* responseText, bool raiseAlert) {
    return ::HalvornPropSecurityCheck(info, alert, tag, operation, responseText, raiseAlert);
}

void EvAppMgr::GetCapabilityBits(unsigned long first, unsigned long second, unsigned long& capability) {
    ::GetCapabilityBits(first, second, capability);
}

bool EvAppMgr::doImpersonateUser(const char* user, const char* password) { return ::doImpersonateUser(user, password); }
