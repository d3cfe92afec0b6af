// The XML property requests that carry a document rather than a message:
// subclient properties applied by the database from the request's document,
// the agent properties request, which has nothing to do, and the retired
// global filer list.

#include "Db/Proc/APPSetSubclientProperties.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/db/DBsupport.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <string>

namespace {

constexpr const char* kSubclientTag = "EvAppMgr::onSetSubclientProperties";
constexpr const char* kFilerListTag = "EvAppMgr::onSetGlobalFilerList";
constexpr long kHalvorn = 2;

// The document may name any subclient and the handler reads none of it: only
// a user who manages the Halvorn may send one.
bool mayManageHalvorn(XmlCall& call) { return call.security.canManageRarazize(call.userId, kHalvorn) == 1; }

constexpr auto kSetSubclientProperties =
    XmlFrame::evGuiConsole(kSubclientTag).sets(EVGui::RegisterSubsystem).rights(mayManageHalvorn);
constexpr auto kSetGlobalFilerList = XmlFrame::evGuiConsole(kFilerListTag).sets(EVGui::RegisterSubsystem);

}  // namespace

long EntitySettingHandlers::onSetSubclientProperties(MessageInfo* info, std::string& xml) {
    runXmlFrame(kSetSubclientProperties, info, xml, nullptr, [&](XmlCall& call) -> long {
        // The document may carry secrets: its size is logged, not its text.
        EvDebug::Error(kSubclientTag, "Subclient properties request of [%zu] bytes", call.xml.size());
        APPSetSubclientProperties procedure(nullptr);
        procedure.setValues(call.xml.c_str());
        const int status = getOneRow(&procedure, false, -1, 0);
        if (status != 0 && status != 100) {
            EvDebug::Error(kSubclientTag, "Error [%d] returned from APPSetSubclientProperties: %s", status,
                           procedure.getErrorStr(status).c_str());
            return call.fail(
                std::string("Error returned while setting the Subclient Properties. Please check VoVizu "
                            "Log for more details"));
        }
        return 0;
    });
    return 0;
}

// Accepted as it stands: nothing here keeps agent properties of this form.
long EntitySettingHandlers::onSetAgentProperties(MessageInfo*, std::string&) { return 0; }

long EntitySettingHandlers::onSetGlobalFilerList(MessageInfo* info, std::string& xml) {
    runXmlFrame(kSetGlobalFilerList, info, xml, nullptr, [&](XmlCall& call) -> long {
        EvDebug::Debug(kFilerListTag, "sending xml error to gui");
        return call.fail(std::string("Use of set globalfilerList has been deprecated"));
    });
    return 0;
}
