#pragma once
// The request handler object. The host constructs one per request and calls
// one handler method. Each handler folder declares its members in *Methods.inc
// files, which the build gathers into that folder's class
// (`entity/browse/EntityBrowseHandlers.h`); EvAppMgr derives from every
// folder's class and forwards each member to it, so that every member is
// EvAppMgr's by name. Only code that needs the whole object includes this.

#include "EvAppMgrFolders.h"

#include <string>

class EvAlertEx;

class EvAppMgr : public EvAppMgrFolders {
public:
    EvAppMgr();
    explicit EvAppMgr(int unused);
    ~EvAppMgr() override;

#include "EvAppMgrForwarders.inc"

    // The framework's own functions (framework/GenericResponse.h,
    // ReleaseCheck.h, RightsChecks.h, UserImpersonation.h), the handler
    // object's by name too.
    static long returnGenericResp(const char* tag, std::string& out, long code, const char* text);
    static long handle_GenericResp(const char* tag, std::string& xml, std::string& text);
    static bool isClientAtOrAboveRelease(unsigned long clientId, unsigned long minRelease,
                                         unsigned long* clientRelease);
    static int appTypeSetSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation,
                                       std::string* responseText);
    static int clientSetSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation);
    static int HalvornPropSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation,
                                        std::string* responseText, bool raiseAlert);
    static void GetCapabilityBits(unsigned long first, unsigned long second, unsigned long& capability);
    static bool doImpersonateUser(const char* user, const char* password);
};
