// The console's request to delete one storage array entry: for a caller
// who may manage the array, its snapshot configuration entries, its
// credential association and the entry itself go in the request's
// transaction, and the deletion is audited with it, so an audit names only a
// deletion that was stored. Every answer is a KZGui::GenericResp.

#include "Db/Proc/MM_SMXMLDeleteArray.h"
#include "Db/Proc/SMDeconfigArrayEntries.h"
#include "Db/Tbl/SMControlHost.h"
#include "catalogue/messages/TopologyArrays.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/entity/media/KZMMDBSnapInfo.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/arrays/ArrayServices.h"
#include "topology/arrays/TopologyArraysHandlers.h"

#include <string>

namespace {

constexpr const char* kTag = "long int EvAppMgr::onMsgMMSMDeleteArrayReq(MessageInfo*, std::string&)";
constexpr const char* kWorkerTag = "DeleteArray";
constexpr long kHalvornId = 2;
constexpr int kStorageArrayEntity = 153;
constexpr int kManagedElsewhere = 1;  // host flags of an entry whose entries are not deconfigured here
constexpr long kRefused = -1, kProcedureFailed = -1;

// The vendors whose arrays have snapshot configuration entries.
const char* const kConfiguredVendors[] = {"NetApp",
                                          "Dell EMC Isilon",
                                          "IBM XIV",
                                          "Dell EqualLogic",
                                          "HPE EVA",
                                          "HPE 3PAR StoreServ",
                                          "Dell EMC Unity",
                                          "EMC Unity",
                                          "Hitachi NAS",
                                          "Huawei",
                                          "Dell EMC VNX / Celerra",
                                          "EMC VNX / Celerra"};

bool hasConfiguredEntries(const std::string& vendor) {
    for (const char* name : kConfiguredVendors)
        if (vendor == name) return true;
    return false;
}

constexpr auto kDeleteArray = XmlFrame::ownCode(kTag, encodeCodeAnswer<KZGui::GenericResp>)
                                  .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                                  .owned()
                                  .failureLine(7, "Error controlling ArrayInfo Manager for Halvorn, Error [%s]");

long fail(std::string& errorText, std::string text, long code) {
    errorText = std::move(text);
    return code;
}

long deconfigureEntries(int controlHostId, std::string& errorText, DBtran* tran) {
    EvDebug::DebugLvl(kWorkerTag, 3, "Deconfiguring Array Entries for ControlHostId [%d]", controlHostId);
    SMDeconfigArrayEntries entries(tran);
    entries.setValues(controlHostId, 0);
    if (int rc = getOneRow(&entries, false, -1, 0)) {
        EvDebug::DebugLvl(kWorkerTag, 3, "%s Error while calling SMDeconfigArrayEntries. Exiting...",
                          entries.getErrorStr(rc).c_str());
        return fail(errorText, EvEvent().evPrintf(Msg::ArrayNotDeleted), rc);
    }
    const SMDeconfigArrayEntries_t& row = *entries.getDataPtr();
    if (row.o_ErrorCode > 0) {
        EvDebug::DebugLvl(kWorkerTag, 3, "%s Error while calling SMDeconfigArrayEntries. Exiting...", row.o_ErrorStr);
        return fail(errorText, row.o_ErrorStr, row.o_ErrorCode);
    }
    EvDebug::DebugLvl(kWorkerTag, 3, "Completed Deconfiguration of Array Entries for ControlHostId [%d]",
                      controlHostId);
    return 0;
}

long deleteCredentialAssociation(int controlHostId, const std::string& arrayId, std::string& errorText, DBtran* tran) {
    SMControlHost_t row;
    if (int rc = SMControlHostDB::getInfo(controlHostId, row, tran)) {
        fail(errorText,
             "Failed to get array info from db for array [" + arrayId + "] for deleting credential assoc Id.", rc);
        EvDebug::Debug(kWorkerTag, "%s", errorText.c_str());
        return rc;
    }
    if (row.CredentialId < 1) return 0;
    if (int rc =
            CredentialMgrHelper().deleteAssocIdForEntity(row.CredentialId, controlHostId, kStorageArrayEntity, tran)) {
        fail(errorText, "Failed to delete association Id for array [" + arrayId + "]", rc);
        EvDebug::Debug(kWorkerTag, "%s", errorText.c_str());
        return rc;
    }
    return 0;
}

// The procedure's deletion of the entry: its code, its text in `errorText`.
long deleteEntry(const std::string& request, const std::string& arrayId, int hostFlags, std::string& errorText,
                 DBtran* tran) {
    SprocWrapper<MM_SMXMLDeleteArray, MM_SMXMLDeleteArray_t> procedure(kWorkerTag, tran);
    procedure.getCursor()->setValues(request.c_str());
    std::string document;
    if (int rc = procedure.getXMLFromCursor(document, &errorText, false, true)) {
        EvDebug::DebugLvl(kWorkerTag, 1, "Failed to delete array[%s]. DB Err[%d:%s]. Exiting...", arrayId.c_str(), rc,
                          errorText.c_str());
        return fail(errorText, EvEvent().evPrintf(Msg::ArrayNotDeleted), kProcedureFailed);
    }
    KZGui::GenericResp answer;
    if (answer.unserialize(document) != 0) return fail(errorText, kUnserializeFailedText, kXmlUnserializeFailed);
    const long code = genericResponseCode(answer, &errorText);
    if (code == 0) return 0;
    // A refusal by message number alone reads as the message.
    if (errorText.empty()) errorText = EvEvent().evPrintf(static_cast<unsigned long>(code));
    EvDebug::DebugLvl(kWorkerTag, 1, "Failed to delete array[%s]. Err[%d:%s]. Exiting...", arrayId.c_str(),
                      static_cast<int>(code), errorText.c_str());
    if (hostFlags == kManagedElsewhere) errorText = withoutBracketedPart(errorText);
    return code;
}

void auditDeletion(const std::string& arrayId, unsigned long userId, DBtran* tran) {
    EvGuiAudit audit(tran);
    audit.setGUIAuditOperation(static_cast<int>(Msg::StorageArrayDeleted), static_cast<int>(userId));
    EvMessageContainer parameter;
    parameter.SetMessageID(static_cast<int>(Msg::Array), true);
    parameter << arrayId.c_str();
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    audit.guiAudit(0);
}

// The deletion of the entry the request names, on `tran`: 0, or the
// failure's code with its text in `errorText`; `xml`, the request text as
// received, becomes the answer.
long DeleteArray(EVGui::MMSMDeleteArrayReq& request, unsigned long userId, std::string& xml, std::string& errorText,
                 DBtran* tran) {
    const int controlHostId = static_cast<int>(
        request.getObjectAccessor(true, EVGui::MMSMDeleteArrayReqFields::array)->getint64(EVGui::IdNameFields::id));
    SMControlHostInfo host;
    host.setControlHostId(controlHostId);
    std::string lookupText;
    KZMMDBSnapInfo(false).getControlHostInfo(host, KZMMSnapAPI::kControlHost, nullptr, lookupText);
    const std::string arrayId = host.getSMArrayId();
    long rc = 0;
    if (hasConfiguredEntries(host.getSnapVendorName()) && host.getSMHostFlags() != kManagedElsewhere)
        rc = deconfigureEntries(controlHostId, errorText, tran);
    if (rc == 0) rc = deleteCredentialAssociation(controlHostId, arrayId, errorText, tran);
    if (rc == 0) rc = deleteEntry(xml, arrayId, host.getSMHostFlags(), errorText, tran);
    if (rc == 0) {
        EvDebug::DebugLvl(kWorkerTag, 1, "Completed deletion of array[%s]", arrayId.c_str());
        auditDeletion(arrayId, userId, tran);
    }
    encodeCodeAnswer<KZGui::GenericResp>(rc, errorText, xml);
    return rc;
}

}  // namespace

long TopologyArraysHandlers::onMsgMMSMDeleteArrayReq(MessageInfo* info, std::string& xml) {
    EVGui::MMSMDeleteArrayReq request;
    return runXmlFrame(kDeleteArray, info, xml, &request, [&](XmlCall& call) -> long {
        const int controlHostId = static_cast<int>(
            request.getObjectAccessor(true, EVGui::MMSMDeleteArrayReqFields::array)->getint64(EVGui::IdNameFields::id));
        long rc;
        if (call.security.canManageArray(call.userId, kHalvornId, controlHostId) != 1) {
            EvDebug::Error(kTag, "User [%ld] does not have rights to delete ControlHost[%d]: %s",
                           static_cast<long>(call.userId), controlHostId, call.security.getResponseString().c_str());
            call.text = call.security.getResponseString();
            rc = kRefused;
        } else {
            rc = DeleteArray(request, call.userId, call.xml, call.text, call.tran);
        }
        if (rc)
            EvDebug::DebugLvl(kTag, 1, "Error[%d:%s] returned from DeleteArray", static_cast<int>(rc),
                              call.text.c_str());
        return rc;
    });
}
