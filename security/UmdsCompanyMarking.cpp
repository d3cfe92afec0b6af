// The first step of a company's deletion: the company marked, the process
// that deletes marked companies woken, the company's users taken off its
// additional settings. The staged deletion removes the rest later.

#include "Db/Proc/AppMarkProviderForDelete.h"
#include "catalogue/messages/Common.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/EvReturnData.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "platform/thread/FXNamedEvent.h"
#include "security/EvAppUMDS.h"

#include <memory>
#include <string>

namespace {

constexpr const char* kTag = "EvAppUMDS::markCompanyForDelete";
constexpr const char* kDeleteCompanyEvent = "DeleteCompanyEvent";

// Wakes the process that deletes marked companies, when one waits: opening
// the event afresh would take it from that process.
void wakeCompanyDeletion() {
    const std::unique_ptr<FXNamedEvent> event = FXNamedEvent::openExisting(kDeleteCompanyEvent);
    if (!event) {
        EvDebug::DebugLvl(kTag, 10, "No process waits on %s.", kDeleteCompanyEvent);
        return;
    }
    event->Set();
    EvDebug::DebugLvl(kTag, 10, "%s event is set.", kDeleteCompanyEvent);
}

}  // namespace

long EvAppUMDS::markCompanyForDelete(long long companyId, std::string& xml, DBtran* tran) {
    EvEvent event;
    event.setLocaleId(localeId);
    AppMarkProviderForDelete marking(tran);
    marking.setValues(static_cast<int>(userId), static_cast<int>(companyId),
                      static_cast<int>(EvReturnData::returnLocaleId(localeId)), 0, "", 0, "");
    int rows = 0;
    long code = 0;
    std::string text, warningText;
    long warningCode = 0;
    if (const int rc = getNextRow(&marking, &rows, -1, 0)) {
        code = rc;
        EvDebug::Error(kTag, "Provider not deleted. ErrorCode-[%d]", rc);
        text = event.evPrintf(Msg::EntryNotReadOrCreated);
    } else {
        const AppMarkProviderForDelete_t& row = *marking.getDataPtr();
        code = row.errorCode;
        warningCode = row.warningCode;
        warningText = row.warningString;
        if (code != 0) {
            text = row.errorString;
            EvDebug::Error(kTag, "Provider not deleted. ErrorCode-[%d], ErrorMessage-[%s]", static_cast<int>(code),
                           text.c_str());
        } else {
            EvDebug::DebugLvl(kTag, 1, "Company [%d] is marked for deletion.", static_cast<int>(companyId));
            wakeCompanyDeletion();
            EvDebug::DebugLvl(kTag, 3, "Deleting Additional settings for company [%d]", static_cast<int>(companyId));
            KzRegistryManagerSvr(tran).modifyCompanyAssociationForDeleteOperation(static_cast<uint64_t>(companyId));
        }
    }
    return returnGenericResp(xml, code, text.c_str(), warningCode, warningText);
}
