// The details of one storage array. The server database's procedure decides
// which arrays the caller sees and writes the entry's document; the worker
// turns its credential association into the credential's id and name. The
// database's own error text goes to the log only.

#include "Db/Proc/MM_SMXMLGetArrayDetails.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/log/EvDebug.h"
#include "topology/arrays/TopologyArraysHandlers.h"

#include <string>

namespace {

constexpr const char* kTag = "long int EvAppMgr::onMsgMMSMGetArrayDetailsReq(MessageInfo*, std::string&)";
constexpr const char* kWorkerTag = "GetArrayDetails";

// Every failure, the worker's or the commit's, is logged and answered with
// its code and text.
constexpr auto kGetArrayDetails = XmlFrame::ownCode(kTag, encodeCodeAnswer<EVGui::GenericResp>)
                                      .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                                      .owned()
                                      .failureLine(7, "Error in getting array details. Error [%s]");

std::string arrayNameOf(EVGui::MMSMGetArrayDetailsReq& request) {
    return request.getObjectAccessor(true, EVGui::MMSMGetArrayDetailsReqFields::array)
        ->getstring(EVGui::IdNameFields::name);
}

// The credential entity of the response: its association id replaced by the
// credential's id and name. 0, or the credential library's code.
long resolveCredential(FkMessageBase& credential, const std::string& arrayName, std::string& error, DBtran* tran) {
    namespace C = KzEntities::CredentialEntityFields;
    const int assocId = static_cast<int>(credential.getint64(C::credentialId));
    if (assocId <= 0) return 0;
    CredentialMgrHelper credentials;
    int credentialId = 0, entityId = 0, entityType = 0;
    if (int rc = credentials.getCredentialIdFromAssocIdForEntity(assocId, credentialId, entityId, entityType, tran)) {
        error = "Failed to fetch credential Id from assoc Id [" + std::to_string(assocId) + "] for array [" +
                arrayName + "]";
        return rc;
    }
    std::string name;
    if (int rc = credentials.getCredentialNameForId(credentialId, name, tran)) {
        error = "Failed to fetch credential name from credential Id [" + std::to_string(credentialId) +
                "] for array [" + arrayName + "]";
        return rc;
    }
    credential.setint64(C::credentialId, credentialId);
    credential.setstring(C::credentialName, name);
    return 0;
}

// The procedure's document for the request text `xml` into `response`: 0,
// or the failure's code with its text in `error`.
long GetArrayDetails(EVGui::MMSMGetArrayDetailsReq& request, unsigned long userId, const std::string& xml,
                     EVGui::MMSMGetArrayDetailsResp& response, std::string& error, DBtran* tran) {
    SprocWrapper<MM_SMXMLGetArrayDetails, MM_SMXMLGetArrayDetails_t> procedure(kWorkerTag, tran);
    procedure.getCursor()->setValues(xml.c_str(), static_cast<int>(userId));
    std::string document, databaseText;
    if (int rc = procedure.getXMLFromCursor(document, &databaseText, false, true)) {
        const std::string arrayName = arrayNameOf(request);
        EvDebug::DebugLvl(kWorkerTag, 1, "Failed to get details for array [%s]. DB Err[%d:%s] Exiting...",
                          arrayName.c_str(), rc, databaseText.c_str());
        error = "Failed to get details for array [" + arrayName + "]";
        return rc;
    }
    // An empty document is no response either (the frame started the
    // message layer).
    if (response.unserialize(document) != 0) {
        error = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    FkMessageBase& info = *response.getObjectAccessor(true, EVGui::MMSMGetArrayDetailsRespFields::arrayInfo);
    return resolveCredential(*info.getObjectAccessor(true, EVGui::MMSMArrayInfoFields::credential),
                             arrayNameOf(request), error, tran);
}

}  // namespace

long TopologyArraysHandlers::onMsgMMSMGetArrayDetailsReq(MessageInfo* info, std::string& xml) {
    EVGui::MMSMGetArrayDetailsReq request;
    return runXmlFrame(kGetArrayDetails, info, xml, &request, [&](XmlCall& call) -> long {
        EVGui::MMSMGetArrayDetailsResp response;
        if (long rc = GetArrayDetails(request, call.userId, call.xml, response, call.text, call.tran)) {
            EvDebug::DebugLvl(kTag, 1, "Error[%d:%s] returned from GetArrayDetails", static_cast<int>(rc),
                              call.text.c_str());
            return rc;
        }
        return call.respond(response);
    });
}
