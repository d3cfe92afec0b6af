// The offline registration of a Halvorn and the look-up of a Halvorn by its GUID.

#include "halvorn/registration/CaptureMerge.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "Db/Tbl/APP_Halvorn.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/log/EvDebug.h"

namespace {

const char* const kTag = "EvAppMgr::registerOfflineHalvorn";
constexpr int kOfflineKind = 17, kLocalFailure = 1012, kSelfRegistration = 1008, kLocalCentralServer = 2, kNoRow = 100;
const char* const kFailedText = "Failed to register Halvorn. Check logs for details";

}  // namespace

int HalvornRegistrationHandlers::registerOfflineHalvorn(EVGui::Fk2CellRegReq request, std::string& text, int& clientId,
                                                        DBtran& tran) {
    auto* info = request.getObjectAccessor<EVGui::Fk2HalvornInfo>(true, EVGui::Fk2CellRegReqFields::hjInfo);
    auto* halvorn = info->getObjectAccessor<KzEntities::HalvornEntity>(true, EVGui::Fk2HalvornInfoFields::halvorn);
    const std::string name(halvorn->getstringByRef(KzEntities::HalvornEntityFields::halvornName));
    const std::string guid(halvorn->getstringByRef(KzEntities::HalvornEntityFields::halvornGUID));

    if (long started = tran.startTran()) {
        EvDebug::Error(kTag, "Failed to start transaction.");
        return static_cast<int>(started);
    }
    // Every return below an ended registration: the transaction rolls back
    // unless it was committed.
    std::string capture;
    const ProcedureAnswer captured = captureClient(0, -1, guid, name, capture, &tran);
    if (!captured.ran) {
        EvDebug::Error(kTag, "Failed to capture offline Halvorn <name/guid> [%s/%s]. ErrorCode [%d]", name.c_str(),
                       guid.c_str(), captured.code);
        text = kFailedText;
        return kLocalFailure;
    }
    if (captured.code != 0) {
        EvDebug::Error(kTag, "Failed to capture offline Halvorn <name/guid> [%s/%s]. ErrorMessage [%s]", name.c_str(),
                       guid.c_str(), captured.text.c_str());
        text = captured.text;
        return kLocalFailure;
    }
    int merged = 0;
    const ProcedureAnswer answer = mergeClient(capture, kOfflineKind, merged, &tran);
    if (!answer.ran) {
        EvDebug::Error(kTag, "Error: Failed to create offline Halvorn DataBase entries. ErrorCode [%d]", answer.code);
        text = kFailedText;
        return kLocalFailure;
    }
    if (answer.code != 0) {
        EvDebug::Error(kTag, "Error: Failed to register offline Halvorn. ErrorMessage[%s].", answer.text.c_str());
        text = answer.text;
        return kLocalFailure;
    }
    if (merged == kLocalCentralServer) {
        text = "Halvorn can not be registered to itself.";
        EvDebug::Error(kTag, "%s", text.c_str());
        return kSelfRegistration;
    }
    // A registration whose rows are not stored is no registration.
    if (long committed = tran.commitTran()) {
        EvDebug::Error(kTag, "Failed to commit transaction. Error Code[%ld]. [%s]", committed,
                       tran.errorText().c_str());
        text = kFailedText;
        return kLocalFailure;
    }
    clientId = merged;
    EvDebug::Debug(kTag, "Offline Halvorn <name/guid> [%s/%s] is successfully registered.", name.c_str(), guid.c_str());
    return 0;
}

int HalvornRegistrationHandlers::existsHalvornWithGUID(std::string guid, int& clientId) {
    if (guid.empty()) return 0;
    APP_Halvorn halvorns(nullptr);
    halvorns.setWhere("oqGUID = '%s'", guid.c_str());
    const int status = getOneRow(&halvorns, false, -1, 0);
    if (status == kNoRow) {
        clientId = 0;
        return 0;
    }
    if (status != 0 && status != 1004) {
        EvDebug::Error("EvAppMgr::existsHalvornWithGUID", "Failed to check the existence of GUID in APP_Halvorn");
        return -1;
    }
    clientId = halvorns.getDataPtr()->clientId;
    return 1;
}
