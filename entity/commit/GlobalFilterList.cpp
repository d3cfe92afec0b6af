#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityCommit.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "entity/commit/GlobalFilterRecords.h"
#include "entity/commit/GlobalFilterSections.h"
#include "platform/db/DBtran.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "subclient/FilterListOperation.h"
#include "subclient/SubclientHandlers.h"

namespace {

constexpr char kTag[] = "EvAppMgr::modifyGlobalFilters";
constexpr unsigned long kLocalHalvorn = 2;

const char* operationName(int operation) {
    switch (operation) {
    case App::OverWrite: return "OverWrite";
    case App::Add: return "Add";
    case App::Delete: return "Delete";
    case App::Clear: return "Clear";
    default: return nullptr;
    }
}

}  // namespace

unsigned long EntityCommitHandlers::modifyGlobalFilters(std::vector<std::string>*& entries, int sectionCode,
                                                        int operation, long long localeId, std::string& errorText) {
    EvEvent event;
    event.setLocaleId(localeId << 48);
    if (!entries || entries->empty()) return Msg::RequiredEntryMissing;
    BackupContent requested;
    for (const std::string& entry : *entries) requested.addToContent(entry);
    const char* name = operationName(operation);
    if (!name) {
        event << operation;
        char text[1024] = {};
        event.evPrintf(Msg::UnknownListOperation, text, sizeof text);
        errorText = text;
        return Msg::UnknownListOperation;
    }
    event.DebugLvl(kTag, 5, "Optype is [%s]", name);

    const GlobalFilters::ChangedSection* section = GlobalFilters::changedSection(static_cast<uint32_t>(sectionCode));
    if (!section) return 0;
    KZHalvorn halvorn(kLocalHalvorn);
    BackupContent current;
    // The read and the write in one transaction that holds the write lock
    // from before the read: concurrent changes of the list apply in turn.
    DBtran tran;
    if (long status = tran.startTran()) {
        errorText = tran.errorText();
        event.Error(kTag, "Error [%ld] starting the change of the global filters of section [%d]: %s", status,
                    sectionCode, errorText.c_str());
        return static_cast<unsigned long>(status);
    }
    if (int status = (halvorn.*section->read)(current, &tran)) {
        errorText = halvorn.getErrorString();
        event.Error(kTag, "Error [%d] reading the global filters of section [%d]: %s", status, sectionCode,
                    errorText.c_str());
        return static_cast<unsigned long>(status);
    }
    SubclientHandlers::of(app()).performOperationsOnFilters(current, requested, requested,
                                                            static_cast<App::ListOperationType>(operation));
    if (int status = (halvorn.*section->write)(requested, &tran)) {
        errorText = halvorn.getErrorString();
        event.Error(kTag, "Error [%d] writing the global filters of section [%d]: %s", status, sectionCode,
                    errorText.c_str());
        return static_cast<unsigned long>(status);
    }
    if (long status = tran.commitTran()) {
        errorText = tran.errorText();
        event.Error(kTag, "Error [%ld] storing the global filters of section [%d]: %s", status, sectionCode,
                    errorText.c_str());
        return static_cast<unsigned long>(status);
    }
    event.DebugLvl(kTag, 5, "%s", section->doneLine);

    const std::string oldText = joinedFilters(current), newText = joinedFilters(requested);
    EvAlertEx alert;
    EvGuiAudit audit(nullptr);
    if (newText != oldText) {
        EvMessageContainer change;
        change.SetMessageID(section->auditMessage, true);
        change << oldText.c_str() << newText.c_str();
        audit.addGUIAuditParam(change, 0, 0, nullptr, nullptr);
    }
    if (!newText.empty()) {
        alert.SetComments(section->alertComment);
        alert << newText;
    }
    if (alert.getEventMsgCount() > 0) {
        alert.sendAlert(0, 0, 0);
        audit.guiAudit(0);
    }
    return 0;
}
